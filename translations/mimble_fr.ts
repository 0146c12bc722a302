<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BookFileWriter</name>
    <message>
        <source>the file is larger than any puzzle book (%1 bytes)</source>
        <extracomment>Why a puzzle book could not be changed; %1 is a number of bytes.</extracomment>
        <translation>le fichier est plus grand que n&apos;importe quel livre d&apos;énigmes (%1 octets)</translation>
    </message>
</context>
<context>
    <name>BookMark</name>
    <message>
        <source></source>
        <comment>Why a puzzle&apos;s mark (done, missed) could not be written into the puzzle book. The sentence follows &quot;The mark of this puzzle could not be written to ...: &quot;.</comment>
        <translation></translation>
    </message>
    <message>
        <source>the record of book %1, puzzle %2 is not the puzzle that was opened; the book was changed meanwhile</source>
        <translation>la fiche du livre %1, énigme %2, n&apos;est plus l&apos;énigme ouverte&#xa0;; le livre a été modifié entre-temps</translation>
    </message>
    <message>
        <source>the record of book %1, puzzle %2 is cut short before its mark</source>
        <translation>la fiche du livre %1, énigme %2, s&apos;arrête avant sa marque</translation>
    </message>
    <message>
        <source>book %1 has 1 puzzle, so there is no puzzle %2</source>
        <translation>le livre %1 n&apos;a qu&apos;une énigme, il n&apos;y a donc pas d&apos;énigme %2</translation>
    </message>
    <message numerus="yes">
        <source>book %1 has %n puzzles, so there is no puzzle %2</source>
        <extracomment>%1 is a book&apos;s number, %n how many puzzles it has (not 1), %2 the puzzle that was asked for.</extracomment>
        <translation>
            <numerusform>le livre %1 n&apos;a que %n énigme, il n&apos;y a donc pas d&apos;énigme %2</numerusform>
            <numerusform>le livre %1 n&apos;a que %n énigmes, il n&apos;y a donc pas d&apos;énigme %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BookShelf</name>
    <message>
        <source></source>
        <comment>The shelf of puzzle books that a parent or teacher can give to a player. These sentences say why a book on the shelf cannot be given, or why a player&apos;s book could not be replaced.</comment>
        <translation></translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is larger than any puzzle book</source>
        <translation>il est plus grand que n&apos;importe quel livre d&apos;énigmes</translation>
    </message>
    <message>
        <source>its lines do not all end in CR LF, so the program would not find all its puzzles</source>
        <translation>ses lignes ne se terminent pas toutes par CR LF, le programme ne trouverait donc pas toutes ses énigmes</translation>
    </message>
    <message>
        <source>it holds %1 puzzles, more than the %2 the program holds</source>
        <extracomment>%1 is the number of puzzles in the file, %2 how many the program holds (301).</extracomment>
        <translation>il contient %1 énigmes, plus que les %2 que le programme peut contenir</translation>
    </message>
    <message>
        <source>it holds no puzzle of books 1 to 5</source>
        <translation>il ne contient aucune énigme des livres 1 à 5</translation>
    </message>
    <message>
        <source>The book &quot;%1&quot; cannot be given: %2.</source>
        <extracomment>%1 is the book&apos;s name, %2 why it cannot be given.</extracomment>
        <translation>Le livre «&#xa0;%1&#xa0;» ne peut pas être donné&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <extracomment>%1 is the player&apos;s book file, %2 the system&apos;s or the lock&apos;s reason.</extracomment>
        <translation>Le livre %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackPage</name>
    <message>
        <source>This book has no puzzles.</source>
        <translation>Ce livre n&apos;a pas d&apos;énigmes.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Énigme %1</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Résolues</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>À faire</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Manquées</translation>
    </message>
    <message>
        <source>Missed puzzles</source>
        <translation>Énigmes manquées</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Livre %1</translation>
    </message>
    <message>
        <source>The puzzle book %1 could not be read (%2), so there is nothing to show here yet.</source>
        <translation>Le livre d&apos;énigmes %1 n&apos;a pas pu être lu (%2), il n&apos;y a donc encore rien à montrer ici.</translation>
    </message>
    <message>
        <source>The puzzle book %1 cannot be read as it is: its lines end the way most editors save them. The command %2 mends it.</source>
        <translation>Le livre d&apos;énigmes %1 ne peut pas être lu tel quel&#xa0;: ses lignes finissent comme la plupart des éditeurs les enregistrent. La commande %2 le répare.</translation>
    </message>
    <message>
        <source>Read just now from the puzzle book %1.</source>
        <translation>Lu à l&apos;instant dans le livre d&apos;énigmes %1.</translation>
    </message>
    <message>
        <source>Solved so far: %1 of %2 puzzles.</source>
        <translation>Résolues jusqu&apos;ici&#xa0;: %1 énigmes sur %2.</translation>
    </message>
    <message>
        <source></source>
        <comment>The part &quot;How is your child doing?&quot; of the page for parents, made each time the page is opened from the open puzzle book: a sentence on the book, a summary and a table with a row for each of its five books.</comment>
        <translation></translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source></source>
        <comment>Why a file (a puzzle book, the players&apos; list) could not be changed because another program was changing it at the same time. Each sentence follows &quot;... could not be written: &quot; or &quot;... could not be written to &lt;file&gt;: &quot;.</comment>
        <translation></translation>
    </message>
    <message>
        <source>a program that has only begun to write its lock</source>
        <translation>un programme qui commence tout juste à écrire son verrou</translation>
    </message>
    <message>
        <source>%1 on the computer %2, process %3</source>
        <extracomment>%1 is a program&apos;s name (&quot;mimble&quot;, &quot;mimble-book&quot;), %2 a computer&apos;s name, %3 a process number.</extracomment>
        <translation>%1 sur l&apos;ordinateur %2, processus %3</translation>
    </message>
    <message>
        <source>there is no permission to make the lock file %1</source>
        <translation>il n&apos;y a pas la permission de créer le fichier de verrou %1</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made (is the disk full?)</source>
        <translation>le fichier de verrou %1 n&apos;a pas pu être créé (le disque est-il plein&#xa0;?)</translation>
    </message>
    <message>
        <source>another program (%1) was changing it and did not finish within %2 seconds, so nothing was written; try again in a moment</source>
        <extracomment>%1 says which program holds the lock, %2 is a number of seconds.</extracomment>
        <translation>un autre programme (%1) était en train de le modifier et n&apos;a pas fini en %2 secondes, rien n&apos;a donc été écrit&#xa0;; réessayez dans un instant</translation>
    </message>
</context>
<context>
    <name>PlayText</name>
    <message>
        <source></source>
        <comment>What the play window shows in the line under the board and above it, and says aloud: words for a child of four to eight who plays a chess puzzle. Keep them short and warm. The line under the board holds two lines of big letters.</comment>
        <translation></translation>
    </message>
</context>
<context>
    <name>PlayerFolders</name>
    <message>
        <source></source>
        <comment>Messages to parents when a player&apos;s folder, book or settings cannot be made, read or written. %1 is a player&apos;s name; the other placeholders are folders, files or the system&apos;s reason.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be read: %2</source>
        <translation>Le dossier de %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The puzzle book of %1 cannot be read: %2 (%3)</source>
        <translation>Le livre d&apos;énigmes de %1 ne peut pas être lu&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>The players&apos; folder %1 cannot be made.</source>
        <translation>Le dossier des joueurs %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be made in %2: %3</source>
        <translation>Le dossier de %1 ne peut pas être créé dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The settings of %1 could not be written in %2.</source>
        <translation>Les réglages de %1 n&apos;ont pas pu être écrits dans %2.</translation>
    </message>
    <message>
        <source>The folder of %1 could not be put in place in %2.</source>
        <translation>Le dossier de %1 n&apos;a pas pu être mis en place dans %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: the folder %2 could not be renamed.</source>
        <translation>%1 n&apos;a pas pu être renommé&#xa0;: le dossier %2 n&apos;a pas pu être renommé.</translation>
    </message>
    <message>
        <source>%1 is the only player: there must always be one.</source>
        <translation>%1 est le seul joueur&#xa0;: il en faut toujours un.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>%1 could not be moved aside to %2.</source>
        <translation>%1 n&apos;a pas pu être mis de côté dans %2.</translation>
    </message>
    <message>
        <source>The sample book %1 cannot be read: %2</source>
        <translation>Le livre d&apos;exemple %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <translation>Le livre %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source></source>
        <comment>Why a name typed for a player cannot be taken, shown under the name field of the players&apos; form.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Please type the player&apos;s name.</source>
        <translation>Tape le nom du joueur, s&apos;il te plaît.</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %n characters.</source>
        <translation>
            <numerusform>Un nom peut avoir au plus %n caractère.</numerusform>
            <numerusform>Un nom peut avoir au plus %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a player with this name.</source>
        <translation>Il y a déjà un joueur avec ce nom.</translation>
    </message>
    <message>
        <source>A name cannot start with a dot.</source>
        <translation>Un nom ne peut pas commencer par un point.</translation>
    </message>
    <message>
        <source>A name cannot hold any of the characters / \ : * ? &quot; &lt; &gt; |, nor tabs or line breaks.</source>
        <translation>Un nom ne peut contenir aucun des caractères / \&#xa0;: *&#xa0;? &quot; &lt; &gt; |, ni tabulation ni saut de ligne.</translation>
    </message>
</context>
<context>
    <name>PlayerPictures</name>
    <message>
        <source></source>
        <comment>The animals a player can have as a picture: read by screen readers and shown as tooltips.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Chien</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Lapin</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Ours</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Renard</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Hibou</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Grenouille</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingouin</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
</context>
<context>
    <name>PlayerStart</name>
    <message>
        <source></source>
        <comment>Errors of the command line&apos;s --player option, written to the terminal: keep &quot;mimble:&quot; and &quot;--player&quot; as they are.</comment>
        <translation></translation>
    </message>
    <message>
        <source>mimble: --player needs the name of a player.</source>
        <translation>mimble&#xa0;: --player demande le nom d&apos;un joueur.</translation>
    </message>
    <message>
        <source>mimble: there is no player called &quot;%1&quot;. The players are: %2.</source>
        <translation>mimble&#xa0;: il n&apos;y a pas de joueur nommé «&#xa0;%1&#xa0;». Les joueurs sont&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be opened: %2</source>
        <translation>Le dossier de %1 ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PuzzlePlay</name>
    <message>
        <source></source>
        <comment>Messages of the main window about the puzzle book, the file &quot;boards.txt&quot; that holds the puzzles: shown in a message box with an OK button. A book is one of the five rows of the grid of puzzles.</comment>
        <translation></translation>
    </message>
    <message>
        <source>The puzzle book &quot;%1&quot; could not be read from the folder &quot;%2&quot;: %3</source>
        <extracomment>%1 is the book&apos;s file name, %2 its folder, %3 why it could not be read.</extracomment>
        <translation>Le livre d&apos;énigmes «&#xa0;%1&#xa0;» n&apos;a pas pu être lu dans le dossier «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>The puzzle book &quot;%1&quot; in the folder &quot;%2&quot; could not be read as a book: its lines do not end with CR LF. &quot;mimble-book check %1&quot; tells why.</source>
        <extracomment>%1 is the book&apos;s file name, %2 its folder; &quot;mimble-book check&quot; is a command and stays as it is.</extracomment>
        <translation>Le livre d&apos;énigmes «&#xa0;%1&#xa0;» du dossier «&#xa0;%2&#xa0;» n&apos;a pas pu être lu comme un livre&#xa0;: ses lignes ne finissent pas par CR LF. «&#xa0;mimble-book check %1&#xa0;» dit pourquoi.</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The heading of the grid&apos;s first column, which holds the books&apos; numbers: at most two narrow letters, 15 pixels in small type.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>No puzzles. Load a different book</source>
        <extracomment>The book of the grid&apos;s row that was clicked holds no puzzle.</extracomment>
        <translation>Pas d&apos;énigmes. Charge un autre livre</translation>
    </message>
    <message>
        <source>Every puzzle is done, but part of %1 could not be read (its lines do not all end in CR LF), so the book was left as it is. &quot;mimble-book check&quot; tells why.</source>
        <translation>Toutes les énigmes sont résolues, mais une partie de %1 n&apos;a pas pu être lue (ses lignes ne finissent pas toutes par CR LF), le livre est donc resté tel quel. «&#xa0;mimble-book check&#xa0;» dit pourquoi.</translation>
    </message>
    <message>
        <source>Every puzzle is done, but the puzzle book holds %1 puzzles and only %2 can be reset, so the book was left as it is.</source>
        <translation>Toutes les énigmes sont résolues, mais le livre en contient %1 et seules %2 peuvent être rouvertes, le livre est donc resté tel quel.</translation>
    </message>
    <message>
        <source>The puzzle book %1 was changed by another program meanwhile, so it was left as it is.</source>
        <translation>Le livre d&apos;énigmes %1 a été modifié entre-temps par un autre programme, il est donc resté tel quel.</translation>
    </message>
</context>
<context>
    <name>SpeechBox</name>
    <message>
        <source></source>
        <comment>A message drawn in a light cyan box on the main window&apos;s board while the program works. It must fit on one line of 230 pixels in bold 11-pixel letters: about 38 letters.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Setting piece move speed...</source>
        <extracomment>Shown once, on the first start, while a rook glides across the board to time the pieces.</extracomment>
        <translation>Mesure de la vitesse des pièces...</translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <extracomment>Every puzzle of every book is solved: all of them are made open again.</extracomment>
        <translation>On recommence tout. Patiente...</translation>
    </message>
</context>
<context>
    <name>SpokenMove</name>
    <message>
        <source></source>
        <comment>A chess move said aloud to a child by the play window, while the solution plays itself: &quot;Knight to f7, check&quot;. Each sentence names its pieces itself, so that every language can put articles, gender and case where they belong; %1 and %2 are squares (&quot;f7&quot;), or in the sentences that add to a move, the move&apos;s words so far. Use the piece names of children&apos;s chess books.</comment>
        <translation></translation>
    </message>
    <message>
        <source>King to %1</source>
        <translation>Roi en %1</translation>
    </message>
    <message>
        <source>Queen to %1</source>
        <translation>Dame en %1</translation>
    </message>
    <message>
        <source>Rook to %1</source>
        <translation>Tour en %1</translation>
    </message>
    <message>
        <source>Bishop to %1</source>
        <translation>Fou en %1</translation>
    </message>
    <message>
        <source>Knight to %1</source>
        <translation>Cavalier en %1</translation>
    </message>
    <message>
        <source>Pawn to %1</source>
        <translation>Pion en %1</translation>
    </message>
    <message>
        <source>King takes the queen on %1</source>
        <translation>Le roi prend la dame en %1</translation>
    </message>
    <message>
        <source>King takes the rook on %1</source>
        <translation>Le roi prend la tour en %1</translation>
    </message>
    <message>
        <source>King takes the bishop on %1</source>
        <translation>Le roi prend le fou en %1</translation>
    </message>
    <message>
        <source>King takes the knight on %1</source>
        <translation>Le roi prend le cavalier en %1</translation>
    </message>
    <message>
        <source>King takes the pawn on %1</source>
        <translation>Le roi prend le pion en %1</translation>
    </message>
    <message>
        <source>Queen takes the queen on %1</source>
        <translation>La dame prend la dame en %1</translation>
    </message>
    <message>
        <source>Queen takes the rook on %1</source>
        <translation>La dame prend la tour en %1</translation>
    </message>
    <message>
        <source>Queen takes the bishop on %1</source>
        <translation>La dame prend le fou en %1</translation>
    </message>
    <message>
        <source>Queen takes the knight on %1</source>
        <translation>La dame prend le cavalier en %1</translation>
    </message>
    <message>
        <source>Queen takes the pawn on %1</source>
        <translation>La dame prend le pion en %1</translation>
    </message>
    <message>
        <source>Rook takes the queen on %1</source>
        <translation>La tour prend la dame en %1</translation>
    </message>
    <message>
        <source>Rook takes the rook on %1</source>
        <translation>La tour prend la tour en %1</translation>
    </message>
    <message>
        <source>Rook takes the bishop on %1</source>
        <translation>La tour prend le fou en %1</translation>
    </message>
    <message>
        <source>Rook takes the knight on %1</source>
        <translation>La tour prend le cavalier en %1</translation>
    </message>
    <message>
        <source>Rook takes the pawn on %1</source>
        <translation>La tour prend le pion en %1</translation>
    </message>
    <message>
        <source>Bishop takes the queen on %1</source>
        <translation>Le fou prend la dame en %1</translation>
    </message>
    <message>
        <source>Bishop takes the rook on %1</source>
        <translation>Le fou prend la tour en %1</translation>
    </message>
    <message>
        <source>Bishop takes the bishop on %1</source>
        <translation>Le fou prend le fou en %1</translation>
    </message>
    <message>
        <source>Bishop takes the knight on %1</source>
        <translation>Le fou prend le cavalier en %1</translation>
    </message>
    <message>
        <source>Bishop takes the pawn on %1</source>
        <translation>Le fou prend le pion en %1</translation>
    </message>
    <message>
        <source>Knight takes the queen on %1</source>
        <translation>Le cavalier prend la dame en %1</translation>
    </message>
    <message>
        <source>Knight takes the rook on %1</source>
        <translation>Le cavalier prend la tour en %1</translation>
    </message>
    <message>
        <source>Knight takes the bishop on %1</source>
        <translation>Le cavalier prend le fou en %1</translation>
    </message>
    <message>
        <source>Knight takes the knight on %1</source>
        <translation>Le cavalier prend le cavalier en %1</translation>
    </message>
    <message>
        <source>Knight takes the pawn on %1</source>
        <translation>Le cavalier prend le pion en %1</translation>
    </message>
    <message>
        <source>Pawn takes the queen on %1</source>
        <translation>Le pion prend la dame en %1</translation>
    </message>
    <message>
        <source>Pawn takes the rook on %1</source>
        <translation>Le pion prend la tour en %1</translation>
    </message>
    <message>
        <source>Pawn takes the bishop on %1</source>
        <translation>Le pion prend le fou en %1</translation>
    </message>
    <message>
        <source>Pawn takes the knight on %1</source>
        <translation>Le pion prend le cavalier en %1</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1</source>
        <translation>Le pion prend le pion en %1</translation>
    </message>
    <message>
        <source>%1, and becomes a queen</source>
        <translation>%1, et devient une dame</translation>
    </message>
    <message>
        <source>%1, and becomes a rook</source>
        <translation>%1, et devient une tour</translation>
    </message>
    <message>
        <source>%1, and becomes a bishop</source>
        <translation>%1, et devient un fou</translation>
    </message>
    <message>
        <source>%1, and becomes a knight</source>
        <translation>%1, et devient un cavalier</translation>
    </message>
    <message>
        <source>Castling on the king&apos;s side</source>
        <translation>Petit roque</translation>
    </message>
    <message>
        <source>Castling on the queen&apos;s side</source>
        <translation>Grand roque</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1 and goes to %2</source>
        <extracomment>En passant: %1 is the square of the pawn taken, %2 the square the pawn goes to.</extracomment>
        <translation>Le pion prend le pion en %1 et va en %2</translation>
    </message>
    <message>
        <source>%1, checkmate!</source>
        <translation>%1, échec et mat&#xa0;!</translation>
    </message>
    <message>
        <source>%1, check</source>
        <translation>%1, échec</translation>
    </message>
    <message>
        <source>%1, stalemate</source>
        <translation>%1, pat</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Shown in a message box when &quot;System Info...&quot; in the About box finds no program to start.</extracomment>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message numerus="yes">
        <source>Mate in %n</source>
        <comment>the goal of a puzzle</comment>
        <translation>
            <numerusform>Mat en %n coup</numerusform>
            <numerusform>Mat en %n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>Play and win</source>
        <comment>the goal of a puzzle</comment>
        <translation>Joue et gagne</translation>
    </message>
    <message>
        <source>Play and draw</source>
        <comment>the goal of a puzzle</comment>
        <translation>Joue et fais nulle</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Les Blancs jouent</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Les Noirs jouent</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>(The book gives no solution.)</source>
        <translation>(Le livre ne donne pas de solution.)</translation>
    </message>
    <message>
        <source>Chess puzzles, book %1</source>
        <translation>Énigmes d&apos;échecs, livre %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Answers, continued</source>
        <translation>Réponses (suite)</translation>
    </message>
</context>
<context>
    <name>mimble::AuxiliaryWindows</name>
    <message>
        <source>The feedback page cannot be shown: the web viewer is not installed.</source>
        <extracomment>&quot;FeedBack&quot; was chosen, but the program&apos;s web viewer module is missing.</extracomment>
        <translation>La page pour les parents ne peut pas être affichée&#xa0;: le visualiseur web n&apos;est pas installé.</translation>
    </message>
</context>
<context>
    <name>mimble::CourseFile</name>
    <message>
        <source>there is no goal sentence &quot;%1&quot;</source>
        <translation>il n&apos;y a pas de phrase de but «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a pawn stands on %1, on the first or last row</source>
        <translation>un pion est en %1, sur la première ou la dernière rangée</translation>
    </message>
    <message>
        <source>a side has more than one king</source>
        <translation>un camp a plus d&apos;un roi</translation>
    </message>
    <message>
        <source>White must be to move</source>
        <translation>les Blancs doivent avoir le trait</translation>
    </message>
    <message>
        <source>Black is in check while White is to move</source>
        <translation>les Noirs sont en échec alors que les Blancs ont le trait</translation>
    </message>
    <message>
        <source>White has no move</source>
        <translation>les Blancs n&apos;ont aucun coup</translation>
    </message>
    <message>
        <source>the cheese on %1 lies under a piece or twice</source>
        <translation>le fromage en %1 est sous une pièce ou en double</translation>
    </message>
    <message>
        <source>a level with cheese ends when it is eaten (&quot;end: cheese&quot;), and only such a level</source>
        <translation>un niveau avec du fromage se termine quand il est mangé («&#xa0;end: cheese&#xa0;»), et seul un tel niveau</translation>
    </message>
    <message>
        <source>&quot;end: setup&quot; is for a level with a &quot;target&quot;</source>
        <translation>«&#xa0;end: setup&#xa0;» est pour un niveau avec un «&#xa0;target&#xa0;»</translation>
    </message>
    <message>
        <source>the piece on %1 is not on the target board</source>
        <translation>la pièce en %1 n&apos;est pas sur l&apos;échiquier à construire</translation>
    </message>
    <message>
        <source>a level with a &quot;target&quot; ends with &quot;end: setup&quot; alone, without cheese or answer</source>
        <translation>un niveau avec un «&#xa0;target&#xa0;» se termine par «&#xa0;end: setup&#xa0;» seul, sans fromage ni réponse</translation>
    </message>
    <message>
        <source>the level is done before the solution&apos;s move %1</source>
        <translation>le niveau est fini avant le coup %1 de la solution</translation>
    </message>
    <message>
        <source>the solution&apos;s move %1 is not allowed or does not stand</source>
        <translation>le coup %1 de la solution n&apos;est pas permis ou ne reste pas</translation>
    </message>
    <message>
        <source>the solution does not reach the goal</source>
        <translation>la solution n&apos;atteint pas le but</translation>
    </message>
    <message>
        <source>the solution takes %1 moves, more than the %2 for three stars</source>
        <translation>la solution prend %1 coups, plus que les %2 pour trois étoiles</translation>
    </message>
    <message>
        <source>there is no name for the stage &quot;%1&quot;</source>
        <translation>il n&apos;y a pas de nom pour l&apos;étape «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; has no level</source>
        <translation>l&apos;étape «&#xa0;%1&#xa0;» n&apos;a aucun niveau</translation>
    </message>
    <message>
        <source></source>
        <comment>Faults in the file of the course &quot;First steps&quot;, shown to a parent or teacher who edited it. The words in quotes and the keys before a colon (position, goal, cheese, stars, answer, end, miss, solution, target) are the file&apos;s own words: keep them in English.</comment>
        <translation></translation>
    </message>
    <message>
        <source>the level should be called &quot;%1-%2&quot;</source>
        <translation>le niveau devrait s&apos;appeler «&#xa0;%1-%2&#xa0;»</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>clé inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>«&#xa0;%1&#xa0;» est donné deux fois</translation>
    </message>
    <message>
        <source>the level has no &quot;%1&quot;</source>
        <translation>le niveau n&apos;a pas de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une position</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une case</translation>
    </message>
    <message>
        <source>&quot;stars&quot; needs three counts of moves, each at least the one before</source>
        <translation>«&#xa0;stars&#xa0;» demande trois nombres de coups, chacun au moins égal au précédent</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither &quot;take&quot; nor a move</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni «&#xa0;take&#xa0;» ni un coup</translation>
    </message>
    <message>
        <source>unknown end &quot;%1&quot;</source>
        <translation>fin inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;end&quot; names no end</source>
        <translation>«&#xa0;end&#xa0;» ne nomme aucune fin</translation>
    </message>
    <message>
        <source>&quot;miss&quot; is &quot;stays&quot; or &quot;back&quot;</source>
        <translation>«&#xa0;miss&#xa0;» vaut «&#xa0;stays&#xa0;» ou «&#xa0;back&#xa0;»</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A fault in the course file: %1 is the number of the line, %2 what is wrong there.</extracomment>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; is there twice</source>
        <translation>l&apos;étape «&#xa0;%1&#xa0;» est là deux fois</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no name for a stage</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nom d&apos;étape</translation>
    </message>
    <message>
        <source>a level before the first stage</source>
        <translation>un niveau avant la première étape</translation>
    </message>
    <message>
        <source>this line is not &quot;key: value&quot;</source>
        <translation>cette ligne n&apos;est pas «&#xa0;clé: valeur&#xa0;»</translation>
    </message>
    <message>
        <source>a key outside a level</source>
        <translation>une clé hors d&apos;un niveau</translation>
    </message>
</context>
<context>
    <name>mimble::CourseGoal</name>
    <message>
        <source></source>
        <comment>The goal of a level of the course &quot;First steps&quot;, for children of four to eight who are learning how the chess pieces move. Each is shown and said aloud when the level starts: short, friendly words a child understands. &quot;Cheese&quot; is what Mimble&apos;s mice love; the pieces eat it on their way.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Take the rook to every piece of cheese!</source>
        <comment>the rook moves straight along rows and columns</comment>
        <translation>Emmène la tour à chaque morceau de fromage&#xa0;!</translation>
    </message>
    <message>
        <source>Take the bishop to every piece of cheese!</source>
        <comment>the bishop moves diagonally</comment>
        <translation>Emmène le fou à chaque morceau de fromage&#xa0;!</translation>
    </message>
    <message>
        <source>Take the queen to every piece of cheese!</source>
        <comment>the queen moves straight and diagonally</comment>
        <translation>Emmène la dame à chaque morceau de fromage&#xa0;!</translation>
    </message>
    <message>
        <source>Take the king to every piece of cheese!</source>
        <comment>the king moves one square</comment>
        <translation>Emmène le roi à chaque morceau de fromage&#xa0;!</translation>
    </message>
    <message>
        <source>Take the knight to every piece of cheese!</source>
        <comment>the knight jumps</comment>
        <translation>Emmène le cavalier à chaque morceau de fromage&#xa0;!</translation>
    </message>
    <message>
        <source>Take the pawn to the cheese! It walks straight ahead, one square at a time.</source>
        <comment>the first level of the pawn</comment>
        <translation>Emmène le pion jusqu&apos;au fromage&#xa0;! Il avance tout droit, une case à la fois.</translation>
    </message>
    <message>
        <source>On its very first move a pawn may take two steps. Take it to the cheese!</source>
        <comment>the pawn&apos;s double step from its starting row</comment>
        <translation>À son tout premier coup, un pion peut faire deux pas. Emmène-le jusqu&apos;au fromage&#xa0;!</translation>
    </message>
    <message>
        <source>Take the pawns to every piece of cheese!</source>
        <comment>two pawns on the board</comment>
        <translation>Emmène les pions à chaque morceau de fromage&#xa0;!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row: there it becomes a new piece!</source>
        <comment>promotion: a pawn that reaches the far side becomes a queen, rook, bishop or knight</comment>
        <translation>Emmène le pion jusqu&apos;à la dernière rangée&#xa0;: là, il devient une nouvelle pièce&#xa0;!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row, then eat all the cheese with your new piece!</source>
        <comment>promotion, then the new piece collects cheese</comment>
        <translation>Emmène le pion jusqu&apos;à la dernière rangée, puis mange tout le fromage avec ta nouvelle pièce&#xa0;!</translation>
    </message>
    <message>
        <source>Take all the black pieces!</source>
        <comment>the black pieces stand still and the child&apos;s pieces take them</comment>
        <translation>Prends toutes les pièces noires&#xa0;!</translation>
    </message>
    <message>
        <source>Eat the cheese, but never stop where a black piece can take you!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>Mange le fromage, mais ne t&apos;arrête jamais là où une pièce noire peut te prendre&#xa0;!</translation>
    </message>
    <message>
        <source>Take the black pieces, but do not let them take yours!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>Prends les pièces noires, mais ne les laisse pas prendre les tiennes&#xa0;!</translation>
    </message>
    <message>
        <source>Give check: attack the black king!</source>
        <comment>check (chess): the king is attacked</comment>
        <translation>Fais échec&#xa0;: attaque le roi noir&#xa0;!</translation>
    </message>
    <message>
        <source>Your king is in check! Move it to a safe square.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Ton roi est en échec&#xa0;! Mets-le sur une case sûre.</translation>
    </message>
    <message>
        <source>Your king is in check! Take the piece that gives check.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Ton roi est en échec&#xa0;! Prends la pièce qui fait échec.</translation>
    </message>
    <message>
        <source>Your king is in check! Put a piece in the way.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Ton roi est en échec&#xa0;! Mets une pièce sur le chemin.</translation>
    </message>
    <message>
        <source>Checkmate in one move!</source>
        <comment>checkmate (chess): the king is attacked and cannot escape</comment>
        <translation>Échec et mat en un coup&#xa0;!</translation>
    </message>
    <message>
        <source>Castle on the king&apos;s side: the king jumps two squares towards the rook!</source>
        <comment>castling (chess), the short side</comment>
        <translation>Fais le petit roque&#xa0;: le roi saute de deux cases vers la tour&#xa0;!</translation>
    </message>
    <message>
        <source>Now castle on the queen&apos;s side!</source>
        <comment>castling (chess), the long side</comment>
        <translation>Maintenant, fais le grand roque&#xa0;!</translation>
    </message>
    <message>
        <source>Castle! Find the side where the king is allowed to.</source>
        <comment>castling (chess): it is not allowed on one of the two sides</comment>
        <translation>Roque&#xa0;! Trouve le côté où le roi a le droit de le faire.</translation>
    </message>
    <message>
        <source>The rook on h1 has moved before, so it cannot castle any more. Castle with the other rook!</source>
        <comment>castling (chess) is allowed only with a king and rook that have not moved yet</comment>
        <translation>La tour en h1 a déjà bougé, elle ne peut plus roquer. Roque avec l&apos;autre tour&#xa0;!</translation>
    </message>
    <message>
        <source>The black pawn just jumped past yours. Take it en passant!</source>
        <comment>en passant (chess): the capture of a pawn that has just made its double step; use the name chess books for children use in your language</comment>
        <translation>Le pion noir vient de sauter à côté du tien. Prends-le en passant&#xa0;!</translation>
    </message>
    <message>
        <source>Step forward with your pawn, then take the black pawn en passant!</source>
        <comment>en passant (chess); the black pawn makes its double step after the child&apos;s move</comment>
        <translation>Avance ton pion, puis prends le pion noir en passant&#xa0;!</translation>
    </message>
    <message>
        <source>Find the move after which Black cannot move and is not in check: that is stalemate!</source>
        <comment>stalemate (chess): a draw, the side to move has no move and is not in check</comment>
        <translation>Trouve le coup après lequel les Noirs ne peuvent plus jouer sans être en échec&#xa0;: c&apos;est le pat&#xa0;!</translation>
    </message>
    <message>
        <source>Checkmate in one move, but watch out: no stalemate!</source>
        <comment>checkmate and stalemate (chess)</comment>
        <translation>Échec et mat en un coup, mais attention&#xa0;: pas de pat&#xa0;!</translation>
    </message>
    <message>
        <source>Eat all the cheese, but always leave the black king a square to go to!</source>
        <comment>a king with no move and no check is stalemate, a draw</comment>
        <translation>Mange tout le fromage, mais laisse toujours au roi noir une case où aller&#xa0;!</translation>
    </message>
    <message>
        <source>Put the white pawns on their row!</source>
        <comment>setting up the chess board: the child places pieces on their starting squares</comment>
        <translation>Place les pions blancs sur leur rangée&#xa0;!</translation>
    </message>
    <message>
        <source>Put the rooks, knights and bishops in their places!</source>
        <comment>setting up the chess board</comment>
        <translation>Place les tours, les cavaliers et les fous à leur place&#xa0;!</translation>
    </message>
    <message>
        <source>Put the queen on her own colour and the king beside her!</source>
        <comment>setting up the chess board: the white queen stands on a light square</comment>
        <translation>Place la dame sur sa couleur et le roi à côté d&apos;elle&#xa0;!</translation>
    </message>
    <message>
        <source>Now set up the black pieces!</source>
        <comment>setting up the chess board</comment>
        <translation>Maintenant, place les pièces noires&#xa0;!</translation>
    </message>
</context>
<context>
    <name>mimble::CourseLoad</name>
    <message>
        <source></source>
        <comment>Messages to a parent or teacher when the file of the course &quot;First steps&quot; installed with the program cannot be used.</comment>
        <translation></translation>
    </message>
    <message>
        <source>The course file %1 cannot be read (%2). The course built into the program is used.</source>
        <translation>Le fichier du cours %1 ne peut pas être lu (%2). Le cours intégré au programme est utilisé.</translation>
    </message>
    <message>
        <source>The course file %1 has a fault, so the course built into the program is used. %2</source>
        <extracomment>%1 is the file, %2 its first fault (&quot;Line 12: ...&quot;).</extracomment>
        <translation>Le fichier du cours %1 contient une erreur, donc le cours intégré au programme est utilisé. %2</translation>
    </message>
</context>
<context>
    <name>mimble::CourseStage</name>
    <message>
        <source></source>
        <comment>The name of a stage of the course &quot;First steps&quot; on the map of stages: a few words, said aloud too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>The rook</source>
        <comment>the chess piece</comment>
        <translation>La tour</translation>
    </message>
    <message>
        <source>The bishop</source>
        <comment>the chess piece</comment>
        <translation>Le fou</translation>
    </message>
    <message>
        <source>The queen</source>
        <comment>the chess piece</comment>
        <translation>La dame</translation>
    </message>
    <message>
        <source>The king</source>
        <comment>the chess piece</comment>
        <translation>Le roi</translation>
    </message>
    <message>
        <source>The knight</source>
        <comment>the chess piece, the horse</comment>
        <translation>Le cavalier</translation>
    </message>
    <message>
        <source>The pawn</source>
        <comment>the chess piece</comment>
        <translation>Le pion</translation>
    </message>
    <message>
        <source>Taking</source>
        <comment>taking the other side&apos;s pieces</comment>
        <translation>Prendre</translation>
    </message>
    <message>
        <source>Keep them safe</source>
        <comment>keeping one&apos;s pieces where they cannot be taken</comment>
        <translation>À l&apos;abri</translation>
    </message>
    <message>
        <source>Check</source>
        <comment>check (chess)</comment>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Out of check</source>
        <comment>getting one&apos;s king out of check</comment>
        <translation>Sortir de l&apos;échec</translation>
    </message>
    <message>
        <source>Checkmate</source>
        <comment>checkmate (chess)</comment>
        <translation>Échec et mat</translation>
    </message>
    <message>
        <source>Castling</source>
        <comment>castling (chess)</comment>
        <translation>Le roque</translation>
    </message>
    <message>
        <source>En passant</source>
        <comment>en passant (chess), as chess books name it</comment>
        <translation>En passant</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <comment>stalemate (chess), a draw</comment>
        <translation>Le pat</translation>
    </message>
    <message>
        <source>Setting up the board</source>
        <comment>placing the pieces on their starting squares</comment>
        <translation>Installer l&apos;échiquier</translation>
    </message>
</context>
<context>
    <name>mimble::CourseStars</name>
    <message>
        <source></source>
        <comment>Messages to a parent when the file that keeps a child&apos;s stars of the course &quot;First steps&quot; cannot be read or written. %1 is the file, %2 the system&apos;s reason.</comment>
        <translation></translation>
    </message>
    <message>
        <source>The stars file %1 cannot be read (%2). The course opens without its stars, and new stars are not written over the file.</source>
        <translation>Le fichier des étoiles %1 ne peut pas être lu (%2). Le cours s&apos;ouvre sans ses étoiles, et les nouvelles étoiles ne sont pas écrites par-dessus le fichier.</translation>
    </message>
    <message>
        <source>Some lines of the stars file %1 could not be read. The stars of the other lines are kept.</source>
        <translation>Certaines lignes du fichier des étoiles %1 n&apos;ont pas pu être lues. Les étoiles des autres lignes sont gardées.</translation>
    </message>
    <message>
        <source>The stars file %1 is in use by another program. The new stars are kept while the program runs.</source>
        <translation>Le fichier des étoiles %1 est utilisé par un autre programme. Les nouvelles étoiles sont gardées tant que le programme tourne.</translation>
    </message>
    <message>
        <source>The stars could not be written to %1 (%2). They are kept while the program runs.</source>
        <translation>Les étoiles n&apos;ont pas pu être écrites dans %1 (%2). Elles sont gardées tant que le programme tourne.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>le dossier ne peut pas être modifié</translation>
    </message>
    <message>
        <source>The stars file %1 is damaged and could not be copied aside, so it is not written over. The new stars are kept while the program runs.</source>
        <translation>Le fichier des étoiles %1 est abîmé et n&apos;a pas pu être copié à part, donc il n&apos;est pas remplacé. Les nouvelles étoiles sont gardées tant que le programme tourne.</translation>
    </message>
</context>
<context>
    <name>mimble::CourseWords</name>
    <message>
        <source></source>
        <comment>What the course &quot;First steps&quot; says to a child of four to eight after a move: shown and said aloud. Friendly and short, never blaming; the child plays the white pieces.</comment>
        <translation></translation>
    </message>
    <message>
        <source>The rook moves straight ahead, back or to the side, as far as it likes.</source>
        <translation>La tour va tout droit, en avant, en arrière ou sur le côté, aussi loin qu&apos;elle veut.</translation>
    </message>
    <message>
        <source>The bishop moves diagonally, as far as it likes.</source>
        <translation>Le fou va en diagonale, aussi loin qu&apos;il veut.</translation>
    </message>
    <message>
        <source>The queen moves straight or diagonally, as far as she likes.</source>
        <translation>La dame va tout droit ou en diagonale, aussi loin qu&apos;elle veut.</translation>
    </message>
    <message>
        <source>The king moves just one square, in any direction.</source>
        <translation>Le roi avance d&apos;une seule case, dans n&apos;importe quelle direction.</translation>
    </message>
    <message>
        <source>The knight jumps: two squares one way, then one square to the side.</source>
        <translation>Le cavalier saute&#xa0;: deux cases dans un sens, puis une case sur le côté.</translation>
    </message>
    <message>
        <source>The pawn walks straight ahead and takes diagonally forward.</source>
        <extracomment>How a pawn moves (chess).</extracomment>
        <translation>Le pion avance tout droit et prend en diagonale vers l&apos;avant.</translation>
    </message>
    <message>
        <source>Oh no, Black took your queen! Let&apos;s start again and keep her safe.</source>
        <translation>Oh non, les Noirs ont pris ta dame&#xa0;! On recommence, et garde-la à l&apos;abri.</translation>
    </message>
    <message>
        <source>Oh no, Black took your rook! Let&apos;s start again and keep it safe.</source>
        <translation>Oh non, les Noirs ont pris ta tour&#xa0;! On recommence, et garde-la à l&apos;abri.</translation>
    </message>
    <message>
        <source>Oh no, Black took your bishop! Let&apos;s start again and keep it safe.</source>
        <translation>Oh non, les Noirs ont pris ton fou&#xa0;! On recommence, et garde-le à l&apos;abri.</translation>
    </message>
    <message>
        <source>Oh no, Black took your knight! Let&apos;s start again and keep it safe.</source>
        <translation>Oh non, les Noirs ont pris ton cavalier&#xa0;! On recommence, et garde-le à l&apos;abri.</translation>
    </message>
    <message>
        <source>Oh no, Black took your pawn! Let&apos;s start again and keep it safe.</source>
        <translation>Oh non, les Noirs ont pris ton pion&#xa0;! On recommence, et garde-le à l&apos;abri.</translation>
    </message>
    <message>
        <source>The rooks stand in the corners.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where it does not start.</extracomment>
        <translation>Les tours se placent dans les coins.</translation>
    </message>
    <message>
        <source>The knights stand next to the rooks.</source>
        <translation>Les cavaliers se placent à côté des tours.</translation>
    </message>
    <message>
        <source>The bishops stand next to the knights.</source>
        <translation>Les fous se placent à côté des cavaliers.</translation>
    </message>
    <message>
        <source>The queen stands on the middle square of her own colour.</source>
        <translation>La dame se place sur la case du milieu de sa couleur.</translation>
    </message>
    <message>
        <source>The king stands in the middle, next to the queen.</source>
        <translation>Le roi se place au milieu, à côté de la dame.</translation>
    </message>
    <message>
        <source>The pawns stand in the row in front of the other pieces.</source>
        <translation>Les pions se placent sur la rangée devant les autres pièces.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Bien joué&#xa0;!</translation>
    </message>
    <message>
        <source>Hooray, you did it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Hourra, tu as réussi&#xa0;!</translation>
    </message>
    <message>
        <source>Super!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Super&#xa0;!</translation>
    </message>
    <message>
        <source>Great, that&apos;s it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Génial, c&apos;est ça&#xa0;!</translation>
    </message>
    <message>
        <source>Yum!</source>
        <extracomment>Said when a piece eats a piece of cheese.</extracomment>
        <translation>Miam&#xa0;!</translation>
    </message>
    <message>
        <source>You play the white pieces. Move one of them!</source>
        <extracomment>The child tried to move a black piece or an empty square.</extracomment>
        <translation>Tu joues les pièces blanches. Joue l&apos;une d&apos;elles&#xa0;!</translation>
    </message>
    <message>
        <source>One of your own pieces stands there already.</source>
        <extracomment>The child tried to move a piece onto a square where another white piece stands.</extracomment>
        <translation>Une de tes propres pièces est déjà là.</translation>
    </message>
    <message>
        <source>Another piece is in the way.</source>
        <translation>Une autre pièce est sur le chemin.</translation>
    </message>
    <message>
        <source>Your king is in check! First get it out of check.</source>
        <extracomment>Check (chess): the child&apos;s king is attacked and the move does not help it.</extracomment>
        <translation>Ton roi est en échec&#xa0;! Sors-le d&apos;abord de l&apos;échec.</translation>
    </message>
    <message>
        <source>Not there: your king would be in check!</source>
        <translation>Pas là&#xa0;: ton roi serait en échec&#xa0;!</translation>
    </message>
    <message>
        <source>The king may not castle out of check, through check or into check.</source>
        <extracomment>Castling (chess) is not allowed while the king is attacked or when it would cross or land on an attacked square.</extracomment>
        <translation>Le roi ne peut pas roquer pour sortir d&apos;un échec, en traversant un échec ni pour se mettre en échec.</translation>
    </message>
    <message>
        <source>This king and rook cannot castle any more: one of them has moved already.</source>
        <translation>Ce roi et cette tour ne peuvent plus roquer&#xa0;: l&apos;un des deux a déjà bougé.</translation>
    </message>
    <message>
        <source>That is not check yet. Attack the black king!</source>
        <translation>Ce n&apos;est pas encore échec. Attaque le roi noir&#xa0;!</translation>
    </message>
    <message>
        <source>That is not checkmate yet. Look again!</source>
        <translation>Ce n&apos;est pas encore échec et mat. Regarde encore&#xa0;!</translation>
    </message>
    <message>
        <source>Check! But the king can still get away. Look again!</source>
        <translation>Échec&#xa0;! Mais le roi peut encore s&apos;échapper. Regarde encore&#xa0;!</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you take the piece that gives check?</source>
        <translation>Ton roi est à l&apos;abri maintenant, mais peux-tu prendre la pièce qui fait échec&#xa0;?</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you put a piece in the way?</source>
        <translation>Ton roi est à l&apos;abri maintenant, mais peux-tu mettre une pièce sur le chemin&#xa0;?</translation>
    </message>
    <message>
        <source>To castle, move the king two squares towards a rook.</source>
        <translation>Pour roquer, déplace le roi de deux cases vers une tour.</translation>
    </message>
    <message>
        <source>Take the black pawn en passant: your pawn goes to the square it jumped over.</source>
        <extracomment>En passant (chess): the pawn that takes goes to the square the black pawn jumped over.</extracomment>
        <translation>Prends le pion noir en passant&#xa0;: ton pion va sur la case qu&apos;il a sautée.</translation>
    </message>
    <message>
        <source>Black can still move. Look for a move that leaves it none, without check!</source>
        <translation>Les Noirs peuvent encore jouer. Cherche un coup qui ne leur en laisse aucun, sans échec&#xa0;!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, so the game would be a draw. Try another move!</source>
        <extracomment>Stalemate (chess): the side to move has no move and is not in check; the game is a draw.</extracomment>
        <translation>Pat&#xa0;! Les Noirs ne peuvent pas jouer, la partie serait nulle. Essaie un autre coup&#xa0;!</translation>
    </message>
    <message>
        <source>Good try! Look again.</source>
        <translation>Bien essayé&#xa0;! Regarde encore.</translation>
    </message>
    <message>
        <source>That was a long way round. Let&apos;s start this level again!</source>
        <translation>C&apos;était un long détour. On recommence ce niveau&#xa0;!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, and the game is a draw. Let&apos;s start again!</source>
        <translation>Pat&#xa0;! Les Noirs ne peuvent pas jouer, et la partie est nulle. On recommence&#xa0;!</translation>
    </message>
    <message>
        <source>Checkmate! But this time the goal is another one. Let&apos;s start again!</source>
        <translation>Échec et mat&#xa0;! Mais cette fois, le but est autre chose. On recommence&#xa0;!</translation>
    </message>
    <message>
        <source>You have no move left. Let&apos;s start again!</source>
        <translation>Tu n&apos;as plus aucun coup. On recommence&#xa0;!</translation>
    </message>
    <message>
        <source>Another piece stands there already.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where another piece stands.</extracomment>
        <translation>Une autre pièce est déjà là.</translation>
    </message>
    <message>
        <source>Three stars! Perfect!</source>
        <extracomment>A level of the course is done in the fewest moves: three stars, the most there are.</extracomment>
        <translation>Trois étoiles&#xa0;! Parfait&#xa0;!</translation>
    </message>
    <message>
        <source>Two stars! Can you do it in fewer moves?</source>
        <extracomment>A level done with a few moves more than the fewest.</extracomment>
        <translation>Deux étoiles&#xa0;! Tu peux le faire en moins de coups&#xa0;?</translation>
    </message>
    <message>
        <source>One star! Play it again with fewer moves for more stars.</source>
        <extracomment>A level done with many moves more than the fewest.</extracomment>
        <translation>Une étoile&#xa0;! Rejoue avec moins de coups pour avoir plus d&apos;étoiles.</translation>
    </message>
</context>
<context>
    <name>mimble::PlayBoard</name>
    <message>
        <source></source>
        <comment>The play window&apos;s board, as screen readers tell it: each square is read by its name (&quot;e4&quot;) and then the piece on it.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Play board</source>
        <extracomment>The board&apos;s name for screen readers.</extracomment>
        <translation>Échiquier</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>roi blanc</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dame blanche</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>tour blanche</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>fou blanc</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>cavalier blanc</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>pion blanc</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>roi noir</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dame noire</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>tour noire</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>fou noir</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>cavalier noir</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>pion noir</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square with no piece on it.</extracomment>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>mimble::PlayerBadge</name>
    <message>
        <source></source>
        <comment>The player&apos;s name and picture above the play window&apos;s board, with the button that opens the players&apos; dialog for parents. Its letter after &quot;&amp;&quot; must differ from the play window&apos;s other buttons&apos;.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Pla&amp;yers...</source>
        <translation>&amp;Joueurs...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Joueur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>mimble::PlayerChooser</name>
    <message>
        <source></source>
        <comment>&quot;Who is playing?&quot;, shown first when a family has two players or more: a big picture with a name for each child. The question is also said aloud.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Qui joue&#xa0;?</translation>
    </message>
    <message>
        <source>Pla&amp;yers...</source>
        <translation>&amp;Joueurs...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
</context>
<context>
    <name>mimble::PlayerForm</name>
    <message>
        <source></source>
        <comment>The form of the players&apos; dialog for a new player or a change: a name and one of the animal pictures.</comment>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Image&#xa0;:</translation>
    </message>
</context>
<context>
    <name>mimble::PlayersDialog</name>
    <message>
        <source></source>
        <comment>The parents&apos; dialog that adds, changes and removes players. %1 is a player&apos;s name.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Retirer...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nouveau joueur</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>%1 is playing now. Choose another player at the next start to remove %1.</source>
        <translation>%1 joue en ce moment. Choisissez un autre joueur au prochain démarrage pour retirer %1.</translation>
    </message>
    <message>
        <source>Remove %1? The puzzles %1 has solved are kept in the folder %2.</source>
        <translation>Retirer %1&#xa0;? Les énigmes que %1 a résolues restent dans le dossier %2.</translation>
    </message>
</context>
<context>
    <name>mimble::PromotionBar</name>
    <message>
        <source></source>
        <comment>Four buttons under the play window&apos;s board, each with a picture of a chess piece: the pieces a pawn on the last row may become. The names are those of children&apos;s chess books. Their Alt keys (&quot;&amp;&quot;) share the play window with its other buttons.</comment>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Queen</source>
        <translation>&amp;Dame</translation>
    </message>
    <message>
        <source>&amp;Rook</source>
        <translation>&amp;Tour</translation>
    </message>
    <message>
        <source>&amp;Bishop</source>
        <translation>F&amp;ou</translation>
    </message>
    <message>
        <source>&amp;Knight</source>
        <extracomment>The chess piece.</extracomment>
        <translation>&amp;Cavalier</translation>
    </message>
</context>
<context>
    <name>mimble::frmAbout</name>
    <message>
        <source></source>
        <comment>The About box: a big picture, the version, two short notices and two buttons, each in a place and size of its own that do not grow with the text: keep the words short.</comment>
        <translation></translation>
    </message>
    <message>
        <source>About Quarnel</source>
        <extracomment>The About box&apos;s caption; Quarnel is a name and stays as it is.</extracomment>
        <translation>À propos de Quarnel</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The name screen readers give the picture at the top of the box.</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Closes the box (a button 98 pixels wide).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the computer&apos;s system information program (a button 97 pixels wide).</extracomment>
        <translation>Info &amp;système...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Free for children to enjoy.</source>
        <extracomment>A one-line notice, 149 pixels wide.</extracomment>
        <translation>Gratuit, pour les enfants.</translation>
    </message>
    <message>
        <source>Made for young chess players by the Darara r Uvire team. The puzzles are classic chess positions. Share it freely!</source>
        <extracomment>A notice of a few lines, 258 by 55 pixels; Darara r Uvire is a name.</extracomment>
        <translation>Fait pour les jeunes joueurs d&apos;échecs par l&apos;équipe Darara r Uvire. Les énigmes sont des positions classiques. Partage-le librement&#xa0;!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 is the program&apos;s version number: 1.0.0.</extracomment>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>mimble::frmBrowser</name>
    <message>
        <source>Feedback page</source>
        <extracomment>The name screen readers give the page for parents in the viewer.</extracomment>
        <translation>Page pour les parents</translation>
    </message>
    <message>
        <source>Working...</source>
        <extracomment>The page window&apos;s caption while the page loads.</extracomment>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>mimble::frmBrowserMain</name>
    <message>
        <source></source>
        <comment>The web viewer that shows the page for parents: a frame window &quot;Quarnel&quot; (a name, not translated) with a menu bar, a page window and an empty document window.</comment>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>The viewer&apos;s only menu command: closes the viewer and goes back to the main window.</extracomment>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The first panel of the viewer&apos;s status bar; the others show the date and the time.</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>Document %1</source>
        <extracomment>The caption of an empty document window in the viewer; %1 counts them: Document 1, Document 2.</extracomment>
        <translation>Document %1</translation>
    </message>
</context>
<context>
    <name>mimble::frmDocument</name>
    <message>
        <source>Document</source>
        <extracomment>The name screen readers give the empty text box of a document window.</extracomment>
        <translation>Document</translation>
    </message>
</context>
<context>
    <name>mimble::frmMimble</name>
    <message>
        <source></source>
        <comment>The main window: cartoon chess pieces on a board, a grid of the puzzles&apos; marks, big picture buttons along the bottom and a menu bar. Its caption &quot;Mimble and Chess&quot; and the button &quot;Darara r Uvire&quot; are names and are not translated. The letter after &quot;&amp;&quot; is the Alt key of a button or menu; no two in the window may share a letter.</comment>
        <translation></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;FeedBack</source>
        <extracomment>A command in the menu bar: opens a page for parents (what the program does, how the child is doing).</extracomment>
        <translation>P&amp;arents</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command in the menu bar: opens the About box.</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The name screen readers give the board picture.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <extracomment>The name screen readers give the grid of the puzzles&apos; marks.</extracomment>
        <translation>Énigmes</translation>
    </message>
    <message>
        <source>click to change</source>
        <extracomment>The grid&apos;s tooltip: a click on a row opens that book of puzzles.</extracomment>
        <translation>clique pour changer</translation>
    </message>
    <message>
        <source>&amp;Setup Song</source>
        <extracomment>A big picture button (149 pixels wide): plays a song and shows fifteen puzzles in turn, one on each beat.</extracomment>
        <translation>&amp;Chanson des positions</translation>
    </message>
    <message>
        <source>Happy Cats</source>
        <extracomment>A big picture button (105 pixels wide): a playful tune while cartoon mice walk and the pieces glide.</extracomment>
        <translation>Chats joyeux</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A big picture button (105 pixels wide): opens the puzzle on a board where the child plays it.</extracomment>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>A picture button (73 pixels wide): ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A hidden button that would show the next puzzle.</extracomment>
        <translation>&amp;Suivant</translation>
    </message>
</context>
<context>
    <name>mimble::frmPlay</name>
    <message>
        <source></source>
        <comment>The play window, where a child of four to eight plays a chess puzzle&apos;s solution on a board. Its buttons sit in one row under the board: keep their captions short. The letter after &quot;&amp;&quot; is the button&apos;s Alt key; no two in the window may share a letter. Its sentences are shown in big letters above the board (who is to move, the goal) or in the line under it (room for two lines), and said aloud: keep them short and warm.</comment>
        <translation></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Marks the piece to move; pressed again, also where it goes; a third time, plays the move.</extracomment>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show &amp;solution</source>
        <extracomment>Plays the puzzle&apos;s solution on the board, slowly.</extracomment>
        <translation>Voir la &amp;solution</translation>
    </message>
    <message>
        <source>&amp;Next puzzle</source>
        <translation>É&amp;nigme suivante</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <extracomment>A check box: whether the window says its words aloud.</extracomment>
        <translation>&amp;Parler</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2</source>
        <extracomment>The name of a puzzle that has none in the book; it is also said aloud.</extracomment>
        <translation>Livre %1, énigme %2</translation>
    </message>
    <message>
        <source>Play - %1</source>
        <extracomment>The window&apos;s caption; %1 is the puzzle&apos;s name.</extracomment>
        <translation>Jouer - %1</translation>
    </message>
    <message>
        <source>The mark of this puzzle could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the book file, %2 why it could not be written.</extracomment>
        <translation>La marque de cette énigme n&apos;a pas pu être écrite dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pr&amp;int...</source>
        <comment>makes a worksheet of the book to print</comment>
        <translation>I&amp;mprimer...</translation>
    </message>
    <message>
        <source>Print a worksheet</source>
        <translation>Imprimer une fiche</translation>
    </message>
    <message>
        <source>A worksheet of this book&apos;s puzzles, to print or to save as a PDF file</source>
        <translation>Une fiche avec les énigmes de ce livre, à imprimer ou à enregistrer en PDF</translation>
    </message>
    <message>
        <source>This book has no puzzles to print.</source>
        <translation>Ce livre n&apos;a pas d&apos;énigmes à imprimer.</translation>
    </message>
    <message>
        <source>Printing is not possible on this computer: %1</source>
        <translation>Impossible d&apos;imprimer sur cet ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>La fiche n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Les Blancs jouent</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Les Noirs jouent</translation>
    </message>
    <message>
        <source>This puzzle has no solution to check. Move the pieces as you like.</source>
        <translation>Cette énigme n&apos;a pas de solution à vérifier. Déplace les pièces comme tu veux.</translation>
    </message>
    <message>
        <source>There is no puzzle here. Press Next puzzle.</source>
        <extracomment>&quot;Next puzzle&quot; is the caption of the window&apos;s button &quot;&amp;Next puzzle&quot;, without its &quot;&amp;&quot;.</extracomment>
        <translation>Il n&apos;y a pas d&apos;énigme ici. Appuie sur «&#xa0;Énigme suivante&#xa0;».</translation>
    </message>
    <message>
        <source>Watch the solution.</source>
        <translation>Regarde la solution.</translation>
    </message>
    <message>
        <source>Now you try!</source>
        <translation>À toi d&apos;essayer&#xa0;!</translation>
    </message>
    <message>
        <source>Choose what your pawn becomes.</source>
        <extracomment>A pawn has reached the last row; buttons with the four pieces it may become appear.</extracomment>
        <translation>Choisis ce que devient ton pion.</translation>
    </message>
    <message>
        <source>Every puzzle of this book is solved!</source>
        <translation>Toutes les énigmes de ce livre sont résolues&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white king on %1!</source>
        <translation>Joue le roi blanc qui est en %1&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white queen on %1!</source>
        <translation>Joue la dame blanche qui est en %1&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white rook on %1!</source>
        <translation>Joue la tour blanche qui est en %1&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white bishop on %1!</source>
        <translation>Joue le fou blanc qui est en %1&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white knight on %1!</source>
        <translation>Joue le cavalier blanc qui est en %1&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white pawn on %1!</source>
        <translation>Joue le pion blanc qui est en %1&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black king on %1!</source>
        <translation>Joue le roi noir qui est en %1&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black queen on %1!</source>
        <translation>Joue la dame noire qui est en %1&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black rook on %1!</source>
        <translation>Joue la tour noire qui est en %1&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black bishop on %1!</source>
        <translation>Joue le fou noir qui est en %1&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black knight on %1!</source>
        <translation>Joue le cavalier noir qui est en %1&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black pawn on %1!</source>
        <translation>Joue le pion noir qui est en %1&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white king from %1 to %2!</source>
        <extracomment>The second hint: %1 is the square the piece stands on, %2 the square it goes to.</extracomment>
        <translation>Joue le roi blanc de %1 en %2&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white queen from %1 to %2!</source>
        <translation>Joue la dame blanche de %1 en %2&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white rook from %1 to %2!</source>
        <translation>Joue la tour blanche de %1 en %2&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white bishop from %1 to %2!</source>
        <translation>Joue le fou blanc de %1 en %2&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white knight from %1 to %2!</source>
        <translation>Joue le cavalier blanc de %1 en %2&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2!</source>
        <translation>Joue le pion blanc de %1 en %2&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black king from %1 to %2!</source>
        <translation>Joue le roi noir de %1 en %2&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black queen from %1 to %2!</source>
        <translation>Joue la dame noire de %1 en %2&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black rook from %1 to %2!</source>
        <translation>Joue la tour noire de %1 en %2&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black bishop from %1 to %2!</source>
        <translation>Joue le fou noir de %1 en %2&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black knight from %1 to %2!</source>
        <translation>Joue le cavalier noir de %1 en %2&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2!</source>
        <translation>Joue le pion noir de %1 en %2&#xa0;!</translation>
    </message>
    <message>
        <source>Hooray! You solved the puzzle!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Bravo&#xa0;! Tu as résolu l&apos;énigme&#xa0;!</translation>
    </message>
    <message>
        <source>Well done! That was the solution!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Très bien&#xa0;! C&apos;était la solution&#xa0;!</translation>
    </message>
    <message>
        <source>Great! You found it!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Super&#xa0;! Tu as trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Super! You solved it all by yourself!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Formidable&#xa0;! Tu as réussi sans aide&#xa0;!</translation>
    </message>
    <message>
        <source>Bravo! What a clever move!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Génial&#xa0;! Quel coup malin&#xa0;!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Essaie encore&#xa0;!</translation>
    </message>
    <message>
        <source>Not this one. Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Pas celui-là. Essaie encore&#xa0;!</translation>
    </message>
    <message>
        <source>Almost! Have another go!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Presque&#xa0;! Recommence&#xa0;!</translation>
    </message>
    <message>
        <source>Look again: there is a better move!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Regarde bien&#xa0;: il y a un meilleur coup&#xa0;!</translation>
    </message>
    <message>
        <source>Oops! Try once more!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Oups&#xa0;! Essaie une autre fois&#xa0;!</translation>
    </message>
    <message>
        <source>Mate in one!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat en un coup&#xa0;!</translation>
    </message>
    <message>
        <source>Mate in two!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat en deux coups&#xa0;!</translation>
    </message>
    <message>
        <source>Mate in three!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat en trois coups&#xa0;!</translation>
    </message>
    <message>
        <source>Mate in four!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat en quatre coups&#xa0;!</translation>
    </message>
    <message>
        <source>Mate in five!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat en cinq coups&#xa0;!</translation>
    </message>
    <message>
        <source>Mate in six!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat en six coups&#xa0;!</translation>
    </message>
    <message>
        <source>Mate in seven!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat en sept coups&#xa0;!</translation>
    </message>
    <message>
        <source>Mate in eight!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat en huit coups&#xa0;!</translation>
    </message>
    <message>
        <source>Mate in nine!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat en neuf coups&#xa0;!</translation>
    </message>
    <message>
        <source>Mate in ten!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat en dix coups&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>Mate in %n moves!</source>
        <extracomment>The goal of a puzzle: checkmate (the end of a chess game) in more than ten moves.</extracomment>
        <translation>
            <numerusform>Mat en %n coup&#xa0;!</numerusform>
            <numerusform>Mat en %n coups&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>Play to win!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and win&quot;.</extracomment>
        <translation>Joue pour gagner&#xa0;!</translation>
    </message>
    <message>
        <source>Play for a draw!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and draw&quot;.</extracomment>
        <translation>Joue pour la partie nulle&#xa0;!</translation>
    </message>
    <message>
        <source>Win the queen!</source>
        <extracomment>The goal of a puzzle: take the other side&apos;s queen (the chess piece).</extracomment>
        <translation>Gagne la dame&#xa0;!</translation>
    </message>
    <message>
        <source>Win a rook!</source>
        <extracomment>The goal of a puzzle: take a rook (the chess piece).</extracomment>
        <translation>Gagne une tour&#xa0;!</translation>
    </message>
    <message>
        <source>Win a bishop!</source>
        <extracomment>The goal of a puzzle: take a bishop (the chess piece).</extracomment>
        <translation>Gagne un fou&#xa0;!</translation>
    </message>
    <message>
        <source>Win a knight!</source>
        <extracomment>The goal of a puzzle: take a knight (the chess piece, the horse).</extracomment>
        <translation>Gagne un cavalier&#xa0;!</translation>
    </message>
    <message>
        <source>Win a pawn!</source>
        <extracomment>The goal of a puzzle: take a pawn (the chess piece).</extracomment>
        <translation>Gagne un pion&#xa0;!</translation>
    </message>
    <message>
        <source>Win a piece!</source>
        <extracomment>The goal of a puzzle: take one of the other side&apos;s pieces.</extracomment>
        <translation>Gagne une pièce&#xa0;!</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Who is to move, then the goal of the puzzle: &quot;White to move. Mate in two!&quot;</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Watch this move: %1</source>
        <extracomment>The third hint: the window plays the move for the child. %1 is the move in words (&quot;Rook to g7, check&quot;).</extracomment>
        <translation>Regarde ce coup&#xa0;: %1</translation>
    </message>
    <message>
        <source>You got there with a hint!</source>
        <extracomment>The line was played to its end, but a hint played one of its moves.</extracomment>
        <translation>Tu as réussi avec un indice&#xa0;!</translation>
    </message>
    <message>
        <source>hint: move this piece</source>
        <extracomment>Said by screen readers of the square whose piece the hint marks.</extracomment>
        <translation>indice&#xa0;: joue cette pièce</translation>
    </message>
    <message>
        <source>hint: to this square</source>
        <extracomment>Said by screen readers of the square the hint&apos;s piece goes to.</extracomment>
        <translation>indice&#xa0;: vers cette case</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s description for screen readers: %1 its piece (&quot;white rook&quot; or &quot;empty&quot;), %2 what the hint says of it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Missed ones</source>
        <extracomment>Button: goes through the puzzles marked missed (X), one after the other.</extracomment>
        <translation>Énigmes &amp;ratées</translation>
    </message>
    <message>
        <source>No missed ones</source>
        <extracomment>The same button, disabled, when no puzzle of the book is marked missed.</extracomment>
        <translation>Aucune ratée</translation>
    </message>
    <message>
        <source>Let&apos;s try the ones you missed!</source>
        <extracomment>Said as the window opens the first of the puzzles the child missed.</extracomment>
        <translation>Essayons les énigmes ratées&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a rook!</source>
        <extracomment>The second hint when a pawn must become another piece: %1 is the square the pawn stands on, %2 the square it goes to.</extracomment>
        <translation>Joue le pion blanc de %1 en %2, et fais-en une tour&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a bishop!</source>
        <translation>Joue le pion blanc de %1 en %2, et fais-en un fou&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a knight!</source>
        <translation>Joue le pion blanc de %1 en %2, et fais-en un cavalier&#xa0;!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a queen!</source>
        <translation>Joue le pion blanc de %1 en %2, et fais-en une dame&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a rook!</source>
        <translation>Joue le pion noir de %1 en %2, et fais-en une tour&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a bishop!</source>
        <translation>Joue le pion noir de %1 en %2, et fais-en un fou&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a knight!</source>
        <translation>Joue le pion noir de %1 en %2, et fais-en un cavalier&#xa0;!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a queen!</source>
        <translation>Joue le pion noir de %1 en %2, et fais-en une dame&#xa0;!</translation>
    </message>
    <message>
        <source>Checkmate!</source>
        <extracomment>The line above the board when the puzzle is solved with a checkmate (chess).</extracomment>
        <translation>Échec et mat&#xa0;!</translation>
    </message>
    <message>
        <source>Solved!</source>
        <extracomment>The line above the board when the puzzle is solved and its last move is no checkmate.</extracomment>
        <translation>Résolu&#xa0;!</translation>
    </message>
    <message>
        <source>Watch...</source>
        <extracomment>The line above the board while the window plays the solution by itself.</extracomment>
        <translation>Regarde...</translation>
    </message>
    <message>
        <source>Good move! Now the next one.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Bon coup&#xa0;! Maintenant le suivant.</translation>
    </message>
    <message>
        <source>Yes! Now find the next move.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Oui&#xa0;! Trouve le coup suivant.</translation>
    </message>
    <message>
        <source>Right! What comes next?</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Juste&#xa0;! Et ensuite&#xa0;?</translation>
    </message>
    <message>
        <source>Nice one! Keep going!</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Bien joué&#xa0;! Continue&#xa0;!</translation>
    </message>
    <message>
        <source>That piece belongs to Black. Move a white one!</source>
        <extracomment>Said when the child, playing white, clicks on a black piece.</extracomment>
        <translation>Cette pièce est aux Noirs. Joue une pièce blanche&#xa0;!</translation>
    </message>
    <message>
        <source>That piece belongs to White. Move a black one!</source>
        <extracomment>Said when the child, playing black, clicks on a white piece.</extracomment>
        <translation>Cette pièce est aux Blancs. Joue une pièce noire&#xa0;!</translation>
    </message>
    <message>
        <source>It cannot go there. Pick a marked square!</source>
        <extracomment>Said when the child clicks a square the chosen piece cannot move to; the squares it can reach are marked.</extracomment>
        <translation>Elle ne peut pas aller là. Choisis une case marquée&#xa0;!</translation>
    </message>
    <message>
        <source>On to book %1!</source>
        <extracomment>Said as the window opens a puzzle of the next book. %1 is the book&apos;s number.</extracomment>
        <translation>En route pour le livre %1&#xa0;!</translation>
    </message>
    <message>
        <source>Skip to the &amp;end</source>
        <comment>button while the solution plays itself: plays the rest at once</comment>
        <translation>&amp;Aller à la fin</translation>
    </message>
    <message>
        <source>Plays the rest of the solution at once</source>
        <translation>Joue tout de suite le reste de la solution</translation>
    </message>
</context>
</TS>

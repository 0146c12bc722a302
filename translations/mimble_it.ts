<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BookFileWriter</name>
    <message>
        <source>the file is larger than any puzzle book (%1 bytes)</source>
        <extracomment>Why a puzzle book could not be changed; %1 is a number of bytes.</extracomment>
        <translation>il file è più grande di qualsiasi libro dei problemi (%1 byte)</translation>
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
        <translation>la scheda del libro %1, problema %2, non è più il problema aperto; nel frattempo il libro è cambiato</translation>
    </message>
    <message>
        <source>the record of book %1, puzzle %2 is cut short before its mark</source>
        <translation>la scheda del libro %1, problema %2, si interrompe prima del suo segno</translation>
    </message>
    <message>
        <source>book %1 has 1 puzzle, so there is no puzzle %2</source>
        <translation>il libro %1 ha solo 1 problema, quindi non c&apos;è il problema %2</translation>
    </message>
    <message numerus="yes">
        <source>book %1 has %n puzzles, so there is no puzzle %2</source>
        <extracomment>%1 is a book&apos;s number, %n how many puzzles it has (not 1), %2 the puzzle that was asked for.</extracomment>
        <translation>
            <numerusform>il libro %1 ha solo %n problema, quindi non c&apos;è il problema %2</numerusform>
            <numerusform>il libro %1 ha solo %n problemi, quindi non c&apos;è il problema %2</numerusform>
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
        <translation>non si può leggere: %1</translation>
    </message>
    <message>
        <source>it is larger than any puzzle book</source>
        <translation>è più grande di qualsiasi libro dei problemi</translation>
    </message>
    <message>
        <source>its lines do not all end in CR LF, so the program would not find all its puzzles</source>
        <translation>non tutte le sue righe finiscono con CR LF, quindi il programma non troverebbe tutti i suoi problemi</translation>
    </message>
    <message>
        <source>it holds %1 puzzles, more than the %2 the program holds</source>
        <extracomment>%1 is the number of puzzles in the file, %2 how many the program holds (301).</extracomment>
        <translation>contiene %1 problemi, più dei %2 che il programma può contenere</translation>
    </message>
    <message>
        <source>it holds no puzzle of books 1 to 5</source>
        <translation>non contiene nessun problema dei libri da 1 a 5</translation>
    </message>
    <message>
        <source>The book &quot;%1&quot; cannot be given: %2.</source>
        <extracomment>%1 is the book&apos;s name, %2 why it cannot be given.</extracomment>
        <translation>Il libro «%1» non si può dare: %2.</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <extracomment>%1 is the player&apos;s book file, %2 the system&apos;s or the lock&apos;s reason.</extracomment>
        <translation>Non è stato possibile scrivere il libro %1: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackPage</name>
    <message>
        <source>This book has no puzzles.</source>
        <translation>Questo libro non ha problemi.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Risolti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Da fare</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Mancati</translation>
    </message>
    <message>
        <source>Missed puzzles</source>
        <translation>Problemi mancati</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Libro %1</translation>
    </message>
    <message>
        <source>The puzzle book %1 could not be read (%2), so there is nothing to show here yet.</source>
        <translation>Non è stato possibile leggere il libro dei problemi %1 (%2), quindi qui non c&apos;è ancora niente da mostrare.</translation>
    </message>
    <message>
        <source>The puzzle book %1 cannot be read as it is: its lines end the way most editors save them. The command %2 mends it.</source>
        <translation>Il libro dei problemi %1 non si può leggere così com&apos;è: le sue righe finiscono come le salvano quasi tutti gli editor. Il comando %2 lo sistema.</translation>
    </message>
    <message>
        <source>Read just now from the puzzle book %1.</source>
        <translation>Letto proprio ora dal libro dei problemi %1.</translation>
    </message>
    <message>
        <source>Solved so far: %1 of %2 puzzles.</source>
        <translation>Risolti finora: %1 problemi su %2.</translation>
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
        <translation>un programma che ha appena iniziato a scrivere il suo blocco</translation>
    </message>
    <message>
        <source>%1 on the computer %2, process %3</source>
        <extracomment>%1 is a program&apos;s name (&quot;mimble&quot;, &quot;mimble-book&quot;), %2 a computer&apos;s name, %3 a process number.</extracomment>
        <translation>%1 sul computer %2, processo %3</translation>
    </message>
    <message>
        <source>there is no permission to make the lock file %1</source>
        <translation>non c&apos;è il permesso di creare il file di blocco %1</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made (is the disk full?)</source>
        <translation>non è stato possibile creare il file di blocco %1 (il disco è pieno?)</translation>
    </message>
    <message>
        <source>another program (%1) was changing it and did not finish within %2 seconds, so nothing was written; try again in a moment</source>
        <extracomment>%1 says which program holds the lock, %2 is a number of seconds.</extracomment>
        <translation>un altro programma (%1) lo stava modificando e non ha finito entro %2 secondi, quindi non è stato scritto nulla; riprova tra un momento</translation>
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
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be read: %2</source>
        <translation>Non si può leggere la cartella di %1: %2</translation>
    </message>
    <message>
        <source>The puzzle book of %1 cannot be read: %2 (%3)</source>
        <translation>Non si può leggere il libro dei problemi di %1: %2 (%3)</translation>
    </message>
    <message>
        <source>The players&apos; folder %1 cannot be made.</source>
        <translation>Non si può creare la cartella dei giocatori %1.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be made in %2: %3</source>
        <translation>Non si può creare la cartella di %1 in %2: %3</translation>
    </message>
    <message>
        <source>The settings of %1 could not be written in %2.</source>
        <translation>Non è stato possibile scrivere le impostazioni di %1 in %2.</translation>
    </message>
    <message>
        <source>The folder of %1 could not be put in place in %2.</source>
        <translation>Non è stato possibile mettere a posto la cartella di %1 in %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: the folder %2 could not be renamed.</source>
        <translation>Non è stato possibile rinominare %1: la cartella %2 non si è potuta rinominare.</translation>
    </message>
    <message>
        <source>%1 is the only player: there must always be one.</source>
        <translation>%1 è l&apos;unico giocatore: ce ne deve sempre essere uno.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Non si può creare la cartella %1.</translation>
    </message>
    <message>
        <source>%1 could not be moved aside to %2.</source>
        <translation>Non è stato possibile spostare %1 da parte in %2.</translation>
    </message>
    <message>
        <source>The sample book %1 cannot be read: %2</source>
        <translation>Non si può leggere il libro di esempio %1: %2</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <translation>Non è stato possibile scrivere il libro %1: %2</translation>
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
        <translation>Scrivi il nome del giocatore, per favore.</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %n characters.</source>
        <translation>
            <numerusform>Un nome può avere al massimo %n carattere.</numerusform>
            <numerusform>Un nome può avere al massimo %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a player with this name.</source>
        <translation>C&apos;è già un giocatore con questo nome.</translation>
    </message>
    <message>
        <source>A name cannot start with a dot.</source>
        <translation>Un nome non può cominciare con un punto.</translation>
    </message>
    <message>
        <source>A name cannot hold any of the characters / \ : * ? &quot; &lt; &gt; |, nor tabs or line breaks.</source>
        <translation>Un nome non può contenere nessuno dei caratteri / \ : * ? &quot; &lt; &gt; |, né tabulazioni né a capo.</translation>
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
        <translation>Gatto</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Cane</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Coniglio</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Orso</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Volpe</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Gufo</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Rana</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguino</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Leone</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Topo</translation>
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
        <translation>mimble: --player vuole il nome di un giocatore.</translation>
    </message>
    <message>
        <source>mimble: there is no player called &quot;%1&quot;. The players are: %2.</source>
        <translation>mimble: non c&apos;è nessun giocatore di nome «%1». I giocatori sono: %2.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be opened: %2</source>
        <translation>Non si può aprire la cartella di %1: %2</translation>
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
        <translation>Non è stato possibile leggere il libro dei problemi «%1» dalla cartella «%2»: %3</translation>
    </message>
    <message>
        <source>The puzzle book &quot;%1&quot; in the folder &quot;%2&quot; could not be read as a book: its lines do not end with CR LF. &quot;mimble-book check %1&quot; tells why.</source>
        <extracomment>%1 is the book&apos;s file name, %2 its folder; &quot;mimble-book check&quot; is a command and stays as it is.</extracomment>
        <translation>Il libro dei problemi «%1» nella cartella «%2» non si può leggere come libro: le sue righe non finiscono con CR LF. «mimble-book check %1» dice perché.</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The heading of the grid&apos;s first column, which holds the books&apos; numbers: at most two narrow letters, 15 pixels in small type.</extracomment>
        <translation>N.</translation>
    </message>
    <message>
        <source>No puzzles. Load a different book</source>
        <extracomment>The book of the grid&apos;s row that was clicked holds no puzzle.</extracomment>
        <translation>Nessun problema. Carica un altro libro</translation>
    </message>
    <message>
        <source>Every puzzle is done, but part of %1 could not be read (its lines do not all end in CR LF), so the book was left as it is. &quot;mimble-book check&quot; tells why.</source>
        <translation>Tutti i problemi sono risolti, ma una parte di %1 non si è potuta leggere (non tutte le sue righe finiscono con CR LF), quindi il libro è rimasto com&apos;era. «mimble-book check» dice perché.</translation>
    </message>
    <message>
        <source>Every puzzle is done, but the puzzle book holds %1 puzzles and only %2 can be reset, so the book was left as it is.</source>
        <translation>Tutti i problemi sono risolti, ma il libro ne contiene %1 e se ne possono riaprire solo %2, quindi il libro è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>The puzzle book %1 was changed by another program meanwhile, so it was left as it is.</source>
        <translation>Il libro dei problemi %1 è stato modificato nel frattempo da un altro programma, quindi è rimasto com&apos;era.</translation>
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
        <translation>Misuro la velocità dei pezzi...</translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <extracomment>Every puzzle of every book is solved: all of them are made open again.</extracomment>
        <translation>Si ricomincia da capo. Aspetta...</translation>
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
        <translation>Re in %1</translation>
    </message>
    <message>
        <source>Queen to %1</source>
        <translation>Donna in %1</translation>
    </message>
    <message>
        <source>Rook to %1</source>
        <translation>Torre in %1</translation>
    </message>
    <message>
        <source>Bishop to %1</source>
        <translation>Alfiere in %1</translation>
    </message>
    <message>
        <source>Knight to %1</source>
        <translation>Cavallo in %1</translation>
    </message>
    <message>
        <source>Pawn to %1</source>
        <translation>Pedone in %1</translation>
    </message>
    <message>
        <source>King takes the queen on %1</source>
        <translation>Il re mangia la donna in %1</translation>
    </message>
    <message>
        <source>King takes the rook on %1</source>
        <translation>Il re mangia la torre in %1</translation>
    </message>
    <message>
        <source>King takes the bishop on %1</source>
        <translation>Il re mangia l&apos;alfiere in %1</translation>
    </message>
    <message>
        <source>King takes the knight on %1</source>
        <translation>Il re mangia il cavallo in %1</translation>
    </message>
    <message>
        <source>King takes the pawn on %1</source>
        <translation>Il re mangia il pedone in %1</translation>
    </message>
    <message>
        <source>Queen takes the queen on %1</source>
        <translation>La donna mangia la donna in %1</translation>
    </message>
    <message>
        <source>Queen takes the rook on %1</source>
        <translation>La donna mangia la torre in %1</translation>
    </message>
    <message>
        <source>Queen takes the bishop on %1</source>
        <translation>La donna mangia l&apos;alfiere in %1</translation>
    </message>
    <message>
        <source>Queen takes the knight on %1</source>
        <translation>La donna mangia il cavallo in %1</translation>
    </message>
    <message>
        <source>Queen takes the pawn on %1</source>
        <translation>La donna mangia il pedone in %1</translation>
    </message>
    <message>
        <source>Rook takes the queen on %1</source>
        <translation>La torre mangia la donna in %1</translation>
    </message>
    <message>
        <source>Rook takes the rook on %1</source>
        <translation>La torre mangia la torre in %1</translation>
    </message>
    <message>
        <source>Rook takes the bishop on %1</source>
        <translation>La torre mangia l&apos;alfiere in %1</translation>
    </message>
    <message>
        <source>Rook takes the knight on %1</source>
        <translation>La torre mangia il cavallo in %1</translation>
    </message>
    <message>
        <source>Rook takes the pawn on %1</source>
        <translation>La torre mangia il pedone in %1</translation>
    </message>
    <message>
        <source>Bishop takes the queen on %1</source>
        <translation>L&apos;alfiere mangia la donna in %1</translation>
    </message>
    <message>
        <source>Bishop takes the rook on %1</source>
        <translation>L&apos;alfiere mangia la torre in %1</translation>
    </message>
    <message>
        <source>Bishop takes the bishop on %1</source>
        <translation>L&apos;alfiere mangia l&apos;alfiere in %1</translation>
    </message>
    <message>
        <source>Bishop takes the knight on %1</source>
        <translation>L&apos;alfiere mangia il cavallo in %1</translation>
    </message>
    <message>
        <source>Bishop takes the pawn on %1</source>
        <translation>L&apos;alfiere mangia il pedone in %1</translation>
    </message>
    <message>
        <source>Knight takes the queen on %1</source>
        <translation>Il cavallo mangia la donna in %1</translation>
    </message>
    <message>
        <source>Knight takes the rook on %1</source>
        <translation>Il cavallo mangia la torre in %1</translation>
    </message>
    <message>
        <source>Knight takes the bishop on %1</source>
        <translation>Il cavallo mangia l&apos;alfiere in %1</translation>
    </message>
    <message>
        <source>Knight takes the knight on %1</source>
        <translation>Il cavallo mangia il cavallo in %1</translation>
    </message>
    <message>
        <source>Knight takes the pawn on %1</source>
        <translation>Il cavallo mangia il pedone in %1</translation>
    </message>
    <message>
        <source>Pawn takes the queen on %1</source>
        <translation>Il pedone mangia la donna in %1</translation>
    </message>
    <message>
        <source>Pawn takes the rook on %1</source>
        <translation>Il pedone mangia la torre in %1</translation>
    </message>
    <message>
        <source>Pawn takes the bishop on %1</source>
        <translation>Il pedone mangia l&apos;alfiere in %1</translation>
    </message>
    <message>
        <source>Pawn takes the knight on %1</source>
        <translation>Il pedone mangia il cavallo in %1</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1</source>
        <translation>Il pedone mangia il pedone in %1</translation>
    </message>
    <message>
        <source>%1, and becomes a queen</source>
        <translation>%1, e diventa donna</translation>
    </message>
    <message>
        <source>%1, and becomes a rook</source>
        <translation>%1, e diventa torre</translation>
    </message>
    <message>
        <source>%1, and becomes a bishop</source>
        <translation>%1, e diventa alfiere</translation>
    </message>
    <message>
        <source>%1, and becomes a knight</source>
        <translation>%1, e diventa cavallo</translation>
    </message>
    <message>
        <source>Castling on the king&apos;s side</source>
        <translation>Arrocco corto</translation>
    </message>
    <message>
        <source>Castling on the queen&apos;s side</source>
        <translation>Arrocco lungo</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1 and goes to %2</source>
        <extracomment>En passant: %1 is the square of the pawn taken, %2 the square the pawn goes to.</extracomment>
        <translation>Il pedone mangia il pedone in %1 e va in %2</translation>
    </message>
    <message>
        <source>%1, checkmate!</source>
        <translation>%1, scacco matto!</translation>
    </message>
    <message>
        <source>%1, check</source>
        <translation>%1, scacco</translation>
    </message>
    <message>
        <source>%1, stalemate</source>
        <translation>%1, stallo</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Shown in a message box when &quot;System Info...&quot; in the About box finds no program to start.</extracomment>
        <translation>Le informazioni di sistema non sono disponibili in questo momento</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message numerus="yes">
        <source>Mate in %n</source>
        <comment>the goal of a puzzle</comment>
        <translation>
            <numerusform>Matto in %n mossa</numerusform>
            <numerusform>Matto in %n mosse</numerusform>
        </translation>
    </message>
    <message>
        <source>Play and win</source>
        <comment>the goal of a puzzle</comment>
        <translation>Gioca e vinci</translation>
    </message>
    <message>
        <source>Play and draw</source>
        <comment>the goal of a puzzle</comment>
        <translation>Gioca e patta</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Muove il Bianco</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Muove il Nero</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Risposta:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>(The book gives no solution.)</source>
        <translation>(Il libro non dà la soluzione.)</translation>
    </message>
    <message>
        <source>Chess puzzles, book %1</source>
        <translation>Problemi di scacchi, libro %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>Answers, continued</source>
        <translation>Soluzioni (continua)</translation>
    </message>
</context>
<context>
    <name>mimble::AuxiliaryWindows</name>
    <message>
        <source>The feedback page cannot be shown: the web viewer is not installed.</source>
        <extracomment>&quot;FeedBack&quot; was chosen, but the program&apos;s web viewer module is missing.</extracomment>
        <translation>Non si può mostrare la pagina per i genitori: il visualizzatore web non è installato.</translation>
    </message>
</context>
<context>
    <name>mimble::CourseFile</name>
    <message>
        <source>there is no goal sentence &quot;%1&quot;</source>
        <translation>non esiste la frase di obiettivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a pawn stands on %1, on the first or last row</source>
        <translation>c&apos;è un pedone in %1, sulla prima o sull&apos;ultima traversa</translation>
    </message>
    <message>
        <source>a side has more than one king</source>
        <translation>una parte ha più di un re</translation>
    </message>
    <message>
        <source>White must be to move</source>
        <translation>deve muovere il Bianco</translation>
    </message>
    <message>
        <source>Black is in check while White is to move</source>
        <translation>il Nero è sotto scacco mentre muove il Bianco</translation>
    </message>
    <message>
        <source>White has no move</source>
        <translation>il Bianco non ha mosse</translation>
    </message>
    <message>
        <source>the cheese on %1 lies under a piece or twice</source>
        <translation>il formaggio in %1 è sotto un pezzo o ripetuto</translation>
    </message>
    <message>
        <source>a level with cheese ends when it is eaten (&quot;end: cheese&quot;), and only such a level</source>
        <translation>un livello con formaggio finisce quando è mangiato (&quot;end: cheese&quot;), e solo un livello così</translation>
    </message>
    <message>
        <source>&quot;end: setup&quot; is for a level with a &quot;target&quot;</source>
        <translation>&quot;end: setup&quot; è per un livello con &quot;target&quot;</translation>
    </message>
    <message>
        <source>the piece on %1 is not on the target board</source>
        <translation>il pezzo in %1 non è sulla scacchiera da costruire</translation>
    </message>
    <message>
        <source>a level with a &quot;target&quot; ends with &quot;end: setup&quot; alone, without cheese or answer</source>
        <translation>un livello con &quot;target&quot; finisce solo con &quot;end: setup&quot;, senza formaggio né risposta</translation>
    </message>
    <message>
        <source>the level is done before the solution&apos;s move %1</source>
        <translation>il livello finisce prima della mossa %1 della soluzione</translation>
    </message>
    <message>
        <source>the solution&apos;s move %1 is not allowed or does not stand</source>
        <translation>la mossa %1 della soluzione non è permessa o non resta</translation>
    </message>
    <message>
        <source>the solution does not reach the goal</source>
        <translation>la soluzione non raggiunge l&apos;obiettivo</translation>
    </message>
    <message>
        <source>the solution takes %1 moves, more than the %2 for three stars</source>
        <translation>la soluzione richiede %1 mosse, più delle %2 per tre stelle</translation>
    </message>
    <message>
        <source>there is no name for the stage &quot;%1&quot;</source>
        <translation>non c&apos;è un nome per la tappa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; has no level</source>
        <translation>la tappa &quot;%1&quot; non ha livelli</translation>
    </message>
    <message>
        <source></source>
        <comment>Faults in the file of the course &quot;First steps&quot;, shown to a parent or teacher who edited it. The words in quotes and the keys before a colon (position, goal, cheese, stars, answer, end, miss, solution, target) are the file&apos;s own words: keep them in English.</comment>
        <translation></translation>
    </message>
    <message>
        <source>the level should be called &quot;%1-%2&quot;</source>
        <translation>il livello dovrebbe chiamarsi &quot;%1-%2&quot;</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>chiave sconosciuta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>&quot;%1&quot; è dato due volte</translation>
    </message>
    <message>
        <source>the level has no &quot;%1&quot;</source>
        <translation>al livello manca &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position</source>
        <translation>&quot;%1&quot; non è una posizione</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square</source>
        <translation>&quot;%1&quot; non è una casa</translation>
    </message>
    <message>
        <source>&quot;stars&quot; needs three counts of moves, each at least the one before</source>
        <translation>&quot;stars&quot; richiede tre numeri di mosse, ciascuno almeno pari al precedente</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither &quot;take&quot; nor a move</source>
        <translation>&quot;%1&quot; non è né &quot;take&quot; né una mossa</translation>
    </message>
    <message>
        <source>unknown end &quot;%1&quot;</source>
        <translation>fine sconosciuta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;end&quot; names no end</source>
        <translation>&quot;end&quot; non indica nessuna fine</translation>
    </message>
    <message>
        <source>&quot;miss&quot; is &quot;stays&quot; or &quot;back&quot;</source>
        <translation>&quot;miss&quot; è &quot;stays&quot; o &quot;back&quot;</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A fault in the course file: %1 is the number of the line, %2 what is wrong there.</extracomment>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; is there twice</source>
        <translation>la tappa &quot;%1&quot; c&apos;è due volte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no name for a stage</source>
        <translation>&quot;%1&quot; non è un nome di tappa</translation>
    </message>
    <message>
        <source>a level before the first stage</source>
        <translation>un livello prima della prima tappa</translation>
    </message>
    <message>
        <source>this line is not &quot;key: value&quot;</source>
        <translation>questa riga non è &quot;chiave: valore&quot;</translation>
    </message>
    <message>
        <source>a key outside a level</source>
        <translation>una chiave fuori da un livello</translation>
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
        <translation>Porta la torre su ogni pezzo di formaggio!</translation>
    </message>
    <message>
        <source>Take the bishop to every piece of cheese!</source>
        <comment>the bishop moves diagonally</comment>
        <translation>Porta l&apos;alfiere su ogni pezzo di formaggio!</translation>
    </message>
    <message>
        <source>Take the queen to every piece of cheese!</source>
        <comment>the queen moves straight and diagonally</comment>
        <translation>Porta la donna su ogni pezzo di formaggio!</translation>
    </message>
    <message>
        <source>Take the king to every piece of cheese!</source>
        <comment>the king moves one square</comment>
        <translation>Porta il re su ogni pezzo di formaggio!</translation>
    </message>
    <message>
        <source>Take the knight to every piece of cheese!</source>
        <comment>the knight jumps</comment>
        <translation>Porta il cavallo su ogni pezzo di formaggio!</translation>
    </message>
    <message>
        <source>Take the pawn to the cheese! It walks straight ahead, one square at a time.</source>
        <comment>the first level of the pawn</comment>
        <translation>Porta il pedone fino al formaggio! Va dritto in avanti, una casa alla volta.</translation>
    </message>
    <message>
        <source>On its very first move a pawn may take two steps. Take it to the cheese!</source>
        <comment>the pawn&apos;s double step from its starting row</comment>
        <translation>Alla sua primissima mossa un pedone può fare due passi. Portalo fino al formaggio!</translation>
    </message>
    <message>
        <source>Take the pawns to every piece of cheese!</source>
        <comment>two pawns on the board</comment>
        <translation>Porta i pedoni su ogni pezzo di formaggio!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row: there it becomes a new piece!</source>
        <comment>promotion: a pawn that reaches the far side becomes a queen, rook, bishop or knight</comment>
        <translation>Porta il pedone all&apos;ultima traversa: lì diventa un pezzo nuovo!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row, then eat all the cheese with your new piece!</source>
        <comment>promotion, then the new piece collects cheese</comment>
        <translation>Porta il pedone all&apos;ultima traversa, poi mangia tutto il formaggio con il tuo pezzo nuovo!</translation>
    </message>
    <message>
        <source>Take all the black pieces!</source>
        <comment>the black pieces stand still and the child&apos;s pieces take them</comment>
        <translation>Cattura tutti i pezzi neri!</translation>
    </message>
    <message>
        <source>Eat the cheese, but never stop where a black piece can take you!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>Mangia il formaggio, ma non fermarti mai dove un pezzo nero può catturarti!</translation>
    </message>
    <message>
        <source>Take the black pieces, but do not let them take yours!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>Cattura i pezzi neri, ma non lasciare che prendano i tuoi!</translation>
    </message>
    <message>
        <source>Give check: attack the black king!</source>
        <comment>check (chess): the king is attacked</comment>
        <translation>Dai scacco: attacca il re nero!</translation>
    </message>
    <message>
        <source>Your king is in check! Move it to a safe square.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Il tuo re è sotto scacco! Spostalo su una casa sicura.</translation>
    </message>
    <message>
        <source>Your king is in check! Take the piece that gives check.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Il tuo re è sotto scacco! Cattura il pezzo che dà scacco.</translation>
    </message>
    <message>
        <source>Your king is in check! Put a piece in the way.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Il tuo re è sotto scacco! Metti un pezzo in mezzo.</translation>
    </message>
    <message>
        <source>Checkmate in one move!</source>
        <comment>checkmate (chess): the king is attacked and cannot escape</comment>
        <translation>Scacco matto in una mossa!</translation>
    </message>
    <message>
        <source>Castle on the king&apos;s side: the king jumps two squares towards the rook!</source>
        <comment>castling (chess), the short side</comment>
        <translation>Fai l&apos;arrocco corto: il re salta di due case verso la torre!</translation>
    </message>
    <message>
        <source>Now castle on the queen&apos;s side!</source>
        <comment>castling (chess), the long side</comment>
        <translation>Ora fai l&apos;arrocco lungo!</translation>
    </message>
    <message>
        <source>Castle! Find the side where the king is allowed to.</source>
        <comment>castling (chess): it is not allowed on one of the two sides</comment>
        <translation>Arrocca! Trova il lato dove il re può farlo.</translation>
    </message>
    <message>
        <source>The rook on h1 has moved before, so it cannot castle any more. Castle with the other rook!</source>
        <comment>castling (chess) is allowed only with a king and rook that have not moved yet</comment>
        <translation>La torre in h1 si è già mossa, quindi non può più arroccare. Arrocca con l&apos;altra torre!</translation>
    </message>
    <message>
        <source>The black pawn just jumped past yours. Take it en passant!</source>
        <comment>en passant (chess): the capture of a pawn that has just made its double step; use the name chess books for children use in your language</comment>
        <translation>Il pedone nero ha appena saltato accanto al tuo. Catturalo en passant!</translation>
    </message>
    <message>
        <source>Step forward with your pawn, then take the black pawn en passant!</source>
        <comment>en passant (chess); the black pawn makes its double step after the child&apos;s move</comment>
        <translation>Fai avanzare il tuo pedone, poi cattura il pedone nero en passant!</translation>
    </message>
    <message>
        <source>Find the move after which Black cannot move and is not in check: that is stalemate!</source>
        <comment>stalemate (chess): a draw, the side to move has no move and is not in check</comment>
        <translation>Trova la mossa dopo la quale il Nero non può muovere e non è sotto scacco: questo è lo stallo!</translation>
    </message>
    <message>
        <source>Checkmate in one move, but watch out: no stalemate!</source>
        <comment>checkmate and stalemate (chess)</comment>
        <translation>Scacco matto in una mossa, ma attenzione: niente stallo!</translation>
    </message>
    <message>
        <source>Eat all the cheese, but always leave the black king a square to go to!</source>
        <comment>a king with no move and no check is stalemate, a draw</comment>
        <translation>Mangia tutto il formaggio, ma lascia sempre al re nero una casa dove andare!</translation>
    </message>
    <message>
        <source>Put the white pawns on their row!</source>
        <comment>setting up the chess board: the child places pieces on their starting squares</comment>
        <translation>Metti i pedoni bianchi sulla loro traversa!</translation>
    </message>
    <message>
        <source>Put the rooks, knights and bishops in their places!</source>
        <comment>setting up the chess board</comment>
        <translation>Metti le torri, i cavalli e gli alfieri al loro posto!</translation>
    </message>
    <message>
        <source>Put the queen on her own colour and the king beside her!</source>
        <comment>setting up the chess board: the white queen stands on a light square</comment>
        <translation>Metti la donna sul suo colore e il re accanto a lei!</translation>
    </message>
    <message>
        <source>Now set up the black pieces!</source>
        <comment>setting up the chess board</comment>
        <translation>Ora sistema i pezzi neri!</translation>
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
        <translation>Il file del corso %1 non si può leggere (%2). Si usa il corso incluso nel programma.</translation>
    </message>
    <message>
        <source>The course file %1 has a fault, so the course built into the program is used. %2</source>
        <extracomment>%1 is the file, %2 its first fault (&quot;Line 12: ...&quot;).</extracomment>
        <translation>Il file del corso %1 contiene un errore, quindi si usa il corso incluso nel programma. %2</translation>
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
        <translation>La torre</translation>
    </message>
    <message>
        <source>The bishop</source>
        <comment>the chess piece</comment>
        <translation>L&apos;alfiere</translation>
    </message>
    <message>
        <source>The queen</source>
        <comment>the chess piece</comment>
        <translation>La donna</translation>
    </message>
    <message>
        <source>The king</source>
        <comment>the chess piece</comment>
        <translation>Il re</translation>
    </message>
    <message>
        <source>The knight</source>
        <comment>the chess piece, the horse</comment>
        <translation>Il cavallo</translation>
    </message>
    <message>
        <source>The pawn</source>
        <comment>the chess piece</comment>
        <translation>Il pedone</translation>
    </message>
    <message>
        <source>Taking</source>
        <comment>taking the other side&apos;s pieces</comment>
        <translation>Catturare</translation>
    </message>
    <message>
        <source>Keep them safe</source>
        <comment>keeping one&apos;s pieces where they cannot be taken</comment>
        <translation>Al sicuro</translation>
    </message>
    <message>
        <source>Check</source>
        <comment>check (chess)</comment>
        <translation>Scacco</translation>
    </message>
    <message>
        <source>Out of check</source>
        <comment>getting one&apos;s king out of check</comment>
        <translation>Fuori dallo scacco</translation>
    </message>
    <message>
        <source>Checkmate</source>
        <comment>checkmate (chess)</comment>
        <translation>Scacco matto</translation>
    </message>
    <message>
        <source>Castling</source>
        <comment>castling (chess)</comment>
        <translation>L&apos;arrocco</translation>
    </message>
    <message>
        <source>En passant</source>
        <comment>en passant (chess), as chess books name it</comment>
        <translation>En passant</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <comment>stalemate (chess), a draw</comment>
        <translation>Stallo</translation>
    </message>
    <message>
        <source>Setting up the board</source>
        <comment>placing the pieces on their starting squares</comment>
        <translation>Preparare la scacchiera</translation>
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
        <translation>Il file delle stelle %1 non si può leggere (%2). Il corso si apre senza le sue stelle, e le stelle nuove non vengono scritte sopra il file.</translation>
    </message>
    <message>
        <source>Some lines of the stars file %1 could not be read. The stars of the other lines are kept.</source>
        <translation>Alcune righe del file delle stelle %1 non si sono potute leggere. Le stelle delle altre righe vengono conservate.</translation>
    </message>
    <message>
        <source>The stars file %1 is in use by another program. The new stars are kept while the program runs.</source>
        <translation>Il file delle stelle %1 è usato da un altro programma. Le stelle nuove vengono conservate finché il programma è aperto.</translation>
    </message>
    <message>
        <source>The stars could not be written to %1 (%2). They are kept while the program runs.</source>
        <translation>Non è stato possibile scrivere le stelle in %1 (%2). Vengono conservate finché il programma è aperto.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>nella cartella non si può scrivere</translation>
    </message>
    <message>
        <source>The stars file %1 is damaged and could not be copied aside, so it is not written over. The new stars are kept while the program runs.</source>
        <translation>Il file delle stelle %1 è danneggiato e non è stato possibile copiarlo a parte, quindi non viene sovrascritto. Le stelle nuove vengono conservate finché il programma è aperto.</translation>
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
        <translation>La torre va dritta, avanti, indietro o di lato, lontano quanto vuole.</translation>
    </message>
    <message>
        <source>The bishop moves diagonally, as far as it likes.</source>
        <translation>L&apos;alfiere va in diagonale, lontano quanto vuole.</translation>
    </message>
    <message>
        <source>The queen moves straight or diagonally, as far as she likes.</source>
        <translation>La donna va dritta o in diagonale, lontano quanto vuole.</translation>
    </message>
    <message>
        <source>The king moves just one square, in any direction.</source>
        <translation>Il re si muove di una sola casa, in qualsiasi direzione.</translation>
    </message>
    <message>
        <source>The knight jumps: two squares one way, then one square to the side.</source>
        <translation>Il cavallo salta: due case in una direzione, poi una casa di lato.</translation>
    </message>
    <message>
        <source>The pawn walks straight ahead and takes diagonally forward.</source>
        <extracomment>How a pawn moves (chess).</extracomment>
        <translation>Il pedone va dritto in avanti e cattura in diagonale in avanti.</translation>
    </message>
    <message>
        <source>Oh no, Black took your queen! Let&apos;s start again and keep her safe.</source>
        <translation>Oh no, il Nero ti ha preso la donna! Ricominciamo, e tienila al sicuro.</translation>
    </message>
    <message>
        <source>Oh no, Black took your rook! Let&apos;s start again and keep it safe.</source>
        <translation>Oh no, il Nero ti ha preso la torre! Ricominciamo, e tienila al sicuro.</translation>
    </message>
    <message>
        <source>Oh no, Black took your bishop! Let&apos;s start again and keep it safe.</source>
        <translation>Oh no, il Nero ti ha preso l&apos;alfiere! Ricominciamo, e tienilo al sicuro.</translation>
    </message>
    <message>
        <source>Oh no, Black took your knight! Let&apos;s start again and keep it safe.</source>
        <translation>Oh no, il Nero ti ha preso il cavallo! Ricominciamo, e tienilo al sicuro.</translation>
    </message>
    <message>
        <source>Oh no, Black took your pawn! Let&apos;s start again and keep it safe.</source>
        <translation>Oh no, il Nero ti ha preso il pedone! Ricominciamo, e tienilo al sicuro.</translation>
    </message>
    <message>
        <source>The rooks stand in the corners.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where it does not start.</extracomment>
        <translation>Le torri stanno negli angoli.</translation>
    </message>
    <message>
        <source>The knights stand next to the rooks.</source>
        <translation>I cavalli stanno accanto alle torri.</translation>
    </message>
    <message>
        <source>The bishops stand next to the knights.</source>
        <translation>Gli alfieri stanno accanto ai cavalli.</translation>
    </message>
    <message>
        <source>The queen stands on the middle square of her own colour.</source>
        <translation>La donna sta sulla casa centrale del suo colore.</translation>
    </message>
    <message>
        <source>The king stands in the middle, next to the queen.</source>
        <translation>Il re sta al centro, accanto alla donna.</translation>
    </message>
    <message>
        <source>The pawns stand in the row in front of the other pieces.</source>
        <translation>I pedoni stanno sulla traversa davanti agli altri pezzi.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Ben fatto!</translation>
    </message>
    <message>
        <source>Hooray, you did it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Evviva, ce l&apos;hai fatta!</translation>
    </message>
    <message>
        <source>Super!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Fantastico!</translation>
    </message>
    <message>
        <source>Great, that&apos;s it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Grande, è proprio così!</translation>
    </message>
    <message>
        <source>Yum!</source>
        <extracomment>Said when a piece eats a piece of cheese.</extracomment>
        <translation>Gnam!</translation>
    </message>
    <message>
        <source>You play the white pieces. Move one of them!</source>
        <extracomment>The child tried to move a black piece or an empty square.</extracomment>
        <translation>Tu giochi con i pezzi bianchi. Muovine uno!</translation>
    </message>
    <message>
        <source>One of your own pieces stands there already.</source>
        <extracomment>The child tried to move a piece onto a square where another white piece stands.</extracomment>
        <translation>Lì c&apos;è già uno dei tuoi pezzi.</translation>
    </message>
    <message>
        <source>Another piece is in the way.</source>
        <translation>C&apos;è un altro pezzo in mezzo.</translation>
    </message>
    <message>
        <source>Your king is in check! First get it out of check.</source>
        <extracomment>Check (chess): the child&apos;s king is attacked and the move does not help it.</extracomment>
        <translation>Il tuo re è sotto scacco! Prima toglilo dallo scacco.</translation>
    </message>
    <message>
        <source>Not there: your king would be in check!</source>
        <translation>Non lì: il tuo re sarebbe sotto scacco!</translation>
    </message>
    <message>
        <source>The king may not castle out of check, through check or into check.</source>
        <extracomment>Castling (chess) is not allowed while the king is attacked or when it would cross or land on an attacked square.</extracomment>
        <translation>Il re non può arroccare se è sotto scacco, se passa da una casa attaccata o se finisce sotto scacco.</translation>
    </message>
    <message>
        <source>This king and rook cannot castle any more: one of them has moved already.</source>
        <translation>Questo re e questa torre non possono più arroccare: uno dei due si è già mosso.</translation>
    </message>
    <message>
        <source>That is not check yet. Attack the black king!</source>
        <translation>Non è ancora scacco. Attacca il re nero!</translation>
    </message>
    <message>
        <source>That is not checkmate yet. Look again!</source>
        <translation>Non è ancora scacco matto. Guarda di nuovo!</translation>
    </message>
    <message>
        <source>Check! But the king can still get away. Look again!</source>
        <translation>Scacco! Ma il re può ancora scappare. Guarda di nuovo!</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you take the piece that gives check?</source>
        <translation>Il tuo re adesso è al sicuro, ma riesci a catturare il pezzo che dà scacco?</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you put a piece in the way?</source>
        <translation>Il tuo re adesso è al sicuro, ma riesci a mettere un pezzo in mezzo?</translation>
    </message>
    <message>
        <source>To castle, move the king two squares towards a rook.</source>
        <translation>Per arroccare, muovi il re di due case verso una torre.</translation>
    </message>
    <message>
        <source>Take the black pawn en passant: your pawn goes to the square it jumped over.</source>
        <extracomment>En passant (chess): the pawn that takes goes to the square the black pawn jumped over.</extracomment>
        <translation>Cattura il pedone nero en passant: il tuo pedone va sulla casa che lui ha saltato.</translation>
    </message>
    <message>
        <source>Black can still move. Look for a move that leaves it none, without check!</source>
        <translation>Il Nero può ancora muovere. Cerca una mossa che non gliene lasci nessuna, senza scacco!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, so the game would be a draw. Try another move!</source>
        <extracomment>Stalemate (chess): the side to move has no move and is not in check; the game is a draw.</extracomment>
        <translation>Stallo! Il Nero non può muovere, quindi la partita sarebbe patta. Prova un&apos;altra mossa!</translation>
    </message>
    <message>
        <source>Good try! Look again.</source>
        <translation>Bel tentativo! Guarda di nuovo.</translation>
    </message>
    <message>
        <source>That was a long way round. Let&apos;s start this level again!</source>
        <translation>È stato un lungo giro. Ricominciamo questo livello!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, and the game is a draw. Let&apos;s start again!</source>
        <translation>Stallo! Il Nero non può muovere e la partita è patta. Ricominciamo!</translation>
    </message>
    <message>
        <source>Checkmate! But this time the goal is another one. Let&apos;s start again!</source>
        <translation>Scacco matto! Ma questa volta l&apos;obiettivo è un altro. Ricominciamo!</translation>
    </message>
    <message>
        <source>You have no move left. Let&apos;s start again!</source>
        <translation>Non hai più mosse. Ricominciamo!</translation>
    </message>
    <message>
        <source>Another piece stands there already.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where another piece stands.</extracomment>
        <translation>Lì c&apos;è già un altro pezzo.</translation>
    </message>
    <message>
        <source>Three stars! Perfect!</source>
        <extracomment>A level of the course is done in the fewest moves: three stars, the most there are.</extracomment>
        <translation>Tre stelle! Perfetto!</translation>
    </message>
    <message>
        <source>Two stars! Can you do it in fewer moves?</source>
        <extracomment>A level done with a few moves more than the fewest.</extracomment>
        <translation>Due stelle! Riesci a farlo con meno mosse?</translation>
    </message>
    <message>
        <source>One star! Play it again with fewer moves for more stars.</source>
        <extracomment>A level done with many moves more than the fewest.</extracomment>
        <translation>Una stella! Rigioca con meno mosse per avere più stelle.</translation>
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
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>re bianco</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>donna bianca</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>torre bianca</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>alfiere bianco</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>cavallo bianco</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>pedone bianco</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>re nero</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>donna nera</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>torre nera</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>alfiere nero</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>cavallo nero</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>pedone nero</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square with no piece on it.</extracomment>
        <translation>vuota</translation>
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
        <translation>&amp;Giocatori...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Giocatore: %1</translation>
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
        <translation>Chi gioca?</translation>
    </message>
    <message>
        <source>Pla&amp;yers...</source>
        <translation>&amp;Giocatori...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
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
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Figura:</translation>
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
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Rimuovi...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nuovo giocatore</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>%1 is playing now. Choose another player at the next start to remove %1.</source>
        <translation>%1 sta giocando adesso. Scegliete un altro giocatore al prossimo avvio per rimuovere %1.</translation>
    </message>
    <message>
        <source>Remove %1? The puzzles %1 has solved are kept in the folder %2.</source>
        <translation>Rimuovere %1? I problemi che %1 ha risolto restano nella cartella %2.</translation>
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
        <translation>&amp;Donna</translation>
    </message>
    <message>
        <source>&amp;Rook</source>
        <translation>&amp;Torre</translation>
    </message>
    <message>
        <source>&amp;Bishop</source>
        <translation>&amp;Alfiere</translation>
    </message>
    <message>
        <source>&amp;Knight</source>
        <extracomment>The chess piece.</extracomment>
        <translation>Ca&amp;vallo</translation>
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
        <translation>Informazioni su Quarnel</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The name screen readers give the picture at the top of the box.</extracomment>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Closes the box (a button 98 pixels wide).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the computer&apos;s system information program (a button 97 pixels wide).</extracomment>
        <translation>Info &amp;sistema...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Free for children to enjoy.</source>
        <extracomment>A one-line notice, 149 pixels wide.</extracomment>
        <translation>Gratis, per i bambini.</translation>
    </message>
    <message>
        <source>Made for young chess players by the Darara r Uvire team. The puzzles are classic chess positions. Share it freely!</source>
        <extracomment>A notice of a few lines, 258 by 55 pixels; Darara r Uvire is a name.</extracomment>
        <translation>Fatto per i giovani scacchisti dal gruppo Darara r Uvire. I problemi sono posizioni classiche. Condividilo liberamente!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 is the program&apos;s version number: 1.0.0.</extracomment>
        <translation>Versione %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>mimble::frmBrowser</name>
    <message>
        <source>Feedback page</source>
        <extracomment>The name screen readers give the page for parents in the viewer.</extracomment>
        <translation>Pagina per i genitori</translation>
    </message>
    <message>
        <source>Working...</source>
        <extracomment>The page window&apos;s caption while the page loads.</extracomment>
        <translation>Caricamento...</translation>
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
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The first panel of the viewer&apos;s status bar; the others show the date and the time.</extracomment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Document %1</source>
        <extracomment>The caption of an empty document window in the viewer; %1 counts them: Document 1, Document 2.</extracomment>
        <translation>Documento %1</translation>
    </message>
</context>
<context>
    <name>mimble::frmDocument</name>
    <message>
        <source>Document</source>
        <extracomment>The name screen readers give the empty text box of a document window.</extracomment>
        <translation>Documento</translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;FeedBack</source>
        <extracomment>A command in the menu bar: opens a page for parents (what the program does, how the child is doing).</extracomment>
        <translation>&amp;Genitori</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command in the menu bar: opens the About box.</extracomment>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The name screen readers give the board picture.</extracomment>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <extracomment>The name screen readers give the grid of the puzzles&apos; marks.</extracomment>
        <translation>Problemi</translation>
    </message>
    <message>
        <source>click to change</source>
        <extracomment>The grid&apos;s tooltip: a click on a row opens that book of puzzles.</extracomment>
        <translation>clicca per cambiare</translation>
    </message>
    <message>
        <source>&amp;Setup Song</source>
        <extracomment>A big picture button (149 pixels wide): plays a song and shows fifteen puzzles in turn, one on each beat.</extracomment>
        <translation>&amp;Canzone dei quiz</translation>
    </message>
    <message>
        <source>Happy Cats</source>
        <extracomment>A big picture button (105 pixels wide): a playful tune while cartoon mice walk and the pieces glide.</extracomment>
        <translation>Gatti felici</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A big picture button (105 pixels wide): opens the puzzle on a board where the child plays it.</extracomment>
        <translation>Gi&amp;oca</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>A picture button (73 pixels wide): ends the program.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A hidden button that would show the next puzzle.</extracomment>
        <translation>&amp;Avanti</translation>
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
        <translation>&amp;Indizio</translation>
    </message>
    <message>
        <source>Show &amp;solution</source>
        <extracomment>Plays the puzzle&apos;s solution on the board, slowly.</extracomment>
        <translation>Mostra s&amp;oluzione</translation>
    </message>
    <message>
        <source>&amp;Next puzzle</source>
        <translation>Prossi&amp;mo problema</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <extracomment>A check box: whether the window says its words aloud.</extracomment>
        <translation>&amp;Parla</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2</source>
        <extracomment>The name of a puzzle that has none in the book; it is also said aloud.</extracomment>
        <translation>Libro %1, problema %2</translation>
    </message>
    <message>
        <source>Play - %1</source>
        <extracomment>The window&apos;s caption; %1 is the puzzle&apos;s name.</extracomment>
        <translation>Gioca - %1</translation>
    </message>
    <message>
        <source>The mark of this puzzle could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the book file, %2 why it could not be written.</extracomment>
        <translation>Non è stato possibile scrivere il segno di questo problema in «%1»: %2</translation>
    </message>
    <message>
        <source>Pr&amp;int...</source>
        <comment>makes a worksheet of the book to print</comment>
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>Print a worksheet</source>
        <translation>Stampa una scheda</translation>
    </message>
    <message>
        <source>A worksheet of this book&apos;s puzzles, to print or to save as a PDF file</source>
        <translation>Una scheda con i problemi di questo libro, da stampare o salvare come PDF</translation>
    </message>
    <message>
        <source>This book has no puzzles to print.</source>
        <translation>Questo libro non ha problemi da stampare.</translation>
    </message>
    <message>
        <source>Printing is not possible on this computer: %1</source>
        <translation>Su questo computer non si può stampare: %1</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Non è stato possibile stampare la scheda.</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Muove il Bianco</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Muove il Nero</translation>
    </message>
    <message>
        <source>This puzzle has no solution to check. Move the pieces as you like.</source>
        <translation>Questo problema non ha una soluzione da controllare. Muovi i pezzi come vuoi.</translation>
    </message>
    <message>
        <source>There is no puzzle here. Press Next puzzle.</source>
        <extracomment>&quot;Next puzzle&quot; is the caption of the window&apos;s button &quot;&amp;Next puzzle&quot;, without its &quot;&amp;&quot;.</extracomment>
        <translation>Qui non c&apos;è nessun problema. Premi «Prossimo problema».</translation>
    </message>
    <message>
        <source>Watch the solution.</source>
        <translation>Guarda la soluzione.</translation>
    </message>
    <message>
        <source>Now you try!</source>
        <translation>Ora prova tu!</translation>
    </message>
    <message>
        <source>Choose what your pawn becomes.</source>
        <extracomment>A pawn has reached the last row; buttons with the four pieces it may become appear.</extracomment>
        <translation>Scegli che cosa diventa il tuo pedone.</translation>
    </message>
    <message>
        <source>Every puzzle of this book is solved!</source>
        <translation>Tutti i problemi di questo libro sono risolti!</translation>
    </message>
    <message>
        <source>Move the white king on %1!</source>
        <translation>Muovi il re bianco che sta in %1!</translation>
    </message>
    <message>
        <source>Move the white queen on %1!</source>
        <translation>Muovi la donna bianca che sta in %1!</translation>
    </message>
    <message>
        <source>Move the white rook on %1!</source>
        <translation>Muovi la torre bianca che sta in %1!</translation>
    </message>
    <message>
        <source>Move the white bishop on %1!</source>
        <translation>Muovi l&apos;alfiere bianco che sta in %1!</translation>
    </message>
    <message>
        <source>Move the white knight on %1!</source>
        <translation>Muovi il cavallo bianco che sta in %1!</translation>
    </message>
    <message>
        <source>Move the white pawn on %1!</source>
        <translation>Muovi il pedone bianco che sta in %1!</translation>
    </message>
    <message>
        <source>Move the black king on %1!</source>
        <translation>Muovi il re nero che sta in %1!</translation>
    </message>
    <message>
        <source>Move the black queen on %1!</source>
        <translation>Muovi la donna nera che sta in %1!</translation>
    </message>
    <message>
        <source>Move the black rook on %1!</source>
        <translation>Muovi la torre nera che sta in %1!</translation>
    </message>
    <message>
        <source>Move the black bishop on %1!</source>
        <translation>Muovi l&apos;alfiere nero che sta in %1!</translation>
    </message>
    <message>
        <source>Move the black knight on %1!</source>
        <translation>Muovi il cavallo nero che sta in %1!</translation>
    </message>
    <message>
        <source>Move the black pawn on %1!</source>
        <translation>Muovi il pedone nero che sta in %1!</translation>
    </message>
    <message>
        <source>Move the white king from %1 to %2!</source>
        <extracomment>The second hint: %1 is the square the piece stands on, %2 the square it goes to.</extracomment>
        <translation>Muovi il re bianco da %1 a %2!</translation>
    </message>
    <message>
        <source>Move the white queen from %1 to %2!</source>
        <translation>Muovi la donna bianca da %1 a %2!</translation>
    </message>
    <message>
        <source>Move the white rook from %1 to %2!</source>
        <translation>Muovi la torre bianca da %1 a %2!</translation>
    </message>
    <message>
        <source>Move the white bishop from %1 to %2!</source>
        <translation>Muovi l&apos;alfiere bianco da %1 a %2!</translation>
    </message>
    <message>
        <source>Move the white knight from %1 to %2!</source>
        <translation>Muovi il cavallo bianco da %1 a %2!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2!</source>
        <translation>Muovi il pedone bianco da %1 a %2!</translation>
    </message>
    <message>
        <source>Move the black king from %1 to %2!</source>
        <translation>Muovi il re nero da %1 a %2!</translation>
    </message>
    <message>
        <source>Move the black queen from %1 to %2!</source>
        <translation>Muovi la donna nera da %1 a %2!</translation>
    </message>
    <message>
        <source>Move the black rook from %1 to %2!</source>
        <translation>Muovi la torre nera da %1 a %2!</translation>
    </message>
    <message>
        <source>Move the black bishop from %1 to %2!</source>
        <translation>Muovi l&apos;alfiere nero da %1 a %2!</translation>
    </message>
    <message>
        <source>Move the black knight from %1 to %2!</source>
        <translation>Muovi il cavallo nero da %1 a %2!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2!</source>
        <translation>Muovi il pedone nero da %1 a %2!</translation>
    </message>
    <message>
        <source>Hooray! You solved the puzzle!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Evviva! Hai risolto il problema!</translation>
    </message>
    <message>
        <source>Well done! That was the solution!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Ben fatto! Era proprio la soluzione!</translation>
    </message>
    <message>
        <source>Great! You found it!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Ottimo! L&apos;hai trovata!</translation>
    </message>
    <message>
        <source>Super! You solved it all by yourself!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Super! Ce l&apos;hai fatta senza aiuto!</translation>
    </message>
    <message>
        <source>Bravo! What a clever move!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Fantastico! Che mossa furba!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Riprova!</translation>
    </message>
    <message>
        <source>Not this one. Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Non questa. Riprova!</translation>
    </message>
    <message>
        <source>Almost! Have another go!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Quasi! Prova ancora!</translation>
    </message>
    <message>
        <source>Look again: there is a better move!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Guarda meglio: c&apos;è una mossa migliore!</translation>
    </message>
    <message>
        <source>Oops! Try once more!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Ops! Ancora una volta!</translation>
    </message>
    <message>
        <source>Mate in one!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matto in una mossa!</translation>
    </message>
    <message>
        <source>Mate in two!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matto in due mosse!</translation>
    </message>
    <message>
        <source>Mate in three!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matto in tre mosse!</translation>
    </message>
    <message>
        <source>Mate in four!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matto in quattro mosse!</translation>
    </message>
    <message>
        <source>Mate in five!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matto in cinque mosse!</translation>
    </message>
    <message>
        <source>Mate in six!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matto in sei mosse!</translation>
    </message>
    <message>
        <source>Mate in seven!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matto in sette mosse!</translation>
    </message>
    <message>
        <source>Mate in eight!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matto in otto mosse!</translation>
    </message>
    <message>
        <source>Mate in nine!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matto in nove mosse!</translation>
    </message>
    <message>
        <source>Mate in ten!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matto in dieci mosse!</translation>
    </message>
    <message numerus="yes">
        <source>Mate in %n moves!</source>
        <extracomment>The goal of a puzzle: checkmate (the end of a chess game) in more than ten moves.</extracomment>
        <translation>
            <numerusform>Matto in %n mossa!</numerusform>
            <numerusform>Matto in %n mosse!</numerusform>
        </translation>
    </message>
    <message>
        <source>Play to win!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and win&quot;.</extracomment>
        <translation>Gioca per vincere!</translation>
    </message>
    <message>
        <source>Play for a draw!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and draw&quot;.</extracomment>
        <translation>Gioca per la patta!</translation>
    </message>
    <message>
        <source>Win the queen!</source>
        <extracomment>The goal of a puzzle: take the other side&apos;s queen (the chess piece).</extracomment>
        <translation>Conquista la donna!</translation>
    </message>
    <message>
        <source>Win a rook!</source>
        <extracomment>The goal of a puzzle: take a rook (the chess piece).</extracomment>
        <translation>Conquista una torre!</translation>
    </message>
    <message>
        <source>Win a bishop!</source>
        <extracomment>The goal of a puzzle: take a bishop (the chess piece).</extracomment>
        <translation>Conquista un alfiere!</translation>
    </message>
    <message>
        <source>Win a knight!</source>
        <extracomment>The goal of a puzzle: take a knight (the chess piece, the horse).</extracomment>
        <translation>Conquista un cavallo!</translation>
    </message>
    <message>
        <source>Win a pawn!</source>
        <extracomment>The goal of a puzzle: take a pawn (the chess piece).</extracomment>
        <translation>Conquista un pedone!</translation>
    </message>
    <message>
        <source>Win a piece!</source>
        <extracomment>The goal of a puzzle: take one of the other side&apos;s pieces.</extracomment>
        <translation>Conquista un pezzo!</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Who is to move, then the goal of the puzzle: &quot;White to move. Mate in two!&quot;</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Watch this move: %1</source>
        <extracomment>The third hint: the window plays the move for the child. %1 is the move in words (&quot;Rook to g7, check&quot;).</extracomment>
        <translation>Guarda questa mossa: %1</translation>
    </message>
    <message>
        <source>You got there with a hint!</source>
        <extracomment>The line was played to its end, but a hint played one of its moves.</extracomment>
        <translation>Ce l&apos;hai fatta con un indizio!</translation>
    </message>
    <message>
        <source>hint: move this piece</source>
        <extracomment>Said by screen readers of the square whose piece the hint marks.</extracomment>
        <translation>indizio: muovi questo pezzo</translation>
    </message>
    <message>
        <source>hint: to this square</source>
        <extracomment>Said by screen readers of the square the hint&apos;s piece goes to.</extracomment>
        <translation>indizio: in questa casa</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s description for screen readers: %1 its piece (&quot;white rook&quot; or &quot;empty&quot;), %2 what the hint says of it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Missed ones</source>
        <extracomment>Button: goes through the puzzles marked missed (X), one after the other.</extracomment>
        <translation>Da &amp;rifare</translation>
    </message>
    <message>
        <source>No missed ones</source>
        <extracomment>The same button, disabled, when no puzzle of the book is marked missed.</extracomment>
        <translation>Niente da rifare</translation>
    </message>
    <message>
        <source>Let&apos;s try the ones you missed!</source>
        <extracomment>Said as the window opens the first of the puzzles the child missed.</extracomment>
        <translation>Proviamo quelli da rifare!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a rook!</source>
        <extracomment>The second hint when a pawn must become another piece: %1 is the square the pawn stands on, %2 the square it goes to.</extracomment>
        <translation>Muovi il pedone bianco da %1 a %2 e fallo diventare torre!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a bishop!</source>
        <translation>Muovi il pedone bianco da %1 a %2 e fallo diventare alfiere!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a knight!</source>
        <translation>Muovi il pedone bianco da %1 a %2 e fallo diventare cavallo!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a queen!</source>
        <translation>Muovi il pedone bianco da %1 a %2 e fallo diventare donna!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a rook!</source>
        <translation>Muovi il pedone nero da %1 a %2 e fallo diventare torre!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a bishop!</source>
        <translation>Muovi il pedone nero da %1 a %2 e fallo diventare alfiere!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a knight!</source>
        <translation>Muovi il pedone nero da %1 a %2 e fallo diventare cavallo!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a queen!</source>
        <translation>Muovi il pedone nero da %1 a %2 e fallo diventare donna!</translation>
    </message>
    <message>
        <source>Checkmate!</source>
        <extracomment>The line above the board when the puzzle is solved with a checkmate (chess).</extracomment>
        <translation>Scacco matto!</translation>
    </message>
    <message>
        <source>Solved!</source>
        <extracomment>The line above the board when the puzzle is solved and its last move is no checkmate.</extracomment>
        <translation>Risolto!</translation>
    </message>
    <message>
        <source>Watch...</source>
        <extracomment>The line above the board while the window plays the solution by itself.</extracomment>
        <translation>Guarda...</translation>
    </message>
    <message>
        <source>Good move! Now the next one.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Bella mossa! Ora la prossima.</translation>
    </message>
    <message>
        <source>Yes! Now find the next move.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Sì! Ora trova la prossima mossa.</translation>
    </message>
    <message>
        <source>Right! What comes next?</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Giusto! E adesso?</translation>
    </message>
    <message>
        <source>Nice one! Keep going!</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Bravissimo! Avanti così!</translation>
    </message>
    <message>
        <source>That piece belongs to Black. Move a white one!</source>
        <extracomment>Said when the child, playing white, clicks on a black piece.</extracomment>
        <translation>Quel pezzo è del Nero. Muovi un pezzo bianco!</translation>
    </message>
    <message>
        <source>That piece belongs to White. Move a black one!</source>
        <extracomment>Said when the child, playing black, clicks on a white piece.</extracomment>
        <translation>Quel pezzo è del Bianco. Muovi un pezzo nero!</translation>
    </message>
    <message>
        <source>It cannot go there. Pick a marked square!</source>
        <extracomment>Said when the child clicks a square the chosen piece cannot move to; the squares it can reach are marked.</extracomment>
        <translation>Lì non può andare. Scegli una casa segnata!</translation>
    </message>
    <message>
        <source>On to book %1!</source>
        <extracomment>Said as the window opens a puzzle of the next book. %1 is the book&apos;s number.</extracomment>
        <translation>Avanti con il libro %1!</translation>
    </message>
    <message>
        <source>Skip to the &amp;end</source>
        <comment>button while the solution plays itself: plays the rest at once</comment>
        <translation>Vai alla &amp;fine</translation>
    </message>
    <message>
        <source>Plays the rest of the solution at once</source>
        <translation>Gioca subito il resto della soluzione</translation>
    </message>
</context>
</TS>

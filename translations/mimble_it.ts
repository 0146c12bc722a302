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

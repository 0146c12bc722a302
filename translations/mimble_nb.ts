<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>BookFileWriter</name>
    <message>
        <source>the file is larger than any puzzle book (%1 bytes)</source>
        <extracomment>Why a puzzle book could not be changed; %1 is a number of bytes.</extracomment>
        <translation>fila er større enn noen oppgavebok (%1 byte)</translation>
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
        <translation>linjen for bok %1, oppgave %2 er ikke lenger oppgaven som ble åpnet; boka er endret i mellomtiden</translation>
    </message>
    <message>
        <source>the record of book %1, puzzle %2 is cut short before its mark</source>
        <translation>linjen for bok %1, oppgave %2 slutter før merket sitt</translation>
    </message>
    <message>
        <source>book %1 has 1 puzzle, so there is no puzzle %2</source>
        <translation>bok %1 har bare 1 oppgave, så det finnes ingen oppgave %2</translation>
    </message>
    <message numerus="yes">
        <source>book %1 has %n puzzles, so there is no puzzle %2</source>
        <extracomment>%1 is a book&apos;s number, %n how many puzzles it has (not 1), %2 the puzzle that was asked for.</extracomment>
        <translation>
            <numerusform>bok %1 har bare %n oppgave, så det finnes ingen oppgave %2</numerusform>
            <numerusform>bok %1 har bare %n oppgaver, så det finnes ingen oppgave %2</numerusform>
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
        <translation>den kan ikke leses: %1</translation>
    </message>
    <message>
        <source>it is larger than any puzzle book</source>
        <translation>den er større enn noen oppgavebok</translation>
    </message>
    <message>
        <source>its lines do not all end in CR LF, so the program would not find all its puzzles</source>
        <translation>ikke alle linjene slutter med CR LF, så programmet ville ikke finne alle oppgavene</translation>
    </message>
    <message>
        <source>it holds %1 puzzles, more than the %2 the program holds</source>
        <extracomment>%1 is the number of puzzles in the file, %2 how many the program holds (301).</extracomment>
        <translation>den har %1 oppgaver, flere enn de %2 programmet har plass til</translation>
    </message>
    <message>
        <source>it holds no puzzle of books 1 to 5</source>
        <translation>den har ingen oppgave i bøkene 1 til 5</translation>
    </message>
    <message>
        <source>The book &quot;%1&quot; cannot be given: %2.</source>
        <extracomment>%1 is the book&apos;s name, %2 why it cannot be given.</extracomment>
        <translation>Boka «%1» kan ikke gis bort: %2.</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <extracomment>%1 is the player&apos;s book file, %2 the system&apos;s or the lock&apos;s reason.</extracomment>
        <translation>Boka %1 kunne ikke skrives: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackPage</name>
    <message>
        <source>This book has no puzzles.</source>
        <translation>Denne boka har ingen oppgaver.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Oppgave %1</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Bok</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Løst</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Bommet</translation>
    </message>
    <message>
        <source>Missed puzzles</source>
        <translation>Bommede oppgaver</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Bok %1</translation>
    </message>
    <message>
        <source>The puzzle book %1 could not be read (%2), so there is nothing to show here yet.</source>
        <translation>Oppgaveboka %1 kunne ikke leses (%2), så det er ingenting å vise her ennå.</translation>
    </message>
    <message>
        <source>The puzzle book %1 cannot be read as it is: its lines end the way most editors save them. The command %2 mends it.</source>
        <translation>Oppgaveboka %1 kan ikke leses slik den er: linjene slutter slik de fleste redigeringsprogrammer lagrer dem. Kommandoen %2 retter det.</translation>
    </message>
    <message>
        <source>Read just now from the puzzle book %1.</source>
        <translation>Lest akkurat nå fra oppgaveboka %1.</translation>
    </message>
    <message>
        <source>Solved so far: %1 of %2 puzzles.</source>
        <translation>Løst så langt: %1 av %2 oppgaver.</translation>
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
        <translation>et program som så vidt har begynt å skrive låsen sin</translation>
    </message>
    <message>
        <source>%1 on the computer %2, process %3</source>
        <extracomment>%1 is a program&apos;s name (&quot;mimble&quot;, &quot;mimble-book&quot;), %2 a computer&apos;s name, %3 a process number.</extracomment>
        <translation>%1 på datamaskinen %2, prosess %3</translation>
    </message>
    <message>
        <source>there is no permission to make the lock file %1</source>
        <translation>det er ikke tillatelse til å lage låsefila %1</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made (is the disk full?)</source>
        <translation>låsefila %1 kunne ikke lages (er disken full?)</translation>
    </message>
    <message>
        <source>another program (%1) was changing it and did not finish within %2 seconds, so nothing was written; try again in a moment</source>
        <extracomment>%1 says which program holds the lock, %2 is a number of seconds.</extracomment>
        <translation>et annet program (%1) holdt på å endre fila og ble ikke ferdig på %2 sekunder, så ingenting ble skrevet; prøv igjen om litt</translation>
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
        <translation>Spiller 1</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be read: %2</source>
        <translation>Mappen til %1 kan ikke leses: %2</translation>
    </message>
    <message>
        <source>The puzzle book of %1 cannot be read: %2 (%3)</source>
        <translation>Oppgaveboka til %1 kan ikke leses: %2 (%3)</translation>
    </message>
    <message>
        <source>The players&apos; folder %1 cannot be made.</source>
        <translation>Mappen for spillerne %1 kan ikke lages.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be made in %2: %3</source>
        <translation>Mappen til %1 kan ikke lages i %2: %3</translation>
    </message>
    <message>
        <source>The settings of %1 could not be written in %2.</source>
        <translation>Innstillingene til %1 kunne ikke skrives i %2.</translation>
    </message>
    <message>
        <source>The folder of %1 could not be put in place in %2.</source>
        <translation>Mappen til %1 kunne ikke settes på plass i %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: the folder %2 could not be renamed.</source>
        <translation>%1 kunne ikke få nytt navn: mappen %2 kunne ikke få nytt navn.</translation>
    </message>
    <message>
        <source>%1 is the only player: there must always be one.</source>
        <translation>%1 er den eneste spilleren: det må alltid være én.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Mappen %1 kan ikke lages.</translation>
    </message>
    <message>
        <source>%1 could not be moved aside to %2.</source>
        <translation>%1 kunne ikke flyttes til side til %2.</translation>
    </message>
    <message>
        <source>The sample book %1 cannot be read: %2</source>
        <translation>Eksempelboka %1 kan ikke leses: %2</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <translation>Boka %1 kunne ikke skrives: %2</translation>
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
        <translation>Skriv inn navnet til spilleren.</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %n characters.</source>
        <translation>
            <numerusform>Et navn kan ha høyst %n tegn.</numerusform>
            <numerusform>Et navn kan ha høyst %n tegn.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a player with this name.</source>
        <translation>Det finnes allerede en spiller med dette navnet.</translation>
    </message>
    <message>
        <source>A name cannot start with a dot.</source>
        <translation>Et navn kan ikke begynne med punktum.</translation>
    </message>
    <message>
        <source>A name cannot hold any of the characters / \ : * ? &quot; &lt; &gt; |, nor tabs or line breaks.</source>
        <translation>Et navn kan ikke inneholde noen av tegnene / \ : * ? &quot; &lt; &gt; |, og heller ikke tabulatorer eller linjeskift.</translation>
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
        <translation>Katt</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Kanin</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Bjørn</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Rev</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Ugle</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Frosk</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingvin</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Løve</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mus</translation>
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
        <translation>mimble: --player trenger navnet til en spiller.</translation>
    </message>
    <message>
        <source>mimble: there is no player called &quot;%1&quot;. The players are: %2.</source>
        <translation>mimble: det finnes ingen spiller som heter «%1». Spillerne er: %2.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be opened: %2</source>
        <translation>Mappen til %1 kan ikke åpnes: %2</translation>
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
        <translation>Oppgaveboka «%1» i mappen «%2» kunne ikke leses: %3</translation>
    </message>
    <message>
        <source>The puzzle book &quot;%1&quot; in the folder &quot;%2&quot; could not be read as a book: its lines do not end with CR LF. &quot;mimble-book check %1&quot; tells why.</source>
        <extracomment>%1 is the book&apos;s file name, %2 its folder; &quot;mimble-book check&quot; is a command and stays as it is.</extracomment>
        <translation>Oppgaveboka «%1» i mappen «%2» kunne ikke leses som en bok: linjene slutter ikke med CR LF. «mimble-book check %1» forteller hvorfor.</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The heading of the grid&apos;s first column, which holds the books&apos; numbers: at most two narrow letters, 15 pixels in small type.</extracomment>
        <translation>Nr</translation>
    </message>
    <message>
        <source>No puzzles. Load a different book</source>
        <extracomment>The book of the grid&apos;s row that was clicked holds no puzzle.</extracomment>
        <translation>Ingen oppgaver. Last inn en annen bok</translation>
    </message>
    <message>
        <source>Every puzzle is done, but part of %1 could not be read (its lines do not all end in CR LF), so the book was left as it is. &quot;mimble-book check&quot; tells why.</source>
        <translation>Alle oppgavene er løst, men en del av %1 kunne ikke leses (ikke alle linjene slutter med CR LF), så boka ble latt være som den var. «mimble-book check» forteller hvorfor.</translation>
    </message>
    <message>
        <source>Every puzzle is done, but the puzzle book holds %1 puzzles and only %2 can be reset, so the book was left as it is.</source>
        <translation>Alle oppgavene er løst, men oppgaveboka har %1 oppgaver, og bare %2 kan åpnes igjen, så boka ble latt være som den var.</translation>
    </message>
    <message>
        <source>The puzzle book %1 was changed by another program meanwhile, so it was left as it is.</source>
        <translation>Oppgaveboka %1 ble endret av et annet program i mellomtiden, så den ble latt være som den var.</translation>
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
        <translation>Måler farten til brikkene...</translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <extracomment>Every puzzle of every book is solved: all of them are made open again.</extracomment>
        <translation>Alt begynner på nytt. Vent litt...</translation>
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
        <translation>Konge til %1</translation>
    </message>
    <message>
        <source>Queen to %1</source>
        <translation>Dronning til %1</translation>
    </message>
    <message>
        <source>Rook to %1</source>
        <translation>Tårn til %1</translation>
    </message>
    <message>
        <source>Bishop to %1</source>
        <translation>Løper til %1</translation>
    </message>
    <message>
        <source>Knight to %1</source>
        <translation>Springer til %1</translation>
    </message>
    <message>
        <source>Pawn to %1</source>
        <translation>Bonde til %1</translation>
    </message>
    <message>
        <source>King takes the queen on %1</source>
        <translation>Kongen slår dronningen på %1</translation>
    </message>
    <message>
        <source>King takes the rook on %1</source>
        <translation>Kongen slår tårnet på %1</translation>
    </message>
    <message>
        <source>King takes the bishop on %1</source>
        <translation>Kongen slår løperen på %1</translation>
    </message>
    <message>
        <source>King takes the knight on %1</source>
        <translation>Kongen slår springeren på %1</translation>
    </message>
    <message>
        <source>King takes the pawn on %1</source>
        <translation>Kongen slår bonden på %1</translation>
    </message>
    <message>
        <source>Queen takes the queen on %1</source>
        <translation>Dronningen slår dronningen på %1</translation>
    </message>
    <message>
        <source>Queen takes the rook on %1</source>
        <translation>Dronningen slår tårnet på %1</translation>
    </message>
    <message>
        <source>Queen takes the bishop on %1</source>
        <translation>Dronningen slår løperen på %1</translation>
    </message>
    <message>
        <source>Queen takes the knight on %1</source>
        <translation>Dronningen slår springeren på %1</translation>
    </message>
    <message>
        <source>Queen takes the pawn on %1</source>
        <translation>Dronningen slår bonden på %1</translation>
    </message>
    <message>
        <source>Rook takes the queen on %1</source>
        <translation>Tårnet slår dronningen på %1</translation>
    </message>
    <message>
        <source>Rook takes the rook on %1</source>
        <translation>Tårnet slår tårnet på %1</translation>
    </message>
    <message>
        <source>Rook takes the bishop on %1</source>
        <translation>Tårnet slår løperen på %1</translation>
    </message>
    <message>
        <source>Rook takes the knight on %1</source>
        <translation>Tårnet slår springeren på %1</translation>
    </message>
    <message>
        <source>Rook takes the pawn on %1</source>
        <translation>Tårnet slår bonden på %1</translation>
    </message>
    <message>
        <source>Bishop takes the queen on %1</source>
        <translation>Løperen slår dronningen på %1</translation>
    </message>
    <message>
        <source>Bishop takes the rook on %1</source>
        <translation>Løperen slår tårnet på %1</translation>
    </message>
    <message>
        <source>Bishop takes the bishop on %1</source>
        <translation>Løperen slår løperen på %1</translation>
    </message>
    <message>
        <source>Bishop takes the knight on %1</source>
        <translation>Løperen slår springeren på %1</translation>
    </message>
    <message>
        <source>Bishop takes the pawn on %1</source>
        <translation>Løperen slår bonden på %1</translation>
    </message>
    <message>
        <source>Knight takes the queen on %1</source>
        <translation>Springeren slår dronningen på %1</translation>
    </message>
    <message>
        <source>Knight takes the rook on %1</source>
        <translation>Springeren slår tårnet på %1</translation>
    </message>
    <message>
        <source>Knight takes the bishop on %1</source>
        <translation>Springeren slår løperen på %1</translation>
    </message>
    <message>
        <source>Knight takes the knight on %1</source>
        <translation>Springeren slår springeren på %1</translation>
    </message>
    <message>
        <source>Knight takes the pawn on %1</source>
        <translation>Springeren slår bonden på %1</translation>
    </message>
    <message>
        <source>Pawn takes the queen on %1</source>
        <translation>Bonden slår dronningen på %1</translation>
    </message>
    <message>
        <source>Pawn takes the rook on %1</source>
        <translation>Bonden slår tårnet på %1</translation>
    </message>
    <message>
        <source>Pawn takes the bishop on %1</source>
        <translation>Bonden slår løperen på %1</translation>
    </message>
    <message>
        <source>Pawn takes the knight on %1</source>
        <translation>Bonden slår springeren på %1</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1</source>
        <translation>Bonden slår bonden på %1</translation>
    </message>
    <message>
        <source>%1, and becomes a queen</source>
        <translation>%1, og blir en dronning</translation>
    </message>
    <message>
        <source>%1, and becomes a rook</source>
        <translation>%1, og blir et tårn</translation>
    </message>
    <message>
        <source>%1, and becomes a bishop</source>
        <translation>%1, og blir en løper</translation>
    </message>
    <message>
        <source>%1, and becomes a knight</source>
        <translation>%1, og blir en springer</translation>
    </message>
    <message>
        <source>Castling on the king&apos;s side</source>
        <translation>Kort rokade</translation>
    </message>
    <message>
        <source>Castling on the queen&apos;s side</source>
        <translation>Lang rokade</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1 and goes to %2</source>
        <extracomment>En passant: %1 is the square of the pawn taken, %2 the square the pawn goes to.</extracomment>
        <translation>Bonden slår bonden på %1 og går til %2</translation>
    </message>
    <message>
        <source>%1, checkmate!</source>
        <translation>%1, sjakkmatt!</translation>
    </message>
    <message>
        <source>%1, check</source>
        <translation>%1, sjakk</translation>
    </message>
    <message>
        <source>%1, stalemate</source>
        <translation>%1, patt</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Shown in a message box when &quot;System Info...&quot; in the About box finds no program to start.</extracomment>
        <translation>Systeminformasjon er ikke tilgjengelig akkurat nå</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message numerus="yes">
        <source>Mate in %n</source>
        <comment>the goal of a puzzle</comment>
        <translation>
            <numerusform>Matt i %n trekk</numerusform>
            <numerusform>Matt i %n trekk</numerusform>
        </translation>
    </message>
    <message>
        <source>Play and win</source>
        <comment>the goal of a puzzle</comment>
        <translation>Spill og vinn</translation>
    </message>
    <message>
        <source>Play and draw</source>
        <comment>the goal of a puzzle</comment>
        <translation>Spill og hold remis</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Hvit i trekket</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Svart i trekket</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Svar:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Side %1 av %2</translation>
    </message>
    <message>
        <source>(The book gives no solution.)</source>
        <translation>(Boka gir ingen løsning.)</translation>
    </message>
    <message>
        <source>Chess puzzles, book %1</source>
        <translation>Sjakkoppgaver, bok %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Svar</translation>
    </message>
    <message>
        <source>Answers, continued</source>
        <translation>Svar (fortsatt)</translation>
    </message>
</context>
<context>
    <name>mimble::AuxiliaryWindows</name>
    <message>
        <source>The feedback page cannot be shown: the web viewer is not installed.</source>
        <extracomment>&quot;FeedBack&quot; was chosen, but the program&apos;s web viewer module is missing.</extracomment>
        <translation>Siden for foreldre kan ikke vises: nettleservinduet er ikke installert.</translation>
    </message>
</context>
<context>
    <name>mimble::CourseFile</name>
    <message>
        <source>there is no goal sentence &quot;%1&quot;</source>
        <translation>det finnes ingen målsetning «%1»</translation>
    </message>
    <message>
        <source>a pawn stands on %1, on the first or last row</source>
        <translation>en bonde står på %1, på første eller siste rad</translation>
    </message>
    <message>
        <source>a side has more than one king</source>
        <translation>en side har mer enn én konge</translation>
    </message>
    <message>
        <source>White must be to move</source>
        <translation>hvit må være i trekket</translation>
    </message>
    <message>
        <source>Black is in check while White is to move</source>
        <translation>svart står i sjakk mens hvit er i trekket</translation>
    </message>
    <message>
        <source>White has no move</source>
        <translation>hvit har ikke noe trekk</translation>
    </message>
    <message>
        <source>the cheese on %1 lies under a piece or twice</source>
        <translation>osten på %1 ligger under en brikke eller er oppgitt to ganger</translation>
    </message>
    <message>
        <source>a level with cheese ends when it is eaten (&quot;end: cheese&quot;), and only such a level</source>
        <translation>et nivå med ost slutter når den er spist («end: cheese»), og bare et slikt nivå</translation>
    </message>
    <message>
        <source>&quot;end: setup&quot; is for a level with a &quot;target&quot;</source>
        <translation>«end: setup» er for et nivå med «target»</translation>
    </message>
    <message>
        <source>the piece on %1 is not on the target board</source>
        <translation>brikken på %1 står ikke på målbrettet</translation>
    </message>
    <message>
        <source>a level with a &quot;target&quot; ends with &quot;end: setup&quot; alone, without cheese or answer</source>
        <translation>et nivå med «target» slutter bare med «end: setup», uten ost eller svar</translation>
    </message>
    <message>
        <source>the level is done before the solution&apos;s move %1</source>
        <translation>nivået er ferdig før trekket %1 i løsningen</translation>
    </message>
    <message>
        <source>the solution&apos;s move %1 is not allowed or does not stand</source>
        <translation>trekket %1 i løsningen er ikke lov eller blir ikke stående</translation>
    </message>
    <message>
        <source>the solution does not reach the goal</source>
        <translation>løsningen når ikke målet</translation>
    </message>
    <message>
        <source>the solution takes %1 moves, more than the %2 for three stars</source>
        <translation>løsningen bruker %1 trekk, flere enn de %2 for tre stjerner</translation>
    </message>
    <message>
        <source>there is no name for the stage &quot;%1&quot;</source>
        <translation>det finnes ikke noe navn for etappen «%1»</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; has no level</source>
        <translation>etappen «%1» har ikke noe nivå</translation>
    </message>
    <message>
        <source></source>
        <comment>Faults in the file of the course &quot;First steps&quot;, shown to a parent or teacher who edited it. The words in quotes and the keys before a colon (position, goal, cheese, stars, answer, end, miss, solution, target) are the file&apos;s own words: keep them in English.</comment>
        <translation></translation>
    </message>
    <message>
        <source>the level should be called &quot;%1-%2&quot;</source>
        <translation>nivået skulle hete «%1-%2»</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>ukjent nøkkel «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>«%1» er oppgitt to ganger</translation>
    </message>
    <message>
        <source>the level has no &quot;%1&quot;</source>
        <translation>nivået mangler «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position</source>
        <translation>«%1» er ikke en stilling</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square</source>
        <translation>«%1» er ikke en rute</translation>
    </message>
    <message>
        <source>&quot;stars&quot; needs three counts of moves, each at least the one before</source>
        <translation>«stars» trenger tre antall trekk, hvert minst like stort som det forrige</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither &quot;take&quot; nor a move</source>
        <translation>«%1» er verken «take» eller et trekk</translation>
    </message>
    <message>
        <source>unknown end &quot;%1&quot;</source>
        <translation>ukjent slutt «%1»</translation>
    </message>
    <message>
        <source>&quot;end&quot; names no end</source>
        <translation>«end» nevner ingen slutt</translation>
    </message>
    <message>
        <source>&quot;miss&quot; is &quot;stays&quot; or &quot;back&quot;</source>
        <translation>«miss» er «stays» eller «back»</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A fault in the course file: %1 is the number of the line, %2 what is wrong there.</extracomment>
        <translation>Linje %1: %2</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; is there twice</source>
        <translation>etappen «%1» står der to ganger</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no name for a stage</source>
        <translation>«%1» er ikke et navn på en etappe</translation>
    </message>
    <message>
        <source>a level before the first stage</source>
        <translation>et nivå før den første etappen</translation>
    </message>
    <message>
        <source>this line is not &quot;key: value&quot;</source>
        <translation>denne linjen er ikke «nøkkel: verdi»</translation>
    </message>
    <message>
        <source>a key outside a level</source>
        <translation>en nøkkel utenfor et nivå</translation>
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
        <translation>Før tårnet til hver ostebit!</translation>
    </message>
    <message>
        <source>Take the bishop to every piece of cheese!</source>
        <comment>the bishop moves diagonally</comment>
        <translation>Før løperen til hver ostebit!</translation>
    </message>
    <message>
        <source>Take the queen to every piece of cheese!</source>
        <comment>the queen moves straight and diagonally</comment>
        <translation>Før dronningen til hver ostebit!</translation>
    </message>
    <message>
        <source>Take the king to every piece of cheese!</source>
        <comment>the king moves one square</comment>
        <translation>Før kongen til hver ostebit!</translation>
    </message>
    <message>
        <source>Take the knight to every piece of cheese!</source>
        <comment>the knight jumps</comment>
        <translation>Før springeren til hver ostebit!</translation>
    </message>
    <message>
        <source>Take the pawn to the cheese! It walks straight ahead, one square at a time.</source>
        <comment>the first level of the pawn</comment>
        <translation>Før bonden til osten! Den går rett fram, én rute om gangen.</translation>
    </message>
    <message>
        <source>On its very first move a pawn may take two steps. Take it to the cheese!</source>
        <comment>the pawn&apos;s double step from its starting row</comment>
        <translation>I sitt aller første trekk kan en bonde ta to steg. Før den til osten!</translation>
    </message>
    <message>
        <source>Take the pawns to every piece of cheese!</source>
        <comment>two pawns on the board</comment>
        <translation>Før bøndene til hver ostebit!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row: there it becomes a new piece!</source>
        <comment>promotion: a pawn that reaches the far side becomes a queen, rook, bishop or knight</comment>
        <translation>Før bonden til siste rad: der blir den en ny brikke!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row, then eat all the cheese with your new piece!</source>
        <comment>promotion, then the new piece collects cheese</comment>
        <translation>Før bonden til siste rad, og spis så all osten med den nye brikken din!</translation>
    </message>
    <message>
        <source>Take all the black pieces!</source>
        <comment>the black pieces stand still and the child&apos;s pieces take them</comment>
        <translation>Slå alle de svarte brikkene!</translation>
    </message>
    <message>
        <source>Eat the cheese, but never stop where a black piece can take you!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>Spis osten, men stopp aldri der en svart brikke kan slå deg!</translation>
    </message>
    <message>
        <source>Take the black pieces, but do not let them take yours!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>Slå de svarte brikkene, men ikke la dem slå dine!</translation>
    </message>
    <message>
        <source>Give check: attack the black king!</source>
        <comment>check (chess): the king is attacked</comment>
        <translation>Gi sjakk: angrip den svarte kongen!</translation>
    </message>
    <message>
        <source>Your king is in check! Move it to a safe square.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Kongen din står i sjakk! Flytt den til en trygg rute.</translation>
    </message>
    <message>
        <source>Your king is in check! Take the piece that gives check.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Kongen din står i sjakk! Slå brikken som gir sjakk.</translation>
    </message>
    <message>
        <source>Your king is in check! Put a piece in the way.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Kongen din står i sjakk! Sett en brikke i veien.</translation>
    </message>
    <message>
        <source>Checkmate in one move!</source>
        <comment>checkmate (chess): the king is attacked and cannot escape</comment>
        <translation>Sjakkmatt i ett trekk!</translation>
    </message>
    <message>
        <source>Castle on the king&apos;s side: the king jumps two squares towards the rook!</source>
        <comment>castling (chess), the short side</comment>
        <translation>Gjør kort rokade: kongen hopper to ruter mot tårnet!</translation>
    </message>
    <message>
        <source>Now castle on the queen&apos;s side!</source>
        <comment>castling (chess), the long side</comment>
        <translation>Gjør nå lang rokade!</translation>
    </message>
    <message>
        <source>Castle! Find the side where the king is allowed to.</source>
        <comment>castling (chess): it is not allowed on one of the two sides</comment>
        <translation>Rokér! Finn siden der kongen får lov.</translation>
    </message>
    <message>
        <source>The rook on h1 has moved before, so it cannot castle any more. Castle with the other rook!</source>
        <comment>castling (chess) is allowed only with a king and rook that have not moved yet</comment>
        <translation>Tårnet på h1 har flyttet før, så det kan ikke rokere lenger. Rokér med det andre tårnet!</translation>
    </message>
    <message>
        <source>The black pawn just jumped past yours. Take it en passant!</source>
        <comment>en passant (chess): the capture of a pawn that has just made its double step; use the name chess books for children use in your language</comment>
        <translation>Den svarte bonden hoppet nettopp forbi din. Slå den en passant!</translation>
    </message>
    <message>
        <source>Step forward with your pawn, then take the black pawn en passant!</source>
        <comment>en passant (chess); the black pawn makes its double step after the child&apos;s move</comment>
        <translation>Flytt bonden din fram, og slå så den svarte bonden en passant!</translation>
    </message>
    <message>
        <source>Find the move after which Black cannot move and is not in check: that is stalemate!</source>
        <comment>stalemate (chess): a draw, the side to move has no move and is not in check</comment>
        <translation>Finn trekket som gjør at svart ikke kan flytte og ikke står i sjakk: det er patt!</translation>
    </message>
    <message>
        <source>Checkmate in one move, but watch out: no stalemate!</source>
        <comment>checkmate and stalemate (chess)</comment>
        <translation>Sjakkmatt i ett trekk, men pass på: ingen patt!</translation>
    </message>
    <message>
        <source>Eat all the cheese, but always leave the black king a square to go to!</source>
        <comment>a king with no move and no check is stalemate, a draw</comment>
        <translation>Spis all osten, men la alltid den svarte kongen ha en rute å gå til!</translation>
    </message>
    <message>
        <source>Put the white pawns on their row!</source>
        <comment>setting up the chess board: the child places pieces on their starting squares</comment>
        <translation>Sett de hvite bøndene på raden sin!</translation>
    </message>
    <message>
        <source>Put the rooks, knights and bishops in their places!</source>
        <comment>setting up the chess board</comment>
        <translation>Sett tårnene, springerne og løperne på plassene sine!</translation>
    </message>
    <message>
        <source>Put the queen on her own colour and the king beside her!</source>
        <comment>setting up the chess board: the white queen stands on a light square</comment>
        <translation>Sett dronningen på sin egen farge og kongen ved siden av henne!</translation>
    </message>
    <message>
        <source>Now set up the black pieces!</source>
        <comment>setting up the chess board</comment>
        <translation>Sett nå opp de svarte brikkene!</translation>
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
        <translation>Kursfilen %1 kan ikke leses (%2). Kurset som er innebygd i programmet, brukes.</translation>
    </message>
    <message>
        <source>The course file %1 has a fault, so the course built into the program is used. %2</source>
        <extracomment>%1 is the file, %2 its first fault (&quot;Line 12: ...&quot;).</extracomment>
        <translation>Kursfilen %1 har en feil, så kurset som er innebygd i programmet, brukes. %2</translation>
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
        <translation>Tårnet</translation>
    </message>
    <message>
        <source>The bishop</source>
        <comment>the chess piece</comment>
        <translation>Løperen</translation>
    </message>
    <message>
        <source>The queen</source>
        <comment>the chess piece</comment>
        <translation>Dronningen</translation>
    </message>
    <message>
        <source>The king</source>
        <comment>the chess piece</comment>
        <translation>Kongen</translation>
    </message>
    <message>
        <source>The knight</source>
        <comment>the chess piece, the horse</comment>
        <translation>Springeren</translation>
    </message>
    <message>
        <source>The pawn</source>
        <comment>the chess piece</comment>
        <translation>Bonden</translation>
    </message>
    <message>
        <source>Taking</source>
        <comment>taking the other side&apos;s pieces</comment>
        <translation>Å slå</translation>
    </message>
    <message>
        <source>Keep them safe</source>
        <comment>keeping one&apos;s pieces where they cannot be taken</comment>
        <translation>Hold dem trygge</translation>
    </message>
    <message>
        <source>Check</source>
        <comment>check (chess)</comment>
        <translation>Sjakk</translation>
    </message>
    <message>
        <source>Out of check</source>
        <comment>getting one&apos;s king out of check</comment>
        <translation>Ut av sjakk</translation>
    </message>
    <message>
        <source>Checkmate</source>
        <comment>checkmate (chess)</comment>
        <translation>Sjakkmatt</translation>
    </message>
    <message>
        <source>Castling</source>
        <comment>castling (chess)</comment>
        <translation>Rokade</translation>
    </message>
    <message>
        <source>En passant</source>
        <comment>en passant (chess), as chess books name it</comment>
        <translation>En passant</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <comment>stalemate (chess), a draw</comment>
        <translation>Patt</translation>
    </message>
    <message>
        <source>Setting up the board</source>
        <comment>placing the pieces on their starting squares</comment>
        <translation>Sette opp brettet</translation>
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
        <translation>Stjernefilen %1 kan ikke leses (%2). Kurset åpnes uten stjernene sine, og nye stjerner skrives ikke over filen.</translation>
    </message>
    <message>
        <source>Some lines of the stars file %1 could not be read. The stars of the other lines are kept.</source>
        <translation>Noen linjer i stjernefilen %1 kunne ikke leses. Stjernene i de andre linjene blir tatt vare på.</translation>
    </message>
    <message>
        <source>The stars file %1 is in use by another program. The new stars are kept while the program runs.</source>
        <translation>Stjernefilen %1 brukes av et annet program. De nye stjernene blir tatt vare på så lenge programmet kjører.</translation>
    </message>
    <message>
        <source>The stars could not be written to %1 (%2). They are kept while the program runs.</source>
        <translation>Stjernene kunne ikke skrives til %1 (%2). De blir tatt vare på så lenge programmet kjører.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>mappen kan ikke skrives til</translation>
    </message>
    <message>
        <source>The stars file %1 is damaged and could not be copied aside, so it is not written over. The new stars are kept while the program runs.</source>
        <translation>Stjernefilen %1 er skadet og kunne ikke kopieres til side, så den blir ikke skrevet over. De nye stjernene blir tatt vare på så lenge programmet kjører.</translation>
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
        <translation>Tårnet går rett fram, bakover eller til siden, så langt det vil.</translation>
    </message>
    <message>
        <source>The bishop moves diagonally, as far as it likes.</source>
        <translation>Løperen går på skrå, så langt den vil.</translation>
    </message>
    <message>
        <source>The queen moves straight or diagonally, as far as she likes.</source>
        <translation>Dronningen går rett eller på skrå, så langt hun vil.</translation>
    </message>
    <message>
        <source>The king moves just one square, in any direction.</source>
        <translation>Kongen går bare én rute, i alle retninger.</translation>
    </message>
    <message>
        <source>The knight jumps: two squares one way, then one square to the side.</source>
        <translation>Springeren hopper: to ruter i én retning, så én rute til siden.</translation>
    </message>
    <message>
        <source>The pawn walks straight ahead and takes diagonally forward.</source>
        <extracomment>How a pawn moves (chess).</extracomment>
        <translation>Bonden går rett fram og slår på skrå framover.</translation>
    </message>
    <message>
        <source>Oh no, Black took your queen! Let&apos;s start again and keep her safe.</source>
        <translation>Å nei, svart slo dronningen din! Vi begynner på nytt, og pass godt på henne.</translation>
    </message>
    <message>
        <source>Oh no, Black took your rook! Let&apos;s start again and keep it safe.</source>
        <translation>Å nei, svart slo tårnet ditt! Vi begynner på nytt, og pass godt på det.</translation>
    </message>
    <message>
        <source>Oh no, Black took your bishop! Let&apos;s start again and keep it safe.</source>
        <translation>Å nei, svart slo løperen din! Vi begynner på nytt, og pass godt på den.</translation>
    </message>
    <message>
        <source>Oh no, Black took your knight! Let&apos;s start again and keep it safe.</source>
        <translation>Å nei, svart slo springeren din! Vi begynner på nytt, og pass godt på den.</translation>
    </message>
    <message>
        <source>Oh no, Black took your pawn! Let&apos;s start again and keep it safe.</source>
        <translation>Å nei, svart slo bonden din! Vi begynner på nytt, og pass godt på den.</translation>
    </message>
    <message>
        <source>The rooks stand in the corners.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where it does not start.</extracomment>
        <translation>Tårnene står i hjørnene.</translation>
    </message>
    <message>
        <source>The knights stand next to the rooks.</source>
        <translation>Springerne står ved siden av tårnene.</translation>
    </message>
    <message>
        <source>The bishops stand next to the knights.</source>
        <translation>Løperne står ved siden av springerne.</translation>
    </message>
    <message>
        <source>The queen stands on the middle square of her own colour.</source>
        <translation>Dronningen står på midtruten med sin egen farge.</translation>
    </message>
    <message>
        <source>The king stands in the middle, next to the queen.</source>
        <translation>Kongen står i midten, ved siden av dronningen.</translation>
    </message>
    <message>
        <source>The pawns stand in the row in front of the other pieces.</source>
        <translation>Bøndene står på raden foran de andre brikkene.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Bra jobba!</translation>
    </message>
    <message>
        <source>Hooray, you did it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Hurra, du klarte det!</translation>
    </message>
    <message>
        <source>Super!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Supert!</translation>
    </message>
    <message>
        <source>Great, that&apos;s it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Flott, sånn ja!</translation>
    </message>
    <message>
        <source>Yum!</source>
        <extracomment>Said when a piece eats a piece of cheese.</extracomment>
        <translation>Nam!</translation>
    </message>
    <message>
        <source>You play the white pieces. Move one of them!</source>
        <extracomment>The child tried to move a black piece or an empty square.</extracomment>
        <translation>Du spiller med de hvite brikkene. Flytt en av dem!</translation>
    </message>
    <message>
        <source>One of your own pieces stands there already.</source>
        <extracomment>The child tried to move a piece onto a square where another white piece stands.</extracomment>
        <translation>Der står det allerede en av dine egne brikker.</translation>
    </message>
    <message>
        <source>Another piece is in the way.</source>
        <translation>En annen brikke står i veien.</translation>
    </message>
    <message>
        <source>Your king is in check! First get it out of check.</source>
        <extracomment>Check (chess): the child&apos;s king is attacked and the move does not help it.</extracomment>
        <translation>Kongen din står i sjakk! Få den ut av sjakk først.</translation>
    </message>
    <message>
        <source>Not there: your king would be in check!</source>
        <translation>Ikke der: da ville kongen din stått i sjakk!</translation>
    </message>
    <message>
        <source>The king may not castle out of check, through check or into check.</source>
        <extracomment>Castling (chess) is not allowed while the king is attacked or when it would cross or land on an attacked square.</extracomment>
        <translation>Kongen kan ikke rokere ut av sjakk, gjennom sjakk eller inn i sjakk.</translation>
    </message>
    <message>
        <source>This king and rook cannot castle any more: one of them has moved already.</source>
        <translation>Denne kongen og dette tårnet kan ikke rokere lenger: en av dem har allerede flyttet.</translation>
    </message>
    <message>
        <source>That is not check yet. Attack the black king!</source>
        <translation>Det er ikke sjakk ennå. Angrip den svarte kongen!</translation>
    </message>
    <message>
        <source>That is not checkmate yet. Look again!</source>
        <translation>Det er ikke sjakkmatt ennå. Se en gang til!</translation>
    </message>
    <message>
        <source>Check! But the king can still get away. Look again!</source>
        <translation>Sjakk! Men kongen kan fortsatt komme seg unna. Se en gang til!</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you take the piece that gives check?</source>
        <translation>Kongen din er trygg nå, men klarer du å slå brikken som gir sjakk?</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you put a piece in the way?</source>
        <translation>Kongen din er trygg nå, men klarer du å sette en brikke i veien?</translation>
    </message>
    <message>
        <source>To castle, move the king two squares towards a rook.</source>
        <translation>For å rokere flytter du kongen to ruter mot et tårn.</translation>
    </message>
    <message>
        <source>Take the black pawn en passant: your pawn goes to the square it jumped over.</source>
        <extracomment>En passant (chess): the pawn that takes goes to the square the black pawn jumped over.</extracomment>
        <translation>Slå den svarte bonden en passant: bonden din går til ruten den hoppet over.</translation>
    </message>
    <message>
        <source>Black can still move. Look for a move that leaves it none, without check!</source>
        <translation>Svart kan fortsatt flytte. Finn et trekk som ikke gir svart noe trekk, uten sjakk!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, so the game would be a draw. Try another move!</source>
        <extracomment>Stalemate (chess): the side to move has no move and is not in check; the game is a draw.</extracomment>
        <translation>Patt! Svart kan ikke flytte, så partiet ville blitt remis. Prøv et annet trekk!</translation>
    </message>
    <message>
        <source>Good try! Look again.</source>
        <translation>Godt forsøk! Se en gang til.</translation>
    </message>
    <message>
        <source>That was a long way round. Let&apos;s start this level again!</source>
        <translation>Det var en lang omvei. Vi begynner dette nivået på nytt!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, and the game is a draw. Let&apos;s start again!</source>
        <translation>Patt! Svart kan ikke flytte, og partiet er remis. Vi begynner på nytt!</translation>
    </message>
    <message>
        <source>Checkmate! But this time the goal is another one. Let&apos;s start again!</source>
        <translation>Sjakkmatt! Men denne gangen er målet et annet. Vi begynner på nytt!</translation>
    </message>
    <message>
        <source>You have no move left. Let&apos;s start again!</source>
        <translation>Du har ikke flere trekk. Vi begynner på nytt!</translation>
    </message>
    <message>
        <source>Another piece stands there already.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where another piece stands.</extracomment>
        <translation>Der står det allerede en annen brikke.</translation>
    </message>
    <message>
        <source>Three stars! Perfect!</source>
        <extracomment>A level of the course is done in the fewest moves: three stars, the most there are.</extracomment>
        <translation>Tre stjerner! Perfekt!</translation>
    </message>
    <message>
        <source>Two stars! Can you do it in fewer moves?</source>
        <extracomment>A level done with a few moves more than the fewest.</extracomment>
        <translation>To stjerner! Klarer du det med færre trekk?</translation>
    </message>
    <message>
        <source>One star! Play it again with fewer moves for more stars.</source>
        <extracomment>A level done with many moves more than the fewest.</extracomment>
        <translation>Én stjerne! Spill igjen med færre trekk for å få flere stjerner.</translation>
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
        <translation>Sjakkbrett</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>hvit konge</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>hvit dronning</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>hvitt tårn</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>hvit løper</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>hvit springer</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>hvit bonde</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>svart konge</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>svart dronning</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>svart tårn</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>svart løper</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>svart springer</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>svart bonde</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square with no piece on it.</extracomment>
        <translation>tom</translation>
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
        <translation>Spill&amp;ere...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spillere</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spiller: %1</translation>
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
        <translation>Hvem spiller?</translation>
    </message>
    <message>
        <source>Pla&amp;yers...</source>
        <translation>Spill&amp;ere...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spillere</translation>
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
        <translation>&amp;Navn:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Bilde:</translation>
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
        <translation>Spillere</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Legg til...</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Endre...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Fjern...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Lu&amp;kk</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Ny spiller</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Endre %1</translation>
    </message>
    <message>
        <source>%1 is playing now. Choose another player at the next start to remove %1.</source>
        <translation>%1 spiller nå. Velg en annen spiller ved neste start for å fjerne %1.</translation>
    </message>
    <message>
        <source>Remove %1? The puzzles %1 has solved are kept in the folder %2.</source>
        <translation>Fjerne %1? Oppgavene %1 har løst, blir liggende i mappen %2.</translation>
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
        <translation>&amp;Dronning</translation>
    </message>
    <message>
        <source>&amp;Rook</source>
        <translation>&amp;Tårn</translation>
    </message>
    <message>
        <source>&amp;Bishop</source>
        <translation>Lø&amp;per</translation>
    </message>
    <message>
        <source>&amp;Knight</source>
        <extracomment>The chess piece.</extracomment>
        <translation>&amp;Springer</translation>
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
        <translation>Om Quarnel</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The name screen readers give the picture at the top of the box.</extracomment>
        <translation>Bilde</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Closes the box (a button 98 pixels wide).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the computer&apos;s system information program (a button 97 pixels wide).</extracomment>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Free for children to enjoy.</source>
        <extracomment>A one-line notice, 149 pixels wide.</extracomment>
        <translation>Gratis, for barn.</translation>
    </message>
    <message>
        <source>Made for young chess players by the Darara r Uvire team. The puzzles are classic chess positions. Share it freely!</source>
        <extracomment>A notice of a few lines, 258 by 55 pixels; Darara r Uvire is a name.</extracomment>
        <translation>Laget for unge sjakkspillere av Darara r Uvire-laget. Oppgavene er klassiske sjakkstillinger. Del det gjerne!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 is the program&apos;s version number: 1.0.0.</extracomment>
        <translation>Versjon %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>mimble::frmBrowser</name>
    <message>
        <source>Feedback page</source>
        <extracomment>The name screen readers give the page for parents in the viewer.</extracomment>
        <translation>Side for foreldre</translation>
    </message>
    <message>
        <source>Working...</source>
        <extracomment>The page window&apos;s caption while the page loads.</extracomment>
        <translation>Laster...</translation>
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
        <translation>&amp;Tilbake</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The first panel of the viewer&apos;s status bar; the others show the date and the time.</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Document %1</source>
        <extracomment>The caption of an empty document window in the viewer; %1 counts them: Document 1, Document 2.</extracomment>
        <translation>Dokument %1</translation>
    </message>
</context>
<context>
    <name>mimble::frmDocument</name>
    <message>
        <source>Document</source>
        <extracomment>The name screen readers give the empty text box of a document window.</extracomment>
        <translation>Dokument</translation>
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
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;FeedBack</source>
        <extracomment>A command in the menu bar: opens a page for parents (what the program does, how the child is doing).</extracomment>
        <translation>For&amp;eldre</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command in the menu bar: opens the About box.</extracomment>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The name screen readers give the board picture.</extracomment>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <extracomment>The name screen readers give the grid of the puzzles&apos; marks.</extracomment>
        <translation>Oppgaver</translation>
    </message>
    <message>
        <source>click to change</source>
        <extracomment>The grid&apos;s tooltip: a click on a row opens that book of puzzles.</extracomment>
        <translation>klikk for å bytte</translation>
    </message>
    <message>
        <source>&amp;Setup Song</source>
        <extracomment>A big picture button (149 pixels wide): plays a song and shows fifteen puzzles in turn, one on each beat.</extracomment>
        <translation>&amp;Stillingssang</translation>
    </message>
    <message>
        <source>Happy Cats</source>
        <extracomment>A big picture button (105 pixels wide): a playful tune while cartoon mice walk and the pieces glide.</extracomment>
        <translation>Glade katter</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A big picture button (105 pixels wide): opens the puzzle on a board where the child plays it.</extracomment>
        <translation>S&amp;pill</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>A picture button (73 pixels wide): ends the program.</extracomment>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A hidden button that would show the next puzzle.</extracomment>
        <translation>&amp;Neste</translation>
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
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Show &amp;solution</source>
        <extracomment>Plays the puzzle&apos;s solution on the board, slowly.</extracomment>
        <translation>&amp;Vis løsning</translation>
    </message>
    <message>
        <source>&amp;Next puzzle</source>
        <translation>&amp;Neste oppgave</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <extracomment>A check box: whether the window says its words aloud.</extracomment>
        <translation>Sna&amp;kk</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2</source>
        <extracomment>The name of a puzzle that has none in the book; it is also said aloud.</extracomment>
        <translation>Bok %1, oppgave %2</translation>
    </message>
    <message>
        <source>Play - %1</source>
        <extracomment>The window&apos;s caption; %1 is the puzzle&apos;s name.</extracomment>
        <translation>Spill - %1</translation>
    </message>
    <message>
        <source>The mark of this puzzle could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the book file, %2 why it could not be written.</extracomment>
        <translation>Merket for denne oppgaven kunne ikke skrives til «%1»: %2</translation>
    </message>
    <message>
        <source>Pr&amp;int...</source>
        <comment>makes a worksheet of the book to print</comment>
        <translation>Skr&amp;iv ut...</translation>
    </message>
    <message>
        <source>Print a worksheet</source>
        <translation>Skriv ut et oppgaveark</translation>
    </message>
    <message>
        <source>A worksheet of this book&apos;s puzzles, to print or to save as a PDF file</source>
        <translation>Et oppgaveark med oppgavene i denne boka, til å skrive ut eller lagre som PDF</translation>
    </message>
    <message>
        <source>This book has no puzzles to print.</source>
        <translation>Denne boka har ingen oppgaver å skrive ut.</translation>
    </message>
    <message>
        <source>Printing is not possible on this computer: %1</source>
        <translation>Utskrift er ikke mulig på denne datamaskinen: %1</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Oppgavearket kunne ikke skrives ut.</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Hvit i trekket</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Svart i trekket</translation>
    </message>
    <message>
        <source>This puzzle has no solution to check. Move the pieces as you like.</source>
        <translation>Denne oppgaven har ingen løsning å sjekke. Flytt brikkene som du vil.</translation>
    </message>
    <message>
        <source>There is no puzzle here. Press Next puzzle.</source>
        <extracomment>&quot;Next puzzle&quot; is the caption of the window&apos;s button &quot;&amp;Next puzzle&quot;, without its &quot;&amp;&quot;.</extracomment>
        <translation>Her er det ingen oppgave. Trykk på «Neste oppgave».</translation>
    </message>
    <message>
        <source>Watch the solution.</source>
        <translation>Se på løsningen.</translation>
    </message>
    <message>
        <source>Now you try!</source>
        <translation>Nå er det din tur!</translation>
    </message>
    <message>
        <source>Choose what your pawn becomes.</source>
        <extracomment>A pawn has reached the last row; buttons with the four pieces it may become appear.</extracomment>
        <translation>Velg hva bonden din skal bli.</translation>
    </message>
    <message>
        <source>Every puzzle of this book is solved!</source>
        <translation>Alle oppgavene i denne boka er løst!</translation>
    </message>
    <message>
        <source>Move the white king on %1!</source>
        <translation>Flytt den hvite kongen som står på %1!</translation>
    </message>
    <message>
        <source>Move the white queen on %1!</source>
        <translation>Flytt den hvite dronningen som står på %1!</translation>
    </message>
    <message>
        <source>Move the white rook on %1!</source>
        <translation>Flytt det hvite tårnet som står på %1!</translation>
    </message>
    <message>
        <source>Move the white bishop on %1!</source>
        <translation>Flytt den hvite løperen som står på %1!</translation>
    </message>
    <message>
        <source>Move the white knight on %1!</source>
        <translation>Flytt den hvite springeren som står på %1!</translation>
    </message>
    <message>
        <source>Move the white pawn on %1!</source>
        <translation>Flytt den hvite bonden som står på %1!</translation>
    </message>
    <message>
        <source>Move the black king on %1!</source>
        <translation>Flytt den svarte kongen som står på %1!</translation>
    </message>
    <message>
        <source>Move the black queen on %1!</source>
        <translation>Flytt den svarte dronningen som står på %1!</translation>
    </message>
    <message>
        <source>Move the black rook on %1!</source>
        <translation>Flytt det svarte tårnet som står på %1!</translation>
    </message>
    <message>
        <source>Move the black bishop on %1!</source>
        <translation>Flytt den svarte løperen som står på %1!</translation>
    </message>
    <message>
        <source>Move the black knight on %1!</source>
        <translation>Flytt den svarte springeren som står på %1!</translation>
    </message>
    <message>
        <source>Move the black pawn on %1!</source>
        <translation>Flytt den svarte bonden som står på %1!</translation>
    </message>
    <message>
        <source>Move the white king from %1 to %2!</source>
        <extracomment>The second hint: %1 is the square the piece stands on, %2 the square it goes to.</extracomment>
        <translation>Flytt den hvite kongen fra %1 til %2!</translation>
    </message>
    <message>
        <source>Move the white queen from %1 to %2!</source>
        <translation>Flytt den hvite dronningen fra %1 til %2!</translation>
    </message>
    <message>
        <source>Move the white rook from %1 to %2!</source>
        <translation>Flytt det hvite tårnet fra %1 til %2!</translation>
    </message>
    <message>
        <source>Move the white bishop from %1 to %2!</source>
        <translation>Flytt den hvite løperen fra %1 til %2!</translation>
    </message>
    <message>
        <source>Move the white knight from %1 to %2!</source>
        <translation>Flytt den hvite springeren fra %1 til %2!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2!</source>
        <translation>Flytt den hvite bonden fra %1 til %2!</translation>
    </message>
    <message>
        <source>Move the black king from %1 to %2!</source>
        <translation>Flytt den svarte kongen fra %1 til %2!</translation>
    </message>
    <message>
        <source>Move the black queen from %1 to %2!</source>
        <translation>Flytt den svarte dronningen fra %1 til %2!</translation>
    </message>
    <message>
        <source>Move the black rook from %1 to %2!</source>
        <translation>Flytt det svarte tårnet fra %1 til %2!</translation>
    </message>
    <message>
        <source>Move the black bishop from %1 to %2!</source>
        <translation>Flytt den svarte løperen fra %1 til %2!</translation>
    </message>
    <message>
        <source>Move the black knight from %1 to %2!</source>
        <translation>Flytt den svarte springeren fra %1 til %2!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2!</source>
        <translation>Flytt den svarte bonden fra %1 til %2!</translation>
    </message>
    <message>
        <source>Hooray! You solved the puzzle!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Hurra! Du løste oppgaven!</translation>
    </message>
    <message>
        <source>Well done! That was the solution!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Bra jobba! Det var løsningen!</translation>
    </message>
    <message>
        <source>Great! You found it!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Flott! Du fant det!</translation>
    </message>
    <message>
        <source>Super! You solved it all by yourself!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Supert! Du klarte det helt selv!</translation>
    </message>
    <message>
        <source>Bravo! What a clever move!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Bravo! For et lurt trekk!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Prøv igjen!</translation>
    </message>
    <message>
        <source>Not this one. Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Ikke den. Prøv igjen!</translation>
    </message>
    <message>
        <source>Almost! Have another go!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Nesten! Prøv en gang til!</translation>
    </message>
    <message>
        <source>Look again: there is a better move!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Se en gang til: det finnes et bedre trekk!</translation>
    </message>
    <message>
        <source>Oops! Try once more!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Oi! Prøv på nytt!</translation>
    </message>
    <message>
        <source>Mate in one!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt i ett trekk!</translation>
    </message>
    <message>
        <source>Mate in two!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt i to trekk!</translation>
    </message>
    <message>
        <source>Mate in three!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt i tre trekk!</translation>
    </message>
    <message>
        <source>Mate in four!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt i fire trekk!</translation>
    </message>
    <message>
        <source>Mate in five!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt i fem trekk!</translation>
    </message>
    <message>
        <source>Mate in six!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt i seks trekk!</translation>
    </message>
    <message>
        <source>Mate in seven!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt i sju trekk!</translation>
    </message>
    <message>
        <source>Mate in eight!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt i åtte trekk!</translation>
    </message>
    <message>
        <source>Mate in nine!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt i ni trekk!</translation>
    </message>
    <message>
        <source>Mate in ten!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt i ti trekk!</translation>
    </message>
    <message numerus="yes">
        <source>Mate in %n moves!</source>
        <extracomment>The goal of a puzzle: checkmate (the end of a chess game) in more than ten moves.</extracomment>
        <translation>
            <numerusform>Matt i %n trekk!</numerusform>
            <numerusform>Matt i %n trekk!</numerusform>
        </translation>
    </message>
    <message>
        <source>Play to win!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and win&quot;.</extracomment>
        <translation>Spill for å vinne!</translation>
    </message>
    <message>
        <source>Play for a draw!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and draw&quot;.</extracomment>
        <translation>Spill for remis!</translation>
    </message>
    <message>
        <source>Win the queen!</source>
        <extracomment>The goal of a puzzle: take the other side&apos;s queen (the chess piece).</extracomment>
        <translation>Vinn dronningen!</translation>
    </message>
    <message>
        <source>Win a rook!</source>
        <extracomment>The goal of a puzzle: take a rook (the chess piece).</extracomment>
        <translation>Vinn et tårn!</translation>
    </message>
    <message>
        <source>Win a bishop!</source>
        <extracomment>The goal of a puzzle: take a bishop (the chess piece).</extracomment>
        <translation>Vinn en løper!</translation>
    </message>
    <message>
        <source>Win a knight!</source>
        <extracomment>The goal of a puzzle: take a knight (the chess piece, the horse).</extracomment>
        <translation>Vinn en springer!</translation>
    </message>
    <message>
        <source>Win a pawn!</source>
        <extracomment>The goal of a puzzle: take a pawn (the chess piece).</extracomment>
        <translation>Vinn en bonde!</translation>
    </message>
    <message>
        <source>Win a piece!</source>
        <extracomment>The goal of a puzzle: take one of the other side&apos;s pieces.</extracomment>
        <translation>Vinn en brikke!</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Who is to move, then the goal of the puzzle: &quot;White to move. Mate in two!&quot;</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Watch this move: %1</source>
        <extracomment>The third hint: the window plays the move for the child. %1 is the move in words (&quot;Rook to g7, check&quot;).</extracomment>
        <translation>Se på dette trekket: %1</translation>
    </message>
    <message>
        <source>You got there with a hint!</source>
        <extracomment>The line was played to its end, but a hint played one of its moves.</extracomment>
        <translation>Du klarte det med et hint!</translation>
    </message>
    <message>
        <source>hint: move this piece</source>
        <extracomment>Said by screen readers of the square whose piece the hint marks.</extracomment>
        <translation>hint: flytt denne brikken</translation>
    </message>
    <message>
        <source>hint: to this square</source>
        <extracomment>Said by screen readers of the square the hint&apos;s piece goes to.</extracomment>
        <translation>hint: til denne ruten</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s description for screen readers: %1 its piece (&quot;white rook&quot; or &quot;empty&quot;), %2 what the hint says of it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Missed ones</source>
        <extracomment>Button: goes through the puzzles marked missed (X), one after the other.</extracomment>
        <translation>&amp;Bommede oppgaver</translation>
    </message>
    <message>
        <source>No missed ones</source>
        <extracomment>The same button, disabled, when no puzzle of the book is marked missed.</extracomment>
        <translation>Ingen bommede</translation>
    </message>
    <message>
        <source>Let&apos;s try the ones you missed!</source>
        <extracomment>Said as the window opens the first of the puzzles the child missed.</extracomment>
        <translation>Nå prøver vi oppgavene du bommet på!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a rook!</source>
        <extracomment>The second hint when a pawn must become another piece: %1 is the square the pawn stands on, %2 the square it goes to.</extracomment>
        <translation>Flytt den hvite bonden fra %1 til %2, og gjør den til tårn!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a bishop!</source>
        <translation>Flytt den hvite bonden fra %1 til %2, og gjør den til løper!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a knight!</source>
        <translation>Flytt den hvite bonden fra %1 til %2, og gjør den til springer!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a queen!</source>
        <translation>Flytt den hvite bonden fra %1 til %2, og gjør den til dronning!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a rook!</source>
        <translation>Flytt den svarte bonden fra %1 til %2, og gjør den til tårn!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a bishop!</source>
        <translation>Flytt den svarte bonden fra %1 til %2, og gjør den til løper!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a knight!</source>
        <translation>Flytt den svarte bonden fra %1 til %2, og gjør den til springer!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a queen!</source>
        <translation>Flytt den svarte bonden fra %1 til %2, og gjør den til dronning!</translation>
    </message>
    <message>
        <source>Checkmate!</source>
        <extracomment>The line above the board when the puzzle is solved with a checkmate (chess).</extracomment>
        <translation>Sjakkmatt!</translation>
    </message>
    <message>
        <source>Solved!</source>
        <extracomment>The line above the board when the puzzle is solved and its last move is no checkmate.</extracomment>
        <translation>Løst!</translation>
    </message>
    <message>
        <source>Watch...</source>
        <extracomment>The line above the board while the window plays the solution by itself.</extracomment>
        <translation>Se på...</translation>
    </message>
    <message>
        <source>Good move! Now the next one.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Godt trekk! Nå det neste.</translation>
    </message>
    <message>
        <source>Yes! Now find the next move.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Ja! Finn det neste trekket.</translation>
    </message>
    <message>
        <source>Right! What comes next?</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Riktig! Hva kommer nå?</translation>
    </message>
    <message>
        <source>Nice one! Keep going!</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Flott! Fortsett sånn!</translation>
    </message>
    <message>
        <source>That piece belongs to Black. Move a white one!</source>
        <extracomment>Said when the child, playing white, clicks on a black piece.</extracomment>
        <translation>Den brikken er svart. Flytt en hvit!</translation>
    </message>
    <message>
        <source>That piece belongs to White. Move a black one!</source>
        <extracomment>Said when the child, playing black, clicks on a white piece.</extracomment>
        <translation>Den brikken er hvit. Flytt en svart!</translation>
    </message>
    <message>
        <source>It cannot go there. Pick a marked square!</source>
        <extracomment>Said when the child clicks a square the chosen piece cannot move to; the squares it can reach are marked.</extracomment>
        <translation>Dit kan den ikke gå. Velg en merket rute!</translation>
    </message>
    <message>
        <source>On to book %1!</source>
        <extracomment>Said as the window opens a puzzle of the next book. %1 is the book&apos;s number.</extracomment>
        <translation>Videre til bok %1!</translation>
    </message>
    <message>
        <source>Skip to the &amp;end</source>
        <comment>button while the solution plays itself: plays the rest at once</comment>
        <translation>Til sl&amp;utten</translation>
    </message>
    <message>
        <source>Plays the rest of the solution at once</source>
        <translation>Spiller resten av løsningen med en gang</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BookFileWriter</name>
    <message>
        <source>the file is larger than any puzzle book (%1 bytes)</source>
        <extracomment>Why a puzzle book could not be changed; %1 is a number of bytes.</extracomment>
        <translation>het bestand is groter dan welk puzzelboek ook (%1 bytes)</translation>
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
        <translation>de regel van boek %1, puzzel %2 is niet meer de puzzel die geopend werd; het boek is intussen veranderd</translation>
    </message>
    <message>
        <source>the record of book %1, puzzle %2 is cut short before its mark</source>
        <translation>de regel van boek %1, puzzel %2 houdt op voor het teken</translation>
    </message>
    <message>
        <source>book %1 has 1 puzzle, so there is no puzzle %2</source>
        <translation>boek %1 heeft maar 1 puzzel, dus er is geen puzzel %2</translation>
    </message>
    <message numerus="yes">
        <source>book %1 has %n puzzles, so there is no puzzle %2</source>
        <extracomment>%1 is a book&apos;s number, %n how many puzzles it has (not 1), %2 the puzzle that was asked for.</extracomment>
        <translation>
            <numerusform>boek %1 heeft maar %n puzzel, dus er is geen puzzel %2</numerusform>
            <numerusform>boek %1 heeft maar %n puzzels, dus er is geen puzzel %2</numerusform>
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
        <translation>het kan niet gelezen worden: %1</translation>
    </message>
    <message>
        <source>it is larger than any puzzle book</source>
        <translation>het is groter dan welk puzzelboek ook</translation>
    </message>
    <message>
        <source>its lines do not all end in CR LF, so the program would not find all its puzzles</source>
        <translation>niet al zijn regels eindigen op CR LF, dus het programma zou niet al zijn puzzels vinden</translation>
    </message>
    <message>
        <source>it holds %1 puzzles, more than the %2 the program holds</source>
        <extracomment>%1 is the number of puzzles in the file, %2 how many the program holds (301).</extracomment>
        <translation>het heeft %1 puzzels, meer dan de %2 die het programma kan bevatten</translation>
    </message>
    <message>
        <source>it holds no puzzle of books 1 to 5</source>
        <translation>het heeft geen puzzel van de boeken 1 tot 5</translation>
    </message>
    <message>
        <source>The book &quot;%1&quot; cannot be given: %2.</source>
        <extracomment>%1 is the book&apos;s name, %2 why it cannot be given.</extracomment>
        <translation>Het boek ‘%1’ kan niet gegeven worden: %2.</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <extracomment>%1 is the player&apos;s book file, %2 the system&apos;s or the lock&apos;s reason.</extracomment>
        <translation>Het boek %1 kon niet geschreven worden: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackPage</name>
    <message>
        <source>This book has no puzzles.</source>
        <translation>Dit boek heeft geen puzzels.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Puzzel %1</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Opgelost</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Gemist</translation>
    </message>
    <message>
        <source>Missed puzzles</source>
        <translation>Gemiste puzzels</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Boek %1</translation>
    </message>
    <message>
        <source>The puzzle book %1 could not be read (%2), so there is nothing to show here yet.</source>
        <translation>Het puzzelboek %1 kon niet gelezen worden (%2), dus hier valt nog niets te zien.</translation>
    </message>
    <message>
        <source>The puzzle book %1 cannot be read as it is: its lines end the way most editors save them. The command %2 mends it.</source>
        <translation>Het puzzelboek %1 kan zo niet gelezen worden: de regels eindigen zoals de meeste editors ze opslaan. De opdracht %2 herstelt het.</translation>
    </message>
    <message>
        <source>Read just now from the puzzle book %1.</source>
        <translation>Zojuist gelezen uit het puzzelboek %1.</translation>
    </message>
    <message>
        <source>Solved so far: %1 of %2 puzzles.</source>
        <translation>Tot nu toe opgelost: %1 van de %2 puzzels.</translation>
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
        <translation>een programma dat net begint zijn slot te schrijven</translation>
    </message>
    <message>
        <source>%1 on the computer %2, process %3</source>
        <extracomment>%1 is a program&apos;s name (&quot;mimble&quot;, &quot;mimble-book&quot;), %2 a computer&apos;s name, %3 a process number.</extracomment>
        <translation>%1 op de computer %2, proces %3</translation>
    </message>
    <message>
        <source>there is no permission to make the lock file %1</source>
        <translation>er is geen toestemming om het slotbestand %1 te maken</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made (is the disk full?)</source>
        <translation>het slotbestand %1 kon niet gemaakt worden (is de schijf vol?)</translation>
    </message>
    <message>
        <source>another program (%1) was changing it and did not finish within %2 seconds, so nothing was written; try again in a moment</source>
        <extracomment>%1 says which program holds the lock, %2 is a number of seconds.</extracomment>
        <translation>een ander programma (%1) was het bestand aan het veranderen en was na %2 seconden niet klaar, dus er is niets geschreven; probeer het zo meteen opnieuw</translation>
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
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be read: %2</source>
        <translation>De map van %1 kan niet gelezen worden: %2</translation>
    </message>
    <message>
        <source>The puzzle book of %1 cannot be read: %2 (%3)</source>
        <translation>Het puzzelboek van %1 kan niet gelezen worden: %2 (%3)</translation>
    </message>
    <message>
        <source>The players&apos; folder %1 cannot be made.</source>
        <translation>De map van de spelers %1 kan niet gemaakt worden.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be made in %2: %3</source>
        <translation>De map van %1 kan niet in %2 gemaakt worden: %3</translation>
    </message>
    <message>
        <source>The settings of %1 could not be written in %2.</source>
        <translation>De instellingen van %1 konden niet in %2 geschreven worden.</translation>
    </message>
    <message>
        <source>The folder of %1 could not be put in place in %2.</source>
        <translation>De map van %1 kon niet op zijn plaats in %2 gezet worden.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: the folder %2 could not be renamed.</source>
        <translation>%1 kon geen andere naam krijgen: de map %2 kon niet hernoemd worden.</translation>
    </message>
    <message>
        <source>%1 is the only player: there must always be one.</source>
        <translation>%1 is de enige speler: er moet er altijd één zijn.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>De map %1 kan niet gemaakt worden.</translation>
    </message>
    <message>
        <source>%1 could not be moved aside to %2.</source>
        <translation>%1 kon niet opzij gezet worden naar %2.</translation>
    </message>
    <message>
        <source>The sample book %1 cannot be read: %2</source>
        <translation>Het voorbeeldboek %1 kan niet gelezen worden: %2</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <translation>Het boek %1 kon niet geschreven worden: %2</translation>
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
        <translation>Typ de naam van de speler.</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %n characters.</source>
        <translation>
            <numerusform>Een naam mag hoogstens %n teken hebben.</numerusform>
            <numerusform>Een naam mag hoogstens %n tekens hebben.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a player with this name.</source>
        <translation>Er is al een speler met deze naam.</translation>
    </message>
    <message>
        <source>A name cannot start with a dot.</source>
        <translation>Een naam mag niet met een punt beginnen.</translation>
    </message>
    <message>
        <source>A name cannot hold any of the characters / \ : * ? &quot; &lt; &gt; |, nor tabs or line breaks.</source>
        <translation>Een naam mag geen van de tekens / \ : * ? &quot; &lt; &gt; | bevatten, en ook geen tabs of regeleinden.</translation>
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
        <translation>Kat</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Hond</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Konijn</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Beer</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Vos</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Uil</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Kikker</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguïn</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Leeuw</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Muis</translation>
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
        <translation>mimble: --player heeft de naam van een speler nodig.</translation>
    </message>
    <message>
        <source>mimble: there is no player called &quot;%1&quot;. The players are: %2.</source>
        <translation>mimble: er is geen speler die ‘%1’ heet. De spelers zijn: %2.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be opened: %2</source>
        <translation>De map van %1 kan niet geopend worden: %2</translation>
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
        <translation>Het puzzelboek ‘%1’ in de map ‘%2’ kon niet gelezen worden: %3</translation>
    </message>
    <message>
        <source>The puzzle book &quot;%1&quot; in the folder &quot;%2&quot; could not be read as a book: its lines do not end with CR LF. &quot;mimble-book check %1&quot; tells why.</source>
        <extracomment>%1 is the book&apos;s file name, %2 its folder; &quot;mimble-book check&quot; is a command and stays as it is.</extracomment>
        <translation>Het puzzelboek ‘%1’ in de map ‘%2’ kon niet als boek gelezen worden: de regels eindigen niet op CR LF. ‘mimble-book check %1’ vertelt waarom.</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The heading of the grid&apos;s first column, which holds the books&apos; numbers: at most two narrow letters, 15 pixels in small type.</extracomment>
        <translation>Nr</translation>
    </message>
    <message>
        <source>No puzzles. Load a different book</source>
        <extracomment>The book of the grid&apos;s row that was clicked holds no puzzle.</extracomment>
        <translation>Geen puzzels. Laad een ander boek</translation>
    </message>
    <message>
        <source>Every puzzle is done, but part of %1 could not be read (its lines do not all end in CR LF), so the book was left as it is. &quot;mimble-book check&quot; tells why.</source>
        <translation>Alle puzzels zijn opgelost, maar een deel van %1 kon niet gelezen worden (niet alle regels eindigen op CR LF), dus het boek is gelaten zoals het was. ‘mimble-book check’ vertelt waarom.</translation>
    </message>
    <message>
        <source>Every puzzle is done, but the puzzle book holds %1 puzzles and only %2 can be reset, so the book was left as it is.</source>
        <translation>Alle puzzels zijn opgelost, maar het puzzelboek heeft %1 puzzels en er kunnen er maar %2 opnieuw open, dus het boek is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>The puzzle book %1 was changed by another program meanwhile, so it was left as it is.</source>
        <translation>Het puzzelboek %1 is intussen door een ander programma veranderd, dus het is gelaten zoals het was.</translation>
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
        <translation>Snelheid van de stukken meten...</translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <extracomment>Every puzzle of every book is solved: all of them are made open again.</extracomment>
        <translation>Alles opnieuw. Even wachten...</translation>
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
        <translation>Koning naar %1</translation>
    </message>
    <message>
        <source>Queen to %1</source>
        <translation>Dame naar %1</translation>
    </message>
    <message>
        <source>Rook to %1</source>
        <translation>Toren naar %1</translation>
    </message>
    <message>
        <source>Bishop to %1</source>
        <translation>Loper naar %1</translation>
    </message>
    <message>
        <source>Knight to %1</source>
        <translation>Paard naar %1</translation>
    </message>
    <message>
        <source>Pawn to %1</source>
        <translation>Pion naar %1</translation>
    </message>
    <message>
        <source>King takes the queen on %1</source>
        <translation>De koning slaat de dame op %1</translation>
    </message>
    <message>
        <source>King takes the rook on %1</source>
        <translation>De koning slaat de toren op %1</translation>
    </message>
    <message>
        <source>King takes the bishop on %1</source>
        <translation>De koning slaat de loper op %1</translation>
    </message>
    <message>
        <source>King takes the knight on %1</source>
        <translation>De koning slaat het paard op %1</translation>
    </message>
    <message>
        <source>King takes the pawn on %1</source>
        <translation>De koning slaat de pion op %1</translation>
    </message>
    <message>
        <source>Queen takes the queen on %1</source>
        <translation>De dame slaat de dame op %1</translation>
    </message>
    <message>
        <source>Queen takes the rook on %1</source>
        <translation>De dame slaat de toren op %1</translation>
    </message>
    <message>
        <source>Queen takes the bishop on %1</source>
        <translation>De dame slaat de loper op %1</translation>
    </message>
    <message>
        <source>Queen takes the knight on %1</source>
        <translation>De dame slaat het paard op %1</translation>
    </message>
    <message>
        <source>Queen takes the pawn on %1</source>
        <translation>De dame slaat de pion op %1</translation>
    </message>
    <message>
        <source>Rook takes the queen on %1</source>
        <translation>De toren slaat de dame op %1</translation>
    </message>
    <message>
        <source>Rook takes the rook on %1</source>
        <translation>De toren slaat de toren op %1</translation>
    </message>
    <message>
        <source>Rook takes the bishop on %1</source>
        <translation>De toren slaat de loper op %1</translation>
    </message>
    <message>
        <source>Rook takes the knight on %1</source>
        <translation>De toren slaat het paard op %1</translation>
    </message>
    <message>
        <source>Rook takes the pawn on %1</source>
        <translation>De toren slaat de pion op %1</translation>
    </message>
    <message>
        <source>Bishop takes the queen on %1</source>
        <translation>De loper slaat de dame op %1</translation>
    </message>
    <message>
        <source>Bishop takes the rook on %1</source>
        <translation>De loper slaat de toren op %1</translation>
    </message>
    <message>
        <source>Bishop takes the bishop on %1</source>
        <translation>De loper slaat de loper op %1</translation>
    </message>
    <message>
        <source>Bishop takes the knight on %1</source>
        <translation>De loper slaat het paard op %1</translation>
    </message>
    <message>
        <source>Bishop takes the pawn on %1</source>
        <translation>De loper slaat de pion op %1</translation>
    </message>
    <message>
        <source>Knight takes the queen on %1</source>
        <translation>Het paard slaat de dame op %1</translation>
    </message>
    <message>
        <source>Knight takes the rook on %1</source>
        <translation>Het paard slaat de toren op %1</translation>
    </message>
    <message>
        <source>Knight takes the bishop on %1</source>
        <translation>Het paard slaat de loper op %1</translation>
    </message>
    <message>
        <source>Knight takes the knight on %1</source>
        <translation>Het paard slaat het paard op %1</translation>
    </message>
    <message>
        <source>Knight takes the pawn on %1</source>
        <translation>Het paard slaat de pion op %1</translation>
    </message>
    <message>
        <source>Pawn takes the queen on %1</source>
        <translation>De pion slaat de dame op %1</translation>
    </message>
    <message>
        <source>Pawn takes the rook on %1</source>
        <translation>De pion slaat de toren op %1</translation>
    </message>
    <message>
        <source>Pawn takes the bishop on %1</source>
        <translation>De pion slaat de loper op %1</translation>
    </message>
    <message>
        <source>Pawn takes the knight on %1</source>
        <translation>De pion slaat het paard op %1</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1</source>
        <translation>De pion slaat de pion op %1</translation>
    </message>
    <message>
        <source>%1, and becomes a queen</source>
        <translation>%1, en wordt een dame</translation>
    </message>
    <message>
        <source>%1, and becomes a rook</source>
        <translation>%1, en wordt een toren</translation>
    </message>
    <message>
        <source>%1, and becomes a bishop</source>
        <translation>%1, en wordt een loper</translation>
    </message>
    <message>
        <source>%1, and becomes a knight</source>
        <translation>%1, en wordt een paard</translation>
    </message>
    <message>
        <source>Castling on the king&apos;s side</source>
        <translation>Korte rokade</translation>
    </message>
    <message>
        <source>Castling on the queen&apos;s side</source>
        <translation>Lange rokade</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1 and goes to %2</source>
        <extracomment>En passant: %1 is the square of the pawn taken, %2 the square the pawn goes to.</extracomment>
        <translation>De pion slaat de pion op %1 en gaat naar %2</translation>
    </message>
    <message>
        <source>%1, checkmate!</source>
        <translation>%1, schaakmat!</translation>
    </message>
    <message>
        <source>%1, check</source>
        <translation>%1, schaak</translation>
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
        <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message numerus="yes">
        <source>Mate in %n</source>
        <comment>the goal of a puzzle</comment>
        <translation>
            <numerusform>Mat in %n zet</numerusform>
            <numerusform>Mat in %n zetten</numerusform>
        </translation>
    </message>
    <message>
        <source>Play and win</source>
        <comment>the goal of a puzzle</comment>
        <translation>Speel en win</translation>
    </message>
    <message>
        <source>Play and draw</source>
        <comment>the goal of a puzzle</comment>
        <translation>Speel en maak remise</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Wit is aan zet</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Zwart is aan zet</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwoord:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>(The book gives no solution.)</source>
        <translation>(Het boek geeft geen oplossing.)</translation>
    </message>
    <message>
        <source>Chess puzzles, book %1</source>
        <translation>Schaakpuzzels, boek %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>Answers, continued</source>
        <translation>Antwoorden (vervolg)</translation>
    </message>
</context>
<context>
    <name>mimble::AuxiliaryWindows</name>
    <message>
        <source>The feedback page cannot be shown: the web viewer is not installed.</source>
        <extracomment>&quot;FeedBack&quot; was chosen, but the program&apos;s web viewer module is missing.</extracomment>
        <translation>De pagina voor ouders kan niet getoond worden: de webviewer is niet geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>mimble::CourseFile</name>
    <message>
        <source>there is no goal sentence &quot;%1&quot;</source>
        <translation>er is geen doelzin &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a pawn stands on %1, on the first or last row</source>
        <translation>er staat een pion op %1, op de eerste of laatste rij</translation>
    </message>
    <message>
        <source>a side has more than one king</source>
        <translation>een kleur heeft meer dan één koning</translation>
    </message>
    <message>
        <source>White must be to move</source>
        <translation>wit moet aan zet zijn</translation>
    </message>
    <message>
        <source>Black is in check while White is to move</source>
        <translation>zwart staat schaak terwijl wit aan zet is</translation>
    </message>
    <message>
        <source>White has no move</source>
        <translation>wit heeft geen zet</translation>
    </message>
    <message>
        <source>the cheese on %1 lies under a piece or twice</source>
        <translation>de kaas op %1 ligt onder een stuk of staat er twee keer</translation>
    </message>
    <message>
        <source>a level with cheese ends when it is eaten (&quot;end: cheese&quot;), and only such a level</source>
        <translation>een level met kaas eindigt als die op is („end: cheese”), en alleen zo’n level</translation>
    </message>
    <message>
        <source>&quot;end: setup&quot; is for a level with a &quot;target&quot;</source>
        <translation>„end: setup” hoort bij een level met een „target”</translation>
    </message>
    <message>
        <source>the piece on %1 is not on the target board</source>
        <translation>het stuk op %1 staat niet op het doelbord</translation>
    </message>
    <message>
        <source>a level with a &quot;target&quot; ends with &quot;end: setup&quot; alone, without cheese or answer</source>
        <translation>een level met een „target” eindigt alleen met „end: setup”, zonder kaas of antwoord</translation>
    </message>
    <message>
        <source>the level is done before the solution&apos;s move %1</source>
        <translation>het level is al klaar vóór zet %1 van de oplossing</translation>
    </message>
    <message>
        <source>the solution&apos;s move %1 is not allowed or does not stand</source>
        <translation>zet %1 van de oplossing mag niet of blijft niet staan</translation>
    </message>
    <message>
        <source>the solution does not reach the goal</source>
        <translation>de oplossing haalt het doel niet</translation>
    </message>
    <message>
        <source>the solution takes %1 moves, more than the %2 for three stars</source>
        <translation>de oplossing kost %1 zetten, meer dan de %2 voor drie sterren</translation>
    </message>
    <message>
        <source>there is no name for the stage &quot;%1&quot;</source>
        <translation>er is geen naam voor de etappe „%1”</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; has no level</source>
        <translation>de etappe „%1” heeft geen level</translation>
    </message>
    <message>
        <source></source>
        <comment>Faults in the file of the course &quot;First steps&quot;, shown to a parent or teacher who edited it. The words in quotes and the keys before a colon (position, goal, cheese, stars, answer, end, miss, solution, target) are the file&apos;s own words: keep them in English.</comment>
        <translation></translation>
    </message>
    <message>
        <source>the level should be called &quot;%1-%2&quot;</source>
        <translation>het level zou „%1-%2” moeten heten</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>onbekende sleutel „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>„%1” staat er twee keer</translation>
    </message>
    <message>
        <source>the level has no &quot;%1&quot;</source>
        <translation>het level heeft geen „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position</source>
        <translation>„%1” is geen stelling</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square</source>
        <translation>„%1” is geen veld</translation>
    </message>
    <message>
        <source>&quot;stars&quot; needs three counts of moves, each at least the one before</source>
        <translation>„stars” heeft drie aantallen zetten nodig, elk minstens zo groot als het vorige</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither &quot;take&quot; nor a move</source>
        <translation>„%1” is geen „take” en geen zet</translation>
    </message>
    <message>
        <source>unknown end &quot;%1&quot;</source>
        <translation>onbekend einde „%1”</translation>
    </message>
    <message>
        <source>&quot;end&quot; names no end</source>
        <translation>„end” noemt geen einde</translation>
    </message>
    <message>
        <source>&quot;miss&quot; is &quot;stays&quot; or &quot;back&quot;</source>
        <translation>„miss” is „stays” of „back”</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A fault in the course file: %1 is the number of the line, %2 what is wrong there.</extracomment>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; is there twice</source>
        <translation>de etappe „%1” staat er twee keer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no name for a stage</source>
        <translation>„%1” is geen naam voor een etappe</translation>
    </message>
    <message>
        <source>a level before the first stage</source>
        <translation>een level vóór de eerste etappe</translation>
    </message>
    <message>
        <source>this line is not &quot;key: value&quot;</source>
        <translation>deze regel is geen „sleutel: waarde”</translation>
    </message>
    <message>
        <source>a key outside a level</source>
        <translation>een sleutel buiten een level</translation>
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
        <translation>Breng de toren naar elk stukje kaas!</translation>
    </message>
    <message>
        <source>Take the bishop to every piece of cheese!</source>
        <comment>the bishop moves diagonally</comment>
        <translation>Breng de loper naar elk stukje kaas!</translation>
    </message>
    <message>
        <source>Take the queen to every piece of cheese!</source>
        <comment>the queen moves straight and diagonally</comment>
        <translation>Breng de dame naar elk stukje kaas!</translation>
    </message>
    <message>
        <source>Take the king to every piece of cheese!</source>
        <comment>the king moves one square</comment>
        <translation>Breng de koning naar elk stukje kaas!</translation>
    </message>
    <message>
        <source>Take the knight to every piece of cheese!</source>
        <comment>the knight jumps</comment>
        <translation>Breng het paard naar elk stukje kaas!</translation>
    </message>
    <message>
        <source>Take the pawn to the cheese! It walks straight ahead, one square at a time.</source>
        <comment>the first level of the pawn</comment>
        <translation>Breng de pion naar de kaas! Hij loopt rechtdoor, één veld per keer.</translation>
    </message>
    <message>
        <source>On its very first move a pawn may take two steps. Take it to the cheese!</source>
        <comment>the pawn&apos;s double step from its starting row</comment>
        <translation>Bij zijn allereerste zet mag een pion twee stappen doen. Breng hem naar de kaas!</translation>
    </message>
    <message>
        <source>Take the pawns to every piece of cheese!</source>
        <comment>two pawns on the board</comment>
        <translation>Breng de pionnen naar elk stukje kaas!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row: there it becomes a new piece!</source>
        <comment>promotion: a pawn that reaches the far side becomes a queen, rook, bishop or knight</comment>
        <translation>Breng de pion naar de laatste rij: daar wordt hij een nieuw stuk!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row, then eat all the cheese with your new piece!</source>
        <comment>promotion, then the new piece collects cheese</comment>
        <translation>Breng de pion naar de laatste rij en eet dan alle kaas op met je nieuwe stuk!</translation>
    </message>
    <message>
        <source>Take all the black pieces!</source>
        <comment>the black pieces stand still and the child&apos;s pieces take them</comment>
        <translation>Sla alle zwarte stukken!</translation>
    </message>
    <message>
        <source>Eat the cheese, but never stop where a black piece can take you!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>Eet de kaas op, maar blijf nooit staan waar een zwart stuk je kan slaan!</translation>
    </message>
    <message>
        <source>Take the black pieces, but do not let them take yours!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>Sla de zwarte stukken, maar laat ze jouw stukken niet slaan!</translation>
    </message>
    <message>
        <source>Give check: attack the black king!</source>
        <comment>check (chess): the king is attacked</comment>
        <translation>Geef schaak: val de zwarte koning aan!</translation>
    </message>
    <message>
        <source>Your king is in check! Move it to a safe square.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Je koning staat schaak! Zet hem op een veilig veld.</translation>
    </message>
    <message>
        <source>Your king is in check! Take the piece that gives check.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Je koning staat schaak! Sla het stuk dat schaak geeft.</translation>
    </message>
    <message>
        <source>Your king is in check! Put a piece in the way.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Je koning staat schaak! Zet er een stuk tussen.</translation>
    </message>
    <message>
        <source>Checkmate in one move!</source>
        <comment>checkmate (chess): the king is attacked and cannot escape</comment>
        <translation>Schaakmat in één zet!</translation>
    </message>
    <message>
        <source>Castle on the king&apos;s side: the king jumps two squares towards the rook!</source>
        <comment>castling (chess), the short side</comment>
        <translation>Doe de korte rokade: de koning springt twee velden naar de toren!</translation>
    </message>
    <message>
        <source>Now castle on the queen&apos;s side!</source>
        <comment>castling (chess), the long side</comment>
        <translation>Doe nu de lange rokade!</translation>
    </message>
    <message>
        <source>Castle! Find the side where the king is allowed to.</source>
        <comment>castling (chess): it is not allowed on one of the two sides</comment>
        <translation>Rokeer! Zoek de kant waar de koning het mag.</translation>
    </message>
    <message>
        <source>The rook on h1 has moved before, so it cannot castle any more. Castle with the other rook!</source>
        <comment>castling (chess) is allowed only with a king and rook that have not moved yet</comment>
        <translation>De toren op h1 heeft al gezet en mag niet meer rokeren. Rokeer met de andere toren!</translation>
    </message>
    <message>
        <source>The black pawn just jumped past yours. Take it en passant!</source>
        <comment>en passant (chess): the capture of a pawn that has just made its double step; use the name chess books for children use in your language</comment>
        <translation>De zwarte pion sprong net langs de jouwe. Sla hem en passant!</translation>
    </message>
    <message>
        <source>Step forward with your pawn, then take the black pawn en passant!</source>
        <comment>en passant (chess); the black pawn makes its double step after the child&apos;s move</comment>
        <translation>Zet je pion naar voren en sla daarna de zwarte pion en passant!</translation>
    </message>
    <message>
        <source>Find the move after which Black cannot move and is not in check: that is stalemate!</source>
        <comment>stalemate (chess): a draw, the side to move has no move and is not in check</comment>
        <translation>Zoek de zet waarna zwart niet kan zetten en niet schaak staat: dat is pat!</translation>
    </message>
    <message>
        <source>Checkmate in one move, but watch out: no stalemate!</source>
        <comment>checkmate and stalemate (chess)</comment>
        <translation>Schaakmat in één zet, maar let op: geen pat!</translation>
    </message>
    <message>
        <source>Eat all the cheese, but always leave the black king a square to go to!</source>
        <comment>a king with no move and no check is stalemate, a draw</comment>
        <translation>Eet alle kaas op, maar laat de zwarte koning altijd een veld om heen te gaan!</translation>
    </message>
    <message>
        <source>Put the white pawns on their row!</source>
        <comment>setting up the chess board: the child places pieces on their starting squares</comment>
        <translation>Zet de witte pionnen op hun rij!</translation>
    </message>
    <message>
        <source>Put the rooks, knights and bishops in their places!</source>
        <comment>setting up the chess board</comment>
        <translation>Zet de torens, paarden en lopers op hun plaats!</translation>
    </message>
    <message>
        <source>Put the queen on her own colour and the king beside her!</source>
        <comment>setting up the chess board: the white queen stands on a light square</comment>
        <translation>Zet de dame op haar eigen kleur en de koning naast haar!</translation>
    </message>
    <message>
        <source>Now set up the black pieces!</source>
        <comment>setting up the chess board</comment>
        <translation>Zet nu de zwarte stukken klaar!</translation>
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
        <translation>Het cursusbestand %1 kan niet worden gelezen (%2). De cursus die in het programma zit, wordt gebruikt.</translation>
    </message>
    <message>
        <source>The course file %1 has a fault, so the course built into the program is used. %2</source>
        <extracomment>%1 is the file, %2 its first fault (&quot;Line 12: ...&quot;).</extracomment>
        <translation>Het cursusbestand %1 bevat een fout, daarom wordt de cursus gebruikt die in het programma zit. %2</translation>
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
        <translation>De toren</translation>
    </message>
    <message>
        <source>The bishop</source>
        <comment>the chess piece</comment>
        <translation>De loper</translation>
    </message>
    <message>
        <source>The queen</source>
        <comment>the chess piece</comment>
        <translation>De dame</translation>
    </message>
    <message>
        <source>The king</source>
        <comment>the chess piece</comment>
        <translation>De koning</translation>
    </message>
    <message>
        <source>The knight</source>
        <comment>the chess piece, the horse</comment>
        <translation>Het paard</translation>
    </message>
    <message>
        <source>The pawn</source>
        <comment>the chess piece</comment>
        <translation>De pion</translation>
    </message>
    <message>
        <source>Taking</source>
        <comment>taking the other side&apos;s pieces</comment>
        <translation>Slaan</translation>
    </message>
    <message>
        <source>Keep them safe</source>
        <comment>keeping one&apos;s pieces where they cannot be taken</comment>
        <translation>Veilig houden</translation>
    </message>
    <message>
        <source>Check</source>
        <comment>check (chess)</comment>
        <translation>Schaak</translation>
    </message>
    <message>
        <source>Out of check</source>
        <comment>getting one&apos;s king out of check</comment>
        <translation>Uit het schaak</translation>
    </message>
    <message>
        <source>Checkmate</source>
        <comment>checkmate (chess)</comment>
        <translation>Schaakmat</translation>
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
        <translation>Pat</translation>
    </message>
    <message>
        <source>Setting up the board</source>
        <comment>placing the pieces on their starting squares</comment>
        <translation>Het bord klaarzetten</translation>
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
        <translation>Het sterrenbestand %1 kan niet worden gelezen (%2). De cursus opent zonder zijn sterren, en nieuwe sterren worden niet over het bestand heen geschreven.</translation>
    </message>
    <message>
        <source>Some lines of the stars file %1 could not be read. The stars of the other lines are kept.</source>
        <translation>Sommige regels van het sterrenbestand %1 konden niet worden gelezen. De sterren van de andere regels blijven bewaard.</translation>
    </message>
    <message>
        <source>The stars file %1 is in use by another program. The new stars are kept while the program runs.</source>
        <translation>Het sterrenbestand %1 wordt door een ander programma gebruikt. De nieuwe sterren blijven bewaard zolang het programma draait.</translation>
    </message>
    <message>
        <source>The stars could not be written to %1 (%2). They are kept while the program runs.</source>
        <translation>De sterren konden niet in %1 worden geschreven (%2). Ze blijven bewaard zolang het programma draait.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>er kan niet in de map worden geschreven</translation>
    </message>
    <message>
        <source>The stars file %1 is damaged and could not be copied aside, so it is not written over. The new stars are kept while the program runs.</source>
        <translation>Het sterrenbestand %1 is beschadigd en kon niet apart worden gekopieerd, daarom wordt het niet overschreven. De nieuwe sterren blijven bewaard zolang het programma draait.</translation>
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
        <translation>De toren gaat recht vooruit, achteruit of opzij, zo ver als hij wil.</translation>
    </message>
    <message>
        <source>The bishop moves diagonally, as far as it likes.</source>
        <translation>De loper gaat schuin, zo ver als hij wil.</translation>
    </message>
    <message>
        <source>The queen moves straight or diagonally, as far as she likes.</source>
        <translation>De dame gaat recht of schuin, zo ver als ze wil.</translation>
    </message>
    <message>
        <source>The king moves just one square, in any direction.</source>
        <translation>De koning gaat maar één veld, in elke richting.</translation>
    </message>
    <message>
        <source>The knight jumps: two squares one way, then one square to the side.</source>
        <translation>Het paard springt: twee velden in één richting, dan één veld opzij.</translation>
    </message>
    <message>
        <source>The pawn walks straight ahead and takes diagonally forward.</source>
        <extracomment>How a pawn moves (chess).</extracomment>
        <translation>De pion loopt rechtdoor en slaat schuin naar voren.</translation>
    </message>
    <message>
        <source>Oh no, Black took your queen! Let&apos;s start again and keep her safe.</source>
        <translation>O nee, zwart heeft je dame geslagen! We beginnen opnieuw, en houd haar veilig.</translation>
    </message>
    <message>
        <source>Oh no, Black took your rook! Let&apos;s start again and keep it safe.</source>
        <translation>O nee, zwart heeft je toren geslagen! We beginnen opnieuw, en houd hem veilig.</translation>
    </message>
    <message>
        <source>Oh no, Black took your bishop! Let&apos;s start again and keep it safe.</source>
        <translation>O nee, zwart heeft je loper geslagen! We beginnen opnieuw, en houd hem veilig.</translation>
    </message>
    <message>
        <source>Oh no, Black took your knight! Let&apos;s start again and keep it safe.</source>
        <translation>O nee, zwart heeft je paard geslagen! We beginnen opnieuw, en houd het veilig.</translation>
    </message>
    <message>
        <source>Oh no, Black took your pawn! Let&apos;s start again and keep it safe.</source>
        <translation>O nee, zwart heeft je pion geslagen! We beginnen opnieuw, en houd hem veilig.</translation>
    </message>
    <message>
        <source>The rooks stand in the corners.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where it does not start.</extracomment>
        <translation>De torens staan in de hoeken.</translation>
    </message>
    <message>
        <source>The knights stand next to the rooks.</source>
        <translation>De paarden staan naast de torens.</translation>
    </message>
    <message>
        <source>The bishops stand next to the knights.</source>
        <translation>De lopers staan naast de paarden.</translation>
    </message>
    <message>
        <source>The queen stands on the middle square of her own colour.</source>
        <translation>De dame staat op het middelste veld van haar eigen kleur.</translation>
    </message>
    <message>
        <source>The king stands in the middle, next to the queen.</source>
        <translation>De koning staat in het midden, naast de dame.</translation>
    </message>
    <message>
        <source>The pawns stand in the row in front of the other pieces.</source>
        <translation>De pionnen staan op de rij voor de andere stukken.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Goed gedaan!</translation>
    </message>
    <message>
        <source>Hooray, you did it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Hoera, het is je gelukt!</translation>
    </message>
    <message>
        <source>Super!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Super!</translation>
    </message>
    <message>
        <source>Great, that&apos;s it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Geweldig, zo is het!</translation>
    </message>
    <message>
        <source>Yum!</source>
        <extracomment>Said when a piece eats a piece of cheese.</extracomment>
        <translation>Mmm, lekker!</translation>
    </message>
    <message>
        <source>You play the white pieces. Move one of them!</source>
        <extracomment>The child tried to move a black piece or an empty square.</extracomment>
        <translation>Jij speelt met de witte stukken. Zet er een!</translation>
    </message>
    <message>
        <source>One of your own pieces stands there already.</source>
        <extracomment>The child tried to move a piece onto a square where another white piece stands.</extracomment>
        <translation>Daar staat al een van je eigen stukken.</translation>
    </message>
    <message>
        <source>Another piece is in the way.</source>
        <translation>Er staat een ander stuk in de weg.</translation>
    </message>
    <message>
        <source>Your king is in check! First get it out of check.</source>
        <extracomment>Check (chess): the child&apos;s king is attacked and the move does not help it.</extracomment>
        <translation>Je koning staat schaak! Haal hem eerst uit het schaak.</translation>
    </message>
    <message>
        <source>Not there: your king would be in check!</source>
        <translation>Niet daar: dan staat je koning schaak!</translation>
    </message>
    <message>
        <source>The king may not castle out of check, through check or into check.</source>
        <extracomment>Castling (chess) is not allowed while the king is attacked or when it would cross or land on an attacked square.</extracomment>
        <translation>De koning mag niet rokeren uit schaak, door schaak heen of in schaak.</translation>
    </message>
    <message>
        <source>This king and rook cannot castle any more: one of them has moved already.</source>
        <translation>Deze koning en toren mogen niet meer rokeren: een van beide heeft al gezet.</translation>
    </message>
    <message>
        <source>That is not check yet. Attack the black king!</source>
        <translation>Dat is nog geen schaak. Val de zwarte koning aan!</translation>
    </message>
    <message>
        <source>That is not checkmate yet. Look again!</source>
        <translation>Dat is nog geen schaakmat. Kijk nog eens!</translation>
    </message>
    <message>
        <source>Check! But the king can still get away. Look again!</source>
        <translation>Schaak! Maar de koning kan nog ontsnappen. Kijk nog eens!</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you take the piece that gives check?</source>
        <translation>Je koning is nu veilig, maar kun je het stuk slaan dat schaak geeft?</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you put a piece in the way?</source>
        <translation>Je koning is nu veilig, maar kun je er een stuk tussen zetten?</translation>
    </message>
    <message>
        <source>To castle, move the king two squares towards a rook.</source>
        <translation>Om te rokeren zet je de koning twee velden naar een toren.</translation>
    </message>
    <message>
        <source>Take the black pawn en passant: your pawn goes to the square it jumped over.</source>
        <extracomment>En passant (chess): the pawn that takes goes to the square the black pawn jumped over.</extracomment>
        <translation>Sla de zwarte pion en passant: je pion gaat naar het veld dat hij oversprong.</translation>
    </message>
    <message>
        <source>Black can still move. Look for a move that leaves it none, without check!</source>
        <translation>Zwart kan nog zetten. Zoek een zet waarna zwart geen zet meer heeft, zonder schaak!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, so the game would be a draw. Try another move!</source>
        <extracomment>Stalemate (chess): the side to move has no move and is not in check; the game is a draw.</extracomment>
        <translation>Pat! Zwart kan niet zetten, dus het zou remise worden. Probeer een andere zet!</translation>
    </message>
    <message>
        <source>Good try! Look again.</source>
        <translation>Goed geprobeerd! Kijk nog eens.</translation>
    </message>
    <message>
        <source>That was a long way round. Let&apos;s start this level again!</source>
        <translation>Dat was een hele omweg. We beginnen dit level opnieuw!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, and the game is a draw. Let&apos;s start again!</source>
        <translation>Pat! Zwart kan niet zetten, en het is remise. We beginnen opnieuw!</translation>
    </message>
    <message>
        <source>Checkmate! But this time the goal is another one. Let&apos;s start again!</source>
        <translation>Schaakmat! Maar deze keer is het doel iets anders. We beginnen opnieuw!</translation>
    </message>
    <message>
        <source>You have no move left. Let&apos;s start again!</source>
        <translation>Je hebt geen zet meer. We beginnen opnieuw!</translation>
    </message>
    <message>
        <source>Another piece stands there already.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where another piece stands.</extracomment>
        <translation>Daar staat al een ander stuk.</translation>
    </message>
    <message>
        <source>Three stars! Perfect!</source>
        <extracomment>A level of the course is done in the fewest moves: three stars, the most there are.</extracomment>
        <translation>Drie sterren! Perfect!</translation>
    </message>
    <message>
        <source>Two stars! Can you do it in fewer moves?</source>
        <extracomment>A level done with a few moves more than the fewest.</extracomment>
        <translation>Twee sterren! Lukt het met minder zetten?</translation>
    </message>
    <message>
        <source>One star! Play it again with fewer moves for more stars.</source>
        <extracomment>A level done with many moves more than the fewest.</extracomment>
        <translation>Eén ster! Speel het nog eens met minder zetten voor meer sterren.</translation>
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
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>witte koning</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>witte dame</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>witte toren</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>witte loper</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>wit paard</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>witte pion</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>zwarte koning</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>zwarte dame</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>zwarte toren</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>zwarte loper</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>zwart paard</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>zwarte pion</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square with no piece on it.</extracomment>
        <translation>leeg</translation>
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
        <translation>Sp&amp;elers...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Speler: %1</translation>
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
        <translation>Wie speelt er?</translation>
    </message>
    <message>
        <source>Pla&amp;yers...</source>
        <translation>Sp&amp;elers...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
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
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Plaatje:</translation>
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
        <translation>Spelers</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Toevoegen...</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Wijzigen...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Verwijderen...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nieuwe speler</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 wijzigen</translation>
    </message>
    <message>
        <source>%1 is playing now. Choose another player at the next start to remove %1.</source>
        <translation>%1 speelt nu. Kies bij de volgende start een andere speler om %1 te verwijderen.</translation>
    </message>
    <message>
        <source>Remove %1? The puzzles %1 has solved are kept in the folder %2.</source>
        <translation>%1 verwijderen? De puzzels die %1 heeft opgelost, blijven in de map %2.</translation>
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
        <translation>To&amp;ren</translation>
    </message>
    <message>
        <source>&amp;Bishop</source>
        <translation>&amp;Loper</translation>
    </message>
    <message>
        <source>&amp;Knight</source>
        <extracomment>The chess piece.</extracomment>
        <translation>&amp;Paard</translation>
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
        <translation>Over Quarnel</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The name screen readers give the picture at the top of the box.</extracomment>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Closes the box (a button 98 pixels wide).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the computer&apos;s system information program (a button 97 pixels wide).</extracomment>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Free for children to enjoy.</source>
        <extracomment>A one-line notice, 149 pixels wide.</extracomment>
        <translation>Gratis, voor kinderen.</translation>
    </message>
    <message>
        <source>Made for young chess players by the Darara r Uvire team. The puzzles are classic chess positions. Share it freely!</source>
        <extracomment>A notice of a few lines, 258 by 55 pixels; Darara r Uvire is a name.</extracomment>
        <translation>Gemaakt voor jonge schakers door het team van Darara r Uvire. De puzzels zijn klassieke schaakstellingen. Geef het gerust door!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 is the program&apos;s version number: 1.0.0.</extracomment>
        <translation>Versie %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>mimble::frmBrowser</name>
    <message>
        <source>Feedback page</source>
        <extracomment>The name screen readers give the page for parents in the viewer.</extracomment>
        <translation>Pagina voor ouders</translation>
    </message>
    <message>
        <source>Working...</source>
        <extracomment>The page window&apos;s caption while the page loads.</extracomment>
        <translation>Bezig met laden...</translation>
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
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The first panel of the viewer&apos;s status bar; the others show the date and the time.</extracomment>
        <translation>Status</translation>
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
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;FeedBack</source>
        <extracomment>A command in the menu bar: opens a page for parents (what the program does, how the child is doing).</extracomment>
        <translation>Ou&amp;ders</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command in the menu bar: opens the About box.</extracomment>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The name screen readers give the board picture.</extracomment>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <extracomment>The name screen readers give the grid of the puzzles&apos; marks.</extracomment>
        <translation>Puzzels</translation>
    </message>
    <message>
        <source>click to change</source>
        <extracomment>The grid&apos;s tooltip: a click on a row opens that book of puzzles.</extracomment>
        <translation>klik om te wisselen</translation>
    </message>
    <message>
        <source>&amp;Setup Song</source>
        <extracomment>A big picture button (149 pixels wide): plays a song and shows fifteen puzzles in turn, one on each beat.</extracomment>
        <translation>Op&amp;stellied</translation>
    </message>
    <message>
        <source>Happy Cats</source>
        <extracomment>A big picture button (105 pixels wide): a playful tune while cartoon mice walk and the pieces glide.</extracomment>
        <translation>Vrolijke katten</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A big picture button (105 pixels wide): opens the puzzle on a board where the child plays it.</extracomment>
        <translation>S&amp;pelen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>A picture button (73 pixels wide): ends the program.</extracomment>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A hidden button that would show the next puzzle.</extracomment>
        <translation>&amp;Volgende</translation>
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
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>Show &amp;solution</source>
        <extracomment>Plays the puzzle&apos;s solution on the board, slowly.</extracomment>
        <translation>&amp;Oplossing tonen</translation>
    </message>
    <message>
        <source>&amp;Next puzzle</source>
        <translation>&amp;Volgende puzzel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sl&amp;uiten</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <extracomment>A check box: whether the window says its words aloud.</extracomment>
        <translation>&amp;Spreken</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2</source>
        <extracomment>The name of a puzzle that has none in the book; it is also said aloud.</extracomment>
        <translation>Boek %1, puzzel %2</translation>
    </message>
    <message>
        <source>Play - %1</source>
        <extracomment>The window&apos;s caption; %1 is the puzzle&apos;s name.</extracomment>
        <translation>Spelen - %1</translation>
    </message>
    <message>
        <source>The mark of this puzzle could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the book file, %2 why it could not be written.</extracomment>
        <translation>Het teken van deze puzzel kon niet in ‘%1’ geschreven worden: %2</translation>
    </message>
    <message>
        <source>Pr&amp;int...</source>
        <comment>makes a worksheet of the book to print</comment>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>Print a worksheet</source>
        <translation>Een werkblad afdrukken</translation>
    </message>
    <message>
        <source>A worksheet of this book&apos;s puzzles, to print or to save as a PDF file</source>
        <translation>Een werkblad met de puzzels van dit boek, om af te drukken of als pdf op te slaan</translation>
    </message>
    <message>
        <source>This book has no puzzles to print.</source>
        <translation>Dit boek heeft geen puzzels om af te drukken.</translation>
    </message>
    <message>
        <source>Printing is not possible on this computer: %1</source>
        <translation>Afdrukken kan niet op deze computer: %1</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Het werkblad kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Wit is aan zet</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Zwart is aan zet</translation>
    </message>
    <message>
        <source>This puzzle has no solution to check. Move the pieces as you like.</source>
        <translation>Deze puzzel heeft geen oplossing om na te kijken. Zet de stukken zoals je wilt.</translation>
    </message>
    <message>
        <source>There is no puzzle here. Press Next puzzle.</source>
        <extracomment>&quot;Next puzzle&quot; is the caption of the window&apos;s button &quot;&amp;Next puzzle&quot;, without its &quot;&amp;&quot;.</extracomment>
        <translation>Hier is geen puzzel. Druk op ‘Volgende puzzel’.</translation>
    </message>
    <message>
        <source>Watch the solution.</source>
        <translation>Kijk naar de oplossing.</translation>
    </message>
    <message>
        <source>Now you try!</source>
        <translation>Nu jij!</translation>
    </message>
    <message>
        <source>Choose what your pawn becomes.</source>
        <extracomment>A pawn has reached the last row; buttons with the four pieces it may become appear.</extracomment>
        <translation>Kies wat je pion wordt.</translation>
    </message>
    <message>
        <source>Every puzzle of this book is solved!</source>
        <translation>Alle puzzels van dit boek zijn opgelost!</translation>
    </message>
    <message>
        <source>Move the white king on %1!</source>
        <translation>Zet de witte koning die op %1 staat!</translation>
    </message>
    <message>
        <source>Move the white queen on %1!</source>
        <translation>Zet de witte dame die op %1 staat!</translation>
    </message>
    <message>
        <source>Move the white rook on %1!</source>
        <translation>Zet de witte toren die op %1 staat!</translation>
    </message>
    <message>
        <source>Move the white bishop on %1!</source>
        <translation>Zet de witte loper die op %1 staat!</translation>
    </message>
    <message>
        <source>Move the white knight on %1!</source>
        <translation>Zet het witte paard dat op %1 staat!</translation>
    </message>
    <message>
        <source>Move the white pawn on %1!</source>
        <translation>Zet de witte pion die op %1 staat!</translation>
    </message>
    <message>
        <source>Move the black king on %1!</source>
        <translation>Zet de zwarte koning die op %1 staat!</translation>
    </message>
    <message>
        <source>Move the black queen on %1!</source>
        <translation>Zet de zwarte dame die op %1 staat!</translation>
    </message>
    <message>
        <source>Move the black rook on %1!</source>
        <translation>Zet de zwarte toren die op %1 staat!</translation>
    </message>
    <message>
        <source>Move the black bishop on %1!</source>
        <translation>Zet de zwarte loper die op %1 staat!</translation>
    </message>
    <message>
        <source>Move the black knight on %1!</source>
        <translation>Zet het zwarte paard dat op %1 staat!</translation>
    </message>
    <message>
        <source>Move the black pawn on %1!</source>
        <translation>Zet de zwarte pion die op %1 staat!</translation>
    </message>
    <message>
        <source>Move the white king from %1 to %2!</source>
        <extracomment>The second hint: %1 is the square the piece stands on, %2 the square it goes to.</extracomment>
        <translation>Zet de witte koning van %1 naar %2!</translation>
    </message>
    <message>
        <source>Move the white queen from %1 to %2!</source>
        <translation>Zet de witte dame van %1 naar %2!</translation>
    </message>
    <message>
        <source>Move the white rook from %1 to %2!</source>
        <translation>Zet de witte toren van %1 naar %2!</translation>
    </message>
    <message>
        <source>Move the white bishop from %1 to %2!</source>
        <translation>Zet de witte loper van %1 naar %2!</translation>
    </message>
    <message>
        <source>Move the white knight from %1 to %2!</source>
        <translation>Zet het witte paard van %1 naar %2!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2!</source>
        <translation>Zet de witte pion van %1 naar %2!</translation>
    </message>
    <message>
        <source>Move the black king from %1 to %2!</source>
        <translation>Zet de zwarte koning van %1 naar %2!</translation>
    </message>
    <message>
        <source>Move the black queen from %1 to %2!</source>
        <translation>Zet de zwarte dame van %1 naar %2!</translation>
    </message>
    <message>
        <source>Move the black rook from %1 to %2!</source>
        <translation>Zet de zwarte toren van %1 naar %2!</translation>
    </message>
    <message>
        <source>Move the black bishop from %1 to %2!</source>
        <translation>Zet de zwarte loper van %1 naar %2!</translation>
    </message>
    <message>
        <source>Move the black knight from %1 to %2!</source>
        <translation>Zet het zwarte paard van %1 naar %2!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2!</source>
        <translation>Zet de zwarte pion van %1 naar %2!</translation>
    </message>
    <message>
        <source>Hooray! You solved the puzzle!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Hoera! Je hebt de puzzel opgelost!</translation>
    </message>
    <message>
        <source>Well done! That was the solution!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Goed gedaan! Dat was de oplossing!</translation>
    </message>
    <message>
        <source>Great! You found it!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Geweldig! Je hebt hem gevonden!</translation>
    </message>
    <message>
        <source>Super! You solved it all by yourself!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Super! Helemaal zelf opgelost!</translation>
    </message>
    <message>
        <source>Bravo! What a clever move!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Bravo! Wat een slimme zet!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Probeer het nog eens!</translation>
    </message>
    <message>
        <source>Not this one. Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Deze niet. Probeer het nog eens!</translation>
    </message>
    <message>
        <source>Almost! Have another go!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Bijna! Nog een keer!</translation>
    </message>
    <message>
        <source>Look again: there is a better move!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Kijk nog eens: er is een betere zet!</translation>
    </message>
    <message>
        <source>Oops! Try once more!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Oeps! Probeer het opnieuw!</translation>
    </message>
    <message>
        <source>Mate in one!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat in één zet!</translation>
    </message>
    <message>
        <source>Mate in two!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat in twee zetten!</translation>
    </message>
    <message>
        <source>Mate in three!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat in drie zetten!</translation>
    </message>
    <message>
        <source>Mate in four!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat in vier zetten!</translation>
    </message>
    <message>
        <source>Mate in five!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat in vijf zetten!</translation>
    </message>
    <message>
        <source>Mate in six!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat in zes zetten!</translation>
    </message>
    <message>
        <source>Mate in seven!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat in zeven zetten!</translation>
    </message>
    <message>
        <source>Mate in eight!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat in acht zetten!</translation>
    </message>
    <message>
        <source>Mate in nine!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat in negen zetten!</translation>
    </message>
    <message>
        <source>Mate in ten!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat in tien zetten!</translation>
    </message>
    <message numerus="yes">
        <source>Mate in %n moves!</source>
        <extracomment>The goal of a puzzle: checkmate (the end of a chess game) in more than ten moves.</extracomment>
        <translation>
            <numerusform>Mat in %n zet!</numerusform>
            <numerusform>Mat in %n zetten!</numerusform>
        </translation>
    </message>
    <message>
        <source>Play to win!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and win&quot;.</extracomment>
        <translation>Speel om te winnen!</translation>
    </message>
    <message>
        <source>Play for a draw!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and draw&quot;.</extracomment>
        <translation>Speel voor gelijkspel!</translation>
    </message>
    <message>
        <source>Win the queen!</source>
        <extracomment>The goal of a puzzle: take the other side&apos;s queen (the chess piece).</extracomment>
        <translation>Win de dame!</translation>
    </message>
    <message>
        <source>Win a rook!</source>
        <extracomment>The goal of a puzzle: take a rook (the chess piece).</extracomment>
        <translation>Win een toren!</translation>
    </message>
    <message>
        <source>Win a bishop!</source>
        <extracomment>The goal of a puzzle: take a bishop (the chess piece).</extracomment>
        <translation>Win een loper!</translation>
    </message>
    <message>
        <source>Win a knight!</source>
        <extracomment>The goal of a puzzle: take a knight (the chess piece, the horse).</extracomment>
        <translation>Win een paard!</translation>
    </message>
    <message>
        <source>Win a pawn!</source>
        <extracomment>The goal of a puzzle: take a pawn (the chess piece).</extracomment>
        <translation>Win een pion!</translation>
    </message>
    <message>
        <source>Win a piece!</source>
        <extracomment>The goal of a puzzle: take one of the other side&apos;s pieces.</extracomment>
        <translation>Win een stuk!</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Who is to move, then the goal of the puzzle: &quot;White to move. Mate in two!&quot;</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Watch this move: %1</source>
        <extracomment>The third hint: the window plays the move for the child. %1 is the move in words (&quot;Rook to g7, check&quot;).</extracomment>
        <translation>Kijk naar deze zet: %1</translation>
    </message>
    <message>
        <source>You got there with a hint!</source>
        <extracomment>The line was played to its end, but a hint played one of its moves.</extracomment>
        <translation>Met een tip is het gelukt!</translation>
    </message>
    <message>
        <source>hint: move this piece</source>
        <extracomment>Said by screen readers of the square whose piece the hint marks.</extracomment>
        <translation>tip: zet dit stuk</translation>
    </message>
    <message>
        <source>hint: to this square</source>
        <extracomment>Said by screen readers of the square the hint&apos;s piece goes to.</extracomment>
        <translation>tip: naar dit veld</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s description for screen readers: %1 its piece (&quot;white rook&quot; or &quot;empty&quot;), %2 what the hint says of it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Missed ones</source>
        <extracomment>Button: goes through the puzzles marked missed (X), one after the other.</extracomment>
        <translation>&amp;Gemiste puzzels</translation>
    </message>
    <message>
        <source>No missed ones</source>
        <extracomment>The same button, disabled, when no puzzle of the book is marked missed.</extracomment>
        <translation>Geen gemiste</translation>
    </message>
    <message>
        <source>Let&apos;s try the ones you missed!</source>
        <extracomment>Said as the window opens the first of the puzzles the child missed.</extracomment>
        <translation>Laten we de gemiste puzzels proberen!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a rook!</source>
        <extracomment>The second hint when a pawn must become another piece: %1 is the square the pawn stands on, %2 the square it goes to.</extracomment>
        <translation>Zet de witte pion van %1 naar %2 en maak er een toren van!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a bishop!</source>
        <translation>Zet de witte pion van %1 naar %2 en maak er een loper van!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a knight!</source>
        <translation>Zet de witte pion van %1 naar %2 en maak er een paard van!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a queen!</source>
        <translation>Zet de witte pion van %1 naar %2 en maak er een dame van!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a rook!</source>
        <translation>Zet de zwarte pion van %1 naar %2 en maak er een toren van!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a bishop!</source>
        <translation>Zet de zwarte pion van %1 naar %2 en maak er een loper van!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a knight!</source>
        <translation>Zet de zwarte pion van %1 naar %2 en maak er een paard van!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a queen!</source>
        <translation>Zet de zwarte pion van %1 naar %2 en maak er een dame van!</translation>
    </message>
    <message>
        <source>Checkmate!</source>
        <extracomment>The line above the board when the puzzle is solved with a checkmate (chess).</extracomment>
        <translation>Schaakmat!</translation>
    </message>
    <message>
        <source>Solved!</source>
        <extracomment>The line above the board when the puzzle is solved and its last move is no checkmate.</extracomment>
        <translation>Opgelost!</translation>
    </message>
    <message>
        <source>Watch...</source>
        <extracomment>The line above the board while the window plays the solution by itself.</extracomment>
        <translation>Kijk maar...</translation>
    </message>
    <message>
        <source>Good move! Now the next one.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Goede zet! Nu de volgende.</translation>
    </message>
    <message>
        <source>Yes! Now find the next move.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Ja! Zoek nu de volgende zet.</translation>
    </message>
    <message>
        <source>Right! What comes next?</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Goed zo! Wat komt er nu?</translation>
    </message>
    <message>
        <source>Nice one! Keep going!</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Knap! Ga zo door!</translation>
    </message>
    <message>
        <source>That piece belongs to Black. Move a white one!</source>
        <extracomment>Said when the child, playing white, clicks on a black piece.</extracomment>
        <translation>Dat stuk is van Zwart. Zet een wit stuk!</translation>
    </message>
    <message>
        <source>That piece belongs to White. Move a black one!</source>
        <extracomment>Said when the child, playing black, clicks on a white piece.</extracomment>
        <translation>Dat stuk is van Wit. Zet een zwart stuk!</translation>
    </message>
    <message>
        <source>It cannot go there. Pick a marked square!</source>
        <extracomment>Said when the child clicks a square the chosen piece cannot move to; the squares it can reach are marked.</extracomment>
        <translation>Daar kan het niet heen. Kies een gemarkeerd veld!</translation>
    </message>
    <message>
        <source>On to book %1!</source>
        <extracomment>Said as the window opens a puzzle of the next book. %1 is the book&apos;s number.</extracomment>
        <translation>Door naar boek %1!</translation>
    </message>
    <message>
        <source>Skip to the &amp;end</source>
        <comment>button while the solution plays itself: plays the rest at once</comment>
        <translation>&amp;Naar het einde</translation>
    </message>
    <message>
        <source>Plays the rest of the solution at once</source>
        <translation>Speelt de rest van de oplossing meteen</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BookFileWriter</name>
    <message>
        <source>the file is larger than any puzzle book (%1 bytes)</source>
        <extracomment>Why a puzzle book could not be changed; %1 is a number of bytes.</extracomment>
        <translation>die Datei ist größer als jedes Rätselbuch (%1 Bytes)</translation>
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
        <translation>der Eintrag von Buch %1, Rätsel %2 ist nicht mehr das geöffnete Rätsel; das Buch wurde inzwischen geändert</translation>
    </message>
    <message>
        <source>the record of book %1, puzzle %2 is cut short before its mark</source>
        <translation>der Eintrag von Buch %1, Rätsel %2 endet vor seiner Markierung</translation>
    </message>
    <message>
        <source>book %1 has 1 puzzle, so there is no puzzle %2</source>
        <translation>Buch %1 hat nur 1 Rätsel, also gibt es kein Rätsel %2</translation>
    </message>
    <message numerus="yes">
        <source>book %1 has %n puzzles, so there is no puzzle %2</source>
        <extracomment>%1 is a book&apos;s number, %n how many puzzles it has (not 1), %2 the puzzle that was asked for.</extracomment>
        <translation>
            <numerusform>Buch %1 hat nur %n Rätsel, also gibt es kein Rätsel %2</numerusform>
            <numerusform>Buch %1 hat nur %n Rätsel, also gibt es kein Rätsel %2</numerusform>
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
        <translation>es kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is larger than any puzzle book</source>
        <translation>es ist größer als jedes Rätselbuch</translation>
    </message>
    <message>
        <source>its lines do not all end in CR LF, so the program would not find all its puzzles</source>
        <translation>nicht alle seine Zeilen enden mit CR LF, darum fände das Programm nicht alle seine Rätsel</translation>
    </message>
    <message>
        <source>it holds %1 puzzles, more than the %2 the program holds</source>
        <extracomment>%1 is the number of puzzles in the file, %2 how many the program holds (301).</extracomment>
        <translation>es enthält %1 Rätsel, mehr als die %2, die das Programm fasst</translation>
    </message>
    <message>
        <source>it holds no puzzle of books 1 to 5</source>
        <translation>es enthält kein Rätsel der Bücher 1 bis 5</translation>
    </message>
    <message>
        <source>The book &quot;%1&quot; cannot be given: %2.</source>
        <extracomment>%1 is the book&apos;s name, %2 why it cannot be given.</extracomment>
        <translation>Das Buch „%1“ kann nicht weitergegeben werden: %2.</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <extracomment>%1 is the player&apos;s book file, %2 the system&apos;s or the lock&apos;s reason.</extracomment>
        <translation>Das Buch %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackPage</name>
    <message>
        <source>This book has no puzzles.</source>
        <translation>Dieses Buch hat keine Rätsel.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Rätsel %1</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verpasst</translation>
    </message>
    <message>
        <source>Missed puzzles</source>
        <translation>Verpasste Rätsel</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Buch %1</translation>
    </message>
    <message>
        <source>The puzzle book %1 could not be read (%2), so there is nothing to show here yet.</source>
        <translation>Das Rätselbuch %1 konnte nicht gelesen werden (%2), darum gibt es hier noch nichts zu sehen.</translation>
    </message>
    <message>
        <source>The puzzle book %1 cannot be read as it is: its lines end the way most editors save them. The command %2 mends it.</source>
        <translation>Das Rätselbuch %1 kann so nicht gelesen werden: Seine Zeilen enden so, wie die meisten Editoren sie speichern. Der Befehl %2 bringt es in Ordnung.</translation>
    </message>
    <message>
        <source>Read just now from the puzzle book %1.</source>
        <translation>Gerade eben aus dem Rätselbuch %1 gelesen.</translation>
    </message>
    <message>
        <source>Solved so far: %1 of %2 puzzles.</source>
        <translation>Bisher gelöst: %1 von %2 Rätseln.</translation>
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
        <translation>ein Programm, das gerade erst seine Sperre anlegt</translation>
    </message>
    <message>
        <source>%1 on the computer %2, process %3</source>
        <extracomment>%1 is a program&apos;s name (&quot;mimble&quot;, &quot;mimble-book&quot;), %2 a computer&apos;s name, %3 a process number.</extracomment>
        <translation>%1 auf dem Computer %2, Prozess %3</translation>
    </message>
    <message>
        <source>there is no permission to make the lock file %1</source>
        <translation>es gibt keine Berechtigung, die Sperrdatei %1 anzulegen</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made (is the disk full?)</source>
        <translation>die Sperrdatei %1 konnte nicht angelegt werden (ist der Datenträger voll?)</translation>
    </message>
    <message>
        <source>another program (%1) was changing it and did not finish within %2 seconds, so nothing was written; try again in a moment</source>
        <extracomment>%1 says which program holds the lock, %2 is a number of seconds.</extracomment>
        <translation>ein anderes Programm (%1) änderte die Datei gerade und wurde in %2 Sekunden nicht fertig, darum wurde nichts geschrieben; bitte gleich noch einmal versuchen</translation>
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
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be read: %2</source>
        <translation>Der Ordner von %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The puzzle book of %1 cannot be read: %2 (%3)</source>
        <translation>Das Rätselbuch von %1 kann nicht gelesen werden: %2 (%3)</translation>
    </message>
    <message>
        <source>The players&apos; folder %1 cannot be made.</source>
        <translation>Der Ordner der Spieler %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be made in %2: %3</source>
        <translation>Der Ordner von %1 kann nicht in %2 angelegt werden: %3</translation>
    </message>
    <message>
        <source>The settings of %1 could not be written in %2.</source>
        <translation>Die Einstellungen von %1 konnten nicht in %2 geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder of %1 could not be put in place in %2.</source>
        <translation>Der Ordner von %1 konnte nicht an seinen Platz in %2 gebracht werden.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: the folder %2 could not be renamed.</source>
        <translation>%1 konnte nicht umbenannt werden: Der Ordner %2 ließ sich nicht umbenennen.</translation>
    </message>
    <message>
        <source>%1 is the only player: there must always be one.</source>
        <translation>%1 ist der einzige Spieler: Einen muss es immer geben.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 could not be moved aside to %2.</source>
        <translation>%1 konnte nicht nach %2 beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The sample book %1 cannot be read: %2</source>
        <translation>Das Beispielbuch %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <translation>Das Buch %1 konnte nicht geschrieben werden: %2</translation>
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
        <translation>Bitte den Namen des Spielers eingeben.</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %n characters.</source>
        <translation>
            <numerusform>Ein Name darf höchstens %n Zeichen haben.</numerusform>
            <numerusform>Ein Name darf höchstens %n Zeichen haben.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a player with this name.</source>
        <translation>Es gibt schon einen Spieler mit diesem Namen.</translation>
    </message>
    <message>
        <source>A name cannot start with a dot.</source>
        <translation>Ein Name darf nicht mit einem Punkt beginnen.</translation>
    </message>
    <message>
        <source>A name cannot hold any of the characters / \ : * ? &quot; &lt; &gt; |, nor tabs or line breaks.</source>
        <translation>Ein Name darf keines der Zeichen / \ : * ? &quot; &lt; &gt; | enthalten, auch keine Tabulatoren oder Zeilenumbrüche.</translation>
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
        <translation>Katze</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Hase</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Bär</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Fuchs</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Eule</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Frosch</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguin</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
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
        <translation>mimble: --player braucht den Namen eines Spielers.</translation>
    </message>
    <message>
        <source>mimble: there is no player called &quot;%1&quot;. The players are: %2.</source>
        <translation>mimble: Es gibt keinen Spieler namens „%1“. Die Spieler sind: %2.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be opened: %2</source>
        <translation>Der Ordner von %1 kann nicht geöffnet werden: %2</translation>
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
        <translation>Das Rätselbuch „%1“ im Ordner „%2“ konnte nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>The puzzle book &quot;%1&quot; in the folder &quot;%2&quot; could not be read as a book: its lines do not end with CR LF. &quot;mimble-book check %1&quot; tells why.</source>
        <extracomment>%1 is the book&apos;s file name, %2 its folder; &quot;mimble-book check&quot; is a command and stays as it is.</extracomment>
        <translation>Das Rätselbuch „%1“ im Ordner „%2“ konnte nicht als Buch gelesen werden: Seine Zeilen enden nicht mit CR LF. „mimble-book check %1“ sagt, warum.</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The heading of the grid&apos;s first column, which holds the books&apos; numbers: at most two narrow letters, 15 pixels in small type.</extracomment>
        <translation>Nr</translation>
    </message>
    <message>
        <source>No puzzles. Load a different book</source>
        <extracomment>The book of the grid&apos;s row that was clicked holds no puzzle.</extracomment>
        <translation>Keine Rätsel. Lade ein anderes Buch</translation>
    </message>
    <message>
        <source>Every puzzle is done, but part of %1 could not be read (its lines do not all end in CR LF), so the book was left as it is. &quot;mimble-book check&quot; tells why.</source>
        <translation>Alle Rätsel sind gelöst, aber ein Teil von %1 konnte nicht gelesen werden (nicht alle Zeilen enden mit CR LF), darum bleibt das Buch, wie es ist. „mimble-book check“ sagt, warum.</translation>
    </message>
    <message>
        <source>Every puzzle is done, but the puzzle book holds %1 puzzles and only %2 can be reset, so the book was left as it is.</source>
        <translation>Alle Rätsel sind gelöst, aber das Rätselbuch enthält %1 Rätsel und nur %2 können wieder geöffnet werden, darum bleibt das Buch, wie es ist.</translation>
    </message>
    <message>
        <source>The puzzle book %1 was changed by another program meanwhile, so it was left as it is.</source>
        <translation>Das Rätselbuch %1 wurde inzwischen von einem anderen Programm geändert, darum bleibt es, wie es ist.</translation>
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
        <translation>Das Figurentempo wird gemessen...</translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <extracomment>Every puzzle of every book is solved: all of them are made open again.</extracomment>
        <translation>Alles von vorn. Bitte warten...</translation>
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
        <translation>König nach %1</translation>
    </message>
    <message>
        <source>Queen to %1</source>
        <translation>Dame nach %1</translation>
    </message>
    <message>
        <source>Rook to %1</source>
        <translation>Turm nach %1</translation>
    </message>
    <message>
        <source>Bishop to %1</source>
        <translation>Läufer nach %1</translation>
    </message>
    <message>
        <source>Knight to %1</source>
        <translation>Springer nach %1</translation>
    </message>
    <message>
        <source>Pawn to %1</source>
        <translation>Bauer nach %1</translation>
    </message>
    <message>
        <source>King takes the queen on %1</source>
        <translation>König schlägt die Dame auf %1</translation>
    </message>
    <message>
        <source>King takes the rook on %1</source>
        <translation>König schlägt den Turm auf %1</translation>
    </message>
    <message>
        <source>King takes the bishop on %1</source>
        <translation>König schlägt den Läufer auf %1</translation>
    </message>
    <message>
        <source>King takes the knight on %1</source>
        <translation>König schlägt den Springer auf %1</translation>
    </message>
    <message>
        <source>King takes the pawn on %1</source>
        <translation>König schlägt den Bauern auf %1</translation>
    </message>
    <message>
        <source>Queen takes the queen on %1</source>
        <translation>Dame schlägt die Dame auf %1</translation>
    </message>
    <message>
        <source>Queen takes the rook on %1</source>
        <translation>Dame schlägt den Turm auf %1</translation>
    </message>
    <message>
        <source>Queen takes the bishop on %1</source>
        <translation>Dame schlägt den Läufer auf %1</translation>
    </message>
    <message>
        <source>Queen takes the knight on %1</source>
        <translation>Dame schlägt den Springer auf %1</translation>
    </message>
    <message>
        <source>Queen takes the pawn on %1</source>
        <translation>Dame schlägt den Bauern auf %1</translation>
    </message>
    <message>
        <source>Rook takes the queen on %1</source>
        <translation>Turm schlägt die Dame auf %1</translation>
    </message>
    <message>
        <source>Rook takes the rook on %1</source>
        <translation>Turm schlägt den Turm auf %1</translation>
    </message>
    <message>
        <source>Rook takes the bishop on %1</source>
        <translation>Turm schlägt den Läufer auf %1</translation>
    </message>
    <message>
        <source>Rook takes the knight on %1</source>
        <translation>Turm schlägt den Springer auf %1</translation>
    </message>
    <message>
        <source>Rook takes the pawn on %1</source>
        <translation>Turm schlägt den Bauern auf %1</translation>
    </message>
    <message>
        <source>Bishop takes the queen on %1</source>
        <translation>Läufer schlägt die Dame auf %1</translation>
    </message>
    <message>
        <source>Bishop takes the rook on %1</source>
        <translation>Läufer schlägt den Turm auf %1</translation>
    </message>
    <message>
        <source>Bishop takes the bishop on %1</source>
        <translation>Läufer schlägt den Läufer auf %1</translation>
    </message>
    <message>
        <source>Bishop takes the knight on %1</source>
        <translation>Läufer schlägt den Springer auf %1</translation>
    </message>
    <message>
        <source>Bishop takes the pawn on %1</source>
        <translation>Läufer schlägt den Bauern auf %1</translation>
    </message>
    <message>
        <source>Knight takes the queen on %1</source>
        <translation>Springer schlägt die Dame auf %1</translation>
    </message>
    <message>
        <source>Knight takes the rook on %1</source>
        <translation>Springer schlägt den Turm auf %1</translation>
    </message>
    <message>
        <source>Knight takes the bishop on %1</source>
        <translation>Springer schlägt den Läufer auf %1</translation>
    </message>
    <message>
        <source>Knight takes the knight on %1</source>
        <translation>Springer schlägt den Springer auf %1</translation>
    </message>
    <message>
        <source>Knight takes the pawn on %1</source>
        <translation>Springer schlägt den Bauern auf %1</translation>
    </message>
    <message>
        <source>Pawn takes the queen on %1</source>
        <translation>Bauer schlägt die Dame auf %1</translation>
    </message>
    <message>
        <source>Pawn takes the rook on %1</source>
        <translation>Bauer schlägt den Turm auf %1</translation>
    </message>
    <message>
        <source>Pawn takes the bishop on %1</source>
        <translation>Bauer schlägt den Läufer auf %1</translation>
    </message>
    <message>
        <source>Pawn takes the knight on %1</source>
        <translation>Bauer schlägt den Springer auf %1</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1</source>
        <translation>Bauer schlägt den Bauern auf %1</translation>
    </message>
    <message>
        <source>%1, and becomes a queen</source>
        <translation>%1 und wird zur Dame</translation>
    </message>
    <message>
        <source>%1, and becomes a rook</source>
        <translation>%1 und wird zum Turm</translation>
    </message>
    <message>
        <source>%1, and becomes a bishop</source>
        <translation>%1 und wird zum Läufer</translation>
    </message>
    <message>
        <source>%1, and becomes a knight</source>
        <translation>%1 und wird zum Springer</translation>
    </message>
    <message>
        <source>Castling on the king&apos;s side</source>
        <translation>Kurze Rochade</translation>
    </message>
    <message>
        <source>Castling on the queen&apos;s side</source>
        <translation>Lange Rochade</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1 and goes to %2</source>
        <extracomment>En passant: %1 is the square of the pawn taken, %2 the square the pawn goes to.</extracomment>
        <translation>Bauer schlägt den Bauern auf %1 und zieht nach %2</translation>
    </message>
    <message>
        <source>%1, checkmate!</source>
        <translation>%1, Schachmatt!</translation>
    </message>
    <message>
        <source>%1, check</source>
        <translation>%1, Schach</translation>
    </message>
    <message>
        <source>%1, stalemate</source>
        <translation>%1, Patt</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Shown in a message box when &quot;System Info...&quot; in the About box finds no program to start.</extracomment>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message numerus="yes">
        <source>Mate in %n</source>
        <comment>the goal of a puzzle</comment>
        <translation>
            <numerusform>Matt in %n Zug</numerusform>
            <numerusform>Matt in %n Zügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Play and win</source>
        <comment>the goal of a puzzle</comment>
        <translation>Spiel und gewinne</translation>
    </message>
    <message>
        <source>Play and draw</source>
        <comment>the goal of a puzzle</comment>
        <translation>Spiel und halte remis</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Weiß ist am Zug</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Schwarz ist am Zug</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>(The book gives no solution.)</source>
        <translation>(Das Buch nennt keine Lösung.)</translation>
    </message>
    <message>
        <source>Chess puzzles, book %1</source>
        <translation>Schachrätsel, Buch %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Answers, continued</source>
        <translation>Lösungen, Fortsetzung</translation>
    </message>
</context>
<context>
    <name>mimble::AuxiliaryWindows</name>
    <message>
        <source>The feedback page cannot be shown: the web viewer is not installed.</source>
        <extracomment>&quot;FeedBack&quot; was chosen, but the program&apos;s web viewer module is missing.</extracomment>
        <translation>Die Seite für Eltern kann nicht gezeigt werden: Der Web-Betrachter ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>mimble::CourseFile</name>
    <message>
        <source>there is no goal sentence &quot;%1&quot;</source>
        <translation>es gibt keinen Zielsatz „%1“</translation>
    </message>
    <message>
        <source>a pawn stands on %1, on the first or last row</source>
        <translation>ein Bauer steht auf %1, in der ersten oder letzten Reihe</translation>
    </message>
    <message>
        <source>a side has more than one king</source>
        <translation>eine Seite hat mehr als einen König</translation>
    </message>
    <message>
        <source>White must be to move</source>
        <translation>Weiß muss am Zug sein</translation>
    </message>
    <message>
        <source>Black is in check while White is to move</source>
        <translation>Schwarz steht im Schach, während Weiß am Zug ist</translation>
    </message>
    <message>
        <source>White has no move</source>
        <translation>Weiß hat keinen Zug</translation>
    </message>
    <message>
        <source>the cheese on %1 lies under a piece or twice</source>
        <translation>der Käse auf %1 liegt unter einer Figur oder doppelt</translation>
    </message>
    <message>
        <source>a level with cheese ends when it is eaten (&quot;end: cheese&quot;), and only such a level</source>
        <translation>ein Level mit Käse endet, wenn er gegessen ist („end: cheese“), und nur so ein Level</translation>
    </message>
    <message>
        <source>&quot;end: setup&quot; is for a level with a &quot;target&quot;</source>
        <translation>„end: setup“ gehört zu einem Level mit „target“</translation>
    </message>
    <message>
        <source>the piece on %1 is not on the target board</source>
        <translation>die Figur auf %1 steht nicht auf dem Zielbrett</translation>
    </message>
    <message>
        <source>a level with a &quot;target&quot; ends with &quot;end: setup&quot; alone, without cheese or answer</source>
        <translation>ein Level mit „target“ endet nur mit „end: setup“, ohne Käse und ohne Antwort</translation>
    </message>
    <message>
        <source>the level is done before the solution&apos;s move %1</source>
        <translation>das Level ist schon vor dem Zug %1 der Lösung geschafft</translation>
    </message>
    <message>
        <source>the solution&apos;s move %1 is not allowed or does not stand</source>
        <translation>der Zug %1 der Lösung ist nicht erlaubt oder bleibt nicht stehen</translation>
    </message>
    <message>
        <source>the solution does not reach the goal</source>
        <translation>die Lösung erreicht das Ziel nicht</translation>
    </message>
    <message>
        <source>the solution takes %1 moves, more than the %2 for three stars</source>
        <translation>die Lösung braucht %1 Züge, mehr als die %2 für drei Sterne</translation>
    </message>
    <message>
        <source>there is no name for the stage &quot;%1&quot;</source>
        <translation>für die Etappe „%1“ gibt es keinen Namen</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; has no level</source>
        <translation>die Etappe „%1“ hat kein Level</translation>
    </message>
    <message>
        <source></source>
        <comment>Faults in the file of the course &quot;First steps&quot;, shown to a parent or teacher who edited it. The words in quotes and the keys before a colon (position, goal, cheese, stars, answer, end, miss, solution, target) are the file&apos;s own words: keep them in English.</comment>
        <translation></translation>
    </message>
    <message>
        <source>the level should be called &quot;%1-%2&quot;</source>
        <translation>das Level sollte „%1-%2“ heißen</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>unbekannter Schlüssel „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>„%1“ steht zweimal da</translation>
    </message>
    <message>
        <source>the level has no &quot;%1&quot;</source>
        <translation>dem Level fehlt „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position</source>
        <translation>„%1“ ist keine Stellung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square</source>
        <translation>„%1“ ist kein Feld</translation>
    </message>
    <message>
        <source>&quot;stars&quot; needs three counts of moves, each at least the one before</source>
        <translation>„stars“ braucht drei Zugzahlen, jede mindestens so groß wie die davor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither &quot;take&quot; nor a move</source>
        <translation>„%1“ ist weder „take“ noch ein Zug</translation>
    </message>
    <message>
        <source>unknown end &quot;%1&quot;</source>
        <translation>unbekanntes Ende „%1“</translation>
    </message>
    <message>
        <source>&quot;end&quot; names no end</source>
        <translation>„end“ nennt kein Ende</translation>
    </message>
    <message>
        <source>&quot;miss&quot; is &quot;stays&quot; or &quot;back&quot;</source>
        <translation>„miss“ ist „stays“ oder „back“</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A fault in the course file: %1 is the number of the line, %2 what is wrong there.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; is there twice</source>
        <translation>die Etappe „%1“ steht zweimal da</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no name for a stage</source>
        <translation>„%1“ ist kein Name für eine Etappe</translation>
    </message>
    <message>
        <source>a level before the first stage</source>
        <translation>ein Level vor der ersten Etappe</translation>
    </message>
    <message>
        <source>this line is not &quot;key: value&quot;</source>
        <translation>diese Zeile ist nicht „Schlüssel: Wert“</translation>
    </message>
    <message>
        <source>a key outside a level</source>
        <translation>ein Schlüssel außerhalb eines Levels</translation>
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
        <translation>Bring den Turm zu jedem Stück Käse!</translation>
    </message>
    <message>
        <source>Take the bishop to every piece of cheese!</source>
        <comment>the bishop moves diagonally</comment>
        <translation>Bring den Läufer zu jedem Stück Käse!</translation>
    </message>
    <message>
        <source>Take the queen to every piece of cheese!</source>
        <comment>the queen moves straight and diagonally</comment>
        <translation>Bring die Dame zu jedem Stück Käse!</translation>
    </message>
    <message>
        <source>Take the king to every piece of cheese!</source>
        <comment>the king moves one square</comment>
        <translation>Bring den König zu jedem Stück Käse!</translation>
    </message>
    <message>
        <source>Take the knight to every piece of cheese!</source>
        <comment>the knight jumps</comment>
        <translation>Bring den Springer zu jedem Stück Käse!</translation>
    </message>
    <message>
        <source>Take the pawn to the cheese! It walks straight ahead, one square at a time.</source>
        <comment>the first level of the pawn</comment>
        <translation>Bring den Bauern zum Käse! Er geht geradeaus, immer ein Feld weit.</translation>
    </message>
    <message>
        <source>On its very first move a pawn may take two steps. Take it to the cheese!</source>
        <comment>the pawn&apos;s double step from its starting row</comment>
        <translation>Beim allerersten Zug darf ein Bauer zwei Schritte machen. Bring ihn zum Käse!</translation>
    </message>
    <message>
        <source>Take the pawns to every piece of cheese!</source>
        <comment>two pawns on the board</comment>
        <translation>Bring die Bauern zu jedem Stück Käse!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row: there it becomes a new piece!</source>
        <comment>promotion: a pawn that reaches the far side becomes a queen, rook, bishop or knight</comment>
        <translation>Bring den Bauern in die letzte Reihe: Dort wird er zu einer neuen Figur!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row, then eat all the cheese with your new piece!</source>
        <comment>promotion, then the new piece collects cheese</comment>
        <translation>Bring den Bauern in die letzte Reihe und iss dann mit deiner neuen Figur den ganzen Käse!</translation>
    </message>
    <message>
        <source>Take all the black pieces!</source>
        <comment>the black pieces stand still and the child&apos;s pieces take them</comment>
        <translation>Schlag alle schwarzen Figuren!</translation>
    </message>
    <message>
        <source>Eat the cheese, but never stop where a black piece can take you!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>Iss den Käse, aber bleib nie dort stehen, wo eine schwarze Figur dich schlagen kann!</translation>
    </message>
    <message>
        <source>Take the black pieces, but do not let them take yours!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>Schlag die schwarzen Figuren, aber lass dir keine von deinen schlagen!</translation>
    </message>
    <message>
        <source>Give check: attack the black king!</source>
        <comment>check (chess): the king is attacked</comment>
        <translation>Gib Schach: Greif den schwarzen König an!</translation>
    </message>
    <message>
        <source>Your king is in check! Move it to a safe square.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Dein König steht im Schach! Zieh ihn auf ein sicheres Feld.</translation>
    </message>
    <message>
        <source>Your king is in check! Take the piece that gives check.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Dein König steht im Schach! Schlag die Figur, die Schach gibt.</translation>
    </message>
    <message>
        <source>Your king is in check! Put a piece in the way.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Dein König steht im Schach! Stell eine Figur dazwischen.</translation>
    </message>
    <message>
        <source>Checkmate in one move!</source>
        <comment>checkmate (chess): the king is attacked and cannot escape</comment>
        <translation>Schachmatt in einem Zug!</translation>
    </message>
    <message>
        <source>Castle on the king&apos;s side: the king jumps two squares towards the rook!</source>
        <comment>castling (chess), the short side</comment>
        <translation>Mach die kurze Rochade: Der König springt zwei Felder auf den Turm zu!</translation>
    </message>
    <message>
        <source>Now castle on the queen&apos;s side!</source>
        <comment>castling (chess), the long side</comment>
        <translation>Jetzt mach die lange Rochade!</translation>
    </message>
    <message>
        <source>Castle! Find the side where the king is allowed to.</source>
        <comment>castling (chess): it is not allowed on one of the two sides</comment>
        <translation>Mach eine Rochade! Finde die Seite, auf der der König es darf.</translation>
    </message>
    <message>
        <source>The rook on h1 has moved before, so it cannot castle any more. Castle with the other rook!</source>
        <comment>castling (chess) is allowed only with a king and rook that have not moved yet</comment>
        <translation>Der Turm auf h1 ist schon gezogen und darf nicht mehr rochieren. Rochiere mit dem anderen Turm!</translation>
    </message>
    <message>
        <source>The black pawn just jumped past yours. Take it en passant!</source>
        <comment>en passant (chess): the capture of a pawn that has just made its double step; use the name chess books for children use in your language</comment>
        <translation>Der schwarze Bauer ist gerade an deinem vorbeigesprungen. Schlag ihn en passant!</translation>
    </message>
    <message>
        <source>Step forward with your pawn, then take the black pawn en passant!</source>
        <comment>en passant (chess); the black pawn makes its double step after the child&apos;s move</comment>
        <translation>Zieh deinen Bauern vor und schlag dann den schwarzen Bauern en passant!</translation>
    </message>
    <message>
        <source>Find the move after which Black cannot move and is not in check: that is stalemate!</source>
        <comment>stalemate (chess): a draw, the side to move has no move and is not in check</comment>
        <translation>Finde den Zug, nach dem Schwarz nicht ziehen kann und nicht im Schach steht: Das ist Patt!</translation>
    </message>
    <message>
        <source>Checkmate in one move, but watch out: no stalemate!</source>
        <comment>checkmate and stalemate (chess)</comment>
        <translation>Schachmatt in einem Zug, aber pass auf: kein Patt!</translation>
    </message>
    <message>
        <source>Eat all the cheese, but always leave the black king a square to go to!</source>
        <comment>a king with no move and no check is stalemate, a draw</comment>
        <translation>Iss den ganzen Käse, aber lass dem schwarzen König immer ein Feld, auf das er gehen kann!</translation>
    </message>
    <message>
        <source>Put the white pawns on their row!</source>
        <comment>setting up the chess board: the child places pieces on their starting squares</comment>
        <translation>Stell die weißen Bauern in ihre Reihe!</translation>
    </message>
    <message>
        <source>Put the rooks, knights and bishops in their places!</source>
        <comment>setting up the chess board</comment>
        <translation>Stell die Türme, Springer und Läufer auf ihre Plätze!</translation>
    </message>
    <message>
        <source>Put the queen on her own colour and the king beside her!</source>
        <comment>setting up the chess board: the white queen stands on a light square</comment>
        <translation>Stell die Dame auf ihre eigene Farbe und den König neben sie!</translation>
    </message>
    <message>
        <source>Now set up the black pieces!</source>
        <comment>setting up the chess board</comment>
        <translation>Jetzt stell die schwarzen Figuren auf!</translation>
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
        <translation>Die Kursdatei %1 kann nicht gelesen werden (%2). Der Kurs, der im Programm eingebaut ist, wird verwendet.</translation>
    </message>
    <message>
        <source>The course file %1 has a fault, so the course built into the program is used. %2</source>
        <extracomment>%1 is the file, %2 its first fault (&quot;Line 12: ...&quot;).</extracomment>
        <translation>Die Kursdatei %1 hat einen Fehler, darum wird der Kurs verwendet, der im Programm eingebaut ist. %2</translation>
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
        <translation>Der Turm</translation>
    </message>
    <message>
        <source>The bishop</source>
        <comment>the chess piece</comment>
        <translation>Der Läufer</translation>
    </message>
    <message>
        <source>The queen</source>
        <comment>the chess piece</comment>
        <translation>Die Dame</translation>
    </message>
    <message>
        <source>The king</source>
        <comment>the chess piece</comment>
        <translation>Der König</translation>
    </message>
    <message>
        <source>The knight</source>
        <comment>the chess piece, the horse</comment>
        <translation>Der Springer</translation>
    </message>
    <message>
        <source>The pawn</source>
        <comment>the chess piece</comment>
        <translation>Der Bauer</translation>
    </message>
    <message>
        <source>Taking</source>
        <comment>taking the other side&apos;s pieces</comment>
        <translation>Schlagen</translation>
    </message>
    <message>
        <source>Keep them safe</source>
        <comment>keeping one&apos;s pieces where they cannot be taken</comment>
        <translation>In Sicherheit</translation>
    </message>
    <message>
        <source>Check</source>
        <comment>check (chess)</comment>
        <translation>Schach</translation>
    </message>
    <message>
        <source>Out of check</source>
        <comment>getting one&apos;s king out of check</comment>
        <translation>Raus aus dem Schach</translation>
    </message>
    <message>
        <source>Checkmate</source>
        <comment>checkmate (chess)</comment>
        <translation>Schachmatt</translation>
    </message>
    <message>
        <source>Castling</source>
        <comment>castling (chess)</comment>
        <translation>Rochade</translation>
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
        <translation>Das Brett aufstellen</translation>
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
        <translation>Die Sternedatei %1 kann nicht gelesen werden (%2). Der Kurs öffnet sich ohne seine Sterne, und neue Sterne werden nicht über die Datei geschrieben.</translation>
    </message>
    <message>
        <source>Some lines of the stars file %1 could not be read. The stars of the other lines are kept.</source>
        <translation>Einige Zeilen der Sternedatei %1 konnten nicht gelesen werden. Die Sterne der anderen Zeilen bleiben erhalten.</translation>
    </message>
    <message>
        <source>The stars file %1 is in use by another program. The new stars are kept while the program runs.</source>
        <translation>Die Sternedatei %1 wird gerade von einem anderen Programm benutzt. Die neuen Sterne bleiben erhalten, solange das Programm läuft.</translation>
    </message>
    <message>
        <source>The stars could not be written to %1 (%2). They are kept while the program runs.</source>
        <translation>Die Sterne konnten nicht in %1 geschrieben werden (%2). Sie bleiben erhalten, solange das Programm läuft.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The stars file %1 is damaged and could not be copied aside, so it is not written over. The new stars are kept while the program runs.</source>
        <translation>Die Sternedatei %1 ist beschädigt und konnte nicht beiseitekopiert werden, darum wird sie nicht überschrieben. Die neuen Sterne bleiben erhalten, solange das Programm läuft.</translation>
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
        <translation>Der Turm zieht geradeaus, zurück oder zur Seite, so weit er will.</translation>
    </message>
    <message>
        <source>The bishop moves diagonally, as far as it likes.</source>
        <translation>Der Läufer zieht schräg, so weit er will.</translation>
    </message>
    <message>
        <source>The queen moves straight or diagonally, as far as she likes.</source>
        <translation>Die Dame zieht gerade oder schräg, so weit sie will.</translation>
    </message>
    <message>
        <source>The king moves just one square, in any direction.</source>
        <translation>Der König zieht nur ein Feld weit, in jede Richtung.</translation>
    </message>
    <message>
        <source>The knight jumps: two squares one way, then one square to the side.</source>
        <translation>Der Springer springt: zwei Felder in eine Richtung, dann ein Feld zur Seite.</translation>
    </message>
    <message>
        <source>The pawn walks straight ahead and takes diagonally forward.</source>
        <extracomment>How a pawn moves (chess).</extracomment>
        <translation>Der Bauer geht geradeaus und schlägt schräg nach vorn.</translation>
    </message>
    <message>
        <source>Oh no, Black took your queen! Let&apos;s start again and keep her safe.</source>
        <translation>Oh nein, Schwarz hat deine Dame geschlagen! Wir fangen neu an, und du passt gut auf sie auf.</translation>
    </message>
    <message>
        <source>Oh no, Black took your rook! Let&apos;s start again and keep it safe.</source>
        <translation>Oh nein, Schwarz hat deinen Turm geschlagen! Wir fangen neu an, und du passt gut auf ihn auf.</translation>
    </message>
    <message>
        <source>Oh no, Black took your bishop! Let&apos;s start again and keep it safe.</source>
        <translation>Oh nein, Schwarz hat deinen Läufer geschlagen! Wir fangen neu an, und du passt gut auf ihn auf.</translation>
    </message>
    <message>
        <source>Oh no, Black took your knight! Let&apos;s start again and keep it safe.</source>
        <translation>Oh nein, Schwarz hat deinen Springer geschlagen! Wir fangen neu an, und du passt gut auf ihn auf.</translation>
    </message>
    <message>
        <source>Oh no, Black took your pawn! Let&apos;s start again and keep it safe.</source>
        <translation>Oh nein, Schwarz hat deinen Bauern geschlagen! Wir fangen neu an, und du passt gut auf ihn auf.</translation>
    </message>
    <message>
        <source>The rooks stand in the corners.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where it does not start.</extracomment>
        <translation>Die Türme stehen in den Ecken.</translation>
    </message>
    <message>
        <source>The knights stand next to the rooks.</source>
        <translation>Die Springer stehen neben den Türmen.</translation>
    </message>
    <message>
        <source>The bishops stand next to the knights.</source>
        <translation>Die Läufer stehen neben den Springern.</translation>
    </message>
    <message>
        <source>The queen stands on the middle square of her own colour.</source>
        <translation>Die Dame steht auf dem mittleren Feld ihrer eigenen Farbe.</translation>
    </message>
    <message>
        <source>The king stands in the middle, next to the queen.</source>
        <translation>Der König steht in der Mitte, neben der Dame.</translation>
    </message>
    <message>
        <source>The pawns stand in the row in front of the other pieces.</source>
        <translation>Die Bauern stehen in der Reihe vor den anderen Figuren.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Hooray, you did it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Hurra, du hast es geschafft!</translation>
    </message>
    <message>
        <source>Super!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Super!</translation>
    </message>
    <message>
        <source>Great, that&apos;s it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Toll, genau so!</translation>
    </message>
    <message>
        <source>Yum!</source>
        <extracomment>Said when a piece eats a piece of cheese.</extracomment>
        <translation>Mmh, lecker!</translation>
    </message>
    <message>
        <source>You play the white pieces. Move one of them!</source>
        <extracomment>The child tried to move a black piece or an empty square.</extracomment>
        <translation>Du spielst die weißen Figuren. Zieh eine davon!</translation>
    </message>
    <message>
        <source>One of your own pieces stands there already.</source>
        <extracomment>The child tried to move a piece onto a square where another white piece stands.</extracomment>
        <translation>Dort steht schon eine deiner eigenen Figuren.</translation>
    </message>
    <message>
        <source>Another piece is in the way.</source>
        <translation>Eine andere Figur steht im Weg.</translation>
    </message>
    <message>
        <source>Your king is in check! First get it out of check.</source>
        <extracomment>Check (chess): the child&apos;s king is attacked and the move does not help it.</extracomment>
        <translation>Dein König steht im Schach! Hol ihn zuerst aus dem Schach.</translation>
    </message>
    <message>
        <source>Not there: your king would be in check!</source>
        <translation>Nicht dorthin: Dann stünde dein König im Schach!</translation>
    </message>
    <message>
        <source>The king may not castle out of check, through check or into check.</source>
        <extracomment>Castling (chess) is not allowed while the king is attacked or when it would cross or land on an attacked square.</extracomment>
        <translation>Der König darf nicht aus dem Schach, durch ein Schach oder ins Schach rochieren.</translation>
    </message>
    <message>
        <source>This king and rook cannot castle any more: one of them has moved already.</source>
        <translation>Dieser König und dieser Turm dürfen nicht mehr rochieren: Einer von beiden ist schon gezogen.</translation>
    </message>
    <message>
        <source>That is not check yet. Attack the black king!</source>
        <translation>Das ist noch kein Schach. Greif den schwarzen König an!</translation>
    </message>
    <message>
        <source>That is not checkmate yet. Look again!</source>
        <translation>Das ist noch kein Schachmatt. Schau noch mal genau hin!</translation>
    </message>
    <message>
        <source>Check! But the king can still get away. Look again!</source>
        <translation>Schach! Aber der König kann noch entkommen. Schau noch mal genau hin!</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you take the piece that gives check?</source>
        <translation>Dein König ist jetzt sicher, aber kannst du die Figur schlagen, die Schach gibt?</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you put a piece in the way?</source>
        <translation>Dein König ist jetzt sicher, aber kannst du eine Figur dazwischenstellen?</translation>
    </message>
    <message>
        <source>To castle, move the king two squares towards a rook.</source>
        <translation>Für die Rochade ziehst du den König zwei Felder auf einen Turm zu.</translation>
    </message>
    <message>
        <source>Take the black pawn en passant: your pawn goes to the square it jumped over.</source>
        <extracomment>En passant (chess): the pawn that takes goes to the square the black pawn jumped over.</extracomment>
        <translation>Schlag den schwarzen Bauern en passant: Dein Bauer geht auf das Feld, das er übersprungen hat.</translation>
    </message>
    <message>
        <source>Black can still move. Look for a move that leaves it none, without check!</source>
        <translation>Schwarz kann noch ziehen. Such einen Zug, nach dem Schwarz keinen mehr hat, ohne Schach!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, so the game would be a draw. Try another move!</source>
        <extracomment>Stalemate (chess): the side to move has no move and is not in check; the game is a draw.</extracomment>
        <translation>Patt! Schwarz kann nicht ziehen, also wäre das Spiel unentschieden. Versuch einen anderen Zug!</translation>
    </message>
    <message>
        <source>Good try! Look again.</source>
        <translation>Guter Versuch! Schau noch mal hin.</translation>
    </message>
    <message>
        <source>That was a long way round. Let&apos;s start this level again!</source>
        <translation>Das war ein langer Umweg. Wir fangen dieses Level noch mal an!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, and the game is a draw. Let&apos;s start again!</source>
        <translation>Patt! Schwarz kann nicht ziehen, und das Spiel ist unentschieden. Wir fangen neu an!</translation>
    </message>
    <message>
        <source>Checkmate! But this time the goal is another one. Let&apos;s start again!</source>
        <translation>Schachmatt! Aber diesmal ist das Ziel ein anderes. Wir fangen neu an!</translation>
    </message>
    <message>
        <source>You have no move left. Let&apos;s start again!</source>
        <translation>Du hast keinen Zug mehr. Wir fangen neu an!</translation>
    </message>
    <message>
        <source>Another piece stands there already.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where another piece stands.</extracomment>
        <translation>Dort steht schon eine andere Figur.</translation>
    </message>
    <message>
        <source>Three stars! Perfect!</source>
        <extracomment>A level of the course is done in the fewest moves: three stars, the most there are.</extracomment>
        <translation>Drei Sterne! Perfekt!</translation>
    </message>
    <message>
        <source>Two stars! Can you do it in fewer moves?</source>
        <extracomment>A level done with a few moves more than the fewest.</extracomment>
        <translation>Zwei Sterne! Schaffst du es mit weniger Zügen?</translation>
    </message>
    <message>
        <source>One star! Play it again with fewer moves for more stars.</source>
        <extracomment>A level done with many moves more than the fewest.</extracomment>
        <translation>Ein Stern! Spiel es noch einmal mit weniger Zügen, dann gibt es mehr Sterne.</translation>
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
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>weißer König</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>weiße Dame</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>weißer Turm</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>weißer Läufer</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>weißer Springer</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>weißer Bauer</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>schwarzer König</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>schwarze Dame</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>schwarzer Turm</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>schwarzer Läufer</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>schwarzer Springer</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>schwarzer Bauer</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square with no piece on it.</extracomment>
        <translation>leer</translation>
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
        <translation>Spi&amp;eler...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spieler: %1</translation>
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
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>Pla&amp;yers...</source>
        <translation>Spi&amp;eler...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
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
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Bild:</translation>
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
        <translation>Spieler</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Entfernen...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>%1 is playing now. Choose another player at the next start to remove %1.</source>
        <translation>%1 spielt gerade. Wähle beim nächsten Start einen anderen Spieler, um %1 zu entfernen.</translation>
    </message>
    <message>
        <source>Remove %1? The puzzles %1 has solved are kept in the folder %2.</source>
        <translation>%1 entfernen? Die Rätsel, die %1 gelöst hat, bleiben im Ordner %2.</translation>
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
        <translation>&amp;Turm</translation>
    </message>
    <message>
        <source>&amp;Bishop</source>
        <translation>&amp;Läufer</translation>
    </message>
    <message>
        <source>&amp;Knight</source>
        <extracomment>The chess piece.</extracomment>
        <translation>Sp&amp;ringer</translation>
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
        <translation>Über Quarnel</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The name screen readers give the picture at the top of the box.</extracomment>
        <translation>Bild</translation>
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
        <translation>Version</translation>
    </message>
    <message>
        <source>Free for children to enjoy.</source>
        <extracomment>A one-line notice, 149 pixels wide.</extracomment>
        <translation>Kostenlos für Kinder.</translation>
    </message>
    <message>
        <source>Made for young chess players by the Darara r Uvire team. The puzzles are classic chess positions. Share it freely!</source>
        <extracomment>A notice of a few lines, 258 by 55 pixels; Darara r Uvire is a name.</extracomment>
        <translation>Für junge Schachspieler gemacht vom Team Darara r Uvire. Die Rätsel sind klassische Schachstellungen. Gib es gern weiter!</translation>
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
        <translation>Seite für Eltern</translation>
    </message>
    <message>
        <source>Working...</source>
        <extracomment>The page window&apos;s caption while the page loads.</extracomment>
        <translation>Wird geladen...</translation>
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
        <translation>&amp;Zurück</translation>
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
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;FeedBack</source>
        <extracomment>A command in the menu bar: opens a page for parents (what the program does, how the child is doing).</extracomment>
        <translation>Für &amp;Eltern</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command in the menu bar: opens the About box.</extracomment>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The name screen readers give the board picture.</extracomment>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <extracomment>The name screen readers give the grid of the puzzles&apos; marks.</extracomment>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>click to change</source>
        <extracomment>The grid&apos;s tooltip: a click on a row opens that book of puzzles.</extracomment>
        <translation>klicken zum Wechseln</translation>
    </message>
    <message>
        <source>&amp;Setup Song</source>
        <extracomment>A big picture button (149 pixels wide): plays a song and shows fifteen puzzles in turn, one on each beat.</extracomment>
        <translation>&amp;Aufstell-Lied</translation>
    </message>
    <message>
        <source>Happy Cats</source>
        <extracomment>A big picture button (105 pixels wide): a playful tune while cartoon mice walk and the pieces glide.</extracomment>
        <translation>Lustige Katzen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A big picture button (105 pixels wide): opens the puzzle on a board where the child plays it.</extracomment>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>A picture button (73 pixels wide): ends the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A hidden button that would show the next puzzle.</extracomment>
        <translation>&amp;Weiter</translation>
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
        <translation>T&amp;ipp</translation>
    </message>
    <message>
        <source>Show &amp;solution</source>
        <extracomment>Plays the puzzle&apos;s solution on the board, slowly.</extracomment>
        <translation>Lösung &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Next puzzle</source>
        <translation>&amp;Nächstes Rätsel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <extracomment>A check box: whether the window says its words aloud.</extracomment>
        <translation>S&amp;prechen</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2</source>
        <extracomment>The name of a puzzle that has none in the book; it is also said aloud.</extracomment>
        <translation>Buch %1, Rätsel %2</translation>
    </message>
    <message>
        <source>Play - %1</source>
        <extracomment>The window&apos;s caption; %1 is the puzzle&apos;s name.</extracomment>
        <translation>Spielen - %1</translation>
    </message>
    <message>
        <source>The mark of this puzzle could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the book file, %2 why it could not be written.</extracomment>
        <translation>Die Markierung dieses Rätsels konnte nicht in „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Pr&amp;int...</source>
        <comment>makes a worksheet of the book to print</comment>
        <translation>Dr&amp;ucken...</translation>
    </message>
    <message>
        <source>Print a worksheet</source>
        <translation>Ein Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>A worksheet of this book&apos;s puzzles, to print or to save as a PDF file</source>
        <translation>Ein Arbeitsblatt mit den Rätseln dieses Buches, zum Drucken oder als PDF-Datei</translation>
    </message>
    <message>
        <source>This book has no puzzles to print.</source>
        <translation>Dieses Buch hat keine Rätsel zum Drucken.</translation>
    </message>
    <message>
        <source>Printing is not possible on this computer: %1</source>
        <translation>Drucken ist auf diesem Computer nicht möglich: %1</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Das Arbeitsblatt konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Weiß ist am Zug</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Schwarz ist am Zug</translation>
    </message>
    <message>
        <source>This puzzle has no solution to check. Move the pieces as you like.</source>
        <translation>Zu diesem Rätsel gibt es keine Lösung zum Prüfen. Zieh die Figuren, wie du magst.</translation>
    </message>
    <message>
        <source>There is no puzzle here. Press Next puzzle.</source>
        <extracomment>&quot;Next puzzle&quot; is the caption of the window&apos;s button &quot;&amp;Next puzzle&quot;, without its &quot;&amp;&quot;.</extracomment>
        <translation>Hier ist kein Rätsel. Drück auf „Nächstes Rätsel“.</translation>
    </message>
    <message>
        <source>Watch the solution.</source>
        <translation>Schau dir die Lösung an.</translation>
    </message>
    <message>
        <source>Now you try!</source>
        <translation>Jetzt bist du dran!</translation>
    </message>
    <message>
        <source>Choose what your pawn becomes.</source>
        <extracomment>A pawn has reached the last row; buttons with the four pieces it may become appear.</extracomment>
        <translation>Wähle, was aus deinem Bauern wird.</translation>
    </message>
    <message>
        <source>Every puzzle of this book is solved!</source>
        <translation>Alle Rätsel in diesem Buch sind gelöst!</translation>
    </message>
    <message>
        <source>Move the white king on %1!</source>
        <translation>Zieh den weißen König von %1!</translation>
    </message>
    <message>
        <source>Move the white queen on %1!</source>
        <translation>Zieh die weiße Dame von %1!</translation>
    </message>
    <message>
        <source>Move the white rook on %1!</source>
        <translation>Zieh den weißen Turm von %1!</translation>
    </message>
    <message>
        <source>Move the white bishop on %1!</source>
        <translation>Zieh den weißen Läufer von %1!</translation>
    </message>
    <message>
        <source>Move the white knight on %1!</source>
        <translation>Zieh den weißen Springer von %1!</translation>
    </message>
    <message>
        <source>Move the white pawn on %1!</source>
        <translation>Zieh den weißen Bauern von %1!</translation>
    </message>
    <message>
        <source>Move the black king on %1!</source>
        <translation>Zieh den schwarzen König von %1!</translation>
    </message>
    <message>
        <source>Move the black queen on %1!</source>
        <translation>Zieh die schwarze Dame von %1!</translation>
    </message>
    <message>
        <source>Move the black rook on %1!</source>
        <translation>Zieh den schwarzen Turm von %1!</translation>
    </message>
    <message>
        <source>Move the black bishop on %1!</source>
        <translation>Zieh den schwarzen Läufer von %1!</translation>
    </message>
    <message>
        <source>Move the black knight on %1!</source>
        <translation>Zieh den schwarzen Springer von %1!</translation>
    </message>
    <message>
        <source>Move the black pawn on %1!</source>
        <translation>Zieh den schwarzen Bauern von %1!</translation>
    </message>
    <message>
        <source>Move the white king from %1 to %2!</source>
        <extracomment>The second hint: %1 is the square the piece stands on, %2 the square it goes to.</extracomment>
        <translation>Zieh den weißen König von %1 nach %2!</translation>
    </message>
    <message>
        <source>Move the white queen from %1 to %2!</source>
        <translation>Zieh die weiße Dame von %1 nach %2!</translation>
    </message>
    <message>
        <source>Move the white rook from %1 to %2!</source>
        <translation>Zieh den weißen Turm von %1 nach %2!</translation>
    </message>
    <message>
        <source>Move the white bishop from %1 to %2!</source>
        <translation>Zieh den weißen Läufer von %1 nach %2!</translation>
    </message>
    <message>
        <source>Move the white knight from %1 to %2!</source>
        <translation>Zieh den weißen Springer von %1 nach %2!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2!</source>
        <translation>Zieh den weißen Bauern von %1 nach %2!</translation>
    </message>
    <message>
        <source>Move the black king from %1 to %2!</source>
        <translation>Zieh den schwarzen König von %1 nach %2!</translation>
    </message>
    <message>
        <source>Move the black queen from %1 to %2!</source>
        <translation>Zieh die schwarze Dame von %1 nach %2!</translation>
    </message>
    <message>
        <source>Move the black rook from %1 to %2!</source>
        <translation>Zieh den schwarzen Turm von %1 nach %2!</translation>
    </message>
    <message>
        <source>Move the black bishop from %1 to %2!</source>
        <translation>Zieh den schwarzen Läufer von %1 nach %2!</translation>
    </message>
    <message>
        <source>Move the black knight from %1 to %2!</source>
        <translation>Zieh den schwarzen Springer von %1 nach %2!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2!</source>
        <translation>Zieh den schwarzen Bauern von %1 nach %2!</translation>
    </message>
    <message>
        <source>Hooray! You solved the puzzle!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Hurra! Du hast das Rätsel gelöst!</translation>
    </message>
    <message>
        <source>Well done! That was the solution!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Gut gemacht! Das war die Lösung!</translation>
    </message>
    <message>
        <source>Great! You found it!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Toll! Du hast es gefunden!</translation>
    </message>
    <message>
        <source>Super! You solved it all by yourself!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Super! Du hast es ganz allein geschafft!</translation>
    </message>
    <message>
        <source>Bravo! What a clever move!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Bravo! Was für ein kluger Zug!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Versuch es noch mal!</translation>
    </message>
    <message>
        <source>Not this one. Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Der war es nicht. Versuch es noch mal!</translation>
    </message>
    <message>
        <source>Almost! Have another go!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Fast! Probier es gleich noch mal!</translation>
    </message>
    <message>
        <source>Look again: there is a better move!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Schau noch mal: Es gibt einen besseren Zug!</translation>
    </message>
    <message>
        <source>Oops! Try once more!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Hoppla! Noch ein Versuch!</translation>
    </message>
    <message>
        <source>Mate in one!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt in einem Zug!</translation>
    </message>
    <message>
        <source>Mate in two!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt in zwei Zügen!</translation>
    </message>
    <message>
        <source>Mate in three!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt in drei Zügen!</translation>
    </message>
    <message>
        <source>Mate in four!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt in vier Zügen!</translation>
    </message>
    <message>
        <source>Mate in five!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt in fünf Zügen!</translation>
    </message>
    <message>
        <source>Mate in six!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt in sechs Zügen!</translation>
    </message>
    <message>
        <source>Mate in seven!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt in sieben Zügen!</translation>
    </message>
    <message>
        <source>Mate in eight!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt in acht Zügen!</translation>
    </message>
    <message>
        <source>Mate in nine!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt in neun Zügen!</translation>
    </message>
    <message>
        <source>Mate in ten!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Matt in zehn Zügen!</translation>
    </message>
    <message numerus="yes">
        <source>Mate in %n moves!</source>
        <extracomment>The goal of a puzzle: checkmate (the end of a chess game) in more than ten moves.</extracomment>
        <translation>
            <numerusform>Matt in %n Zug!</numerusform>
            <numerusform>Matt in %n Zügen!</numerusform>
        </translation>
    </message>
    <message>
        <source>Play to win!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and win&quot;.</extracomment>
        <translation>Spiel auf Gewinn!</translation>
    </message>
    <message>
        <source>Play for a draw!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and draw&quot;.</extracomment>
        <translation>Spiel auf Unentschieden!</translation>
    </message>
    <message>
        <source>Win the queen!</source>
        <extracomment>The goal of a puzzle: take the other side&apos;s queen (the chess piece).</extracomment>
        <translation>Gewinne die Dame!</translation>
    </message>
    <message>
        <source>Win a rook!</source>
        <extracomment>The goal of a puzzle: take a rook (the chess piece).</extracomment>
        <translation>Gewinne einen Turm!</translation>
    </message>
    <message>
        <source>Win a bishop!</source>
        <extracomment>The goal of a puzzle: take a bishop (the chess piece).</extracomment>
        <translation>Gewinne einen Läufer!</translation>
    </message>
    <message>
        <source>Win a knight!</source>
        <extracomment>The goal of a puzzle: take a knight (the chess piece, the horse).</extracomment>
        <translation>Gewinne einen Springer!</translation>
    </message>
    <message>
        <source>Win a pawn!</source>
        <extracomment>The goal of a puzzle: take a pawn (the chess piece).</extracomment>
        <translation>Gewinne einen Bauern!</translation>
    </message>
    <message>
        <source>Win a piece!</source>
        <extracomment>The goal of a puzzle: take one of the other side&apos;s pieces.</extracomment>
        <translation>Gewinne eine Figur!</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Who is to move, then the goal of the puzzle: &quot;White to move. Mate in two!&quot;</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Watch this move: %1</source>
        <extracomment>The third hint: the window plays the move for the child. %1 is the move in words (&quot;Rook to g7, check&quot;).</extracomment>
        <translation>Schau dir diesen Zug an: %1</translation>
    </message>
    <message>
        <source>You got there with a hint!</source>
        <extracomment>The line was played to its end, but a hint played one of its moves.</extracomment>
        <translation>Mit einem Tipp hast du es geschafft!</translation>
    </message>
    <message>
        <source>hint: move this piece</source>
        <extracomment>Said by screen readers of the square whose piece the hint marks.</extracomment>
        <translation>Tipp: diese Figur ziehen</translation>
    </message>
    <message>
        <source>hint: to this square</source>
        <extracomment>Said by screen readers of the square the hint&apos;s piece goes to.</extracomment>
        <translation>Tipp: auf dieses Feld</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s description for screen readers: %1 its piece (&quot;white rook&quot; or &quot;empty&quot;), %2 what the hint says of it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Missed ones</source>
        <extracomment>Button: goes through the puzzles marked missed (X), one after the other.</extracomment>
        <translation>&amp;Verpasste Rätsel</translation>
    </message>
    <message>
        <source>No missed ones</source>
        <extracomment>The same button, disabled, when no puzzle of the book is marked missed.</extracomment>
        <translation>Keine verpassten</translation>
    </message>
    <message>
        <source>Let&apos;s try the ones you missed!</source>
        <extracomment>Said as the window opens the first of the puzzles the child missed.</extracomment>
        <translation>Jetzt probieren wir die verpassten Rätsel!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a rook!</source>
        <extracomment>The second hint when a pawn must become another piece: %1 is the square the pawn stands on, %2 the square it goes to.</extracomment>
        <translation>Zieh den weißen Bauern von %1 nach %2 und mach ihn zum Turm!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a bishop!</source>
        <translation>Zieh den weißen Bauern von %1 nach %2 und mach ihn zum Läufer!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a knight!</source>
        <translation>Zieh den weißen Bauern von %1 nach %2 und mach ihn zum Springer!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a queen!</source>
        <translation>Zieh den weißen Bauern von %1 nach %2 und mach ihn zur Dame!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a rook!</source>
        <translation>Zieh den schwarzen Bauern von %1 nach %2 und mach ihn zum Turm!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a bishop!</source>
        <translation>Zieh den schwarzen Bauern von %1 nach %2 und mach ihn zum Läufer!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a knight!</source>
        <translation>Zieh den schwarzen Bauern von %1 nach %2 und mach ihn zum Springer!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a queen!</source>
        <translation>Zieh den schwarzen Bauern von %1 nach %2 und mach ihn zur Dame!</translation>
    </message>
    <message>
        <source>Checkmate!</source>
        <extracomment>The line above the board when the puzzle is solved with a checkmate (chess).</extracomment>
        <translation>Schachmatt!</translation>
    </message>
    <message>
        <source>Solved!</source>
        <extracomment>The line above the board when the puzzle is solved and its last move is no checkmate.</extracomment>
        <translation>Gelöst!</translation>
    </message>
    <message>
        <source>Watch...</source>
        <extracomment>The line above the board while the window plays the solution by itself.</extracomment>
        <translation>Schau zu...</translation>
    </message>
    <message>
        <source>Good move! Now the next one.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Guter Zug! Jetzt der nächste.</translation>
    </message>
    <message>
        <source>Yes! Now find the next move.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Ja! Jetzt finde den nächsten Zug.</translation>
    </message>
    <message>
        <source>Right! What comes next?</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Richtig! Was kommt jetzt?</translation>
    </message>
    <message>
        <source>Nice one! Keep going!</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Prima! Weiter so!</translation>
    </message>
    <message>
        <source>That piece belongs to Black. Move a white one!</source>
        <extracomment>Said when the child, playing white, clicks on a black piece.</extracomment>
        <translation>Diese Figur gehört Schwarz. Zieh eine weiße!</translation>
    </message>
    <message>
        <source>That piece belongs to White. Move a black one!</source>
        <extracomment>Said when the child, playing black, clicks on a white piece.</extracomment>
        <translation>Diese Figur gehört Weiß. Zieh eine schwarze!</translation>
    </message>
    <message>
        <source>It cannot go there. Pick a marked square!</source>
        <extracomment>Said when the child clicks a square the chosen piece cannot move to; the squares it can reach are marked.</extracomment>
        <translation>Da kann sie nicht hin. Nimm ein markiertes Feld!</translation>
    </message>
    <message>
        <source>On to book %1!</source>
        <extracomment>Said as the window opens a puzzle of the next book. %1 is the book&apos;s number.</extracomment>
        <translation>Weiter mit Buch %1!</translation>
    </message>
    <message>
        <source>Skip to the &amp;end</source>
        <comment>button while the solution plays itself: plays the rest at once</comment>
        <translation>&amp;Bis zum Ende</translation>
    </message>
    <message>
        <source>Plays the rest of the solution at once</source>
        <translation>Spielt den Rest der Lösung sofort</translation>
    </message>
</context>
</TS>

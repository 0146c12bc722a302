<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BookFileWriter</name>
    <message>
        <source>the file is larger than any puzzle book (%1 bytes)</source>
        <extracomment>Why a puzzle book could not be changed; %1 is a number of bytes.</extracomment>
        <translation>plik jest większy niż jakakolwiek książka z zadaniami (%1 bajtów)</translation>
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
        <translation>wpis książki %1, zadanie %2, to już nie jest otwarte zadanie; książka została w międzyczasie zmieniona</translation>
    </message>
    <message>
        <source>the record of book %1, puzzle %2 is cut short before its mark</source>
        <translation>wpis książki %1, zadanie %2, urywa się przed znakiem</translation>
    </message>
    <message>
        <source>book %1 has 1 puzzle, so there is no puzzle %2</source>
        <translation>książka %1 ma tylko 1 zadanie, więc nie ma zadania %2</translation>
    </message>
    <message numerus="yes">
        <source>book %1 has %n puzzles, so there is no puzzle %2</source>
        <extracomment>%1 is a book&apos;s number, %n how many puzzles it has (not 1), %2 the puzzle that was asked for.</extracomment>
        <translation>
            <numerusform>książka %1 ma tylko %n zadanie, więc nie ma zadania %2</numerusform>
            <numerusform>książka %1 ma tylko %n zadania, więc nie ma zadania %2</numerusform>
            <numerusform>książka %1 ma tylko %n zadań, więc nie ma zadania %2</numerusform>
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
        <translation>nie da się jej odczytać: %1</translation>
    </message>
    <message>
        <source>it is larger than any puzzle book</source>
        <translation>jest większa niż jakakolwiek książka z zadaniami</translation>
    </message>
    <message>
        <source>its lines do not all end in CR LF, so the program would not find all its puzzles</source>
        <translation>nie wszystkie jej wiersze kończą się znakami CR LF, więc program nie znalazłby wszystkich jej zadań</translation>
    </message>
    <message>
        <source>it holds %1 puzzles, more than the %2 the program holds</source>
        <extracomment>%1 is the number of puzzles in the file, %2 how many the program holds (301).</extracomment>
        <translation>ma %1 zadań, więcej niż %2, które mieści program</translation>
    </message>
    <message>
        <source>it holds no puzzle of books 1 to 5</source>
        <translation>nie ma żadnego zadania z książek od 1 do 5</translation>
    </message>
    <message>
        <source>The book &quot;%1&quot; cannot be given: %2.</source>
        <extracomment>%1 is the book&apos;s name, %2 why it cannot be given.</extracomment>
        <translation>Nie da się przekazać książki „%1”: %2.</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <extracomment>%1 is the player&apos;s book file, %2 the system&apos;s or the lock&apos;s reason.</extracomment>
        <translation>Nie udało się zapisać książki %1: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackPage</name>
    <message>
        <source>This book has no puzzles.</source>
        <translation>Ta książka nie ma zadań.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Zadanie %1</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Książka</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Rozwiązane</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Do zrobienia</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Nieudane</translation>
    </message>
    <message>
        <source>Missed puzzles</source>
        <translation>Nieudane zadania</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Książka %1</translation>
    </message>
    <message>
        <source>The puzzle book %1 could not be read (%2), so there is nothing to show here yet.</source>
        <translation>Nie udało się odczytać książki z zadaniami %1 (%2), więc na razie nie ma tu nic do pokazania.</translation>
    </message>
    <message>
        <source>The puzzle book %1 cannot be read as it is: its lines end the way most editors save them. The command %2 mends it.</source>
        <translation>Książki z zadaniami %1 nie da się odczytać w tej postaci: jej wiersze kończą się tak, jak zapisuje je większość edytorów. Polecenie %2 to naprawi.</translation>
    </message>
    <message>
        <source>Read just now from the puzzle book %1.</source>
        <translation>Odczytane przed chwilą z książki z zadaniami %1.</translation>
    </message>
    <message>
        <source>Solved so far: %1 of %2 puzzles.</source>
        <translation>Rozwiązane do tej pory: %1 z %2 zadań.</translation>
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
        <translation>program, który dopiero zaczął zapisywać swoją blokadę</translation>
    </message>
    <message>
        <source>%1 on the computer %2, process %3</source>
        <extracomment>%1 is a program&apos;s name (&quot;mimble&quot;, &quot;mimble-book&quot;), %2 a computer&apos;s name, %3 a process number.</extracomment>
        <translation>%1 na komputerze %2, proces %3</translation>
    </message>
    <message>
        <source>there is no permission to make the lock file %1</source>
        <translation>brak uprawnień do utworzenia pliku blokady %1</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made (is the disk full?)</source>
        <translation>nie udało się utworzyć pliku blokady %1 (czy dysk jest pełny?)</translation>
    </message>
    <message>
        <source>another program (%1) was changing it and did not finish within %2 seconds, so nothing was written; try again in a moment</source>
        <extracomment>%1 says which program holds the lock, %2 is a number of seconds.</extracomment>
        <translation>inny program (%1) właśnie zmieniał plik i nie skończył w ciągu %2 sekund, więc nic nie zostało zapisane; spróbuj ponownie za chwilę</translation>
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
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be read: %2</source>
        <translation>Nie da się odczytać folderu gracza %1: %2</translation>
    </message>
    <message>
        <source>The puzzle book of %1 cannot be read: %2 (%3)</source>
        <translation>Nie da się odczytać książki z zadaniami gracza %1: %2 (%3)</translation>
    </message>
    <message>
        <source>The players&apos; folder %1 cannot be made.</source>
        <translation>Nie da się utworzyć folderu graczy %1.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be made in %2: %3</source>
        <translation>Nie da się utworzyć folderu gracza %1 w %2: %3</translation>
    </message>
    <message>
        <source>The settings of %1 could not be written in %2.</source>
        <translation>Nie udało się zapisać ustawień gracza %1 w %2.</translation>
    </message>
    <message>
        <source>The folder of %1 could not be put in place in %2.</source>
        <translation>Nie udało się umieścić folderu gracza %1 w %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: the folder %2 could not be renamed.</source>
        <translation>Nie udało się zmienić nazwy gracza %1: nie udało się zmienić nazwy folderu %2.</translation>
    </message>
    <message>
        <source>%1 is the only player: there must always be one.</source>
        <translation>%1 to jedyny gracz: zawsze musi być co najmniej jeden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Nie da się utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>%1 could not be moved aside to %2.</source>
        <translation>Nie udało się odłożyć gracza %1 do %2.</translation>
    </message>
    <message>
        <source>The sample book %1 cannot be read: %2</source>
        <translation>Nie da się odczytać przykładowej książki %1: %2</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <translation>Nie udało się zapisać książki %1: %2</translation>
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
        <translation>Wpisz imię gracza.</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %n characters.</source>
        <translation>
            <numerusform>Imię może mieć najwyżej %n znak.</numerusform>
            <numerusform>Imię może mieć najwyżej %n znaki.</numerusform>
            <numerusform>Imię może mieć najwyżej %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a player with this name.</source>
        <translation>Jest już gracz o tym imieniu.</translation>
    </message>
    <message>
        <source>A name cannot start with a dot.</source>
        <translation>Imię nie może zaczynać się od kropki.</translation>
    </message>
    <message>
        <source>A name cannot hold any of the characters / \ : * ? &quot; &lt; &gt; |, nor tabs or line breaks.</source>
        <translation>Imię nie może zawierać żadnego ze znaków / \ : * ? &quot; &lt; &gt; | ani tabulatorów, ani podziałów wiersza.</translation>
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
        <translation>Kot</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Królik</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Miś</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Lis</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Sowa</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Żaba</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingwin</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Lew</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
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
        <translation>mimble: --player wymaga imienia gracza.</translation>
    </message>
    <message>
        <source>mimble: there is no player called &quot;%1&quot;. The players are: %2.</source>
        <translation>mimble: nie ma gracza o imieniu „%1”. Gracze to: %2.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be opened: %2</source>
        <translation>Nie da się otworzyć folderu gracza %1: %2</translation>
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
        <translation>Nie udało się odczytać książki z zadaniami „%1” z folderu „%2”: %3</translation>
    </message>
    <message>
        <source>The puzzle book &quot;%1&quot; in the folder &quot;%2&quot; could not be read as a book: its lines do not end with CR LF. &quot;mimble-book check %1&quot; tells why.</source>
        <extracomment>%1 is the book&apos;s file name, %2 its folder; &quot;mimble-book check&quot; is a command and stays as it is.</extracomment>
        <translation>Książki z zadaniami „%1” z folderu „%2” nie da się odczytać jako książki: jej wiersze nie kończą się znakami CR LF. „mimble-book check %1” powie dlaczego.</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The heading of the grid&apos;s first column, which holds the books&apos; numbers: at most two narrow letters, 15 pixels in small type.</extracomment>
        <translation>Nr</translation>
    </message>
    <message>
        <source>No puzzles. Load a different book</source>
        <extracomment>The book of the grid&apos;s row that was clicked holds no puzzle.</extracomment>
        <translation>Brak zadań. Wczytaj inną książkę</translation>
    </message>
    <message>
        <source>Every puzzle is done, but part of %1 could not be read (its lines do not all end in CR LF), so the book was left as it is. &quot;mimble-book check&quot; tells why.</source>
        <translation>Wszystkie zadania są rozwiązane, ale części %1 nie udało się odczytać (nie wszystkie wiersze kończą się znakami CR LF), więc książka została bez zmian. „mimble-book check” powie dlaczego.</translation>
    </message>
    <message>
        <source>Every puzzle is done, but the puzzle book holds %1 puzzles and only %2 can be reset, so the book was left as it is.</source>
        <translation>Wszystkie zadania są rozwiązane, ale książka ma %1 zadań, a otworzyć na nowo można tylko %2, więc książka została bez zmian.</translation>
    </message>
    <message>
        <source>The puzzle book %1 was changed by another program meanwhile, so it was left as it is.</source>
        <translation>Inny program zmienił w międzyczasie książkę z zadaniami %1, więc została bez zmian.</translation>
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
        <translation>Mierzę szybkość figur...</translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <extracomment>Every puzzle of every book is solved: all of them are made open again.</extracomment>
        <translation>Zaczynamy od nowa. Chwileczkę...</translation>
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
        <translation>Król na %1</translation>
    </message>
    <message>
        <source>Queen to %1</source>
        <translation>Hetman na %1</translation>
    </message>
    <message>
        <source>Rook to %1</source>
        <translation>Wieża na %1</translation>
    </message>
    <message>
        <source>Bishop to %1</source>
        <translation>Goniec na %1</translation>
    </message>
    <message>
        <source>Knight to %1</source>
        <translation>Skoczek na %1</translation>
    </message>
    <message>
        <source>Pawn to %1</source>
        <translation>Pion na %1</translation>
    </message>
    <message>
        <source>King takes the queen on %1</source>
        <translation>Król bije hetmana na %1</translation>
    </message>
    <message>
        <source>King takes the rook on %1</source>
        <translation>Król bije wieżę na %1</translation>
    </message>
    <message>
        <source>King takes the bishop on %1</source>
        <translation>Król bije gońca na %1</translation>
    </message>
    <message>
        <source>King takes the knight on %1</source>
        <translation>Król bije skoczka na %1</translation>
    </message>
    <message>
        <source>King takes the pawn on %1</source>
        <translation>Król bije piona na %1</translation>
    </message>
    <message>
        <source>Queen takes the queen on %1</source>
        <translation>Hetman bije hetmana na %1</translation>
    </message>
    <message>
        <source>Queen takes the rook on %1</source>
        <translation>Hetman bije wieżę na %1</translation>
    </message>
    <message>
        <source>Queen takes the bishop on %1</source>
        <translation>Hetman bije gońca na %1</translation>
    </message>
    <message>
        <source>Queen takes the knight on %1</source>
        <translation>Hetman bije skoczka na %1</translation>
    </message>
    <message>
        <source>Queen takes the pawn on %1</source>
        <translation>Hetman bije piona na %1</translation>
    </message>
    <message>
        <source>Rook takes the queen on %1</source>
        <translation>Wieża bije hetmana na %1</translation>
    </message>
    <message>
        <source>Rook takes the rook on %1</source>
        <translation>Wieża bije wieżę na %1</translation>
    </message>
    <message>
        <source>Rook takes the bishop on %1</source>
        <translation>Wieża bije gońca na %1</translation>
    </message>
    <message>
        <source>Rook takes the knight on %1</source>
        <translation>Wieża bije skoczka na %1</translation>
    </message>
    <message>
        <source>Rook takes the pawn on %1</source>
        <translation>Wieża bije piona na %1</translation>
    </message>
    <message>
        <source>Bishop takes the queen on %1</source>
        <translation>Goniec bije hetmana na %1</translation>
    </message>
    <message>
        <source>Bishop takes the rook on %1</source>
        <translation>Goniec bije wieżę na %1</translation>
    </message>
    <message>
        <source>Bishop takes the bishop on %1</source>
        <translation>Goniec bije gońca na %1</translation>
    </message>
    <message>
        <source>Bishop takes the knight on %1</source>
        <translation>Goniec bije skoczka na %1</translation>
    </message>
    <message>
        <source>Bishop takes the pawn on %1</source>
        <translation>Goniec bije piona na %1</translation>
    </message>
    <message>
        <source>Knight takes the queen on %1</source>
        <translation>Skoczek bije hetmana na %1</translation>
    </message>
    <message>
        <source>Knight takes the rook on %1</source>
        <translation>Skoczek bije wieżę na %1</translation>
    </message>
    <message>
        <source>Knight takes the bishop on %1</source>
        <translation>Skoczek bije gońca na %1</translation>
    </message>
    <message>
        <source>Knight takes the knight on %1</source>
        <translation>Skoczek bije skoczka na %1</translation>
    </message>
    <message>
        <source>Knight takes the pawn on %1</source>
        <translation>Skoczek bije piona na %1</translation>
    </message>
    <message>
        <source>Pawn takes the queen on %1</source>
        <translation>Pion bije hetmana na %1</translation>
    </message>
    <message>
        <source>Pawn takes the rook on %1</source>
        <translation>Pion bije wieżę na %1</translation>
    </message>
    <message>
        <source>Pawn takes the bishop on %1</source>
        <translation>Pion bije gońca na %1</translation>
    </message>
    <message>
        <source>Pawn takes the knight on %1</source>
        <translation>Pion bije skoczka na %1</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1</source>
        <translation>Pion bije piona na %1</translation>
    </message>
    <message>
        <source>%1, and becomes a queen</source>
        <translation>%1 i zmienia się w hetmana</translation>
    </message>
    <message>
        <source>%1, and becomes a rook</source>
        <translation>%1 i zmienia się w wieżę</translation>
    </message>
    <message>
        <source>%1, and becomes a bishop</source>
        <translation>%1 i zmienia się w gońca</translation>
    </message>
    <message>
        <source>%1, and becomes a knight</source>
        <translation>%1 i zmienia się w skoczka</translation>
    </message>
    <message>
        <source>Castling on the king&apos;s side</source>
        <translation>Krótka roszada</translation>
    </message>
    <message>
        <source>Castling on the queen&apos;s side</source>
        <translation>Długa roszada</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1 and goes to %2</source>
        <extracomment>En passant: %1 is the square of the pawn taken, %2 the square the pawn goes to.</extracomment>
        <translation>Pion bije piona na %1 i idzie na %2</translation>
    </message>
    <message>
        <source>%1, checkmate!</source>
        <translation>%1, mat!</translation>
    </message>
    <message>
        <source>%1, check</source>
        <translation>%1, szach</translation>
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
        <translation>Informacje o systemie są w tej chwili niedostępne</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message numerus="yes">
        <source>Mate in %n</source>
        <comment>the goal of a puzzle</comment>
        <translation>
            <numerusform>Mat w %n ruchu</numerusform>
            <numerusform>Mat w %n ruchach</numerusform>
            <numerusform>Mat w %n ruchach</numerusform>
        </translation>
    </message>
    <message>
        <source>Play and win</source>
        <comment>the goal of a puzzle</comment>
        <translation>Graj i wygraj</translation>
    </message>
    <message>
        <source>Play and draw</source>
        <comment>the goal of a puzzle</comment>
        <translation>Graj i zremisuj</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Ruch białych</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Ruch czarnych</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Odpowiedź:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>(The book gives no solution.)</source>
        <translation>(Książka nie podaje rozwiązania.)</translation>
    </message>
    <message>
        <source>Chess puzzles, book %1</source>
        <translation>Zadania szachowe, książka %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Rozwiązania</translation>
    </message>
    <message>
        <source>Answers, continued</source>
        <translation>Rozwiązania (ciąg dalszy)</translation>
    </message>
</context>
<context>
    <name>mimble::AuxiliaryWindows</name>
    <message>
        <source>The feedback page cannot be shown: the web viewer is not installed.</source>
        <extracomment>&quot;FeedBack&quot; was chosen, but the program&apos;s web viewer module is missing.</extracomment>
        <translation>Nie można pokazać strony dla rodziców: przeglądarka stron nie jest zainstalowana.</translation>
    </message>
</context>
<context>
    <name>mimble::CourseFile</name>
    <message>
        <source>there is no goal sentence &quot;%1&quot;</source>
        <translation>nie ma zdania celu „%1”</translation>
    </message>
    <message>
        <source>a pawn stands on %1, on the first or last row</source>
        <translation>pion stoi na %1, w pierwszym lub ostatnim rzędzie</translation>
    </message>
    <message>
        <source>a side has more than one king</source>
        <translation>jedna strona ma więcej niż jednego króla</translation>
    </message>
    <message>
        <source>White must be to move</source>
        <translation>ruch muszą mieć białe</translation>
    </message>
    <message>
        <source>Black is in check while White is to move</source>
        <translation>czarne są szachowane, a ruch mają białe</translation>
    </message>
    <message>
        <source>White has no move</source>
        <translation>białe nie mają ruchu</translation>
    </message>
    <message>
        <source>the cheese on %1 lies under a piece or twice</source>
        <translation>ser na %1 leży pod figurą albo jest podany dwa razy</translation>
    </message>
    <message>
        <source>a level with cheese ends when it is eaten (&quot;end: cheese&quot;), and only such a level</source>
        <translation>poziom z serem kończy się, gdy ser jest zjedzony („end: cheese”), i tylko taki poziom</translation>
    </message>
    <message>
        <source>&quot;end: setup&quot; is for a level with a &quot;target&quot;</source>
        <translation>„end: setup” jest dla poziomu z „target”</translation>
    </message>
    <message>
        <source>the piece on %1 is not on the target board</source>
        <translation>figury z %1 nie ma na docelowej szachownicy</translation>
    </message>
    <message>
        <source>a level with a &quot;target&quot; ends with &quot;end: setup&quot; alone, without cheese or answer</source>
        <translation>poziom z „target” kończy się samym „end: setup”, bez sera i bez odpowiedzi</translation>
    </message>
    <message>
        <source>the level is done before the solution&apos;s move %1</source>
        <translation>poziom kończy się przed ruchem %1 rozwiązania</translation>
    </message>
    <message>
        <source>the solution&apos;s move %1 is not allowed or does not stand</source>
        <translation>ruch %1 rozwiązania jest niedozwolony albo zostaje cofnięty</translation>
    </message>
    <message>
        <source>the solution does not reach the goal</source>
        <translation>rozwiązanie nie osiąga celu</translation>
    </message>
    <message>
        <source>the solution takes %1 moves, more than the %2 for three stars</source>
        <translation>rozwiązanie wymaga %1 ruchów, więcej niż %2 na trzy gwiazdki</translation>
    </message>
    <message>
        <source>there is no name for the stage &quot;%1&quot;</source>
        <translation>nie ma nazwy dla etapu „%1”</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; has no level</source>
        <translation>etap „%1” nie ma poziomu</translation>
    </message>
    <message>
        <source></source>
        <comment>Faults in the file of the course &quot;First steps&quot;, shown to a parent or teacher who edited it. The words in quotes and the keys before a colon (position, goal, cheese, stars, answer, end, miss, solution, target) are the file&apos;s own words: keep them in English.</comment>
        <translation></translation>
    </message>
    <message>
        <source>the level should be called &quot;%1-%2&quot;</source>
        <translation>poziom powinien nazywać się „%1-%2”</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>nieznany klucz „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>„%1” podano dwa razy</translation>
    </message>
    <message>
        <source>the level has no &quot;%1&quot;</source>
        <translation>poziom nie ma „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position</source>
        <translation>„%1” nie jest pozycją</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square</source>
        <translation>„%1” nie jest polem</translation>
    </message>
    <message>
        <source>&quot;stars&quot; needs three counts of moves, each at least the one before</source>
        <translation>„stars” wymaga trzech liczb ruchów, każda co najmniej równa poprzedniej</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither &quot;take&quot; nor a move</source>
        <translation>„%1” nie jest ani „take”, ani ruchem</translation>
    </message>
    <message>
        <source>unknown end &quot;%1&quot;</source>
        <translation>nieznane zakończenie „%1”</translation>
    </message>
    <message>
        <source>&quot;end&quot; names no end</source>
        <translation>„end” nie podaje zakończenia</translation>
    </message>
    <message>
        <source>&quot;miss&quot; is &quot;stays&quot; or &quot;back&quot;</source>
        <translation>„miss” to „stays” albo „back”</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A fault in the course file: %1 is the number of the line, %2 what is wrong there.</extracomment>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; is there twice</source>
        <translation>etap „%1” występuje dwa razy</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no name for a stage</source>
        <translation>„%1” nie jest nazwą etapu</translation>
    </message>
    <message>
        <source>a level before the first stage</source>
        <translation>poziom przed pierwszym etapem</translation>
    </message>
    <message>
        <source>this line is not &quot;key: value&quot;</source>
        <translation>ten wiersz nie ma postaci „klucz: wartość”</translation>
    </message>
    <message>
        <source>a key outside a level</source>
        <translation>klucz poza poziomem</translation>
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
        <translation>Zaprowadź wieżę do każdego kawałka sera!</translation>
    </message>
    <message>
        <source>Take the bishop to every piece of cheese!</source>
        <comment>the bishop moves diagonally</comment>
        <translation>Zaprowadź gońca do każdego kawałka sera!</translation>
    </message>
    <message>
        <source>Take the queen to every piece of cheese!</source>
        <comment>the queen moves straight and diagonally</comment>
        <translation>Zaprowadź hetmana do każdego kawałka sera!</translation>
    </message>
    <message>
        <source>Take the king to every piece of cheese!</source>
        <comment>the king moves one square</comment>
        <translation>Zaprowadź króla do każdego kawałka sera!</translation>
    </message>
    <message>
        <source>Take the knight to every piece of cheese!</source>
        <comment>the knight jumps</comment>
        <translation>Zaprowadź skoczka do każdego kawałka sera!</translation>
    </message>
    <message>
        <source>Take the pawn to the cheese! It walks straight ahead, one square at a time.</source>
        <comment>the first level of the pawn</comment>
        <translation>Zaprowadź piona do sera! Idzie prosto do przodu, o jedno pole naraz.</translation>
    </message>
    <message>
        <source>On its very first move a pawn may take two steps. Take it to the cheese!</source>
        <comment>the pawn&apos;s double step from its starting row</comment>
        <translation>W swoim pierwszym ruchu pion może zrobić dwa kroki. Zaprowadź go do sera!</translation>
    </message>
    <message>
        <source>Take the pawns to every piece of cheese!</source>
        <comment>two pawns on the board</comment>
        <translation>Zaprowadź piony do każdego kawałka sera!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row: there it becomes a new piece!</source>
        <comment>promotion: a pawn that reaches the far side becomes a queen, rook, bishop or knight</comment>
        <translation>Zaprowadź piona do ostatniego rzędu: tam zmieni się w nową figurę!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row, then eat all the cheese with your new piece!</source>
        <comment>promotion, then the new piece collects cheese</comment>
        <translation>Zaprowadź piona do ostatniego rzędu, a potem zjedz cały ser nową figurą!</translation>
    </message>
    <message>
        <source>Take all the black pieces!</source>
        <comment>the black pieces stand still and the child&apos;s pieces take them</comment>
        <translation>Zbij wszystkie czarne figury!</translation>
    </message>
    <message>
        <source>Eat the cheese, but never stop where a black piece can take you!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>Zjedz ser, ale nigdy nie stawaj tam, gdzie czarna figura może cię zbić!</translation>
    </message>
    <message>
        <source>Take the black pieces, but do not let them take yours!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>Zbij czarne figury, ale nie daj zbić swoich!</translation>
    </message>
    <message>
        <source>Give check: attack the black king!</source>
        <comment>check (chess): the king is attacked</comment>
        <translation>Daj szacha: zaatakuj czarnego króla!</translation>
    </message>
    <message>
        <source>Your king is in check! Move it to a safe square.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Twój król jest szachowany! Przesuń go na bezpieczne pole.</translation>
    </message>
    <message>
        <source>Your king is in check! Take the piece that gives check.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Twój król jest szachowany! Zbij figurę, która daje szacha.</translation>
    </message>
    <message>
        <source>Your king is in check! Put a piece in the way.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>Twój król jest szachowany! Zasłoń go figurą.</translation>
    </message>
    <message>
        <source>Checkmate in one move!</source>
        <comment>checkmate (chess): the king is attacked and cannot escape</comment>
        <translation>Mat w jednym ruchu!</translation>
    </message>
    <message>
        <source>Castle on the king&apos;s side: the king jumps two squares towards the rook!</source>
        <comment>castling (chess), the short side</comment>
        <translation>Zrób krótką roszadę: król skacze o dwa pola w stronę wieży!</translation>
    </message>
    <message>
        <source>Now castle on the queen&apos;s side!</source>
        <comment>castling (chess), the long side</comment>
        <translation>Teraz zrób długą roszadę!</translation>
    </message>
    <message>
        <source>Castle! Find the side where the king is allowed to.</source>
        <comment>castling (chess): it is not allowed on one of the two sides</comment>
        <translation>Zrób roszadę! Znajdź stronę, w którą król może ją zrobić.</translation>
    </message>
    <message>
        <source>The rook on h1 has moved before, so it cannot castle any more. Castle with the other rook!</source>
        <comment>castling (chess) is allowed only with a king and rook that have not moved yet</comment>
        <translation>Wieża z h1 już się ruszała, więc nie może robić roszady. Zrób roszadę drugą wieżą!</translation>
    </message>
    <message>
        <source>The black pawn just jumped past yours. Take it en passant!</source>
        <comment>en passant (chess): the capture of a pawn that has just made its double step; use the name chess books for children use in your language</comment>
        <translation>Czarny pion właśnie przeskoczył obok twojego. Zbij go w przelocie!</translation>
    </message>
    <message>
        <source>Step forward with your pawn, then take the black pawn en passant!</source>
        <comment>en passant (chess); the black pawn makes its double step after the child&apos;s move</comment>
        <translation>Przesuń swojego piona do przodu, a potem zbij czarnego piona w przelocie!</translation>
    </message>
    <message>
        <source>Find the move after which Black cannot move and is not in check: that is stalemate!</source>
        <comment>stalemate (chess): a draw, the side to move has no move and is not in check</comment>
        <translation>Znajdź ruch, po którym czarne nie mogą się ruszyć i nie są szachowane: to jest pat!</translation>
    </message>
    <message>
        <source>Checkmate in one move, but watch out: no stalemate!</source>
        <comment>checkmate and stalemate (chess)</comment>
        <translation>Mat w jednym ruchu, ale uwaga: żadnego pata!</translation>
    </message>
    <message>
        <source>Eat all the cheese, but always leave the black king a square to go to!</source>
        <comment>a king with no move and no check is stalemate, a draw</comment>
        <translation>Zjedz cały ser, ale zawsze zostaw czarnemu królowi pole, na które może pójść!</translation>
    </message>
    <message>
        <source>Put the white pawns on their row!</source>
        <comment>setting up the chess board: the child places pieces on their starting squares</comment>
        <translation>Ustaw białe piony w ich rzędzie!</translation>
    </message>
    <message>
        <source>Put the rooks, knights and bishops in their places!</source>
        <comment>setting up the chess board</comment>
        <translation>Ustaw wieże, skoczki i gońce na ich miejscach!</translation>
    </message>
    <message>
        <source>Put the queen on her own colour and the king beside her!</source>
        <comment>setting up the chess board: the white queen stands on a light square</comment>
        <translation>Ustaw hetmana na polu jego koloru, a króla obok niego!</translation>
    </message>
    <message>
        <source>Now set up the black pieces!</source>
        <comment>setting up the chess board</comment>
        <translation>Teraz ustaw czarne figury!</translation>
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
        <translation>Nie można odczytać pliku kursu %1 (%2). Używany jest kurs wbudowany w program.</translation>
    </message>
    <message>
        <source>The course file %1 has a fault, so the course built into the program is used. %2</source>
        <extracomment>%1 is the file, %2 its first fault (&quot;Line 12: ...&quot;).</extracomment>
        <translation>Plik kursu %1 zawiera błąd, więc używany jest kurs wbudowany w program. %2</translation>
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
        <translation>Wieża</translation>
    </message>
    <message>
        <source>The bishop</source>
        <comment>the chess piece</comment>
        <translation>Goniec</translation>
    </message>
    <message>
        <source>The queen</source>
        <comment>the chess piece</comment>
        <translation>Hetman</translation>
    </message>
    <message>
        <source>The king</source>
        <comment>the chess piece</comment>
        <translation>Król</translation>
    </message>
    <message>
        <source>The knight</source>
        <comment>the chess piece, the horse</comment>
        <translation>Skoczek</translation>
    </message>
    <message>
        <source>The pawn</source>
        <comment>the chess piece</comment>
        <translation>Pion</translation>
    </message>
    <message>
        <source>Taking</source>
        <comment>taking the other side&apos;s pieces</comment>
        <translation>Bicie</translation>
    </message>
    <message>
        <source>Keep them safe</source>
        <comment>keeping one&apos;s pieces where they cannot be taken</comment>
        <translation>Bezpieczne figury</translation>
    </message>
    <message>
        <source>Check</source>
        <comment>check (chess)</comment>
        <translation>Szach</translation>
    </message>
    <message>
        <source>Out of check</source>
        <comment>getting one&apos;s king out of check</comment>
        <translation>Ucieczka przed szachem</translation>
    </message>
    <message>
        <source>Checkmate</source>
        <comment>checkmate (chess)</comment>
        <translation>Mat</translation>
    </message>
    <message>
        <source>Castling</source>
        <comment>castling (chess)</comment>
        <translation>Roszada</translation>
    </message>
    <message>
        <source>En passant</source>
        <comment>en passant (chess), as chess books name it</comment>
        <translation>Bicie w przelocie</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <comment>stalemate (chess), a draw</comment>
        <translation>Pat</translation>
    </message>
    <message>
        <source>Setting up the board</source>
        <comment>placing the pieces on their starting squares</comment>
        <translation>Ustawianie szachownicy</translation>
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
        <translation>Nie można odczytać pliku gwiazdek %1 (%2). Kurs otwiera się bez gwiazdek, a nowe gwiazdki nie są zapisywane w miejsce tego pliku.</translation>
    </message>
    <message>
        <source>Some lines of the stars file %1 could not be read. The stars of the other lines are kept.</source>
        <translation>Niektórych wierszy pliku gwiazdek %1 nie udało się odczytać. Gwiazdki z pozostałych wierszy zostają zachowane.</translation>
    </message>
    <message>
        <source>The stars file %1 is in use by another program. The new stars are kept while the program runs.</source>
        <translation>Plik gwiazdek %1 jest używany przez inny program. Nowe gwiazdki są przechowywane, dopóki program działa.</translation>
    </message>
    <message>
        <source>The stars could not be written to %1 (%2). They are kept while the program runs.</source>
        <translation>Nie udało się zapisać gwiazdek w %1 (%2). Są przechowywane, dopóki program działa.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>do folderu nie można zapisywać</translation>
    </message>
    <message>
        <source>The stars file %1 is damaged and could not be copied aside, so it is not written over. The new stars are kept while the program runs.</source>
        <translation>Plik gwiazdek %1 jest uszkodzony i nie udało się go skopiować obok, więc nie zostanie nadpisany. Nowe gwiazdki są przechowywane, dopóki program działa.</translation>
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
        <translation>Wieża chodzi prosto: do przodu, do tyłu albo w bok, tak daleko, jak chce.</translation>
    </message>
    <message>
        <source>The bishop moves diagonally, as far as it likes.</source>
        <translation>Goniec chodzi po skosie, tak daleko, jak chce.</translation>
    </message>
    <message>
        <source>The queen moves straight or diagonally, as far as she likes.</source>
        <translation>Hetman chodzi prosto albo po skosie, tak daleko, jak chce.</translation>
    </message>
    <message>
        <source>The king moves just one square, in any direction.</source>
        <translation>Król chodzi tylko o jedno pole, w dowolną stronę.</translation>
    </message>
    <message>
        <source>The knight jumps: two squares one way, then one square to the side.</source>
        <translation>Skoczek skacze: dwa pola w jedną stronę, potem jedno pole w bok.</translation>
    </message>
    <message>
        <source>The pawn walks straight ahead and takes diagonally forward.</source>
        <extracomment>How a pawn moves (chess).</extracomment>
        <translation>Pion idzie prosto do przodu, a bije po skosie do przodu.</translation>
    </message>
    <message>
        <source>Oh no, Black took your queen! Let&apos;s start again and keep her safe.</source>
        <translation>Och nie, czarne zbiły twojego hetmana! Zacznijmy od nowa i pilnuj go dobrze.</translation>
    </message>
    <message>
        <source>Oh no, Black took your rook! Let&apos;s start again and keep it safe.</source>
        <translation>Och nie, czarne zbiły twoją wieżę! Zacznijmy od nowa i pilnuj jej dobrze.</translation>
    </message>
    <message>
        <source>Oh no, Black took your bishop! Let&apos;s start again and keep it safe.</source>
        <translation>Och nie, czarne zbiły twojego gońca! Zacznijmy od nowa i pilnuj go dobrze.</translation>
    </message>
    <message>
        <source>Oh no, Black took your knight! Let&apos;s start again and keep it safe.</source>
        <translation>Och nie, czarne zbiły twojego skoczka! Zacznijmy od nowa i pilnuj go dobrze.</translation>
    </message>
    <message>
        <source>Oh no, Black took your pawn! Let&apos;s start again and keep it safe.</source>
        <translation>Och nie, czarne zbiły twojego piona! Zacznijmy od nowa i pilnuj go dobrze.</translation>
    </message>
    <message>
        <source>The rooks stand in the corners.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where it does not start.</extracomment>
        <translation>Wieże stoją w rogach.</translation>
    </message>
    <message>
        <source>The knights stand next to the rooks.</source>
        <translation>Skoczki stoją obok wież.</translation>
    </message>
    <message>
        <source>The bishops stand next to the knights.</source>
        <translation>Gońce stoją obok skoczków.</translation>
    </message>
    <message>
        <source>The queen stands on the middle square of her own colour.</source>
        <translation>Hetman stoi na środkowym polu swojego koloru.</translation>
    </message>
    <message>
        <source>The king stands in the middle, next to the queen.</source>
        <translation>Król stoi na środku, obok hetmana.</translation>
    </message>
    <message>
        <source>The pawns stand in the row in front of the other pieces.</source>
        <translation>Piony stoją w rzędzie przed pozostałymi figurami.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Dobra robota!</translation>
    </message>
    <message>
        <source>Hooray, you did it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Hura, udało ci się!</translation>
    </message>
    <message>
        <source>Super!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Super!</translation>
    </message>
    <message>
        <source>Great, that&apos;s it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Świetnie, właśnie tak!</translation>
    </message>
    <message>
        <source>Yum!</source>
        <extracomment>Said when a piece eats a piece of cheese.</extracomment>
        <translation>Mniam!</translation>
    </message>
    <message>
        <source>You play the white pieces. Move one of them!</source>
        <extracomment>The child tried to move a black piece or an empty square.</extracomment>
        <translation>Grasz białymi figurami. Rusz którąś z nich!</translation>
    </message>
    <message>
        <source>One of your own pieces stands there already.</source>
        <extracomment>The child tried to move a piece onto a square where another white piece stands.</extracomment>
        <translation>Tam stoi już jedna z twoich figur.</translation>
    </message>
    <message>
        <source>Another piece is in the way.</source>
        <translation>Inna figura stoi na drodze.</translation>
    </message>
    <message>
        <source>Your king is in check! First get it out of check.</source>
        <extracomment>Check (chess): the child&apos;s king is attacked and the move does not help it.</extracomment>
        <translation>Twój król jest szachowany! Najpierw uwolnij go od szacha.</translation>
    </message>
    <message>
        <source>Not there: your king would be in check!</source>
        <translation>Nie tam: twój król byłby szachowany!</translation>
    </message>
    <message>
        <source>The king may not castle out of check, through check or into check.</source>
        <extracomment>Castling (chess) is not allowed while the king is attacked or when it would cross or land on an attacked square.</extracomment>
        <translation>Król nie może robić roszady, gdy jest szachowany, ani przechodzić przez atakowane pole, ani stanąć w szachu.</translation>
    </message>
    <message>
        <source>This king and rook cannot castle any more: one of them has moved already.</source>
        <translation>Ten król i ta wieża nie mogą już zrobić roszady: jedno z nich już się ruszało.</translation>
    </message>
    <message>
        <source>That is not check yet. Attack the black king!</source>
        <translation>To jeszcze nie szach. Zaatakuj czarnego króla!</translation>
    </message>
    <message>
        <source>That is not checkmate yet. Look again!</source>
        <translation>To jeszcze nie mat. Popatrz jeszcze raz!</translation>
    </message>
    <message>
        <source>Check! But the king can still get away. Look again!</source>
        <translation>Szach! Ale król może jeszcze uciec. Popatrz jeszcze raz!</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you take the piece that gives check?</source>
        <translation>Twój król jest teraz bezpieczny, ale czy umiesz zbić figurę, która daje szacha?</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you put a piece in the way?</source>
        <translation>Twój król jest teraz bezpieczny, ale czy umiesz zasłonić go figurą?</translation>
    </message>
    <message>
        <source>To castle, move the king two squares towards a rook.</source>
        <translation>Żeby zrobić roszadę, przesuń króla o dwa pola w stronę wieży.</translation>
    </message>
    <message>
        <source>Take the black pawn en passant: your pawn goes to the square it jumped over.</source>
        <extracomment>En passant (chess): the pawn that takes goes to the square the black pawn jumped over.</extracomment>
        <translation>Zbij czarnego piona w przelocie: twój pion idzie na pole, które on przeskoczył.</translation>
    </message>
    <message>
        <source>Black can still move. Look for a move that leaves it none, without check!</source>
        <translation>Czarne mogą się jeszcze ruszyć. Poszukaj ruchu, po którym nie będą miały żadnego, bez szacha!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, so the game would be a draw. Try another move!</source>
        <extracomment>Stalemate (chess): the side to move has no move and is not in check; the game is a draw.</extracomment>
        <translation>Pat! Czarne nie mogą się ruszyć, więc byłby remis. Spróbuj innego ruchu!</translation>
    </message>
    <message>
        <source>Good try! Look again.</source>
        <translation>Dobra próba! Popatrz jeszcze raz.</translation>
    </message>
    <message>
        <source>That was a long way round. Let&apos;s start this level again!</source>
        <translation>To była długa droga naokoło. Zacznijmy ten poziom od nowa!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, and the game is a draw. Let&apos;s start again!</source>
        <translation>Pat! Czarne nie mogą się ruszyć i jest remis. Zacznijmy od nowa!</translation>
    </message>
    <message>
        <source>Checkmate! But this time the goal is another one. Let&apos;s start again!</source>
        <translation>Mat! Ale tym razem cel jest inny. Zacznijmy od nowa!</translation>
    </message>
    <message>
        <source>You have no move left. Let&apos;s start again!</source>
        <translation>Nie masz już żadnego ruchu. Zacznijmy od nowa!</translation>
    </message>
    <message>
        <source>Another piece stands there already.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where another piece stands.</extracomment>
        <translation>Tam stoi już inna figura.</translation>
    </message>
    <message>
        <source>Three stars! Perfect!</source>
        <extracomment>A level of the course is done in the fewest moves: three stars, the most there are.</extracomment>
        <translation>Trzy gwiazdki! Doskonale!</translation>
    </message>
    <message>
        <source>Two stars! Can you do it in fewer moves?</source>
        <extracomment>A level done with a few moves more than the fewest.</extracomment>
        <translation>Dwie gwiazdki! Dasz radę w mniejszej liczbie ruchów?</translation>
    </message>
    <message>
        <source>One star! Play it again with fewer moves for more stars.</source>
        <extracomment>A level done with many moves more than the fewest.</extracomment>
        <translation>Jedna gwiazdka! Zagraj jeszcze raz w mniejszej liczbie ruchów, a dostaniesz więcej gwiazdek.</translation>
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
        <translation>Szachownica</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>biały król</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>biały hetman</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>biała wieża</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>biały goniec</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>biały skoczek</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>biały pion</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>czarny król</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>czarny hetman</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>czarna wieża</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>czarny goniec</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>czarny skoczek</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>czarny pion</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square with no piece on it.</extracomment>
        <translation>puste</translation>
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
        <translation>Gra&amp;cze...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Gracz: %1</translation>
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
        <translation>Kto gra?</translation>
    </message>
    <message>
        <source>Pla&amp;yers...</source>
        <translation>Gra&amp;cze...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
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
        <translation>&amp;Imię:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Obrazek:</translation>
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
        <translation>Gracze</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Zmień...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Usuń...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nowy gracz</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Zmień: %1</translation>
    </message>
    <message>
        <source>%1 is playing now. Choose another player at the next start to remove %1.</source>
        <translation>%1 teraz gra. Aby usunąć gracza %1, proszę przy następnym uruchomieniu wybrać innego gracza.</translation>
    </message>
    <message>
        <source>Remove %1? The puzzles %1 has solved are kept in the folder %2.</source>
        <translation>Usunąć gracza %1? Zadania rozwiązane przez gracza %1 zostaną w folderze %2.</translation>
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
        <translation>&amp;Hetman</translation>
    </message>
    <message>
        <source>&amp;Rook</source>
        <translation>&amp;Wieża</translation>
    </message>
    <message>
        <source>&amp;Bishop</source>
        <translation>&amp;Goniec</translation>
    </message>
    <message>
        <source>&amp;Knight</source>
        <extracomment>The chess piece.</extracomment>
        <translation>&amp;Skoczek</translation>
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
        <translation>O Quarnelu</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The name screen readers give the picture at the top of the box.</extracomment>
        <translation>Obrazek</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Closes the box (a button 98 pixels wide).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the computer&apos;s system information program (a button 97 pixels wide).</extracomment>
        <translation>&amp;System...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Free for children to enjoy.</source>
        <extracomment>A one-line notice, 149 pixels wide.</extracomment>
        <translation>Za darmo, dla dzieci.</translation>
    </message>
    <message>
        <source>Made for young chess players by the Darara r Uvire team. The puzzles are classic chess positions. Share it freely!</source>
        <extracomment>A notice of a few lines, 258 by 55 pixels; Darara r Uvire is a name.</extracomment>
        <translation>Zrobione dla młodych szachistów przez zespół Darara r Uvire. Zadania to klasyczne pozycje szachowe. Dziel się nim śmiało!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 is the program&apos;s version number: 1.0.0.</extracomment>
        <translation>Wersja %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>mimble::frmBrowser</name>
    <message>
        <source>Feedback page</source>
        <extracomment>The name screen readers give the page for parents in the viewer.</extracomment>
        <translation>Strona dla rodziców</translation>
    </message>
    <message>
        <source>Working...</source>
        <extracomment>The page window&apos;s caption while the page loads.</extracomment>
        <translation>Wczytywanie...</translation>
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
        <translation>&amp;Wróć</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The first panel of the viewer&apos;s status bar; the others show the date and the time.</extracomment>
        <translation>Stan</translation>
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
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;FeedBack</source>
        <extracomment>A command in the menu bar: opens a page for parents (what the program does, how the child is doing).</extracomment>
        <translation>&amp;Rodzice</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command in the menu bar: opens the About box.</extracomment>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The name screen readers give the board picture.</extracomment>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <extracomment>The name screen readers give the grid of the puzzles&apos; marks.</extracomment>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>click to change</source>
        <extracomment>The grid&apos;s tooltip: a click on a row opens that book of puzzles.</extracomment>
        <translation>kliknij, aby zmienić</translation>
    </message>
    <message>
        <source>&amp;Setup Song</source>
        <extracomment>A big picture button (149 pixels wide): plays a song and shows fifteen puzzles in turn, one on each beat.</extracomment>
        <translation>Piosenka &amp;ustawień</translation>
    </message>
    <message>
        <source>Happy Cats</source>
        <extracomment>A big picture button (105 pixels wide): a playful tune while cartoon mice walk and the pieces glide.</extracomment>
        <translation>Wesołe koty</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A big picture button (105 pixels wide): opens the puzzle on a board where the child plays it.</extracomment>
        <translation>&amp;Graj</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>A picture button (73 pixels wide): ends the program.</extracomment>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A hidden button that would show the next puzzle.</extracomment>
        <translation>&amp;Dalej</translation>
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
        <translation>&amp;Podpowiedź</translation>
    </message>
    <message>
        <source>Show &amp;solution</source>
        <extracomment>Plays the puzzle&apos;s solution on the board, slowly.</extracomment>
        <translation>Pokaż &amp;rozwiązanie</translation>
    </message>
    <message>
        <source>&amp;Next puzzle</source>
        <translation>&amp;Następne zadanie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <extracomment>A check box: whether the window says its words aloud.</extracomment>
        <translation>&amp;Mów</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2</source>
        <extracomment>The name of a puzzle that has none in the book; it is also said aloud.</extracomment>
        <translation>Książka %1, zadanie %2</translation>
    </message>
    <message>
        <source>Play - %1</source>
        <extracomment>The window&apos;s caption; %1 is the puzzle&apos;s name.</extracomment>
        <translation>Graj - %1</translation>
    </message>
    <message>
        <source>The mark of this puzzle could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the book file, %2 why it could not be written.</extracomment>
        <translation>Nie udało się zapisać znaku tego zadania w „%1”: %2</translation>
    </message>
    <message>
        <source>Pr&amp;int...</source>
        <comment>makes a worksheet of the book to print</comment>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Print a worksheet</source>
        <translation>Wydrukuj kartę zadań</translation>
    </message>
    <message>
        <source>A worksheet of this book&apos;s puzzles, to print or to save as a PDF file</source>
        <translation>Karta z zadaniami z tej książki, do wydrukowania albo zapisania jako PDF</translation>
    </message>
    <message>
        <source>This book has no puzzles to print.</source>
        <translation>Ta książka nie ma zadań do wydrukowania.</translation>
    </message>
    <message>
        <source>Printing is not possible on this computer: %1</source>
        <translation>Na tym komputerze nie można drukować: %1</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Nie udało się wydrukować karty zadań.</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Ruch białych</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Ruch czarnych</translation>
    </message>
    <message>
        <source>This puzzle has no solution to check. Move the pieces as you like.</source>
        <translation>To zadanie nie ma rozwiązania do sprawdzenia. Przesuwaj figury, jak chcesz.</translation>
    </message>
    <message>
        <source>There is no puzzle here. Press Next puzzle.</source>
        <extracomment>&quot;Next puzzle&quot; is the caption of the window&apos;s button &quot;&amp;Next puzzle&quot;, without its &quot;&amp;&quot;.</extracomment>
        <translation>Tu nie ma zadania. Naciśnij „Następne zadanie”.</translation>
    </message>
    <message>
        <source>Watch the solution.</source>
        <translation>Popatrz na rozwiązanie.</translation>
    </message>
    <message>
        <source>Now you try!</source>
        <translation>Teraz ty!</translation>
    </message>
    <message>
        <source>Choose what your pawn becomes.</source>
        <extracomment>A pawn has reached the last row; buttons with the four pieces it may become appear.</extracomment>
        <translation>Wybierz, czym zostanie twój pion.</translation>
    </message>
    <message>
        <source>Every puzzle of this book is solved!</source>
        <translation>Wszystkie zadania z tej książki są rozwiązane!</translation>
    </message>
    <message>
        <source>Move the white king on %1!</source>
        <translation>Rusz białego króla z %1!</translation>
    </message>
    <message>
        <source>Move the white queen on %1!</source>
        <translation>Rusz białego hetmana z %1!</translation>
    </message>
    <message>
        <source>Move the white rook on %1!</source>
        <translation>Rusz białą wieżę z %1!</translation>
    </message>
    <message>
        <source>Move the white bishop on %1!</source>
        <translation>Rusz białego gońca z %1!</translation>
    </message>
    <message>
        <source>Move the white knight on %1!</source>
        <translation>Rusz białego skoczka z %1!</translation>
    </message>
    <message>
        <source>Move the white pawn on %1!</source>
        <translation>Rusz białego piona z %1!</translation>
    </message>
    <message>
        <source>Move the black king on %1!</source>
        <translation>Rusz czarnego króla z %1!</translation>
    </message>
    <message>
        <source>Move the black queen on %1!</source>
        <translation>Rusz czarnego hetmana z %1!</translation>
    </message>
    <message>
        <source>Move the black rook on %1!</source>
        <translation>Rusz czarną wieżę z %1!</translation>
    </message>
    <message>
        <source>Move the black bishop on %1!</source>
        <translation>Rusz czarnego gońca z %1!</translation>
    </message>
    <message>
        <source>Move the black knight on %1!</source>
        <translation>Rusz czarnego skoczka z %1!</translation>
    </message>
    <message>
        <source>Move the black pawn on %1!</source>
        <translation>Rusz czarnego piona z %1!</translation>
    </message>
    <message>
        <source>Move the white king from %1 to %2!</source>
        <extracomment>The second hint: %1 is the square the piece stands on, %2 the square it goes to.</extracomment>
        <translation>Rusz białego króla z %1 na %2!</translation>
    </message>
    <message>
        <source>Move the white queen from %1 to %2!</source>
        <translation>Rusz białego hetmana z %1 na %2!</translation>
    </message>
    <message>
        <source>Move the white rook from %1 to %2!</source>
        <translation>Rusz białą wieżę z %1 na %2!</translation>
    </message>
    <message>
        <source>Move the white bishop from %1 to %2!</source>
        <translation>Rusz białego gońca z %1 na %2!</translation>
    </message>
    <message>
        <source>Move the white knight from %1 to %2!</source>
        <translation>Rusz białego skoczka z %1 na %2!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2!</source>
        <translation>Rusz białego piona z %1 na %2!</translation>
    </message>
    <message>
        <source>Move the black king from %1 to %2!</source>
        <translation>Rusz czarnego króla z %1 na %2!</translation>
    </message>
    <message>
        <source>Move the black queen from %1 to %2!</source>
        <translation>Rusz czarnego hetmana z %1 na %2!</translation>
    </message>
    <message>
        <source>Move the black rook from %1 to %2!</source>
        <translation>Rusz czarną wieżę z %1 na %2!</translation>
    </message>
    <message>
        <source>Move the black bishop from %1 to %2!</source>
        <translation>Rusz czarnego gońca z %1 na %2!</translation>
    </message>
    <message>
        <source>Move the black knight from %1 to %2!</source>
        <translation>Rusz czarnego skoczka z %1 na %2!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2!</source>
        <translation>Rusz czarnego piona z %1 na %2!</translation>
    </message>
    <message>
        <source>Hooray! You solved the puzzle!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Hura! Zadanie rozwiązane!</translation>
    </message>
    <message>
        <source>Well done! That was the solution!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Dobra robota! To było rozwiązanie!</translation>
    </message>
    <message>
        <source>Great! You found it!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Świetnie! Udało ci się!</translation>
    </message>
    <message>
        <source>Super! You solved it all by yourself!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Super! Zrobione bez pomocy!</translation>
    </message>
    <message>
        <source>Bravo! What a clever move!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Brawo! Co za sprytny ruch!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Spróbuj jeszcze raz!</translation>
    </message>
    <message>
        <source>Not this one. Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Nie ten. Spróbuj jeszcze raz!</translation>
    </message>
    <message>
        <source>Almost! Have another go!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Prawie! Spróbuj znowu!</translation>
    </message>
    <message>
        <source>Look again: there is a better move!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Popatrz jeszcze raz: jest lepszy ruch!</translation>
    </message>
    <message>
        <source>Oops! Try once more!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Ups! Jeszcze jedna próba!</translation>
    </message>
    <message>
        <source>Mate in one!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat w jednym ruchu!</translation>
    </message>
    <message>
        <source>Mate in two!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat w dwóch ruchach!</translation>
    </message>
    <message>
        <source>Mate in three!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat w trzech ruchach!</translation>
    </message>
    <message>
        <source>Mate in four!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat w czterech ruchach!</translation>
    </message>
    <message>
        <source>Mate in five!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat w pięciu ruchach!</translation>
    </message>
    <message>
        <source>Mate in six!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat w sześciu ruchach!</translation>
    </message>
    <message>
        <source>Mate in seven!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat w siedmiu ruchach!</translation>
    </message>
    <message>
        <source>Mate in eight!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat w ośmiu ruchach!</translation>
    </message>
    <message>
        <source>Mate in nine!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat w dziewięciu ruchach!</translation>
    </message>
    <message>
        <source>Mate in ten!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mat w dziesięciu ruchach!</translation>
    </message>
    <message numerus="yes">
        <source>Mate in %n moves!</source>
        <extracomment>The goal of a puzzle: checkmate (the end of a chess game) in more than ten moves.</extracomment>
        <translation>
            <numerusform>Mat w %n ruchu!</numerusform>
            <numerusform>Mat w %n ruchach!</numerusform>
            <numerusform>Mat w %n ruchach!</numerusform>
        </translation>
    </message>
    <message>
        <source>Play to win!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and win&quot;.</extracomment>
        <translation>Graj o wygraną!</translation>
    </message>
    <message>
        <source>Play for a draw!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and draw&quot;.</extracomment>
        <translation>Graj o remis!</translation>
    </message>
    <message>
        <source>Win the queen!</source>
        <extracomment>The goal of a puzzle: take the other side&apos;s queen (the chess piece).</extracomment>
        <translation>Zdobądź hetmana!</translation>
    </message>
    <message>
        <source>Win a rook!</source>
        <extracomment>The goal of a puzzle: take a rook (the chess piece).</extracomment>
        <translation>Zdobądź wieżę!</translation>
    </message>
    <message>
        <source>Win a bishop!</source>
        <extracomment>The goal of a puzzle: take a bishop (the chess piece).</extracomment>
        <translation>Zdobądź gońca!</translation>
    </message>
    <message>
        <source>Win a knight!</source>
        <extracomment>The goal of a puzzle: take a knight (the chess piece, the horse).</extracomment>
        <translation>Zdobądź skoczka!</translation>
    </message>
    <message>
        <source>Win a pawn!</source>
        <extracomment>The goal of a puzzle: take a pawn (the chess piece).</extracomment>
        <translation>Zdobądź piona!</translation>
    </message>
    <message>
        <source>Win a piece!</source>
        <extracomment>The goal of a puzzle: take one of the other side&apos;s pieces.</extracomment>
        <translation>Zdobądź figurę!</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Who is to move, then the goal of the puzzle: &quot;White to move. Mate in two!&quot;</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Watch this move: %1</source>
        <extracomment>The third hint: the window plays the move for the child. %1 is the move in words (&quot;Rook to g7, check&quot;).</extracomment>
        <translation>Popatrz na ten ruch: %1</translation>
    </message>
    <message>
        <source>You got there with a hint!</source>
        <extracomment>The line was played to its end, but a hint played one of its moves.</extracomment>
        <translation>Udało się z podpowiedzią!</translation>
    </message>
    <message>
        <source>hint: move this piece</source>
        <extracomment>Said by screen readers of the square whose piece the hint marks.</extracomment>
        <translation>podpowiedź: rusz tę figurę</translation>
    </message>
    <message>
        <source>hint: to this square</source>
        <extracomment>Said by screen readers of the square the hint&apos;s piece goes to.</extracomment>
        <translation>podpowiedź: na to pole</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s description for screen readers: %1 its piece (&quot;white rook&quot; or &quot;empty&quot;), %2 what the hint says of it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Missed ones</source>
        <extracomment>Button: goes through the puzzles marked missed (X), one after the other.</extracomment>
        <translation>Nie&amp;udane zadania</translation>
    </message>
    <message>
        <source>No missed ones</source>
        <extracomment>The same button, disabled, when no puzzle of the book is marked missed.</extracomment>
        <translation>Brak nieudanych</translation>
    </message>
    <message>
        <source>Let&apos;s try the ones you missed!</source>
        <extracomment>Said as the window opens the first of the puzzles the child missed.</extracomment>
        <translation>Spróbujmy jeszcze raz nieudanych zadań!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a rook!</source>
        <extracomment>The second hint when a pawn must become another piece: %1 is the square the pawn stands on, %2 the square it goes to.</extracomment>
        <translation>Rusz białego piona z %1 na %2 i zamień go w wieżę!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a bishop!</source>
        <translation>Rusz białego piona z %1 na %2 i zamień go w gońca!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a knight!</source>
        <translation>Rusz białego piona z %1 na %2 i zamień go w skoczka!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a queen!</source>
        <translation>Rusz białego piona z %1 na %2 i zamień go w hetmana!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a rook!</source>
        <translation>Rusz czarnego piona z %1 na %2 i zamień go w wieżę!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a bishop!</source>
        <translation>Rusz czarnego piona z %1 na %2 i zamień go w gońca!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a knight!</source>
        <translation>Rusz czarnego piona z %1 na %2 i zamień go w skoczka!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a queen!</source>
        <translation>Rusz czarnego piona z %1 na %2 i zamień go w hetmana!</translation>
    </message>
    <message>
        <source>Checkmate!</source>
        <extracomment>The line above the board when the puzzle is solved with a checkmate (chess).</extracomment>
        <translation>Szach mat!</translation>
    </message>
    <message>
        <source>Solved!</source>
        <extracomment>The line above the board when the puzzle is solved and its last move is no checkmate.</extracomment>
        <translation>Rozwiązane!</translation>
    </message>
    <message>
        <source>Watch...</source>
        <extracomment>The line above the board while the window plays the solution by itself.</extracomment>
        <translation>Patrz...</translation>
    </message>
    <message>
        <source>Good move! Now the next one.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Dobry ruch! Teraz następny.</translation>
    </message>
    <message>
        <source>Yes! Now find the next move.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Tak! Teraz znajdź następny ruch.</translation>
    </message>
    <message>
        <source>Right! What comes next?</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Dobrze! Co dalej?</translation>
    </message>
    <message>
        <source>Nice one! Keep going!</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Świetnie! Tak trzymaj!</translation>
    </message>
    <message>
        <source>That piece belongs to Black. Move a white one!</source>
        <extracomment>Said when the child, playing white, clicks on a black piece.</extracomment>
        <translation>Ta figura należy do czarnych. Rusz białą!</translation>
    </message>
    <message>
        <source>That piece belongs to White. Move a black one!</source>
        <extracomment>Said when the child, playing black, clicks on a white piece.</extracomment>
        <translation>Ta figura należy do białych. Rusz czarną!</translation>
    </message>
    <message>
        <source>It cannot go there. Pick a marked square!</source>
        <extracomment>Said when the child clicks a square the chosen piece cannot move to; the squares it can reach are marked.</extracomment>
        <translation>Tam nie może iść. Wybierz zaznaczone pole!</translation>
    </message>
    <message>
        <source>On to book %1!</source>
        <extracomment>Said as the window opens a puzzle of the next book. %1 is the book&apos;s number.</extracomment>
        <translation>Przechodzimy do książki %1!</translation>
    </message>
    <message>
        <source>Skip to the &amp;end</source>
        <comment>button while the solution plays itself: plays the rest at once</comment>
        <translation>Do &amp;końca</translation>
    </message>
    <message>
        <source>Plays the rest of the solution at once</source>
        <translation>Rozgrywa od razu resztę rozwiązania</translation>
    </message>
</context>
</TS>

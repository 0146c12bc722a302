<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BookFileWriter</name>
    <message>
        <source>the file is larger than any puzzle book (%1 bytes)</source>
        <extracomment>Why a puzzle book could not be changed; %1 is a number of bytes.</extracomment>
        <translation>el archivo es más grande que cualquier libro de problemas (%1 bytes)</translation>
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
        <translation>la ficha del libro %1, problema %2, ya no es el problema que se abrió; el libro ha cambiado mientras tanto</translation>
    </message>
    <message>
        <source>the record of book %1, puzzle %2 is cut short before its mark</source>
        <translation>la ficha del libro %1, problema %2, se corta antes de su marca</translation>
    </message>
    <message>
        <source>book %1 has 1 puzzle, so there is no puzzle %2</source>
        <translation>el libro %1 tiene solo 1 problema, así que no hay problema %2</translation>
    </message>
    <message numerus="yes">
        <source>book %1 has %n puzzles, so there is no puzzle %2</source>
        <extracomment>%1 is a book&apos;s number, %n how many puzzles it has (not 1), %2 the puzzle that was asked for.</extracomment>
        <translation>
            <numerusform>el libro %1 tiene solo %n problema, así que no hay problema %2</numerusform>
            <numerusform>el libro %1 tiene solo %n problemas, así que no hay problema %2</numerusform>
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
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>it is larger than any puzzle book</source>
        <translation>es más grande que cualquier libro de problemas</translation>
    </message>
    <message>
        <source>its lines do not all end in CR LF, so the program would not find all its puzzles</source>
        <translation>no todas sus líneas terminan en CR LF, así que el programa no encontraría todos sus problemas</translation>
    </message>
    <message>
        <source>it holds %1 puzzles, more than the %2 the program holds</source>
        <extracomment>%1 is the number of puzzles in the file, %2 how many the program holds (301).</extracomment>
        <translation>tiene %1 problemas, más de los %2 que caben en el programa</translation>
    </message>
    <message>
        <source>it holds no puzzle of books 1 to 5</source>
        <translation>no tiene ningún problema de los libros 1 a 5</translation>
    </message>
    <message>
        <source>The book &quot;%1&quot; cannot be given: %2.</source>
        <extracomment>%1 is the book&apos;s name, %2 why it cannot be given.</extracomment>
        <translation>No se puede dar el libro «%1»: %2.</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <extracomment>%1 is the player&apos;s book file, %2 the system&apos;s or the lock&apos;s reason.</extracomment>
        <translation>No se pudo escribir el libro %1: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackPage</name>
    <message>
        <source>This book has no puzzles.</source>
        <translation>Este libro no tiene problemas.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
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
        <translation>Resueltos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Fallados</translation>
    </message>
    <message>
        <source>Missed puzzles</source>
        <translation>Problemas fallados</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Libro %1</translation>
    </message>
    <message>
        <source>The puzzle book %1 could not be read (%2), so there is nothing to show here yet.</source>
        <translation>No se pudo leer el libro de problemas %1 (%2), así que aquí todavía no hay nada que mostrar.</translation>
    </message>
    <message>
        <source>The puzzle book %1 cannot be read as it is: its lines end the way most editors save them. The command %2 mends it.</source>
        <translation>El libro de problemas %1 no se puede leer tal como está: sus líneas terminan como las guardan la mayoría de los editores. La orden %2 lo arregla.</translation>
    </message>
    <message>
        <source>Read just now from the puzzle book %1.</source>
        <translation>Leído ahora mismo del libro de problemas %1.</translation>
    </message>
    <message>
        <source>Solved so far: %1 of %2 puzzles.</source>
        <translation>Resueltos hasta ahora: %1 de %2 problemas.</translation>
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
        <translation>un programa que apenas empieza a escribir su bloqueo</translation>
    </message>
    <message>
        <source>%1 on the computer %2, process %3</source>
        <extracomment>%1 is a program&apos;s name (&quot;mimble&quot;, &quot;mimble-book&quot;), %2 a computer&apos;s name, %3 a process number.</extracomment>
        <translation>%1 en el ordenador %2, proceso %3</translation>
    </message>
    <message>
        <source>there is no permission to make the lock file %1</source>
        <translation>no hay permiso para crear el archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made (is the disk full?)</source>
        <translation>no se pudo crear el archivo de bloqueo %1 (¿está lleno el disco?)</translation>
    </message>
    <message>
        <source>another program (%1) was changing it and did not finish within %2 seconds, so nothing was written; try again in a moment</source>
        <extracomment>%1 says which program holds the lock, %2 is a number of seconds.</extracomment>
        <translation>otro programa (%1) lo estaba cambiando y no terminó en %2 segundos, así que no se escribió nada; inténtalo de nuevo en un momento</translation>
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
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be read: %2</source>
        <translation>No se puede leer la carpeta de %1: %2</translation>
    </message>
    <message>
        <source>The puzzle book of %1 cannot be read: %2 (%3)</source>
        <translation>No se puede leer el libro de problemas de %1: %2 (%3)</translation>
    </message>
    <message>
        <source>The players&apos; folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de los jugadores %1.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be made in %2: %3</source>
        <translation>No se puede crear la carpeta de %1 en %2: %3</translation>
    </message>
    <message>
        <source>The settings of %1 could not be written in %2.</source>
        <translation>No se pudieron escribir los ajustes de %1 en %2.</translation>
    </message>
    <message>
        <source>The folder of %1 could not be put in place in %2.</source>
        <translation>No se pudo colocar la carpeta de %1 en %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: the folder %2 could not be renamed.</source>
        <translation>No se pudo cambiar el nombre de %1: no se pudo cambiar el nombre de la carpeta %2.</translation>
    </message>
    <message>
        <source>%1 is the only player: there must always be one.</source>
        <translation>%1 es el único jugador: siempre tiene que haber uno.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 could not be moved aside to %2.</source>
        <translation>No se pudo apartar %1 en %2.</translation>
    </message>
    <message>
        <source>The sample book %1 cannot be read: %2</source>
        <translation>No se puede leer el libro de ejemplo %1: %2</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <translation>No se pudo escribir el libro %1: %2</translation>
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
        <translation>Escribe el nombre del jugador, por favor.</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %n characters.</source>
        <translation>
            <numerusform>Un nombre puede tener como mucho %n carácter.</numerusform>
            <numerusform>Un nombre puede tener como mucho %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a player with this name.</source>
        <translation>Ya hay un jugador con este nombre.</translation>
    </message>
    <message>
        <source>A name cannot start with a dot.</source>
        <translation>Un nombre no puede empezar con un punto.</translation>
    </message>
    <message>
        <source>A name cannot hold any of the characters / \ : * ? &quot; &lt; &gt; |, nor tabs or line breaks.</source>
        <translation>Un nombre no puede tener ninguno de los caracteres / \ : * ? &quot; &lt; &gt; |, ni tabuladores ni saltos de línea.</translation>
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
        <translation>Gato</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Perro</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Conejo</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Oso</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Zorro</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Búho</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Rana</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingüino</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>León</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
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
        <translation>mimble: --player necesita el nombre de un jugador.</translation>
    </message>
    <message>
        <source>mimble: there is no player called &quot;%1&quot;. The players are: %2.</source>
        <translation>mimble: no hay ningún jugador llamado «%1». Los jugadores son: %2.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be opened: %2</source>
        <translation>No se puede abrir la carpeta de %1: %2</translation>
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
        <translation>No se pudo leer el libro de problemas «%1» de la carpeta «%2»: %3</translation>
    </message>
    <message>
        <source>The puzzle book &quot;%1&quot; in the folder &quot;%2&quot; could not be read as a book: its lines do not end with CR LF. &quot;mimble-book check %1&quot; tells why.</source>
        <extracomment>%1 is the book&apos;s file name, %2 its folder; &quot;mimble-book check&quot; is a command and stays as it is.</extracomment>
        <translation>El libro de problemas «%1» de la carpeta «%2» no se pudo leer como libro: sus líneas no terminan en CR LF. «mimble-book check %1» dice por qué.</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The heading of the grid&apos;s first column, which holds the books&apos; numbers: at most two narrow letters, 15 pixels in small type.</extracomment>
        <translation>Nº</translation>
    </message>
    <message>
        <source>No puzzles. Load a different book</source>
        <extracomment>The book of the grid&apos;s row that was clicked holds no puzzle.</extracomment>
        <translation>No hay problemas. Carga otro libro</translation>
    </message>
    <message>
        <source>Every puzzle is done, but part of %1 could not be read (its lines do not all end in CR LF), so the book was left as it is. &quot;mimble-book check&quot; tells why.</source>
        <translation>Todos los problemas están resueltos, pero una parte de %1 no se pudo leer (no todas sus líneas terminan en CR LF), así que el libro se dejó como estaba. «mimble-book check» dice por qué.</translation>
    </message>
    <message>
        <source>Every puzzle is done, but the puzzle book holds %1 puzzles and only %2 can be reset, so the book was left as it is.</source>
        <translation>Todos los problemas están resueltos, pero el libro tiene %1 problemas y solo se pueden reabrir %2, así que el libro se dejó como estaba.</translation>
    </message>
    <message>
        <source>The puzzle book %1 was changed by another program meanwhile, so it was left as it is.</source>
        <translation>Otro programa cambió entretanto el libro de problemas %1, así que se dejó como estaba.</translation>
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
        <translation>Cronometrando las piezas...</translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <extracomment>Every puzzle of every book is solved: all of them are made open again.</extracomment>
        <translation>Volvemos a empezar. Espera...</translation>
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
        <translation>Rey a %1</translation>
    </message>
    <message>
        <source>Queen to %1</source>
        <translation>Dama a %1</translation>
    </message>
    <message>
        <source>Rook to %1</source>
        <translation>Torre a %1</translation>
    </message>
    <message>
        <source>Bishop to %1</source>
        <translation>Alfil a %1</translation>
    </message>
    <message>
        <source>Knight to %1</source>
        <translation>Caballo a %1</translation>
    </message>
    <message>
        <source>Pawn to %1</source>
        <translation>Peón a %1</translation>
    </message>
    <message>
        <source>King takes the queen on %1</source>
        <translation>El rey come la dama en %1</translation>
    </message>
    <message>
        <source>King takes the rook on %1</source>
        <translation>El rey come la torre en %1</translation>
    </message>
    <message>
        <source>King takes the bishop on %1</source>
        <translation>El rey come el alfil en %1</translation>
    </message>
    <message>
        <source>King takes the knight on %1</source>
        <translation>El rey come el caballo en %1</translation>
    </message>
    <message>
        <source>King takes the pawn on %1</source>
        <translation>El rey come el peón en %1</translation>
    </message>
    <message>
        <source>Queen takes the queen on %1</source>
        <translation>La dama come la dama en %1</translation>
    </message>
    <message>
        <source>Queen takes the rook on %1</source>
        <translation>La dama come la torre en %1</translation>
    </message>
    <message>
        <source>Queen takes the bishop on %1</source>
        <translation>La dama come el alfil en %1</translation>
    </message>
    <message>
        <source>Queen takes the knight on %1</source>
        <translation>La dama come el caballo en %1</translation>
    </message>
    <message>
        <source>Queen takes the pawn on %1</source>
        <translation>La dama come el peón en %1</translation>
    </message>
    <message>
        <source>Rook takes the queen on %1</source>
        <translation>La torre come la dama en %1</translation>
    </message>
    <message>
        <source>Rook takes the rook on %1</source>
        <translation>La torre come la torre en %1</translation>
    </message>
    <message>
        <source>Rook takes the bishop on %1</source>
        <translation>La torre come el alfil en %1</translation>
    </message>
    <message>
        <source>Rook takes the knight on %1</source>
        <translation>La torre come el caballo en %1</translation>
    </message>
    <message>
        <source>Rook takes the pawn on %1</source>
        <translation>La torre come el peón en %1</translation>
    </message>
    <message>
        <source>Bishop takes the queen on %1</source>
        <translation>El alfil come la dama en %1</translation>
    </message>
    <message>
        <source>Bishop takes the rook on %1</source>
        <translation>El alfil come la torre en %1</translation>
    </message>
    <message>
        <source>Bishop takes the bishop on %1</source>
        <translation>El alfil come el alfil en %1</translation>
    </message>
    <message>
        <source>Bishop takes the knight on %1</source>
        <translation>El alfil come el caballo en %1</translation>
    </message>
    <message>
        <source>Bishop takes the pawn on %1</source>
        <translation>El alfil come el peón en %1</translation>
    </message>
    <message>
        <source>Knight takes the queen on %1</source>
        <translation>El caballo come la dama en %1</translation>
    </message>
    <message>
        <source>Knight takes the rook on %1</source>
        <translation>El caballo come la torre en %1</translation>
    </message>
    <message>
        <source>Knight takes the bishop on %1</source>
        <translation>El caballo come el alfil en %1</translation>
    </message>
    <message>
        <source>Knight takes the knight on %1</source>
        <translation>El caballo come el caballo en %1</translation>
    </message>
    <message>
        <source>Knight takes the pawn on %1</source>
        <translation>El caballo come el peón en %1</translation>
    </message>
    <message>
        <source>Pawn takes the queen on %1</source>
        <translation>El peón come la dama en %1</translation>
    </message>
    <message>
        <source>Pawn takes the rook on %1</source>
        <translation>El peón come la torre en %1</translation>
    </message>
    <message>
        <source>Pawn takes the bishop on %1</source>
        <translation>El peón come el alfil en %1</translation>
    </message>
    <message>
        <source>Pawn takes the knight on %1</source>
        <translation>El peón come el caballo en %1</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1</source>
        <translation>El peón come el peón en %1</translation>
    </message>
    <message>
        <source>%1, and becomes a queen</source>
        <translation>%1, y se convierte en dama</translation>
    </message>
    <message>
        <source>%1, and becomes a rook</source>
        <translation>%1, y se convierte en torre</translation>
    </message>
    <message>
        <source>%1, and becomes a bishop</source>
        <translation>%1, y se convierte en alfil</translation>
    </message>
    <message>
        <source>%1, and becomes a knight</source>
        <translation>%1, y se convierte en caballo</translation>
    </message>
    <message>
        <source>Castling on the king&apos;s side</source>
        <translation>Enroque corto</translation>
    </message>
    <message>
        <source>Castling on the queen&apos;s side</source>
        <translation>Enroque largo</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1 and goes to %2</source>
        <extracomment>En passant: %1 is the square of the pawn taken, %2 the square the pawn goes to.</extracomment>
        <translation>El peón come el peón de %1 y va a %2</translation>
    </message>
    <message>
        <source>%1, checkmate!</source>
        <translation>%1, ¡jaque mate!</translation>
    </message>
    <message>
        <source>%1, check</source>
        <translation>%1, jaque</translation>
    </message>
    <message>
        <source>%1, stalemate</source>
        <translation>%1, rey ahogado</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Shown in a message box when &quot;System Info...&quot; in the About box finds no program to start.</extracomment>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message numerus="yes">
        <source>Mate in %n</source>
        <comment>the goal of a puzzle</comment>
        <translation>
            <numerusform>Mate en %n jugada</numerusform>
            <numerusform>Mate en %n jugadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Play and win</source>
        <comment>the goal of a puzzle</comment>
        <translation>Juega y gana</translation>
    </message>
    <message>
        <source>Play and draw</source>
        <comment>the goal of a puzzle</comment>
        <translation>Juega y empata</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Juegan las blancas</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Juegan las negras</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Respuesta:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>(The book gives no solution.)</source>
        <translation>(El libro no da la solución.)</translation>
    </message>
    <message>
        <source>Chess puzzles, book %1</source>
        <translation>Problemas de ajedrez, libro %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Answers, continued</source>
        <translation>Soluciones (continuación)</translation>
    </message>
</context>
<context>
    <name>mimble::AuxiliaryWindows</name>
    <message>
        <source>The feedback page cannot be shown: the web viewer is not installed.</source>
        <extracomment>&quot;FeedBack&quot; was chosen, but the program&apos;s web viewer module is missing.</extracomment>
        <translation>No se puede mostrar la página para padres: el visor web no está instalado.</translation>
    </message>
</context>
<context>
    <name>mimble::CourseFile</name>
    <message>
        <source>there is no goal sentence &quot;%1&quot;</source>
        <translation>no hay ninguna frase de objetivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a pawn stands on %1, on the first or last row</source>
        <translation>hay un peón en %1, en la primera o la última fila</translation>
    </message>
    <message>
        <source>a side has more than one king</source>
        <translation>un bando tiene más de un rey</translation>
    </message>
    <message>
        <source>White must be to move</source>
        <translation>deben jugar las blancas</translation>
    </message>
    <message>
        <source>Black is in check while White is to move</source>
        <translation>las negras están en jaque cuando juegan las blancas</translation>
    </message>
    <message>
        <source>White has no move</source>
        <translation>las blancas no tienen ninguna jugada</translation>
    </message>
    <message>
        <source>the cheese on %1 lies under a piece or twice</source>
        <translation>el queso de %1 está debajo de una pieza o repetido</translation>
    </message>
    <message>
        <source>a level with cheese ends when it is eaten (&quot;end: cheese&quot;), and only such a level</source>
        <translation>un nivel con queso termina cuando se lo comen (&quot;end: cheese&quot;), y solo un nivel así</translation>
    </message>
    <message>
        <source>&quot;end: setup&quot; is for a level with a &quot;target&quot;</source>
        <translation>&quot;end: setup&quot; es para un nivel con &quot;target&quot;</translation>
    </message>
    <message>
        <source>the piece on %1 is not on the target board</source>
        <translation>la pieza de %1 no está en el tablero que hay que montar</translation>
    </message>
    <message>
        <source>a level with a &quot;target&quot; ends with &quot;end: setup&quot; alone, without cheese or answer</source>
        <translation>un nivel con &quot;target&quot; termina solo con &quot;end: setup&quot;, sin queso ni respuesta</translation>
    </message>
    <message>
        <source>the level is done before the solution&apos;s move %1</source>
        <translation>el nivel termina antes de la jugada %1 de la solución</translation>
    </message>
    <message>
        <source>the solution&apos;s move %1 is not allowed or does not stand</source>
        <translation>la jugada %1 de la solución no está permitida o no se mantiene</translation>
    </message>
    <message>
        <source>the solution does not reach the goal</source>
        <translation>la solución no alcanza el objetivo</translation>
    </message>
    <message>
        <source>the solution takes %1 moves, more than the %2 for three stars</source>
        <translation>la solución necesita %1 jugadas, más que las %2 para tres estrellas</translation>
    </message>
    <message>
        <source>there is no name for the stage &quot;%1&quot;</source>
        <translation>no hay nombre para la etapa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; has no level</source>
        <translation>la etapa &quot;%1&quot; no tiene ningún nivel</translation>
    </message>
    <message>
        <source></source>
        <comment>Faults in the file of the course &quot;First steps&quot;, shown to a parent or teacher who edited it. The words in quotes and the keys before a colon (position, goal, cheese, stars, answer, end, miss, solution, target) are the file&apos;s own words: keep them in English.</comment>
        <translation></translation>
    </message>
    <message>
        <source>the level should be called &quot;%1-%2&quot;</source>
        <translation>el nivel debería llamarse &quot;%1-%2&quot;</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>clave desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>&quot;%1&quot; aparece dos veces</translation>
    </message>
    <message>
        <source>the level has no &quot;%1&quot;</source>
        <translation>al nivel le falta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position</source>
        <translation>&quot;%1&quot; no es una posición</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square</source>
        <translation>&quot;%1&quot; no es una casilla</translation>
    </message>
    <message>
        <source>&quot;stars&quot; needs three counts of moves, each at least the one before</source>
        <translation>&quot;stars&quot; necesita tres números de jugadas, cada uno al menos igual al anterior</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither &quot;take&quot; nor a move</source>
        <translation>&quot;%1&quot; no es &quot;take&quot; ni una jugada</translation>
    </message>
    <message>
        <source>unknown end &quot;%1&quot;</source>
        <translation>final desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;end&quot; names no end</source>
        <translation>&quot;end&quot; no nombra ningún final</translation>
    </message>
    <message>
        <source>&quot;miss&quot; is &quot;stays&quot; or &quot;back&quot;</source>
        <translation>&quot;miss&quot; es &quot;stays&quot; o &quot;back&quot;</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A fault in the course file: %1 is the number of the line, %2 what is wrong there.</extracomment>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; is there twice</source>
        <translation>la etapa &quot;%1&quot; aparece dos veces</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no name for a stage</source>
        <translation>&quot;%1&quot; no es un nombre de etapa</translation>
    </message>
    <message>
        <source>a level before the first stage</source>
        <translation>un nivel antes de la primera etapa</translation>
    </message>
    <message>
        <source>this line is not &quot;key: value&quot;</source>
        <translation>esta línea no es &quot;clave: valor&quot;</translation>
    </message>
    <message>
        <source>a key outside a level</source>
        <translation>una clave fuera de un nivel</translation>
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
        <translation>¡Lleva la torre a cada trozo de queso!</translation>
    </message>
    <message>
        <source>Take the bishop to every piece of cheese!</source>
        <comment>the bishop moves diagonally</comment>
        <translation>¡Lleva el alfil a cada trozo de queso!</translation>
    </message>
    <message>
        <source>Take the queen to every piece of cheese!</source>
        <comment>the queen moves straight and diagonally</comment>
        <translation>¡Lleva la dama a cada trozo de queso!</translation>
    </message>
    <message>
        <source>Take the king to every piece of cheese!</source>
        <comment>the king moves one square</comment>
        <translation>¡Lleva el rey a cada trozo de queso!</translation>
    </message>
    <message>
        <source>Take the knight to every piece of cheese!</source>
        <comment>the knight jumps</comment>
        <translation>¡Lleva el caballo a cada trozo de queso!</translation>
    </message>
    <message>
        <source>Take the pawn to the cheese! It walks straight ahead, one square at a time.</source>
        <comment>the first level of the pawn</comment>
        <translation>¡Lleva el peón hasta el queso! Avanza recto, de casilla en casilla.</translation>
    </message>
    <message>
        <source>On its very first move a pawn may take two steps. Take it to the cheese!</source>
        <comment>the pawn&apos;s double step from its starting row</comment>
        <translation>En su primera jugada, un peón puede dar dos pasos. ¡Llévalo hasta el queso!</translation>
    </message>
    <message>
        <source>Take the pawns to every piece of cheese!</source>
        <comment>two pawns on the board</comment>
        <translation>¡Lleva los peones a cada trozo de queso!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row: there it becomes a new piece!</source>
        <comment>promotion: a pawn that reaches the far side becomes a queen, rook, bishop or knight</comment>
        <translation>Lleva el peón a la última fila: ¡allí se convierte en una pieza nueva!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row, then eat all the cheese with your new piece!</source>
        <comment>promotion, then the new piece collects cheese</comment>
        <translation>¡Lleva el peón a la última fila y luego cómete todo el queso con tu pieza nueva!</translation>
    </message>
    <message>
        <source>Take all the black pieces!</source>
        <comment>the black pieces stand still and the child&apos;s pieces take them</comment>
        <translation>¡Captura todas las piezas negras!</translation>
    </message>
    <message>
        <source>Eat the cheese, but never stop where a black piece can take you!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>¡Cómete el queso, pero no te pares nunca donde una pieza negra pueda capturarte!</translation>
    </message>
    <message>
        <source>Take the black pieces, but do not let them take yours!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>¡Captura las piezas negras, pero no dejes que capturen las tuyas!</translation>
    </message>
    <message>
        <source>Give check: attack the black king!</source>
        <comment>check (chess): the king is attacked</comment>
        <translation>Da jaque: ¡ataca al rey negro!</translation>
    </message>
    <message>
        <source>Your king is in check! Move it to a safe square.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>¡Tu rey está en jaque! Llévalo a una casilla segura.</translation>
    </message>
    <message>
        <source>Your king is in check! Take the piece that gives check.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>¡Tu rey está en jaque! Captura la pieza que da jaque.</translation>
    </message>
    <message>
        <source>Your king is in check! Put a piece in the way.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>¡Tu rey está en jaque! Pon una pieza en medio.</translation>
    </message>
    <message>
        <source>Checkmate in one move!</source>
        <comment>checkmate (chess): the king is attacked and cannot escape</comment>
        <translation>¡Jaque mate en una jugada!</translation>
    </message>
    <message>
        <source>Castle on the king&apos;s side: the king jumps two squares towards the rook!</source>
        <comment>castling (chess), the short side</comment>
        <translation>Haz el enroque corto: ¡el rey salta dos casillas hacia la torre!</translation>
    </message>
    <message>
        <source>Now castle on the queen&apos;s side!</source>
        <comment>castling (chess), the long side</comment>
        <translation>¡Ahora haz el enroque largo!</translation>
    </message>
    <message>
        <source>Castle! Find the side where the king is allowed to.</source>
        <comment>castling (chess): it is not allowed on one of the two sides</comment>
        <translation>¡Enroca! Busca el lado hacia el que el rey puede enrocar.</translation>
    </message>
    <message>
        <source>The rook on h1 has moved before, so it cannot castle any more. Castle with the other rook!</source>
        <comment>castling (chess) is allowed only with a king and rook that have not moved yet</comment>
        <translation>La torre de h1 ya se ha movido, así que ya no puede enrocar. ¡Enroca con la otra torre!</translation>
    </message>
    <message>
        <source>The black pawn just jumped past yours. Take it en passant!</source>
        <comment>en passant (chess): the capture of a pawn that has just made its double step; use the name chess books for children use in your language</comment>
        <translation>El peón negro acaba de saltar junto al tuyo. ¡Captúralo al paso!</translation>
    </message>
    <message>
        <source>Step forward with your pawn, then take the black pawn en passant!</source>
        <comment>en passant (chess); the black pawn makes its double step after the child&apos;s move</comment>
        <translation>¡Avanza tu peón y luego captura el peón negro al paso!</translation>
    </message>
    <message>
        <source>Find the move after which Black cannot move and is not in check: that is stalemate!</source>
        <comment>stalemate (chess): a draw, the side to move has no move and is not in check</comment>
        <translation>Busca la jugada tras la cual las negras no pueden mover y no están en jaque: ¡eso es ahogado!</translation>
    </message>
    <message>
        <source>Checkmate in one move, but watch out: no stalemate!</source>
        <comment>checkmate and stalemate (chess)</comment>
        <translation>Jaque mate en una jugada, pero cuidado: ¡nada de ahogado!</translation>
    </message>
    <message>
        <source>Eat all the cheese, but always leave the black king a square to go to!</source>
        <comment>a king with no move and no check is stalemate, a draw</comment>
        <translation>¡Cómete todo el queso, pero deja siempre al rey negro una casilla adonde ir!</translation>
    </message>
    <message>
        <source>Put the white pawns on their row!</source>
        <comment>setting up the chess board: the child places pieces on their starting squares</comment>
        <translation>¡Pon los peones blancos en su fila!</translation>
    </message>
    <message>
        <source>Put the rooks, knights and bishops in their places!</source>
        <comment>setting up the chess board</comment>
        <translation>¡Pon las torres, los caballos y los alfiles en su sitio!</translation>
    </message>
    <message>
        <source>Put the queen on her own colour and the king beside her!</source>
        <comment>setting up the chess board: the white queen stands on a light square</comment>
        <translation>¡Pon la dama en su color y el rey a su lado!</translation>
    </message>
    <message>
        <source>Now set up the black pieces!</source>
        <comment>setting up the chess board</comment>
        <translation>¡Ahora coloca las piezas negras!</translation>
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
        <translation>No se puede leer el archivo del curso %1 (%2). Se usa el curso incluido en el programa.</translation>
    </message>
    <message>
        <source>The course file %1 has a fault, so the course built into the program is used. %2</source>
        <extracomment>%1 is the file, %2 its first fault (&quot;Line 12: ...&quot;).</extracomment>
        <translation>El archivo del curso %1 tiene un error, así que se usa el curso incluido en el programa. %2</translation>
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
        <translation>El alfil</translation>
    </message>
    <message>
        <source>The queen</source>
        <comment>the chess piece</comment>
        <translation>La dama</translation>
    </message>
    <message>
        <source>The king</source>
        <comment>the chess piece</comment>
        <translation>El rey</translation>
    </message>
    <message>
        <source>The knight</source>
        <comment>the chess piece, the horse</comment>
        <translation>El caballo</translation>
    </message>
    <message>
        <source>The pawn</source>
        <comment>the chess piece</comment>
        <translation>El peón</translation>
    </message>
    <message>
        <source>Taking</source>
        <comment>taking the other side&apos;s pieces</comment>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Keep them safe</source>
        <comment>keeping one&apos;s pieces where they cannot be taken</comment>
        <translation>A salvo</translation>
    </message>
    <message>
        <source>Check</source>
        <comment>check (chess)</comment>
        <translation>Jaque</translation>
    </message>
    <message>
        <source>Out of check</source>
        <comment>getting one&apos;s king out of check</comment>
        <translation>Salir del jaque</translation>
    </message>
    <message>
        <source>Checkmate</source>
        <comment>checkmate (chess)</comment>
        <translation>Jaque mate</translation>
    </message>
    <message>
        <source>Castling</source>
        <comment>castling (chess)</comment>
        <translation>El enroque</translation>
    </message>
    <message>
        <source>En passant</source>
        <comment>en passant (chess), as chess books name it</comment>
        <translation>Al paso</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <comment>stalemate (chess), a draw</comment>
        <translation>Ahogado</translation>
    </message>
    <message>
        <source>Setting up the board</source>
        <comment>placing the pieces on their starting squares</comment>
        <translation>Colocar el tablero</translation>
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
        <translation>No se puede leer el archivo de estrellas %1 (%2). El curso se abre sin sus estrellas, y las estrellas nuevas no se escriben encima del archivo.</translation>
    </message>
    <message>
        <source>Some lines of the stars file %1 could not be read. The stars of the other lines are kept.</source>
        <translation>Algunas líneas del archivo de estrellas %1 no se pudieron leer. Las estrellas de las demás líneas se conservan.</translation>
    </message>
    <message>
        <source>The stars file %1 is in use by another program. The new stars are kept while the program runs.</source>
        <translation>Otro programa está usando el archivo de estrellas %1. Las estrellas nuevas se conservan mientras el programa esté abierto.</translation>
    </message>
    <message>
        <source>The stars could not be written to %1 (%2). They are kept while the program runs.</source>
        <translation>No se pudieron escribir las estrellas en %1 (%2). Se conservan mientras el programa esté abierto.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>The stars file %1 is damaged and could not be copied aside, so it is not written over. The new stars are kept while the program runs.</source>
        <translation>El archivo de estrellas %1 está dañado y no se pudo copiar aparte, así que no se sobrescribe. Las estrellas nuevas se conservan mientras el programa esté abierto.</translation>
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
        <translation>La torre va en línea recta, hacia delante, hacia atrás o de lado, tan lejos como quiera.</translation>
    </message>
    <message>
        <source>The bishop moves diagonally, as far as it likes.</source>
        <translation>El alfil va en diagonal, tan lejos como quiera.</translation>
    </message>
    <message>
        <source>The queen moves straight or diagonally, as far as she likes.</source>
        <translation>La dama va en línea recta o en diagonal, tan lejos como quiera.</translation>
    </message>
    <message>
        <source>The king moves just one square, in any direction.</source>
        <translation>El rey se mueve solo una casilla, en cualquier dirección.</translation>
    </message>
    <message>
        <source>The knight jumps: two squares one way, then one square to the side.</source>
        <translation>El caballo salta: dos casillas en una dirección y luego una casilla hacia el lado.</translation>
    </message>
    <message>
        <source>The pawn walks straight ahead and takes diagonally forward.</source>
        <extracomment>How a pawn moves (chess).</extracomment>
        <translation>El peón avanza recto y captura en diagonal hacia delante.</translation>
    </message>
    <message>
        <source>Oh no, Black took your queen! Let&apos;s start again and keep her safe.</source>
        <translation>¡Oh, no, las negras te han capturado la dama! Empecemos de nuevo y protégela bien.</translation>
    </message>
    <message>
        <source>Oh no, Black took your rook! Let&apos;s start again and keep it safe.</source>
        <translation>¡Oh, no, las negras te han capturado la torre! Empecemos de nuevo y protégela bien.</translation>
    </message>
    <message>
        <source>Oh no, Black took your bishop! Let&apos;s start again and keep it safe.</source>
        <translation>¡Oh, no, las negras te han capturado el alfil! Empecemos de nuevo y protégelo bien.</translation>
    </message>
    <message>
        <source>Oh no, Black took your knight! Let&apos;s start again and keep it safe.</source>
        <translation>¡Oh, no, las negras te han capturado el caballo! Empecemos de nuevo y protégelo bien.</translation>
    </message>
    <message>
        <source>Oh no, Black took your pawn! Let&apos;s start again and keep it safe.</source>
        <translation>¡Oh, no, las negras te han capturado el peón! Empecemos de nuevo y protégelo bien.</translation>
    </message>
    <message>
        <source>The rooks stand in the corners.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where it does not start.</extracomment>
        <translation>Las torres van en las esquinas.</translation>
    </message>
    <message>
        <source>The knights stand next to the rooks.</source>
        <translation>Los caballos van al lado de las torres.</translation>
    </message>
    <message>
        <source>The bishops stand next to the knights.</source>
        <translation>Los alfiles van al lado de los caballos.</translation>
    </message>
    <message>
        <source>The queen stands on the middle square of her own colour.</source>
        <translation>La dama va en la casilla central de su color.</translation>
    </message>
    <message>
        <source>The king stands in the middle, next to the queen.</source>
        <translation>El rey va en el centro, al lado de la dama.</translation>
    </message>
    <message>
        <source>The pawns stand in the row in front of the other pieces.</source>
        <translation>Los peones van en la fila delante de las demás piezas.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>said when a level of the course is done</comment>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>Hooray, you did it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>¡Hurra, lo has conseguido!</translation>
    </message>
    <message>
        <source>Super!</source>
        <comment>said when a level of the course is done</comment>
        <translation>¡Genial!</translation>
    </message>
    <message>
        <source>Great, that&apos;s it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>¡Estupendo, eso es!</translation>
    </message>
    <message>
        <source>Yum!</source>
        <extracomment>Said when a piece eats a piece of cheese.</extracomment>
        <translation>¡Ñam!</translation>
    </message>
    <message>
        <source>You play the white pieces. Move one of them!</source>
        <extracomment>The child tried to move a black piece or an empty square.</extracomment>
        <translation>Tú juegas con las piezas blancas. ¡Mueve una de ellas!</translation>
    </message>
    <message>
        <source>One of your own pieces stands there already.</source>
        <extracomment>The child tried to move a piece onto a square where another white piece stands.</extracomment>
        <translation>Ahí ya hay una de tus propias piezas.</translation>
    </message>
    <message>
        <source>Another piece is in the way.</source>
        <translation>Otra pieza está en medio.</translation>
    </message>
    <message>
        <source>Your king is in check! First get it out of check.</source>
        <extracomment>Check (chess): the child&apos;s king is attacked and the move does not help it.</extracomment>
        <translation>¡Tu rey está en jaque! Primero sácalo del jaque.</translation>
    </message>
    <message>
        <source>Not there: your king would be in check!</source>
        <translation>Ahí no: ¡tu rey quedaría en jaque!</translation>
    </message>
    <message>
        <source>The king may not castle out of check, through check or into check.</source>
        <extracomment>Castling (chess) is not allowed while the king is attacked or when it would cross or land on an attacked square.</extracomment>
        <translation>El rey no puede enrocar estando en jaque, pasando por una casilla atacada ni quedando en jaque.</translation>
    </message>
    <message>
        <source>This king and rook cannot castle any more: one of them has moved already.</source>
        <translation>Este rey y esta torre ya no pueden enrocar: uno de los dos ya se ha movido.</translation>
    </message>
    <message>
        <source>That is not check yet. Attack the black king!</source>
        <translation>Eso todavía no es jaque. ¡Ataca al rey negro!</translation>
    </message>
    <message>
        <source>That is not checkmate yet. Look again!</source>
        <translation>Eso todavía no es jaque mate. ¡Mira otra vez!</translation>
    </message>
    <message>
        <source>Check! But the king can still get away. Look again!</source>
        <translation>¡Jaque! Pero el rey todavía puede escapar. ¡Mira otra vez!</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you take the piece that gives check?</source>
        <translation>Tu rey ya está a salvo, pero ¿puedes capturar la pieza que da jaque?</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you put a piece in the way?</source>
        <translation>Tu rey ya está a salvo, pero ¿puedes poner una pieza en medio?</translation>
    </message>
    <message>
        <source>To castle, move the king two squares towards a rook.</source>
        <translation>Para enrocar, mueve el rey dos casillas hacia una torre.</translation>
    </message>
    <message>
        <source>Take the black pawn en passant: your pawn goes to the square it jumped over.</source>
        <extracomment>En passant (chess): the pawn that takes goes to the square the black pawn jumped over.</extracomment>
        <translation>Captura el peón negro al paso: tu peón va a la casilla que él se saltó.</translation>
    </message>
    <message>
        <source>Black can still move. Look for a move that leaves it none, without check!</source>
        <translation>Las negras todavía pueden mover. ¡Busca una jugada que no les deje ninguna, sin dar jaque!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, so the game would be a draw. Try another move!</source>
        <extracomment>Stalemate (chess): the side to move has no move and is not in check; the game is a draw.</extracomment>
        <translation>¡Ahogado! Las negras no pueden mover, así que la partida sería tablas. ¡Prueba otra jugada!</translation>
    </message>
    <message>
        <source>Good try! Look again.</source>
        <translation>¡Buen intento! Mira otra vez.</translation>
    </message>
    <message>
        <source>That was a long way round. Let&apos;s start this level again!</source>
        <translation>Eso ha sido un rodeo muy largo. ¡Empecemos este nivel otra vez!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, and the game is a draw. Let&apos;s start again!</source>
        <translation>¡Ahogado! Las negras no pueden mover y la partida es tablas. ¡Empecemos de nuevo!</translation>
    </message>
    <message>
        <source>Checkmate! But this time the goal is another one. Let&apos;s start again!</source>
        <translation>¡Jaque mate! Pero esta vez el objetivo es otro. ¡Empecemos de nuevo!</translation>
    </message>
    <message>
        <source>You have no move left. Let&apos;s start again!</source>
        <translation>Ya no te queda ninguna jugada. ¡Empecemos de nuevo!</translation>
    </message>
    <message>
        <source>Another piece stands there already.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where another piece stands.</extracomment>
        <translation>Ahí ya hay otra pieza.</translation>
    </message>
    <message>
        <source>Three stars! Perfect!</source>
        <extracomment>A level of the course is done in the fewest moves: three stars, the most there are.</extracomment>
        <translation>¡Tres estrellas! ¡Perfecto!</translation>
    </message>
    <message>
        <source>Two stars! Can you do it in fewer moves?</source>
        <extracomment>A level done with a few moves more than the fewest.</extracomment>
        <translation>¡Dos estrellas! ¿Puedes hacerlo con menos jugadas?</translation>
    </message>
    <message>
        <source>One star! Play it again with fewer moves for more stars.</source>
        <extracomment>A level done with many moves more than the fewest.</extracomment>
        <translation>¡Una estrella! Juega otra vez con menos jugadas para ganar más estrellas.</translation>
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
        <translation>Tablero</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>rey blanco</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dama blanca</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>torre blanca</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>alfil blanco</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>caballo blanco</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>peón blanco</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>rey negro</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dama negra</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>torre negra</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>alfil negro</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>caballo negro</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>peón negro</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square with no piece on it.</extracomment>
        <translation>vacía</translation>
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
        <translation>&amp;Jugadores...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Jugador: %1</translation>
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
        <translation>¿Quién juega?</translation>
    </message>
    <message>
        <source>Pla&amp;yers...</source>
        <translation>&amp;Jugadores...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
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
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Dibujo:</translation>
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
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Cambiar...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Quitar...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nuevo jugador</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source>%1 is playing now. Choose another player at the next start to remove %1.</source>
        <translation>%1 está jugando ahora. Elija otro jugador en el próximo inicio para quitar a %1.</translation>
    </message>
    <message>
        <source>Remove %1? The puzzles %1 has solved are kept in the folder %2.</source>
        <translation>¿Quitar a %1? Los problemas que %1 ha resuelto se guardan en la carpeta %2.</translation>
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
        <translation>&amp;Dama</translation>
    </message>
    <message>
        <source>&amp;Rook</source>
        <translation>&amp;Torre</translation>
    </message>
    <message>
        <source>&amp;Bishop</source>
        <translation>&amp;Alfil</translation>
    </message>
    <message>
        <source>&amp;Knight</source>
        <extracomment>The chess piece.</extracomment>
        <translation>Ca&amp;ballo</translation>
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
        <translation>Acerca de Quarnel</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The name screen readers give the picture at the top of the box.</extracomment>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Closes the box (a button 98 pixels wide).</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the computer&apos;s system information program (a button 97 pixels wide).</extracomment>
        <translation>Info &amp;sistema...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Free for children to enjoy.</source>
        <extracomment>A one-line notice, 149 pixels wide.</extracomment>
        <translation>Gratis, para los niños.</translation>
    </message>
    <message>
        <source>Made for young chess players by the Darara r Uvire team. The puzzles are classic chess positions. Share it freely!</source>
        <extracomment>A notice of a few lines, 258 by 55 pixels; Darara r Uvire is a name.</extracomment>
        <translation>Hecho para jóvenes ajedrecistas por el equipo Darara r Uvire. Los problemas son posiciones clásicas. ¡Compártelo libremente!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 is the program&apos;s version number: 1.0.0.</extracomment>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>mimble::frmBrowser</name>
    <message>
        <source>Feedback page</source>
        <extracomment>The name screen readers give the page for parents in the viewer.</extracomment>
        <translation>Página para padres</translation>
    </message>
    <message>
        <source>Working...</source>
        <extracomment>The page window&apos;s caption while the page loads.</extracomment>
        <translation>Cargando...</translation>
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
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The first panel of the viewer&apos;s status bar; the others show the date and the time.</extracomment>
        <translation>Estado</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;FeedBack</source>
        <extracomment>A command in the menu bar: opens a page for parents (what the program does, how the child is doing).</extracomment>
        <translation>&amp;Padres</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command in the menu bar: opens the About box.</extracomment>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The name screen readers give the board picture.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <extracomment>The name screen readers give the grid of the puzzles&apos; marks.</extracomment>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>click to change</source>
        <extracomment>The grid&apos;s tooltip: a click on a row opens that book of puzzles.</extracomment>
        <translation>haz clic para cambiar</translation>
    </message>
    <message>
        <source>&amp;Setup Song</source>
        <extracomment>A big picture button (149 pixels wide): plays a song and shows fifteen puzzles in turn, one on each beat.</extracomment>
        <translation>&amp;Canción de posiciones</translation>
    </message>
    <message>
        <source>Happy Cats</source>
        <extracomment>A big picture button (105 pixels wide): a playful tune while cartoon mice walk and the pieces glide.</extracomment>
        <translation>Gatos felices</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A big picture button (105 pixels wide): opens the puzzle on a board where the child plays it.</extracomment>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>A picture button (73 pixels wide): ends the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A hidden button that would show the next puzzle.</extracomment>
        <translation>Si&amp;guiente</translation>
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
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Show &amp;solution</source>
        <extracomment>Plays the puzzle&apos;s solution on the board, slowly.</extracomment>
        <translation>Ver &amp;solución</translation>
    </message>
    <message>
        <source>&amp;Next puzzle</source>
        <translation>Siguie&amp;nte problema</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <extracomment>A check box: whether the window says its words aloud.</extracomment>
        <translation>&amp;Hablar</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2</source>
        <extracomment>The name of a puzzle that has none in the book; it is also said aloud.</extracomment>
        <translation>Libro %1, problema %2</translation>
    </message>
    <message>
        <source>Play - %1</source>
        <extracomment>The window&apos;s caption; %1 is the puzzle&apos;s name.</extracomment>
        <translation>Jugar - %1</translation>
    </message>
    <message>
        <source>The mark of this puzzle could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the book file, %2 why it could not be written.</extracomment>
        <translation>No se pudo escribir la marca de este problema en «%1»: %2</translation>
    </message>
    <message>
        <source>Pr&amp;int...</source>
        <comment>makes a worksheet of the book to print</comment>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print a worksheet</source>
        <translation>Imprimir una ficha</translation>
    </message>
    <message>
        <source>A worksheet of this book&apos;s puzzles, to print or to save as a PDF file</source>
        <translation>Una ficha con los problemas de este libro, para imprimirla o guardarla como PDF</translation>
    </message>
    <message>
        <source>This book has no puzzles to print.</source>
        <translation>Este libro no tiene problemas que imprimir.</translation>
    </message>
    <message>
        <source>Printing is not possible on this computer: %1</source>
        <translation>No se puede imprimir en este ordenador: %1</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>No se pudo imprimir la ficha.</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Juegan las blancas</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Juegan las negras</translation>
    </message>
    <message>
        <source>This puzzle has no solution to check. Move the pieces as you like.</source>
        <translation>Este problema no tiene una solución que comprobar. Mueve las piezas como quieras.</translation>
    </message>
    <message>
        <source>There is no puzzle here. Press Next puzzle.</source>
        <extracomment>&quot;Next puzzle&quot; is the caption of the window&apos;s button &quot;&amp;Next puzzle&quot;, without its &quot;&amp;&quot;.</extracomment>
        <translation>Aquí no hay ningún problema. Pulsa «Siguiente problema».</translation>
    </message>
    <message>
        <source>Watch the solution.</source>
        <translation>Mira la solución.</translation>
    </message>
    <message>
        <source>Now you try!</source>
        <translation>¡Ahora te toca a ti!</translation>
    </message>
    <message>
        <source>Choose what your pawn becomes.</source>
        <extracomment>A pawn has reached the last row; buttons with the four pieces it may become appear.</extracomment>
        <translation>Elige en qué se convierte tu peón.</translation>
    </message>
    <message>
        <source>Every puzzle of this book is solved!</source>
        <translation>¡Todos los problemas de este libro están resueltos!</translation>
    </message>
    <message>
        <source>Move the white king on %1!</source>
        <translation>¡Mueve el rey blanco que está en %1!</translation>
    </message>
    <message>
        <source>Move the white queen on %1!</source>
        <translation>¡Mueve la dama blanca que está en %1!</translation>
    </message>
    <message>
        <source>Move the white rook on %1!</source>
        <translation>¡Mueve la torre blanca que está en %1!</translation>
    </message>
    <message>
        <source>Move the white bishop on %1!</source>
        <translation>¡Mueve el alfil blanco que está en %1!</translation>
    </message>
    <message>
        <source>Move the white knight on %1!</source>
        <translation>¡Mueve el caballo blanco que está en %1!</translation>
    </message>
    <message>
        <source>Move the white pawn on %1!</source>
        <translation>¡Mueve el peón blanco que está en %1!</translation>
    </message>
    <message>
        <source>Move the black king on %1!</source>
        <translation>¡Mueve el rey negro que está en %1!</translation>
    </message>
    <message>
        <source>Move the black queen on %1!</source>
        <translation>¡Mueve la dama negra que está en %1!</translation>
    </message>
    <message>
        <source>Move the black rook on %1!</source>
        <translation>¡Mueve la torre negra que está en %1!</translation>
    </message>
    <message>
        <source>Move the black bishop on %1!</source>
        <translation>¡Mueve el alfil negro que está en %1!</translation>
    </message>
    <message>
        <source>Move the black knight on %1!</source>
        <translation>¡Mueve el caballo negro que está en %1!</translation>
    </message>
    <message>
        <source>Move the black pawn on %1!</source>
        <translation>¡Mueve el peón negro que está en %1!</translation>
    </message>
    <message>
        <source>Move the white king from %1 to %2!</source>
        <extracomment>The second hint: %1 is the square the piece stands on, %2 the square it goes to.</extracomment>
        <translation>¡Mueve el rey blanco de %1 a %2!</translation>
    </message>
    <message>
        <source>Move the white queen from %1 to %2!</source>
        <translation>¡Mueve la dama blanca de %1 a %2!</translation>
    </message>
    <message>
        <source>Move the white rook from %1 to %2!</source>
        <translation>¡Mueve la torre blanca de %1 a %2!</translation>
    </message>
    <message>
        <source>Move the white bishop from %1 to %2!</source>
        <translation>¡Mueve el alfil blanco de %1 a %2!</translation>
    </message>
    <message>
        <source>Move the white knight from %1 to %2!</source>
        <translation>¡Mueve el caballo blanco de %1 a %2!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2!</source>
        <translation>¡Mueve el peón blanco de %1 a %2!</translation>
    </message>
    <message>
        <source>Move the black king from %1 to %2!</source>
        <translation>¡Mueve el rey negro de %1 a %2!</translation>
    </message>
    <message>
        <source>Move the black queen from %1 to %2!</source>
        <translation>¡Mueve la dama negra de %1 a %2!</translation>
    </message>
    <message>
        <source>Move the black rook from %1 to %2!</source>
        <translation>¡Mueve la torre negra de %1 a %2!</translation>
    </message>
    <message>
        <source>Move the black bishop from %1 to %2!</source>
        <translation>¡Mueve el alfil negro de %1 a %2!</translation>
    </message>
    <message>
        <source>Move the black knight from %1 to %2!</source>
        <translation>¡Mueve el caballo negro de %1 a %2!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2!</source>
        <translation>¡Mueve el peón negro de %1 a %2!</translation>
    </message>
    <message>
        <source>Hooray! You solved the puzzle!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>¡Bien! ¡Resolviste el problema!</translation>
    </message>
    <message>
        <source>Well done! That was the solution!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>¡Muy bien! ¡Esa era la solución!</translation>
    </message>
    <message>
        <source>Great! You found it!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>¡Genial! ¡Lo encontraste!</translation>
    </message>
    <message>
        <source>Super! You solved it all by yourself!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>¡Súper! ¡Lo resolviste sin ayuda!</translation>
    </message>
    <message>
        <source>Bravo! What a clever move!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>¡Bravo! ¡Qué jugada tan lista!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>¡Inténtalo otra vez!</translation>
    </message>
    <message>
        <source>Not this one. Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Esa no. ¡Inténtalo otra vez!</translation>
    </message>
    <message>
        <source>Almost! Have another go!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>¡Casi! ¡Prueba otra vez!</translation>
    </message>
    <message>
        <source>Look again: there is a better move!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Mira bien: ¡hay una jugada mejor!</translation>
    </message>
    <message>
        <source>Oops! Try once more!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>¡Uy! ¡Prueba una vez más!</translation>
    </message>
    <message>
        <source>Mate in one!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>¡Mate en una jugada!</translation>
    </message>
    <message>
        <source>Mate in two!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>¡Mate en dos jugadas!</translation>
    </message>
    <message>
        <source>Mate in three!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>¡Mate en tres jugadas!</translation>
    </message>
    <message>
        <source>Mate in four!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>¡Mate en cuatro jugadas!</translation>
    </message>
    <message>
        <source>Mate in five!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>¡Mate en cinco jugadas!</translation>
    </message>
    <message>
        <source>Mate in six!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>¡Mate en seis jugadas!</translation>
    </message>
    <message>
        <source>Mate in seven!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>¡Mate en siete jugadas!</translation>
    </message>
    <message>
        <source>Mate in eight!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>¡Mate en ocho jugadas!</translation>
    </message>
    <message>
        <source>Mate in nine!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>¡Mate en nueve jugadas!</translation>
    </message>
    <message>
        <source>Mate in ten!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>¡Mate en diez jugadas!</translation>
    </message>
    <message numerus="yes">
        <source>Mate in %n moves!</source>
        <extracomment>The goal of a puzzle: checkmate (the end of a chess game) in more than ten moves.</extracomment>
        <translation>
            <numerusform>¡Mate en %n jugada!</numerusform>
            <numerusform>¡Mate en %n jugadas!</numerusform>
        </translation>
    </message>
    <message>
        <source>Play to win!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and win&quot;.</extracomment>
        <translation>¡Juega para ganar!</translation>
    </message>
    <message>
        <source>Play for a draw!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and draw&quot;.</extracomment>
        <translation>¡Juega para hacer tablas!</translation>
    </message>
    <message>
        <source>Win the queen!</source>
        <extracomment>The goal of a puzzle: take the other side&apos;s queen (the chess piece).</extracomment>
        <translation>¡Gana la dama!</translation>
    </message>
    <message>
        <source>Win a rook!</source>
        <extracomment>The goal of a puzzle: take a rook (the chess piece).</extracomment>
        <translation>¡Gana una torre!</translation>
    </message>
    <message>
        <source>Win a bishop!</source>
        <extracomment>The goal of a puzzle: take a bishop (the chess piece).</extracomment>
        <translation>¡Gana un alfil!</translation>
    </message>
    <message>
        <source>Win a knight!</source>
        <extracomment>The goal of a puzzle: take a knight (the chess piece, the horse).</extracomment>
        <translation>¡Gana un caballo!</translation>
    </message>
    <message>
        <source>Win a pawn!</source>
        <extracomment>The goal of a puzzle: take a pawn (the chess piece).</extracomment>
        <translation>¡Gana un peón!</translation>
    </message>
    <message>
        <source>Win a piece!</source>
        <extracomment>The goal of a puzzle: take one of the other side&apos;s pieces.</extracomment>
        <translation>¡Gana una pieza!</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Who is to move, then the goal of the puzzle: &quot;White to move. Mate in two!&quot;</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Watch this move: %1</source>
        <extracomment>The third hint: the window plays the move for the child. %1 is the move in words (&quot;Rook to g7, check&quot;).</extracomment>
        <translation>Mira esta jugada: %1</translation>
    </message>
    <message>
        <source>You got there with a hint!</source>
        <extracomment>The line was played to its end, but a hint played one of its moves.</extracomment>
        <translation>¡Lo lograste con una pista!</translation>
    </message>
    <message>
        <source>hint: move this piece</source>
        <extracomment>Said by screen readers of the square whose piece the hint marks.</extracomment>
        <translation>pista: mueve esta pieza</translation>
    </message>
    <message>
        <source>hint: to this square</source>
        <extracomment>Said by screen readers of the square the hint&apos;s piece goes to.</extracomment>
        <translation>pista: a esta casilla</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s description for screen readers: %1 its piece (&quot;white rook&quot; or &quot;empty&quot;), %2 what the hint says of it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Missed ones</source>
        <extracomment>Button: goes through the puzzles marked missed (X), one after the other.</extracomment>
        <translation>Problemas &amp;fallados</translation>
    </message>
    <message>
        <source>No missed ones</source>
        <extracomment>The same button, disabled, when no puzzle of the book is marked missed.</extracomment>
        <translation>Ningún fallado</translation>
    </message>
    <message>
        <source>Let&apos;s try the ones you missed!</source>
        <extracomment>Said as the window opens the first of the puzzles the child missed.</extracomment>
        <translation>¡Probemos los problemas fallados!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a rook!</source>
        <extracomment>The second hint when a pawn must become another piece: %1 is the square the pawn stands on, %2 the square it goes to.</extracomment>
        <translation>¡Mueve el peón blanco de %1 a %2 y conviértelo en torre!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a bishop!</source>
        <translation>¡Mueve el peón blanco de %1 a %2 y conviértelo en alfil!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a knight!</source>
        <translation>¡Mueve el peón blanco de %1 a %2 y conviértelo en caballo!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a queen!</source>
        <translation>¡Mueve el peón blanco de %1 a %2 y conviértelo en dama!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a rook!</source>
        <translation>¡Mueve el peón negro de %1 a %2 y conviértelo en torre!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a bishop!</source>
        <translation>¡Mueve el peón negro de %1 a %2 y conviértelo en alfil!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a knight!</source>
        <translation>¡Mueve el peón negro de %1 a %2 y conviértelo en caballo!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a queen!</source>
        <translation>¡Mueve el peón negro de %1 a %2 y conviértelo en dama!</translation>
    </message>
    <message>
        <source>Checkmate!</source>
        <extracomment>The line above the board when the puzzle is solved with a checkmate (chess).</extracomment>
        <translation>¡Jaque mate!</translation>
    </message>
    <message>
        <source>Solved!</source>
        <extracomment>The line above the board when the puzzle is solved and its last move is no checkmate.</extracomment>
        <translation>¡Resuelto!</translation>
    </message>
    <message>
        <source>Watch...</source>
        <extracomment>The line above the board while the window plays the solution by itself.</extracomment>
        <translation>Mira...</translation>
    </message>
    <message>
        <source>Good move! Now the next one.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>¡Buena jugada! Ahora la siguiente.</translation>
    </message>
    <message>
        <source>Yes! Now find the next move.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>¡Sí! Ahora busca la siguiente jugada.</translation>
    </message>
    <message>
        <source>Right! What comes next?</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>¡Correcto! ¿Y ahora qué?</translation>
    </message>
    <message>
        <source>Nice one! Keep going!</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>¡Muy bien! ¡Sigue así!</translation>
    </message>
    <message>
        <source>That piece belongs to Black. Move a white one!</source>
        <extracomment>Said when the child, playing white, clicks on a black piece.</extracomment>
        <translation>Esa pieza es de las negras. ¡Mueve una blanca!</translation>
    </message>
    <message>
        <source>That piece belongs to White. Move a black one!</source>
        <extracomment>Said when the child, playing black, clicks on a white piece.</extracomment>
        <translation>Esa pieza es de las blancas. ¡Mueve una negra!</translation>
    </message>
    <message>
        <source>It cannot go there. Pick a marked square!</source>
        <extracomment>Said when the child clicks a square the chosen piece cannot move to; the squares it can reach are marked.</extracomment>
        <translation>No puede ir ahí. ¡Elige una casilla marcada!</translation>
    </message>
    <message>
        <source>On to book %1!</source>
        <extracomment>Said as the window opens a puzzle of the next book. %1 is the book&apos;s number.</extracomment>
        <translation>¡Vamos al libro %1!</translation>
    </message>
    <message>
        <source>Skip to the &amp;end</source>
        <comment>button while the solution plays itself: plays the rest at once</comment>
        <translation>Ir a&amp;l final</translation>
    </message>
    <message>
        <source>Plays the rest of the solution at once</source>
        <translation>Juega de una vez el resto de la solución</translation>
    </message>
</context>
</TS>

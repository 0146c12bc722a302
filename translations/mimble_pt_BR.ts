<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BookFileWriter</name>
    <message>
        <source>the file is larger than any puzzle book (%1 bytes)</source>
        <extracomment>Why a puzzle book could not be changed; %1 is a number of bytes.</extracomment>
        <translation>o arquivo é maior que qualquer livro de problemas (%1 bytes)</translation>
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
        <translation>a ficha do livro %1, problema %2, não é mais o problema que foi aberto; o livro foi alterado nesse meio-tempo</translation>
    </message>
    <message>
        <source>the record of book %1, puzzle %2 is cut short before its mark</source>
        <translation>a ficha do livro %1, problema %2, termina antes da sua marca</translation>
    </message>
    <message>
        <source>book %1 has 1 puzzle, so there is no puzzle %2</source>
        <translation>o livro %1 tem só 1 problema, então não existe o problema %2</translation>
    </message>
    <message numerus="yes">
        <source>book %1 has %n puzzles, so there is no puzzle %2</source>
        <extracomment>%1 is a book&apos;s number, %n how many puzzles it has (not 1), %2 the puzzle that was asked for.</extracomment>
        <translation>
            <numerusform>o livro %1 tem só %n problema, então não existe o problema %2</numerusform>
            <numerusform>o livro %1 tem só %n problemas, então não existe o problema %2</numerusform>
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
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>it is larger than any puzzle book</source>
        <translation>é maior que qualquer livro de problemas</translation>
    </message>
    <message>
        <source>its lines do not all end in CR LF, so the program would not find all its puzzles</source>
        <translation>nem todas as suas linhas terminam em CR LF, então o programa não encontraria todos os seus problemas</translation>
    </message>
    <message>
        <source>it holds %1 puzzles, more than the %2 the program holds</source>
        <extracomment>%1 is the number of puzzles in the file, %2 how many the program holds (301).</extracomment>
        <translation>tem %1 problemas, mais do que os %2 que o programa comporta</translation>
    </message>
    <message>
        <source>it holds no puzzle of books 1 to 5</source>
        <translation>não tem nenhum problema dos livros 1 a 5</translation>
    </message>
    <message>
        <source>The book &quot;%1&quot; cannot be given: %2.</source>
        <extracomment>%1 is the book&apos;s name, %2 why it cannot be given.</extracomment>
        <translation>O livro “%1” não pode ser dado: %2.</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <extracomment>%1 is the player&apos;s book file, %2 the system&apos;s or the lock&apos;s reason.</extracomment>
        <translation>Não foi possível gravar o livro %1: %2</translation>
    </message>
</context>
<context>
    <name>FeedbackPage</name>
    <message>
        <source>This book has no puzzles.</source>
        <translation>Este livro não tem problemas.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livro</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Resolvidos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>A fazer</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Perdidos</translation>
    </message>
    <message>
        <source>Missed puzzles</source>
        <translation>Problemas perdidos</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Livro %1</translation>
    </message>
    <message>
        <source>The puzzle book %1 could not be read (%2), so there is nothing to show here yet.</source>
        <translation>Não foi possível ler o livro de problemas %1 (%2), então ainda não há nada para mostrar aqui.</translation>
    </message>
    <message>
        <source>The puzzle book %1 cannot be read as it is: its lines end the way most editors save them. The command %2 mends it.</source>
        <translation>O livro de problemas %1 não pode ser lido assim: as linhas terminam do jeito que a maioria dos editores as salva. O comando %2 conserta isso.</translation>
    </message>
    <message>
        <source>Read just now from the puzzle book %1.</source>
        <translation>Lido agora mesmo do livro de problemas %1.</translation>
    </message>
    <message>
        <source>Solved so far: %1 of %2 puzzles.</source>
        <translation>Resolvidos até agora: %1 de %2 problemas.</translation>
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
        <translation>um programa que acabou de começar a escrever sua trava</translation>
    </message>
    <message>
        <source>%1 on the computer %2, process %3</source>
        <extracomment>%1 is a program&apos;s name (&quot;mimble&quot;, &quot;mimble-book&quot;), %2 a computer&apos;s name, %3 a process number.</extracomment>
        <translation>%1 no computador %2, processo %3</translation>
    </message>
    <message>
        <source>there is no permission to make the lock file %1</source>
        <translation>não há permissão para criar o arquivo de trava %1</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made (is the disk full?)</source>
        <translation>não foi possível criar o arquivo de trava %1 (o disco está cheio?)</translation>
    </message>
    <message>
        <source>another program (%1) was changing it and did not finish within %2 seconds, so nothing was written; try again in a moment</source>
        <extracomment>%1 says which program holds the lock, %2 is a number of seconds.</extracomment>
        <translation>outro programa (%1) estava alterando o arquivo e não terminou em %2 segundos, então nada foi gravado; tente de novo daqui a pouco</translation>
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
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be read: %2</source>
        <translation>A pasta de %1 não pode ser lida: %2</translation>
    </message>
    <message>
        <source>The puzzle book of %1 cannot be read: %2 (%3)</source>
        <translation>O livro de problemas de %1 não pode ser lido: %2 (%3)</translation>
    </message>
    <message>
        <source>The players&apos; folder %1 cannot be made.</source>
        <translation>A pasta dos jogadores %1 não pode ser criada.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be made in %2: %3</source>
        <translation>A pasta de %1 não pode ser criada em %2: %3</translation>
    </message>
    <message>
        <source>The settings of %1 could not be written in %2.</source>
        <translation>Não foi possível gravar as configurações de %1 em %2.</translation>
    </message>
    <message>
        <source>The folder of %1 could not be put in place in %2.</source>
        <translation>Não foi possível pôr a pasta de %1 no lugar em %2.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: the folder %2 could not be renamed.</source>
        <translation>Não foi possível renomear %1: a pasta %2 não pôde ser renomeada.</translation>
    </message>
    <message>
        <source>%1 is the only player: there must always be one.</source>
        <translation>%1 é o único jogador: sempre tem que haver um.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>A pasta %1 não pode ser criada.</translation>
    </message>
    <message>
        <source>%1 could not be moved aside to %2.</source>
        <translation>Não foi possível pôr %1 de lado em %2.</translation>
    </message>
    <message>
        <source>The sample book %1 cannot be read: %2</source>
        <translation>O livro de exemplo %1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>The book %1 could not be written: %2</source>
        <translation>Não foi possível gravar o livro %1: %2</translation>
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
        <translation>Digite o nome do jogador, por favor.</translation>
    </message>
    <message numerus="yes">
        <source>A name can have at most %n characters.</source>
        <translation>
            <numerusform>Um nome pode ter no máximo %n caractere.</numerusform>
            <numerusform>Um nome pode ter no máximo %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a player with this name.</source>
        <translation>Já existe um jogador com esse nome.</translation>
    </message>
    <message>
        <source>A name cannot start with a dot.</source>
        <translation>Um nome não pode começar com um ponto.</translation>
    </message>
    <message>
        <source>A name cannot hold any of the characters / \ : * ? &quot; &lt; &gt; |, nor tabs or line breaks.</source>
        <translation>Um nome não pode ter nenhum dos caracteres / \ : * ? &quot; &lt; &gt; |, nem tabulações nem quebras de linha.</translation>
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
        <translation>Cachorro</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Coelho</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Urso</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Raposa</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Coruja</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Sapo</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguim</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Leão</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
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
        <translation>mimble: --player precisa do nome de um jogador.</translation>
    </message>
    <message>
        <source>mimble: there is no player called &quot;%1&quot;. The players are: %2.</source>
        <translation>mimble: não existe jogador chamado “%1”. Os jogadores são: %2.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be opened: %2</source>
        <translation>A pasta de %1 não pode ser aberta: %2</translation>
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
        <translation>Não foi possível ler o livro de problemas “%1” da pasta “%2”: %3</translation>
    </message>
    <message>
        <source>The puzzle book &quot;%1&quot; in the folder &quot;%2&quot; could not be read as a book: its lines do not end with CR LF. &quot;mimble-book check %1&quot; tells why.</source>
        <extracomment>%1 is the book&apos;s file name, %2 its folder; &quot;mimble-book check&quot; is a command and stays as it is.</extracomment>
        <translation>O livro de problemas “%1” da pasta “%2” não pôde ser lido como livro: as linhas não terminam com CR LF. “mimble-book check %1” diz por quê.</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The heading of the grid&apos;s first column, which holds the books&apos; numbers: at most two narrow letters, 15 pixels in small type.</extracomment>
        <translation>Nº</translation>
    </message>
    <message>
        <source>No puzzles. Load a different book</source>
        <extracomment>The book of the grid&apos;s row that was clicked holds no puzzle.</extracomment>
        <translation>Nenhum problema. Carregue outro livro</translation>
    </message>
    <message>
        <source>Every puzzle is done, but part of %1 could not be read (its lines do not all end in CR LF), so the book was left as it is. &quot;mimble-book check&quot; tells why.</source>
        <translation>Todos os problemas estão resolvidos, mas uma parte de %1 não pôde ser lida (nem todas as linhas terminam com CR LF), então o livro ficou como estava. “mimble-book check” diz por quê.</translation>
    </message>
    <message>
        <source>Every puzzle is done, but the puzzle book holds %1 puzzles and only %2 can be reset, so the book was left as it is.</source>
        <translation>Todos os problemas estão resolvidos, mas o livro tem %1 problemas e só %2 podem ser reabertos, então o livro ficou como estava.</translation>
    </message>
    <message>
        <source>The puzzle book %1 was changed by another program meanwhile, so it was left as it is.</source>
        <translation>O livro de problemas %1 foi alterado por outro programa nesse meio-tempo, então ficou como estava.</translation>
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
        <translation>Medindo a velocidade das peças...</translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <extracomment>Every puzzle of every book is solved: all of them are made open again.</extracomment>
        <translation>Recomeçando tudo. Espere...</translation>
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
        <translation>Rei para %1</translation>
    </message>
    <message>
        <source>Queen to %1</source>
        <translation>Dama para %1</translation>
    </message>
    <message>
        <source>Rook to %1</source>
        <translation>Torre para %1</translation>
    </message>
    <message>
        <source>Bishop to %1</source>
        <translation>Bispo para %1</translation>
    </message>
    <message>
        <source>Knight to %1</source>
        <translation>Cavalo para %1</translation>
    </message>
    <message>
        <source>Pawn to %1</source>
        <translation>Peão para %1</translation>
    </message>
    <message>
        <source>King takes the queen on %1</source>
        <translation>O rei captura a dama em %1</translation>
    </message>
    <message>
        <source>King takes the rook on %1</source>
        <translation>O rei captura a torre em %1</translation>
    </message>
    <message>
        <source>King takes the bishop on %1</source>
        <translation>O rei captura o bispo em %1</translation>
    </message>
    <message>
        <source>King takes the knight on %1</source>
        <translation>O rei captura o cavalo em %1</translation>
    </message>
    <message>
        <source>King takes the pawn on %1</source>
        <translation>O rei captura o peão em %1</translation>
    </message>
    <message>
        <source>Queen takes the queen on %1</source>
        <translation>A dama captura a dama em %1</translation>
    </message>
    <message>
        <source>Queen takes the rook on %1</source>
        <translation>A dama captura a torre em %1</translation>
    </message>
    <message>
        <source>Queen takes the bishop on %1</source>
        <translation>A dama captura o bispo em %1</translation>
    </message>
    <message>
        <source>Queen takes the knight on %1</source>
        <translation>A dama captura o cavalo em %1</translation>
    </message>
    <message>
        <source>Queen takes the pawn on %1</source>
        <translation>A dama captura o peão em %1</translation>
    </message>
    <message>
        <source>Rook takes the queen on %1</source>
        <translation>A torre captura a dama em %1</translation>
    </message>
    <message>
        <source>Rook takes the rook on %1</source>
        <translation>A torre captura a torre em %1</translation>
    </message>
    <message>
        <source>Rook takes the bishop on %1</source>
        <translation>A torre captura o bispo em %1</translation>
    </message>
    <message>
        <source>Rook takes the knight on %1</source>
        <translation>A torre captura o cavalo em %1</translation>
    </message>
    <message>
        <source>Rook takes the pawn on %1</source>
        <translation>A torre captura o peão em %1</translation>
    </message>
    <message>
        <source>Bishop takes the queen on %1</source>
        <translation>O bispo captura a dama em %1</translation>
    </message>
    <message>
        <source>Bishop takes the rook on %1</source>
        <translation>O bispo captura a torre em %1</translation>
    </message>
    <message>
        <source>Bishop takes the bishop on %1</source>
        <translation>O bispo captura o bispo em %1</translation>
    </message>
    <message>
        <source>Bishop takes the knight on %1</source>
        <translation>O bispo captura o cavalo em %1</translation>
    </message>
    <message>
        <source>Bishop takes the pawn on %1</source>
        <translation>O bispo captura o peão em %1</translation>
    </message>
    <message>
        <source>Knight takes the queen on %1</source>
        <translation>O cavalo captura a dama em %1</translation>
    </message>
    <message>
        <source>Knight takes the rook on %1</source>
        <translation>O cavalo captura a torre em %1</translation>
    </message>
    <message>
        <source>Knight takes the bishop on %1</source>
        <translation>O cavalo captura o bispo em %1</translation>
    </message>
    <message>
        <source>Knight takes the knight on %1</source>
        <translation>O cavalo captura o cavalo em %1</translation>
    </message>
    <message>
        <source>Knight takes the pawn on %1</source>
        <translation>O cavalo captura o peão em %1</translation>
    </message>
    <message>
        <source>Pawn takes the queen on %1</source>
        <translation>O peão captura a dama em %1</translation>
    </message>
    <message>
        <source>Pawn takes the rook on %1</source>
        <translation>O peão captura a torre em %1</translation>
    </message>
    <message>
        <source>Pawn takes the bishop on %1</source>
        <translation>O peão captura o bispo em %1</translation>
    </message>
    <message>
        <source>Pawn takes the knight on %1</source>
        <translation>O peão captura o cavalo em %1</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1</source>
        <translation>O peão captura o peão em %1</translation>
    </message>
    <message>
        <source>%1, and becomes a queen</source>
        <translation>%1, e vira dama</translation>
    </message>
    <message>
        <source>%1, and becomes a rook</source>
        <translation>%1, e vira torre</translation>
    </message>
    <message>
        <source>%1, and becomes a bishop</source>
        <translation>%1, e vira bispo</translation>
    </message>
    <message>
        <source>%1, and becomes a knight</source>
        <translation>%1, e vira cavalo</translation>
    </message>
    <message>
        <source>Castling on the king&apos;s side</source>
        <translation>Roque pequeno</translation>
    </message>
    <message>
        <source>Castling on the queen&apos;s side</source>
        <translation>Roque grande</translation>
    </message>
    <message>
        <source>Pawn takes the pawn on %1 and goes to %2</source>
        <extracomment>En passant: %1 is the square of the pawn taken, %2 the square the pawn goes to.</extracomment>
        <translation>O peão captura o peão em %1 e vai para %2</translation>
    </message>
    <message>
        <source>%1, checkmate!</source>
        <translation>%1, xeque-mate!</translation>
    </message>
    <message>
        <source>%1, check</source>
        <translation>%1, xeque</translation>
    </message>
    <message>
        <source>%1, stalemate</source>
        <translation>%1, rei afogado</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Shown in a message box when &quot;System Info...&quot; in the About box finds no program to start.</extracomment>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message numerus="yes">
        <source>Mate in %n</source>
        <comment>the goal of a puzzle</comment>
        <translation>
            <numerusform>Mate em %n lance</numerusform>
            <numerusform>Mate em %n lances</numerusform>
        </translation>
    </message>
    <message>
        <source>Play and win</source>
        <comment>the goal of a puzzle</comment>
        <translation>Jogue e ganhe</translation>
    </message>
    <message>
        <source>Play and draw</source>
        <comment>the goal of a puzzle</comment>
        <translation>Jogue e empate</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>As brancas jogam</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>As pretas jogam</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Resposta:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>(The book gives no solution.)</source>
        <translation>(O livro não dá a solução.)</translation>
    </message>
    <message>
        <source>Chess puzzles, book %1</source>
        <translation>Problemas de xadrez, livro %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Answers, continued</source>
        <translation>Respostas (continuação)</translation>
    </message>
</context>
<context>
    <name>mimble::AuxiliaryWindows</name>
    <message>
        <source>The feedback page cannot be shown: the web viewer is not installed.</source>
        <extracomment>&quot;FeedBack&quot; was chosen, but the program&apos;s web viewer module is missing.</extracomment>
        <translation>A página para os pais não pode ser mostrada: o visualizador web não está instalado.</translation>
    </message>
</context>
<context>
    <name>mimble::CourseFile</name>
    <message>
        <source>there is no goal sentence &quot;%1&quot;</source>
        <translation>não existe a frase de objetivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a pawn stands on %1, on the first or last row</source>
        <translation>há um peão em %1, na primeira ou na última fileira</translation>
    </message>
    <message>
        <source>a side has more than one king</source>
        <translation>um lado tem mais de um rei</translation>
    </message>
    <message>
        <source>White must be to move</source>
        <translation>as brancas devem ter a vez</translation>
    </message>
    <message>
        <source>Black is in check while White is to move</source>
        <translation>as pretas estão em xeque quando é a vez das brancas</translation>
    </message>
    <message>
        <source>White has no move</source>
        <translation>as brancas não têm lance</translation>
    </message>
    <message>
        <source>the cheese on %1 lies under a piece or twice</source>
        <translation>o queijo em %1 está debaixo de uma peça ou repetido</translation>
    </message>
    <message>
        <source>a level with cheese ends when it is eaten (&quot;end: cheese&quot;), and only such a level</source>
        <translation>um nível com queijo termina quando ele é comido (&quot;end: cheese&quot;), e só um nível assim</translation>
    </message>
    <message>
        <source>&quot;end: setup&quot; is for a level with a &quot;target&quot;</source>
        <translation>&quot;end: setup&quot; é para um nível com &quot;target&quot;</translation>
    </message>
    <message>
        <source>the piece on %1 is not on the target board</source>
        <translation>a peça em %1 não está no tabuleiro a montar</translation>
    </message>
    <message>
        <source>a level with a &quot;target&quot; ends with &quot;end: setup&quot; alone, without cheese or answer</source>
        <translation>um nível com &quot;target&quot; termina só com &quot;end: setup&quot;, sem queijo nem resposta</translation>
    </message>
    <message>
        <source>the level is done before the solution&apos;s move %1</source>
        <translation>o nível termina antes do lance %1 da solução</translation>
    </message>
    <message>
        <source>the solution&apos;s move %1 is not allowed or does not stand</source>
        <translation>o lance %1 da solução não é permitido ou não fica</translation>
    </message>
    <message>
        <source>the solution does not reach the goal</source>
        <translation>a solução não alcança o objetivo</translation>
    </message>
    <message>
        <source>the solution takes %1 moves, more than the %2 for three stars</source>
        <translation>a solução leva %1 lances, mais que os %2 para três estrelas</translation>
    </message>
    <message>
        <source>there is no name for the stage &quot;%1&quot;</source>
        <translation>não há nome para a etapa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; has no level</source>
        <translation>a etapa &quot;%1&quot; não tem nenhum nível</translation>
    </message>
    <message>
        <source></source>
        <comment>Faults in the file of the course &quot;First steps&quot;, shown to a parent or teacher who edited it. The words in quotes and the keys before a colon (position, goal, cheese, stars, answer, end, miss, solution, target) are the file&apos;s own words: keep them in English.</comment>
        <translation></translation>
    </message>
    <message>
        <source>the level should be called &quot;%1-%2&quot;</source>
        <translation>o nível deveria se chamar &quot;%1-%2&quot;</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>chave desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>&quot;%1&quot; aparece duas vezes</translation>
    </message>
    <message>
        <source>the level has no &quot;%1&quot;</source>
        <translation>falta &quot;%1&quot; no nível</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position</source>
        <translation>&quot;%1&quot; não é uma posição</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square</source>
        <translation>&quot;%1&quot; não é uma casa</translation>
    </message>
    <message>
        <source>&quot;stars&quot; needs three counts of moves, each at least the one before</source>
        <translation>&quot;stars&quot; precisa de três números de lances, cada um pelo menos igual ao anterior</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither &quot;take&quot; nor a move</source>
        <translation>&quot;%1&quot; não é &quot;take&quot; nem um lance</translation>
    </message>
    <message>
        <source>unknown end &quot;%1&quot;</source>
        <translation>fim desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;end&quot; names no end</source>
        <translation>&quot;end&quot; não indica nenhum fim</translation>
    </message>
    <message>
        <source>&quot;miss&quot; is &quot;stays&quot; or &quot;back&quot;</source>
        <translation>&quot;miss&quot; é &quot;stays&quot; ou &quot;back&quot;</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A fault in the course file: %1 is the number of the line, %2 what is wrong there.</extracomment>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>the stage &quot;%1&quot; is there twice</source>
        <translation>a etapa &quot;%1&quot; aparece duas vezes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no name for a stage</source>
        <translation>&quot;%1&quot; não é um nome de etapa</translation>
    </message>
    <message>
        <source>a level before the first stage</source>
        <translation>um nível antes da primeira etapa</translation>
    </message>
    <message>
        <source>this line is not &quot;key: value&quot;</source>
        <translation>esta linha não é &quot;chave: valor&quot;</translation>
    </message>
    <message>
        <source>a key outside a level</source>
        <translation>uma chave fora de um nível</translation>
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
        <translation>Leve a torre até cada pedaço de queijo!</translation>
    </message>
    <message>
        <source>Take the bishop to every piece of cheese!</source>
        <comment>the bishop moves diagonally</comment>
        <translation>Leve o bispo até cada pedaço de queijo!</translation>
    </message>
    <message>
        <source>Take the queen to every piece of cheese!</source>
        <comment>the queen moves straight and diagonally</comment>
        <translation>Leve a dama até cada pedaço de queijo!</translation>
    </message>
    <message>
        <source>Take the king to every piece of cheese!</source>
        <comment>the king moves one square</comment>
        <translation>Leve o rei até cada pedaço de queijo!</translation>
    </message>
    <message>
        <source>Take the knight to every piece of cheese!</source>
        <comment>the knight jumps</comment>
        <translation>Leve o cavalo até cada pedaço de queijo!</translation>
    </message>
    <message>
        <source>Take the pawn to the cheese! It walks straight ahead, one square at a time.</source>
        <comment>the first level of the pawn</comment>
        <translation>Leve o peão até o queijo! Ele anda reto para a frente, uma casa de cada vez.</translation>
    </message>
    <message>
        <source>On its very first move a pawn may take two steps. Take it to the cheese!</source>
        <comment>the pawn&apos;s double step from its starting row</comment>
        <translation>No seu primeiro lance, um peão pode dar dois passos. Leve-o até o queijo!</translation>
    </message>
    <message>
        <source>Take the pawns to every piece of cheese!</source>
        <comment>two pawns on the board</comment>
        <translation>Leve os peões até cada pedaço de queijo!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row: there it becomes a new piece!</source>
        <comment>promotion: a pawn that reaches the far side becomes a queen, rook, bishop or knight</comment>
        <translation>Leve o peão até a última fileira: lá ele vira uma peça nova!</translation>
    </message>
    <message>
        <source>Take the pawn to the last row, then eat all the cheese with your new piece!</source>
        <comment>promotion, then the new piece collects cheese</comment>
        <translation>Leve o peão até a última fileira e depois coma todo o queijo com a sua peça nova!</translation>
    </message>
    <message>
        <source>Take all the black pieces!</source>
        <comment>the black pieces stand still and the child&apos;s pieces take them</comment>
        <translation>Capture todas as peças pretas!</translation>
    </message>
    <message>
        <source>Eat the cheese, but never stop where a black piece can take you!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>Coma o queijo, mas nunca pare onde uma peça preta possa capturar você!</translation>
    </message>
    <message>
        <source>Take the black pieces, but do not let them take yours!</source>
        <comment>Black takes a piece that is left where it can be taken</comment>
        <translation>Capture as peças pretas, mas não deixe que elas capturem as suas!</translation>
    </message>
    <message>
        <source>Give check: attack the black king!</source>
        <comment>check (chess): the king is attacked</comment>
        <translation>Dê xeque: ataque o rei preto!</translation>
    </message>
    <message>
        <source>Your king is in check! Move it to a safe square.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>O seu rei está em xeque! Leve-o para uma casa segura.</translation>
    </message>
    <message>
        <source>Your king is in check! Take the piece that gives check.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>O seu rei está em xeque! Capture a peça que dá xeque.</translation>
    </message>
    <message>
        <source>Your king is in check! Put a piece in the way.</source>
        <comment>check (chess): the child&apos;s king is attacked</comment>
        <translation>O seu rei está em xeque! Coloque uma peça no caminho.</translation>
    </message>
    <message>
        <source>Checkmate in one move!</source>
        <comment>checkmate (chess): the king is attacked and cannot escape</comment>
        <translation>Xeque-mate em um lance!</translation>
    </message>
    <message>
        <source>Castle on the king&apos;s side: the king jumps two squares towards the rook!</source>
        <comment>castling (chess), the short side</comment>
        <translation>Faça o roque pequeno: o rei pula duas casas em direção à torre!</translation>
    </message>
    <message>
        <source>Now castle on the queen&apos;s side!</source>
        <comment>castling (chess), the long side</comment>
        <translation>Agora faça o roque grande!</translation>
    </message>
    <message>
        <source>Castle! Find the side where the king is allowed to.</source>
        <comment>castling (chess): it is not allowed on one of the two sides</comment>
        <translation>Faça o roque! Descubra o lado para onde o rei pode ir.</translation>
    </message>
    <message>
        <source>The rook on h1 has moved before, so it cannot castle any more. Castle with the other rook!</source>
        <comment>castling (chess) is allowed only with a king and rook that have not moved yet</comment>
        <translation>A torre em h1 já se moveu, então não pode mais fazer o roque. Faça o roque com a outra torre!</translation>
    </message>
    <message>
        <source>The black pawn just jumped past yours. Take it en passant!</source>
        <comment>en passant (chess): the capture of a pawn that has just made its double step; use the name chess books for children use in your language</comment>
        <translation>O peão preto acabou de pular ao lado do seu. Capture-o en passant!</translation>
    </message>
    <message>
        <source>Step forward with your pawn, then take the black pawn en passant!</source>
        <comment>en passant (chess); the black pawn makes its double step after the child&apos;s move</comment>
        <translation>Avance o seu peão e depois capture o peão preto en passant!</translation>
    </message>
    <message>
        <source>Find the move after which Black cannot move and is not in check: that is stalemate!</source>
        <comment>stalemate (chess): a draw, the side to move has no move and is not in check</comment>
        <translation>Encontre o lance depois do qual as pretas não podem jogar e não estão em xeque: isso é afogamento!</translation>
    </message>
    <message>
        <source>Checkmate in one move, but watch out: no stalemate!</source>
        <comment>checkmate and stalemate (chess)</comment>
        <translation>Xeque-mate em um lance, mas cuidado: nada de afogamento!</translation>
    </message>
    <message>
        <source>Eat all the cheese, but always leave the black king a square to go to!</source>
        <comment>a king with no move and no check is stalemate, a draw</comment>
        <translation>Coma todo o queijo, mas deixe sempre uma casa para o rei preto ir!</translation>
    </message>
    <message>
        <source>Put the white pawns on their row!</source>
        <comment>setting up the chess board: the child places pieces on their starting squares</comment>
        <translation>Coloque os peões brancos na fileira deles!</translation>
    </message>
    <message>
        <source>Put the rooks, knights and bishops in their places!</source>
        <comment>setting up the chess board</comment>
        <translation>Coloque as torres, os cavalos e os bispos nos seus lugares!</translation>
    </message>
    <message>
        <source>Put the queen on her own colour and the king beside her!</source>
        <comment>setting up the chess board: the white queen stands on a light square</comment>
        <translation>Coloque a dama na sua cor e o rei ao lado dela!</translation>
    </message>
    <message>
        <source>Now set up the black pieces!</source>
        <comment>setting up the chess board</comment>
        <translation>Agora monte as peças pretas!</translation>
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
        <translation>Não é possível ler o arquivo do curso %1 (%2). É usado o curso que vem no programa.</translation>
    </message>
    <message>
        <source>The course file %1 has a fault, so the course built into the program is used. %2</source>
        <extracomment>%1 is the file, %2 its first fault (&quot;Line 12: ...&quot;).</extracomment>
        <translation>O arquivo do curso %1 tem um erro, então é usado o curso que vem no programa. %2</translation>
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
        <translation>A torre</translation>
    </message>
    <message>
        <source>The bishop</source>
        <comment>the chess piece</comment>
        <translation>O bispo</translation>
    </message>
    <message>
        <source>The queen</source>
        <comment>the chess piece</comment>
        <translation>A dama</translation>
    </message>
    <message>
        <source>The king</source>
        <comment>the chess piece</comment>
        <translation>O rei</translation>
    </message>
    <message>
        <source>The knight</source>
        <comment>the chess piece, the horse</comment>
        <translation>O cavalo</translation>
    </message>
    <message>
        <source>The pawn</source>
        <comment>the chess piece</comment>
        <translation>O peão</translation>
    </message>
    <message>
        <source>Taking</source>
        <comment>taking the other side&apos;s pieces</comment>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Keep them safe</source>
        <comment>keeping one&apos;s pieces where they cannot be taken</comment>
        <translation>Em segurança</translation>
    </message>
    <message>
        <source>Check</source>
        <comment>check (chess)</comment>
        <translation>Xeque</translation>
    </message>
    <message>
        <source>Out of check</source>
        <comment>getting one&apos;s king out of check</comment>
        <translation>Sair do xeque</translation>
    </message>
    <message>
        <source>Checkmate</source>
        <comment>checkmate (chess)</comment>
        <translation>Xeque-mate</translation>
    </message>
    <message>
        <source>Castling</source>
        <comment>castling (chess)</comment>
        <translation>O roque</translation>
    </message>
    <message>
        <source>En passant</source>
        <comment>en passant (chess), as chess books name it</comment>
        <translation>En passant</translation>
    </message>
    <message>
        <source>Stalemate</source>
        <comment>stalemate (chess), a draw</comment>
        <translation>Afogamento</translation>
    </message>
    <message>
        <source>Setting up the board</source>
        <comment>placing the pieces on their starting squares</comment>
        <translation>Montar o tabuleiro</translation>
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
        <translation>Não é possível ler o arquivo de estrelas %1 (%2). O curso abre sem as suas estrelas, e as estrelas novas não são gravadas por cima do arquivo.</translation>
    </message>
    <message>
        <source>Some lines of the stars file %1 could not be read. The stars of the other lines are kept.</source>
        <translation>Algumas linhas do arquivo de estrelas %1 não puderam ser lidas. As estrelas das outras linhas são mantidas.</translation>
    </message>
    <message>
        <source>The stars file %1 is in use by another program. The new stars are kept while the program runs.</source>
        <translation>O arquivo de estrelas %1 está sendo usado por outro programa. As estrelas novas são mantidas enquanto o programa estiver aberto.</translation>
    </message>
    <message>
        <source>The stars could not be written to %1 (%2). They are kept while the program runs.</source>
        <translation>Não foi possível gravar as estrelas em %1 (%2). Elas são mantidas enquanto o programa estiver aberto.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>não é possível gravar na pasta</translation>
    </message>
    <message>
        <source>The stars file %1 is damaged and could not be copied aside, so it is not written over. The new stars are kept while the program runs.</source>
        <translation>O arquivo de estrelas %1 está danificado e não pôde ser copiado à parte, então não é substituído. As estrelas novas são mantidas enquanto o programa estiver aberto.</translation>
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
        <translation>A torre anda em linha reta, para a frente, para trás ou para o lado, até onde quiser.</translation>
    </message>
    <message>
        <source>The bishop moves diagonally, as far as it likes.</source>
        <translation>O bispo anda na diagonal, até onde quiser.</translation>
    </message>
    <message>
        <source>The queen moves straight or diagonally, as far as she likes.</source>
        <translation>A dama anda reto ou na diagonal, até onde quiser.</translation>
    </message>
    <message>
        <source>The king moves just one square, in any direction.</source>
        <translation>O rei anda só uma casa, em qualquer direção.</translation>
    </message>
    <message>
        <source>The knight jumps: two squares one way, then one square to the side.</source>
        <translation>O cavalo pula: duas casas para um lado e depois uma casa para o lado.</translation>
    </message>
    <message>
        <source>The pawn walks straight ahead and takes diagonally forward.</source>
        <extracomment>How a pawn moves (chess).</extracomment>
        <translation>O peão anda reto para a frente e captura na diagonal para a frente.</translation>
    </message>
    <message>
        <source>Oh no, Black took your queen! Let&apos;s start again and keep her safe.</source>
        <translation>Ah, não, as pretas capturaram a sua dama! Vamos começar de novo e deixá-la em segurança.</translation>
    </message>
    <message>
        <source>Oh no, Black took your rook! Let&apos;s start again and keep it safe.</source>
        <translation>Ah, não, as pretas capturaram a sua torre! Vamos começar de novo e deixá-la em segurança.</translation>
    </message>
    <message>
        <source>Oh no, Black took your bishop! Let&apos;s start again and keep it safe.</source>
        <translation>Ah, não, as pretas capturaram o seu bispo! Vamos começar de novo e deixá-lo em segurança.</translation>
    </message>
    <message>
        <source>Oh no, Black took your knight! Let&apos;s start again and keep it safe.</source>
        <translation>Ah, não, as pretas capturaram o seu cavalo! Vamos começar de novo e deixá-lo em segurança.</translation>
    </message>
    <message>
        <source>Oh no, Black took your pawn! Let&apos;s start again and keep it safe.</source>
        <translation>Ah, não, as pretas capturaram o seu peão! Vamos começar de novo e deixá-lo em segurança.</translation>
    </message>
    <message>
        <source>The rooks stand in the corners.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where it does not start.</extracomment>
        <translation>As torres ficam nos cantos.</translation>
    </message>
    <message>
        <source>The knights stand next to the rooks.</source>
        <translation>Os cavalos ficam ao lado das torres.</translation>
    </message>
    <message>
        <source>The bishops stand next to the knights.</source>
        <translation>Os bispos ficam ao lado dos cavalos.</translation>
    </message>
    <message>
        <source>The queen stands on the middle square of her own colour.</source>
        <translation>A dama fica na casa do meio da sua cor.</translation>
    </message>
    <message>
        <source>The king stands in the middle, next to the queen.</source>
        <translation>O rei fica no meio, ao lado da dama.</translation>
    </message>
    <message>
        <source>The pawns stand in the row in front of the other pieces.</source>
        <translation>Os peões ficam na fileira em frente das outras peças.</translation>
    </message>
    <message>
        <source>Well done!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <source>Hooray, you did it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Oba, você conseguiu!</translation>
    </message>
    <message>
        <source>Super!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Demais!</translation>
    </message>
    <message>
        <source>Great, that&apos;s it!</source>
        <comment>said when a level of the course is done</comment>
        <translation>Ótimo, é isso aí!</translation>
    </message>
    <message>
        <source>Yum!</source>
        <extracomment>Said when a piece eats a piece of cheese.</extracomment>
        <translation>Nham!</translation>
    </message>
    <message>
        <source>You play the white pieces. Move one of them!</source>
        <extracomment>The child tried to move a black piece or an empty square.</extracomment>
        <translation>Você joga com as peças brancas. Mova uma delas!</translation>
    </message>
    <message>
        <source>One of your own pieces stands there already.</source>
        <extracomment>The child tried to move a piece onto a square where another white piece stands.</extracomment>
        <translation>Já tem uma das suas próprias peças ali.</translation>
    </message>
    <message>
        <source>Another piece is in the way.</source>
        <translation>Outra peça está no caminho.</translation>
    </message>
    <message>
        <source>Your king is in check! First get it out of check.</source>
        <extracomment>Check (chess): the child&apos;s king is attacked and the move does not help it.</extracomment>
        <translation>O seu rei está em xeque! Primeiro tire-o do xeque.</translation>
    </message>
    <message>
        <source>Not there: your king would be in check!</source>
        <translation>Aí não: o seu rei ficaria em xeque!</translation>
    </message>
    <message>
        <source>The king may not castle out of check, through check or into check.</source>
        <extracomment>Castling (chess) is not allowed while the king is attacked or when it would cross or land on an attacked square.</extracomment>
        <translation>O rei não pode fazer o roque estando em xeque, passando por uma casa atacada nem indo para o xeque.</translation>
    </message>
    <message>
        <source>This king and rook cannot castle any more: one of them has moved already.</source>
        <translation>Este rei e esta torre não podem mais fazer o roque: um dos dois já se moveu.</translation>
    </message>
    <message>
        <source>That is not check yet. Attack the black king!</source>
        <translation>Isso ainda não é xeque. Ataque o rei preto!</translation>
    </message>
    <message>
        <source>That is not checkmate yet. Look again!</source>
        <translation>Isso ainda não é xeque-mate. Olhe de novo!</translation>
    </message>
    <message>
        <source>Check! But the king can still get away. Look again!</source>
        <translation>Xeque! Mas o rei ainda consegue escapar. Olhe de novo!</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you take the piece that gives check?</source>
        <translation>O seu rei está seguro agora, mas você consegue capturar a peça que dá xeque?</translation>
    </message>
    <message>
        <source>Your king is safe now, but can you put a piece in the way?</source>
        <translation>O seu rei está seguro agora, mas você consegue colocar uma peça no caminho?</translation>
    </message>
    <message>
        <source>To castle, move the king two squares towards a rook.</source>
        <translation>Para fazer o roque, mova o rei duas casas em direção a uma torre.</translation>
    </message>
    <message>
        <source>Take the black pawn en passant: your pawn goes to the square it jumped over.</source>
        <extracomment>En passant (chess): the pawn that takes goes to the square the black pawn jumped over.</extracomment>
        <translation>Capture o peão preto en passant: o seu peão vai para a casa que ele pulou.</translation>
    </message>
    <message>
        <source>Black can still move. Look for a move that leaves it none, without check!</source>
        <translation>As pretas ainda podem jogar. Procure um lance que não deixe nenhum para elas, sem xeque!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, so the game would be a draw. Try another move!</source>
        <extracomment>Stalemate (chess): the side to move has no move and is not in check; the game is a draw.</extracomment>
        <translation>Afogamento! As pretas não podem jogar, então a partida seria empate. Tente outro lance!</translation>
    </message>
    <message>
        <source>Good try! Look again.</source>
        <translation>Boa tentativa! Olhe de novo.</translation>
    </message>
    <message>
        <source>That was a long way round. Let&apos;s start this level again!</source>
        <translation>Foi uma volta bem longa. Vamos começar este nível de novo!</translation>
    </message>
    <message>
        <source>Stalemate! Black cannot move, and the game is a draw. Let&apos;s start again!</source>
        <translation>Afogamento! As pretas não podem jogar, e a partida é empate. Vamos começar de novo!</translation>
    </message>
    <message>
        <source>Checkmate! But this time the goal is another one. Let&apos;s start again!</source>
        <translation>Xeque-mate! Mas desta vez o objetivo é outro. Vamos começar de novo!</translation>
    </message>
    <message>
        <source>You have no move left. Let&apos;s start again!</source>
        <translation>Você não tem mais nenhum lance. Vamos começar de novo!</translation>
    </message>
    <message>
        <source>Another piece stands there already.</source>
        <extracomment>Setting up the chess board: the child put a piece on a square where another piece stands.</extracomment>
        <translation>Já tem outra peça ali.</translation>
    </message>
    <message>
        <source>Three stars! Perfect!</source>
        <extracomment>A level of the course is done in the fewest moves: three stars, the most there are.</extracomment>
        <translation>Três estrelas! Perfeito!</translation>
    </message>
    <message>
        <source>Two stars! Can you do it in fewer moves?</source>
        <extracomment>A level done with a few moves more than the fewest.</extracomment>
        <translation>Duas estrelas! Você consegue com menos lances?</translation>
    </message>
    <message>
        <source>One star! Play it again with fewer moves for more stars.</source>
        <extracomment>A level done with many moves more than the fewest.</extracomment>
        <translation>Uma estrela! Jogue de novo com menos lances para ganhar mais estrelas.</translation>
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
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>rei branco</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dama branca</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>torre branca</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>bispo branco</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>cavalo branco</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>peão branco</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>rei preto</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dama preta</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>torre preta</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>bispo preto</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>cavalo preto</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>peão preto</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A square with no piece on it.</extracomment>
        <translation>vazia</translation>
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
        <translation>&amp;Jogadores...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Jogador: %1</translation>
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
        <translation>Quem vai jogar?</translation>
    </message>
    <message>
        <source>Pla&amp;yers...</source>
        <translation>&amp;Jogadores...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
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
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>A&amp;lterar...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Remover...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Novo jogador</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Alterar %1</translation>
    </message>
    <message>
        <source>%1 is playing now. Choose another player at the next start to remove %1.</source>
        <translation>%1 está jogando agora. Escolha outro jogador na próxima vez que abrir o programa para remover %1.</translation>
    </message>
    <message>
        <source>Remove %1? The puzzles %1 has solved are kept in the folder %2.</source>
        <translation>Remover %1? Os problemas que %1 resolveu ficam guardados na pasta %2.</translation>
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
        <translation>Da&amp;ma</translation>
    </message>
    <message>
        <source>&amp;Rook</source>
        <translation>&amp;Torre</translation>
    </message>
    <message>
        <source>&amp;Bishop</source>
        <translation>&amp;Bispo</translation>
    </message>
    <message>
        <source>&amp;Knight</source>
        <extracomment>The chess piece.</extracomment>
        <translation>&amp;Cavalo</translation>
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
        <translation>Sobre o Quarnel</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The name screen readers give the picture at the top of the box.</extracomment>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Closes the box (a button 98 pixels wide).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the computer&apos;s system information program (a button 97 pixels wide).</extracomment>
        <translation>Info do &amp;sistema...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Free for children to enjoy.</source>
        <extracomment>A one-line notice, 149 pixels wide.</extracomment>
        <translation>Grátis, para as crianças.</translation>
    </message>
    <message>
        <source>Made for young chess players by the Darara r Uvire team. The puzzles are classic chess positions. Share it freely!</source>
        <extracomment>A notice of a few lines, 258 by 55 pixels; Darara r Uvire is a name.</extracomment>
        <translation>Feito para jovens enxadristas pela equipe Darara r Uvire. Os problemas são posições clássicas. Compartilhe à vontade!</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 is the program&apos;s version number: 1.0.0.</extracomment>
        <translation>Versão %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>mimble::frmBrowser</name>
    <message>
        <source>Feedback page</source>
        <extracomment>The name screen readers give the page for parents in the viewer.</extracomment>
        <translation>Página para os pais</translation>
    </message>
    <message>
        <source>Working...</source>
        <extracomment>The page window&apos;s caption while the page loads.</extracomment>
        <translation>Carregando...</translation>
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
        <translation>&amp;Voltar</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;FeedBack</source>
        <extracomment>A command in the menu bar: opens a page for parents (what the program does, how the child is doing).</extracomment>
        <translation>&amp;Pais</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command in the menu bar: opens the About box.</extracomment>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The name screen readers give the board picture.</extracomment>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <extracomment>The name screen readers give the grid of the puzzles&apos; marks.</extracomment>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>click to change</source>
        <extracomment>The grid&apos;s tooltip: a click on a row opens that book of puzzles.</extracomment>
        <translation>clique para trocar</translation>
    </message>
    <message>
        <source>&amp;Setup Song</source>
        <extracomment>A big picture button (149 pixels wide): plays a song and shows fifteen puzzles in turn, one on each beat.</extracomment>
        <translation>&amp;Canção das posições</translation>
    </message>
    <message>
        <source>Happy Cats</source>
        <extracomment>A big picture button (105 pixels wide): a playful tune while cartoon mice walk and the pieces glide.</extracomment>
        <translation>Gatos felizes</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>A big picture button (105 pixels wide): opens the puzzle on a board where the child plays it.</extracomment>
        <translation>&amp;Jogar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>A picture button (73 pixels wide): ends the program.</extracomment>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>A hidden button that would show the next puzzle.</extracomment>
        <translation>Próxi&amp;mo</translation>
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
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>Show &amp;solution</source>
        <extracomment>Plays the puzzle&apos;s solution on the board, slowly.</extracomment>
        <translation>Ver &amp;solução</translation>
    </message>
    <message>
        <source>&amp;Next puzzle</source>
        <translation>&amp;Próximo problema</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fec&amp;har</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <extracomment>A check box: whether the window says its words aloud.</extracomment>
        <translation>&amp;Falar</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2</source>
        <extracomment>The name of a puzzle that has none in the book; it is also said aloud.</extracomment>
        <translation>Livro %1, problema %2</translation>
    </message>
    <message>
        <source>Play - %1</source>
        <extracomment>The window&apos;s caption; %1 is the puzzle&apos;s name.</extracomment>
        <translation>Jogar - %1</translation>
    </message>
    <message>
        <source>The mark of this puzzle could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1 is the book file, %2 why it could not be written.</extracomment>
        <translation>Não foi possível gravar a marca deste problema em “%1”: %2</translation>
    </message>
    <message>
        <source>Pr&amp;int...</source>
        <comment>makes a worksheet of the book to print</comment>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print a worksheet</source>
        <translation>Imprimir uma folha de exercícios</translation>
    </message>
    <message>
        <source>A worksheet of this book&apos;s puzzles, to print or to save as a PDF file</source>
        <translation>Uma folha com os problemas deste livro, para imprimir ou salvar como PDF</translation>
    </message>
    <message>
        <source>This book has no puzzles to print.</source>
        <translation>Este livro não tem problemas para imprimir.</translation>
    </message>
    <message>
        <source>Printing is not possible on this computer: %1</source>
        <translation>Não é possível imprimir neste computador: %1</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Não foi possível imprimir a folha.</translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>As brancas jogam</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>As pretas jogam</translation>
    </message>
    <message>
        <source>This puzzle has no solution to check. Move the pieces as you like.</source>
        <translation>Este problema não tem solução para conferir. Mova as peças como quiser.</translation>
    </message>
    <message>
        <source>There is no puzzle here. Press Next puzzle.</source>
        <extracomment>&quot;Next puzzle&quot; is the caption of the window&apos;s button &quot;&amp;Next puzzle&quot;, without its &quot;&amp;&quot;.</extracomment>
        <translation>Não há nenhum problema aqui. Aperte “Próximo problema”.</translation>
    </message>
    <message>
        <source>Watch the solution.</source>
        <translation>Veja a solução.</translation>
    </message>
    <message>
        <source>Now you try!</source>
        <translation>Agora é a sua vez!</translation>
    </message>
    <message>
        <source>Choose what your pawn becomes.</source>
        <extracomment>A pawn has reached the last row; buttons with the four pieces it may become appear.</extracomment>
        <translation>Escolha em que o seu peão vai se transformar.</translation>
    </message>
    <message>
        <source>Every puzzle of this book is solved!</source>
        <translation>Todos os problemas deste livro estão resolvidos!</translation>
    </message>
    <message>
        <source>Move the white king on %1!</source>
        <translation>Mova o rei branco que está em %1!</translation>
    </message>
    <message>
        <source>Move the white queen on %1!</source>
        <translation>Mova a dama branca que está em %1!</translation>
    </message>
    <message>
        <source>Move the white rook on %1!</source>
        <translation>Mova a torre branca que está em %1!</translation>
    </message>
    <message>
        <source>Move the white bishop on %1!</source>
        <translation>Mova o bispo branco que está em %1!</translation>
    </message>
    <message>
        <source>Move the white knight on %1!</source>
        <translation>Mova o cavalo branco que está em %1!</translation>
    </message>
    <message>
        <source>Move the white pawn on %1!</source>
        <translation>Mova o peão branco que está em %1!</translation>
    </message>
    <message>
        <source>Move the black king on %1!</source>
        <translation>Mova o rei preto que está em %1!</translation>
    </message>
    <message>
        <source>Move the black queen on %1!</source>
        <translation>Mova a dama preta que está em %1!</translation>
    </message>
    <message>
        <source>Move the black rook on %1!</source>
        <translation>Mova a torre preta que está em %1!</translation>
    </message>
    <message>
        <source>Move the black bishop on %1!</source>
        <translation>Mova o bispo preto que está em %1!</translation>
    </message>
    <message>
        <source>Move the black knight on %1!</source>
        <translation>Mova o cavalo preto que está em %1!</translation>
    </message>
    <message>
        <source>Move the black pawn on %1!</source>
        <translation>Mova o peão preto que está em %1!</translation>
    </message>
    <message>
        <source>Move the white king from %1 to %2!</source>
        <extracomment>The second hint: %1 is the square the piece stands on, %2 the square it goes to.</extracomment>
        <translation>Mova o rei branco de %1 para %2!</translation>
    </message>
    <message>
        <source>Move the white queen from %1 to %2!</source>
        <translation>Mova a dama branca de %1 para %2!</translation>
    </message>
    <message>
        <source>Move the white rook from %1 to %2!</source>
        <translation>Mova a torre branca de %1 para %2!</translation>
    </message>
    <message>
        <source>Move the white bishop from %1 to %2!</source>
        <translation>Mova o bispo branco de %1 para %2!</translation>
    </message>
    <message>
        <source>Move the white knight from %1 to %2!</source>
        <translation>Mova o cavalo branco de %1 para %2!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2!</source>
        <translation>Mova o peão branco de %1 para %2!</translation>
    </message>
    <message>
        <source>Move the black king from %1 to %2!</source>
        <translation>Mova o rei preto de %1 para %2!</translation>
    </message>
    <message>
        <source>Move the black queen from %1 to %2!</source>
        <translation>Mova a dama preta de %1 para %2!</translation>
    </message>
    <message>
        <source>Move the black rook from %1 to %2!</source>
        <translation>Mova a torre preta de %1 para %2!</translation>
    </message>
    <message>
        <source>Move the black bishop from %1 to %2!</source>
        <translation>Mova o bispo preto de %1 para %2!</translation>
    </message>
    <message>
        <source>Move the black knight from %1 to %2!</source>
        <translation>Mova o cavalo preto de %1 para %2!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2!</source>
        <translation>Mova o peão preto de %1 para %2!</translation>
    </message>
    <message>
        <source>Hooray! You solved the puzzle!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Oba! Você resolveu o problema!</translation>
    </message>
    <message>
        <source>Well done! That was the solution!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Muito bem! Essa era a solução!</translation>
    </message>
    <message>
        <source>Great! You found it!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Ótimo! Você achou!</translation>
    </message>
    <message>
        <source>Super! You solved it all by yourself!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Super! Você resolveu sem ajuda!</translation>
    </message>
    <message>
        <source>Bravo! What a clever move!</source>
        <comment>said when the child has solved a puzzle</comment>
        <translation>Uau! Que lance esperto!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Tente de novo!</translation>
    </message>
    <message>
        <source>Not this one. Try again!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Essa não. Tente de novo!</translation>
    </message>
    <message>
        <source>Almost! Have another go!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Quase! Tente outra vez!</translation>
    </message>
    <message>
        <source>Look again: there is a better move!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Olhe de novo: tem um lance melhor!</translation>
    </message>
    <message>
        <source>Oops! Try once more!</source>
        <comment>said as a wrong move goes back</comment>
        <translation>Opa! Tente mais uma vez!</translation>
    </message>
    <message>
        <source>Mate in one!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mate em um lance!</translation>
    </message>
    <message>
        <source>Mate in two!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mate em dois lances!</translation>
    </message>
    <message>
        <source>Mate in three!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mate em três lances!</translation>
    </message>
    <message>
        <source>Mate in four!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mate em quatro lances!</translation>
    </message>
    <message>
        <source>Mate in five!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mate em cinco lances!</translation>
    </message>
    <message>
        <source>Mate in six!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mate em seis lances!</translation>
    </message>
    <message>
        <source>Mate in seven!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mate em sete lances!</translation>
    </message>
    <message>
        <source>Mate in eight!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mate em oito lances!</translation>
    </message>
    <message>
        <source>Mate in nine!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mate em nove lances!</translation>
    </message>
    <message>
        <source>Mate in ten!</source>
        <comment>the goal of a puzzle: checkmate (chess)</comment>
        <translation>Mate em dez lances!</translation>
    </message>
    <message numerus="yes">
        <source>Mate in %n moves!</source>
        <extracomment>The goal of a puzzle: checkmate (the end of a chess game) in more than ten moves.</extracomment>
        <translation>
            <numerusform>Mate em %n lance!</numerusform>
            <numerusform>Mate em %n lances!</numerusform>
        </translation>
    </message>
    <message>
        <source>Play to win!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and win&quot;.</extracomment>
        <translation>Jogue para ganhar!</translation>
    </message>
    <message>
        <source>Play for a draw!</source>
        <extracomment>The goal of a puzzle whose book says &quot;White to play and draw&quot;.</extracomment>
        <translation>Jogue para empatar!</translation>
    </message>
    <message>
        <source>Win the queen!</source>
        <extracomment>The goal of a puzzle: take the other side&apos;s queen (the chess piece).</extracomment>
        <translation>Ganhe a dama!</translation>
    </message>
    <message>
        <source>Win a rook!</source>
        <extracomment>The goal of a puzzle: take a rook (the chess piece).</extracomment>
        <translation>Ganhe uma torre!</translation>
    </message>
    <message>
        <source>Win a bishop!</source>
        <extracomment>The goal of a puzzle: take a bishop (the chess piece).</extracomment>
        <translation>Ganhe um bispo!</translation>
    </message>
    <message>
        <source>Win a knight!</source>
        <extracomment>The goal of a puzzle: take a knight (the chess piece, the horse).</extracomment>
        <translation>Ganhe um cavalo!</translation>
    </message>
    <message>
        <source>Win a pawn!</source>
        <extracomment>The goal of a puzzle: take a pawn (the chess piece).</extracomment>
        <translation>Ganhe um peão!</translation>
    </message>
    <message>
        <source>Win a piece!</source>
        <extracomment>The goal of a puzzle: take one of the other side&apos;s pieces.</extracomment>
        <translation>Ganhe uma peça!</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Who is to move, then the goal of the puzzle: &quot;White to move. Mate in two!&quot;</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Watch this move: %1</source>
        <extracomment>The third hint: the window plays the move for the child. %1 is the move in words (&quot;Rook to g7, check&quot;).</extracomment>
        <translation>Veja este lance: %1</translation>
    </message>
    <message>
        <source>You got there with a hint!</source>
        <extracomment>The line was played to its end, but a hint played one of its moves.</extracomment>
        <translation>Você conseguiu com uma dica!</translation>
    </message>
    <message>
        <source>hint: move this piece</source>
        <extracomment>Said by screen readers of the square whose piece the hint marks.</extracomment>
        <translation>dica: mova esta peça</translation>
    </message>
    <message>
        <source>hint: to this square</source>
        <extracomment>Said by screen readers of the square the hint&apos;s piece goes to.</extracomment>
        <translation>dica: para esta casa</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A square&apos;s description for screen readers: %1 its piece (&quot;white rook&quot; or &quot;empty&quot;), %2 what the hint says of it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Missed ones</source>
        <extracomment>Button: goes through the puzzles marked missed (X), one after the other.</extracomment>
        <translation>Problemas &amp;errados</translation>
    </message>
    <message>
        <source>No missed ones</source>
        <extracomment>The same button, disabled, when no puzzle of the book is marked missed.</extracomment>
        <translation>Nenhum errado</translation>
    </message>
    <message>
        <source>Let&apos;s try the ones you missed!</source>
        <extracomment>Said as the window opens the first of the puzzles the child missed.</extracomment>
        <translation>Vamos tentar os problemas que você errou!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a rook!</source>
        <extracomment>The second hint when a pawn must become another piece: %1 is the square the pawn stands on, %2 the square it goes to.</extracomment>
        <translation>Mova o peão branco de %1 para %2 e transforme-o em torre!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a bishop!</source>
        <translation>Mova o peão branco de %1 para %2 e transforme-o em bispo!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a knight!</source>
        <translation>Mova o peão branco de %1 para %2 e transforme-o em cavalo!</translation>
    </message>
    <message>
        <source>Move the white pawn from %1 to %2, and make it a queen!</source>
        <translation>Mova o peão branco de %1 para %2 e transforme-o em dama!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a rook!</source>
        <translation>Mova o peão preto de %1 para %2 e transforme-o em torre!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a bishop!</source>
        <translation>Mova o peão preto de %1 para %2 e transforme-o em bispo!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a knight!</source>
        <translation>Mova o peão preto de %1 para %2 e transforme-o em cavalo!</translation>
    </message>
    <message>
        <source>Move the black pawn from %1 to %2, and make it a queen!</source>
        <translation>Mova o peão preto de %1 para %2 e transforme-o em dama!</translation>
    </message>
    <message>
        <source>Checkmate!</source>
        <extracomment>The line above the board when the puzzle is solved with a checkmate (chess).</extracomment>
        <translation>Xeque-mate!</translation>
    </message>
    <message>
        <source>Solved!</source>
        <extracomment>The line above the board when the puzzle is solved and its last move is no checkmate.</extracomment>
        <translation>Resolvido!</translation>
    </message>
    <message>
        <source>Watch...</source>
        <extracomment>The line above the board while the window plays the solution by itself.</extracomment>
        <translation>Veja...</translation>
    </message>
    <message>
        <source>Good move! Now the next one.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Bom lance! Agora o próximo.</translation>
    </message>
    <message>
        <source>Yes! Now find the next move.</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Isso! Agora ache o próximo lance.</translation>
    </message>
    <message>
        <source>Right! What comes next?</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Certo! E agora?</translation>
    </message>
    <message>
        <source>Nice one! Keep going!</source>
        <comment>said after a right move when the puzzle needs more moves of the child</comment>
        <translation>Muito bem! Continue assim!</translation>
    </message>
    <message>
        <source>That piece belongs to Black. Move a white one!</source>
        <extracomment>Said when the child, playing white, clicks on a black piece.</extracomment>
        <translation>Essa peça é das pretas. Mova uma branca!</translation>
    </message>
    <message>
        <source>That piece belongs to White. Move a black one!</source>
        <extracomment>Said when the child, playing black, clicks on a white piece.</extracomment>
        <translation>Essa peça é das brancas. Mova uma preta!</translation>
    </message>
    <message>
        <source>It cannot go there. Pick a marked square!</source>
        <extracomment>Said when the child clicks a square the chosen piece cannot move to; the squares it can reach are marked.</extracomment>
        <translation>Ela não pode ir para lá. Escolha uma casa marcada!</translation>
    </message>
    <message>
        <source>On to book %1!</source>
        <extracomment>Said as the window opens a puzzle of the next book. %1 is the book&apos;s number.</extracomment>
        <translation>Vamos para o livro %1!</translation>
    </message>
    <message>
        <source>Skip to the &amp;end</source>
        <comment>button while the solution plays itself: plays the rest at once</comment>
        <translation>Pu&amp;lar para o fim</translation>
    </message>
    <message>
        <source>Plays the rest of the solution at once</source>
        <translation>Joga o resto da solução de uma vez</translation>
    </message>
</context>
</TS>

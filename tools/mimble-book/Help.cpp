// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Help.h"

#include <map>

namespace mimble::booktool {

namespace {

// Holds the tool's help as fixed text and hands out the page asked for: this one for the program
// as a whole, or one from the CommandHelp table for a single command. helpText does the choosing
// and leaves the printing to its caller. The pages are raw strings, so line breaks, indentation
// and backslashes reach the reader just as typed, and a closing parenthesis followed directly by a
// double quote would end a page early. A new command needs a line in the list here and a page of
// its own in the table, since neither is made from the other.
const char* const ProgramHelp = R"(Usage: mimble-book COMMAND [ARGUMENTS]
       mimble-book --version

Reads, checks and makes the puzzle book file (boards.txt) of Mimble and Chess.

Commands:
  check FILE [--deep] [--engine [PATH]]
                             report every problem the program would trip over,
                             and prove the puzzles' mates and moves
  show FILE                  print the puzzle grid's marks as the program shows them
  import [OPTIONS] INPUT...  make book records from FEN, EPD, PGN or puzzle CSV files
  export FILE                print every record as a FEN line with EPD operations
  mark FILE BOOK PUZZLE done|open|missed
                             change the mark of one puzzle
  fix-line-ends FILE         give every line of a book file CR LF line ends
  sheet FILE --output PDF    a worksheet of one book's puzzles, to print
  report DATA_FOLDER... -o FILE
                             how every player of the given data folders is doing
  shelf [BOOK FILE]          list the shelf of books, or give FILE a copy of BOOK

The book file holds one byte per character in the Windows-1252 encoding (ASCII,
the Latin-1 letters, and the euro sign, typographic quotes and dashes). FEN,
EPD and PGN files are UTF-8 text: import converts them to the book's encoding
and export converts back to UTF-8.

Wherever a command takes a book FILE, "--player NAME" names the book of the
player NAME instead (see "mimble --help"): the players' folders are in
$XDG_DATA_HOME/mimble (~/.local/share/mimble), the first player's book in that
folder itself and every other player's in players/NAME/boards.txt there.

Every change of a book file takes the lock file beside it (boards.txt.lock), reads
the file again and changes only its own part, so that the program and this tool,
on one computer or on several sharing a home folder, never undo each other's
marks. A command that cannot have the lock within 5 seconds says so and changes
nothing.

Run "mimble-book COMMAND --help" for the details of a command.
Exit status: 0 when all went well, 1 when the file or input has problems or the
output could not be written, 2 when the command line is wrong.
)";

// The key is the command word as the user types it, dashes included, and the map sorts the
// entries, so their order here has no effect. Of two entries with the same key only the first
// would be kept. Figures in the pages are typed in, not taken from the code: the search depth of
// 14 repeats the default in EngineCheckDepth, and the piece letters told under import repeat the
// tables in Fen.cpp. Whoever changes such a value must change the page as well. Each text starts
// right after the opening parenthesis, so that no blank line comes before "Usage:", and ends with
// its own line break.
const std::map<std::string, std::string> CommandHelp = {
    {"check", R"(Usage: mimble-book check FILE [--deep] [--engine [PATH]]

Reads FILE as the program does and reports each problem as FILE:LINE:COLUMN:
line ends other than CR LF (a file saved with LF or CR alone is told in one
line; "mimble-book fix-line-ends" mends it), a record line shorter than 599
characters, a CR or
LF inside a record's fixed columns, a last record cut short, a book number
outside 1 to 5, a puzzle number outside 1 to 20, puzzles of a book out of order
or with gaps, more than 301 records (or 300 of one book), the reserved mark "0",
position cells that are neither "*" nor a piece letter, and a solution in the
move text that is not legal in the record's position (with its first illegal move).
Exit status 0 only when there is no problem.

Options:
  --deep           also prove each puzzle that names a mate in N (N up to 4)
                   with the mate search: a shortest mate that is not exactly
                   N, and a solver's move of the book that lets the mate go,
                   are problems; other moves that mate within the moves left
                   are listed
  --engine [PATH]  --deep, and weigh every other puzzle with a UCI chess
                   engine: a solver's move that throws the win away (the
                   engine's best move mates, or is two pawns better, and the
                   book's move is not winning by five pawns or a mate) is a
                   problem, weighed again deeper before it is told; the
                   engine's moves that are as good as the book's (the same
                   mate or a faster one, or within half a pawn and still
                   winning) are listed. Without PATH the engine is stockfish
                   on the PATH, then /usr/games/stockfish (Debian's package
                   stockfish); it searches to depth 14, two at a time.
The deep check writes each finding as "FILE:LINE: book B, puzzle P: ...":
problems on standard error, the moves as good as the book's on standard
output; the last line sums up what was proven and weighed.
)"},
    {"show", R"(Usage: mimble-book show FILE

Prints the marks of books 1 to 5, puzzles 1 to 10 as the program's grid shows
them: "x" open, "X" missed, an empty cell for a puzzle done, "0" where the file
has no puzzle.
)"},
    {"import", R"(Usage: mimble-book import [--book N] [--output FILE | --append FILE] [CSV OPTIONS] INPUT...

Makes a book record of every puzzle in the INPUT files ("-" reads standard input):
  - FEN or EPD lines, one puzzle a line; "#" starts a comment line. The move text
    is the "moves" operation if there is one, else the "id" operation followed by
    the "pv" (or "bm") moves, numbered, and the "c0" comment. A "book" operation
    chooses the puzzle's book, a "mark" operation its mark (done, open, missed or
    one character; "x" when not given).
  - PGN games with a FEN tag: the Event tag and the numbered moves of the main
    line become the move text.
  - The open puzzle database's CSV, recognised by its header line (PuzzleId,FEN,
    Moves,Rating,...), or any file with --format csv. Each line's first move is
    played on its FEN to reach the puzzle; the rest is the solution. The move
    text holds the themes in words, the numbered solution and the id and rating:
    "Fork. Mate in 2. 12...Nf3+ 13.Kh1 Qxh2# Puzzle 0aB3x, rating 1250." The file
    is read as a stream, so a file of millions of lines takes little memory.
White pieces become lowercase letters, black ones uppercase; the king is "c" and
the knight "k". Puzzles are numbered 1, 2, ... within their book. A puzzle whose
solution is not legal in its position is imported all the same, with a warning.

INPUT is UTF-8 text with LF or CR LF line ends; a byte-order mark at its start
is skipped. The book file holds one byte per character in the Windows-1252
encoding, so move text and marks are converted to it; a character it cannot
hold (a chess figurine, for one) is refused with its line and column.

Options:
  --book N       put every puzzle into book N (1 to 5)
  --output FILE  write a new book file FILE (replacing it as a whole)
  --append FILE  add the puzzles to the end of book file FILE; without --book
                 they go to the book after the highest one in FILE
Without --output or --append the book file is written to standard output.
Nothing is written when a book would get more than 20 puzzles or the file more
than 301 records. Files are replaced atomically: never left half written.

CSV options, which choose among the CSV's lines:
  --format csv       read every INPUT as the CSV, with or without its header
  --rating-min N     only puzzles rated N or more
  --rating-max N     only puzzles rated N or less
  --themes A,B       only puzzles with every one of these themes (mateIn2,fork)
  --limit N          the first N puzzles that pass, in file order (1 to 20)
  --sample N         N puzzles chosen at random among all that pass (1 to 20);
                     each as likely as any other
  --seed S           the sample's seed (0 when not given): the same seed and
                     file give the same sample on every machine
  --strict           a bad line is an error, and nothing is written
Without --limit or --sample, more than 20 puzzles passing is an error. A bad
line (a wrong number of fields, a FEN that does not read, a move that is not
legal, a rating that is not a number) is reported with its line number and
skipped; the last line says how many lines were read, passed and skipped. The
moves of the lines that pass the filters are played; the other lines are read
for their fields, rating and FEN only.
)"},
    {"export", R"(Usage: mimble-book export FILE

Prints each record of FILE as a FEN line followed by the operations book,
puzzle, mark and moves, in UTF-8 (the book's Windows-1252 characters
converted). The side to move is the one of the solution's first move, as the
play window sets it up ("b" when the move text starts "20...Nf5", "w" when it
names no move); castling and en passant are "-", the clocks 0 1. "mimble-book
import" reads these lines back into the same records: a file that
"mimble-book check" finds clean comes back byte for byte.
)"},
    {"mark", R"(Usage: mimble-book mark FILE BOOK PUZZLE done|open|missed

Sets the mark of puzzle PUZZLE of book BOOK: the PUZZLE-th record of that book
in file order, the one the program sets up. Only that one character of FILE
changes; the file is replaced atomically. A file in which "mimble-book check"
finds a problem is left as it is, and the first problem is named (a solution
that cannot be played is no such problem: the file still reads as meant).
)"},
    {"fix-line-ends", R"(Usage: mimble-book fix-line-ends FILE

Rewrites FILE with CR LF at the end of every line, as the program reads it:
lines that end with LF alone (as most editors here save them) or with CR alone
get CR LF, and blank lines after the last record go. Every record keeps its
fields and its mark. The file is replaced atomically; it is left as it is when a
record line is shorter than 599 characters, since the program would then read
on into the next line.
)"},
    {"report", R"(Usage: mimble-book report DATA_FOLDER... [--csv] -o FILE

Reports how every player of the DATA_FOLDERs is doing, one row a player: the
name and animal picture, each book's puzzles done, open and missed, the names
of the missed puzzles, the First steps stars and the last day played. A data
folder is a child's $XDG_DATA_HOME/mimble (~/.local/share/mimble); a school
passes every child's, as in /home/*/.local/share/mimble. The last day played is
the last day on which the player's book or stars file changed: the program
writes a puzzle's mark whenever it is solved, missed or its solution shown.

It only reads: a folder, player or book that cannot be read is a row that says
why. FILE is replaced atomically; "-" writes to standard output.

Options:
  -o, --output FILE  where the report goes
  --csv              CSV for a spreadsheet (UTF-8, a header line) instead of
                     one printable HTML page with the players' pictures
)"},
    {"shelf", R"(Usage: mimble-book shelf
       mimble-book shelf BOOK FILE [--replace]
       mimble-book shelf BOOK --player NAME [--replace]

Without arguments, lists the shelf: the book files (NAME.txt) in mimble/books
under $XDG_DATA_HOME (~/.local/share) and under each of $XDG_DATA_DIRS
(/usr/local/share:/usr/share), with their names and how many puzzles each of
their books 1 to 5 holds. A book's name is the text of its first line, or else
its file name without ".txt"; a file in an earlier folder hides one of the same
file name in a later one. The sample book is installed there.

With a BOOK (its name or file name) and a FILE, makes FILE a copy of that book:
a player's book, named by --player NAME or by its path (every child's, in a
school). A FILE that holds a child's marks (a puzzle done or missed) is left as
it is unless --replace is given. The file is replaced atomically, under its lock.
)"},
    {"sheet", R"(Usage: mimble-book sheet FILE [--book N] --output PDF [--paper a4|letter]

Makes a worksheet of the puzzles of book N (1 when not given) of the book file
FILE, as a PDF file to print: six diagrams a page, each with its number, its
name, who is to move, its goal when the move text says one ("Mate in 2", "White
to play and win") and lines to write the answer on; the last page holds the
answers as the move texts write them. The board shows the side to move at the
bottom, with coordinates, light grey dark squares and the play window's pieces,
so that it prints clearly in black and white. The PDF is replaced atomically.

Options:
  --book N            the book (1 to 5); its puzzles 1 to 20, as the program reaches them
  -o, --output PDF    the PDF file to write
  --paper a4|letter   the paper; without it, Letter where the language settings
                      measure in US units, A4 elsewhere
)"},
};

}  // namespace

// The lookup is exact: "mark" gives the page that starts "Usage: mimble-book mark FILE", while
// "Mark", "marks" and "--version" give an empty string. That empty result is the only sign of an
// unknown command, so a page in the table must not be empty. The text comes back as a copy the
// caller may keep or change. CommandHelp is built when the program starts, so this must not be
// called from the initialiser of a global object in another source file, which may run before the
// table exists.
std::string helpText(const std::string& command)
{
    // An empty name has no entry in the table, so without this test the general help would look
    // like an unknown command.
    if (command.empty())
        return ProgramHelp;
    // find leaves the table as it is. The [] operator adds an empty entry for a name it does not
    // know, and for that reason cannot be used on a const map.
    const auto it = CommandHelp.find(command);
    // The end iterator points at no entry, so it must be ruled out before `second` is read.
    return it == CommandHelp.end() ? std::string() : it->second;
}

}  // namespace mimble::booktool

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Puzzles.h"

#include "Fen.h"
#include "Pgn.h"
#include "SourceText.h"
#include "books/BookRecord.h"
#include "books/BookText.h"

#include <cstdio>
#include <optional>

namespace mimble::booktool {

namespace {

// What the readers pass along so that a message can turn an offset in `text` into a line and
// column after `name`. The view owns nothing: the text it was made from must outlive it.
struct Source {
    std::string_view text;  // UTF-8, without a byte-order mark
    std::string name;
};

// The book bytes of UTF-8 text. A character the book file cannot hold is named with its
// place in the source: the first place at or after `from` where it stands.
bool toBookText(std::string_view utf8, std::string& out, const Source& source, std::size_t from, std::string& error)
{
    out.clear();
    for (std::size_t at = 0; at < utf8.size();) {
        // nextCharacter moves `at` past the character, so its start is kept to cut the same bytes
        // out for the message.
        const std::size_t start = at;
        const char32_t c = nextCharacter(utf8, at);
        if (const std::optional<char> byte = bookByte(c)) {
            out += *byte;
            continue;
        }
        const std::string_view character = utf8.substr(start, at - start);
        // The move text is put together from several pieces, so an offset in `utf8` is no offset
        // in the source. The character is searched for there instead, and `from` itself is named
        // when it is not found.
        const std::size_t found = source.text.find(character, from);
        const TextPlace place = placeOf(source.text, found == std::string_view::npos ? from : found);
        // Large enough for "U+", the 8 hex digits an unsigned of 32 bits can take, and the
        // terminating null.
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
        error = source.name + ":" + std::to_string(place.line) + ":" + std::to_string(place.column) + ": \""
              + printable(character) + "\" (" + code + ") is a character the book file cannot hold: it holds one "
              + "byte per character in the Windows-1252 encoding";
        return false;
    }
    return true;
}

std::string joinParts(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts) {
        // Empty parts are skipped, so a missing title or comment leaves no double or leading
        // space.
        if (part.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += part;
    }
    return text;
}

std::string asTitle(std::string name)
{
    // "Fork" becomes "Fork.", while "Who wins?" stays as it is. An empty name stays empty, so that
    // joinParts drops it.
    if (!name.empty() && std::string_view(".!?").find(name.back()) == std::string_view::npos)
        name += '.';
    return name;
}

// The last step of both readers. On false a message has been added to `errors` and the caller must
// not store the puzzle.
bool finish(Puzzle& puzzle, const std::string& moves, const Source& source, std::size_t from,
            std::vector<std::string>& errors)
{
    std::string error;
    if (!toBookText(moves, puzzle.moves, source, from, error)) {
        errors.push_back(error);
        return false;
    }
    // Measured after the conversion, because the record counts book bytes: an "é" takes two bytes
    // in UTF-8 but one here. Exactly 512 still fits.
    if (puzzle.moves.size() > 512) {
        errors.push_back(puzzle.where + ": the move text has " + std::to_string(puzzle.moves.size())
                         + " characters; a book record holds 512");
        return false;
    }
    return true;
}

// The move text of an EPD line: its own "moves" operation when it has one (as the
// export writes it), otherwise the id, the numbered pv (or bm) and the c0 comment.
std::string epdMoveText(const FenLine& fen)
{
    // A "moves" operation wins even without operands: the text is then empty, and id, pv and c0
    // are not looked at.
    if (const EpdOperation* moves = fen.find("moves"))
        return moves->operands.empty() ? std::string() : moves->operands.front();
    std::vector<std::string> parts;
    if (const EpdOperation* id = fen.find("id"); id && !id->operands.empty())
        parts.push_back(asTitle(id->operands.front()));
    if (const EpdOperation* pv = fen.find("pv")) {
        parts.push_back(numberedMoves(pv->operands, fen.whiteToMove, fen.fullmove));
    } else if (const EpdOperation* bm = fen.find("bm")) {
        // The bm moves are alternatives in one position, so each is numbered by itself: Nf3 and e4
        // for White at move 12 give "12.Nf3 or 12.e4". A single call would number them as White's
        // move and Black's reply.
        std::vector<std::string> keys;
        for (const std::string& move : bm->operands)
            keys.push_back(numberedMoves({move}, fen.whiteToMove, fen.fullmove));
        std::string joined;
        for (const std::string& key : keys)
            joined += (joined.empty() ? "" : " or ") + key;
        parts.push_back(joined);
    }
    if (const EpdOperation* comment = fen.find("c0"); comment && !comment->operands.empty())
        parts.push_back(comment->operands.front());
    return joinParts(parts);
}

// Each line stands alone: a bad one adds a message and is skipped, and the lines after it are
// still read.
void readFenLines(const Source& source, std::vector<Puzzle>& puzzles, std::vector<std::string>& errors)
{
    const std::string_view text = source.text;
    int lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        // Taken before the trimming, as an offset into the whole text. The search for a character
        // the book cannot hold starts here, so the same character on an earlier line is not
        // blamed.
        const std::size_t lineOffset = start;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.empty() || line.front() == '#')
            continue;
        Puzzle puzzle;
        puzzle.where = source.name + ":" + std::to_string(lineNumber);
        std::string error;
        const auto fen = parseFenLine(line, error);
        // Either step may fail, and both write their reason to `error`, so one check on `position`
        // covers them.
        const auto position = fen ? positionFromPlacement(fen->placement, error) : std::nullopt;
        if (!position) {
            errors.push_back(puzzle.where + ": " + error);
            continue;
        }
        puzzle.position = *position;
        if (const EpdOperation* book = fen->find("book"); book && !book->operands.empty()) {
            puzzle.book = recordNumber(book->operands.front());
            // Checked only when the line names a book; otherwise puzzle.book keeps the value it
            // was created with.
            if (puzzle.book < 1 || puzzle.book > 5) {
                errors.push_back(puzzle.where + ": book " + printable(book->operands.front()) + " is not one of 1 to 5");
                continue;
            }
        }
        if (const EpdOperation* mark = fen->find("mark"); mark && !mark->operands.empty()) {
            std::string markText;
            // Converted first because markFromText accepts a single byte: an "é" is two bytes in
            // UTF-8 and would be refused.
            if (!toBookText(mark->operands.front(), markText, source, lineOffset, error)) {
                errors.push_back(error);
                continue;
            }
            if (!markFromText(markText, puzzle.mark)) {
                errors.push_back(puzzle.where + ": mark \"" + printable(mark->operands.front())
                                 + "\" is not done, open, missed or one character other than \"0\"");
                continue;
            }
        }
        if (finish(puzzle, epdMoveText(*fen), source, lineOffset, errors))
            puzzles.push_back(std::move(puzzle));
    }
}

void readPgnGames(const Source& source, std::vector<Puzzle>& puzzles, std::vector<std::string>& errors)
{
    std::string error;
    const std::vector<PgnGame> games = parsePgn(source.text, error);
    if (!error.empty()) {
        // parsePgn's message already starts with its line number, so only the source name goes in
        // front. No game is read after such a problem, unlike the FEN lines, which are judged one
        // by one.
        errors.push_back(source.name + ":" + error);
        return;
    }
    for (const PgnGame& game : games) {
        Puzzle puzzle;
        puzzle.where = source.name + ":" + std::to_string(game.line);
        const std::string fenTag = game.tag("FEN");
        if (fenTag.empty()) {
            errors.push_back(puzzle.where + ": the game has no FEN tag, so there is no start position");
            continue;
        }
        const auto fen = parseFenLine(fenTag, error);
        const auto position = fen ? positionFromPlacement(fen->placement, error) : std::nullopt;
        if (!position) {
            // Names the line of the FEN tag itself, while puzzle.where names the line where the
            // game starts.
            errors.push_back(source.name + ":" + std::to_string(game.tagLine("FEN")) + ": FEN tag: " + error);
            continue;
        }
        puzzle.position = *position;
        const std::string event = game.tag("Event");
        // "?" is how PGN writes an unknown event, so it gives no title, just like a missing tag.
        const std::string title = event == "?" ? std::string() : asTitle(event);
        // parsePgn has dropped the numbers written in the game; they are made anew from the FEN's
        // side to move and move number.
        const std::string moves = joinParts({title, numberedMoves(game.moves, fen->whiteToMove, fen->fullmove)});
        // Searching from the game's first line keeps a character in an earlier game from being
        // named.
        if (finish(puzzle, moves, source, lineStart(source.text, game.line), errors))
            puzzles.push_back(std::move(puzzle));
    }
}

}  // namespace

// The number goes before each White move, and before a Black move only when it comes first.
// {"Rd1", "Kg2", "Rd2"} with Black to move at 30 gives "30...Rd1 31.Kg2 Rd2": the number rises
// after Black's move. No moves give an empty text.
std::string numberedMoves(const std::vector<std::string>& moves, bool whiteToMove, int fullmove)
{
    std::string text;
    bool white = whiteToMove;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (i > 0)
            text += ' ';
        if (white)
            text += std::to_string(fullmove) + ".";
        else if (i == 0)
            text += std::to_string(fullmove) + "...";
        text += moves[i];
        if (!white)
            ++fullmove;
        white = !white;
    }
    return text;
}

bool markFromText(std::string_view text, char& mark)
{
    // The words must match exactly, small letters included. Otherwise one byte is taken as the
    // mark itself, except the one for no record and the line-end characters, which would break the
    // record's line in two. On false `mark` is unchanged.
    if (text == "done" || text == " ")
        mark = DoneMark;
    else if (text == "open")
        mark = OpenMark;
    else if (text == "missed")
        mark = MissedMark;
    else if (text.size() == 1 && text[0] != NoRecordMark && text[0] != '\r' && text[0] != '\n')
        mark = text[0];
    else
        return false;
    return true;
}

std::vector<Puzzle> readPuzzles(std::string_view text, const std::string& sourceName, std::vector<std::string>& errors)
{
    // The byte-order mark goes first: looksLikePgn needs '[' as the first character that is not
    // blank, and all offsets and places count from this view.
    const Source source{withoutByteOrderMark(text), sourceName};
    // A problem with the text as a whole stops the reading before either parser sees it.
    if (const std::optional<std::string> problem = textProblem(source.text)) {
        errors.push_back(sourceName + ":" + *problem);
        return {};
    }
    std::vector<Puzzle> puzzles;
    // The content decides the format, not the source's name. Puzzles and errors can both come back
    // filled, since bad entries are skipped and good ones kept; a caller that wants all or nothing
    // must look at `errors`.
    if (looksLikePgn(source.text))
        readPgnGames(source, puzzles, errors);
    else
        readFenLines(source, puzzles, errors);
    return puzzles;
}

}  // namespace mimble::booktool

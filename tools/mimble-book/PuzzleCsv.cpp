// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleCsv.h"

#include "CsvLine.h"
#include "Fen.h"
#include "SourceText.h"
#include "rules/Notation.h"
#include "rules/Solution.h"
#include "rules/UciMove.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace mimble::booktool {

namespace {

constexpr std::size_t MoveTextWidth = 512;
constexpr std::size_t LongestId = 32;

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> list;
    for (std::size_t at = text.find_first_not_of(' '); at != std::string_view::npos;) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        list.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(' ', end);
    }
    return list;
}

// "mateIn2", "mateIn12": a goal the worksheet and the play window read from the text.
bool isMateGoal(std::string_view theme)
{
    return theme.size() > 6 && theme.substr(0, 6) == "mateIn"
        && theme.substr(6).find_first_not_of("0123456789") == std::string_view::npos;
}

// An id as the database writes them (letters and digits); anything else is left out of
// the move text rather than echoed into the book.
bool isPlainId(std::string_view id)
{
    return !id.empty() && id.size() <= LongestId
        && id.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-") == std::string_view::npos;
}

// A theme's sentence, unless it has a word that reads as a move ("f2"), which would be
// taken for the start of the solution.
std::string themeSentence(std::string_view theme)
{
    const std::string text = themeWords(theme);
    for (const std::string_view word : words(text))
        if (rules::looksLikeSan(word))
            return {};
    return text;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        if (!part.empty())
            text += (text.empty() ? "" : " ") + part;
    return text;
}

// The move text: theme sentences (the mate goal last, so that its number cannot be
// taken for a move number), the solution, then the id and rating. Words that do not fit
// are left out: first the other themes from the end, then the id and rating, then the goal.
std::string fittedMoveText(const CsvCandidate& candidate, const std::string& solution)
{
    std::vector<std::string> themes, goals;
    for (const std::string_view theme : words(candidate.themes)) {
        std::string sentence = themeSentence(theme);
        if (!sentence.empty())
            (isMateGoal(theme) ? goals : themes).push_back(sentence + ".");
    }
    std::string source = (isPlainId(candidate.id) ? "Puzzle " + std::string(candidate.id) + ", rating " : "Rating ")
                       + std::to_string(candidate.rating) + ".";
    for (;;) {
        std::vector<std::string> parts = themes;
        parts.insert(parts.end(), goals.begin(), goals.end());
        parts.push_back(solution);
        parts.push_back(source);
        std::string text = joined(parts);
        if (text.size() <= MoveTextWidth)
            return text;
        if (!themes.empty())
            themes.pop_back();
        else if (!source.empty())
            source.clear();
        else
            goals.clear();
    }
}

// A field as a message shows it: in quotes, control characters escaped, a long one cut.
std::string shown(std::string_view text) { return "\"" + printable(text) + "\""; }

}  // namespace

std::optional<CsvLayout> csvHeader(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t count = 0;
    std::string error;
    if (!splitCsvLine(line, fields, count, error))
        return std::nullopt;
    CsvLayout layout;
    int found = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = fields[i];
        std::size_t* column = name == "PuzzleId" ? &layout.id
                            : name == "FEN"      ? &layout.fen
                            : name == "Moves"    ? &layout.moves
                            : name == "Rating"   ? &layout.rating
                            : name == "Themes"   ? &layout.themes
                                                 : nullptr;
        if (column) {
            *column = i;
            ++found;
        }
    }
    if (found != 5)
        return std::nullopt;
    layout.fields = layout.fewest = count;
    return layout;
}

bool readCsvCandidate(const std::vector<std::string>& fields, std::size_t count, const CsvLayout& layout,
                      CsvCandidate& candidate, std::string& error)
{
    if (count < layout.fewest || count > layout.fields) {
        error = "the line has " + std::to_string(count) + (count == 1 ? " field" : " fields") + ", not "
              + (layout.fewest == layout.fields ? std::to_string(layout.fields)
                                                : std::to_string(layout.fewest) + " or " + std::to_string(layout.fields));
        return false;
    }
    const std::string& rating = fields[layout.rating];
    const char* end = rating.data() + rating.size();
    const auto read = std::from_chars(rating.data(), end, candidate.rating);
    if (rating.empty() || read.ec != std::errc() || read.ptr != end) {
        error = "the rating " + shown(rating) + " is not a whole number";
        return false;
    }
    const std::string& fen = fields[layout.fen];
    const std::optional<rules::Position> position = rules::Position::fromFen(fen);
    if (!position) {
        std::string why;
        const auto line = parseFenLine(fen, why);
        if (line && positionFromPlacement(line->placement, why))
            why = "its side to move, castling, en passant square or move counts do not fit together";
        error = fen.empty() ? "the FEN is empty" : "the FEN " + shown(fen) + " does not read: " + why;
        return false;
    }
    candidate.before = *position;
    candidate.id = fields[layout.id];
    candidate.themes = fields[layout.themes];
    candidate.moves = fields[layout.moves];
    const std::vector<std::string_view> moves = words(candidate.moves);
    if (moves.size() < 2) {
        error = "Moves holds " + std::to_string(moves.size())
              + (moves.size() == 1 ? " move" : " moves") + "; a puzzle needs the opponent's move and its answer";
        return false;
    }
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!rules::looksLikeUci(moves[i])) {
            error = "move " + std::to_string(i + 1) + " of Moves, " + shown(moves[i])
                  + ", is not written as a move (from and to square, as in e2e4 or e7e8q)";
            return false;
        }
    }
    return true;
}

bool csvPuzzle(const CsvCandidate& candidate, Puzzle& puzzle, std::string& error)
{
    const std::vector<std::string_view> moves = words(candidate.moves);
    const std::optional<rules::Move> opponent = rules::fromUci(candidate.before, moves.front());
    if (!opponent) {
        error = "the opponent's move " + shown(moves.front()) + " is not legal in the FEN's position";
        return false;
    }
    // The puzzle starts after the opponent's move.
    const rules::Position start = candidate.before.after(*opponent);
    rules::Position position = start;
    std::vector<rules::Move> line;
    std::vector<std::string> written;
    for (std::size_t i = 1; i < moves.size(); ++i) {
        const std::optional<rules::Move> move = rules::fromUci(position, moves[i]);
        if (!move) {
            error = "move " + std::to_string(i + 1) + " of Moves, " + shown(moves[i]) + ", is not legal";
            return false;
        }
        line.push_back(*move);
        written.push_back(rules::toSan(position, *move));
        position = position.after(*move);
    }
    puzzle.position.assign(64, '*');
    for (int square = 0; square < 64; ++square)
        if (const char piece = start.pieceAt(square))
            puzzle.position[std::size_t(square)] = bookCell(piece);
    const std::string solution = numberedMoves(written, start.sideToMove() == rules::Side::White, start.fullmoveNumber());
    if (solution.size() > MoveTextWidth) {
        error = "the solution takes " + std::to_string(solution.size()) + " characters; a record's move text holds 512";
        return false;
    }
    puzzle.moves = fittedMoveText(candidate, solution);
    // The book keeps the pieces only: the solution must play from them as it is written.
    const rules::SolutionReading reading = rules::readSolution(puzzle.position, puzzle.moves);
    if (!reading.solution || reading.solution->moves != line
        || reading.solution->start.sideToMove() != start.sideToMove()) {
        error = "the solution cannot be played in a book record, which holds the pieces but no en passant square"
                + (reading.problem ? ": its move " + std::to_string(reading.problem->index + 1) + ", \""
                                         + reading.problem->move + "\", cannot be played"
                                   : std::string());
        return false;
    }
    return true;
}

std::string themeWords(std::string_view theme)
{
    if (theme.empty() || theme.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")
                             != std::string_view::npos)
        return {};
    // A new word starts at a capital after a small letter or digit, at a digit after a
    // small letter, and at the last capital of a run that a small letter follows.
    std::vector<std::string> parts{std::string()};
    for (std::size_t i = 0; i < theme.size(); ++i) {
        const char c = theme[i];
        const char before = i > 0 ? theme[i - 1] : 0;
        const char after = i + 1 < theme.size() ? theme[i + 1] : 0;
        const bool starts = i > 0
                         && ((isUpper(c) && (isLower(before) || isDigit(before))) || (isDigit(c) && isLower(before))
                             || (isUpper(c) && isUpper(before) && isLower(after)));
        if (starts)
            parts.emplace_back();
        parts.back() += c;
    }
    std::string text;
    for (std::string& part : parts) {
        const bool acronym = part.size() > 1 && std::all_of(part.begin(), part.end(), isUpper);
        if (!acronym)
            for (char& c : part)
                c = char(std::tolower(static_cast<unsigned char>(c)));
        text += (text.empty() ? "" : " ") + part;
    }
    text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace mimble::booktool

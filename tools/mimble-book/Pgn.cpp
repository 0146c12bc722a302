// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pgn.h"

namespace mimble::booktool {

namespace {

// The token must match whole. parsePgn asks this before it strips move numbers and ends the game
// on true.
bool isResult(std::string_view token)
{
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// "12." "12..." "1.e4" -> the move after the number, if any.
std::string_view withoutMoveNumber(std::string_view token)
{
    // A token of digits alone, or with no leading digits, comes back unchanged. In "12...Nf3"
    // `digits` is 2, the first character after the dots is at 5, and "Nf3" is returned; "12." has
    // nothing after the dot and gives an empty view.
    const std::size_t digits = token.find_first_not_of("0123456789");
    if (digits == 0 || digits == std::string_view::npos || token[digits] != '.')
        return token;
    const std::size_t move = token.find_first_not_of('.', digits);
    return move == std::string_view::npos ? std::string_view() : token.substr(move);
}

// The caller has checked that the line starts with '['. The name runs from there to the first
// quote, the value from the first quote to the last, so quotes inside the value do not cut it
// short.
bool readTag(std::string_view line, int lineNumber, PgnGame& game)
{
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    // With a single quote on the line, find and rfind meet at the same place, and close <= open
    // rejects it.
    if (line.size() < 2 || line.back() != ']' || open == std::string_view::npos || close <= open)
        return false;
    std::string_view name = line.substr(1, open - 1);
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    std::string value;
    for (std::size_t i = open + 1; i < close; ++i) {
        // A backslash is dropped and the character after it taken as it is, so \" becomes a plain
        // quote. One directly before the closing quote has nothing to escape and stays in the
        // value.
        if (line[i] == '\\' && i + 1 < close)
            ++i;
        value += line[i];
    }
    // A repeated tag replaces the earlier value and its line number together.
    game.tags[std::string(name)] = value;
    game.tagLines[std::string(name)] = lineNumber;
    return !name.empty();
}

}  // namespace

std::string PgnGame::tag(const std::string& name) const
{
    const auto it = tags.find(name);
    return it == tags.end() ? std::string() : it->second;
}

int PgnGame::tagLine(const std::string& name) const
{
    const auto it = tagLines.find(name);
    return it == tagLines.end() ? line : it->second;
}

bool looksLikePgn(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '[';
}

std::vector<PgnGame> parsePgn(std::string_view text, std::string& error)
{
    std::vector<PgnGame> games;
    PgnGame game;
    // This state lives outside the line loop because comments and variations may run over several
    // lines.
    bool inMoves = false, inComment = false;
    int variationDepth = 0, lineNumber = 0, commentLine = 0, variationLine = 0;
    // Stores the game only if it has a tag or a move, so a call right after another one adds
    // nothing. The new PgnGame sets line back to 0, which marks a game whose first line is not yet
    // known.
    auto finish = [&] {
        if (!game.tags.empty() || !game.moves.empty())
            games.push_back(std::move(game));
        game = PgnGame{};
        inMoves = false;
    };
    // lineNumber counts from 0 and grows in the loop header, so the lines left by `continue` are
    // counted too. Every use adds 1.
    for (std::size_t start = 0; start < text.size(); ++lineNumber) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Inside a comment or variation a leading '[' is ordinary text. After moves, a tag line
        // starts the next game even if the last one had no result.
        if (!inComment && variationDepth == 0 && !line.empty() && line[0] == '[') {
            if (inMoves)
                finish();
            if (game.tags.empty())
                game.line = lineNumber + 1;
            if (!readTag(line, lineNumber + 1, game)) {
                error = std::to_string(lineNumber + 1) + ": a tag pair must look like [Name \"value\"]";
                return {};
            }
            continue;
        }
        // A blank line does not end a game, and a line starting with '%' is skipped whole.
        if (!inComment && (line.empty() || line[0] == '%'))
            continue;
        for (std::size_t i = 0; i < line.size();) {
            const char c = line[i];
            // Comments do not nest: the first '}' closes one, however many '{' came before it.
            if (inComment) {
                inComment = c != '}';
                ++i;
            } else if (c == '{') {
                inComment = true;
                commentLine = lineNumber + 1;
                ++i;
            } else if (c == ';') {
                break;
            } else if (c == '(' || c == ')') {
                // Noted only as the depth leaves 0, so a message about an open variation names its
                // outermost bracket and not an inner one.
                if (variationDepth == 0)
                    variationLine = lineNumber + 1;
                variationDepth += c == '(' ? 1 : -1;
                ++i;
            } else if (c == ' ' || c == '\t') {
                ++i;
            } else {
                std::size_t tokenEnd = line.find_first_of(" \t{};()", i);
                if (tokenEnd == std::string_view::npos)
                    tokenEnd = line.size();
                const std::string_view token = line.substr(i, tokenEnd - i);
                i = tokenEnd;
                inMoves = true;
                if (game.line == 0)
                    game.line = lineNumber + 1;
                // Tested before the result, so a "1-0" inside a variation does not end the game.
                if (variationDepth > 0 || token[0] == '$')
                    continue;
                if (isResult(token)) {
                    finish();
                    continue;
                }
                if (const std::string_view move = withoutMoveNumber(token); !move.empty())
                    game.moves.emplace_back(move);
            }
        }
    }
    // The comment is reported first: an open one swallows any ')' after it, which can make a
    // variation look open as well.
    if (inComment || variationDepth != 0) {
        error = inComment            ? std::to_string(commentLine) + ": this comment { ... } is not closed"
              : variationDepth > 0 ? std::to_string(variationLine) + ": this variation ( ... ) is not closed"
                                   : std::to_string(variationLine) + ": this \")\" closes no variation";
        return {};
    }
    // Stores a last game that ended without a result token.
    finish();
    return games;
}

}  // namespace mimble::booktool

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_tool_chess.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace chesscheck {

namespace {

// Chess rules on a plain 64-character board, enough to read a position, list moves, name them and
// search for a forced mate. Moves are made in two stages: pseudoMoves lists what the pieces can
// do, and legalMoves plays each one on a copy and drops those that leave the mover's king
// attacked. Notation, mate tests and the mate search all build on legalMoves, play and inCheck.
// Positions are never changed in place, so there is no undo and no shared state. An index is rank
// * 8 + file, so a1 is 0, e1 is 4 and h8 is 63.
int fileOf(int square) { return square % 8; }
int rankOf(int square) { return square / 8; }
bool onBoard(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }
// An empty square '.' counts as not white, the same answer as for a black piece, so a caller that
// may meet one has to test for '.' first, as `own` in pseudoMoves does.
bool isWhite(char piece) { return std::isupper(static_cast<unsigned char>(piece)) != 0; }
char kind(char piece) { return char(std::toupper(static_cast<unsigned char>(piece))); }

// Each pair is a file step, then a rank step. Nothing here knows the edge of the board, so every
// sum needs onBoard before it goes to `at`.
constexpr int KnightSteps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr int KingSteps[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
constexpr int RookLines[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int BishopLines[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// Does no range check: file 8 on rank 0 would read a2, not fail. Callers test onBoard first.
char at(const Position& p, int file, int rank) { return p.board[std::size_t(rank * 8 + file)]; }

// Looks outward from the square for pieces of the given side instead of generating that side's
// moves. What stands on the square itself plays no part, so it works for a king's square and for
// the empty squares a king castles across.
bool attackedBy(const Position& p, int square, bool white)
{
    const int f = fileOf(square), r = rankOf(square);
    auto is = [&](int file, int rank, char piece) {
        return onBoard(file, rank) && at(p, file, rank) == (white ? piece : char(std::tolower(piece)));
    };
    // White pawns capture up the board, so one that attacks this square stands a rank below it.
    // For d5, index 35, white pawns count on c4 and e4, black ones on c6 and e6.
    const int pawnRank = white ? r - 1 : r + 1;
    if (is(f - 1, pawnRank, 'P') || is(f + 1, pawnRank, 'P'))
        return true;
    for (const auto& s : KnightSteps)
        if (is(f + s[0], r + s[1], 'N'))
            return true;
    for (const auto& s : KingSteps)
        if (is(f + s[0], r + s[1], 'K'))
            return true;
    auto slides = [&](const int (&lines)[4][2], char piece) {
        for (const auto& l : lines) {
            for (int file = f + l[0], rank = r + l[1]; onBoard(file, rank); file += l[0], rank += l[1]) {
                // The queen is tested on both sets of lines, so she needs no case of her own. The
                // piece test must come before the blocker test, since the attacker is itself a
                // piece that ends the line.
                if (is(file, rank, piece) || is(file, rank, 'Q'))
                    return true;
                if (at(p, file, rank) != '.')
                    break;
            }
        }
        return false;
    };
    return slides(RookLines, 'R') || slides(BishopLines, 'B');
}

// Appends moves that follow the movement rules but may leave the mover's own king attacked;
// legalMoves sorts those out.
void pseudoMoves(const Position& p, std::vector<Move>& moves)
{
    const bool white = p.whiteToMove;
    auto own = [&](char c) { return c != '.' && isWhite(c) == white; };
    auto add = [&](int from, int file, int rank) {
        const int to = rank * 8 + file;
        // A pawn that reaches the last rank gives four moves, one for each promotion piece, and
        // never a plain move.
        if (kind(p.board[std::size_t(from)]) == 'P' && (rank == 0 || rank == 7)) {
            for (char promo : {'Q', 'R', 'B', 'N'})
                moves.push_back({from, to, promo});
        } else {
            moves.push_back({from, to, 0});
        }
    };
    for (int sq = 0; sq < 64; ++sq) {
        const char piece = p.board[std::size_t(sq)];
        if (piece == '.' || !own(piece))
            continue;
        const int f = fileOf(sq), r = rankOf(sq);
        switch (kind(piece)) {
        case 'P': {
            const int dir = white ? 1 : -1;
            if (onBoard(f, r + dir) && at(p, f, r + dir) == '.') {
                add(sq, f, r + dir);
                // Nested inside the one-step test, so a pawn cannot jump over a piece. From its
                // start rank, two steps stay on the board.
                if (r == (white ? 1 : 6) && at(p, f, r + 2 * dir) == '.')
                    add(sq, f, r + 2 * dir);
            }
            for (int df : {-1, 1}) {
                if (!onBoard(f + df, r + dir))
                    continue;
                const char target = at(p, f + df, r + dir);
                // The onBoard test above keeps an h-file pawn from wrapping to the a-file. With no
                // en passant square the field is -1, which no square on the board equals. An empty
                // target needs its own test because `own` is false for it too.
                if ((target != '.' && !own(target)) || (r + dir) * 8 + f + df == p.enPassant)
                    add(sq, f + df, r + dir);
            }
            break;
        }
        case 'N':
        case 'K':
            for (int i = 0; i < 8; ++i) {
                const int* s = kind(piece) == 'N' ? KnightSteps[i] : KingSteps[i];
                if (onBoard(f + s[0], r + s[1]) && !own(at(p, f + s[0], r + s[1])))
                    add(sq, f + s[0], r + s[1]);
            }
            break;
        default: {
            auto slide = [&](const int (&lines)[4][2]) {
                for (const auto& l : lines)
                    for (int file = f + l[0], rank = r + l[1]; onBoard(file, rank); file += l[0], rank += l[1]) {
                        // An own piece stops the line before its square, an enemy piece just after
                        // it, because that square can be captured.
                        if (own(at(p, file, rank)))
                            break;
                        add(sq, file, rank);
                        if (at(p, file, rank) != '.')
                            break;
                    }
            };
            // The default case serves rook, bishop and queen: a rook skips the diagonals, a bishop
            // skips the ranks and files, and the queen takes both.
            if (kind(piece) != 'B')
                slide(RookLines);
            if (kind(piece) != 'R')
                slide(BishopLines);
        }
        }
    }
    // Castling: king and rook at home, squares between empty, king not passing an attack.
    const int home = white ? 0 : 56;
    const char king = white ? 'K' : 'k', rook = white ? 'R' : 'r';
    // A king in check may not castle, and a king away from home ends the function, so the castling
    // moves have to stay last.
    if (p.board[std::size_t(home + 4)] != king || attackedBy(p, home + 4, !white))
        return;
    const int side = white ? 0 : 2;
    // Only the square the king crosses is tested for attack here. Its landing square, g1 or g8, is
    // covered by the check filter in legalMoves.
    if (p.castling[std::size_t(side)] && p.board[std::size_t(home + 7)] == rook && p.board[std::size_t(home + 5)] == '.'
        && p.board[std::size_t(home + 6)] == '.' && !attackedBy(p, home + 5, !white))
        moves.push_back({home + 4, home + 6, 0});
    // The b-file square must be empty for the rook to pass, but it may be attacked, since the king
    // never crosses it.
    if (p.castling[std::size_t(side + 1)] && p.board[std::size_t(home)] == rook && p.board[std::size_t(home + 1)] == '.'
        && p.board[std::size_t(home + 2)] == '.' && p.board[std::size_t(home + 3)] == '.' && !attackedBy(p, home + 3, !white))
        moves.push_back({home + 4, home + 2, 0});
}

}  // namespace

std::optional<Position> fromFen(std::string_view fen)
{
    Position p;
    p.board.fill('.');
    std::size_t i = 0;
    int file = 0, rank = 7;
    // Reads the placement from a8: ranks run downwards and files upwards. A row that does not add
    // up to eight files makes the whole text fail.
    for (; i < fen.size() && fen[i] != ' '; ++i) {
        const char c = fen[i];
        if (c == '/') {
            if (file != 8)
                return std::nullopt;
            file = 0;
            --rank;
        } else if (c >= '1' && c <= '8') {
            // A digit can carry the file past 8, as in "p8"; the test at the end of the loop
            // rejects that. A piece letter is checked with onBoard before it is written.
            file += c - '0';
        } else if (std::string_view("PNBRQKpnbrqk").find(c) != std::string_view::npos && onBoard(file, rank)) {
            p.board[std::size_t(rank * 8 + file++)] = c;
        } else {
            return std::nullopt;
        }
        if (file > 8 || rank < 0)
            return std::nullopt;
    }
    // Catches too few rows and a short last row, which no '/' follows to check it.
    if (rank != 0 || file != 8)
        return std::nullopt;
    std::vector<std::string> fields;
    for (std::size_t start = i; start < fen.size();) {
        start = fen.find_first_not_of(' ', start);
        if (start == std::string_view::npos)
            break;
        // find gives npos for the last field, which is larger than any size, so min turns it into
        // the end of the text.
        const std::size_t end = std::min(fen.find(' ', start), fen.size());
        fields.emplace_back(fen.substr(start, end - start));
        start = end;
    }
    // Fields after the placement may be missing and then keep their defaults, with White to move.
    p.whiteToMove = fields.empty() || fields[0] == "w";
    // The order of the letters searched is the order of the castling array, so the position found
    // is the index. A "-" matches none and leaves all four false.
    if (fields.size() > 1)
        for (char c : fields[1])
            if (const auto k = std::string_view("KQkq").find(c); k != std::string_view::npos)
                p.castling[k] = true;
    // "e3" gives 2 * 8 + 4 = 20. A "-" is one character long and leaves -1.
    if (fields.size() > 2 && fields[2].size() == 2)
        p.enPassant = (fields[2][1] - '1') * 8 + (fields[2][0] - 'a');
    // Index 4 because the placement is not in `fields`; index 3, the half-move clock, is not kept.
    if (fields.size() > 4)
        p.fullmove = std::atoi(fields[4].c_str());
    return p;
}

std::string placement(const Position& p)
{
    std::string text;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const char c = at(p, file, rank);
            if (c == '.') {
                ++empty;
                continue;
            }
            // exchange writes the count and resets it in one step. Four empty squares, a pawn and
            // three empty squares become "4P3", the last digit coming from the test after the
            // loop.
            if (empty)
                text += char('0' + std::exchange(empty, 0));
            text += c;
        }
        if (empty)
            text += char('0' + empty);
        if (rank)
            text += '/';
    }
    return text;
}

// A board without that side's king is never in check.
bool inCheck(const Position& p, bool white)
{
    for (int sq = 0; sq < 64; ++sq)
        if (p.board[std::size_t(sq)] == (white ? 'K' : 'k'))
            return attackedBy(p, sq, !white);
    return false;
}

Position play(const Position& p, const Move& m)
{
    // Works on a copy and trusts the move: whether it is legal is not asked, which lets legalMoves
    // try moves that turn out illegal.
    Position next = p;
    const char piece = p.board[std::size_t(m.from)];
    next.board[std::size_t(m.from)] = '.';
    next.board[std::size_t(m.to)] = m.promotion ? (isWhite(piece) ? m.promotion : char(std::tolower(m.promotion))) : piece;
    // The captured pawn stands behind the target square, not on it. For e5xd6, `to` is 43 and the
    // pawn removed is on 35, d5.
    if (kind(piece) == 'P' && m.to == p.enPassant)
        next.board[std::size_t(m.to + (isWhite(piece) ? -8 : 8))] = '.';
    // A king moves two files only when it castles, so the distance is the only sign needed. From 4
    // to 6 the rook goes from 7 to 5; from 4 to 2 it goes from 0 to 3.
    if (kind(piece) == 'K' && std::abs(m.to - m.from) == 2) {
        const bool kingSide = m.to > m.from;
        const int rookFrom = kingSide ? m.from + 3 : m.from - 4;
        next.board[std::size_t(kingSide ? m.from + 1 : m.from - 1)] = next.board[std::size_t(rookFrom)];
        next.board[std::size_t(rookFrom)] = '.';
    }
    // Set after every double step, even if no pawn can capture there: e2 to e4 is 12 to 28, which
    // gives 20, e3. Any other move clears it.
    next.enPassant = kind(piece) == 'P' && std::abs(m.to - m.from) == 16 ? (m.from + m.to) / 2 : -1;
    // Both ends matter: a rook that leaves its corner loses the right, and so does one captured
    // there.
    for (int sq : {m.from, m.to}) {
        if (sq == 4) next.castling[0] = next.castling[1] = false;
        if (sq == 60) next.castling[2] = next.castling[3] = false;
        if (sq == 7) next.castling[0] = false;
        if (sq == 0) next.castling[1] = false;
        if (sq == 63) next.castling[2] = false;
        if (sq == 56) next.castling[3] = false;
    }
    if (!p.whiteToMove)
        ++next.fullmove;
    next.whiteToMove = !p.whiteToMove;
    return next;
}

std::vector<Move> legalMoves(const Position& p)
{
    std::vector<Move> pseudo, legal;
    pseudoMoves(p, pseudo);
    // The check test is on the side that moved, p.whiteToMove, because play has already handed the
    // turn over. This removes moves of pinned pieces, kings stepping into attack and castling into
    // check.
    for (const Move& m : pseudo)
        if (!inCheck(play(p, m), p.whiteToMove))
            legal.push_back(m);
    return legal;
}

// The check test separates mate from stalemate, where there are no moves either.
bool isMate(const Position& p) { return inCheck(p, p.whiteToMove) && legalMoves(p).empty(); }

std::string san(const Position& p, const Move& m)
{
    const char piece = kind(p.board[std::size_t(m.from)]);
    // An en passant target is empty, so the board alone would not show that capture.
    const bool capture = p.board[std::size_t(m.to)] != '.' || (piece == 'P' && m.to == p.enPassant);
    const std::string target{char('a' + fileOf(m.to)), char('1' + rankOf(m.to))};
    std::string text;
    if (piece == 'K' && std::abs(m.to - m.from) == 2) {
        text = m.to > m.from ? "O-O" : "O-O-O";
    } else if (piece == 'P') {
        if (capture)
            text = std::string{char('a' + fileOf(m.from)), 'x'};
        text += target;
        if (m.promotion)
            text += std::string{'=', m.promotion};
    } else {
        bool clash = false, sameFile = false, sameRank = false;
        // Looks for other pieces of the same kind that can reach the target. Legal moves are used,
        // so a pinned knight does not force an extra letter on the other one.
        for (const Move& other : legalMoves(p)) {
            if (other.to != m.to || other.from == m.from || kind(p.board[std::size_t(other.from)]) != piece)
                continue;
            clash = true;
            sameFile = sameFile || fileOf(other.from) == fileOf(m.from);
            sameRank = sameRank || rankOf(other.from) == rankOf(m.from);
        }
        text = piece;
        // The file letter is preferred, as in "Nbd2". Rooks on a1 and a5 that can both go to a3
        // share the file, so the first one's move is "R1a3". If others share the file and the
        // rank, both are written.
        if (clash && (!sameFile || sameRank))
            text += char('a' + fileOf(m.from));
        if (clash && sameFile)
            text += char('1' + rankOf(m.from));
        text += (capture ? "x" : "") + target;
    }
    const Position next = play(p, m);
    if (inCheck(next, next.whiteToMove))
        text += legalMoves(next).empty() ? "#" : "+";
    return text;
}

std::optional<Move> findSan(const Position& p, std::string_view text)
{
    while (!text.empty() && (text.back() == '!' || text.back() == '?'))
        text.remove_suffix(1);
    // Spells every legal move and compares the text, so notation is parsed nowhere and any
    // spelling san does not produce finds nothing.
    for (const Move& m : legalMoves(p))
        if (san(p, m) == text)
            return m;
    return std::nullopt;
}

// Tries each move of the attacker against each defence, so the work grows steeply with `moves`.
// `first` binds only this level; the calls below leave it out and may try every move.
bool forcesMate(const Position& p, int moves, const std::optional<Move>& first)
{
    if (moves <= 0)
        return false;
    // A given first move is played as it is, without a look at whether it is legal.
    const std::vector<Move> candidates = first ? std::vector<Move>{*first} : legalMoves(p);
    for (const Move& m : candidates) {
        const Position reply = play(p, m);
        const std::vector<Move> defences = legalMoves(reply);
        if (defences.empty()) {
            if (inCheck(reply, reply.whiteToMove))
                return true;
            continue;  // stalemate
        }
        // The defender still has a move and the attacker has none left, so this candidate fails.
        if (moves == 1)
            continue;
        bool all = true;
        // One defence that escapes is enough to drop the candidate. With two moves, each reply
        // must allow a mate in one.
        for (const Move& d : defences)
            if (!forcesMate(play(reply, d), moves - 1)) {
                all = false;
                break;
            }
        if (all)
            return true;
    }
    return false;
}

}  // namespace chesscheck

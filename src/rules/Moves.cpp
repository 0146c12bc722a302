// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Move generation: pseudo-legal moves from a plain 64-square board, kept only when the
// mover's king is not left attacked. Positions from a book need not be game positions
// (no king, two kings, pawns on the back rank): every rule here copes with them.
#include "rules/Position.h"

#include "rules/Squares.h"

#include <algorithm>

namespace mimble::rules {

namespace {

// Finds the moves a position allows and tells check, checkmate and stalemate apart. addPseudoMoves
// lists candidates by how the pieces move, with addCastling adding its own last; a candidate
// counts as legal once the position after it shows the mover's king not attacked. That test,
// kingAttacked, rests on attackedBy, which castling also uses for the squares the king starts from
// and crosses. All of it reads the position's board, side to move, castling rights and en passant
// square without changing them.
constexpr int KnightSteps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr int KingSteps[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
// Each pair is a file step and a rank step, repeated by the sliding code until the board's edge or
// a piece ends the line.
constexpr int StraightLines[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int DiagonalLines[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

bool isWhitePiece(char piece) { return piece >= 'A' && piece <= 'Z'; }
// The 0 of an empty square would come out as Black, so callers must first know that there is a
// piece; mine and theirs test for that.
Side sideOf(char piece) { return isWhitePiece(piece) ? Side::White : Side::Black; }
char kindOf(char piece) { return isWhitePiece(piece) ? piece : char(piece - 'a' + 'A'); }
char pieceOf(char kind, Side side) { return side == Side::White ? kind : char(kind - 'A' + 'a'); }

}  // namespace

// Searches backwards from the square: wherever a knight there could jump, an enemy knight could
// jump back, and likewise for kings and lines. Whose turn it is and what stands on the square
// itself play no part.
bool Position::attackedBy(int square, Side side) const
{
    const int f = fileOf(square), r = rankOf(square);
    auto at = [&](int file, int rank) { return board_[std::size_t(squareAt(file, rank))]; };
    // Pawns capture forwards, so the attacker stands one rank behind the square as its own side
    // sees it. For e4 (rank index 3), white pawns are sought on d3 and f3 (rank index 2).
    const int pawnRank = side == Side::White ? r - 1 : r + 1;
    if (pawnRank >= 0 && pawnRank < 8) {
        const char pawn = pieceOf('P', side);
        if ((f > 0 && at(f - 1, pawnRank) == pawn) || (f < 7 && at(f + 1, pawnRank) == pawn))
            return true;
    }
    auto leaper = [&](const int (&steps)[8][2], char piece) {
        for (const auto& s : steps)
            if (onBoard(f + s[0], r + s[1]) && at(f + s[0], r + s[1]) == piece)
                return true;
        return false;
    };
    if (leaper(KnightSteps, pieceOf('N', side)) || leaper(KingSteps, pieceOf('K', side)))
        return true;
    // Along each line only the first piece met can attack.
    const char queen = pieceOf('Q', side);
    auto slider = [&](const int (&lines)[4][2], char piece) {
        for (const auto& l : lines) {
            for (int file = f + l[0], rank = r + l[1]; onBoard(file, rank); file += l[0], rank += l[1]) {
                const char met = at(file, rank);
                if (!met)
                    continue;
                if (met == piece || met == queen)
                    return true;
                break;
            }
        }
        return false;
    };
    return slider(StraightLines, pieceOf('R', side)) || slider(DiagonalLines, pieceOf('B', side));
}

// With more than one king of a side (a made-up book position), every one must be safe.
bool Position::kingAttacked(Side side) const
{
    const char king = pieceOf('K', side);
    const char* const first = board_.data();
    const char* const end = first + board_.size();
    // With no king on the board the loop never runs and the answer is false, so such a side is
    // never in check.
    for (const char* at = std::find(first, end, king); at != end; at = std::find(at + 1, end, king))
        if (attackedBy(int(at - first), opponent(side)))
            return true;
    return false;
}

// Appends to the list without clearing it, going through the from squares 0 to 63. Moves that
// leave the mover's king attacked are included, so a caller has to filter them.
void Position::addPseudoMoves(std::vector<Move>& moves) const
{
    const bool white = side_ == Side::White;
    const int forward = white ? 1 : -1;
    const int lastRank = white ? 7 : 0;
    auto mine = [&](char piece) { return piece && sideOf(piece) == side_; };
    auto theirs = [&](char piece) { return piece && sideOf(piece) != side_; };
    // Pushes and captures both pass through here, so either one reaching the last rank becomes
    // four moves. The promotion letter is uppercase for both sides.
    auto addPawn = [&](int from, int to) {
        if (rankOf(to) == lastRank) {
            for (const char promotion : {'Q', 'R', 'B', 'N'})
                moves.push_back({from, to, promotion});
        } else {
            moves.push_back({from, to, 0});
        }
    };

    for (int from = 0; from < 64; ++from) {
        const char piece = board_[std::size_t(from)];
        if (!mine(piece))
            continue;
        const int f = fileOf(from), r = rankOf(from);
        switch (kindOf(piece)) {
        case 'P': {
            if (!onBoard(f, r + forward))
                break;  // a pawn on the far rank of a made-up position cannot move
            const int ahead = squareAt(f, r + forward);
            if (!board_[std::size_t(ahead)]) {
                addPawn(from, ahead);
                const int startRank = white ? 1 : 6;
                const int twoAhead = ahead + 8 * forward;
                // The rank test must come before the board is read: for a white pawn on g7 (54),
                // twoAhead is 70, beyond the 64 squares.
                if (r == startRank && !board_[std::size_t(twoAhead)])
                    moves.push_back({from, twoAhead, 0});
            }
            for (const int side : {-1, 1}) {
                if (!onBoard(f + side, r + forward))
                    continue;
                const int to = squareAt(f + side, r + forward);
                // The pawn taken stands beside the capturing one, a rank behind the target. A
                // white pawn on e5 (36) going to d6 (43) needs a black pawn on 43 - 8 = 35, which
                // is d5. Checking the board as well keeps an en passant square that doesn't match
                // it from yielding a move.
                const bool enPassant = to == enPassant_ && !board_[std::size_t(to)]
                                       && board_[std::size_t(to - 8 * forward)] == pieceOf('P', opponent(side_));
                if (theirs(board_[std::size_t(to)]) || enPassant)
                    addPawn(from, to);
            }
            break;
        }
        case 'N':
        case 'K': {
            const auto& steps = kindOf(piece) == 'N' ? KnightSteps : KingSteps;
            for (const auto& s : steps)
                if (onBoard(f + s[0], r + s[1]) && !mine(board_[std::size_t(squareAt(f + s[0], r + s[1]))]))
                    moves.push_back({from, squareAt(f + s[0], r + s[1]), 0});
            break;
        }
        default: {
            auto slide = [&](const int (&lines)[4][2]) {
                for (const auto& l : lines) {
                    for (int file = f + l[0], rank = r + l[1]; onBoard(file, rank); file += l[0], rank += l[1]) {
                        const char target = board_[std::size_t(squareAt(file, rank))];
                        if (mine(target))
                            break;
                        // Recorded before the stop below, so a capture is listed but nothing
                        // behind the captured piece.
                        moves.push_back({from, squareAt(file, rank), 0});
                        if (target)
                            break;
                    }
                }
            };
            // Only bishops skip the straight lines and only rooks the diagonals, so a queen gets
            // both.
            if (kindOf(piece) != 'B')
                slide(StraightLines);
            if (kindOf(piece) != 'R')
                slide(DiagonalLines);
        }
        }
    }
    addCastling(moves);
}

// King and rook at home with the right kept, the squares between empty, and the king
// neither in check nor passing an attacked square (the square it lands on is checked
// with every other move).
void Position::addCastling(std::vector<Move>& moves) const
{
    const bool white = side_ == Side::White;
    const std::uint8_t shortRight = white ? WhiteShort : BlackShort;
    const std::uint8_t longRight = white ? WhiteLong : BlackLong;
    if (!(castling_ & (shortRight | longRight)))
        return;
    const int king = white ? 4 : 60;
    const Side them = opponent(side_);
    // A king in check may castle to neither side, so one test settles both.
    if (attackedBy(king, them))
        return;
    auto empty = [&](int square) { return !board_[std::size_t(square)]; };
    if ((castling_ & shortRight) && empty(king + 1) && empty(king + 2) && !attackedBy(king + 1, them))
        moves.push_back({king, king + 2, 0});
    // The b-file square must be empty for the rook to pass, but may be attacked, as the king only
    // goes from 4 over 3 to 2.
    if ((castling_ & longRight) && empty(king - 1) && empty(king - 2) && empty(king - 3) && !attackedBy(king - 1, them))
        moves.push_back({king, king - 2, 0});
}

std::vector<Move> Position::legalMoves() const
{
    return legalMovesThat([](const Move&) { return true; });
}

bool Position::isLegal(const Move& move) const
{
    return !legalMovesThat([&move](const Move& m) { return m == move; }).empty();
}

bool Position::hasLegalMove() const
{
    std::vector<Move> moves;
    addPseudoMoves(moves);
    // Stops at the first legal move, which spares mate and stalemate tests the full list. The king
    // looked at is that of side_, the mover here; inCheck on the new position would ask about the
    // opponent's.
    for (const Move& m : moves)
        if (!after(m).kingAttacked(side_))
            return true;
    return false;
}

bool Position::inCheck() const { return kingAttacked(side_); }
// Check is tested first, so a position without it costs no move generation.
bool Position::isCheckmate() const { return inCheck() && !hasLegalMove(); }
bool Position::isStalemate() const { return !inCheck() && !hasLegalMove(); }

}  // namespace mimble::rules

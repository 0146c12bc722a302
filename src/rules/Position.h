// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Squares are numbered 0..63 from a1, file first (a1 = 0, b1 = 1, h8 = 63). Pieces are
// FEN letters: uppercase white, lowercase black, 0 for an empty square.
namespace mimble::rules {

enum class Side { White, Black };

inline Side opponent(Side side) { return side == Side::White ? Side::Black : Side::White; }

struct Move {
    int from = 0;
    int to = 0;
    char promotion = 0;  // 'Q', 'R', 'B', 'N' (uppercase whatever the side), 0 for none
    friend bool operator==(const Move&, const Move&) = default;
};

// A chess position with everything the rules need: the pieces, the side to move,
// castling rights, the en passant square and the two move counters. A value type:
// playing a move gives a new position.
class Position {
public:
    Position() = default;  // an empty board, White to move

    // Placement, then optional side, castling, en passant, half-move clock and move
    // number (an EPD line's four fields are enough). Castling rights whose king or rook
    // is not at home are dropped.
    static std::optional<Position> fromFen(std::string_view fen);
    // The book file's 64 cells (row 1 first, lowercase the white set, uppercase black,
    // "c" king, "k" knight, "*" empty), with `toMove` to play; castling allowed where
    // king and rook stand on their home squares; no en passant square. Blanks around
    // the text are trimmed as the board does it; a cell that is no piece is empty.
    static Position fromBookCells(std::string_view cells, Side toMove);

    char pieceAt(int square) const;
    Side sideToMove() const { return side_; }
    int enPassantSquare() const { return enPassant_; }  // -1 for none
    int fullmoveNumber() const { return fullmove_; }     // from 1, counted up after each move of Black

    std::vector<Move> legalMoves() const;
    // The legal moves among those `fits` takes. Only those are tried for the safety of
    // the mover's king, so a narrow choice (one piece, one square) costs far less than
    // every legal move.
    template <typename Fits>
    std::vector<Move> legalMovesThat(Fits fits) const
    {
        std::vector<Move> moves;
        moves.reserve(48);
        addPseudoMoves(moves);
        std::erase_if(moves, [&](const Move& m) { return !fits(m) || after(m).kingAttacked(side_); });
        return moves;
    }
    // Calls visit(move, position after it) for each legal move that fits(move, position
    // after it) takes, in the order legalMoves() gives them: the position that proves a
    // move legal is handed on, not made again, and a move that does not fit is never
    // tried for the safety of the mover's king.
    template <typename Fits, typename Visit>
    void forEachLegalMoveThat(Fits fits, Visit visit) const
    {
        std::vector<Move> moves;
        moves.reserve(48);
        addPseudoMoves(moves);
        for (const Move& m : moves) {
            const Position next = after(m);
            if (fits(m, next) && !next.kingAttacked(side_))
                visit(m, next);
        }
    }
    template <typename Visit>
    void forEachLegalMove(Visit visit) const
    {
        forEachLegalMoveThat([](const Move&, const Position&) { return true; }, visit);
    }
    bool isLegal(const Move& move) const;
    Position after(const Move& move) const;  // move must be legal
    bool inCheck() const;
    bool isCheckmate() const;
    bool isStalemate() const;
    std::string fen() const;
    // A 64-bit hash of all that decides the moves from here (pieces, side, castling
    // rights, en passant square), the same on every machine; the clocks do not count.
    std::uint64_t key() const;

    friend bool operator==(const Position&, const Position&) = default;

private:
    enum Castling : std::uint8_t { WhiteShort = 1, WhiteLong = 2, BlackShort = 4, BlackLong = 8 };

    bool attackedBy(int square, Side side) const;
    bool kingAttacked(Side side) const;
    void addPseudoMoves(std::vector<Move>& moves) const;
    void addCastling(std::vector<Move>& moves) const;
    bool hasLegalMove() const;
    void dropImpossibleCastling();

    std::array<char, 64> board_{};
    Side side_ = Side::White;
    std::uint8_t castling_ = 0;
    int enPassant_ = -1;
    int halfmoveClock_ = 0;
    int fullmove_ = 1;
};

}  // namespace mimble::rules

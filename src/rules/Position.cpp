// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Position.h"

#include "platform/FixedText.h"
#include "rules/Squares.h"

#include <charconv>
#include <cstdlib>

namespace mimble::rules {

namespace {

// Builds positions from FEN or book cells, turns one position into the next, and writes or hashes
// the result. Both readers fill the board and then drop castling rights that the king and rook
// squares do not support; after() does the same following each move, so the rights always agree
// with the board. after() edits a copy and reads the old board from the original, which stays
// unchanged. The order of the letters here also picks each piece's number in the hash table, so
// reordering them changes the keys.
constexpr std::string_view FenPieces = "PNBRQKpnbrqk";

bool isWhitePiece(char piece) { return piece >= 'A' && piece <= 'Z'; }
// Expects a piece letter; after() tests for an empty square's 0 before calling it.
char kindOf(char piece) { return isWhitePiece(piece) ? piece : char(piece - 'a' + 'A'); }

// Book cells: lowercase the white set, "c" king, "k" knight.
char pieceOfBookCell(char cell)
{
    // Case runs opposite to FEN and two letters change meaning: "k" is a white knight here but a
    // black king in FEN, so cells must pass through this table before they reach the board.
    switch (cell) {
    case 'c': return 'K';
    case 'q': return 'Q';
    case 'r': return 'R';
    case 'b': return 'B';
    case 'k': return 'N';
    case 'p': return 'P';
    case 'C': return 'k';
    case 'Q': return 'q';
    case 'R': return 'r';
    case 'B': return 'b';
    case 'K': return 'n';
    case 'P': return 'p';
    default: return 0;
    }
}

std::vector<std::string_view> fields(std::string_view text)
{
    std::vector<std::string_view> result;
    std::size_t start = text.find_first_not_of(' ');
    while (start != std::string_view::npos) {
        // The last word has no space after it, so npos is cut down to the text's length; the next
        // search then starts at the end and stops the loop.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        result.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return result;
}

bool readCount(std::string_view text, int& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be digits: "12x" stops short of the end, an empty or overflowing field
    // sets the error, and "-3" parses but fails the sign test.
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// Fixed random numbers for the hash: a table filled by the splitmix64 sequence from 0.
struct KeyTable {
    std::array<std::array<std::uint64_t, 12>, 64> pieces{};
    std::array<std::uint64_t, 16> castling{};
    std::array<std::uint64_t, 8> enPassantFile{};
    std::uint64_t blackToMove = 0;

    // Runs at compile time. The keys depend on the order of these fills, so a new group of numbers
    // must come after the existing ones to leave them as they are.
    constexpr KeyTable()
    {
        std::uint64_t state = 0;
        auto next = [&state] {
            std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            return z ^ (z >> 31);
        };
        for (auto& square : pieces)
            for (auto& piece : square)
                piece = next();
        for (auto& value : castling)
            value = next();
        for (auto& value : enPassantFile)
            value = next();
        blackToMove = next();
    }
};

constexpr KeyTable Keys;

}  // namespace

std::uint64_t Position::key() const
{
    // One number stands for each of the 16 combinations of rights, not one for each right.
    std::uint64_t key = Keys.castling[castling_ & 15u];
    // An empty square holds 0, which is not among the letters, so find gives npos and the square
    // adds nothing.
    for (std::size_t square = 0; square < 64; ++square)
        if (const std::size_t piece = FenPieces.find(board_[square]); piece < 12)
            key ^= Keys.pieces[square][piece];
    // The file is enough, since the side to move settles the rank.
    if (enPassant_ >= 0)
        key ^= Keys.enPassantFile[std::size_t(fileOf(enPassant_))];
    return side_ == Side::Black ? key ^ Keys.blackToMove : key;
}

std::optional<Position> Position::fromFen(std::string_view fen)
{
    const std::vector<std::string_view> parts = fields(fen);
    if (parts.empty() || parts.size() > 6)
        return std::nullopt;
    Position p;
    // FEN starts at the eighth rank. In "4P3" the file goes from 0 to 4, the pawn lands on file 4,
    // and 5 + 3 gives the 8 that a full rank needs.
    int file = 0, rank = 7;
    for (const char c : parts[0]) {
        if (c == '/') {
            if (file != 8 || rank == 0)
                return std::nullopt;
            file = 0;
            --rank;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
        } else if (FenPieces.find(c) != std::string_view::npos && file < 8) {
            p.board_[std::size_t(squareAt(file++, rank))] = c;
        } else {
            return std::nullopt;
        }
        if (file > 8)
            return std::nullopt;
    }
    if (rank != 0 || file != 8)
        return std::nullopt;

    if (parts.size() > 1) {
        if (parts[1] != "w" && parts[1] != "b")
            return std::nullopt;
        p.side_ = parts[1] == "w" ? Side::White : Side::Black;
    }
    if (parts.size() > 2 && parts[2] != "-") {
        for (const char c : parts[2]) {
            const std::size_t k = std::string_view("KQkq").find(c);
            if (k == std::string_view::npos)
                return std::nullopt;
            // The letter's place in "KQkq" is its bit in Castling: "k" is at 2, giving 4,
            // BlackShort. A repeated letter changes nothing.
            p.castling_ |= std::uint8_t(1u << k);
        }
    }
    if (parts.size() > 3 && parts[3] != "-") {
        const auto square = squareFromName(parts[3]);
        // The square lies behind a pawn the opponent has just moved two steps: the sixth rank with
        // White to move, the third with Black.
        if (!square || rankOf(*square) != (p.side_ == Side::White ? 5 : 2))
            return std::nullopt;
        p.enPassant_ = *square;
    }
    if (parts.size() > 4 && !readCount(parts[4], p.halfmoveClock_))
        return std::nullopt;
    if (parts.size() > 5 && (!readCount(parts[5], p.fullmove_) || p.fullmove_ == 0))
        return std::nullopt;
    p.dropImpossibleCastling();
    return p;
}

Position Position::fromBookCells(std::string_view cells, Side toMove)
{
    const std::string_view text = trimBlanks(cells);
    Position p;
    // Cells come in square order, so the index is the square. A short text leaves the remaining
    // squares empty and cells past 64 are ignored.
    for (std::size_t i = 0; i < 64 && i < text.size(); ++i)
        p.board_[i] = pieceOfBookCell(text[i]);
    p.side_ = toMove;
    p.castling_ = WhiteShort | WhiteLong | BlackShort | BlackLong;
    p.dropImpossibleCastling();
    return p;
}

void Position::dropImpossibleCastling()
{
    // Rights are only ever cleared, so a rook that leaves and returns home does not regain them.
    auto keepIf = [this](std::uint8_t right, int king, int rook, char kingPiece, char rookPiece) {
        if (board_[std::size_t(king)] != kingPiece || board_[std::size_t(rook)] != rookPiece)
            castling_ &= std::uint8_t(~right);
    };
    keepIf(WhiteShort, 4, 7, 'K', 'R');
    keepIf(WhiteLong, 4, 0, 'K', 'R');
    keepIf(BlackShort, 60, 63, 'k', 'r');
    keepIf(BlackLong, 60, 56, 'k', 'r');
}

char Position::pieceAt(int square) const
{
    return square >= 0 && square < 64 ? board_[std::size_t(square)] : 0;
}

Position Position::after(const Move& move) const
{
    Position next = *this;
    // A move off the board gives back the same position, with the side to move unchanged.
    if (move.from < 0 || move.from >= 64 || move.to < 0 || move.to >= 64)
        return next;
    const char piece = board_[std::size_t(move.from)];
    const bool white = isWhitePiece(piece);
    const bool pawn = piece && kindOf(piece) == 'P';
    const bool capture = board_[std::size_t(move.to)] != 0;

    next.board_[std::size_t(move.from)] = 0;
    char placed = piece;
    // The promotion piece is uppercase for both sides, so Black's is lowered here; on any other
    // rank it is ignored.
    if (pawn && move.promotion && (rankOf(move.to) == 0 || rankOf(move.to) == 7))
        placed = white ? move.promotion : char(move.promotion - 'A' + 'a');
    next.board_[std::size_t(move.to)] = placed;

    // En passant: a pawn moving aside onto the empty en passant square takes the
    // pawn that passed it.
    if (pawn && move.to == enPassant_ && !capture && fileOf(move.to) != fileOf(move.from))
        next.board_[std::size_t(move.to + (white ? -8 : 8))] = 0;
    // Castling: the king moves two files and the rook jumps over it.
    if (piece && kindOf(piece) == 'K' && std::abs(move.to - move.from) == 2) {
        // White's short castling, 4 to 6, takes the rook from 7 to 5; the long one, 4 to 2, takes
        // it from 0 to 3.
        const bool kingSide = move.to > move.from;
        const int rookFrom = kingSide ? move.from + 3 : move.from - 4;
        const int rookTo = kingSide ? move.from + 1 : move.from - 1;
        if (rookFrom >= 0 && rookFrom < 64) {
            next.board_[std::size_t(rookTo)] = board_[std::size_t(rookFrom)];
            next.board_[std::size_t(rookFrom)] = 0;
        }
    }

    // From e2 to e4, (12 + 28) / 2 gives 20, e3. Any other move resets it, so the chance to take
    // en passant lasts one move.
    next.enPassant_ = pawn && std::abs(move.to - move.from) == 16 ? (move.from + move.to) / 2 : -1;
    next.dropImpossibleCastling();  // a king or rook that moved or was taken
    next.halfmoveClock_ = pawn || capture ? 0 : halfmoveClock_ + 1;
    if (side_ == Side::Black)
        ++next.fullmove_;
    next.side_ = opponent(side_);
    return next;
}

std::string Position::fen() const
{
    std::string text;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const char c = board_[std::size_t(squareAt(file, rank))];
            if (!c) {
                ++empty;
                continue;
            }
            if (empty)
                text += char('0' + empty);
            // The run of empty squares was written before the piece, so counting restarts after
            // it.
            empty = 0;
            text += c;
        }
        if (empty)
            text += char('0' + empty);
        if (rank)
            text += '/';
    }
    text += side_ == Side::White ? " w " : " b ";
    std::string rights;
    for (int k = 0; k < 4; ++k)
        if (castling_ & (1u << k))
            rights += "KQkq"[k];
    text += rights.empty() ? "-" : rights;
    text += ' ' + (enPassant_ < 0 ? std::string("-") : squareName(enPassant_));
    text += ' ' + std::to_string(halfmoveClock_) + ' ' + std::to_string(fullmove_);
    return text;
}

}  // namespace mimble::rules

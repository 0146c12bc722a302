// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/LevelPlay.h"

#include "course/MoveRefusal.h"
#include "course/OtherSide.h"
#include "course/PositionEdit.h"
#include "rules/Squares.h"

#include <algorithm>
#include <cstdlib>

namespace mimble::course {

// What one move of the child did, for the level's ends.
struct MoveEvents {
    bool capture = false;
    bool enPassant = false;
    bool castle = false;
    bool promotion = false;
    bool check = false;
    bool mate = false;
    bool stalemate = false;
    bool outOfCheck = false;
    bool block = false;
    std::vector<int> eaten;      // cheese the move lands on
    std::size_t cheeseLeft = 0;  // after it
    bool blackPiecesLeft = false;  // any black piece but the king, after it
};

namespace {

bool hasPiece(const rules::Position& position, const auto& which)
{
    for (int square = 0; square < 64; ++square)
        if (const char piece = position.pieceAt(square); piece && which(piece))
            return true;
    return false;
}

// Stalemate needs a king that cannot move: a side with no king has nothing to lose.
bool stalemated(const rules::Position& position)
{
    const char king = position.sideToMove() == rules::Side::White ? 'K' : 'k';
    return position.isStalemate() && hasPiece(position, [&](char piece) { return piece == king; });
}

MoveEvents eventsOf(const rules::Position& before, const rules::Move& move, const rules::Position& after,
                    const std::vector<int>& cheese)
{
    MoveEvents events;
    const char piece = before.pieceAt(move.from);
    const char kind = kindOfPiece(piece);
    // The square taken en passant is empty, so a pawn leaving its file for it gives the capture
    // away. `capture` below needs this flag, as its own test finds no piece there.
    events.enPassant = kind == 'P' && move.to == before.enPassantSquare() && !before.pieceAt(move.to)
        && rules::fileOf(move.to) != rules::fileOf(move.from);
    events.capture = before.pieceAt(move.to) || events.enPassant;
    events.castle = kind == 'K' && std::abs(move.to - move.from) == 2;
    events.promotion = move.promotion != 0;
    events.check = after.inCheck();
    events.mate = after.isCheckmate();
    events.stalemate = stalemated(after);
    events.outOfCheck = before.inCheck();
    // A legal reply to check moves the king, takes the checking piece or steps in between; ruling
    // out the first two leaves a block.
    events.block = events.outOfCheck && kind != 'K' && !events.capture;

    std::vector<int> landed = {move.to};
    // Castling lands two pieces: a king going from 4 to 6 puts the rook on 5, from 4 to 2 on 3,
    // and cheese on either square is eaten.
    if (events.castle)
        landed.push_back(move.to > move.from ? move.from + 1 : move.from - 1);  // the rook
    for (const int square : landed)
        if (std::find(cheese.begin(), cheese.end(), square) != cheese.end())
            events.eaten.push_back(square);
    // `cheese` still holds what is eaten now, because play() removes it only after the goal has
    // been judged.
    events.cheeseLeft = cheese.size() - events.eaten.size();
    events.blackPiecesLeft = hasPiece(after, [](char p) { return !isWhitePiece(p) && p != 'k'; });
    return events;
}

Word refusalWord(Refusal refusal)
{
    switch (refusal) {
    case Refusal::NotYours: return Word::NotYours;
    case Refusal::OwnPiece: return Word::OwnPiece;
    case Refusal::MovesOtherwise: return Word::MovesOtherwise;
    case Refusal::InTheWay: return Word::InTheWay;
    case Refusal::KingInCheck: return Word::KingInCheck;
    case Refusal::KingWouldBeInCheck: return Word::KingWouldBeInCheck;
    case Refusal::CastleThroughCheck: return Word::CastleThroughCheck;
    case Refusal::CastleMoved: return Word::CastleMoved;
    }
    return Word::MovesOtherwise;
}

}  // namespace

LevelPlay::LevelPlay(Level level) : level_(std::move(level)) { restart(); }

// Copies everything from `level_`, which play leaves as it was. Clearing `stars_` makes finished()
// false, so moves are accepted again.
void LevelPlay::restart()
{
    position_ = level_.start;
    cheese_ = level_.cheese;
    moves_ = 0;
    promoted_ = false;
    stars_ = 0;
}

// With counts 4, 6 and 8, five moves give 2 stars, eight give 1 and nine give 0.
int LevelPlay::starsFor(int moves) const
{
    if (moves <= level_.stars.three)
        return 3;
    if (moves <= level_.stars.two)
        return 2;
    return moves <= level_.stars.one ? 1 : 0;
}

std::string LevelPlay::hand() const
{
    std::string pieces;
    // Compares letter by letter with the target: two rooks still to place give "RR", and one of
    // them on its square leaves "R".
    if (placing())
        for (int square = 0; square < 64; ++square)
            if (const char piece = level_.target->pieceAt(square); piece && position_.pieceAt(square) != piece)
                pieces += piece;
    return pieces;
}

Verdict LevelPlay::play(rules::Move move)
{
    Verdict verdict;
    verdict.afterMove = verdict.afterAnswer = position_;
    if (finished() || placing())
        return verdict;
    const char piece = position_.pieceAt(move.from);
    verdict.piece = piece;
    const int lastRank = position_.sideToMove() == rules::Side::White ? 7 : 0;
    // Has to come before isLegal(), after() and eventsOf(), so that all of them judge the same
    // queen move.
    if (piece && kindOfPiece(piece) == 'P' && rules::rankOf(move.to) == lastRank && !move.promotion)
        move.promotion = 'Q';
    if (!position_.isLegal(move)) {
        verdict.word = refusalWord(whyRefused(position_, move));
        return verdict;
    }

    const rules::Position after = position_.after(move);
    const MoveEvents events = eventsOf(position_, move, after, cheese_);
    ++moves_;
    verdict.afterMove = verdict.afterAnswer = after;
    const bool stalemateIsGoal = std::find(level_.ends.begin(), level_.ends.end(), End::Stalemate) != level_.ends.end();
    // An unwanted stalemate spoils the goal even when the listed ends hold: taking the last black
    // piece in a TakeAll level fails if the bare king is left without a move.
    const bool goal = reached(events) && (!events.stalemate || stalemateIsGoal);
    // Here `position_` changes only when the goal is reached. After a miss the verdict's boards
    // show the move while the level still stands before it.
    if (level_.miss == Miss::GoesBack) {
        if (goal) {
            position_ = after;
            verdict.eaten = events.eaten;
            return finish(verdict);
        }
        // With `one` at 3, two misses are taken back and the third starts the level again; a hit
        // on the third try has already finished above.
        if (moves_ >= level_.stars.one)
            return startAgain(verdict, Word::TooManyMoves);
        return missed(verdict, events);
    }

    position_ = after;
    verdict.eaten = events.eaten;
    std::erase_if(cheese_, [&](int square) {
        return std::find(events.eaten.begin(), events.eaten.end(), square) != events.eaten.end();
    });
    // Kept until the restart, because Promote may have to wait for another end, such as Mate, that
    // comes moves later.
    promoted_ = promoted_ || events.promotion;
    if (events.stalemate && !stalemateIsGoal)
        return startAgain(verdict, Word::StalemateAgain);
    if (!goal && events.mate)
        return startAgain(verdict, Word::MateNotGoal);
    if (!goal && moves_ >= level_.stars.one)
        return startAgain(verdict, Word::TooManyMoves);

    // Black answers even the move that reaches the goal when the level gives it a rule,
    // so that a piece left hanging on the last move is lost all the same.
    if (!goal || !level_.answer.empty()) {
        if (const auto reply = answer(after, level_.answer)) {
            // A pawn changing file onto an empty square takes en passant. Its target square shows
            // no piece, so the lost pawn is named here.
            const bool enPassant = kindOfPiece(after.pieceAt(reply->from)) == 'P' && !after.pieceAt(reply->to)
                && rules::fileOf(reply->to) != rules::fileOf(reply->from);
            const char taken = enPassant ? 'P' : after.pieceAt(reply->to);
            verdict.answer = reply;
            verdict.afterAnswer = after.after(*reply);
            // A capture by Black restarts the level even after a goal move, so this must come
            // before finish().
            if (taken)
                return startAgain(verdict, Word::LostPiece, taken);
            position_ = verdict.afterAnswer;
        } else {
            // The child's side must be to move at the next play(), so when Black gives no move the
            // turn is handed back.
            position_ = passTurn(after);
            verdict.afterAnswer = position_;
        }
    }
    if (goal)
        return finish(verdict);
    if (position_.legalMoves().empty())
        return startAgain(verdict, Word::NoMovesLeft);
    verdict.kind = Verdict::Kind::Played;
    verdict.word = events.eaten.empty() ? Word::None : Word::Yum;
    return verdict;
}

Verdict LevelPlay::place(char piece, int square)
{
    Verdict verdict;
    verdict.afterMove = verdict.afterAnswer = position_;
    verdict.piece = piece;
    if (!placing() || finished() || square < 0 || square >= 64 || !piece || hand().find(piece) == std::string::npos)
        return verdict;
    if (position_.pieceAt(square)) {
        verdict.word = Word::SquareTaken;
        return verdict;
    }
    ++moves_;
    // Matched by letter, so either of two white rooks fits either rook square. A wrong square has
    // already used up a try.
    if (level_.target->pieceAt(square) == piece) {
        position_ = withPiece(position_, square, piece);
        verdict.afterMove = verdict.afterAnswer = position_;
        if (hand().empty())
            return finish(verdict);
    }
    // Also reached after a right placement that leaves pieces in the hand: with `one` at 2 and
    // three pieces to place, the second try starts again.
    if (moves_ >= level_.stars.one)
        return startAgain(verdict, Word::TooManyMoves);
    // The square was empty above, so it holds the piece now only if this call put it there.
    if (position_.pieceAt(square) != piece) {
        verdict.kind = Verdict::Kind::TakenBack;
        verdict.word = Word::WrongSquare;
        return verdict;
    }
    verdict.kind = Verdict::Kind::Played;
    return verdict;
}

// Called before play() updates `promoted_`, which is why Promote also looks at this move's own
// event. An empty list of ends counts as reached.
bool LevelPlay::reached(const MoveEvents& events) const
{
    return std::all_of(level_.ends.begin(), level_.ends.end(), [&](End end) {
        switch (end) {
        case End::Cheese: return events.cheeseLeft == 0;
        case End::TakeAll: return !events.blackPiecesLeft;
        case End::Check: return events.check;
        case End::Mate: return events.mate;
        case End::OutOfCheck: return events.outOfCheck;
        case End::Capture: return events.capture;
        case End::Block: return events.block;
        case End::Castle: return events.castle;
        case End::EnPassant: return events.enPassant;
        case End::Promote: return promoted_ || events.promotion;
        case End::Stalemate: return events.stalemate;
        // play() turns away levels of placing pieces; place() ends them when the hand is empty.
        case End::SetUp: return false;
        }
        return false;
    });
}

// The first end in the level's order that failed and has a word of its own decides. For Check then
// Capture, a quiet checking move passes Check and gets MissCapture. Ends without a word, such as
// Cheese, leave MissOther.
Verdict LevelPlay::missed(Verdict verdict, const MoveEvents& events) const
{
    verdict.kind = Verdict::Kind::TakenBack;
    const bool stalemateIsGoal = std::find(level_.ends.begin(), level_.ends.end(), End::Stalemate) != level_.ends.end();
    verdict.word = Word::MissOther;
    // Comes first because a stalemate can spoil a move whose listed ends all hold, and the loop
    // would then find nothing to name.
    if (events.stalemate && !stalemateIsGoal) {
        verdict.word = Word::MadeStalemate;
        return verdict;
    }
    for (const End end : level_.ends) {
        switch (end) {
        case End::Check: verdict.word = events.check ? verdict.word : Word::MissCheck; break;
        case End::Mate: verdict.word = events.mate ? verdict.word : events.check ? Word::MissMateEscapes : Word::MissMate; break;
        case End::Capture: verdict.word = events.capture ? verdict.word : Word::MissCapture; break;
        case End::Block: verdict.word = events.block ? verdict.word : Word::MissBlock; break;
        case End::Castle: verdict.word = events.castle ? verdict.word : Word::MissCastle; break;
        case End::EnPassant: verdict.word = events.enPassant ? verdict.word : Word::MissEnPassant; break;
        case End::Stalemate: verdict.word = events.stalemate ? verdict.word : Word::MissStalemate; break;
        default: break;
        }
        if (verdict.word != Word::MissOther)
            break;
    }
    return verdict;
}

Verdict LevelPlay::finish(Verdict verdict)
{
    // finished() means `stars_` above 0, so at least one star is given even where starsFor()
    // returns 0.
    stars_ = std::max(1, starsFor(moves_));
    verdict.kind = Verdict::Kind::Finished;
    verdict.stars = stars_;
    return verdict;
}

// Works on a copy of the verdict, so the boards to show outlive restart(). A `piece` of 0 keeps
// the piece already in the verdict.
Verdict LevelPlay::startAgain(Verdict verdict, Word word, char piece)
{
    verdict.kind = Verdict::Kind::StartAgain;
    verdict.word = word;
    verdict.piece = piece ? piece : verdict.piece;
    restart();
    return verdict;
}

}  // namespace mimble::course

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/CourseCheck.h"

#include "course/CourseFile.h"
#include "course/CourseTexts.h"
#include "course/LevelPlay.h"
#include "course/PositionEdit.h"
#include "rules/Notation.h"
#include "rules/Squares.h"

#include <algorithm>
#include <set>

namespace mimble::course {

namespace {

// Tests one level at a time and strips a course of what fails. A Checker looks at the level's
// board, then at its placing or cheese rules, and plays the stored solution only when those found
// nothing; each fault carries the level's line. checkCourse runs one Checker for each level of a
// named stage, erases the levels with faults, then the stages left empty. Course loading relies on
// both results: the shortened course and the list of faults.
class Checker {
    Q_DECLARE_TR_FUNCTIONS(mimble::CourseFile)

public:
    explicit Checker(const Level& level) : level_(level) {}

    QStringList faults()
    {
        if (!goalText(level_.goal))
            fault(tr("there is no goal sentence \"%1\"").arg(level_.goal));
        // With a target, the finished board is the one that must be playable; the start may hold
        // just some of its pieces, which checkPlacing compares.
        checkBoard(level_.target ? *level_.target : level_.start);
        if (level_.target)
            checkPlacing();
        else
            checkCheese();
        // Playing a solution on a faulty level would only add follow-on faults that hide the real
        // cause.
        if (faults_.isEmpty())
            checkSolution();
        return faults_;
    }

private:
    void fault(const QString& problem) { faults_.append(CourseFile::atLine(level_.line, problem)); }

    void checkBoard(const rules::Position& position)
    {
        int whiteKings = 0, blackKings = 0;
        for (int square = 0; square < 64; ++square) {
            const char piece = position.pieceAt(square);
            whiteKings += piece == 'K';
            blackKings += piece == 'k';
            if (piece && kindOfPiece(piece) == 'P' && (rules::rankOf(square) == 0 || rules::rankOf(square) == 7))
                fault(tr("a pawn stands on %1, on the first or last row").arg(QString::fromStdString(rules::squareName(square))));
        }
        // Having no king is allowed, so a board with just a rook and some pawns passes this test.
        if (whiteKings > 1 || blackKings > 1)
            fault(tr("a side has more than one king"));
        // At most one of these three faults is reported. The order matters: passing the turn asks
        // about Black's king only once White is known to be to move. A level with a target needs
        // no legal move, because its pieces are placed, not moved.
        if (position.sideToMove() != rules::Side::White)
            fault(tr("White must be to move"));
        else if (passTurn(position).inCheck())
            fault(tr("Black is in check while White is to move"));
        else if (!level_.target && position.legalMoves().empty())
            fault(tr("White has no move"));
    }

    void checkCheese()
    {
        // insert() gives false for a square already seen, so "cheese: e4 e4" is reported at the
        // second e4.
        std::set<int> seen;
        for (const int square : level_.cheese)
            if (level_.start.pieceAt(square) || !seen.insert(square).second)
                fault(tr("the cheese on %1 lies under a piece or twice").arg(QString::fromStdString(rules::squareName(square))));
        const bool eats = std::find(level_.ends.begin(), level_.ends.end(), End::Cheese) != level_.ends.end();
        // Fails in both directions: cheese on the board with only "end: mate", and "end: cheese"
        // with no cheese to eat.
        if (eats != !level_.cheese.empty())
            fault(tr("a level with cheese ends when it is eaten (\"end: cheese\"), and only such a level"));
        if (std::find(level_.ends.begin(), level_.ends.end(), End::SetUp) != level_.ends.end())
            fault(tr("\"end: setup\" is for a level with a \"target\""));
    }

    void checkPlacing()
    {
        // Each piece of the start must already stand where the target has it. Empty start squares
        // are not compared: a target piece missing from the start is one for the player to place.
        for (int square = 0; square < 64; ++square)
            if (const char piece = level_.start.pieceAt(square); piece && level_.target->pieceAt(square) != piece)
                fault(tr("the piece on %1 is not on the target board").arg(QString::fromStdString(rules::squareName(square))));
        // The whole list is compared, so "end: setup check" fails as well as a list without
        // "setup".
        if (level_.ends != std::vector<End>{End::SetUp} || !level_.cheese.empty() || !level_.answer.empty())
            fault(tr("a level with a \"target\" ends with \"end: setup\" alone, without cheese or answer"));
    }

    void checkSolution()
    {
        // The steps share one LevelPlay, each building on the board the last one left, so the
        // first step that fails ends the check.
        LevelPlay play(level_);
        for (qsizetype i = 0; i < level_.solution.size(); ++i) {
            const QString& step = level_.solution[i];
            // Asked before each step, so surplus moves are a fault: if the second of three moves
            // ends the level, the third is reported.
            if (play.finished())
                return fault(tr("the level is done before the solution's move %1").arg(step));
            const Verdict verdict = playStep(play, step);
            const bool stands = verdict.kind == Verdict::Kind::Played || verdict.kind == Verdict::Kind::Finished;
            if (!stands)
                return fault(tr("the solution's move %1 is not allowed or does not stand").arg(step));
        }
        if (!play.finished())
            return fault(tr("the solution does not reach the goal"));
        if (play.stars() < 3)
            fault(tr("the solution takes %1 moves, more than the %2 for three stars")
                      .arg(play.moves())
                      .arg(level_.stars.three));
    }

    // A move in algebraic notation, or a placement "R@a1".
    static Verdict playStep(LevelPlay& play, const QString& step)
    {
        // "R@a1" gives the piece 'R' and the square name "a1"; a name that is no square is passed
        // on as -1. Ordinary moves have no "@", so the two forms cannot be confused.
        if (step.size() == 4 && step[1] == QLatin1Char('@')) {
            const auto square = rules::squareFromName(step.mid(2).toStdString());
            return play.place(step[0].toLatin1(), square.value_or(-1));
        }
        // Algebraic notation has a meaning only on a given board, so the move is read against the
        // position as it stands after the earlier steps.
        const auto move = rules::fromSan(play.position(), step.toStdString());
        if (!move)
            return Verdict{};
        return play.play(*move);
    }

    // Only a reference: the level must outlive the Checker, which checkCourse makes and drops
    // within one expression.
    const Level& level_;
    QStringList faults_;
};

}  // namespace

QStringList checkCourse(Course& course)
{
    QStringList faults;
    std::erase_if(course.stages, [&](Stage& stage) {
        // The levels of a stage without a name are not checked; the stage goes as a whole, with
        // this one fault.
        if (!stageNameText(stage.id)) {
            faults.append(CourseFile::atLine(stage.line, Checker::tr("there is no name for the stage \"%1\"").arg(stage.id)));
            return true;
        }
        std::erase_if(stage.levels, [&](const Level& level) {
            const QStringList found = Checker(level).faults();
            faults += found;
            return !found.isEmpty();
        });
        // Applies to a stage that had no levels in the file and to one that has just lost them
        // all; the latter is reported in addition to its levels' own faults.
        if (stage.levels.empty())
            faults.append(CourseFile::atLine(stage.line, Checker::tr("the stage \"%1\" has no level").arg(stage.id)));
        return stage.levels.empty();
    });
    return faults;
}

}  // namespace mimble::course

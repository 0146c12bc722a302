// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/CourseFile.h"

#include "rules/Notation.h"
#include "rules/Squares.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

/* TRANSLATOR mimble::CourseFile
   Faults in the file of the course "First steps", shown to a parent or teacher who edited
   it. The words in quotes and the keys before a colon (position, goal, cheese, stars,
   answer, end, miss, solution, target) are the file's own words: keep them in English. */

namespace mimble::course {

namespace {

using Problems = QStringList;

// Turns the text of a course into stages and levels, line by line, gathering faults instead of
// stopping at the first. A "stage" line opens a stage, a "level" line opens a LevelDraft, and
// "key: value" lines fill that draft until the next stage or level line, or the end of the text,
// finishes it. A draft becomes a level of the newest stage only if it gathered no fault. Only the
// form of the values is tested here; whether a board and its solution can be played is left to
// checkCourse.
const std::map<QString, End> EndWords = {
    {QStringLiteral("cheese"), End::Cheese},         {QStringLiteral("take-all"), End::TakeAll},
    {QStringLiteral("check"), End::Check},           {QStringLiteral("mate"), End::Mate},
    {QStringLiteral("out-of-check"), End::OutOfCheck}, {QStringLiteral("capture"), End::Capture},
    {QStringLiteral("block"), End::Block},           {QStringLiteral("castle"), End::Castle},
    {QStringLiteral("en-passant"), End::EnPassant},  {QStringLiteral("promote"), End::Promote},
    {QStringLiteral("stalemate"), End::Stalemate},   {QStringLiteral("setup"), End::SetUp},
};

// LevelDraft::set has a branch for each of these but "solution", which is its final else: a key
// added here without a branch there would be read as the solution.
const QStringList Keys = {QStringLiteral("position"), QStringLiteral("target"), QStringLiteral("goal"),
                          QStringLiteral("cheese"),   QStringLiteral("stars"),  QStringLiteral("answer"),
                          QStringLiteral("end"),      QStringLiteral("miss"),   QStringLiteral("solution")};
// The other four keys, target, cheese, answer and miss, may be left out; the level then keeps its
// initial values for them.
const QStringList Required = {QStringLiteral("position"), QStringLiteral("goal"), QStringLiteral("stars"),
                              QStringLiteral("end"), QStringLiteral("solution")};

// Runs of blanks count as one separator, and a blank value gives an empty list, not a list with
// one empty word.
QStringList words(const QString& value)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return value.split(blanks, Qt::SkipEmptyParts);
}

// Lower-case words joined by single hyphens: "two-rooks" passes, "two--rooks", "-rooks" and
// "rooks2" do not. Without digits, a stage's name stays distinct from the number that its levels
// add.
bool isStageId(const QString& id)
{
    static const QRegularExpression form(QStringLiteral("^[a-z]+(-[a-z]+)*$"));
    return form.match(id).hasMatch();
}

// The lines of one level's block, read into a level.
class LevelDraft {
public:
    LevelDraft(QString id, int line, int number, const QString& stageId)
    {
        level_.id = std::move(id);
        level_.line = line;
        // The third level under the stage "rook" must be "rook-3". As stage names are unique too,
        // no two levels that are kept share an id. A wrong name does not stop the draft, so faults
        // further down in its block are still found.
        if (level_.id != stageId + QLatin1Char('-') + QString::number(number))
            fault(line, CourseFile::tr("the level should be called \"%1-%2\"").arg(stageId).arg(number));
    }

    void set(int line, const QString& key, const QString& value)
    {
        if (!Keys.contains(key))
            return fault(line, CourseFile::tr("unknown key \"%1\"").arg(key));
        if (given_.contains(key))
            return fault(line, CourseFile::tr("\"%1\" is given twice").arg(key));
        // Noted before the value is read, so a key with a bad value is not reported a second time
        // as missing.
        given_.append(key);
        if (key == QLatin1String("position"))
            readPosition(line, value, level_.start);
        else if (key == QLatin1String("target"))
            readPosition(line, value, level_.target.emplace());
        else if (key == QLatin1String("goal"))
            level_.goal = value;
        else if (key == QLatin1String("cheese"))
            readCheese(line, value);
        else if (key == QLatin1String("stars"))
            readStars(line, value);
        else if (key == QLatin1String("answer"))
            readAnswer(line, value);
        else if (key == QLatin1String("end"))
            readEnds(line, value);
        else if (key == QLatin1String("miss"))
            readMiss(line, value);
        else
            level_.solution = words(value);
    }

    // The level when the block is whole and without fault; its faults go to `problems`.
    std::optional<Level> finish(Problems& problems)
    {
        for (const QString& key : Required)
            if (!given_.contains(key))
                fault(level_.line, CourseFile::tr("the level has no \"%1\"").arg(key));
        // The shared list also holds faults from other levels and stages, so only the draft's own
        // list decides whether this level is kept.
        problems += problems_;
        if (!problems_.isEmpty())
            return std::nullopt;
        return level_;
    }

private:
    void fault(int line, const QString& problem) { problems_.append(CourseFile::atLine(line, problem)); }

    // On a fault `into` keeps what it held; that does no harm, because a draft with any fault
    // never becomes a level.
    void readPosition(int line, const QString& value, rules::Position& into)
    {
        const auto position = rules::Position::fromFen(value.toStdString());
        if (!position)
            return fault(line, CourseFile::tr("\"%1\" is not a position").arg(value));
        into = *position;
    }

    // Stops at the first bad name. Squares named twice or lying under a piece are accepted here,
    // since the position may come on a later line; checkCourse tests them.
    void readCheese(int line, const QString& value)
    {
        for (const QString& name : words(value)) {
            const auto square = rules::squareFromName(name.toStdString());
            if (!square)
                return fault(line, CourseFile::tr("\"%1\" is not a square").arg(name));
            level_.cheese.push_back(*square);
        }
    }

    // The counts run from three stars to one, so they may not fall: "3 5 8" and "2 2 2" pass, "5 3
    // 8" and "0 1 2" do not.
    void readStars(int line, const QString& value)
    {
        const QStringList counts = words(value);
        bool ok = counts.size() == 3;
        StarCounts stars;
        int* into[] = {&stars.three, &stars.two, &stars.one};
        // The first word that is no number clears `ok` and ends the loop; with a wrong number of
        // words it never starts, so counts[i] stays in range.
        for (int i = 0; ok && i < 3; ++i)
            *into[i] = counts[i].toInt(&ok);
        if (!ok || stars.three < 1 || stars.two < stars.three || stars.one < stars.two)
            return fault(line, CourseFile::tr("\"stars\" needs three counts of moves, each at least the one before"));
        level_.stars = stars;
    }

    void readAnswer(int line, const QString& value)
    {
        const QStringList steps = words(value);
        // "none" as the only word leaves the answer empty, just as leaving out the key does.
        if (steps == QStringList{QStringLiteral("none")})
            return;
        // "take" is stored as a flag without a move, any other step as its text. Only the look of
        // a move is tested, since no board is consulted here.
        for (const QString& step : steps) {
            if (step == QLatin1String("take"))
                level_.answer.push_back({true, {}});
            else if (rules::looksLikeSan(step.toStdString()))
                level_.answer.push_back({false, step});
            else
                return fault(line, CourseFile::tr("\"%1\" is neither \"take\" nor a move").arg(step));
        }
    }

    void readEnds(int line, const QString& value)
    {
        for (const QString& word : words(value)) {
            const auto end = EndWords.find(word);
            if (end == EndWords.end())
                return fault(line, CourseFile::tr("unknown end \"%1\"").arg(word));
            level_.ends.push_back(end->second);
        }
        // A line "end:" without a word counts as given, so the test for missing keys in finish()
        // would let it pass.
        if (level_.ends.empty())
            fault(line, CourseFile::tr("\"end\" names no end"));
    }

    // "stays" is accepted without setting anything, which leaves the level's initial value in
    // place.
    void readMiss(int line, const QString& value)
    {
        if (value == QLatin1String("back"))
            level_.miss = Miss::GoesBack;
        else if (value != QLatin1String("stays"))
            fault(line, CourseFile::tr("\"miss\" is \"stays\" or \"back\""));
    }

    Level level_;
    QStringList given_;
    Problems problems_;
};

}  // namespace

// The problem is filled in last because it can quote the file: a "%1" inside it would otherwise be
// replaced by a later arg().
QString CourseFile::atLine(int line, const QString& problem)
{
    //: A fault in the course file: %1 is the number of the line, %2 what is wrong there.
    return tr("Line %1: %2").arg(line).arg(problem);
}

CourseReading CourseFile::read(QByteArrayView text)
{
    CourseReading reading;
    Course& course = reading.course;
    // Holds a value only between a level line under a sound stage and the end of that level's
    // block.
    std::optional<LevelDraft> draft;
    // Does nothing without a draft, so it can be called at each boundary. The level goes to the
    // last stage in the list, so this must run before a new stage is added.
    auto finishLevel = [&] {
        if (!draft)
            return;
        if (auto level = draft->finish(reading.problems))
            course.stages.back().levels.push_back(std::move(*level));
        draft.reset();
    };

    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    int levelsInStage = 0;
    bool stageFault = false;  // levels under a stage with a fault are left out with it
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        // Trimming also removes the CR that a CR LF line end leaves after the split at LF.
        const QString content = lines[i].trimmed();
        // Only a whole line can be a comment; a "#" after a value is part of that value.
        if (content.isEmpty() || content.startsWith(QLatin1Char('#')))
            continue;
        // Just the two-word forms open a block. "stage rook pawn" falls through to the search for
        // a colon and is reported there.
        const QStringList parts = words(content);
        if (parts.size() == 2 && parts[0] == QLatin1String("stage")) {
            finishLevel();
            levelsInStage = 0;
            const bool taken = std::any_of(course.stages.begin(), course.stages.end(),
                                           [&](const Stage& s) { return s.id == parts[1]; });
            // A faulty stage is not added, so stages.back() is still the stage before it; the flag
            // keeps the levels that follow from landing there.
            stageFault = taken || !isStageId(parts[1]);
            if (stageFault)
                reading.problems.append(atLine(line, taken ? tr("the stage \"%1\" is there twice").arg(parts[1])
                                                           : tr("\"%1\" is no name for a stage").arg(parts[1])));
            else
                course.stages.push_back({parts[1], line, {}});
            continue;
        }
        if (parts.size() == 2 && parts[0] == QLatin1String("level")) {
            finishLevel();
            // No stage line has come yet. Setting the flag reports this once, not for each such
            // level, and keeps back() from being called on an empty list; the next sound stage
            // line clears it.
            if (course.stages.empty() && !stageFault) {
                reading.problems.append(atLine(line, tr("a level before the first stage")));
                stageFault = true;
            }
            // Levels with faults count as well, so a broken "rook-2" does not make the "rook-3"
            // after it look misnamed.
            ++levelsInStage;
            if (!stageFault)
                draft.emplace(parts[1], line, levelsInStage, course.stages.back().id);
            continue;
        }
        const qsizetype colon = content.indexOf(QLatin1Char(':'));
        // Covers a line without a colon (-1) and one that starts with it (0), which has no key.
        // Only the first colon separates, so later ones belong to the value.
        if (colon <= 0) {
            reading.problems.append(atLine(line, tr("this line is not \"key: value\"")));
            continue;
        }
        // Keys under a faulty stage are passed over in silence, as the stage was already reported;
        // otherwise a key without a draft stands before the first level of its stage or before any
        // stage.
        if (draft)
            draft->set(line, content.left(colon).trimmed(), content.mid(colon + 1).trimmed());
        else if (!stageFault)
            reading.problems.append(atLine(line, tr("a key outside a level")));
    }
    // The last level has no stage or level line after it to finish it; without this call it would
    // be lost.
    finishLevel();
    return reading;
}

}  // namespace mimble::course

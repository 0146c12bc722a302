// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CourseLevels.h"

#include "course/Course.h"
#include "course/CourseCheck.h"
#include "course/CourseTexts.h"
#include "course/LevelPlay.h"
#include "rules/Squares.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>

#include <deque>
#include <memory>
#include <set>

using namespace mimble;
using namespace mimble::course;
using mimble::testing::courseFileText;
using mimble::testing::levelFrom;

Q_DECLARE_METATYPE(mimble::course::Level)

namespace {

const QStringList Languages = {"de", "es", "fr", "it", "nb", "nl", "pl", "pt_BR"};

// The rook's first level, "position: 8/8/8/8/8/8/8/R7 w - - 0 1 ... solution: Ra5", with
// lines changed: "key: value" takes that key's place, "key:" leaves it out, "+key: value"
// is added after the others.
QByteArray rookLevel(std::initializer_list<const char*> changes)
{
    QList<QByteArray> lines = {"position: 8/8/8/8/8/8/8/R7 w - - 0 1", "goal: rook-cheese", "cheese: a5",
                               "stars: 1 2 3", "end: cheese", "solution: Ra5"};
    for (const QByteArray change : changes) {
        if (change.startsWith('+')) {
            lines.append(change.mid(1));
            continue;
        }
        const QByteArray key = change.left(change.indexOf(':') + 1);
        for (QByteArray& line : lines)
            if (line.startsWith(key))
                line = change.endsWith(':') ? QByteArray() : change;
    }
    lines.removeAll(QByteArray());
    return lines.join('\n') + '\n';
}

// The fewest moves that finish a level in which Black never moves, found by trying every
// move of the child, breadth first, up to `limit` moves; 0 when none finishes by then.
int fewestMoves(const Level& level, int limit)
{
    std::deque<std::pair<LevelPlay, int>> queue{{LevelPlay(level), 0}};
    std::set<std::string> seen;
    while (!queue.empty()) {
        auto [play, depth] = queue.front();
        queue.pop_front();
        if (depth == limit)
            continue;
        for (const rules::Move& move : play.position().legalMoves()) {
            LevelPlay next = play;
            const Verdict verdict = next.play(move);
            if (verdict.kind == Verdict::Kind::Finished)
                return depth + 1;
            if (verdict.kind != Verdict::Kind::Played)
                continue;
            std::string key = next.position().fen();
            for (const int square : next.cheese())
                key += rules::squareName(square);
            if (seen.insert(key).second)
                queue.emplace_back(next, depth + 1);
        }
    }
    return 0;
}

}  // namespace

class CourseTest : public QObject {
    Q_OBJECT
    std::vector<std::unique_ptr<QTranslator>> catalogues_;

private slots:
    void initTestCase()
    {
        for (const QString& language : Languages) {
            auto translator = std::make_unique<QTranslator>();
            QVERIFY2(translator->load(QStringLiteral(MIMBLE_COMPILED_CATALOGUES "/mimble_%1.qm").arg(language)),
                     qPrintable(language));
            catalogues_.push_back(std::move(translator));
        }
    }

    // The course as built: read and checked without a fault, as big as promised, every
    // stage named in every language, its picture built in.
    void courseFileIsWhole()
    {
        QVERIFY(QFile::exists(CheesePicture));
        CourseReading reading = CourseFile::read(courseFileText());
        QVERIFY2(reading.problems.isEmpty(), qPrintable(reading.problems.join(QLatin1Char('\n'))));
        const QStringList faults = checkCourse(reading.course);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(reading.course.stages.size() >= 12);
        QVERIFY(reading.course.levelCount() >= 60);
        for (const Stage& stage : reading.course.stages)
            for (std::size_t i = 0; i < catalogues_.size(); ++i) {
                const auto name = stageNameText(stage.id);
                QVERIFY2(name && !catalogues_[i]->translate(name->context, name->source, name->comment).isEmpty(),
                         qPrintable(stage.id + QLatin1Char(' ') + Languages[qsizetype(i)]));
            }
    }

    void everyLevel_data()
    {
        QTest::addColumn<Level>("level");
        CourseReading reading = CourseFile::read(courseFileText());
        for (const Stage& stage : reading.course.stages)
            for (const Level& level : stage.levels)
                QTest::newRow(qPrintable(level.id)) << level;
    }

    // Each level on its own passes the course's check (a legal position, its stored
    // solution played as a child would reaching the goal within the count for three stars);
    // where Black never moves, no shorter way finishes it, so three stars mean the fewest
    // moves; its goal sentence is translated in every catalogue.
    void everyLevel()
    {
        QFETCH(Level, level);
        Course alone;
        alone.stages.push_back({level.id.left(level.id.lastIndexOf(QLatin1Char('-'))), 1, {level}});
        const QStringList faults = checkCourse(alone);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        if (level.answer.empty() && level.miss == Miss::Stays && !level.target)
            QCOMPARE(fewestMoves(level, level.stars.three), level.stars.three);

        const auto goal = goalText(level.goal);
        QVERIFY2(goal, qPrintable(level.goal));
        for (std::size_t i = 0; i < catalogues_.size(); ++i)
            QVERIFY2(!catalogues_[i]->translate(goal->context, goal->source, goal->comment).isEmpty(),
                     qPrintable(Languages[qsizetype(i)]));
    }

    // A fault in a level names its line; the levels around it are still read.
    void faultsNameTheirLine_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("fault");
        auto row = [](const char* name, std::initializer_list<const char*> changes, const char* fault) {
            QTest::newRow(name) << rookLevel(changes) << QString::fromUtf8(fault);
        };
        // Lines 1 and 2 are "stage rook" and "level rook-1"; the keys follow from line 3.
        row("unknown key", {"+colour: red"}, "Line 9: unknown key \"colour\"");
        row("key twice", {"+cheese: a6"}, "Line 9: \"cheese\" is given twice");
        row("no solution", {"solution:"}, "Line 2: the level has no \"solution\"");
        row("not a position", {"position: 8/8/8/9/8/8/8/R7 w"}, "Line 3: \"8/8/8/9/8/8/8/R7 w\" is not a position");
        row("not a square", {"cheese: a9"}, "Line 5: \"a9\" is not a square");
        row("stars going down", {"stars: 3 2 1"}, "Line 6: \"stars\" needs three counts");
        row("unknown end", {"end: cheese lunch"}, "Line 7: unknown end \"lunch\"");
        row("answer that is no move", {"+answer: take dance"}, "Line 9: \"dance\" is neither \"take\" nor a move");
        row("unknown goal", {"goal: lunch"}, "Line 2: there is no goal sentence \"lunch\"");
        row("pawn on the last row", {"position: 3P4/8/8/8/8/8/8/R7 w - - 0 1"}, "Line 2: a pawn stands on d8");
        row("Black in check", {"position: k7/8/8/8/8/8/8/R6K w - - 0 1"},
            "Line 2: Black is in check while White is to move");
        row("two white kings", {"position: 8/8/8/8/8/8/8/RK4K1 w - - 0 1"}, "Line 2: a side has more than one king");
        row("cheese under a piece", {"cheese: a1 a5"}, "Line 2: the cheese on a1 lies under a piece or twice");
        row("cheese that ends nothing", {"end: check"}, "Line 2: a level with cheese ends when it is eaten");
        row("solution not allowed", {"solution: Rb2"}, "Line 2: the solution's move Rb2 is not allowed or does not stand");
        row("solution short of the goal", {"cheese: a5 h5", "stars: 2 3 4"}, "Line 2: the solution does not reach the goal");
        row("solution too long for three stars", {"solution: Ra2 Ra5"},
            "Line 2: the solution takes 2 moves, more than the 1 for three stars");
        row("solution going on after the goal", {"stars: 2 3 4", "solution: Ra5 Rb5"},
            "Line 2: the level is done before the solution's move Rb5");
        row("a placing level's piece off the target",
            {"position: 8/8/8/8/8/8/8/N7 w - - 0 1", "+target: 8/8/8/8/8/8/8/R7 w - - 0 1", "goal: setup-pieces",
             "cheese:", "end: setup", "solution: R@a1"},
            "Line 2: the piece on a1 is not on the target board");
    }
    void faultsNameTheirLine()
    {
        QFETCH(QByteArray, block);
        QFETCH(QString, fault);
        CourseReading reading = CourseFile::read("stage rook\nlevel rook-1\n" + block + "level rook-2\n" + rookLevel({}));
        reading.problems += checkCourse(reading.course);
        QVERIFY2(!reading.problems.isEmpty() && reading.problems.first().startsWith(fault),
                 qPrintable(reading.problems.join(QLatin1Char('\n'))));
        QCOMPARE(reading.course.levelCount(), 1);
        QCOMPARE(reading.course.stages[0].levels[0].id, QStringLiteral("rook-2"));
    }

    // Lines outside any level: a fault of their own, and the stage's levels go with a
    // stage that cannot be.
    void faultsOutsideLevels_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("levels");
        const QByteArray body = rookLevel({});  // six lines, from line 3 under "level rook-1"
        const QByteArray level = "level rook-1\n" + body;
        QTest::newRow("a level before any stage") << level << "Line 1: a level before the first stage" << 0;
        QTest::newRow("a stage twice") << "stage rook\n" + level + "stage rook\n"
                                       << "Line 9: the stage \"rook\" is there twice" << 1;
        QTest::newRow("a stage without a name") << "stage lunch\nlevel lunch-1\n" + body
                                                << "Line 1: there is no name for the stage \"lunch\"" << 0;
        QTest::newRow("a level out of its number") << "stage rook\nlevel rook-2\n" + body
                                                   << "Line 2: the level should be called \"rook-1\"" << 0;
        QTest::newRow("a line of nothing") << "stage rook\nhello\n" + level << "Line 2: this line is not \"key: value\"" << 1;
        QTest::newRow("an empty stage") << "stage rook\n" + level + "stage bishop\n"
                                        << "Line 9: the stage \"bishop\" has no level" << 1;
    }
    void faultsOutsideLevels()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, fault);
        CourseReading reading = CourseFile::read(text);
        reading.problems += checkCourse(reading.course);
        QVERIFY2(!reading.problems.isEmpty() && reading.problems.first() == fault,
                 qPrintable(reading.problems.join(QLatin1Char('\n'))));
        QTEST(reading.course.levelCount(), "levels");
    }

    // The installed file is used when it is whole; a fault or a file that cannot be read
    // gives a plain message and the course built into the program.
    void installedFileOrBuiltIn_data()
    {
        QTest::addColumn<QByteArray>("installed");  // "-": no file; "/": a folder in its place
        QTest::addColumn<int>("levels");
        QTest::addColumn<QString>("problem");
        const QByteArray one = "stage rook\nlevel rook-1\n" + rookLevel({});
        const int builtIn = CourseFile::read(courseFileText()).course.levelCount();
        QTest::newRow("none installed") << QByteArray("-") << builtIn << QString();
        QTest::newRow("a whole file") << one << 1 << QString();
        QTest::newRow("a file with a fault") << QByteArray(one).replace("Ra5", "Rb5") << builtIn
                                             << "has a fault, so the course built into the program is used. Line 2: ";
        QTest::newRow("a folder in its place") << QByteArray("/") << builtIn << "cannot be read";
    }
    void installedFileOrBuiltIn()
    {
        QFETCH(QByteArray, installed);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        const QString path = folder.filePath(CourseFileName);
        if (installed == "/") {
            QVERIFY(QDir().mkdir(path));
        } else if (installed != "-") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(installed) == installed.size());
        }
        const CourseLoad load = loadCourse(path);
        QTEST(load.course.levelCount(), "levels");
        QVERIFY(load.faults.isEmpty());
        QVERIFY2(problem.isEmpty() ? load.problem.isEmpty() : load.problem.contains(problem), qPrintable(load.problem));
        QCOMPARE(load.file, load.course.levelCount() == 1 ? path : BuiltInCourse);
    }
};

QTEST_GUILESS_MAIN(CourseTest)
#include "course_test.moc"

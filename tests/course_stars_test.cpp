// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CourseLevels.h"
#include "support/Faults.h"

#include "course/CourseStars.h"
#include "course/StageMap.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace mimble;
using namespace mimble::course;
using namespace mimble::testing;

// Checks how the stars a player earns are kept on disk and shown on the map of stages. The storage
// tests each work in a temporary folder of their own: they put bytes there or let CourseStars
// write them, then compare the file, a fresh reading and the object's own memory. The fault test
// also passes what was read to StageMap, to show that a map comes out whatever the trouble was.
// The map test needs no files: it builds the map of a small course straight from lists of stars.
Q_DECLARE_METATYPE(mimble::course::CourseStars::Stars)

namespace {

// Every file that record() writes is expected to begin with exactly these bytes, line end
// included. The leading # makes it a comment when the file is read back.
constexpr char Header[] = "# Mimble and Chess, first steps: the best stars of each level played (1 to 3).\n";

// The text given back on failure keeps a missing or locked file from passing for an empty one in a
// comparison.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// QVERIFY returns only from the function it stands in, so after a failed write the test is marked
// as failed but the calling slot still goes on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

// Two small stages: "rook" with three levels, "bishop" with two.
Course smallCourse()
{
    Course course;
    course.stages = {{QStringLiteral("rook"), 1, {}}, {QStringLiteral("bishop"), 2, {}}};
    // Each pair is a stage's index and its number of levels. Level numbers start at 1, so {1, 2}
    // gives "bishop-1" and "bishop-2".
    for (const auto& [stage, count] : {std::pair{0, 3}, std::pair{1, 2}})
        for (int i = 1; i <= count; ++i) {
            Level level;
            level.id = course.stages[std::size_t(stage)].id + QStringLiteral("-%1").arg(i);
            course.stages[std::size_t(stage)].levels.push_back(level);
        }
    return course;
}

// The order of the list is kept and counts when two results are compared.
CourseStars::Stars stars(std::initializer_list<std::pair<const char*, int>> list)
{
    CourseStars::Stars result;
    for (const auto& [id, count] : list)
        result.emplace_back(QString::fromLatin1(id), count);
    return result;
}

}  // namespace

// Qt Test finds the rows of a slot by the same name with "_data" added, and QFETCH finds a column
// by its name and type, so these have to be changed together.
class CourseStarsTest : public QObject {
    Q_OBJECT

private slots:
    void starsAreWrittenWholeAndOnlyRaised()
    {
        QTemporaryDir folder;
        CourseStars course(folder.path());
        QVERIFY(course.problem().isEmpty());
        QCOMPARE(course.stars(QStringLiteral("rook-1")), 0);
        QString problem;
        QVERIFY(course.record(QStringLiteral("rook-1"), 2, problem));
        QVERIFY(course.record(QStringLiteral("rook-2"), 3, problem));
        QVERIFY(course.record(QStringLiteral("rook-1"), 3, problem));
        // Success here means that nothing went wrong, not that the count rose: the call returns
        // true and rook-2 stays at 3.
        QVERIFY(course.record(QStringLiteral("rook-2"), 1, problem));  // playing again never lowers
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(readBytes(course.path()), QByteArray(Header) + "rook-1 3\nrook-2 3\n");
        // This reads the file afresh rather than asking the object. In the listing below, the
        // Hidden filter also brings up names that begin with a dot.
        QCOMPARE(CourseStars::read(folder.path()).stars, stars({{"rook-1", 3}, {"rook-2", 3}}));
        // The lock is gone again; nothing else is left in the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{CourseStars::FileName});
    }

    // Another program (the same player in a second window) wrote stars since this one
    // read the file: both are kept.
    void starsOfAnotherWriterAreKept()
    {
        QTemporaryDir folder;
        // It has to be made before the file is written, so that its memory knows nothing of
        // knight-2 or of the 3 stars for rook-1.
        CourseStars mine(folder.path());
        writeBytes(QDir(folder.path()).filePath(CourseStars::FileName), "knight-2 1\nrook-1 3\n");
        QString problem;
        QVERIFY(mine.record(QStringLiteral("rook-1"), 1, problem));
        // One star does not raise the 3 on disk, yet the header shows that the file was written
        // again, with the other writer's lines kept.
        QCOMPARE(readBytes(mine.path()), QByteArray(Header) + "knight-2 1\nrook-1 3\n");
        QCOMPARE(mine.stars(QStringLiteral("rook-1")), 3);
    }

    // Comments, blank lines, blanks around the words and a level twice are all fine.
    void readsWhatPeopleWrite()
    {
        QTemporaryDir folder;
        writeBytes(QDir(folder.path()).filePath(CourseStars::FileName),
                   "# my stars\n\n  rook-1\t2  \nen-passant-3 3\r\nrook-1 1\nrook-10 1\n");
        const CourseStars::Reading reading = CourseStars::read(folder.path());
        QVERIFY(reading.problem.isEmpty());
        // rook-1 comes with 2 and later with 1: one entry remains, with 2, at its first place.
        // rook-10 has its own entry, so ids are compared whole.
        QCOMPARE(reading.stars, stars({{"rook-1", 2}, {"en-passant-3", 3}, {"rook-10", 1}}));
    }

    // A damaged file, one that cannot be read, one that cannot be written: the course
    // opens all the same with the stars there are, with a plain message, and nothing else
    // in the folder is lost or changed.
    void troubleNeverStopsTheCourse_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("readProblem");   // in the message after reading
        QTest::addColumn<QString>("writeProblem");  // in the message of recording rook-3
        QTest::newRow("damaged") << "damaged" << "could not be read. The stars of the other lines are kept" << "";
        QTest::newRow("a folder in its place") << "folder" << "cannot be read" << "cannot be read";
        QTest::newRow("the disk takes no more") << "full" << "" << "could not be written";
        QTest::newRow("the folder is a file") << "no folder" << "" << "could not be written";
    }
    void troubleNeverStopsTheCourse()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, readProblem);
        QFETCH(QString, writeProblem);
        // The row with the size limit does its work only where inChildRun() is true. Otherwise it
        // is handed to the child and the slot returns before a limit is set in this process.
        if (trouble == QLatin1String("full") && !inChildRun()) {
            MIMBLE_RUN_ROW_IN_CHILD();
            return;
        }
        QTemporaryDir data;
        QString folder = data.path();
        const QString book = QDir(folder).filePath(QStringLiteral("boards.txt"));
        // This file stands for whatever else the folder holds and must come through unchanged. The
        // last row also uses it as the folder, so it must exist by then.
        writeBytes(book, "the player's book\n");
        const QString path = QDir(folder).filePath(CourseStars::FileName);
        // The first and last lines are good. The second is no level line and the third has 5
        // stars, beyond the 3 allowed, so 3 + 2 = 5 stars are left.
        const QByteArray damaged = "rook-1 3\n\x01\xff garbage\nrook-2 5\nrook-2 2\n";
        QByteArray before;
        if (trouble == QLatin1String("damaged")) {
            before = damaged;
            writeBytes(path, before);
        } else if (trouble == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (trouble == QLatin1String("full")) {
            before = QByteArray(Header) + "rook-1 3\nrook-2 2\n";
            writeBytes(path, before);
        } else {
            folder = book;  // a path through a file: nothing can be made there
        }
        // Declared out here so that the limit lasts through reading and recording, until reset().
        // It equals the present file's size, and adding "rook-3 3" with its line end needs nine
        // bytes more.
        std::optional<FileSizeLimit> diskFull;
        if (trouble == QLatin1String("full"))
            diskFull.emplace(before.size());

        CourseStars course(folder);
        // An empty expectation needs a case of its own, because contains() with an empty text is
        // true for every message.
        QVERIFY2(readProblem.isEmpty() ? course.problem().isEmpty() : course.problem().contains(readProblem),
                 qPrintable(course.problem()));
        const StageMap map = StageMap::build(smallCourse(), course.all());
        QCOMPARE(map.stages.size(), std::size_t(2));
        const bool starsRead = trouble == QLatin1String("damaged") || trouble == QLatin1String("full");
        QCOMPARE(map.stars(), starsRead ? 5 : 0);

        QString problem;
        QCOMPARE(course.record(QStringLiteral("rook-3"), 3, problem), writeProblem.isEmpty());
        QVERIFY2(writeProblem.isEmpty() ? problem.isEmpty() : problem.contains(writeProblem), qPrintable(problem));
        QCOMPARE(course.stars(QStringLiteral("rook-3")), 3);  // kept for this run all the same
        diskFull.reset();

        QCOMPARE(readBytes(book), QByteArray("the player's book\n"));
        if (trouble == QLatin1String("damaged")) {
            // The damaged file is kept aside once, then written again whole.
            QCOMPARE(readBytes(QDir(folder).filePath(CourseStars::DamagedName)), damaged);
            QCOMPARE(readBytes(path), QByteArray(Header) + "rook-1 3\nrook-2 2\nrook-3 3\n");
        } else if (trouble == QLatin1String("folder")) {
            QVERIFY(QFileInfo(path).isDir());
            QVERIFY(QDir(path).isEmpty());
        } else if (trouble == QLatin1String("full")) {
            // The old bytes must survive a failed write, so the file cannot simply be emptied and
            // filled again in place.
            QCOMPARE(readBytes(path), before);
        }
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".lock")));
    }

    void mapShowsStarsAndTheNextLevel_data()
    {
        QTest::addColumn<CourseStars::Stars>("earned");
        // Both places count from 0. In the second row rook-2 has no star, so the next level is
        // stage 0, level 1, although bishop-1 already has one.
        QTest::addColumn<int>("nextStage");  // -1: every level has a star
        QTest::addColumn<int>("nextLevel");
        QTest::addColumn<QList<int>>("stageStars");
        QTest::addColumn<QList<bool>>("stagesDone");
        QTest::newRow("a new player") << CourseStars::Stars() << 0 << 0 << QList<int>{0, 0} << QList<bool>{false, false};
        QTest::newRow("a gap in the first stage")
            << stars({{"rook-1", 3}, {"rook-3", 2}, {"bishop-1", 1}}) << 0 << 1 << QList<int>{5, 1}
            << QList<bool>{false, false};
        // One star in each level is enough for a stage to be done. queen-9 is not in the small
        // course, so its 3 stars appear in no sum.
        QTest::newRow("the first stage done, unknown levels left out")
            << stars({{"rook-1", 1}, {"rook-2", 1}, {"rook-3", 1}, {"queen-9", 3}}) << 1 << 0 << QList<int>{3, 0}
            << QList<bool>{true, false};
        QTest::newRow("all done") << stars({{"rook-1", 3}, {"rook-2", 3}, {"rook-3", 3}, {"bishop-1", 2}, {"bishop-2", 3}})
                                  << -1 << 0 << QList<int>{9, 5} << QList<bool>{true, true};
    }
    void mapShowsStarsAndTheNextLevel()
    {
        QFETCH(CourseStars::Stars, earned);
        QFETCH(int, nextStage);
        QFETCH(int, nextLevel);
        QFETCH(QList<int>, stageStars);
        QFETCH(QList<bool>, stagesDone);
        const StageMap map = StageMap::build(smallCourse(), earned);
        if (nextStage < 0)
            QVERIFY(!map.next);
        else
            QVERIFY(map.next == (StageMap::Place{nextStage, nextLevel}));
        // Five levels with at most three stars each, however many are earned.
        QCOMPARE(map.maxStars(), 15);
        for (std::size_t i = 0; i < map.stages.size(); ++i) {
            QCOMPARE(map.stages[i].stars, stageStars[qsizetype(i)]);
            QCOMPARE(map.stages[i].done(), stagesDone[qsizetype(i)]);
        }
        QCOMPARE(map.stages[0].name, QStringLiteral("The rook"));
    }
};

// Nothing here needs a GUI application. The moc file is included after the class because Q_OBJECT
// stands in a source file, not in a header.
QTEST_GUILESS_MAIN(CourseStarsTest)
#include "course_stars_test.moc"

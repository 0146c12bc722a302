// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MimbleRig.h"

#include "books/BookFile.h"
#include "shows/DanceSongTiming.h"

#include <QCoreApplication>
#include <QSettings>
#include <QToolButton>

#include <cmath>

using namespace mimble;
using namespace mimble::testing;

namespace {

QByteArray position(int puzzle)
{
    QByteArray row = "********";
    row[(puzzle - 1) % 8] = "rkbqcp"[puzzle % 6];
    return frontRows(row);
}

QByteArray positionInBookTwo(int puzzle) { return frontRows("********", QByteArray(puzzle, 'p')); }

// Book 1 with twelve open puzzles, so the show runs past the grid's last column, and
// book 2 with three.
QByteArray twelveOpen()
{
    QByteArray bytes = "\r\n";
    for (int p = 1; p <= 12; ++p)
        bytes += recordLine({1, p, 'x', position(p)});
    for (int p = 1; p <= 3; ++p)
        bytes += recordLine({2, p, 'x', positionInBookTwo(p)});
    return bytes;
}

// What the board shows for a puzzle of twelveOpen(): a puzzle without a record is empty.
Board boardOf(QPoint bookAndPuzzle)
{
    const int book = bookAndPuzzle.x(), puzzle = bookAndPuzzle.y();
    if (book == 1 && puzzle <= 12)
        return MimbleRig::decoded(position(puzzle));
    if (book == 2 && puzzle <= 3)
        return MimbleRig::decoded(positionInBookTwo(puzzle));
    return MimbleRig::decoded(QByteArray(64, ' '));
}

// The Setup Song waits 1 second, then after each of its fifteen beats the beat's wait:
// 2 2 2 2 2 2 2 1 2 1 2 2 1 1 1 seconds. So the puzzle changes 1, 3, 5, ... 25 seconds
// after the start, and the show ends at 26.
const std::vector<double> SetupSongWaits = {1, 2, 2, 2, 2, 2, 2, 2, 1, 2, 1, 2, 2, 1, 1, 1};
const QList<double> BeatTimes = {1, 3, 5, 7, 9, 11, 13, 15, 16, 18, 19, 21, 23, 24, 25};

// Book and puzzle after each beat of a show, book b, puzzles `from` to `to`.
QList<QPoint> beats(int book, int from, int to)
{
    QList<QPoint> steps;
    for (int puzzle = from; puzzle <= to; ++puzzle)
        steps.append({book, puzzle});
    return steps;
}

}  // namespace

class ShowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() { isolateSettings(config_); }

    void setupSongKeepsTheBeatTable()
    {
        MimbleRig rig(twelveOpen());
        rig.start();
        rig.fakes.clock.clearSleeps();
        QTest::mouseClick(rig.window->Command1, Qt::LeftButton);
        QCOMPARE(rig.fakes.clock.sleeps(), SetupSongWaits);
        QCOMPARE(rig.fakes.sound.played,
                 QStringList{QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("SetupSong.wav"))});
        QVERIFY(!rig.fakes.sound.played.first().startsWith(QDir::currentPath()));
    }

    // The show starts with SetGame at book 1, puzzle 1, and each beat moves on to the next
    // puzzle at its time; a press on the grid in the middle of the show chooses the book
    // and puzzle that the following beats go on from.
    void setupSongBeats_data()
    {
        QTest::addColumn<int>("currentBook");       // the book pressed before the show; 0: none
        QTest::addColumn<double>("pressAt");        // when a press on row 2 comes; 0: never
        QTest::addColumn<QList<QPoint>>("before");  // book and puzzle a quarter second before each beat
        QTest::addColumn<QList<QPoint>>("after");   // and a quarter second after it
        const QList<QPoint> fresh = beats(1, 2, 16);
        QTest::newRow("from a fresh start") << 0 << 0.0 << beats(1, 1, 15) << fresh;
        QTest::newRow("started while book 2 is current") << 2 << 0.0 << beats(1, 1, 15) << fresh;
        QTest::newRow("book 2 pressed between beats 2 and 3")
            << 0 << 4.0 << beats(1, 1, 2) + beats(2, 1, 13) << beats(1, 2, 3) + beats(2, 2, 14);
    }
    void setupSongBeats()
    {
        QFETCH(int, currentBook);
        QFETCH(double, pressAt);
        QFETCH(QList<QPoint>, after);
        MimbleRig rig(twelveOpen());
        rig.start();
        if (currentBook != 0) {
            rig.pressRow(currentBook);
            QCOMPARE(int(rig.books().CurrentBook), currentBook);
        }
        const double start = rig.fakes.clock.now();
        const auto current = [&] { return QPoint(rig.books().CurrentBook, rig.books().CurrentPuzzle); };
        QList<QPoint> before, seen;
        QList<int> rows, columns;
        for (double beat : BeatTimes) {
            rig.fakes.clock.at(start + beat - 0.25, [&] { before << current(); });
            rig.fakes.clock.at(start + beat + 0.25, [&] {
                seen << current();
                rows << rig.grid().currentRowIndex();
                columns << rig.grid().currentColumnIndex();
                QCOMPARE(rig.window->board, boardOf(current()));
            });
        }
        if (pressAt > 0)
            rig.fakes.clock.at(start + pressAt, [&] { rig.pressRow(2); });

        QTest::mouseClick(rig.window->Command1, Qt::LeftButton);

        QTEST(before, "before");
        QCOMPARE(seen, after);
        // The grid's current cell follows; our choice for puzzles 11 to 20, which have no
        // column, is the last column.
        for (int beat = 0; beat < 15; ++beat) {
            QCOMPARE(rows[beat], after[beat].x());
            QCOMPARE(columns[beat], std::min(after[beat].y(), 10));
        }
        QCOMPARE(rig.fakes.clock.now() - start, 26.0);
    }

    // The sample book holds a puzzle for every beat: from a fresh start the show steps
    // through puzzles 2 to 16 of book 1, and each beat sets up its own puzzle, with white
    // pieces in the two front rows that the board shows.
    void setupSongShowsAPuzzleOnEveryBeatOfTheSampleBook()
    {
        const QByteArray sample = readFile(QStringLiteral(MIMBLE_FIXTURES "/../../data/boards.txt"));
        std::vector<BookRecord> bookOne;
        for (const BookRecord& record : parseBookFile(sample, BookTables::Slots).records)
            if (record.bookNumber() == 1)
                bookOne.push_back(record);
        MimbleRig rig(sample);
        rig.start();
        QStringList seen;
        const double start = rig.fakes.clock.now();
        for (double beat : BeatTimes) {
            rig.fakes.clock.at(start + beat + 0.5, [&] {
                const int puzzle = rig.books().CurrentPuzzle;
                seen << QString::number(puzzle);
                QVERIFY2(puzzle >= 1 && puzzle <= int(bookOne.size()),
                         qPrintable(QStringLiteral("puzzle %1 has no record: an empty board").arg(puzzle)));
                const std::string_view position = bookOne[std::size_t(puzzle - 1)].Position.view();
                QCOMPARE(rig.window->board, MimbleRig::decoded(QByteArray(position.data(), qsizetype(position.size()))));
                int inFront = 0;
                for (int row = 1; row <= 2; ++row)
                    for (int column = 1; column <= 8; ++column)
                        inFront += QByteArrayView("cqrbkp").contains(rig.window->board(column, row));
                QVERIFY2(inFront > 0, qPrintable(QStringLiteral("puzzle %1 shows an empty board").arg(puzzle)));
            });
        }
        QTest::mouseClick(rig.window->Command1, Qt::LeftButton);
        QCOMPARE(seen.join(' '), QStringLiteral("2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"));
        QCOMPARE(rig.bookBytes(), sample);
    }

    void setupSongSkipsDonePuzzlesOnceMarksAreLoaded()
    {
        const QByteArray book = bookFile({{1, 1, 'x', position(1)}, {1, 2, ' ', position(2)}, {1, 3, 'X', position(3)},
                                          {1, 4, 'x', position(4)}, {1, 5, 'x', position(5)}});
        MimbleRig rig(book);
        rig.start();
        rig.pressRow(1);  // loads the marks
        QList<int> shown;
        const double start = rig.fakes.clock.now();
        rig.fakes.clock.at(start + 1.5, [&] { shown << rig.books().CurrentPuzzle; });
        rig.fakes.clock.at(start + 3.5, [&] { shown << rig.books().CurrentPuzzle; });
        QTest::mouseClick(rig.window->Command1, Qt::LeftButton);
        QCOMPARE(shown, QList<int>({3, 4}));  // puzzle 2 is done and skipped
        QCOMPARE(rig.bookBytes(), book);
    }

    void danceDuringTheSetupSong()
    {
        MimbleRig rig(twelveOpen(), 0.001f);
        rig.start();
        const double start = rig.fakes.clock.now();
        int puzzleWhenDanceEnded = -1;
        rig.fakes.clock.at(start + 4, [&] {
            QTest::mouseClick(rig.window->cmdSong, Qt::LeftButton);
            puzzleWhenDanceEnded = rig.books().CurrentPuzzle;
        });
        QTest::mouseClick(rig.window->Command1, Qt::LeftButton);
        const QString folder = QCoreApplication::applicationDirPath();
        QCOMPARE(rig.fakes.sound.played, QStringList({QDir(folder).filePath(QStringLiteral("SetupSong.wav")),
                                                      QDir(folder).filePath(QStringLiteral("Mimble.wav"))}));
        QCOMPARE(puzzleWhenDanceEnded, 3);          // no beat ran while the dance danced
        QCOMPARE(rig.books().CurrentPuzzle, 16);    // and every remaining beat followed
        QVERIFY(rig.fakes.clock.now() - start > 26.0);
    }

    void happyCatsRunsTheMouseDance()
    {
        MimbleRig rig(twelveOpen(), 0.001f);
        rig.start();
        QTest::mouseClick(rig.window->cmdPlayHappy, Qt::LeftButton);
        QCOMPARE(rig.fakes.sound.played.size(), 1);
        QVERIFY(rig.fakes.sound.played.first().endsWith(QStringLiteral("/Happy.wav")));
        QCOMPARE(rig.window->glider.MouseFrame, 0);
        QCOMPARE(rig.window->glider.BigMouseMode, 0);
        QCOMPARE(rig.window->board, MimbleRig::decoded(QByteArray(64, '*')));
    }

    // A stored speed a glide cannot use counts as none: the first activation calibrates.
    void firstStartCalibratesAndStoresTheSpeed_data()
    {
        QTest::addColumn<QString>("stored");  // "<none>" leaves the key out
        QTest::newRow("nothing stored") << "<none>";
        QTest::newRow("over a second a frame") << "2.5";
    }
    void firstStartCalibratesAndStoresTheSpeed()
    {
        QFETCH(QString, stored);
        MimbleRig rig(twelveOpen(), 0);
        if (stored != QLatin1String("<none>"))
            QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Mimble"))
                .setValue(QStringLiteral("Startup/speed"), stored);
        int frames = 0;
        rig.window->glider.frameShown = [&](const GlideFrame&) { ++frames; };
        rig.start();
        QCOMPARE(rig.fakes.settings.readDragSpeed(), 0.0081f);
        QCOMPARE(rig.window->DragSpeed, 0.0081f);
        QCOMPARE(frames, 17 * 64);  // glides at 0.0001, 0.0006, ... 0.0081 seconds a frame
        // The rook glided away from (1, 1); the puzzle is set up again in full.
        QCOMPARE(rig.window->board, MimbleRig::decoded(position(1)));
        const QImage shown = rig.window->picture.surface.image().copy();
        rig.window->renderer.ShowCBoard();
        QCOMPARE(shown, rig.window->picture.surface.image());

        // Back from the About box the activation step runs again, but calibrates no more:
        // no glide frame is drawn and nothing waits.
        rig.window->mnuAbout->trigger();
        QApplication::processEvents();
        rig.grid().setCurrentCellAt(5, 9);
        rig.fakes.clock.clearSleeps();
        rig.window->findChild<QWidget*>(QStringLiteral("frmAbout"))->close();
        QApplication::processEvents();
        QCOMPARE(rig.grid().currentRowIndex(), 1);  // the activation step put the cell back
        QCOMPARE(rig.grid().currentColumnIndex(), 1);
        QCOMPARE(frames, 17 * 64);
        QCOMPARE(rig.fakes.clock.sleeps(), std::vector<double>());
        QCOMPARE(rig.fakes.settings.readDragSpeed(), 0.0081f);
    }

    void switchingAwayDuringTheCalibrationStartsNoSecondOne()
    {
        MimbleRig rig(twelveOpen(), 0);
        QWidget other;  // another application's window, or a message box
        int frames = 0;
        rig.window->glider.frameShown = [&](const GlideFrame&) {
            if (++frames == 100) {
                other.show();
                QApplication::setActiveWindow(&other);
                QApplication::processEvents();
                QApplication::setActiveWindow(rig.window.get());
            }
        };
        rig.start();
        QCOMPARE(frames, 17 * 64);
        QCOMPARE(rig.fakes.settings.readDragSpeed(), 0.0081f);
    }

    // At the speed a first start calibrates, each dance lasts as long as its tune
    // expects: the tune's final chord comes with the dance's last frame.
    void dancesLastWhatTheirTunesExpect_data()
    {
        QTest::addColumn<bool>("mouseDance");
        QTest::addColumn<double>("seconds");
        QTest::newRow("Darara r Uvire") << false << pieceDanceSeconds;
        QTest::newRow("Happy Cats") << true << mouseDanceSeconds;
    }
    void dancesLastWhatTheirTunesExpect()
    {
        QFETCH(bool, mouseDance);
        QFETCH(double, seconds);
        MimbleRig rig(twelveOpen(), 0);
        rig.start();
        QVERIFY(rig.window->DragSpeed > 0);
        const double start = rig.fakes.clock.now();
        QTest::mouseClick(mouseDance ? rig.window->cmdPlayHappy : rig.window->cmdSong, Qt::LeftButton);
        const double length = rig.fakes.clock.now() - start;
        QVERIFY2(std::abs(length - seconds) < 0.05, qPrintable(QString::number(length)));
    }

    void storedSpeedSkipsTheCalibration()
    {
        MimbleRig rig(twelveOpen(), 0.0046f);
        rig.start();
        QCOMPARE(rig.window->DragSpeed, 0.0046f);
        QCOMPARE(rig.window->board, MimbleRig::decoded(position(1)));
    }

    // "&Quit" ends a running show, dance or calibration within one turn of the event loop.
    void quitDuringAShow_data()
    {
        QTest::addColumn<int>("show");
        QTest::newRow("Setup Song") << 0;
        QTest::newRow("piece dance") << 1;
        QTest::newRow("mouse dance") << 2;
        QTest::newRow("calibration") << 3;
    }
    void quitDuringAShow()
    {
        QFETCH(int, show);
        MimbleRig rig(twelveOpen(), show == 3 ? 0.0f : 0.01f);
        std::size_t sleepsAtQuit = 0;
        Board boardAtQuit;
        auto quit = [&] {
            QTest::mouseClick(rig.window->cmdQuit, Qt::LeftButton);
            sleepsAtQuit = rig.fakes.clock.sleeps().size();
            boardAtQuit = rig.window->board;
        };
        if (show == 3) {
            rig.fakes.clock.at(rig.fakes.clock.now() + 0.3, quit);
            rig.start();
        } else {
            rig.start();
            rig.fakes.clock.at(rig.fakes.clock.now() + 2.5, quit);
            QToolButton* buttons[] = {rig.window->Command1, rig.window->cmdSong, rig.window->cmdPlayHappy};
            QTest::mouseClick(buttons[show], Qt::LeftButton);
        }
        QVERIFY(rig.window->ended());
        QCOMPARE(rig.fakes.clock.sleeps().size(), sleepsAtQuit);
        QCOMPARE(rig.window->board, boardAtQuit);
        QCOMPARE(rig.fakes.settings.readDragSpeed(), show == 3 ? 0.0f : 0.01f);  // nothing written
    }
};

QTEST_MAIN(ShowsTest)
#include "shows_test.moc"

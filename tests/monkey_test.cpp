// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random presses on the main window, many of them in the middle of running shows,
// glides, dances and status loads. Nothing may crash or hang, and the book file is
// either untouched or exactly what a reset writes.
#include "support/MimbleRig.h"

#include "windows/frmAbout.h"

#include <QPushButton>
#include <QToolButton>

#include <random>

using namespace mimble;
using namespace mimble::testing;

namespace {

// Events per run. Under the address sanitizer every book read and every frame costs many
// times more, so that build drives a shorter run of the same mix.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Events = 400;
#else
constexpr int Events = 3000;
#endif

// Every puzzle done: the first press that loads the marks resets the book.
QByteArray allDoneBook()
{
    QByteArray bytes = "done\r\n";
    for (int p = 1; p <= 5; ++p)
        bytes += recordLine({1, p, ' ', frontRows(QByteArray("rkbqcp").mid(p % 6, 1))});
    return bytes + recordLine({2, 1, ' '});
}

// Drives the window with a fixed-seed generator. Each event is one user action; events
// also arrive inside the yields and sleeps of the actions already running, down to a
// bounded depth, until the budget of events is spent.
class Monkey {
public:
    Monkey(MimbleRig& rig, int budget) : rig_(rig), budget_(budget) {}

    void run()
    {
        rig_.fakes.pump.onYield = [this] {
            if (chance(3))
                act(&duringYields);
        };
        while (budget_ > 0)
            act();
        rig_.fakes.pump.onYield = nullptr;
    }

    int driven = 0;
    int duringYields = 0;  // events that arrived in a yield of a running operation
    int duringSleeps = 0;  // events that arrived in a sleep at their scheduled time
    int deepest = 0;
    int showsStarted = 0;

private:
    static constexpr int MaxDepth = 3;
    // Each dance draws thousands of frames; a few of each keep the run short.
    static constexpr int MaxDances = 12;

    // A number below `bound` from the generator's raw output (std distributions differ
    // between standard libraries; the raw mt19937 sequence does not).
    unsigned below(unsigned bound) { return unsigned(random_() % bound); }
    bool chance(unsigned percent) { return below(100) < percent; }

    void act(int* arrivals = nullptr)
    {
        if (budget_ <= 0 || depth_ >= MaxDepth)
            return;
        if (arrivals)
            ++*arrivals;
        --budget_;
        ++driven;
        ++depth_;
        deepest = std::max(deepest, depth_);
        perform(below(100));
        // Some later event lands inside whatever sleep reaches its time.
        if (chance(20)) {
            FakeClock& clock = rig_.fakes.clock;
            clock.at(clock.now() + below(3000) / 100.0, [this] { act(&duringSleeps); });
        }
        --depth_;
    }

    void perform(unsigned pick)
    {
        frmMimble& window = *rig_.window;
        if (pick < 60) {
            rig_.pressRow(1 + int(below(5)), 1 + int(below(10)));
        } else if (pick < 70) {
            window.mnuAbout->trigger();
        } else if (pick < 78) {
            for (frmAbout* about : window.findChildren<frmAbout*>())
                if (about->isVisible())
                    QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        } else if (pick < 88) {
            ++showsStarted;
            QTest::mouseClick(window.Command1, Qt::LeftButton);
        } else if (dances_ < MaxDances) {
            ++dances_;
            ++showsStarted;
            QTest::mouseClick(pick < 94 ? window.cmdSong : window.cmdPlayHappy, Qt::LeftButton);
        } else {
            rig_.pressRow(1 + int(below(5)));
        }
    }

    MimbleRig& rig_;
    int budget_;
    int depth_ = 0;
    int dances_ = 0;
    std::mt19937 random_{20240611u};
};

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() { isolateSettings(config_); }

    void randomPresses_data()
    {
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<bool>("resets");
        QTest::newRow("sample book") << readFile(QStringLiteral(MIMBLE_FIXTURES "/../../data/boards.txt")) << false;
        QTest::newRow("all-done book") << allDoneBook() << true;
    }
    void randomPresses()
    {
        QFETCH(QByteArray, book);
        QFETCH(bool, resets);
        QVERIFY(!book.isEmpty());

        ScriptedWriter writer;  // the real writer, counted
        MimbleRig rig(book, 0.0005f, &writer);
        rig.start();
        Monkey monkey(rig, Events);
        monkey.run();

        qInfo("%d events driven (%d in yields, %d in sleeps), %d shows started, nesting depth %d, %d resets",
              monkey.driven, monkey.duringYields, monkey.duringSleeps, monkey.showsStarted, monkey.deepest, writer.calls);
        QVERIFY(monkey.duringYields > 0 && monkey.duringSleeps > 0);
        QVERIFY(monkey.deepest > 1);
        QVERIFY(!rig.window->ended());
        QVERIFY(!rig.window->play().ResetInProgress);
        QCOMPARE(rig.window->glider.MouseFrame, 0);
        QCOMPARE(rig.window->glider.BigMouseMode, 0);
        for (const QString& text : rig.fakes.messages.texts)
            QVERIFY2(!text.contains(QStringLiteral("could not be read")), qPrintable(text));

        QCOMPARE(writer.calls, resets ? 1 : 0);  // after a reset every mark is open
        const QByteArray expected = resets ? resetBookBytes(parseBookFile(book, BookTables::Slots).records) : book;
        QCOMPARE(rig.bookBytes(), expected);
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"

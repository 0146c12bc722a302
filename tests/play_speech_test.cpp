// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MimbleRig.h"
#include "support/RulesText.h"

#include "play/PlayBoard.h"
#include "play/PlayTexts.h"
#include "play/SpeechLine.h"
#include "play/frmPlay.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

using namespace mimble;
using namespace mimble::testing;

namespace {

// White mates in two: 1.Rg7+ Ke8 2.Rh8#.
const QByteArray Ladder = bookCells(QStringLiteral("8/3k4/7R/8/8/8/8/6RK"));
const QByteArray LadderMoves = "The rook ladder. Mate in 2. 1.Rg7+ Ke8 2.Rh8#";
// The goal is said once, in the window's words, after who is to move.
const QString LadderOpening = QStringLiteral("The rook ladder. White to move. Mate in two!");
// A rook sacrifice, then the pawn becomes a queen and takes the other rook.
const QByteArray Promotion = bookCells(QStringLiteral("R7/P6k/8/8/5K2/8/r7/8"));
const QByteArray PromotionMoves = "Rook ending trick. 1.Rh8+ Kxh8 2.a8=Q+ Kh7 3.Qxa2";
// Black mates in one.
const QByteArray BlackMates = bookCells(QStringLiteral("r5k1/8/8/8/8/8/6PP/7K"));

// The main window on fakes; the play window's voice is the recording speaker.
class SpeechRig : public MimbleRig {
public:
    explicit SpeechRig(const QByteArray& book) : MimbleRig(book) { start(); }

    frmPlay& open()
    {
        QTest::mouseClick(window->cmdPlay, Qt::LeftButton);
        QApplication::processEvents();
        return *window->playWindow();
    }
    frmPlay& play() const { return *window->playWindow(); }
    void click(const QString& square)
    {
        PlayBoard& board = *play().picBoard;
        const QPoint centre = board.squareRect(*rules::squareFromName(square.toStdString())).center();
        QTest::mouseClick(&board, Qt::LeftButton, {}, centre);
    }
    void move(const QString& move)
    {
        click(move.left(2));
        click(move.mid(2, 2));
    }
    const QStringList& said() const { return fakes.speech.said; }
};

}  // namespace

class PlaySpeechTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() { isolateSettings(config_); }

    // The name, who is to move and whatever the line under the board says, as one phrase.
    void openingIsSaid_data()
    {
        QTest::addColumn<QByteArray>("position");
        QTest::addColumn<QByteArray>("moves");
        QTest::addColumn<QString>("words");
        QTest::newRow("white to move") << Ladder << LadderMoves << LadderOpening;
        QTest::newRow("black to move") << BlackMates << QByteArray("Corridor mate. 1...Ra1#")
                                       << "Corridor mate. Black to move.";
        QTest::newRow("no solution to check") << Ladder << QByteArray("Two rooks. 1.Qh5#")
                                              << "Two rooks. White to move. " + PlayText::noSolution();
    }
    void openingIsSaid()
    {
        QFETCH(QByteArray, position);
        QFETCH(QByteArray, moves);
        QFETCH(QString, words);
        SpeechRig rig(bookFile({{1, 1, 'x', position, moves}}));
        rig.pressRow(1);
        QVERIFY(rig.said().isEmpty());  // the main window does not speak
        rig.open();
        QCOMPARE(rig.said(), QStringList{words});
    }

    // The book holds one byte a character in its own code page: a name with typographic
    // quotes and a dash (bytes 0x91 to 0x97) is shown and said with those characters.
    void nameInTheBookCodePageIsShownAndSaid()
    {
        SpeechRig rig(bookFile({{1, 1, 'x', BlackMates, QByteArray("\x93" "Corridor\x94 mate \x96 Black\x92s turn. 1...Ra1#")}}));
        frmPlay& play = rig.open();
        const QString name = QString::fromUtf8("“Corridor” mate – Black’s turn");
        QCOMPARE(play.windowTitle(), QStringLiteral("Play - ") + name);
        QCOMPARE(rig.said(), QStringList{name + QStringLiteral(". Black to move.")});
    }

    void wrongMoveAndSuccessAreSaid()
    {
        SpeechRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        rig.open();
        rig.move("g1g2");
        rig.move("g1g2");
        rig.move("g1g7");  // the book's reply is not said: the child sees it glide
        rig.move("h6h8");
        QCOMPARE(rig.said(), QStringList({LadderOpening, "Try again!", "Not this one. Try again!",
                                          "Good move! Now the next one.", "Hooray! You solved the puzzle!"}));
    }

    // Each move of the solution is said as it starts to glide, in words, not notation.
    void playedSolutionIsSaid_data()
    {
        QTest::addColumn<QByteArray>("position");
        QTest::addColumn<QByteArray>("moves");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("checks and mate") << Ladder << LadderMoves
                                         << QStringList{"Rook to g7, check", "King to e8", "Rook to h8, checkmate!"};
        QTest::newRow("capture and promotion")
            << Promotion << PromotionMoves
            << QStringList{"Rook to h8, check", "King takes the rook on h8", "Pawn to a8, and becomes a queen, check",
                           "King to h7", "Queen takes the rook on a2"};
    }
    void playedSolutionIsSaid()
    {
        QFETCH(QByteArray, position);
        QFETCH(QByteArray, moves);
        QFETCH(QStringList, words);
        SpeechRig rig(bookFile({{1, 1, 'x', position, moves}}));
        rig.open();
        QTest::mouseClick(rig.play().cmdSolution, Qt::LeftButton);
        QCOMPARE(rig.said().mid(1), QStringList{PlayText::watch()} + words + QStringList{PlayText::yourTurn()});
    }

    void speakSwitchIsStoredAndSilences()
    {
        SpeechRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        frmPlay& play = rig.open();
        QCOMPARE(play.chkSpeak->text(), QStringLiteral("S&peak"));
        QCOMPARE(play.chkSpeak->accessibleName(), QStringLiteral("Speak"));
        QVERIFY(play.chkSpeak->isChecked());  // on when nothing is stored

        play.chkSpeak->click();
        QCOMPARE(rig.fakes.speech.stops, 1);  // what was being said stops at once
        QVERIFY(!rig.fakes.settings.readSpeak());
        QVERIFY(readFile(settingsFile(config_, QStringLiteral("Mimble"))).contains("[Play]\nspeak=0\n"));
        rig.move("g1g2");
        QCOMPARE(play.lblMessage->text(), PlayText::TryAgain);  // shown, not said
        QCOMPARE(rig.said(), QStringList{LadderOpening});

        play.chkSpeak->click();
        QVERIFY(rig.fakes.settings.readSpeak());
        rig.move("g1g2");
        QCOMPARE(rig.said(), QStringList({LadderOpening, "Not this one. Try again!"}));
    }

    void storedSwitchOffIsSilentFromTheStart()
    {
        SpeechRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        rig.fakes.settings.writeSpeak(false);
        frmPlay& play = rig.open();
        QVERIFY(!play.chkSpeak->isChecked());
        QTest::mouseClick(play.cmdSolution, Qt::LeftButton);
        QVERIFY(rig.said().isEmpty());
    }

    void closingStopsSpeaking()
    {
        SpeechRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        frmPlay& play = rig.open();
        const double start = rig.fakes.clock.now();
        int stopsBeforeClose = -1;
        rig.fakes.clock.at(start + 1.5, [&] {  // while the first move glides
            stopsBeforeClose = rig.fakes.speech.stops;
            QTest::mouseClick(play.cmdClose, Qt::LeftButton);
        });
        QTest::mouseClick(play.cmdSolution, Qt::LeftButton);
        QVERIFY(!play.isVisible());
        QCOMPARE(stopsBeforeClose, 0);
        QCOMPARE(rig.fakes.speech.stops, 1);
        QCOMPARE(rig.said(), QStringList({LadderOpening, PlayText::watch(), "Rook to g7, check"}));
    }

    void showsDoNotSpeak()
    {
        SpeechRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}, {1, 2, 'x', BlackMates, "Corridor mate. 1...Ra1#"}}));
        const double start = rig.fakes.clock.now();
        rig.fakes.clock.at(start + 3, [&] { QTest::mouseClick(rig.window->cmdPlay, Qt::LeftButton); });
        QTest::mouseClick(rig.window->Command1, Qt::LeftButton);
        QVERIFY(rig.fakes.clock.now() - start >= 26);
        QCOMPARE(rig.said().size(), 1);  // only the play window's opening, once
        QVERIFY(rig.said().front().endsWith(QLatin1String("to move.")));
    }
};

QTEST_MAIN(PlaySpeechTest)
#include "play_speech_test.moc"

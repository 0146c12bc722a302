// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Faults.h"
#include "support/MimbleRig.h"
#include "support/RulesText.h"

#include "platform/sound/QtSpeaker.h"
#include "play/PlayBoard.h"
#include "play/PlayTexts.h"
#include "play/SpeechLine.h"
#include "play/frmPlay.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QTextToSpeech>
#include <QToolButton>

#include <memory>

using namespace mimble;
using namespace mimble::testing;

namespace {

// Hands every phrase to the engine even where the machine has no audio output, so the
// engine itself meets the missing device and reports it.
class EngineWithoutOutputCheck final : public QtSpeaker {
public:
    using QtSpeaker::QtSpeaker;

protected:
    bool hasAudioOutput() const override { return true; }
};

enum class Voice { NoOutput, EngineError, NoEngine };

// The offline English engine the package recommends: it plays through Qt's own audio
// output, so a missing device comes back to it as an error. (Speech-dispatcher plays
// in a server of its own and tells its client nothing of the kind.)
const QString ReportingEngine = QStringLiteral("flite");

std::unique_ptr<QtSpeaker> makeSpeaker(Voice voice)
{
    switch (voice) {
    case Voice::EngineError: return std::make_unique<EngineWithoutOutputCheck>(ReportingEngine);
    case Voice::NoEngine: return std::make_unique<EngineWithoutOutputCheck>(QStringLiteral("no-such-engine"));
    default: return std::make_unique<QtSpeaker>();
    }
}

// White mates in two: 1.Rg7+ Ke8 2.Rh8#.
const QByteArray Ladder = bookCells(QStringLiteral("8/3k4/7R/8/8/8/8/6RK"));
const QByteArray LadderMoves = "The rook ladder. Mate in 2. 1.Rg7+ Ke8 2.Rh8#";

}  // namespace

Q_DECLARE_METATYPE(Voice)

// The real text-to-speech engine of this machine, where one is installed.
class SpeechEngineTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase()
    {
        isolateSettings(config_);
        // No sound server answers at this address, so the machine has no audio output for
        // this test wherever it runs, and the engine meets the missing device itself.
        qputenv("PULSE_SERVER", "unix:/nonexistent/mimble-test-no-sound-server");
        QVERIFY(QMediaDevices::audioOutputs().isEmpty());
    }

    // The play window on the real voice: without an output, with an engine that fails
    // on every phrase, with no engine at all. Every time the child plays the same way,
    // no message appears and the book gets its mark.
    void playWindowGoesOnWithoutAVoice_data()
    {
        QTest::addColumn<Voice>("voice");
        QTest::newRow("no audio output") << Voice::NoOutput;
        QTest::newRow("engine reports an error") << Voice::EngineError;
        QTest::newRow("no such engine") << Voice::NoEngine;
    }
    void playWindowGoesOnWithoutAVoice()
    {
        QFETCH(Voice, voice);
        if (voice == Voice::EngineError && !QTextToSpeech::availableEngines().contains(ReportingEngine))
            MIMBLE_SKIP_FAULT("needs the flite text-to-speech engine (qt6-speech-flite-plugin)");

        std::unique_ptr<QtSpeaker> speaker = makeSpeaker(voice);
        MimbleRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        TestPlatform& fakes = rig.fakes;
        rig.window = std::make_unique<frmMimble>(
            Platform{fakes.pump, fakes.messages, fakes.settings, fakes.sound, *speaker, fakes.launcher, fakes.registry, fakes.random});
        rig.start();

        QTest::mouseClick(rig.window->cmdPlay, Qt::LeftButton);
        frmPlay& play = *rig.window->playWindow();
        if (voice == Voice::EngineError)
            QTRY_VERIFY_WITH_TIMEOUT(speaker->reportedError(), 60000);
        else
            QVERIFY(!speaker->reportedError());

        auto move = [&](const char* from, const char* to) {
            for (const char* name : {from, to})
                QTest::mouseClick(play.picBoard, Qt::LeftButton, {},
                                  play.picBoard->squareRect(*rules::squareFromName(name)).center());
        };
        move("g1", "g2");
        QCOMPARE(play.lblMessage->text(), PlayText::TryAgain);
        QTest::mouseClick(play.cmdSolution, Qt::LeftButton);
        QCOMPARE(play.lblMessage->text(), PlayText::yourTurn());
        move("g1", "g7");
        move("h6", "h8");
        QCOMPARE(play.lblMessage->text(), PlayText::Solved);
        QVERIFY(play.session().solved());
        QVERIFY(rig.fakes.messages.texts.isEmpty());
        QCOMPARE(rig.books().StatusGrid(1, 1), std::string(" "));
        play.close();
        rig.window.reset();  // the speaker outlives the window, as in the program
    }

    // The machine's offline engine speaks English; in a language it has no voice for,
    // the speaker chooses none and says nothing rather than speak English.
    void voiceOfTheLanguageOrNone_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("engine");
        QTest::newRow("English") << "C" << "flite";
        QTest::newRow("Italian") << "it_IT" << "";
    }
    void voiceOfTheLanguageOrNone()
    {
        QFETCH(QString, language);
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
            QSKIP("needs the flite text-to-speech engine");
        EngineWithoutOutputCheck speaker(QStringLiteral("flite"), QLocale(language));
        speaker.say(QStringLiteral("Prova"));
        speaker.settle();
        QTEST(speaker.voice() ? speaker.voice()->engine : QString(), "engine");
        // Silent, the phrase is no longer waited for: the solution's next move need not wait.
        if (!speaker.voice())
            QVERIFY(!speaker.speaking());
        speaker.stop();
    }
};

QTEST_MAIN(SpeechEngineTest)
#include "speech_engine_test.moc"

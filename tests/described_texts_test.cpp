// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MimbleRig.h"
#include "support/RulesText.h"

#include "platform/Language.h"
#include "positions/SpeechBox.h"
#include "windows/frmAbout.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

using namespace mimble;
using namespace mimble::testing;

namespace {

const QByteArray Ladder = bookCells(QStringLiteral("8/3k4/7R/8/8/8/8/6RK"));

}  // namespace

// Run with LANG=C and a LANGUAGE list of languages the program has catalogues for: the
// program takes its language as at start-up, and every described text is the English
// original, byte for byte. (The web viewer's, in its module, are viewer_test's.)
class DescribedTextsTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() { isolateSettings(config_); }

    void describedTextsUnderC()
    {
        // Both variables come from whoever runs the test. Checking them first makes a run in the
        // wrong environment fail here and not at some text further down.
        QCOMPARE(qEnvironmentVariable("LANG"), QStringLiteral("C"));
        QVERIFY(!qEnvironmentVariable("LANGUAGE").isEmpty());
        const Translations translations(desktopLanguage());
        // LANG=C has to win over the LANGUAGE list: no catalogue may be loaded, or the texts below
        // would be translations.
        QVERIFY(!translations.loaded());

        // Book 3 has no records.
        MimbleRig rig(bookFile({{1, 1, 'x', Ladder, "The rook ladder. 1.Rg7+ Ke8 2.Rh8#"}}));
        rig.start();
        frmMimble& window = *rig.window;
        rig.pressRow(3);
        frmAbout about(rig.fakes.platform(), &window);
        // Raises the second message. The row press above raised the first, which is why the table
        // reads index 0 for the book and index 1 for this.
        about.StartSysInfo();

        const QList<std::pair<QString, QString>> texts = {
            {window.windowTitle(), "Mimble and Chess"},
            {window.mnuEdit->title(), "&File"},
            {window.mnuExit->text(), "&Exit"},
            {window.mnuRegister->text(), "&FeedBack"},
            {window.mnuAbout->text(), "&About"},
            {window.Command1->text(), "&Setup Song"},
            {window.cmdSong->text(), "Darara r Uvire"},
            {window.cmdPlayHappy->text(), "Happy Cats"},
            {window.cmdQuit->text(), "&Quit"},
            {window.MSFlexGrid1->toolTip(), "click to change"},
            {rig.gridRow(0).join(QLatin1Char('|')), "On|1|2|3|4|5|6|7|8|9|10"},
            {rig.fakes.messages.texts.value(0), "No puzzles. Load a different book"},
            {rig.fakes.messages.captions.value(0), "Darara r Uvire"},
            {SpeechText::settingSpeed(), "Setting piece move speed..."},
            {SpeechText::resetting(), "Re-setting all moves. Please wait..."},
            {about.windowTitle(), "About Quarnel"},
            {about.cmdOK->text(), "OK"},
            {about.cmdSysInfo->text(), "&System Info..."},
            {about.lblVersion->text(), "Version 1.0.0"},
            {rig.fakes.messages.texts.value(1), "System Information Is Unavailable At This Time"},
            {rig.fakes.messages.captions.value(1), "Darara r Uvire"},
        };
        // Both sides are compared as UTF-8 bytes, so a changed ampersand, dot or space fails the
        // row.
        for (const auto& [actual, described] : texts)
            QCOMPARE(actual.toUtf8(), QByteArray(described.toUtf8()));
    }
};

QTEST_MAIN(DescribedTextsTest)
#include "described_texts_test.moc"

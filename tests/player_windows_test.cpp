// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the players: "Who is playing?" driven by keys, by its accessible names
// and by voice; the form that checks a new name; the parents' dialog that adds and
// removes; and the play window, which shows whose book is open.
#include "support/BookFixture.h"
#include "support/RulesText.h"
#include "support/PlayerData.h"

#include "app/frmMimble.h"
#include "play/frmPlay.h"
#include "players/PlayerBadge.h"
#include "players/PlayerChooser.h"
#include "players/PlayerForm.h"
#include "players/PlayerName.h"
#include "players/PlayerSession.h"
#include "players/PlayerStart.h"
#include "players/PlayersDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using namespace mimble;
using namespace mimble::testing;

namespace {

// What assistive tools find in a window: its buttons by their accessible names.
QAccessibleInterface* accessibleButton(QWidget* window, const QString& name)
{
    // A queue makes the search go level by level, so of several buttons with the same name the one
    // nearest to the window is found first.
    QList<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(window)};
    while (!open.isEmpty()) {
        QAccessibleInterface* node = open.takeFirst();
        // A widget or a child may have no interface; such a null entry is skipped instead of being
        // followed.
        if (!node)
            continue;
        // The name has to match exactly, and the role keeps out a label that carries the same
        // text.
        if (node->role() == QAccessible::Button && node->text(QAccessible::Name) == name)
            return node;
        for (int i = 0; i < node->childCount(); ++i)
            open.append(node->child(i));
    }
    // Null tells the caller that a tool could not find the button either, so the tests check the
    // result before they use it.
    return nullptr;
}

QChar mnemonic(const QString& caption)
{
    // Looks for an ampersand with another character after it, so at + 1 is inside the text
    // whenever there is a match. "&Play" gives 'p', in lower case so that captions can be
    // compared; a caption without a key gives a null QChar.
    const qsizetype at = caption.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
    return at < 0 ? QChar() : caption.at(at + 1).toLower();
}

}  // namespace

// Runs each window against real player folders on disk, while settings, speech and messages come
// from one set of fakes. The helpers below fill the folders and open the chooser. The order
// matters: players and their settings are written before a window is built, because the window
// shows what it finds then.
class PlayerWindowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;
    // Held by pointer so that each test can get new data in place of the old.
    std::unique_ptr<PlayerData> data_;
    // The book that a new player starts with.
    QString sample_;
    // Shared by all tests of the class, so what it recorded in one test has to be cleared before
    // the next.
    TestPlatform fakes_;
    BookFileWriter writer_;
    // Made again in init, since it is bound to the data folder of the current test.
    std::unique_ptr<PlayerFolders> folders_;

    QString path(const QString& name) const { return data_->path(name); }
    void player(const QString& name, const QString& picture) { data_->player(name, picture); }
    // The first player with a book, and Ben and Cleo in that order.
    void threePlayers()
    {
        data_->firstPlayer();
        player(QStringLiteral("Ben"), QStringLiteral("dog"));
        player(QStringLiteral("Cleo"), QStringLiteral("owl"));
    }
    std::unique_ptr<PlayerChooser> chooser()
    {
        // Shown with show() and not exec(), so the test keeps control, can send keys and can read
        // result() and chosen() afterwards. The caller owns the window and still has to wait until
        // it is active before it sends keys.
        auto window = std::make_unique<PlayerChooser>(
            PlayerChooser::Parts{*folders_, fakes_.settings, fakes_.speech, fakes_.messages, sample_});
        window->show();
        window->activateWindow();
        return window;
    }
    QWidget* focused(PlayerChooser& window)
    {
        // Handles pending events first, so that a focus change caused by the last key has arrived.
        // Tests ask again after each key instead of keeping the old widget.
        QApplication::processEvents();
        return window.focusWidget();
    }

private slots:
    void initTestCase() { isolateSettings(config_); }
    // Qt Test calls this before each test function and each data row. The new folders are built
    // from the new data, and the recorded speech and messages are emptied, so that counts start at
    // zero.
    void init()
    {
        data_ = std::make_unique<PlayerData>(config_);
        sample_ = data_->sample;
        folders_ = std::make_unique<PlayerFolders>(data_->folder.path(), fakes_.settings, writer_);
        fakes_.speech.said.clear();
        fakes_.messages.texts.clear();
    }
    // Drops the old data before the next init. Without it, init would build the new data while the
    // old still existed, because the assignment destroys the old object last.
    void cleanup() { data_.reset(); }

    // --- Who is playing? ----------------------------------------------------------------

    void chooserByKeys()
    {
        threePlayers();
        auto window = chooser();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(window->windowTitle(), QStringLiteral("Who is playing?"));
        QCOMPARE(window->playerButtons.size(), 3);
        QCOMPARE(window->playerButtons[1]->text(), QStringLiteral("Ben"));
        QCOMPARE(focused(*window), window->playerButtons[0]);
        QTest::keyClick(focused(*window), Qt::Key_Right);
        QCOMPARE(focused(*window), window->playerButtons[1]);
        QTest::keyClick(focused(*window), Qt::Key_Right);
        // Focus is on the third and last button by now, so this key must not wrap round to the
        // first.
        QTest::keyClick(focused(*window), Qt::Key_Right);  // the edge: it stays
        QCOMPARE(focused(*window), window->playerButtons[2]);
        // Goes back from Cleo to Ben, so the choice below can be neither the first nor the last
        // player by accident.
        QTest::keyClick(focused(*window), Qt::Key_Left);
        QTest::keyClick(focused(*window), Qt::Key_Return);
        // Return on a player's button closes the window as accepted; chosen() then gives the name
        // and the folder to play from.
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QCOMPARE(window->chosen()->name, QStringLiteral("Ben"));
        QCOMPARE(window->chosen()->folder, path(QStringLiteral("players/Ben")));
    }

    void chooserRowsForMany()
    {
        // The first player's book lies in the data folder itself and not under players. With the
        // five added below there are six buttons: 0 to 3 in the first row, 4 and 5 in the second.
        writeFile(path(QStringLiteral("boards.txt")), "first's book\r\n");
        for (const char* name : {"B", "C", "D", "E", "F"})
            player(QString::fromLatin1(name), QStringLiteral("cat"));
        auto window = chooser();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(focused(*window), Qt::Key_Down);  // four a row: below the first is the fifth
        QCOMPARE(focused(*window), window->playerButtons[4]);
        // Button 3 comes before button 4 in the list but ends the row above, so Left must not go
        // there.
        QTest::keyClick(focused(*window), Qt::Key_Left);  // the row's edge: it stays
        QCOMPARE(focused(*window), window->playerButtons[4]);
        // Goes from 4 to 5; the next key finds no further button in the row.
        QTest::keyClick(focused(*window), Qt::Key_Right);
        QTest::keyClick(focused(*window), Qt::Key_Right);  // the last: it stays
        // Space chooses like Return does.
        QTest::keyClick(focused(*window), Qt::Key_Space);
        QCOMPARE(window->chosen()->name, QStringLiteral("F"));
    }

    void chooserByAssistiveTools()
    {
        threePlayers();
        auto window = chooser();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QAccessibleInterface* cleo = accessibleButton(window.get(), QStringLiteral("Cleo"));
        QVERIFY(cleo);
        // The picture is part of what a tool can tell about a player, so that it is not lost on
        // someone who cannot see it.
        QCOMPARE(cleo->text(QAccessible::Description), QStringLiteral("Owl"));
        QVERIFY(accessibleButton(window.get(), QStringLiteral("Players")));
        // The accessible press has to choose the player just as a key or a click does.
        cleo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window->chosen()->name, QStringLiteral("Cleo"));
    }

    void chooserSaysTheNames_data()
    {
        QTest::addColumn<QStringList>("silent");  // players who turned the voice off
        QTest::addColumn<QStringList>("said");
        QTest::newRow("voice on") << QStringList{} << QStringList{"Who is playing? Player 1", "Ben"};
        // One player with the voice on is enough for the chooser to speak, even the names of those
        // who turned it off. It is silent when all of them did, as in the last row.
        QTest::newRow("on for one") << QStringList{"Ben", "Cleo"} << QStringList{"Who is playing? Player 1", "Ben"};
        QTest::newRow("off for all") << QStringList{"Player 1", "Ben", "Cleo"} << QStringList{};
    }
    void chooserSaysTheNames()
    {
        QFETCH(QStringList, silent);
        QFETCH(QStringList, said);
        threePlayers();
        // The switch is stored per player folder. It is written before the chooser is made, which
        // speaks as soon as it opens.
        for (const QString& name : silent)
            fakes_.settings.writeSpeak(false, folders_->find(name)->folder);
        auto window = chooser();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(focused(*window), Qt::Key_Right);
        // The question and the focused name are said together on opening, and the Right key then
        // adds "Ben". Joined into one string, a failed check prints both lists in full.
        QCOMPARE(fakes_.speech.said.join(QLatin1Char('|')), said.join(QLatin1Char('|')));
    }

    void chooserWithAnUnreadablePlayer()
    {
        threePlayers();
        // A folder takes the place of the book file, so the path still exists but cannot be read
        // as a file.
        QFile::remove(path(QStringLiteral("players/Ben/boards.txt")));
        QDir(data_->folder.path()).mkpath(QStringLiteral("players/Ben/boards.txt"));  // no file to read, also for root
        auto window = chooser();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(!window->playerButtons[1]->isEnabled());
        QVERIFY(window->lblProblems->isVisible());
        QVERIFY2(window->lblProblems->text().startsWith(QStringLiteral("The puzzle book of Ben cannot be read: ")),
                 qPrintable(window->lblProblems->text()));
        // A disabled button takes no focus, so one key leads from the first player to Cleo.
        QTest::keyClick(focused(*window), Qt::Key_Right);  // past Ben
        QCOMPARE(focused(*window), window->playerButtons[2]);
        // QAbstractButton::click() does nothing on a disabled button, so no player is chosen yet.
        window->playerButtons[1]->click();
        QVERIFY(!window->chosen());
        QTest::keyClick(focused(*window), Qt::Key_Return);
        QCOMPARE(window->chosen()->name, QStringLiteral("Cleo"));
    }

    // --- The name a parent types --------------------------------------------------------

    void formTakesOnlyGoodNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<PlayerName::Problem>("shown");
        using P = PlayerName::Problem;
        QTest::newRow("a name") << "Dan" << true << P::None;
        // The OK button is off, but no problem text appears: an empty or blank field is a name not
        // typed yet. The rows after these two have a mistake that is named.
        QTest::newRow("nothing yet") << "" << false << P::None;  // not a mistake: nothing is said
        QTest::newRow("blanks") << "   " << false << P::None;
        // The form below knows "Ben" as taken, so this row shows that upper and lower case make no
        // difference.
        QTest::newRow("taken") << "ben" << false << P::Taken;
        QTest::newRow("a slash") << "Dan/Eve" << false << P::BadCharacter;
        QTest::newRow("two dots") << ".." << false << P::Dot;
        // Built from 31 letters that are fine in themselves, so the length alone is refused.
        QTest::newRow("too long") << QString(31, QLatin1Char('d')) << false << P::TooLong;
    }
    void formTakesOnlyGoodNames()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(PlayerName::Problem, shown);
        // Opened without a name, with the frog chosen and "Ben" as the one name already in use.
        PlayerForm form(QStringLiteral("New player"), QString(), QStringLiteral("frog"), {QStringLiteral("Ben")}, nullptr);
        // Types letter by letter, so the form checks the name again as it grows; the test looks at
        // the state after the last letter.
        QTest::keyClicks(form.txtName, typed);
        QCOMPARE(form.buttons->button(QDialogButtonBox::Ok)->isEnabled(), accepted);
        QCOMPARE(form.lblProblem->text(), PlayerName::problemText(shown));
        QCOMPARE(form.picture(), QStringLiteral("frog"));
        QCOMPARE(form.pictureButtons.size(), 10);
        // The pictures have a fixed order, and the frog's button is the seventh. The dialog tests
        // pick pictures by such an index too.
        QCOMPARE(form.pictureButtons[6]->accessibleName(), QStringLiteral("Frog"));
    }

    // --- Players, for parents -----------------------------------------------------------

    void dialogAddsAPlayer()
    {
        threePlayers();
        // The last part is the player who is playing now; null means that nobody is.
        PlayersDialog dialog({*folders_, fakes_.messages, sample_, nullptr}, nullptr);
        // Stands in for showing the form, which would wait for a user. It fills in the fields and
        // returns true, as if the parent had pressed OK.
        dialog.runForm = [](PlayerForm& form) {
            form.txtName->setText(QStringLiteral("Dan"));
            // Button 4 is the fox, which is checked below in the saved player.
            form.pictureButtons[4]->click();
            return true;
        };
        dialog.addPlayer();
        QCOMPARE(dialog.lstPlayers->count(), 4);
        QCOMPARE(dialog.lstPlayers->item(3)->text(), QStringLiteral("Dan"));
        // A new player begins with a copy of the sample book in a folder of their own.
        QCOMPARE(readFile(path(QStringLiteral("players/Dan/boards.txt"))), SampleBook);
        QCOMPARE(folders_->find(QStringLiteral("Dan"))->picture, QStringLiteral("fox"));
        QVERIFY(fakes_.messages.texts.isEmpty());
    }

    void dialogRemovesAfterAsking_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("message");
        // Row 0 is the first player, row 1 Ben and row 2 Cleo, who is the one playing in this
        // test.
        QTest::newRow("yes") << 1 << true << true << "";
        QTest::newRow("no") << 1 << false << false << "";
        // The answer would be yes, but the question must not be asked at all: a message says why,
        // and the folder stays.
        QTest::newRow("the one playing") << 2 << true << false << "Cleo is playing now.";
    }
    void dialogRemovesAfterAsking()
    {
        QFETCH(int, row);
        QFETCH(bool, answer);
        QFETCH(bool, moved);
        QFETCH(QString, message);
        threePlayers();
        // A copy that is declared before the dialog, because the dialog gets a pointer to it.
        Player cleo = *folders_->find(QStringLiteral("Cleo"));
        PlayersDialog dialog({*folders_, fakes_.messages, sample_, &cleo}, nullptr);
        QStringList questions;
        // Replaces the question box, so the test can read the question and give the row's answer
        // without a user.
        dialog.confirm = [&](const QString& question) {
            questions.append(question);
            return answer;
        };
        const QString name = dialog.lstPlayers->item(row)->text();
        dialog.lstPlayers->setCurrentRow(row);
        dialog.removePlayer();
        // Removing moves the folder to removed-players, so the player's book is not lost. The two
        // checks below make sure that it is in exactly one of the two places.
        const QString aside = path(QStringLiteral("removed-players/") + name);
        QCOMPARE(QFileInfo::exists(aside), moved);
        QCOMPARE(QFileInfo::exists(path(QStringLiteral("players/") + name)), !moved);
        QCOMPARE(dialog.lstPlayers->count(), moved ? 2 : 3);
        if (message.isEmpty()) {
            QCOMPARE(questions.size(), 1);
            QVERIFY2(questions[0].startsWith(QStringLiteral("Remove %1?").arg(name)), qPrintable(questions[0]));
        } else {
            QVERIFY(questions.isEmpty());
            // value(0) gives an empty string for an empty list, so a missing message fails the
            // check instead of reading past the end.
            QVERIFY(fakes_.messages.texts.value(0).startsWith(message));
        }
    }

    // --- The play window ----------------------------------------------------------------

    // A player chosen at the start plays from that player's book, and the play window
    // says whose it is; renaming the player there follows through.
    void playWindowShowsThePlayer()
    {
        // This board differs from Ben's, so the check of the first record below can tell whose
        // book was opened.
        writeFile(path(QStringLiteral("boards.txt")), bookFile({{1, 1, 'x', frontRows("r*******")}}));
        player(QStringLiteral("Ben"), QStringLiteral("bear"));
        const QByteArray backRank = bookCells(QStringLiteral("6k1/5ppp/8/8/8/8/5PPP/4R1K1"));
        writeFile(path(QStringLiteral("players/Ben/boards.txt")), bookFile({{1, 1, 'x', backRank, "Back-rank mate. 1.Re8#"}}));
        PlayerSession session{*folders_, sample_, *folders_->find(QStringLiteral("Ben"))};
        QString error;
        // Must come before the main window is made and started, since entering the player decides
        // which book it reads.
        QVERIFY(PlayerStart::enter(*folders_, session.playing, sample_, error));
        fakes_.settings.writeDragSpeed(0.05f);
        frmMimble window(fakes_.platform());
        window.setPlayerSession(&session);
        window.start();
        QCOMPARE(QByteArray(window.books.BookRecords[1].Position.view().data(), 64), backRank);
        window.cmdPlay_Click();
        auto* badge = window.playWindow()->findChild<PlayerBadge*>();
        QVERIFY(badge);
        QVERIFY(badge->lblPlayer->isVisible());
        QCOMPARE(badge->lblPlayer->text(), QStringLiteral("Ben"));
        QCOMPARE(badge->picPlayer->accessibleName(), QStringLiteral("Bear"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Mimble and Chess"));

        // Every key of the play window opens one thing only.
        QList<QChar> keys;
        // Two buttons with the same key would make Alt and that letter ambiguous, so each key
        // found is compared with those before it.
        for (const QAbstractButton* button : window.playWindow()->findChildren<QAbstractButton*>())
            if (const QChar key = mnemonic(button->text()); !key.isNull()) {
                QVERIFY2(!keys.contains(key), qPrintable(button->text()));
                keys.append(key);
            }
        // Also shows that the loop above did find keys; with no captions to check it would pass
        // without a test.
        QVERIFY(keys.contains(QLatin1Char('y')));

        // The dialog gets the address of the session's own player, so the new name reaches the
        // session that the badge shows.
        PlayersDialog dialog({*folders_, fakes_.messages, sample_, &session.playing}, nullptr);
        dialog.runForm = [](PlayerForm& form) {
            form.txtName->setText(QStringLiteral("Benjamin"));
            return true;
        };
        dialog.lstPlayers->setCurrentRow(1);
        dialog.changePlayer();
        // The badge takes over the new name when it is refreshed.
        badge->refresh();
        QCOMPARE(badge->lblPlayer->text(), QStringLiteral("Benjamin"));
        // The program runs on in the renamed folder.
        QCOMPARE(QDir::currentPath(), path(QStringLiteral("players/Benjamin")));
        // Writes a mark after the renaming, which shows that the open window saves into the
        // renamed folder and not to the old path.
        window.playWindow()->cmdSolution->click();  // marks the puzzle missed
        // The header line has 11 letters and blanks plus the line end, 13 bytes. The first
        // puzzle's mark stands 598 bytes after it, at byte 611 of the file.
        const qsizetype mark = QByteArray("Mimble book\r\n").size() + 598;
        QCOMPARE(readFile(path(QStringLiteral("players/Benjamin/boards.txt"))).at(mark), 'X');
        window.endProgram();
    }

    // A first player who has always been the only one has no name to show.
    void aLonePlayerIsNotNamed()
    {
        writeFile(path(QStringLiteral("boards.txt")), bookFile({{1, 1, 'x', frontRows("r*******")}}));
        // With nothing but the program's name as argument and a single player on disk, decide
        // already gives that player, so no chooser is needed.
        PlayerSession session{*folders_, sample_, PlayerStart::decide({QStringLiteral("mimble")}, *folders_).player};
        PlayerBadge badge(session, fakes_.messages, nullptr);
        badge.show();
        QVERIFY(!badge.lblPlayer->isVisible());
        QVERIFY(!badge.picPlayer->isVisible());
        // The button stays although name and picture are hidden, or a parent could not add the
        // second player from here.
        QVERIFY(badge.cmdPlayers->isVisible());
        // Once a parent adds a second player, the first has a name and a picture.
        QString error;
        // Added straight through the folders, without the dialog, so the badge learns of it by the
        // refresh below.
        QVERIFY(folders_->add(QStringLiteral("Ben"), QStringLiteral("dog"), sample_, error));
        badge.refresh();
        QVERIFY(badge.lblPlayer->isVisible());
        // The first player was never given a name, so the default one appears.
        QCOMPARE(badge.lblPlayer->text(), QStringLiteral("Player 1"));
    }
};

// Makes the main function with a QApplication. The moc include after it is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(PlayerWindowsTest)
#include "player_windows_test.moc"

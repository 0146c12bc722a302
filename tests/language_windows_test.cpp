// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MimbleRig.h"
#include "support/PlayerData.h"
#include "support/RulesText.h"

#include "books/BookFile.h"
#include "books/PuzzleGoal.h"
#include "platform/Language.h"
#include "play/PlayTexts.h"
#include "play/PromotionBar.h"
#include "play/SpeechLine.h"
#include "play/frmPlay.h"
#include "players/PlayerChooser.h"
#include "players/PlayerFolders.h"
#include "players/PlayerForm.h"
#include "players/PlayerSession.h"
#include "players/PlayersDialog.h"
#include "positions/SpeechBox.h"
#include "windows/frmAbout.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QXmlStreamReader>

using namespace mimble;
using namespace mimble::testing;

namespace {

const QByteArray Ladder = bookCells(QStringLiteral("8/3k4/7R/8/8/8/8/6RK"));
const QByteArray LadderMoves = "The rook ladder. Mate in 2. 1.Rg7+ Ke8 2.Rh8#";

// A text as the widget shows it: "&" marks a shortcut, "&&" is an "&".
QString shown(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString describe(const QWidget* widget, const QString& text)
{
    return QStringLiteral("%1 \"%2\" (%3 x %4)")
        .arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName(),
             text)
        .arg(widget->width())
        .arg(widget->height());
}

// Why a label, button or check box does not show the whole of its text; empty when it
// does. The room is what the style leaves for the text; the need is the text's size in
// the widget's own font.
QString cut(QWidget* widget)
{
    const QFontMetrics metrics(widget->font());
    QStyle* style = widget->style();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty())
            return {};
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect need = metrics.boundingRect(room, flags, label->text());
        return need.width() <= room.width() && need.height() <= room.height() ? QString() : describe(label, label->text());
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return metrics.size(Qt::TextShowMnemonic, box->text()).width() <= room.width() ? QString() : describe(box, box->text());
    }
    if (auto* push = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        const QSize need = metrics.size(Qt::TextShowMnemonic, push->text());
        return need.width() <= room.width() && need.height() <= room.height() ? QString() : describe(push, push->text());
    }
    if (auto* tool = qobject_cast<QToolButton*>(widget); tool && !tool->text().isEmpty()) {
        QStyleOptionToolButton option;
        option.initFrom(tool);
        option.text = tool->text();
        option.toolButtonStyle = tool->toolButtonStyle();
        option.iconSize = tool->iconSize();
        option.subControls = QStyle::SC_ToolButton;
        // The text's width in the frame the style adds; under the picture, its height.
        const QSize text = metrics.size(Qt::TextShowMnemonic, tool->text());
        const int width = style->sizeFromContents(QStyle::CT_ToolButton, &option, text, tool).width();
        const bool fits = width <= tool->width() && tool->iconSize().height() + text.height() <= tool->height();
        return fits ? QString() : describe(tool, tool->text());
    }
    return {};
}

// Every shown label and button of a window that does not show its whole text.
QStringList cutTexts(QWidget* window)
{
    QStringList faults;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->window() == window && widget->isVisibleTo(window))
            if (const QString fault = cut(widget); !fault.isEmpty())
                faults << window->objectName() + QStringLiteral(": ") + fault;
    return faults;
}

// Shortcut letters used twice among `texts`.
QStringList twice(const QString& where, const QStringList& texts)
{
    QMap<QChar, QStringList> users;
    for (const QString& text : texts) {
        const QString marks = QString(text).remove(QStringLiteral("&&"));
        const qsizetype at = marks.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < marks.size())
            users[marks[at + 1].toLower()].append(text);
    }
    QStringList faults;
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        if (it.value().size() > 1)
            faults << where + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return faults;
}

// A window's shortcuts: its buttons and the labels that lead to a field, with its menu
// bar's titles, then each menu's entries.
QStringList repeatedShortcuts(QWidget* window)
{
    QStringList texts;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->window() == window)
            texts << button->text();
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->window() == window && label->buddy())
            texts << label->text();
    QStringList faults;
    if (const QMenuBar* bar = window->findChild<QMenuBar*>()) {
        for (const QAction* action : bar->actions()) {
            texts << action->text();
            if (const QMenu* menu = action->menu()) {
                QStringList entries;
                for (const QAction* entry : menu->actions())
                    entries << entry->text();
                faults << twice(window->objectName() + QLatin1Char('/') + shown(action->text()), entries);
            }
        }
    }
    return twice(window->objectName(), texts) + faults;
}

// A text as shown, with squares and counts in place of its placeholders.
QString filled(QString text)
{
    return text.replace(QStringLiteral("%1"), QStringLiteral("e4"))
        .replace(QStringLiteral("%2"), QStringLiteral("e5"))
        .replace(QStringLiteral("%n"), QStringLiteral("12"));
}

// The translations of one context of a catalogue, every plural form of each; for English
// (no catalogue) the source texts.
QStringList contextTexts(const QString& catalogue, const QString& context)
{
    QFile file(QStringLiteral(MIMBLE_CATALOGUES "/mimble_%1.ts").arg(catalogue.isEmpty() ? QStringLiteral("de") : catalogue));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QString current, source;
    QStringList texts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const bool wanted = current == context && !source.isEmpty();
        if (xml.name() == QLatin1String("name")) {
            current = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (wanted && xml.name() == QLatin1String("translation")) {
            if (catalogue.isEmpty()) {
                texts << filled(source);
                xml.skipCurrentElement();
                continue;
            }
            // A plural text has its forms in elements of their own, read below.
            xml.readNext();
            if (xml.isCharacters() && !xml.isWhitespace())
                texts << filled(xml.text().toString());
        } else if (wanted && xml.name() == QLatin1String("numerusform")) {
            texts << filled(xml.readElementText());
        }
    }
    return texts;
}

// What the line above the board says before the first move: who is to move, and every
// goal a book can set ("White to move. Mate in two!").
QStringList sidesAndGoals()
{
    std::vector<PuzzleGoal> goals;
    for (int moves = 1; moves <= 12; ++moves)
        goals.push_back({PuzzleGoal::Kind::Mate, moves, 0});
    goals.push_back({PuzzleGoal::Kind::Win, 0, 0});
    goals.push_back({PuzzleGoal::Kind::Draw, 0, 0});
    for (char piece : {'q', 'r', 'b', 'n', 'p', char(0)})
        goals.push_back({PuzzleGoal::Kind::WinMaterial, 0, piece});
    QStringList texts;
    for (const QString& side : {PlayText::whiteToMove(), PlayText::blackToMove()}) {
        texts << side;
        for (const PuzzleGoal& goal : goals)
            texts << PlayText::sideAndGoal(side, PlayText::goal(goal));
    }
    return texts;
}

Language language(const QString& catalogue)
{
    return catalogue.isEmpty() ? Language{{}, QLocale(QLocale::English)} : Language{catalogue, QLocale(catalogue)};
}

}  // namespace

// Every window in every language: each label and button shows its whole text, and no
// two of a window's shortcuts share a letter.
class LanguageWindowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() { isolateSettings(config_); }

    void wordsOfEveryWindow_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("English") << "";
        for (const QString& catalogue : catalogueLanguages())
            QTest::newRow(qPrintable(catalogue)) << catalogue;
    }
    void wordsOfEveryWindow()
    {
        QFETCH(QString, catalogue);
        const Translations translations(language(catalogue));
        MimbleRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        rig.start();
        QStringList faults = cutTexts(rig.window.get());

        // The speech box's texts on one line from the text position to the box's edge,
        // and the grid's heading of the books' column in that column.
        for (const QString& text : contextTexts(catalogue, QStringLiteral("SpeechBox")))
            if (QFontMetrics(speechFont()).horizontalAdvance(text) > 230)
                faults << QStringLiteral("speech box: ") + text;
        const QString books = rig.grid().text(0, 0);
        if (QFontMetrics(rig.grid().font()).horizontalAdvance(books) > rig.grid().columnWidth(0) - 1)
            faults << QStringLiteral("grid heading: ") + books;

        // A family of two: the play window shows whose book it is, with its Players button.
        const PlayerData data(config_);
        data.firstPlayer();
        data.player(QStringLiteral("Ben"), QStringLiteral("dog"));
        BookFileWriter writer;
        PlayerFolders folders(data.folder.path(), rig.fakes.settings, writer);
        PlayerSession session{folders, data.sample, *folders.find(QStringLiteral("Ben"))};
        rig.window->setPlayerSession(&session);

        QTest::mouseClick(rig.window->cmdPlay, Qt::LeftButton);
        frmPlay& play = *rig.window->playWindow();
        play.promotion->offer(true);  // the pawn's choice, shown
        play.cmdMissed->setText(PlayText::missedOnes());  // as when puzzles are missed, with its key
        faults << cutTexts(&play);
        // Every sentence of the window in the line under the board, in turn; the line
        // above it holds who is to move with every goal in the width the window opened
        // with, so that no goal makes the window wider.
        for (const QString& text : contextTexts(catalogue, QStringLiteral("mimble::frmPlay"))) {
            play.lblMessage->say(text);
            play.layout()->activate();
            if (const QString fault = cut(play.lblMessage); !fault.isEmpty())
                faults << fault;
        }
        const QFontMetrics side(play.lblSide->font());
        for (const QString& text : sidesAndGoals())
            if (side.horizontalAdvance(text) > play.lblSide->contentsRect().width())
                faults << describe(play.lblSide, text);

        frmAbout about(rig.fakes.platform(), rig.window.get());
        about.show();
        faults << cutTexts(&about);

        // The players' windows: "Who is playing?", the parents' dialog and its form that
        // names a player.
        PlayerChooser chooser({folders, rig.fakes.settings, rig.fakes.speech, rig.fakes.messages, data.sample});
        PlayersDialog players({folders, rig.fakes.messages, data.sample, nullptr}, nullptr);
        PlayerForm form(QStringLiteral("Ben"), QStringLiteral("Ben"), QStringLiteral("dog"), {}, nullptr);
        const QList<QWidget*> playerWindows{&chooser, &players, &form};
        for (QWidget* window : playerWindows) {
            window->show();
            faults << cutTexts(window);
        }

        if (!catalogue.isEmpty()) {
            // The described English captions "&File" and "&FeedBack" share their letter.
            for (QWidget* window : QList<QWidget*>{rig.window.get(), &play, &about} + playerWindows)
                faults << repeatedShortcuts(window);
        }
        play.close();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(LanguageWindowsTest)
#include "language_windows_test.moc"

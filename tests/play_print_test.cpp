// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The play window's "Pr&int..." button: a worksheet of the window's book through the
// print dialog, which the tests replace with a PDF file of their own.
#include "support/MimbleRig.h"
#include "support/RulesText.h"

#include "play/PrintModule.h"
#include "play/PromotionBar.h"
#include "play/frmPlay.h"
#include "worksheet/Worksheet.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLibrary>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>

using namespace mimble;
using namespace mimble::testing;

namespace {

const QByteArray BackRank = bookCells(QStringLiteral("6k1/5ppp/8/8/8/8/5PPP/4R1K1"));
const QByteArray Ladder = bookCells(QStringLiteral("8/3k4/7R/8/8/8/8/6RK"));

// The text of a PDF's pages, blanks run together.
QString pdfText(const QString& pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    if (!text.waitForFinished(60000))
        return QStringLiteral("pdftotext (poppler-utils) did not run");
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

// The letter after "&" in a caption, lowercase; none for a caption without one.
QChar mnemonic(const QString& caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
}

struct PrintRig : MimbleRig {
    explicit PrintRig(const QByteArray& book) : MimbleRig(book)
    {
        start();
        QTest::mouseClick(window->cmdPlay, Qt::LeftButton);
        QApplication::processEvents();
    }
    frmPlay& play() const { return *window->playWindow(); }

    // The print dialog stood in for: each call gives a PDF writer on a file of the test.
    void printToFiles()
    {
        play().setPrinterChooser([this](QWidget* parent, const QPageSize& paper, const QString& title, QString&) {
            ++dialogs;
            parentOfDialog = parent;
            paperOffered = paper;
            titleOffered = title;
            auto writer = std::make_unique<QPdfWriter>(folder.filePath(QStringLiteral("printed.pdf")));
            writer->setPageSize(paper);
            return std::unique_ptr<QPagedPaintDevice>(std::move(writer));
        });
    }
    QString printed() const { return folder.filePath(QStringLiteral("printed.pdf")); }

    int dialogs = 0;
    QWidget* parentOfDialog = nullptr;
    QPageSize paperOffered;
    QString titleOffered;
};

}  // namespace

class PlayPrintTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() { isolateSettings(config_); }

    void buttonHasItsOwnKeyAndPlace()
    {
        PrintRig rig(bookFile({{1, 1, 'x', BackRank, "Back-rank mate. Mate in 1. 1.Re8#"}}));
        frmPlay& play = rig.play();
        QCOMPARE(play.cmdPrint->text(), QStringLiteral("Pr&int..."));
        QCOMPARE(play.cmdPrint->accessibleName(), QStringLiteral("Print a worksheet"));
        QVERIFY(play.cmdPrint->isVisible());
        QVERIFY(play.cmdPrint->isEnabled());
        // Its key letter is no other control's, the promotion bar's pieces among them.
        QList<QChar> letters;
        for (const QAbstractButton* button : play.findChildren<QAbstractButton*>())
            if (const QChar letter = mnemonic(button->text()); !letter.isNull())
                letters << letter;
        QCOMPARE(letters.count(QLatin1Char('i')), 1);
        QVERIFY(letters.contains(QLatin1Char('q')) && letters.contains(QLatin1Char('p')));
        // Tab goes from Next puzzle to it, and on to Close.
        QCOMPARE(play.cmdNextPuzzle->nextInFocusChain(), static_cast<QWidget*>(play.cmdPrint));
        QCOMPARE(play.cmdPrint->nextInFocusChain(), static_cast<QWidget*>(play.cmdClose));
    }

    // The worksheet holds the window's book as the file holds it now, on the paper of the
    // reader's country; the dialog opens over the window.
    void printsTheBook()
    {
        PrintRig rig(bookFile({{1, 1, 'x', BackRank, "Back-rank mate. Mate in 1. 1.Re8#"},
                               {2, 1, 'x', Ladder, "The rook ladder. Mate in 2. 1.Rg7+ Ke8 2.Rh8#"},
                               {2, 2, ' ', BackRank, "Back rank again. 1.Re8#"}}));
        rig.pressRow(2);
        QTest::mouseClick(rig.window->cmdPlay, Qt::LeftButton);
        rig.printToFiles();
        QTest::mouseClick(rig.play().cmdPrint, Qt::LeftButton);
        QCOMPARE(rig.dialogs, 1);
        QCOMPARE(rig.parentOfDialog, static_cast<QWidget*>(&rig.play()));
        QCOMPARE(rig.paperOffered, pageSizeOf(localPaper()));
        QCOMPARE(rig.titleOffered, QStringLiteral("Chess puzzles, book 2"));
        QVERIFY(rig.fakes.messages.texts.isEmpty());
        const QString text = pdfText(rig.printed());
        QVERIFY2(text.startsWith("Chess puzzles, book 2 Name: 1 The rook ladder 2 Back rank again"), qPrintable(text));
        QVERIFY2(text.contains("Answers Chess puzzles, book 2 1 The rook ladder: 1.Rg7+ Ke8 2.Rh8# 2 Back rank again: 1.Re8# "
                               "Page 2 of 2"),
                 qPrintable(text));
    }

    void keyboardPrintsToo()
    {
        PrintRig rig(bookFile({{1, 1, 'x', BackRank, "Back-rank mate. Mate in 1. 1.Re8#"}}));
        rig.printToFiles();
        QApplication::setActiveWindow(&rig.play());
        QVERIFY(QTest::qWaitForWindowActive(&rig.play()));
        QTest::keyClick(rig.play().windowHandle(), Qt::Key_I, Qt::AltModifier);
        // A key letter presses the button as a click shows it, after a short moment.
        QTRY_COMPARE_WITH_TIMEOUT(rig.dialogs, 1, 10000);
    }

    // A cancelled dialog is nothing to tell; printing that cannot start is said plainly.
    void cancelledOrNotPossible_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("cancelled") << QString() << QStringList();
        QTest::newRow("no print module") << "libmimble_print.so: cannot open shared object file"
                                         << QStringList{"Printing is not possible on this computer: "
                                                        "libmimble_print.so: cannot open shared object file"};
    }
    void cancelledOrNotPossible()
    {
        QFETCH(QString, error);
        PrintRig rig(bookFile({{1, 1, 'x', BackRank, "Back-rank mate. Mate in 1. 1.Re8#"}}));
        rig.play().setPrinterChooser([error](QWidget*, const QPageSize&, const QString&, QString& why) {
            why = error;
            return std::unique_ptr<QPagedPaintDevice>();
        });
        QTest::mouseClick(rig.play().cmdPrint, Qt::LeftButton);
        QTEST(rig.fakes.messages.texts, "messages");
    }

    // A book without puzzles has no worksheet: said, and no dialog opens.
    void emptyBookOpensNoDialog()
    {
        PrintRig rig(bookFile({{2, 1, 'x', BackRank, "Back-rank mate. Mate in 1. 1.Re8#"}}));
        rig.printToFiles();
        QTest::mouseClick(rig.play().cmdPrint, Qt::LeftButton);
        QCOMPARE(rig.dialogs, 0);
        QCOMPARE(rig.fakes.messages.texts, QStringList{"This book has no puzzles to print."});
    }

    // The book file gone since the window opened: said as for Next puzzle, no dialog.
    void unreadableBookOpensNoDialog()
    {
        PrintRig rig(bookFile({{1, 1, 'x', BackRank, "Back-rank mate. Mate in 1. 1.Re8#"}}));
        rig.printToFiles();
        QVERIFY(QFile::remove(rig.bookPath()));
        QTest::mouseClick(rig.play().cmdPrint, Qt::LeftButton);
        QCOMPARE(rig.dialogs, 0);
        QCOMPARE(rig.fakes.messages.texts.size(), 1);
    }

    // The real dialog lives in a module beside the program, which the program does not
    // load at start; it offers its one entry point.
    void printModuleSitsBesideTheProgram()
    {
        QLibrary module(QStringLiteral(MIMBLE_RUNTIME_DIR "/") + QLatin1String(PrintModuleName));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        QVERIFY(module.resolve(PrinterFactorySymbol));
    }
};

QTEST_MAIN(PlayPrintTest)
#include "play_print_test.moc"

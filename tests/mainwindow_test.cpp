// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MimbleRig.h"

#include "app/BoardView.h"
#include "render_pixels.h"

#include <QAction>
#include <QDialog>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QtMath>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>

using namespace mimble;
using namespace mimble::testing;

namespace {

const QByteArray LineUp = frontRows("rkbqcbkr", "pppppppp");
const QByteArray Second = frontRows("c******r");

// Records the areas a widget is asked to paint.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QList<QRegion> areas;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            areas.append(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() { isolateSettings(config_); }

    void layout()
    {
        MimbleRig rig(bookFile({{1, 1, ' ', LineUp}}));
        rig.start();
        frmMimble& window = *rig.window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Mimble and Chess"));
        QCOMPARE(window.centralWidget()->size(), QSize(757, 499));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);

        struct Place {
            const char* name;
            QRect geometry;
            const char* accessible;
        };
        const Place places[] = {
            {"PicBoard", {0, 0, 745, 367}, "Board"},
            {"MSFlexGrid1", {496, 136, 163, 98}, "Puzzles"},
            {"Command1", {0, 368, 149, 113}, "Setup Song"},
            {"cmdSong", {152, 368, 105, 113}, "Darara r Uvire"},
            {"cmdPlayHappy", {264, 368, 105, 113}, "Happy Cats"},
            {"cmdQuit", {672, 392, 73, 93}, "Quit"},
        };
        for (const Place& place : places) {
            auto* control = window.findChild<QWidget*>(QString::fromLatin1(place.name));
            QVERIFY2(control, place.name);
            QCOMPARE(control->geometry(), place.geometry);
            QCOMPARE(control->accessibleName(), QString::fromLatin1(place.accessible));
        }
        const QSize bitmaps[] = {{112, 89}, {92, 89}, {67, 93}, {47, 66}};
        const QToolButton* buttons[] = {window.Command1, window.cmdSong, window.cmdPlayHappy, window.cmdQuit};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(buttons[i]->iconSize(), bitmaps[i]);
        QCOMPARE(window.Command1->text(), QStringLiteral("&Setup Song"));
        QCOMPARE(window.cmdSong->text(), QStringLiteral("Darara r Uvire"));
        QCOMPARE(window.cmdPlayHappy->text(), QStringLiteral("Happy Cats"));
        QCOMPARE(window.cmdQuit->text(), QStringLiteral("&Quit"));
        QCOMPARE(window.MSFlexGrid1->toolTip(), QStringLiteral("click to change"));
        QVERIFY(window.cmdNext->isHidden());
        QVERIFY(!window.cmdNext->isEnabled());
        QCOMPARE(window.cmdNext->text(), QStringLiteral("&Next"));

        const QList<QAction*> bar = window.menuBar()->actions();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0]->text(), QStringLiteral("&File"));
        QCOMPARE(bar[0]->menu()->actions().at(0)->objectName(), QStringLiteral("mnuExit"));
        QCOMPARE(bar[0]->menu()->actions().at(0)->text(), QStringLiteral("&Exit"));
        QCOMPARE(bar[1]->text(), QStringLiteral("&FeedBack"));
        QCOMPARE(bar[1]->menu(), nullptr);
        QCOMPARE(bar[2]->text(), QStringLiteral("&About"));
    }

    // The header row and the five book rows fit the grid's 163 x 98 pixels: nothing
    // scrolls, whichever cell is current, and every header is whole.
    void gridShowsEveryRowWithoutScrolling()
    {
        MimbleRig rig(bookFile({{1, 1, 'x', LineUp}, {5, 10, 'X', Second}}));
        rig.start();
        rig.pressRow(5);  // loads the marks: five book rows
        PuzzleGrid& grid = rig.grid();
        QCOMPARE(grid.size(), QSize(163, 98));
        QCOMPARE(grid.rowCount(), 6);
        const QRect inside = grid.viewport()->rect();
        for (int row = 0; row < grid.rowCount(); ++row) {
            QCOMPARE(grid.rowHeight(row), 16);
            for (int column = 0; column < grid.columnCount(); ++column) {
                const QRect cell = grid.visualRect(grid.model()->index(row, column));
                QVERIFY2(inside.contains(cell), qPrintable(QStringLiteral("cell %1, %2").arg(row).arg(column)));
            }
        }
        // A whole header leaves the last pixel column of its cell blank; a cut one is
        // drawn up to the cell's edge.
        const QImage shot = grid.viewport()->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QRect cell = grid.visualRect(grid.model()->index(0, column));
            const QRect pixels(QPoint(qCeil(cell.left() * ratio), qCeil(cell.top() * ratio)),
                               QPoint(qFloor((cell.right() + 1) * ratio) - 1, qFloor((cell.bottom() + 1) * ratio) - 1));
            int lastInk = -1;
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                    if (qGray(shot.pixel(x, y)) < 128)
                        lastInk = x;
            QVERIFY2(lastInk >= 0 && lastInk < pixels.right(), qPrintable(grid.text(0, column)));
        }
        for (const QPoint cell : {QPoint(10, 5), QPoint(1, 1), QPoint(10, 1)}) {
            grid.setCurrentCellAt(cell.y(), cell.x());
            QApplication::processEvents();
            QCOMPARE(grid.verticalScrollBar()->value(), 0);
            QCOMPARE(grid.horizontalScrollBar()->value(), 0);
        }
    }

    // Tab goes from the grid through the picture buttons in the order of their row,
    // and the button that has the focus looks it.
    void tabReachesEveryPictureButtonInRowOrder()
    {
        MimbleRig rig(bookFile({{1, 1, 'x', LineUp}}));
        rig.start();
        rig.grid().setFocus();
        for (QToolButton* button : {rig.window->Command1, rig.window->cmdSong, rig.window->cmdPlayHappy, rig.window->cmdPlay,
                                    rig.window->cmdQuit}) {
            const QImage unfocused = button->grab().toImage();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), button);
            QVERIFY2(button->grab().toImage() != unfocused, qPrintable(button->objectName()));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rig.window->MSFlexGrid1);
    }

    void resizingMovesNothing()
    {
        MimbleRig rig(bookFile({{1, 1}}));
        rig.start();
        rig.window->resize(1000, 800);
        QApplication::processEvents();
        QCOMPARE(rig.window->cmdQuit->geometry(), QRect(672, 392, 73, 93));
        QCOMPARE(rig.window->PicBoard->geometry(), QRect(0, 0, 745, 367));
    }

    void firstScreen()
    {
        // Puzzle 1 of book 1 is shown even though it is marked done.
        MimbleRig rig(bookFile({{2, 1, 'x', Second}, {1, 1, ' ', LineUp}, {1, 2, 'x', Second}}));
        rig.start();
        QCOMPARE(rig.window->board, MimbleRig::decoded(LineUp));
        QCOMPARE(rig.books().CurrentBook, 1);
        QCOMPARE(rig.books().CurrentPuzzle, 1);
        QCOMPARE(rig.gridRow(0), QStringList({"On", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        QCOMPARE(rig.grid().rowCount(), 6);
        for (int row = 1; row <= 5; ++row)
            QCOMPARE(rig.gridRow(row).join(QString()), QString());
        QCOMPARE(rig.grid().currentRowIndex(), 1);
        QCOMPARE(rig.grid().currentColumnIndex(), 1);
        QVERIFY(rig.fakes.messages.texts.isEmpty());
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("Mimble and Chess"));
    }

    // The grid's columns: 16 pixels for the books, 12 for puzzles 1 to 9, 14 for puzzle 10,
    // every cell left-aligned; the grid 163 x 98 pixels. Before and after its rows are
    // filled by a press.
    void gridColumnsAndSize()
    {
        MimbleRig rig(bookFile({{1, 1, 'x', LineUp}, {1, 2, ' ', Second}, {3, 10, 'X'}}));
        rig.start();
        for (const bool pressed : {false, true}) {
            if (pressed)
                rig.pressRow(1);
            PuzzleGrid& grid = rig.grid();
            QCOMPARE(grid.size(), QSize(163, 98));
            QCOMPARE(grid.columnCount(), 11);
            const QList<int> widths = {16, 12, 12, 12, 12, 12, 12, 12, 12, 12, 14};
            for (int column = 0; column < 11; ++column) {
                QCOMPARE(grid.columnWidth(column), widths[column]);
                for (int row = 0; row < grid.rowCount(); ++row)
                    QVERIFY(grid.item(row, column)->textAlignment() & Qt::AlignLeft);
            }
        }
    }

    void bookWithoutBookOneStartsEmptyAndSilent()
    {
        MimbleRig rig(bookFile({{2, 1, 'x', LineUp}}));
        rig.start();
        QCOMPARE(rig.window->board, MimbleRig::decoded(QByteArray(64, ' ')));
        QVERIFY(rig.fakes.messages.texts.isEmpty());
        // No piece is drawn: the front row shows only the squares.
        QCOMPARE(rig.window->picture.surface.pixel(45, 300), qRgb(0, 128, 0));
    }

    void missingBookIsNamedAndNeverCreated()
    {
        MimbleRig rig(QByteArray{});
        rig.start();
        QCOMPARE(rig.fakes.messages.texts.size(), 1);
        const QString text = rig.fakes.messages.texts.first();
        QVERIFY2(text.contains(QStringLiteral("boards.txt")) && text.contains(QDir::currentPath()), qPrintable(text));
        QCOMPARE(rig.fakes.messages.captions.first(), QStringLiteral("Darara r Uvire"));
        QVERIFY(!QFileInfo::exists(rig.bookPath()));
        QCOMPARE(rig.window->board, MimbleRig::decoded(QByteArray(64, ' ')));
    }

    // A book saved with LF line ends yields no record: the start-up names the file and
    // folder once and points at the book tool; a header line alone is an empty book.
    void bookWithOtherLineEndsAtStartUp_data()
    {
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<bool>("named");
        const QByteArray crLf = bookFile({{1, 1, 'x', LineUp}, {1, 2, 'x', Second}});
        const QByteArray lf = QByteArray(crLf).replace("\r\n", "\n");
        QTest::newRow("LF line ends") << lf << true;
        QTest::newRow("CR LF header, LF records") << "\r\n" + lf.mid(lf.indexOf('\n') + 1) << true;
        QTest::newRow("header line with LF only") << QByteArray("Mimble book\n") << false;
        QTest::newRow("header line without line end") << QByteArray("Mimble book") << false;
    }
    void bookWithOtherLineEndsAtStartUp()
    {
        QFETCH(QByteArray, book);
        QFETCH(bool, named);
        MimbleRig rig(book);
        rig.start();
        if (named) {
            QCOMPARE(rig.fakes.messages.texts.size(), 1);
            const QString text = rig.fakes.messages.texts.first();
            QVERIFY2(text.contains(QStringLiteral("\"boards.txt\"")) && text.contains(QDir::currentPath())
                         && text.contains(QStringLiteral("could not be read as a book"))
                         && text.contains(QStringLiteral("mimble-book check boards.txt")),
                     qPrintable(text));
            QCOMPARE(rig.fakes.messages.captions.first(), QStringLiteral("Darara r Uvire"));
        } else {
            QVERIFY(rig.fakes.messages.texts.isEmpty());
        }
        for (int row = 1; row <= 5; ++row)
            rig.pressRow(row);
        const auto told = std::count_if(rig.fakes.messages.texts.begin(), rig.fakes.messages.texts.end(),
                                        [](const QString& text) { return text.contains(QStringLiteral("mimble-book")); });
        QCOMPARE(told, named ? 1 : 0);  // once, at start-up
        QCOMPARE(rig.bookBytes(), book);
    }

    // What the load step reads from the settings store, whatever the store holds; the
    // board squares are green and light yellow in every case.
    void settings_data()
    {
        QTest::addColumn<QString>("speed");   // "<none>" leaves the key out
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<float>("dragSpeed");
        QTest::addColumn<QString>("pieceSet");
        QTest::newRow("empty store") << "<none>" << "<none>" << 0.0f << "Standard";
        QTest::newRow("stored speed") << "0.0046" << "Standard" << 0.0046f << "Standard";
        QTest::newRow("blanks around") << " 0.5 " << "<none>" << 0.5f << "Standard";
        QTest::newRow("one second a frame") << "1" << "<none>" << 1.0f << "Standard";
        QTest::newRow("not a number") << "abc" << "<none>" << 0.0f << "Standard";
        // A speed no glide can use counts as none: below zero, or over a second a frame.
        QTest::newRow("negative") << "-0.004" << "<none>" << 0.0f << "Standard";
        QTest::newRow("over a second a frame") << "1.001" << "<none>" << 0.0f << "Standard";
        // Our choice for a number no single-precision number holds: none stored.
        QTest::newRow("too large for single") << "1e99" << "<none>" << 0.0f << "Standard";
        QTest::newRow("other piece set") << "<none>" << "ZerozerIravuz" << 0.0f << "ZerozerIravuz";
        QTest::newRow("other piece set and a speed") << "0.01" << "ZerozerIravuz" << 0.01f << "ZerozerIravuz";
        QTest::newRow("empty piece set") << "0.01" << "" << 0.01f << "Standard";
        QTest::newRow("empty values") << "" << "" << 0.0f << "Standard";
    }
    void settings()
    {
        QFETCH(QString, speed);
        QFETCH(QString, pieces);
        MimbleRig rig(bookFile({{1, 1, 'x', LineUp}}), 0);
        {
            QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Mimble"));
            if (speed != QLatin1String("<none>"))
                store.setValue(QStringLiteral("Startup/speed"), speed);
            if (pieces != QLatin1String("<none>"))
                store.setValue(QStringLiteral("Startup/pieces"), pieces);
        }
        rig.window->GetDragSpeed();
        rig.window->GetMimbleSet();
        QTEST(rig.window->DragSpeed, "dragSpeed");
        QTEST(rig.window->Pausetime, "dragSpeed");
        QTEST(rig.window->MimbleSet, "pieceSet");
        rig.window->GetBoardColor();
        const Surface& squares = rig.window->picture.surface;
        QCOMPARE(squares.pixel(40, 40), qRgb(255, 255, 0));
        QCOMPARE(squares.pixel(130, 40), qRgb(0, 128, 0));
    }

    // The speed is stored as its plain text at once, and the board is painted anew from
    // its squares up: what was drawn over the picture and the squares before is gone.
    void saveSpeedOptionStoresTheTextAndRedraws()
    {
        MimbleRig rig(bookFile({{1, 1, 'x', LineUp}}));
        rig.start();
        const QImage freshBoard = rig.window->picture.surface.image().copy();
        rig.window->picture.surface.fillBox(0, 0, 744, 366, qRgb(255, 0, 255));
        for (Surface* hidden : {&rig.window->renderer.picBack, &rig.window->renderer.picWork,
                                &rig.window->renderer.picWorkBoard})
            hidden->fillBox(0, 0, 8 * 92 - 1, 366, qRgb(255, 0, 255));
        rig.window->Pausetime = 0.5f;

        rig.window->SaveSpeedOption(0.0046f);

        QCOMPARE(firstDifference(rig.window->picture.surface.image(), freshBoard), QString());
        QCOMPARE(rig.window->DragSpeed, 0.0046f);
        QCOMPARE(rig.window->Pausetime, 0.5f);
        const QByteArray stored = readFile(settingsFile(config_, QStringLiteral("Mimble")));
        QVERIFY2(stored.contains("[Startup]\nspeed=0.0046\n"), stored.constData());
    }

    void aboutBoxIsOneAndLeavesTheMainWindowUsable()
    {
        MimbleRig rig(bookFile({{1, 1, 'x', LineUp}, {2, 1, 'x', Second}, {2, 2, 'x', LineUp}}));
        rig.start();
        rig.window->mnuAbout->trigger();
        rig.window->mnuAbout->trigger();
        QApplication::processEvents();
        const QList<QDialog*> boxes = rig.window->findChildren<QDialog*>(QStringLiteral("frmAbout"));
        QCOMPARE(boxes.size(), 1);
        QDialog* about = boxes.first();
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Quarnel"));

        rig.pressRow(2);  // the main window works while the box is open
        QCOMPARE(rig.books().CurrentBook, 2);
        QVERIFY(about->isVisible());

        // Closing the box runs the activation step: the grid returns to the current puzzle
        // and the board is drawn again, without loading the book again.
        rig.grid().setCurrentCellAt(5, 9);
        rig.window->board.set(1, 1, 'q');
        QFile::remove(rig.bookPath());
        about->close();
        QApplication::processEvents();
        QCOMPARE(rig.grid().currentRowIndex(), 2);
        QCOMPARE(rig.grid().currentColumnIndex(), 1);
        QVERIFY(rig.fakes.messages.texts.isEmpty());
        const QImage shown = rig.window->picture.surface.image().copy();
        rig.window->renderer.ShowCBoard();
        QCOMPARE(shown, rig.window->picture.surface.image());  // the queen put on (1, 1) is drawn
    }

    // This test program lies in a folder without the web viewer module (see app.cmake),
    // as an installation without it would: "&FeedBack" says so, and the program goes on.
    void feedbackWithoutTheViewerModule()
    {
        MimbleRig rig(bookFile({{1, 1, 'x', LineUp}, {2, 1, 'x', Second}}));
        rig.start();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("mimble_viewer")));
        rig.window->mnuRegister->trigger();
        QCOMPARE(rig.fakes.messages.texts,
                 QStringList{QStringLiteral("The feedback page cannot be shown: the web viewer is not installed.")});
        QCOMPARE(rig.fakes.messages.captions, QStringList{QStringLiteral("Darara r Uvire")});
        rig.pressRow(2);
        QCOMPARE(rig.books().CurrentBook, 2);
        QVERIFY(!rig.window->ended());
    }

    // A repaint the window system asks for redraws the board once, and then the program
    // rests; the program's own frames are shown without a redraw.
    void oneSystemRepaintRedrawsTheBoardOnce_data()
    {
        QTest::addColumn<bool>("synchronous");
        QTest::newRow("update") << false;
        QTest::newRow("repaint") << true;
    }
    void oneSystemRepaintRedrawsTheBoardOnce()
    {
        QFETCH(bool, synchronous);
        MimbleRig rig(bookFile({{1, 1, 'x', LineUp}}));
        rig.start();
        BoardView& view = *rig.window->PicBoard;
        int redraws = 0;
        view.repaintBoard = [&, redraw = view.repaintBoard] {
            ++redraws;
            redraw();
        };
        auto settle = [] {
            for (int turn = 0; turn < 20; ++turn)
                QApplication::processEvents();
        };
        settle();
        QCOMPARE(redraws, 0);

        const QImage before = rig.window->picture.surface.image().copy();
        rig.window->board.set(1, 1, 'q');
        synchronous ? view.repaint() : view.update();
        settle();
        QCOMPARE(redraws, 1);
        const QImage shown = rig.window->picture.surface.image().copy();
        QVERIFY(shown != before);  // the queen put on (1, 1) is drawn

        rig.window->renderer.ShowCBoard();
        settle();
        QCOMPARE(redraws, 1);
        QCOMPARE(rig.window->picture.surface.image(), shown);
    }

    // Coming back from a window that is not the About box or the web viewer (another
    // application's, a message box) runs no activation step: the grid's cell stays. So
    // also after an earlier return from the About box, which ran its own step.
    void backFromAnotherWindowRunsNoActivationStep_data()
    {
        QTest::addColumn<bool>("aboutBefore");
        QTest::newRow("another window") << false;
        QTest::newRow("another window after the About box") << true;
    }
    void backFromAnotherWindowRunsNoActivationStep()
    {
        QFETCH(bool, aboutBefore);
        MimbleRig rig(bookFile({{1, 1, 'x', LineUp}, {3, 1, 'x', Second}}));
        rig.start();
        if (aboutBefore) {
            rig.window->mnuAbout->trigger();
            QApplication::processEvents();
            QDialog* about = rig.window->findChild<QDialog*>(QStringLiteral("frmAbout"));
            QVERIFY(about && about->isVisible());
            rig.grid().setCurrentCellAt(5, 9);
            about->close();
            QApplication::processEvents();
            QCOMPARE(rig.grid().currentRowIndex(), 1);  // the step ran on the way back
        }
        rig.pressRow(2);  // book 2 has no puzzles
        QCOMPARE(rig.fakes.messages.texts, QStringList{QStringLiteral("No puzzles. Load a different book")});
        rig.grid().setCurrentCellAt(4, 7);  // the user moves on with the arrow keys
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QApplication::processEvents();
        QApplication::setActiveWindow(rig.window.get());
        QApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), rig.window.get());
        QCOMPARE(rig.grid().currentRowIndex(), 4);
        QCOMPARE(rig.grid().currentColumnIndex(), 7);
        QCOMPARE(rig.books().CurrentBook, 2);
        QCOMPARE(rig.books().CurrentPuzzle, 0);
    }

    // A frame the program draws goes to the window system as the parts it names.
    void programFrameRepaintsOnlyItsArea()
    {
        MimbleRig rig(bookFile({{1, 1, 'x', LineUp}}));
        rig.start();
        QApplication::processEvents();
        PaintRecorder paints(rig.window->PicBoard);
        const QRegion frame = QRegion(10, 20, 97, 200) | QRegion(60, 30, 97, 200);

        rig.window->picture.show(frame);
        QTRY_COMPARE(paints.areas, QList<QRegion>{frame});
        rig.window->picture.show();
        QTRY_COMPARE(paints.areas.size(), 2);
        QCOMPARE(paints.areas.back().boundingRect(), rig.window->PicBoard->rect());  // all but under the grid
    }

    void pressOnTheBoardDoesNothing()
    {
        MimbleRig rig(bookFile({{1, 1, 'x', LineUp}}));
        rig.start();
        const QImage before = rig.window->picture.surface.image().copy();
        QTest::mouseClick(rig.window->PicBoard, Qt::LeftButton, {}, QPoint(50, 200));
        QApplication::processEvents();
        QCOMPARE(rig.window->picture.surface.image(), before);
        QCOMPARE(rig.window->board, MimbleRig::decoded(LineUp));
    }

    void endingByEachCommand_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Quit button") << 0;
        QTest::newRow("File Exit") << 1;
        QTest::newRow("close box") << 2;
    }
    void endingByEachCommand()
    {
        QFETCH(int, how);
        MimbleRig rig(bookFile({{1, 1, 'x', LineUp}}));
        rig.start();
        rig.window->mnuAbout->trigger();  // the About box goes with the main window
        QPointer<QWidget> about = rig.window->findChild<QWidget*>(QStringLiteral("frmAbout"));
        QVERIFY(about && about->isVisible());
        QSignalSpy ended(rig.window.get(), &frmMimble::programEnded);
        if (how == 0)
            QTest::mouseClick(rig.window->cmdQuit, Qt::LeftButton);
        else if (how == 1)
            rig.window->mnuExit->trigger();
        else
            rig.window->close();
        QCOMPARE(ended.count(), 1);
        QVERIFY(rig.window->ended());
        QVERIFY(!rig.window->isVisible());
        QVERIFY(!about || !about->isVisible());
        QVERIFY(rig.fakes.sound.stops >= 1);
    }

    void quitDuringAWaitEndsTheWait()
    {
        MimbleRig rig(bookFile({{1, 1, 'x', LineUp}}));
        rig.start();
        const double start = rig.fakes.clock.now();
        rig.fakes.clock.at(start + 1, [&] { QTest::mouseClick(rig.window->cmdQuit, Qt::LeftButton); });
        rig.window->Delay(30);
        QCOMPARE(rig.fakes.clock.now() - start, 1.0);
        QVERIFY(rig.window->ended());
    }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"

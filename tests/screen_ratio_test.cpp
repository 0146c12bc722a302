// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on screens of different device pixel ratios. Runs on the offscreen
// platform with three screens (fixtures/screens-of-three-ratios.json): the primary one
// at ratio 2, then 1.5 and 1.
#include "render_rig.h"
#include "support/MimbleRig.h"

#include "app/BoardView.h"
#include "render/Artwork.h"
#include "windows/frmAbout.h"

#include <QDialog>
#include <QScreen>
#include <QToolButton>

using namespace mimble;
using namespace mimble::testing;

namespace {

const QByteArray LineUp = frontRows("rkbqcbkr", "pppppppp");

QScreen* screenOfRatio(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

// The board as a renderer of its own draws it at `ratio`.
QImage boardDrawnAt(qreal ratio, const Board& board)
{
    RenderRig rig(ratio);
    rig.board = board;
    rig.renderer.ShowCBoard();
    return rig.picture.surface.image();
}

// The device pixels a widget shows, as it paints itself.
QImage shownPixels(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class ScreenRatioTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase()
    {
        isolateSettings(config_);
        QVERIFY2(screenOfRatio(2) && screenOfRatio(1.5) && screenOfRatio(1), "three screens of ratios 2, 1.5 and 1");
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    }

    // Going from screen to screen, the board, its sprites and buffers, the buttons and
    // the About picture are drawn anew at each screen's ratio and shown one to one; back
    // at ratio 1 every pixel is what it is on an ordinary screen.
    void everythingFollowsTheScreensRatio()
    {
        MimbleRig rig(bookFile({{1, 1, ' ', LineUp}}));
        rig.start();
        frmMimble& window = *rig.window;
        window.mnuAbout_Click();
        QWidget* about = window.findChild<QDialog*>(QStringLiteral("frmAbout"));
        QVERIFY(about);

        for (qreal ratio : {2.0, 1.5, 1.0, 2.0}) {
            QScreen* screen = screenOfRatio(ratio);
            window.move(screen->geometry().topLeft() + QPoint(40, 40));
            about->move(screen->geometry().topLeft() + QPoint(60, 60));
            QTRY_COMPARE(window.PicBoard->devicePixelRatioF(), ratio);
            QTRY_COMPARE(window.picture.surface.ratio(), ratio);

            QCOMPARE(window.sprites.ratio(), ratio);
            for (const Surface* surface : {&window.renderer.picBack, &window.renderer.picWork,
                                           &window.renderer.picWorkBoard, &window.picPieceClip.image,
                                           &window.picPieceClip.mask})
                QCOMPARE(surface->ratio(), ratio);

            // A repaint asked for by the window system draws the board anew at the ratio.
            const QImage shown = shownPixels(*window.PicBoard);
            QVERIFY(window.picture.surface.image() == boardDrawnAt(ratio, window.board));
            QVERIFY(shown == window.picture.surface.image().convertToFormat(QImage::Format_RGB32));

            const QIcon button = window.Command1->icon();
            QVERIFY(button.pixmap(window.Command1->iconSize(), ratio).toImage() == Artwork::button(Artwork::SetupSong, ratio).toImage());

            QTRY_COMPARE(about->devicePixelRatioF(), ratio);
            const QImage picture = Artwork::aboutPicture(ratio);
            QVERIFY(shownPixels(*static_cast<frmAbout*>(about)->Picture1).copy(picture.rect()) == picture);
        }
    }

    // A glide that is under way when the window changes screens goes on at the new ratio:
    // its sprite buffers hold the piece drawn for that ratio, not a stretched copy.
    void glideBuffersFollowTheRatio()
    {
        MimbleRig rig(bookFile({{1, 1, ' ', LineUp}}));
        rig.start();
        frmMimble& window = *rig.window;
        window.picPieceClip.CopyPieceToClip(QStringLiteral("q"), window.MimbleSet, window.sprites);

        window.move(screenOfRatio(1.5)->geometry().topLeft() + QPoint(40, 40));
        QTRY_COMPARE(window.picture.surface.ratio(), 1.5);

        SpriteClip fresh;
        fresh.setRatio(1.5);
        fresh.CopyPieceToClip(QStringLiteral("q"), QStringLiteral("Standard"), sharedSprites(1.5));
        const QRect block = fresh.image.deviceRect(QRect(1, 1, 97, 200));
        QVERIFY(window.picPieceClip.image.image().copy(block) == fresh.image.image().copy(block));
        QVERIFY(window.picPieceClip.mask.image().copy(block) == fresh.mask.image().copy(block));
    }
};

QTEST_MAIN(ScreenRatioTest)
#include "screen_ratio_test.moc"

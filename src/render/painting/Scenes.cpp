// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/painting/Scenes.h"

#include "render/painting/ArtFolder.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <iterator>
#include <vector>

namespace mimble {

namespace {

// Builds the composed pictures from a fixed table. A call looks up its scene by name, makes a
// white image of the scene's size and paints in layers, each covering the one below: the backdrop,
// the figures in table order, then the title if there is one. ArtFolder draws the backdrop and
// figures, while drawTitle shapes the title from font outlines. Nothing is kept between calls
// except the constant tables.
const QColor Ink(0x2a, 0x22, 0x38);

// A scene without lettering gives {} here: text then stays null, and composedPicture skips
// drawTitle.
struct Title {
    const char* text = nullptr;
    QPointF centre;
    int pixelSize = 0;
};

struct Scene {
    const char* name;
    QSize size;
    const char* backdrop;
    std::vector<Figure> figures;
    Title title;
};

// Farther figures first: each one is drawn over those before it.
const Scene Scenes[] = {
    {"about", {635, 434}, "about-scene",
     {
         {"piece-rook", {80, 262}, 170, -8},
         {"piece-knight", {560, 262}, 170, 8},
         {"piece-bishop", {176, 282}, 180, 6},
         {"piece-queen", {262, 300}, 196, -5},
         {"piece-king", {362, 296}, 204, 5},
         {"big-mouse-0", {480, 312}, 170, -4},
         {"mouse-0", {64, 372}, 110, 6},
         {"piece-pawn", {590, 372}, 150, -6},
     },
     {"Darara r Uvire", {317, 62}, 62}},
    {"button-setup-song", {112, 89}, "button-setup-song",
     {{"piece-king", {29, 50}, 76, -6}, {"piece-pawn", {82, 56}, 72, 6}}, {}},
    {"button-piece-dance", {92, 89}, "button-piece-dance",
     {{"piece-rook", {28, 47}, 76, -14}, {"piece-knight", {65, 47}, 76, 12}}, {}},
    {"button-happy-cats", {67, 93}, "button-happy-cats", {}, {}},
    {"button-quit", {47, 66}, "button-quit", {}, {}},
    {"button-play", {92, 89}, "button-play", {{"piece-knight", {26, 42}, 78, -10}}, {}},
};

// Bouncing letters of many colours with a bold dark outline.
void drawTitle(QPainter& painter, const Title& title)
{
    static const QColor letterColours[] = {QColor(0xef, 0x4b, 0x4b), QColor(0xff, 0x9f, 0x1c), QColor(0xff, 0xd2, 0x2e),
                                           QColor(0x4c, 0xbf, 0x56), QColor(0x4c, 0x8e, 0xe8), QColor(0x9b, 0x59, 0xd0)};
    const QString text = QString::fromUtf8(title.text);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(title.pixelSize);
    font.setWeight(QFont::Black);
    const QFontMetricsF metrics(font);
    // Puts the middle of the ascent-to-descent box on centre.y. With an ascent of 58 and a descent
    // of 14 the baseline lies 22 below the centre, and the box reaches 36 either way.
    const qreal baseline = title.centre.y() + (metrics.ascent() - metrics.descent()) / 2;

    std::vector<QPainterPath> letters;
    qreal x = title.centre.x() - metrics.horizontalAdvance(text) / 2;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).isSpace()) {
            // The sine of the letter's index shifts it by at most 9% of the pixel size. At size 62
            // the first letter stays put and the second drops about 5.4 pixels, as y grows
            // downwards.
            const qreal bounce = title.pixelSize * 0.09 * std::sin(qreal(i) * 1.3);
            letters.emplace_back().addText(x, baseline + bounce, font, text.mid(i, 1));
        }
        // Spaces add no path but must still move x on, or the words would run together.
        x += metrics.horizontalAdvance(text.at(i));
    }
    // Every outline goes first, so that no outline cuts into the letter beside it.
    painter.setPen(QPen(Ink, title.pixelSize * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPainterPath& letter : letters)
        painter.drawPath(letter);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Counts drawn letters, not characters, so a space uses up no colour; the seventh letter
        // starts again at the first.
        const QColor colour = letterColours[i % std::size(letterColours)];
        const QRectF box = letters[i].boundingRect();
        QLinearGradient shine(box.topLeft(), box.bottomLeft());
        shine.setColorAt(0, colour.lighter(135));
        shine.setColorAt(1, colour);
        // The fill hides the half of the outline that lies inside the letter. At size 62 the pen
        // is about 10 wide, so about 5 remain visible around it.
        painter.fillPath(letters[i], shine);
    }
}

}  // namespace

QImage composedPicture(const ArtFolder& art, const QString& name, qreal ratio)
{
    for (const Scene& scene : Scenes) {
        if (name != QLatin1String(scene.name))
            continue;
        QImage image = blankPicture(scene.size, ratio, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        art.draw(painter, QLatin1String(scene.backdrop), QRectF(QPointF(0, 0), QSizeF(scene.size)));
        for (const Figure& figure : scene.figures)
            art.draw(painter, figure);
        if (scene.title.text)
            drawTitle(painter, scene.title);
        return image;
    }
    return {};
}

}  // namespace mimble

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPixmap>

#include <array>
#include <map>

namespace mimble {

// The play board's pieces: a square, head-and-shoulders picture of each character, drawn
// as SVG in play/art (see ARTWORK.md there). The light set is the drawing as it stands;
// the dark set is the same drawing with its skin recoloured. Pictures are rendered from
// the SVG at the square's size in device pixels, so they stay crisp at any size and on
// high-density screens, and are kept until the size changes.
class PieceArt {
public:
    PieceArt();

    // The picture of a piece given as its letter (uppercase the white set, lowercase the
    // black set: K, Q, R, B, N, P), `size` logical pixels square at `ratio` device
    // pixels per logical pixel. A null pixmap for a letter that is no piece.
    QPixmap picture(char piece, int size, qreal ratio = 1.0);

    // The SVG text of a piece as it is rendered.
    QByteArray svg(char piece) const;

private:
    std::array<QByteArray, 12> svgs_;  // white K Q R B N P, then black
    int cachedPixels_ = 0;
    std::map<char, QPixmap> cache_;
};

}  // namespace mimble

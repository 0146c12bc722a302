// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/BoardPicture.h"
#include "platform/EventPump.h"
#include "platform/FakeClock.h"
#include "positions/Board.h"
#include "render/BoardRenderer.h"
#include "render/SpriteStores.h"

#include <QSize>
#include <QString>

#include <cstdint>

namespace mimble::testing {

// The artwork is rendered once per test program; it never changes.
inline const SpriteStores& sharedSprites()
{
    static const SpriteStores stores;
    return stores;
}

// The board picture and its renderer as the main window holds them, on a fake clock,
// with the squares painted and the hidden surfaces sized as after activation. A test
// that counts frames rather than looks at them can ask for a smaller picture: every
// copy of a frame then costs little.
struct RenderRig {
    FakeClock clock;
    EventPump pump{clock};
    Board board;
    BoardPicture picture;
    std::int16_t FlatError = 200;
    BoardRenderer renderer{board, picture, sharedSprites(), pump, FlatError};

    explicit RenderRig(QSize pictureSize = QSize(745, 367))
    {
        picture.surface = Surface(pictureSize.width(), pictureSize.height());
        renderer.SetBoardSize();
        renderer.DrawRollUpBoard();
    }
};

}  // namespace mimble::testing

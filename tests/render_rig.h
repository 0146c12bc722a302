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
#include <map>

namespace mimble::testing {

// The artwork is loaded once per test program and device pixel ratio; it never changes.
inline const SpriteStores& sharedSprites(qreal ratio = 1)
{
    static std::map<qreal, SpriteStores> stores;
    auto found = stores.find(ratio);
    if (found == stores.end())
        found = stores.emplace(ratio, SpriteStores(ratio)).first;
    return found->second;
}

// The board picture and its renderer as the main window holds them, on a fake clock,
// with the squares painted and the hidden surfaces sized as after activation; all of it
// at a device pixel ratio. A test that counts frames rather than looks at them can ask
// for a smaller picture: every copy of a frame then costs little.
struct RenderRig {
    explicit RenderRig(qreal ratio = 1, QSize pictureSize = QSize(745, 367))
        : picture(ratio), renderer(board, picture, sharedSprites(ratio), pump, FlatError)
    {
        picture.surface = Surface(pictureSize.width(), pictureSize.height(), DarkGrey, ratio);
        renderer.SetBoardSize();
        renderer.DrawRollUpBoard();
    }

    FakeClock clock;
    EventPump pump{clock};
    Board board;
    BoardPicture picture;
    std::int16_t FlatError = 200;
    BoardRenderer renderer;
};

}  // namespace mimble::testing

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace mimble {

class Board;
struct BoardPicture;
class BoardRenderer;
class EventPump;
class SpriteStores;
struct SpriteClip;

// What one glide frame showed, for whoever watches the glide (tests, for one).
struct GlideFrame {
    int pathIndex = 0;      // the path point shown; 0 for a glide's first frame
    QPoint corner;          // the sprite's top left corner on the board picture
    int blockWidth = 0;     // 97, or 117 while the big mouse walks
    int mousePose = -1;     // the picMouse pose loaded for this frame, if any
    int bigMousePose = -1;  // the picBMouse pose loaded for this frame, if any
};

// Glides a sprite across the board picture from one glide cell to another: the path is
// walked one pixel at a time first, then every tenth point is shown as a frame over a
// snapshot of the board, with a pause of `Pausetime` seconds after each frame.
// Glide cells count from 1, column X from the left and row Y from the top.
class Glider {
public:
    struct Parts {
        Board& board;
        BoardPicture& picture;
        BoardRenderer& renderer;
        const SpriteStores& sprites;
        SpriteClip& clip;
        EventPump& pump;
        std::int16_t& FlatError;  // reset to 200 by every board drawing
        float& Pausetime;
        const QString& MimbleSet;
    };
    explicit Glider(const Parts& parts);

    static constexpr int PathSize = 1001;

    void MovePiece(std::int16_t StartX, std::int16_t StartY, std::int16_t endx, std::int16_t endy,
                   const QString& mPiece);
    // One step of the line walk from (X1, Y1) towards (X2, Y2).
    void getnew(std::int16_t& X1, std::int16_t& Y1, std::int16_t X2, std::int16_t Y2);
    void FloatPiece();

    // A glide cell's reference point on the board picture.
    static QPoint cellPoint(int X, int Y);

    std::array<std::int16_t, PathSize> PathX{};
    std::array<std::int16_t, PathSize> PathY{};
    std::int16_t PathCount = 0;
    std::int16_t PathIndex = 0;
    std::int16_t SteepError = 0;  // never reset: carries over from glide to glide
    std::int16_t MouseFrame = 0;  // 0: no mouse; 1 to 3: the next pose of the walk
    std::int16_t BigMouseMode = 0;
    float& Pausetime;

    // Called after each frame has been put on the board picture.
    std::function<void(const GlideFrame&)> frameShown;

private:
    // Loads the mouse pose that MouseFrame and BigMouseMode call for, if any.
    GlideFrame loadMousePose();

    Parts parts_;
};

}  // namespace mimble

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeepCheck.h"

namespace mimble::engine {
class UciEngine;
}

namespace mimble::booktool {

struct EngineCheckDepth {
    int depth = 14;
    int lines = 3;
};

// The engine's look at one puzzle: at each of the solver's moves of the book, whether
// it throws the win away (the engine's best is a mate, or two pawns better) and which
// of the engine's best moves are as good as it (notes).
class EngineCheck {
public:
    EngineCheck(engine::UciEngine& engine, EngineCheckDepth depth, const CheckedPuzzle& puzzle, std::vector<Finding>& findings)
        : engine_(engine), depth_(depth), puzzle_(puzzle), findings_(findings)
    {
    }

    // The solver's moves weighed.
    int run();

private:
    void add(std::string text, bool problem = true);

    engine::UciEngine& engine_;
    EngineCheckDepth depth_;
    const CheckedPuzzle& puzzle_;
    std::vector<Finding>& findings_;
};

}  // namespace mimble::booktool

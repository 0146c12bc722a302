// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;

namespace mimble {

// Lets Enter (and the keypad's Enter) press `button` as Space does. The play board takes
// Enter to press a square; the window's buttons and the promotion choice take it too, so
// the key a child learns on the board works everywhere in the window.
void pressOnEnter(QAbstractButton* button);

}  // namespace mimble

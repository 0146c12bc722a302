// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace mimble {

// Makes the play board known to assistive tools: the board is a table of 64 squares in
// reading order (top left first), each named by its coordinate ("e4"), described by the
// piece on it ("white knight", "empty"), with a "press" action that works like a click.
// Safe to call more than once.
void installPlayBoardAccessibility();

}  // namespace mimble

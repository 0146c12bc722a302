// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace mimble::testing {

// How long a check that something does not happen waits for it first. What it watches
// for may come from another process (the web engine) or a timer, a while after the step
// that would cause it: asserting at once would pass before a wrong one could arrive.
inline constexpr int SettleMilliseconds = 2000;

}  // namespace mimble::testing

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

namespace mimble {

// Whether QSettings, reading this INI text, would rebuild a value as an object from the
// bytes stored in it: a value (or an element of a list value) that reads "@Variant(...)"
// once its quotes and escapes are undone. Qt's stream reading of such an object reserves
// room for as many entries as a stored count claims, before it reads one: a few damaged
// bytes ask for gigabytes at once. The settings store writes nothing of the kind.
//
// Lines, comments, quotes, escapes and list elements are taken apart by QSettings' own
// rules; a value that only might be one (no closing parenthesis, say) counts as one.
bool iniTextHoldsStoredObject(QByteArrayView text);

}  // namespace mimble

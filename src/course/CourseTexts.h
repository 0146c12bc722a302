// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The sentences the course file names by key: each level's goal and each stage's name.
// Each is a whole sentence of its own in every language; nothing is joined from words.
namespace mimble::course {

// A text as the catalogues know it: its context, the English source and the note that
// tells it apart and helps the translators.
struct SourceText {
    const char* context;
    const char* source;
    const char* comment;

    QString translated() const;
};

// The goal sentence with that key ("rook-cheese": "Take the rook to every piece of
// cheese!"); nothing for an unknown key.
std::optional<SourceText> goalText(const QString& key);
// The name of the stage with that id ("rook": "The rook"); nothing for an unknown id.
std::optional<SourceText> stageNameText(const QString& stageId);

// The same, translated into the language of the program; empty for an unknown key.
QString goal(const QString& key);
QString stageName(const QString& stageId);

}  // namespace mimble::course

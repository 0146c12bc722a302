// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace mimble {

// A line of words in the style of the program's speech box: black letters in a light
// cyan box over a black shadow. Nothing is drawn while the text is empty.
class SpeechLine final : public QLabel {
    Q_OBJECT
public:
    explicit SpeechLine(QWidget* parent = nullptr);

    // Shows `text` in the box; an empty text clears it.
    void say(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace mimble

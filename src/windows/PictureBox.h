// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QWidget>

namespace mimble {

// Shows one picture of the artwork at the widget's top left, drawn for the device pixel
// ratio of the screen the widget is on (see ArtworkIconEngine), so it stays crisp there.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    PictureBox(QIcon picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon picture_;
};

}  // namespace mimble

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace mimble {

void DialogMessageBoxes::show(const QString& text, const QString& caption)
{
    // Over the program's window that asked, so that closing the box goes back there.
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : owner_;
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace mimble

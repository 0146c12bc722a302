// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QMdiSubWindow>

class QTextEdit;

namespace mimble {

// An empty document window of the viewer's frame; it takes no input.
class frmDocument final : public QMdiSubWindow {
    Q_OBJECT
public:
    frmDocument(const QString& caption, const QIcon& icon);

    QTextEdit* rtfText = nullptr;
};

}  // namespace mimble

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace mimble {

// The About box "About Quarnel": a picture, the version, two notices and a button that
// starts the system information tool. It is not modal.
class frmAbout final : public QDialog {
    Q_OBJECT
public:
    frmAbout(const Platform& platform, QWidget* owner);

    QWidget* Picture1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblDisclaimer = nullptr;

    void StartSysInfo();
    // Makes the closed box what a fresh one would be: the load step, centred on its
    // owner, "OK" the default button with the keyboard focus.
    void prepareOpening();
    // Closing the box (OK, the close box, Escape) hands the focus back to the owner.
    void done(int result) override;

private:
    void buildControls();
    void Form_Load();

    Platform platform_;
};

}  // namespace mimble

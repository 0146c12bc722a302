// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmAbout.h"

#include "Version.h"
#include "render/Artwork.h"
#include "windows/PictureBox.h"
#include "windows/SystemInfo.h"

#include <QLabel>
#include <QPushButton>

namespace mimble {

namespace {

// Places and sizes are designed in twips, 15 to the pixel.
QRect twips(int left, int top, int width, int height)
{
    auto pixels = [](int value) { return qRound(value / 15.0); };
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

QLabel* blackLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

}  // namespace

frmAbout::frmAbout(const Platform& platform, QWidget* owner)
    // An ordinary window with a fixed dialog frame: a dialog would be kept above its
    // owner by the window manager, and the user must be able to put it behind.
    : QDialog(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      platform_(platform)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Quarnel"));
    setWindowIcon(Artwork::aboutIcon());
    setModal(false);
    setFixedSize(637, 505);
    buildControls();
    Form_Load();
}

void frmAbout::buildControls()
{
    Picture1 = new PictureBox(Artwork::aboutPictureIcon(), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Picture"));
    Picture1->setGeometry(twips(0, 0, 9555, 6555));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAccessibleName(QStringLiteral("OK"));
    cmdOK->setGeometry(twips(4065, 6705, 1467, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);

    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setAccessibleName(QStringLiteral("System Info..."));
    cmdSysInfo->setGeometry(twips(4080, 7155, 1452, 345));
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    lblVersion = new QLabel(QStringLiteral("Version"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(twips(5940, 7200, 4095, 225));

    Label1 = blackLabel(QStringLiteral("Free for children to enjoy."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips(5640, 6720, 2235, 300));

    lblDisclaimer = blackLabel(QStringLiteral("Made for young chess players by the Darara r Uvire team. "
                                              "The puzzles are classic chess positions. Share it freely!"),
                               this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDisclaimer->setGeometry(twips(75, 6705, 3870, 825));
}

void frmAbout::Form_Load()
{
    lblVersion->setText(QStringLiteral("Version %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision));
}

void frmAbout::prepareOpening()
{
    Form_Load();
    // Centred on the owner, placing the client areas, so that every opening lands in
    // the same place whatever the window manager's frame adds.
    if (const QWidget* owner = parentWidget()) {
        QRect box(QPoint(), size());
        box.moveCenter(owner->geometry().center());
        setGeometry(box);
    }
    // "OK" is the default button and has the focus, whichever button was used before.
    cmdSysInfo->setDefault(false);
    cmdOK->setDefault(true);
    cmdOK->setFocus(Qt::OtherFocusReason);
}

void frmAbout::done(int result)
{
    QDialog::done(result);
    // Not every window system activates the owner by itself.
    if (QWidget* owner = parentWidget(); owner && owner->isVisible())
        owner->activateWindow();
}

void frmAbout::StartSysInfo()
{
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    mimble::StartSysInfo(platform_.registry, platform_.launcher, platform_.messages, desktops);
}

}  // namespace mimble

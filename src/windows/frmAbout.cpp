// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmAbout.h"

#include "Version.h"
#include "render/Artwork.h"
#include "windows/PictureBox.h"
#include "windows/SystemInfo.h"

#include <QLabel>
#include <QPushButton>

/* TRANSLATOR mimble::frmAbout
   The About box: a big picture, the version, two short notices and two buttons, each in
   a place and size of its own that do not grow with the text: keep the words short. */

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
    //: The About box's caption; Quarnel is a name and stays as it is.
    setWindowTitle(tr("About Quarnel"));
    setWindowIcon(Artwork::aboutIcon());
    setModal(false);
    setFixedSize(637, 505);
    // The dialog font of the program's time, 8.25 points (as the main window's, not bold):
    // at the desktop's usual 9 points the one-line notice does not fit its 149 pixels.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    buildControls();
    Form_Load();
}

void frmAbout::buildControls()
{
    Picture1 = new PictureBox(Artwork::aboutPictureIcon(), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    //: The name screen readers give the picture at the top of the box.
    Picture1->setAccessibleName(tr("Picture"));
    Picture1->setGeometry(twips(0, 0, 9555, 6555));

    //: Closes the box (a button 98 pixels wide).
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAccessibleName(cmdOK->text());
    cmdOK->setGeometry(twips(4065, 6705, 1467, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);

    //: Starts the computer's system information program (a button 97 pixels wide).
    cmdSysInfo = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setAccessibleName(QString(cmdSysInfo->text()).remove(QLatin1Char('&')));
    cmdSysInfo->setGeometry(twips(4080, 7155, 1452, 345));
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    lblVersion = new QLabel(tr("Version"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(twips(5940, 7200, 4095, 225));

    //: A one-line notice, 149 pixels wide.
    Label1 = blackLabel(tr("Free for children to enjoy."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips(5640, 6720, 2235, 300));

    //: A notice of a few lines, 258 by 55 pixels; Darara r Uvire is a name.
    lblDisclaimer = blackLabel(tr("Made for young chess players by the Darara r Uvire team. "
                                  "The puzzles are classic chess positions. Share it freely!"),
                               this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDisclaimer->setGeometry(twips(75, 6705, 3870, 825));
}

void frmAbout::Form_Load()
{
    //: %1.%2.%3 is the program's version number: 1.0.0.
    lblVersion->setText(tr("Version %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision));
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

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/viewer/frmBrowserMain.h"

// The module's one entry point, looked up by name when the module is loaded.
extern "C" Q_DECL_EXPORT mimble::FeedbackViewer* mimble_create_viewer(mimble::ViewerHost& host, QWidget* owner)
{
    return new mimble::frmBrowserMain(host, owner);
}

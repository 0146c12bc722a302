// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingsStore.h"

#include <QIcon>
#include <QMainWindow>

// The interface between the program and the web viewer module. The module is loaded on
// the first "&FeedBack", so that start-up never maps the web engine. Everything crosses
// the boundary as virtual calls: the module links no library of the program.

namespace mimble {

// What the viewer needs from the program.
class ViewerHost {
public:
    virtual ~ViewerHost() = default;
    virtual ViewerPlacement readPlacement() const = 0;
    virtual void writePlacement(float left, float top, float width, float height) = 0;
    virtual QIcon icon() const = 0;
};

// The viewer's frame window `frmBrowserMain`, alive for the whole run once created;
// closing it closes the viewer, the next setTag opens it again.
class FeedbackViewer : public QMainWindow {
public:
    using QMainWindow::QMainWindow;
    // Stores the address to open, loading the frame first if the viewer is closed.
    virtual void setTag(const QString& address) = 0;
    // Shows the frame with the page window in front, loading the page window if needed.
    virtual void showPageWindow() = 0;
};

using ViewerFactory = FeedbackViewer* (*)(ViewerHost& host, QWidget* owner);
inline constexpr char ViewerFactorySymbol[] = "mimble_create_viewer";
inline constexpr char ViewerModuleName[] = "mimble_viewer";

}  // namespace mimble

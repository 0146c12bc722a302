// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/FeedbackViewer.h"

namespace mimble {

// Loads the web viewer module from the program's folder and returns its factory; null
// when it cannot be loaded. The module stays loaded for the rest of the run.
ViewerFactory loadViewerModule(QString* error = nullptr);

}  // namespace mimble

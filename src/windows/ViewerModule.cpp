// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ViewerModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace mimble {

ViewerFactory loadViewerModule(QString* error)
{
    // Built and installed beside the program.
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(ViewerModuleName)));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    ViewerFactory factory = nullptr;
    if (module.load())
        factory = reinterpret_cast<ViewerFactory>(module.resolve(ViewerFactorySymbol));
    if (!factory && error)
        *error = module.errorString();
    return factory;
}

}  // namespace mimble

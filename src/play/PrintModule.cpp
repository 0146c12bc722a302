// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PrintModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPagedPaintDevice>

namespace mimble {

// Loads the print module from the program's own directory and lets its factory function make the
// printer. A failed load and a missing symbol both leave `choose` null and end in the same error
// return.
std::unique_ptr<QPagedPaintDevice> chooseModulePrinter(QWidget* parent, const QPageSize& paper, const QString& title,
                                                       QString& error)
{
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(PrintModuleName)));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    PrinterFactory choose = nullptr;
    if (module.load())
        choose = reinterpret_cast<PrinterFactory>(module.resolve(PrinterFactorySymbol));
    if (!choose) {
        error = module.errorString();
        return nullptr;
    }
    // The caller owns the printer; a null one leaves `error` as it was passed in.
    return std::unique_ptr<QPagedPaintDevice>(choose(parent, paper, title));
}

}  // namespace mimble

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PrintModule.h"

#include <QPrintDialog>
#include <QPrinter>

#include <memory>

// The module's one entry point, looked up by name when the module is loaded: Qt's print
// dialog, which offers the printers and a PDF file. The printer it gives is the caller's.
extern "C" Q_DECL_EXPORT QPagedPaintDevice* mimble_choose_printer(QWidget* parent, const QPageSize& paper,
                                                                  const QString& title)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(paper);
    printer->setDocName(title);
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer.release();
}

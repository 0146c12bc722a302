// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace mimble {

// Where a worksheet is printed: Qt's print dialog opens over `parent` with `paper`
// chosen and `title` as the document's name, and gives the printer (or PDF file) the
// user picked. Null when the user cancels
// or when printing is not available; then `error` says why, or stays empty for a cancel.
using PrinterChooser =
    std::function<std::unique_ptr<QPagedPaintDevice>(QWidget* parent, const QPageSize& paper, const QString& title,
                                                     QString& error)>;

// The chooser of the print module, loaded beside the program at the first print; it
// stays loaded for the rest of the run.
std::unique_ptr<QPagedPaintDevice> chooseModulePrinter(QWidget* parent, const QPageSize& paper, const QString& title,
                                                       QString& error);

// The interface of the module: a function that shows the dialog and makes the printer.
using PrinterFactory = QPagedPaintDevice* (*)(QWidget* parent, const QPageSize& paper, const QString& title);
inline constexpr char PrinterFactorySymbol[] = "mimble_choose_printer";
inline constexpr char PrintModuleName[] = "mimble_print";

}  // namespace mimble

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClassReport.h"

#include <QByteArray>
#include <QDate>

#include <vector>

namespace mimble::booktool {

// The class report as one printable HTML page: a row a player with its animal picture
// (each picture's SVG embedded once), each book's puzzles done, open and missed, the
// missed puzzles' names, the First steps stars and the last day played. UTF-8.
QByteArray reportPage(const std::vector<ReportRow>& rows, int dataFolders, QDate made);

// The same as CSV for a spreadsheet: a header line, then a line a row, UTF-8, CR LF line
// ends, quoted where a field needs it. A field that a spreadsheet would take for a formula
// (it begins with =, +, - or @) begins with an apostrophe.
QByteArray reportCsv(const std::vector<ReportRow>& rows);

}  // namespace mimble::booktool

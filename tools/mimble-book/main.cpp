// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "StandardOutput.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <iostream>
#include <memory>

int main(int argc, char* argv[])
{
    // Worksheets are painted with Qt GUI, which needs a platform; the offscreen one needs
    // no display, and the tool shows no window. Help needs none of it.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool paints = !args.empty() && args[0] == "sheet" && std::find(args.begin(), args.end(), "--help") == args.end()
                     && std::find(args.begin(), args.end(), "-h") == args.end();
    std::unique_ptr<QCoreApplication> app;
    if (paints) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    mimble::booktool::StandardOutput output;
    std::ostream out(&output);
    return mimble::booktool::runBookTool(args, std::cin, out, std::cerr);
}

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "StandardOutput.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    mimble::booktool::StandardOutput output;
    std::ostream out(&output);
    return mimble::booktool::runBookTool(args, std::cin, out, std::cerr);
}

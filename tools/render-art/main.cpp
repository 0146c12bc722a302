// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's artwork into PNG pictures:
//   render_art <svg folder> <output folder> <picture.png>...
// A composed picture (Scenes.cpp) is drawn from its scene; any other picture is the SVG of
// the same name at its own size, on a transparent background.
#include "ArtFolder.h"
#include "Scenes.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <stdexcept>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: render_art <svg folder> <output folder> <picture.png>...\n");
        return 2;
    }
    const ArtFolder art(args.at(1));
    const QDir output(args.at(2));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_art: cannot create %s\n", qPrintable(args.at(2)));
        return 1;
    }
    try {
        for (qsizetype i = 3; i < args.size(); ++i) {
            const QString name = QFileInfo(args.at(i)).completeBaseName();
            QImage picture = composedPicture(art, name);
            if (picture.isNull())
                picture = art.render(name);
            if (!picture.save(output.filePath(args.at(i))))
                throw std::runtime_error("cannot write " + output.filePath(args.at(i)).toStdString());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "render_art: %s\n", error.what());
        return 1;
    }
    return 0;
}

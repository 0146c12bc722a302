// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's artwork into PNG pictures:
//   render_art <svg folder> <output folder> <picture.png>...
// A composed picture (src/render/painting/Scenes.cpp) is drawn from its scene; any other
// picture is the SVG of the same name at its own size, on a transparent background.
// A name such as "piece-king@1.5x.png" asks for the picture at device pixel ratio 1.5.
#include "render/painting/ArtFolder.h"
#include "render/painting/Scenes.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <stdexcept>

using namespace mimble;

namespace {

struct Request {
    QString name;
    qreal ratio = 1;
};

Request parse(const QString& fileName)
{
    const QString base = QFileInfo(fileName).completeBaseName();
    const qsizetype at = base.lastIndexOf(QLatin1Char('@'));
    if (at < 0)
        return {base, 1};
    bool ok = false;
    const qreal ratio = base.mid(at + 1).chopped(1).toDouble(&ok);
    if (!ok || ratio < 1 || !base.endsWith(QLatin1Char('x')))
        throw std::runtime_error("no device pixel ratio in " + fileName.toStdString());
    return {base.left(at), ratio};
}

}  // namespace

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
            const Request request = parse(args.at(i));
            QImage picture = composedPicture(art, request.name, request.ratio);
            if (picture.isNull())
                picture = art.render(request.name, request.ratio);
            if (!picture.save(output.filePath(args.at(i))))
                throw std::runtime_error("cannot write " + output.filePath(args.at(i)).toStdString());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "render_art: %s\n", error.what());
        return 1;
    }
    return 0;
}

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's artwork into pictures:
//   render_art <svg folder> <output folder> <picture.png | picture.pixels>...
// A composed picture (src/render/painting/Scenes.cpp) is drawn from its scene; any other
// picture is the SVG of the same name at its own size, on a transparent background.
// A name such as "piece-king@1.5x.png" asks for the picture at device pixel ratio 1.5.
// A ".png" name is written as PNG, a ".pixels" name as the pixel file the program embeds.
#include "render/painting/ArtFolder.h"
#include "render/painting/PixelFile.h"
#include "render/painting/Scenes.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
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

bool write(const QImage& picture, const QString& path)
{
    if (!path.endsWith(QLatin1String(".pixels")))
        return picture.save(path);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(pixelFile(picture)) >= 0 && file.commit();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: render_art <svg folder> <output folder> <picture.png | picture.pixels>...\n");
        return 2;
    }
    const ArtFolder art(args.at(1));
    const QDir output(args.at(2));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_art: cannot create %s\n", qPrintable(args.at(2)));
        return 1;
    }
    try {
        // The same picture asked for in both forms one after the other is rendered once.
        QString renderedBase;
        QImage picture;
        for (qsizetype i = 3; i < args.size(); ++i) {
            const QString base = QFileInfo(args.at(i)).completeBaseName();
            if (base != renderedBase) {
                const Request request = parse(args.at(i));
                picture = composedPicture(art, request.name, request.ratio);
                if (picture.isNull())
                    picture = art.render(request.name, request.ratio);
                renderedBase = base;
            }
            if (!write(picture, output.filePath(args.at(i))))
                throw std::runtime_error("cannot write " + output.filePath(args.at(i)).toStdString());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "render_art: %s\n", error.what());
        return 1;
    }
    return 0;
}

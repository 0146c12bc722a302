#include "shows/SoundFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace mimble {

QString soundPath(const QString& baseName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(baseName + QStringLiteral(".wav"));
}

}  // namespace mimble

#include "windows/ViewerModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace mimble {

ViewerFactory loadViewerModule(QString* error)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QStringList places = {programDir.path(), programDir.filePath(QStringLiteral(MIMBLE_VIEWER_INSTALL_DIR))};
    QString reasons;
    for (const QString& place : places) {
        QLibrary module(QDir(place).filePath(QLatin1String(ViewerModuleName)));
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (!module.load()) {
            reasons += module.errorString() + QLatin1Char('\n');
            continue;
        }
        if (auto factory = reinterpret_cast<ViewerFactory>(module.resolve(ViewerFactorySymbol)))
            return factory;
        reasons += module.errorString() + QLatin1Char('\n');
    }
    if (error)
        *error = reasons.trimmed();
    return nullptr;
}

}  // namespace mimble

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ViewerModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>

#include <memory>

// Qt's own setter of the application-wide shared OpenGL context, which Qt GUI exports
// without a public header. Qt WebEngine's own set-up makes its shared context through it
// and declares it the same way; the desktop test shows a page drawn with it.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace mimble {

namespace {

QOpenGLContext* ownShareContext = nullptr;

void dropShareContext()
{
    if (QOpenGLContext::globalShareContext() == ownShareContext)
        qt_gl_set_global_share_context(nullptr);
    delete ownShareContext;
    ownShareContext = nullptr;
}

void prepareWebEngineGraphics()
{
    // Qt makes this context at start-up when Qt::AA_ShareOpenGLContexts is set before the
    // application object, and that loads the OpenGL driver (tens of megabytes) for a
    // viewer most runs never open. Made here instead, before the web engine library is
    // loaded, it is there when the web engine looks for it, and pages are drawn with
    // OpenGL as before. Where no context can be made the web engine draws in software.
    if (QOpenGLContext::globalShareContext() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    auto context = std::make_unique<QOpenGLContext>();
    if (!context->create())
        return;
    ownShareContext = context.release();
    qt_gl_set_global_share_context(ownShareContext);
    qAddPostRoutine(dropShareContext);
    // Qt::AA_ShareOpenGLContexts stays off: set now, Qt only warns that it comes too late.
    // The OpenGL windows Qt makes from now on share with the context all the same; the
    // attribute would only keep a web view's resources when it moves to another window.
}

}  // namespace

ViewerFactory loadViewerModule(QString* error)
{
    prepareWebEngineGraphics();
    // Built and installed beside the program.
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(ViewerModuleName)));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    ViewerFactory factory = nullptr;
    if (module.load())
        factory = reinterpret_cast<ViewerFactory>(module.resolve(ViewerFactorySymbol));
    if (!factory && error)
        *error = module.errorString();
    return factory;
}

}  // namespace mimble

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SoundModule.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>

#include <utility>

namespace mimble {

ModuleSoundPlayer::ModuleSoundPlayer(QString folder) : folder_(std::move(folder)) {}

ModuleSoundPlayer::~ModuleSoundPlayer() = default;

bool ModuleSoundPlayer::load()
{
    if (output_ || failed_)
        return bool(output_);
    const QString folder = folder_.isEmpty() ? QCoreApplication::applicationDirPath() : folder_;
    QLibrary module(QDir(folder).filePath(QLatin1String(SoundModuleName)));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    SoundPlayerFactory create = nullptr;
    if (module.load())
        create = reinterpret_cast<SoundPlayerFactory>(module.resolve(SoundFactorySymbol));
    if (create)
        output_.reset(create());
    if (!output_) {
        qWarning("No sound output: %s", qPrintable(module.errorString()));
        failed_ = true;
    }
    return bool(output_);
}

void ModuleSoundPlayer::play(const QString& path)
{
    if (load())
        output_->play(path);
    else
        alert();
}

void ModuleSoundPlayer::stop()
{
    if (output_)
        output_->stop();
}

void ModuleSoundPlayer::alert()
{
    QApplication::beep();
}

}  // namespace mimble

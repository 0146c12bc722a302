// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SoundModule.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>

#include <utility>

namespace mimble {

namespace {

// Loads the module (once; later calls find it loaded) and makes one of its objects with
// the factory `symbol`; null, with a warning, when that fails.
template <typename Made>
std::unique_ptr<Made> makeFromModule(const QString& folder, const char* symbol)
{
    QLibrary module(QDir(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder)
                        .filePath(QLatin1String(SoundModuleName)));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    using Factory = Made* (*)();
    Factory create = nullptr;
    if (module.load())
        create = reinterpret_cast<Factory>(module.resolve(symbol));
    std::unique_ptr<Made> made(create ? create() : nullptr);
    if (!made)
        qWarning("No sound output: %s", qPrintable(module.errorString()));
    return made;
}

}  // namespace

ModuleSoundPlayer::ModuleSoundPlayer(QString folder) : folder_(std::move(folder)) {}

ModuleSoundPlayer::~ModuleSoundPlayer() = default;

void ModuleSoundPlayer::play(const QString& path)
{
    if (!output_ && !failed_) {
        output_ = makeFromModule<SoundPlayer>(folder_, SoundFactorySymbol);
        failed_ = !output_;
    }
    if (output_)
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

ModuleSpeaker::ModuleSpeaker(QString folder) : folder_(std::move(folder)) {}

ModuleSpeaker::~ModuleSpeaker() = default;

void ModuleSpeaker::say(const QString& text)
{
    if (!voice_ && !failed_) {
        voice_ = makeFromModule<Speaker>(folder_, SpeakerFactorySymbol);
        failed_ = !voice_;
    }
    if (voice_)
        voice_->say(text);
}

void ModuleSpeaker::stop()
{
    if (voice_)
        voice_->stop();
}

}  // namespace mimble

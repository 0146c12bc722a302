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
    // The made object's code, its destructor included, lives in the module, which must therefore
    // outlast this local QLibrary; the hint, set before load(), keeps even an unload() from
    // removing it.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    using Factory = Made* (*)();
    Factory create = nullptr;
    if (module.load())
        create = reinterpret_cast<Factory>(module.resolve(symbol));
    // Stays null when the load fails, the symbol is missing or the factory returns null; otherwise
    // this owns the object and deletes it through Made's virtual destructor.
    std::unique_ptr<Made> made(create ? create() : nullptr);
    if (!made)
        qWarning("No sound output: %s", qPrintable(module.errorString()));
    return made;
}

}  // namespace

// Defined here rather than in the header, so a call from another source file for a new type would
// not link.
template <typename Made>
Made* ModuleObject<Made>::get()
{
    if (!made_ && !failed_) {
        made_ = makeFromModule<Made>(folder_, symbol_);
        failed_ = !made_;
    }
    return made_.get();
}

ModuleSoundPlayer::ModuleSoundPlayer(QString folder) : output_(std::move(folder), SoundFactorySymbol) {}

ModuleSoundPlayer::~ModuleSoundPlayer() = default;

void ModuleSoundPlayer::play(const QString& path)
{
    if (SoundPlayer* output = output_.get())
        output->play(path);
    else
        alert();
}

void ModuleSoundPlayer::stop()
{
    // made() rather than get(): stopping before the first sound must not load the module.
    if (SoundPlayer* output = output_.made())
        output->stop();
}

void ModuleSoundPlayer::alert()
{
    QApplication::beep();
}

ModuleSpeaker::ModuleSpeaker(QString folder) : voice_(std::move(folder), SpeakerFactorySymbol) {}

ModuleSpeaker::~ModuleSpeaker() = default;

void ModuleSpeaker::say(const QString& text)
{
    if (Speaker* voice = voice_.get())
        voice->say(text);
}

void ModuleSpeaker::stop()
{
    if (Speaker* voice = voice_.made())
        voice->stop();
}

bool ModuleSpeaker::speaking() const
{
    // Asking must not load the module either, so before the first phrase, or after a failed load,
    // the answer is false.
    const Speaker* voice = voice_.made();
    return voice && voice->speaking();
}

}  // namespace mimble

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMimble.h"
#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "platform/Language.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramLauncher.h"
#include "platform/RandomSource.h"
#include "platform/SettingsStore.h"
#include "platform/SoundModule.h"
#include "windows/RegistryFile.h"
#ifdef Q_OS_WIN
#include "windows/WindowsRegistry.h"
#endif

#include <QApplication>
#include <QDateTime>

using namespace mimble;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mimble"));
    // The desktop's language, before any window is made; English loads nothing.
    const Translations translations(desktopLanguage());

    SteadyClock clock;
    EventPump pump(clock);
    DialogMessageBoxes messages;
    SettingsStore settings;
    ModuleSoundPlayer sound;
    ModuleSpeaker speech;
    ProcessLauncher launcher;
    // The words of encouragement differ from one run to the next.
    XorshiftRandom random(std::uint32_t(QDateTime::currentMSecsSinceEpoch()));
#ifdef Q_OS_WIN
    WindowsRegistry registry;
#else
    RegistryFile registry(settings.readRegistryFilePath());
#endif

    frmMimble window(Platform{pump, messages, settings, sound, speech, launcher, registry, random});
    messages.setOwner(&window);
    QObject::connect(&window, &frmMimble::programEnded, &app, [] { QApplication::exit(0); });
    window.start();
    if (window.ended())
        return 0;
    return QApplication::exec();
}

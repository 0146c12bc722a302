// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMimble.h"
#include "books/BookFile.h"
#include "course/Course.h"
#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "platform/Language.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramLauncher.h"
#include "platform/RandomSource.h"
#include "platform/SettingsStore.h"
#include "platform/SoundModule.h"
#include "render/Artwork.h"
#include "players/PlayerChooser.h"
#include "players/PlayerSession.h"
#include "players/PlayerStart.h"
#include "windows/RegistryFile.h"
#ifdef Q_OS_WIN
#include "windows/WindowsRegistry.h"
#endif

#include <QApplication>
#include <QDateTime>
#include <QDir>

#include <cstdio>

using namespace mimble;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mimble"));
    // The desktop's language, before any window is made; English loads nothing.
    const Translations translations(desktopLanguage());
#ifndef NDEBUG
    // The course is data: a debug build reads and checks it at once, so that a fault in
    // its file shows the moment it is made.
    const course::CourseLoad course = course::loadCourse();
    QStringList courseFaults = course.faults;
    if (!course.problem.isEmpty())
        courseFaults.append(course.problem);
    for (const QString& fault : courseFaults)
        std::fprintf(stderr, "mimble: course: %s\n", qPrintable(fault));
#endif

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

    // The program starts in its data folder, which holds the players' folders; it then
    // runs in the folder of the player who plays.
    BookFileWriter writer;
    PlayerFolders folders(QDir::currentPath(), settings, writer);
    PlayerSession session{folders, QString(), {}};
    const PlayerStart start = PlayerStart::decide(QApplication::arguments(), folders);
    if (start.kind == PlayerStart::Kind::Refuse) {
        std::fprintf(stderr, "%s\n", qPrintable(start.message));
        return PlayerStart::RefusedStatus;
    }
    session.playing = start.player;
    if (start.kind == PlayerStart::Kind::Choose) {
        PlayerChooser chooser({folders, settings, speech, messages, session.sample()});
        chooser.setWindowIcon(Artwork::programIcon());
        if (chooser.exec() != QDialog::Accepted || !chooser.chosen())
            return 0;
        session.playing = *chooser.chosen();
    }
    if (!session.playing.home) {
        QString error;
        if (!PlayerStart::enter(folders, session.playing, session.sample(), error)) {
            messages.show(error);
            return 1;
        }
    }

    frmMimble window(Platform{pump, messages, settings, sound, speech, launcher, registry, random});
    window.setPlayerSession(&session);
    messages.setOwner(&window);
    QObject::connect(&window, &frmMimble::programEnded, &app, [] { QApplication::exit(0); });
    window.start();
    if (window.ended())
        return 0;
    return QApplication::exec();
}

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace mimble {

class EventPump;
class MessageBoxes;
class SettingsStore;
class SoundPlayer;
class Speaker;
class ProgramLauncher;
class RandomSource;
class Registry;

// The seam to the operating system, handed to the main window by whoever builds it:
// the program passes the real services, tests pass fakes.
struct Platform {
    EventPump& pump;
    MessageBoxes& messages;
    SettingsStore& settings;
    SoundPlayer& sound;
    Speaker& speech;  // the play window's voice; the main window does not speak
    ProgramLauncher& launcher;
    Registry& registry;
    RandomSource& random;  // picks the play window's words of encouragement
};

}  // namespace mimble

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace mimble {

// What a player's own settings file holds (SettingsStore::PlayerFileName in its folder).
// Empty or missing parts are left as they are when written.
struct PlayerSettings {
    QString name;     // [Player] name: kept for the data folder's own player only; the
                      // other players are named by their folders
    QString picture;  // [Player] picture: the animal picture's name
    std::optional<bool> speak;  // [Play] speak
};

// The window placement the web viewer keeps between runs, in twips.
struct ViewerPlacement {
    std::optional<float> left, top, width, height;
};

// Every key, default and conversion of the per-user settings store lives here;
// nothing else touches QSettings. Each application name is one file:
// $XDG_CONFIG_HOME/<application>.conf, sections are groups, values are plain text.
// A file holding a value QSettings would rebuild as an object (IniStoredObjects.h) reads
// as missing, and is set aside whole as "<file>.damaged" when a value is next written.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Application "Mimble", section "Startup".
    QString readPieceSet() const;      // key "pieces": "Standard" when missing or empty
    float readDragSpeed() const;       // key "speed": 0 when missing, empty or unusable
                                       // (not a number, below 0, above 1 second)
    void writeDragSpeed(float speed);  // stored at once as its decimal text

    // Application "Mimble", section "System", key "registry": the registry export file
    // standing in for the machine registry; $XDG_CONFIG_HOME/mimble/system.reg when
    // missing or empty.
    QString readRegistryFilePath() const;

    // Application "Mimble", section "Feedback", key "address": the feedback page to open
    // instead of the one installed with the program (a distribution's own page, say);
    // empty when missing.
    QString readFeedbackAddress() const;

    // Whether the play window speaks, "1" or "0"; on when missing, only "0" turns it off.
    // It belongs to the player: key "speak" of section "Play" in the player settings file
    // of the player's folder (by default the folder the program runs in). A folder
    // without that file (a single player, as before there were players) keeps it in
    // application "Mimble", section "Play".
    bool readSpeak(const QString& playerFolder = QStringLiteral(".")) const;
    void writeSpeak(bool speak, const QString& playerFolder = QStringLiteral("."));

    // A player's own settings file, in the player's folder. Its values are plain text as
    // in the other files; a file holding a stored object reads as empty.
    static inline const QString PlayerFileName = QStringLiteral("player.conf");
    static bool hasPlayerFile(const QString& playerFolder);
    PlayerSettings readPlayerSettings(const QString& playerFolder) const;
    // Writes the parts given, all in one go; false when the file could not be written.
    bool writePlayerSettings(const QString& playerFolder, const PlayerSettings& settings);

    // Application "Darara r Uvire", section "Settings": MainLeft, MainTop, MainWidth,
    // MainHeight. A value that is missing or not a number is left out.
    ViewerPlacement readViewerPlacement() const;
    void writeViewerPlacement(float left, float top, float width, float height);

protected:
    static QString playerFile(const QString& playerFolder);

    virtual QString read(const QString& application, const QString& section, const QString& key,
                         const QString& fallback) const;
    // Several keys of one section with one look at the files, in the order of `keys`.
    virtual QStringList readKeys(const QString& application, const QString& section, const QStringList& keys,
                                 const QString& fallback) const;
    virtual void write(const QString& application, const QString& section, const QString& key,
                       const QString& value);
    // The same for a settings file named by its path; `values` are (section/key, value)
    // pairs written together. False when the file could not be written.
    virtual QString readFile(const QString& path, const QString& section, const QString& key,
                             const QString& fallback) const;
    virtual bool writeFile(const QString& path, const QList<std::pair<QString, QString>>& values);
};

}  // namespace mimble

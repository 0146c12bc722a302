// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace mimble {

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

    // Application "Mimble", section "Play", key "speak": whether the play window speaks,
    // "1" or "0". On when missing; only "0" turns it off.
    bool readSpeak() const;
    void writeSpeak(bool speak);

    // Application "Darara r Uvire", section "Settings": MainLeft, MainTop, MainWidth,
    // MainHeight. A value that is missing or not a number is left out.
    ViewerPlacement readViewerPlacement() const;
    void writeViewerPlacement(float left, float top, float width, float height);

protected:
    virtual QString read(const QString& application, const QString& section, const QString& key,
                         const QString& fallback) const;
    // Several keys of one section with one look at the files, in the order of `keys`.
    virtual QStringList readKeys(const QString& application, const QString& section, const QStringList& keys,
                                 const QString& fallback) const;
    virtual void write(const QString& application, const QString& section, const QString& key,
                       const QString& value);
};

}  // namespace mimble

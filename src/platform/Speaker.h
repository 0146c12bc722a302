// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace mimble {

// Speaks a phrase aloud in the background: `say` returns at once, and a new phrase cuts
// off the one that is still being spoken. Without a voice nothing is heard and nothing
// is reported.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void say(const QString& text) = 0;
    virtual void stop() = 0;
    // Whether a phrase is still being heard; a speaker that cannot tell says no, so that
    // nobody ever waits for it.
    virtual bool speaking() const { return false; }
};

// Test double: records what was said and how often speaking was stopped.
class RecordedSpeaker final : public Speaker {
public:
    void say(const QString& text) override { said.append(text); }
    void stop() override { ++stops; }
    bool speaking() const override { return talking; }
    QStringList said;
    int stops = 0;
    bool talking = false;  // what speaking() reports; tests set it
};

}  // namespace mimble

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace mimble {

inline const QString ApplicationTitle = QStringLiteral("Darara r Uvire");

// Messages to the user: a box with one OK button that returns when it is closed.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(const QString& text, const QString& caption = ApplicationTitle) = 0;
};

// The real message box, without an icon, closed by Enter.
class DialogMessageBoxes final : public MessageBoxes {
public:
    explicit DialogMessageBoxes(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    void show(const QString& text, const QString& caption = ApplicationTitle) override;

private:
    QWidget* owner_;
};

// Test double: records every message and returns at once.
class RecordedMessageBoxes final : public MessageBoxes {
public:
    void show(const QString& text, const QString& caption = ApplicationTitle) override
    {
        texts.append(text);
        captions.append(caption);
    }
    QStringList texts;
    QStringList captions;
};

}  // namespace mimble

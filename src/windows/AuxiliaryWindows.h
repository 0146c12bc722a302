#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace mimble {

struct Platform;

// The About box and the web viewer of the main window: created when first shown,
// closed by the user, gone with the main window.
class AuxiliaryWindows final : public QObject {
    Q_OBJECT
public:
    AuxiliaryWindows(const Platform& platform, QWidget* owner);
    ~AuxiliaryWindows() override;

    void showAbout();
    void showFeedback(const QString& address);
};

}  // namespace mimble

#include "windows/AuxiliaryWindows.h"

#include <QWidget>

namespace mimble {

AuxiliaryWindows::AuxiliaryWindows(const Platform&, QWidget* owner) : QObject(owner) {}
AuxiliaryWindows::~AuxiliaryWindows() = default;
void AuxiliaryWindows::showAbout() {}
void AuxiliaryWindows::showFeedback(const QString&) {}

}  // namespace mimble

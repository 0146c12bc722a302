#include "windows/RegistryFile.h"

namespace mimble {

QString RegistryFile::defaultPath() { return QString(); }

bool RegistryFile::query(std::uint32_t, const QString&, const QString&, Value&) const { return false; }

}  // namespace mimble

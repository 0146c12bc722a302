#pragma once

#include "platform/Registry.h"

namespace mimble {

// A registry read from an export file in the standard .reg text format.
class RegistryFile final : public Registry {
public:
    explicit RegistryFile(QString path) : path_(std::move(path)) {}
    static QString defaultPath();
    bool query(std::uint32_t root, const QString& key, const QString& name, Value& value) const override;

private:
    QString path_;
};

}  // namespace mimble

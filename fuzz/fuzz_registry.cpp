// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registry export reader over any bytes: queries through the file never crash and find
// what a parse of the same bytes in memory finds.
#include "FuzzCheck.h"

#include "windows/RegistryExport.h"
#include "windows/RegistryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

using namespace mimble;

namespace {

QString registryPath;

struct Query {
    std::uint32_t root;
    const char* key;
    const char* name;
};

constexpr Query Queries[] = {
    {HKEY_LOCAL_MACHINE_ROOT, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"},
    {HKEY_LOCAL_MACHINE_ROOT, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO"},
    {HKEY_LOCAL_MACHINE_ROOT, "\\software\\mimble\\test\\", ""},
    {0x80000001u, "a", "b"},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir folder;
    registryPath = QDir(folder.path()).filePath(QStringLiteral("system.reg"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QFile file(registryPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    const RegistryFile registry(registryPath);
    const RegistryExport parsed = RegistryExport::parse(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const Query& query : Queries) {
        const QString key = QString::fromLatin1(query.key), name = QString::fromLatin1(query.name);
        Registry::Value value;
        const bool found = registry.query(query.root, key, name, value);
        const Registry::Value* expected = parsed.find(query.root, key, name);
        FUZZ_CHECK(found == (expected != nullptr));
        if (found)
            FUZZ_CHECK(value.type == expected->type && value.data == expected->data);
    }
    return 0;
}

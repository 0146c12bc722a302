// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Settings readers over settings files holding any bytes: nothing crashes, the speed is
// a pause a glide can use (0 to 1 second a frame, 0 for none stored), the viewer
// placement holds finite numbers, the piece set is never empty.
#include "FuzzCheck.h"

#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <optional>

using namespace mimble;

namespace {

QTemporaryDir* configFolder = nullptr;

void writeSettingsFile(const QString& name, const QByteArray& bytes)
{
    QFile file(QDir(configFolder->path()).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(bytes);
    // The settings layer keeps parsed files while their time and size stay the same;
    // a new time for every input makes it read the new bytes.
    static qint64 stamp = 0;
    file.setFileTime(QDateTime::fromMSecsSinceEpoch(1'000'000'000'000 + ++stamp * 1000),
                     QFileDevice::FileModificationTime);
}

bool finiteOrMissing(const std::optional<float>& value) { return !value || std::isfinite(*value); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    configFolder = new QTemporaryDir;
    // Read once by the settings layer, so it is set before the first settings object.
    qputenv("XDG_CONFIG_HOME", configFolder->path().toLocal8Bit());
    // Every read opens the settings anew and compares the files' times in local time;
    // in UTC that needs no look at the zone file each time.
    qputenv("TZ", "UTC");
    return 0;
}

// Each read opens the settings anew (the store's check for stored objects reads the
// file, then QSettings reads it again), which costs far more than writing or parsing
// the file: an input fills one file and one reader runs, chosen by the input's length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const SettingsStore settings;
    if (size % 4 == 1) {
        writeSettingsFile(QStringLiteral("Darara r Uvire.conf"), bytes);
        const ViewerPlacement placement = settings.readViewerPlacement();
        FUZZ_CHECK(finiteOrMissing(placement.left) && finiteOrMissing(placement.top));
        FUZZ_CHECK(finiteOrMissing(placement.width) && finiteOrMissing(placement.height));
        return 0;
    }
    writeSettingsFile(QStringLiteral("Mimble.conf"), bytes);
    if (size % 4 == 0) {
        const float speed = settings.readDragSpeed();
        FUZZ_CHECK(speed >= 0.0f && speed <= 1.0f);
    } else if (size % 4 == 2) {
        FUZZ_CHECK(!settings.readPieceSet().isEmpty());
    } else {
        settings.readRegistryFilePath();
    }
    return 0;
}

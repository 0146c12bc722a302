// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/CourseStars.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

/* TRANSLATOR mimble::CourseStars
   Messages to a parent when the file that keeps a child's stars of the course "First
   steps" cannot be read or written. %1 is the file, %2 the system's reason. */

namespace mimble::course {

namespace {

constexpr char Header[] = "# Mimble and Chess, first steps: the best stars of each level played (1 to 3).\n";
constexpr int LockWaitMs = 2000;

void raise(CourseStars::Stars& stars, const QString& id, int count)
{
    const auto it = std::find_if(stars.begin(), stars.end(), [&](const auto& entry) { return entry.first == id; });
    if (it == stars.end())
        stars.emplace_back(id, count);
    else
        it->second = std::max(it->second, count);
}

// The lines that can be read; `damaged` when any other line is there.
CourseStars::Stars parse(const QByteArray& bytes, bool& damaged)
{
    static const QRegularExpression line(QStringLiteral("^([a-z]+(?:-[a-z]+)*-[1-9][0-9]*)[ \\t]+([123])$"));
    CourseStars::Stars stars;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString text = QString::fromUtf8(raw).trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch()) {
            damaged = true;
            continue;
        }
        raise(stars, match.captured(1), match.captured(2).toInt());
    }
    return stars;
}

QByteArray text(const CourseStars::Stars& stars)
{
    QByteArray bytes(Header);
    for (const auto& [id, count] : stars)
        bytes += id.toUtf8() + ' ' + QByteArray::number(count) + '\n';
    return bytes;
}

}  // namespace

CourseStars::Reading CourseStars::read(const QString& playerFolder)
{
    Reading reading;
    QFile file(QDir(playerFolder).filePath(FileName));
    if (!file.exists())
        return reading;
    if (!file.open(QIODevice::ReadOnly)) {
        reading.readable = false;
        reading.problem = tr("The stars file %1 cannot be read (%2). The course opens without its stars, "
                             "and new stars are not written over the file.")
                              .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
        return reading;
    }
    reading.stars = parse(file.readAll(), reading.damaged);
    if (reading.damaged)
        reading.problem = tr("Some lines of the stars file %1 could not be read. The stars of the other lines are kept.")
                              .arg(QDir::toNativeSeparators(file.fileName()));
    return reading;
}

CourseStars::CourseStars(QString playerFolder) : folder_(std::move(playerFolder))
{
    Reading reading = read(folder_);
    stars_ = std::move(reading.stars);
    problem_ = reading.problem;
    readable_ = reading.readable;
}

QString CourseStars::path() const { return QDir(folder_).filePath(FileName); }

int CourseStars::stars(const QString& levelId) const
{
    const auto it = std::find_if(stars_.begin(), stars_.end(), [&](const auto& entry) { return entry.first == levelId; });
    return it == stars_.end() ? 0 : it->second;
}

bool CourseStars::record(const QString& levelId, int stars, QString& problem)
{
    raise(stars_, levelId, std::clamp(stars, 1, 3));
    const QString native = QDir::toNativeSeparators(path());
    QLockFile lock(path() + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMs)) {
        problem = lock.error() == QLockFile::LockFailedError
            ? tr("The stars file %1 is in use by another program. The new stars are kept while the program runs.").arg(native)
            : tr("The stars could not be written to %1 (%2). They are kept while the program runs.")
                  .arg(native, tr("the folder cannot be written"));
        return false;
    }
    // Read again under the lock: another program may have written stars since.
    const Reading now = read(folder_);
    if (!now.readable) {
        problem = now.problem;
        return false;
    }
    if (now.damaged && !keepDamagedCopy(problem))
        return false;
    Stars merged = now.stars;
    for (const auto& [id, count] : stars_)
        raise(merged, id, count);

    // commit() does not notice a failed flush of the buffered tail: flush first, so that
    // a full disk never leaves a cut file in place of the whole one.
    QSaveFile file(path());
    const QByteArray bytes = text(merged);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        problem = tr("The stars could not be written to %1 (%2). They are kept while the program runs.")
                      .arg(native, file.errorString());
        file.cancelWriting();
        return false;
    }
    stars_ = std::move(merged);
    return true;
}

// A damaged file is copied aside once before it is replaced, so that nothing in it is lost.
bool CourseStars::keepDamagedCopy(QString& problem) const
{
    const QString copy = QDir(folder_).filePath(DamagedName);
    if (QFileInfo::exists(copy) || QFile::copy(path(), copy))
        return true;
    problem = tr("The stars file %1 is damaged and could not be copied aside, so it is not written over. "
                 "The new stars are kept while the program runs.")
                  .arg(QDir::toNativeSeparators(path()));
    return false;
}

}  // namespace mimble::course

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassReport.h"

#include "books/BookFile.h"
#include "platform/SettingsStore.h"
#include "players/PlayerFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <limits>

namespace mimble::booktool {

namespace {

// Builds the class report by reading each data folder's players, their course stars and their
// puzzle books. classReport gives one row to a folder it cannot use and otherwise one row per
// player, which playerRow fills from courseProgress and the book file. Trouble is not thrown or
// returned apart: it becomes the row's problem text, and whatever was read before it stays in the
// row.
const QString StarsFile = QStringLiteral("course-stars.txt");
constexpr qint64 LargestStarsFile = 256 * 1024;  // far more than a course of any length

// A missing file gives a null date, which sorts before every valid one, so std::max in playerRow
// picks the date that exists, or null when neither does.
QDate changedOn(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() ? file.lastModified().date() : QDate();
}

ReportRow playerRow(const QString& dataFolder, const Player& player)
{
    ReportRow row{dataFolder, player.name, player.picture, {}, {}, {}, player.problem};
    // A player that already comes with a problem keeps that text, and neither stars nor book are
    // looked at.
    if (!row.problem.isEmpty())
        return row;
    row.course = courseProgress(player.folder);
    const QString book = PlayerFolders::bookOf(player);
    row.lastPlayed = std::max(changedOn(book), row.course ? changedOn(QDir(player.folder).filePath(StarsFile)) : QDate());
    // The course and the last day are filled in by now, so a player without a book still shows
    // them.
    if (!QFileInfo::exists(book)) {
        row.problem = QStringLiteral("no puzzle book yet: the program was not started for this player");
        return row;
    }
    // The largest int as the limit lets records beyond the program's own table count too.
    const BookFileContents contents = readBookFile(book, std::numeric_limits<int>::max());
    if (!contents.opened) {
        row.problem = QStringLiteral("the puzzle book cannot be read: ") + contents.error;
        return row;
    }
    row.books = bookProgress(contents.records);
    // The progress from the readable records stays in the row; the text only says that it is not
    // the whole book.
    if (contents.linesSkipped || contents.lineEndsHideRecords)
        row.problem = QStringLiteral("part of the puzzle book cannot be read (its line ends); "
                                     "\"mimble-book check\" tells why");
    return row;
}

}  // namespace

std::optional<CourseProgress> courseProgress(const QString& playerFolder)
{
    QFile file(QDir(playerFolder).filePath(StarsFile));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QHash<QString, int> best;
    for (const QByteArray& raw : file.read(LargestStarsFile).split('\n')) {
        // simplified() drops a CR at the end and folds runs of blanks into one space, so a proper
        // line splits into exactly two parts.
        const QString line = QString::fromUtf8(raw).simplified();
        const QStringList parts = line.split(QLatin1Char(' '));
        if (line.startsWith(QLatin1Char('#')) || parts.size() != 2 || !parts[0].contains(QLatin1Char('-')))
            continue;
        bool number = false;
        const int stars = parts[1].toInt(&number);
        // value() gives 0 for a level not seen yet. The lines "a-1 2", "a-1 3" and "b-1 1" leave 3
        // and 1: 4 stars on 2 levels.
        if (number && stars >= 1 && stars <= 3)
            best[parts[0]] = std::max(best.value(parts[0]), stars);
    }
    CourseProgress progress;
    for (const int stars : std::as_const(best))
        progress.stars += stars;
    progress.levels = int(best.size());
    return progress;
}

std::vector<ReportRow> classReport(const QStringList& dataFolders)
{
    std::vector<ReportRow> rows;
    SettingsStore settings;
    BookFileWriter unused;  // the folders are only read
    for (const QString& folder : dataFolders) {
        const QFileInfo info(folder);
        ReportRow row{folder, {}, {}, {}, {}, {}, {}};
        // The checks run from the general to the particular, so the first that fails names the
        // real cause. A folder needs the execute permission as well, or the files inside cannot be
        // reached.
        if (!info.exists())
            row.problem = QStringLiteral("there is no such folder");
        else if (!info.isDir())
            row.problem = QStringLiteral("this is no folder");
        else if (!info.isReadable() || !info.isExecutable())
            row.problem = QStringLiteral("the folder cannot be read");
        if (!row.problem.isEmpty()) {
            rows.push_back(row);
            continue;
        }
        for (const Player& player : PlayerFolders(folder, settings, unused).players())
            rows.push_back(playerRow(folder, player));
    }
    return rows;
}

}  // namespace mimble::booktool

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Several programs mark puzzles of one book at the same time, as in a school where a
// child plays on two computers with one home folder, or a parent marks a puzzle while the
// child plays: two run the play window's mark writer (mark_writer), two run
// `mimble-book mark` once for each puzzle. Each round deals the book's hundred puzzles
// among them at random; after the round every puzzle carries the mark of that round, and
// nothing else of the book has changed.
#include "books/BookFile.h"
#include "books/BookRecord.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace {

struct Place {
    int book;
    int puzzle;
    qsizetype markAt;  // where the puzzle's mark is in the file
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class MarksStressTest : public QObject {
    Q_OBJECT

private slots:
    void everyMarkOfSeveralWritersIsKept()
    {
        // In memory where the system offers it: every change waits for the disk twice
        // (the lock file and the new book are synced), which is the test's whole cost.
        QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/marks-XXXXXX")
                                                                             : QString());
        QVERIFY(dir.isValid());
        const QString book = dir.filePath(QStringLiteral("boards.txt"));
        QVERIFY(QFile::copy(QStringLiteral(MIMBLE_RUNTIME_DIR "/sample/boards.txt"), book));
        QByteArray expected = readAll(book);

        std::vector<Place> places;
        const mimble::BookFileContents contents = mimble::parseBookFile(expected, std::numeric_limits<int>::max());
        int counts[6] = {};
        for (std::size_t i = 0; i < contents.records.size(); ++i) {
            const int b = contents.records[i].bookNumber();
            places.push_back({b, ++counts[b], qsizetype(contents.recordStarts[i] + mimble::BookRecord::ReadWidth - 1)});
        }
        QCOMPARE(places.size(), std::size_t(100));

        const quint32 seed = QRandomGenerator::global()->generate();
        std::mt19937 random(seed);
        constexpr int Rounds = 4;
        for (int round = 1; round <= Rounds; ++round) {
            const bool missed = round % 2 == 1;
            std::shuffle(places.begin(), places.end(), random);
            const auto share = [&](int from, int to) { return std::vector<Place>(places.begin() + from, places.begin() + to); };

            std::vector<std::unique_ptr<QProcess>> writers;
            for (const auto& [from, to] : {std::pair{0, 44}, std::pair{44, 88}}) {
                QStringList args{book, QString(QLatin1Char(missed ? 'X' : ' '))};
                for (const Place& place : share(from, to))
                    args << QStringLiteral("%1:%2").arg(place.book).arg(place.puzzle);
                writers.push_back(start(QStringLiteral(MIMBLE_MARK_WRITER), args));
            }
            for (const auto& [from, to] : {std::pair{88, 94}, std::pair{94, 100}}) {
                QStringList runs;
                for (const Place& place : share(from, to))
                    runs << QStringLiteral("\"$0\" mark \"$1\" %1 %2 %3 >/dev/null")
                                .arg(place.book)
                                .arg(place.puzzle)
                                .arg(missed ? QStringLiteral("missed") : QStringLiteral("done"));
                writers.push_back(start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), runs.join(QStringLiteral(" && ")),
                                                                    QStringLiteral(MIMBLE_BOOK_TOOL), book}));
            }
            for (const auto& writer : writers) {
                QVERIFY(writer->waitForFinished(120'000));
                QVERIFY2(writer->exitStatus() == QProcess::NormalExit && writer->exitCode() == 0,
                         writer->readAllStandardError().constData());
            }

            for (const Place& place : places)
                expected[place.markAt] = missed ? 'X' : ' ';
            const QByteArray now = readAll(book);
            QStringList lost;
            for (const Place& place : places)
                if (now.size() == expected.size() && now[place.markAt] != expected[place.markAt])
                    lost << QStringLiteral("book %1 puzzle %2").arg(place.book).arg(place.puzzle);
            QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("seed %1, round %2: %3 of 100 marks lost: %4")
                                                    .arg(seed)
                                                    .arg(round)
                                                    .arg(lost.size())
                                                    .arg(lost.join(QStringLiteral(", ")))));
            QVERIFY2(now == expected, qPrintable(QStringLiteral("seed %1, round %2: the book changed beyond its marks")
                                                     .arg(seed)
                                                     .arg(round)));
        }
        QVERIFY(!QFile::exists(book + QStringLiteral(".lock")));
    }

private:
    static std::unique_ptr<QProcess> start(const QString& program, const QStringList& args)
    {
        auto process = std::make_unique<QProcess>();
        process->setStandardOutputFile(QProcess::nullDevice());
        process->start(program, args);
        if (!process->waitForStarted())
            qFatal("cannot start %s", qPrintable(program));
        return process;
    }
};

QTEST_GUILESS_MAIN(MarksStressTest)
#include "marks_stress_test.moc"

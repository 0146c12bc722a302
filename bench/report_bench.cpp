// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The class report over a thousand children's data folders, each with a named player, the
// sample book with some puzzles done and missed, and for every other child First steps
// stars: reading them all, and making the HTML page and the CSV from what was read. The
// target for the whole report is under 2 seconds. Usage: report_bench [benchmark options]
#include "ClassReport.h"
#include "ReportPage.h"
#include "players/PlayerPictures.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace mimble::booktool;

namespace {

constexpr int Children = 1000;

struct Classroom {
    QTemporaryDir root;
    QStringList folders;

    Classroom()
    {
        QFile sample(QStringLiteral(MIMBLE_SAMPLE_BOOK));
        if (!sample.open(QIODevice::ReadOnly))
            qFatal("cannot read the sample book");
        const QByteArray book = sample.readAll();
        const qsizetype firstMark = book.indexOf("\r\n") + 2 + 598, line = 650;
        for (int child = 0; child < Children; ++child) {
            const QString folder = root.filePath(QStringLiteral("home/child%1/.local/share/mimble").arg(child));
            QDir().mkpath(folder);
            QByteArray marked = book;
            for (int puzzle = 0; puzzle < child % 40; ++puzzle)
                marked[firstMark + puzzle * line] = puzzle % 3 == 0 ? 'X' : ' ';
            write(folder + QStringLiteral("/boards.txt"), marked);
            write(folder + QStringLiteral("/player.conf"),
                  "[Player]\nname=Child " + QByteArray::number(child) + "\npicture="
                      + mimble::PlayerPictures::inTurn(child).toUtf8() + "\n");
            if (child % 2)
                write(folder + QStringLiteral("/course-stars.txt"), "# stars\nrook-1 3\nrook-2 2\nbishop-1 1\n");
            folders << folder;
        }
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
};

Classroom& classroom()
{
    static Classroom made;
    return made;
}

void readThousandFolders(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(classReport(classroom().folders));
    state.SetItemsProcessed(state.iterations() * Children);
}
BENCHMARK(readThousandFolders)->Unit(benchmark::kMillisecond);

void wholeReportAsPage(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(reportPage(classReport(classroom().folders), Children, QDate::currentDate()));
    state.SetItemsProcessed(state.iterations() * Children);
}
BENCHMARK(wholeReportAsPage)->Unit(benchmark::kMillisecond);

void wholeReportAsCsv(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(reportCsv(classReport(classroom().folders)));
    state.SetItemsProcessed(state.iterations() * Children);
}
BENCHMARK(wholeReportAsCsv)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    classroom();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The files the program reads and writes, when the machine works against it: a reset
// that fails inside the real writer, book files that are no ordinary file, settings that
// cannot be stored or hold numbers no single can keep.
#include "support/MimbleRig.h"

#include <QScopeGuard>
#include <QToolButton>

#include <csignal>
#include <random>

#include <sys/resource.h>

using namespace mimble;
using namespace mimble::testing;

namespace {

// Books 1 to `books` with ten puzzles each, every one done: the first press resets them.
QByteArray allDone(int books)
{
    QByteArray bytes = "all done\r\n";
    for (int book = 1; book <= books; ++book)
        for (int puzzle = 1; puzzle <= 10; ++puzzle)
            bytes += recordLine({book, puzzle, ' ', frontRows("rkbqcbkr")});
    return bytes;
}

QByteArray fiveOpen()
{
    return bookFile({{1, 1, 'x', frontRows("r*******")}, {1, 2, 'x', frontRows("*k******")}, {1, 3, 'x'}, {1, 4, 'x'},
                     {1, 5, 'x'}});
}

// Bytes of every value, with a line end now and then, from a fixed start.
QByteArray garbage(qsizetype size)
{
    std::mt19937 random(7u);
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(random() % 256);
    for (qsizetype i = 500; i < size; i += 450 + qsizetype(random() % 400))
        bytes.replace(i, 2, "\r\n");
    return bytes;
}

QStringList folderEntries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool setImmutable(const QString& path, bool on)
{
    return QProcess::execute(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

// Writes past `bytes` fail with "file too large" instead of stopping the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

enum class WriterFault { DiskFull, TargetImmutable };
enum class OddBook { Folder, NullDevice, Garbage };
enum class SettingsFault { FolderMissingAndUncreatable, FolderImmutable };

}  // namespace

Q_DECLARE_METATYPE(WriterFault)
Q_DECLARE_METATYPE(OddBook)
Q_DECLARE_METATYPE(SettingsFault)

class FileSafetyTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

    QString settingsFolder() const { return config_.filePath(QStringLiteral("xdg")); }

private slots:
    // The settings folder lies one level down, so a test can take it away and lock its parent.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", settingsFolder().toLocal8Bit()); }

    void hostileSettingsFilesAtStartUp()
    {
        const QByteArray settings = readFile(QStringLiteral(MIMBLE_FIXTURES "/fuzz/huge-exponent.conf"));
        QVERIFY(!settings.isEmpty());
        QDir().mkpath(settingsFolder());
        MimbleRig rig(fiveOpen(), 0);
        writeFile(QDir(settingsFolder()).filePath(QStringLiteral("Mimble.conf")), settings);
        writeFile(QDir(settingsFolder()).filePath(ApplicationTitle + QStringLiteral(".conf")), settings);

        rig.start();  // a speed too large for a single reads as none, so it calibrates
        QVERIFY(rig.window->DragSpeed > 0 && rig.window->DragSpeed < 1);
        const ViewerPlacement placement = rig.fakes.settings.readViewerPlacement();
        QCOMPARE(placement.left, std::optional<float>());    // too large: the design size instead
        QCOMPARE(placement.top, std::optional<float>(0.0f));  // too small to tell from 0
        QCOMPARE(placement.width, std::optional<float>(9000.0f));
        QVERIFY(rig.fakes.messages.texts.isEmpty());
    }

    // The reset's new file fails while it is written, when its last part is flushed on
    // commit, or cannot take the old file's place: the old file stays byte for byte and no
    // temporary file is left beside it.
    void resetFailingInsideTheRealWriter_data()
    {
        QTest::addColumn<WriterFault>("fault");
        QTest::addColumn<int>("books");  // each with ten puzzles, all done
        QTest::newRow("disk full part-way through the write") << WriterFault::DiskFull << 5;
        QTest::newRow("disk full when the commit flushes") << WriterFault::DiskFull << 1;
        QTest::newRow("old file cannot be replaced") << WriterFault::TargetImmutable << 5;
    }
    void resetFailingInsideTheRealWriter()
    {
        QFETCH(WriterFault, fault);
        QFETCH(int, books);
        const QByteArray book = allDone(books);
        MimbleRig rig(book);
        rig.start();
        {
            // One book's new file fits in the write buffer; five books' does not.
            std::optional<FileSizeLimit> limit;
            if (fault == WriterFault::DiskFull)
                limit.emplace(1024);
            else if (!setImmutable(rig.bookPath(), true))
                QSKIP("this machine cannot make a file immutable");
            const auto unlock = qScopeGuard([&] { setImmutable(rig.bookPath(), false); });
            rig.pressRow(1);
        }
        // The commit ignores a failed flush of the buffered tail and puts the cut file in
        // the old one's place; the writer has to flush and check before it commits.
        QCOMPARE(rig.fakes.messages.texts.size(), 1);
        QVERIFY(!rig.fakes.messages.texts.first().isEmpty());
        QCOMPARE(rig.bookBytes(), book);
        QCOMPARE(folderEntries(rig.folder.path()), QStringList{QStringLiteral("boards.txt")});
    }

    // A book file that is no ordinary file: the program starts, says so or shows an empty
    // board, keeps answering presses and shows, and leaves the file as it was.
    void oddBookFilesAtStartUp_data()
    {
        QTest::addColumn<OddBook>("kind");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("folder") << OddBook::Folder << true;
        QTest::newRow("link to the null device") << OddBook::NullDevice << false;
        QTest::newRow("4 MB of garbage") << OddBook::Garbage << false;
    }
    void oddBookFilesAtStartUp()
    {
        QFETCH(OddBook, kind);
        QFETCH(bool, unreadable);
        MimbleRig rig(QByteArray{});
        const QByteArray junk = kind == OddBook::Garbage ? garbage(4 * 1024 * 1024) : QByteArray();
        switch (kind) {
        case OddBook::Folder: QVERIFY(QDir().mkdir(rig.bookPath())); break;
        case OddBook::NullDevice: QVERIFY(QFile::link(QStringLiteral("/dev/null"), rig.bookPath())); break;
        case OddBook::Garbage: writeFile(rig.bookPath(), junk); break;
        }

        rig.start();
        if (unreadable) {
            QCOMPARE(rig.fakes.messages.texts.size(), 1);
            QVERIFY(rig.fakes.messages.texts.first().contains(QStringLiteral("boards.txt")));
        } else {
            for (const QString& text : rig.fakes.messages.texts)
                QVERIFY2(!text.contains(QStringLiteral("could not be read")), qPrintable(text));
        }
        if (kind != OddBook::Garbage)
            QCOMPARE(rig.window->board, MimbleRig::decoded(QByteArray(64, ' ')));
        for (int row = 1; row <= 5; ++row)
            rig.pressRow(row);
        QTest::mouseClick(rig.window->Command1, Qt::LeftButton);
        QVERIFY(!rig.window->ended());

        const QFileInfo file(rig.bookPath());
        switch (kind) {
        case OddBook::Folder:
            QVERIFY(file.isDir());
            QVERIFY(folderEntries(rig.bookPath()).isEmpty());
            break;
        case OddBook::NullDevice:
            QCOMPARE(file.symLinkTarget(), QStringLiteral("/dev/null"));
            break;
        case OddBook::Garbage:
            QVERIFY(rig.bookBytes() == junk);
            break;
        }
        QCOMPARE(folderEntries(rig.folder.path()), QStringList{QStringLiteral("boards.txt")});
    }

    // Runs last: settings the store could not write may linger in its memory for the rest
    // of the program.
    void unwritableSettingsFolderNeverStopsTheProgram_data()
    {
        QTest::addColumn<SettingsFault>("fault");
        QTest::newRow("folder missing, cannot be made") << SettingsFault::FolderMissingAndUncreatable;
        QTest::newRow("folder refuses new files") << SettingsFault::FolderImmutable;
    }
    void unwritableSettingsFolderNeverStopsTheProgram()
    {
        QFETCH(SettingsFault, fault);
        QDir(settingsFolder()).removeRecursively();
        const QString locked = fault == SettingsFault::FolderImmutable ? settingsFolder() : config_.path();
        QDir().mkpath(locked);
        MimbleRig rig(fiveOpen(), 0);
        if (!lockFolder(locked))
            QSKIP("this machine cannot make a folder unwritable");
        const auto unlock = qScopeGuard([&] { unlockFolder(locked); });

        rig.start();  // calibrates; the speed cannot be stored
        QVERIFY(rig.window->DragSpeed > 0);
        QVERIFY(!QFileInfo::exists(QDir(settingsFolder()).filePath(QStringLiteral("Mimble.conf"))));

        const double start = rig.fakes.clock.now();
        QTest::mouseClick(rig.window->Command1, Qt::LeftButton);
        QCOMPARE(rig.fakes.clock.now() - start, 26.0);
        QCOMPARE(rig.books().CurrentPuzzle, 16);
        QVERIFY(rig.fakes.messages.texts.isEmpty());
        QVERIFY(!rig.window->ended());
        QCOMPARE(folderEntries(settingsFolder()), QStringList());
    }
};

QTEST_MAIN(FileSafetyTest)
#include "file_safety_test.moc"

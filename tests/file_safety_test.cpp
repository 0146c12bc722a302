// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The files the program reads and writes, when the machine works against it: a reset
// or book switch that fails, book files that are no ordinary file, settings that cannot
// be stored or hold numbers no single can keep.
#include "support/Faults.h"
#include "support/MimbleRig.h"

#include <QSaveFile>
#include <QScopeGuard>
#include <QToolButton>

#include <random>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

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

// While this object lives the process can open no further file: every number below
// its limit of open files is taken. Root is bound by the limit as anyone else.
class NoFreeFileNumber {
public:
    NoFreeFileNumber()
    {
        getrlimit(RLIMIT_NOFILE, &previous_);
        const int lowestFree = ::open("/dev/null", O_RDONLY);
        ::close(lowestFree);
        rlimit limit = previous_;
        limit.rlim_cur = rlim_t(lowestFree);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoFreeFileNumber() { setrlimit(RLIMIT_NOFILE, &previous_); }
    NoFreeFileNumber(const NoFreeFileNumber&) = delete;
    NoFreeFileNumber& operator=(const NoFreeFileNumber&) = delete;

private:
    rlimit previous_{};
};

// The real book writer, counted, with a fault when told: it fails with a message of its
// own, the system lets it open no new file, or the old file's place is taken by a folder
// at the moment the new file should take it, so that the system refuses the rename.
class FaultyWriter final : public BookFileWriter {
public:
    enum class Fault { None, Fails, NoNewFile, CommitRefused };

    bool write(const QString& path, const QByteArray& bytes, QString& error) override
    {
        ++calls;
        if (fault == Fault::Fails) {
            error = failWith;
            return false;
        }
        std::optional<NoFreeFileNumber> noFile;
        if (fault == Fault::NoNewFile)
            noFile.emplace();
        return BookFileWriter::write(path, bytes, error);
    }

    Fault fault = Fault::None;
    QString failWith;
    int calls = 0;

protected:
    bool commit(QSaveFile& file) override
    {
        if (fault != Fault::CommitRefused)
            return BookFileWriter::commit(file);
        const QString target = file.fileName(), kept = target + QStringLiteral(".kept");
        if (!QFile::rename(target, kept) || !QDir().mkpath(target + QStringLiteral("/in the way")))
            qFatal("the test could not put a folder in the book's place");
        const bool committed = BookFileWriter::commit(file);
        QDir(target).removeRecursively();
        QFile::rename(kept, target);
        return committed;
    }
};

enum class ResetFault {
    None,
    WriterFails,
    NoNewFile,
    DiskFull,
    CommitRefused,
    FileGoneBeforeSwitch,
    MoreRecordsThanTables,
    LineEndsSwitchPartWay,
};
enum class OddBook { Folder, NullDevice, Garbage };
enum class SettingsFault { FileInTheFoldersPlace, DiskTakesNothing };

}  // namespace

Q_DECLARE_METATYPE(ResetFault)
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
        writeFile(QDir(settingsFolder()).filePath(QStringLiteral("Darara r Uvire.conf")), settings);

        rig.start();  // a speed too large for a single reads as none, so it calibrates
        QVERIFY(rig.window->DragSpeed > 0 && rig.window->DragSpeed < 1);
        const ViewerPlacement placement = rig.fakes.settings.readViewerPlacement();
        QCOMPARE(placement.left, std::optional<float>());    // too large: the design size instead
        QCOMPARE(placement.top, std::optional<float>(0.0f));  // too small to tell from 0
        QCOMPARE(placement.width, std::optional<float>(9000.0f));
        QVERIFY(rig.fakes.messages.texts.isEmpty());
    }

    // Every way a reset or the book switch before it can fail, beside one that works: a
    // fault leaves the book byte for byte as it was and no temporary file beside it, says
    // so once, and a failed reset is not tried again in the same run.
    void resetAndWriteFaults_data()
    {
        QTest::addColumn<ResetFault>("fault");
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<QString>("message");  // what the one message says; null: no message
        QTest::addColumn<int>("writes");       // calls of the book writer, after a second press
        QTest::addColumn<bool>("unchanged");
        const QByteArray bookTwoOpen = bookFile({{1, 1, ' '}, {1, 2, ' '}, {1, 3, ' '}, {1, 4, ' '}, {1, 5, ' '},
                                                 {2, 1, 'x', frontRows("q*******")}});
        // Every puzzle done, books 1 to 5 in turn: the tables hold 301 records.
        auto doneRecords = [](int count) {
            QByteArray bytes = "\r\n";
            for (int i = 0; i < count; ++i)
                bytes += recordLine({1 + i % 5, 1 + (i / 5) % 20, ' '});
            return bytes;
        };
        const QByteArray tooMany = doneRecords(305);
        QTest::newRow("no fault: the reset writes") << ResetFault::None << allDone(1) << QString() << 1 << false;
        QTest::newRow("the writer fails") << ResetFault::WriterFails << allDone(1) << "No space left on device" << 1
                                          << true;
        QTest::newRow("no new file can be opened") << ResetFault::NoNewFile << allDone(1) << "Too many open files" << 1
                                                   << true;
        // One book's new file fits in the write buffer; five books' does not. The commit
        // would put a file whose buffered tail failed to flush in the old one's place, so
        // the writer has to flush and check before it commits.
        QTest::newRow("disk full part-way through the write") << ResetFault::DiskFull << allDone(5) << "" << 1 << true;
        QTest::newRow("disk full when the commit flushes") << ResetFault::DiskFull << allDone(1) << "" << 1 << true;
        QTest::newRow("old file cannot be replaced") << ResetFault::CommitRefused << allDone(1) << "directory" << 1
                                                     << true;
        QTest::newRow("book gone before the switch") << ResetFault::FileGoneBeforeSwitch << bookTwoOpen << "boards.txt"
                                                     << 0 << true;
        QTest::newRow("more records than the tables") << ResetFault::MoreRecordsThanTables << tooMany << "305" << 0
                                                      << true;
        QTest::newRow("one record more than the tables") << ResetFault::MoreRecordsThanTables << doneRecords(302)
                                                         << "302" << 0 << true;
        QTest::newRow("as many records as the tables hold") << ResetFault::None << doneRecords(301) << QString() << 1
                                                            << false;
        // Records after a switch to LF line ends are invisible to the reader; a reset would
        // write back only the records it saw and lose the rest.
        const QByteArray lfPartWay = bookFile({{1, 1, ' '}, {1, 2, ' '}, {1, 3, ' '}, {1, 4, ' '}})
            + recordLine({1, 5, ' '}).replace("\r\n", "\n") + recordLine({2, 1, 'x'}).replace("\r\n", "\n");
        QTest::newRow("line ends switch to LF part-way") << ResetFault::LineEndsSwitchPartWay << lfPartWay
                                                         << "could not be read" << 0 << true;
    }
    void resetAndWriteFaults()
    {
        QFETCH(ResetFault, fault);
        QFETCH(QByteArray, book);
        QFETCH(QString, message);
        QFETCH(int, writes);
        QFETCH(bool, unchanged);
        FaultyWriter writer;
        switch (fault) {
        case ResetFault::WriterFails: writer.fault = FaultyWriter::Fault::Fails; break;
        case ResetFault::NoNewFile: writer.fault = FaultyWriter::Fault::NoNewFile; break;
        case ResetFault::CommitRefused: writer.fault = FaultyWriter::Fault::CommitRefused; break;
        default: break;
        }
        writer.failWith = message;
        MimbleRig rig(book, 0.05f, &writer);
        rig.start();
        const QString away = rig.bookPath() + QStringLiteral(".away");
        {
            std::optional<FileSizeLimit> limit;
            if (fault == ResetFault::DiskFull)
                limit.emplace(1024);
            const auto undo = qScopeGuard([&] {
                if (fault == ResetFault::FileGoneBeforeSwitch)
                    QFile::rename(away, rig.bookPath());
            });
            int yields = 0;
            rig.fakes.pump.onYield = [&] {
                // The marks are read; the file goes before the next book is loaded.
                if (++yields == 2 && fault == ResetFault::FileGoneBeforeSwitch)
                    QFile::rename(rig.bookPath(), away);
            };
            rig.pressRow(1);
            rig.fakes.pump.onYield = nullptr;
        }

        if (message.isNull()) {
            QCOMPARE(rig.fakes.messages.texts, QStringList());
        } else {
            QCOMPARE(rig.fakes.messages.texts.size(), 1);
            QVERIFY2(rig.fakes.messages.texts.first().contains(message) && !rig.fakes.messages.texts.first().isEmpty(),
                     qPrintable(rig.fakes.messages.texts.first()));
        }
        if (fault == ResetFault::FileGoneBeforeSwitch) {
            QCOMPARE(rig.books().CurrentBook, 1);
            QCOMPARE(rig.books().CurrentPuzzle, 6);  // play stays in book 1, past its done puzzles
        }
        writer.fault = FaultyWriter::Fault::None;
        rig.pressRow(1);  // with the fault gone
        QCOMPARE(writer.calls, writes);
        QCOMPARE(rig.bookBytes() == book, unchanged);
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
    // of the program. A disk that takes no byte is a limit on the whole process, so that
    // row runs in a child process.
    void unwritableSettingsFolderNeverStopsTheProgram_data()
    {
        QTest::addColumn<SettingsFault>("fault");
        QTest::newRow("a file in the folder's place") << SettingsFault::FileInTheFoldersPlace;
        QTest::newRow("the disk takes no byte") << SettingsFault::DiskTakesNothing;
    }
    void unwritableSettingsFolderNeverStopsTheProgram()
    {
        QFETCH(SettingsFault, fault);
        if (fault == SettingsFault::DiskTakesNothing && !inChildRun()) {
            MIMBLE_RUN_ROW_IN_CHILD();
            return;
        }
        QDir(settingsFolder()).removeRecursively();
        if (fault == SettingsFault::FileInTheFoldersPlace)
            writeFile(settingsFolder(), "not a folder");  // the settings file's path runs through a file
        else
            QDir().mkpath(settingsFolder());
        MimbleRig rig(fiveOpen(), 0);
        const auto undo = qScopeGuard([&] { QFile::remove(settingsFolder()); });
        std::optional<FileSizeLimit> diskFull;
        if (fault == SettingsFault::DiskTakesNothing)
            diskFull.emplace(0);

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

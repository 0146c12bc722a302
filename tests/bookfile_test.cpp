// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BookFixture.h"
#include "support/TestPlatform.h"

#include "books/BookFile.h"
#include "books/BookMark.h"
#include "books/BookTables.h"
#include "books/BookText.h"

#include <QFileInfo>
#include <QTest>

using namespace mimble;
using namespace mimble::testing;

namespace {

// Copies by size and not up to a NUL, since a field is a fixed run of bytes that may hold
// anything. As a QByteArray it can be cut, trimmed and compared with QCOMPARE.
QByteArray field(std::string_view view) { return QByteArray(view.data(), qsizetype(view.size())); }

}  // namespace

// Checks how book files are read, reset, marked and written. Many cases build bytes with
// bookFile() or recordLine() and parse them in memory; those about the file itself use a temporary
// directory. They rest on one layout: a header line, then records whose first 598 bytes are fixed
// columns, the moves at 86 to 597, with the mark at 598. What follows the mark up to the line end
// is not part of the record. The 301 given to the reader is the most records it may return.
class BookFileTest : public QObject {
    Q_OBJECT

private slots:
    void readsRecordsAndSkipsHeader()
    {
        const QByteArray bytes = bookFile({{1, 1, ' ', frontRows("rkbqcbkr"), "1.Qh5"}, {2, 7, 'X'}}, "any header \x01 text");
        const BookFileContents contents = parseBookFile(bytes, 301);
        QVERIFY(contents.opened);
        QCOMPARE(contents.records.size(), size_t(2));
        QCOMPARE(contents.records[0].bookNumber(), 1);
        // frontRows() puts its text at the start of the position, so the first eight characters
        // show that the column begins at the right byte.
        QCOMPARE(field(contents.records[0].Position.view()).left(8), QByteArray("rkbqcbkr"));
        // The field is 512 characters wide and filled up with blanks, so the short text matches
        // only once trimmed.
        QCOMPARE(field(contents.records[0].Moves.view()).trimmed(), QByteArray("1.Qh5"));
        QCOMPARE(contents.records[0].mark(), ' ');
        QCOMPARE(contents.records[1].puzzleNumber(), 7);
        QCOMPARE(contents.records[1].mark(), 'X');
    }

    // A line ends after the mark, or the file does: the last record may end exactly at
    // its mark, and that mark is read all the same.
    void lineLengths_data()
    {
        // The width counts the mark itself: 598 fixed columns and 1 make 599, and 598 and 50 make
        // 648.
        QTest::addColumn<int>("statusWidth");  // 1 gives a 599-character line
        QTest::addColumn<bool>("lastLineEnd");
        QTest::newRow("599 characters") << 1 << true;
        QTest::newRow("648 characters") << 50 << true;
        QTest::newRow("longer line") << 200 << true;
        QTest::newRow("599 characters, the file ends at the last mark") << 1 << false;
        QTest::newRow("648 characters, no line end after the last") << 50 << false;
    }
    void lineLengths()
    {
        QFETCH(int, statusWidth);
        QFETCH(bool, lastLineEnd);
        QByteArray bytes = "\r\n" + recordLine({1, 1, 'X'}, statusWidth) + recordLine({1, 2, ' '}, statusWidth);
        // Takes the last CR LF away. With a width of 1 the mark is then the very last byte of the
        // file.
        if (!lastLineEnd)
            bytes.chop(2);
        const BookFileContents contents = parseBookFile(bytes, 301);
        QCOMPARE(contents.records.size(), size_t(2));
        QCOMPARE(contents.records[0].mark(), 'X');
        QCOMPARE(contents.records[1].puzzleNumber(), 2);
        QCOMPARE(contents.records[1].mark(), ' ');
        // A record counts as cut when its mark is missing, not when its line end is.
        QVERIFY(!contents.lastRecordCut);
    }

    void resetRoundTrip()
    {
        // Three different marks, none of them the 'x' that a reset writes, so a mark left alone
        // would show.
        const QByteArray original = bookFile({{1, 1, ' ', frontRows("cq"), "1.Qg7#"}, {3, 2, 'X'}, {1, 2, 'z'}});
        const BookFileContents first = parseBookFile(original, 301);
        const QByteArray rewritten = resetBookBytes(first.records);
        QVERIFY(rewritten.startsWith("\r\n"));
        // Leaves out the empty header line. Splitting at LF keeps the CR at the end of each line,
        // which the sizes below count.
        const QList<QByteArray> lines = rewritten.mid(2).split('\n');
        QCOMPARE(lines.size(), 4);  // three records, then the empty rest after the last line end
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(lines[i].size(), 649);  // 648 characters and the CR
            QVERIFY(lines[i].endsWith("x" + QByteArray(49, ' ') + "\r"));
            QCOMPARE(lines[i].left(598), original.split('\n')[i + 1].left(598));
        }
        const BookFileContents second = parseBookFile(rewritten, 301);
        QCOMPARE(second.records.size(), first.records.size());
        for (size_t i = 0; i < second.records.size(); ++i) {
            QCOMPARE(field(second.records[i].Moves.view()), field(first.records[i].Moves.view()));
            QCOMPARE(second.records[i].mark(), 'x');
        }
    }

    // Broken files never crash the reader; what fits is read.
    void badInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("lastCut");
        QTest::addColumn<bool>("lineEndsHide");  // the start-up names the file
        const QByteArray two = bookFile({{1, 1}, {1, 2}});
        // The same two records with bare LFs. A CR ends a line for the reader and an LF alone does
        // not, which decides the counts in the rows on line ends below.
        const QByteArray lf = QByteArray(two).replace("\r\n", "\n");
        QTest::newRow("empty file") << QByteArray() << 0 << false << false;
        QTest::newRow("header only") << QByteArray("header\r\n") << 0 << false << false;
        QTest::newRow("header without line end") << QByteArray("header") << 0 << false << false;
        QTest::newRow("header only, with LF") << QByteArray("header\n\n  \n") << 0 << false << false;
        QTest::newRow("extra empty line") << two + "\r\n" << 2 << false << false;
        // The 400 bytes reach back past the line end and the mark into the fixed columns. The
        // record still counts, but is reported as cut.
        QTest::newRow("truncated last record") << two.left(two.size() - 400) << 2 << true << false;
        QTest::newRow("no final line end") << two.left(two.size() - 2) << 2 << false << false;
        // The parser doesn't check the numbers against the tables; whoever uses the records has
        // to.
        QTest::newRow("numbers outside the tables") << bookFile({{9, 99}, {-4, 0}, {99999999, 1}}) << 3 << false << false;
        // The length is given because the literal begins with a NUL, which would otherwise end it
        // at once. The 5000 bytes would fill more than seven records, but with no line end after
        // the mark they belong to one.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\r\x1a\n\x80garbage\x00\r\n\xfe\xfe", 18) + QByteArray(5000, '\xaa') << 1 << false << false;
        QByteArray crInside = recordLine({1, 1});
        // Bytes 100 and 101 lie in the moves, so this CR LF must not split the record: two records
        // are expected, not three.
        crInside[100] = '\r';
        crInside[101] = '\n';
        QTest::newRow("line end inside the fixed columns") << "\r\n" + crInside + recordLine({1, 2}) << 2 << false << false;
        // With no CR anywhere the header never ends and swallows both records. The flag tells such
        // a file from one that really holds none.
        QTest::newRow("LF line ends") << lf << 0 << false << true;
        QTest::newRow("LF line ends, no header") << lf.mid(lf.indexOf('\n') + 1) << 0 << false << true;
        // The header ends properly and the first record is read, but its line then runs on over
        // the second one.
        QTest::newRow("CR LF header, LF records") << "\r\n" + lf.mid(lf.indexOf('\n') + 1) << 1 << false << true;
        // Nothing follows the single record, so its LF hides nothing and the flag stays off.
        QTest::newRow("CR LF header, one record ending in LF") << "\r\n" + recordLine({1, 1}).replace("\r\n", "\n") << 1 << false << false;
        QTest::newRow("CR-only line ends") << QByteArray(two).replace("\r\n", "\r") << 2 << false << false;
    }
    void badInput()
    {
        QFETCH(QByteArray, bytes);
        const BookFileContents contents = parseBookFile(bytes, 301);
        QTEST(int(contents.records.size()), "records");
        QTEST(contents.lastRecordCut, "lastCut");
        QTEST(contents.lineEndsHideRecords, "lineEndsHide");
    }

    // linesSkipped is set when something other than blanks stands between a mark and the CR that
    // ends its line, such as a whole record after a bare LF.
    void linesHiddenAfterAMarkAreNoticed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("skipped");
        const QByteArray lfRecord = QByteArray(recordLine({1, 2})).replace("\r\n", "\n");
        QTest::newRow("CR LF throughout") << QByteArray("\r\n" + recordLine({1, 1}) + recordLine({1, 2})) << false;
        QTest::newRow("blank lines after a record") << QByteArray("\r\n" + recordLine({1, 1}).chopped(2) + "\n \n\r\n") << false;
        // The first LF record follows a CR LF and is read. The second stands behind the first
        // one's mark on what counts as the same line, and is passed over.
        QTest::newRow("LF records after CR LF ones") << QByteArray("\r\n" + recordLine({1, 1}) + lfRecord + lfRecord) << true;
    }
    void linesHiddenAfterAMarkAreNoticed()
    {
        QFETCH(QByteArray, bytes);
        QTEST(parseBookFile(bytes, 301).linesSkipped, "skipped");
    }

    void lineEndInsideColumnsIsData()
    {
        QByteArray line = recordLine({1, 1, 'X'});
        // The moves begin at byte 86, so byte 100 is their character 14. Splitting the file at
        // line ends before counting columns would cut the record here and lose its mark.
        line[100] = '\r';
        const BookFileContents contents = parseBookFile("\r\n" + line, 301);
        QCOMPARE(contents.records[0].Moves[100 - 86], '\r');
        QCOMPARE(contents.records[0].mark(), 'X');
    }

    // The file never gave the cut record a mark, so it is not done: it reads as open.
    void cutRecordIsPaddedWithBlanksAndOpen_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("in the numbers") << 15;
        QTest::newRow("one short of the mark") << 598;
    }
    void cutRecordIsPaddedWithBlanksAndOpen()
    {
        QFETCH(int, length);
        // left() applies to the record alone, so the length doesn't count the header's two bytes.
        // The moves are empty, so that both lengths expect 512 blanks: at 15 bytes all are
        // padding, at 598 all come from the file.
        const QByteArray bytes = "\r\n" + recordLine({2, 3, ' ', QByteArray(64, '*'), ""}).left(length);
        const BookFileContents contents = parseBookFile(bytes, 301);
        QCOMPARE(contents.records.size(), size_t(1));
        QCOMPARE(contents.records[0].bookNumber(), 2);
        QCOMPARE(field(contents.records[0].Moves.view()), QByteArray(512, ' '));
        QCOMPARE(contents.records[0].mark(), 'x');
        // However short the record was, a reset writes it in full: 2 bytes of header, then 648
        // characters and CR LF.
        QCOMPARE(resetBookBytes(contents.records).size(), 2 + 650);
    }

    // Bytes 0x80 to 0x9F and their characters in the Windows-1252 code page as published
    // (the WHATWG encoding standard's index): the five bytes it leaves unused stand for
    // the control characters of the same number. Both ways: a round trip alone holds for
    // any order of the table.
    void windows1252Row_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("character");
        const int published[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
        for (int i = 0; i < 32; ++i)
            QTest::addRow("0x%X", 0x80 + i) << 0x80 + i << published[i];
    }
    void windows1252Row()
    {
        QFETCH(int, byte);
        QFETCH(int, character);
        QCOMPARE(int(decodeBookChar(char(byte)).unicode()), character);
        QCOMPARE(bookByte(char32_t(character)), std::optional<char>(char(byte)));
    }

    // One character for every byte and back: what export writes, import reads again.
    void bookTextHasOneCharacterPerByte()
    {
        // An int counter, since a char could not reach 256 and end the loop. Where char is signed,
        // the upper half arrives as negative values and must still give the right character.
        for (int byte = 0; byte < 256; ++byte) {
            const QChar c = decodeBookChar(char(byte));
            QCOMPARE(bookByte(c.unicode()), std::optional<char>(char(byte)));
        }
        QCOMPARE(decodeBookText("Caf\xe9 \x80 \x93x\x94 \x96 \x81"), QStringLiteral("Caf\u00e9 \u20ac \u201cx\u201d \u2013 \u0081"));
        // U+0080 is refused although it is below 0x100, because byte 0x80 stands for the euro
        // sign. U+1F600 doesn't fit one QChar, hence the char32_t.
        for (const char32_t beyond : {char32_t(0x80), char32_t(0x100), char32_t(0x2654), char32_t(0x1F600)})
            QCOMPARE(bookByte(beyond), std::optional<char>());
    }

    void gridShowsMarksInTheBookEncoding()
    {
        BookTables tables;
        // The first index is the column and the second the row, so both marks land in row 2, side
        // by side.
        tables.StatusGrid(1, 2) = "\x80";
        tables.StatusGrid(2, 2) = "\xe9";
        QVERIFY(tables.gridRowText(2).startsWith(QStringLiteral(" 2\t\u20ac\t\u00e9\t")));
    }

    void moreRecordsThanTheTablesAreCounted()
    {
        QByteArray bytes = "\r\n";
        // Five books with 64 puzzles each, so no pair of numbers comes twice. Reading stops
        // storing at 301 records but goes on counting to 320.
        for (int i = 0; i < 320; ++i)
            bytes += recordLine({1 + i % 5, 1 + i / 5});
        const BookFileContents contents = parseBookFile(bytes, 301);
        QCOMPARE(contents.records.size(), size_t(301));
        QCOMPARE(contents.totalRecords, 320);
    }

    // The tables hold 300 puzzles of a book (slots 1 to 300); the records after them are
    // not read, and the book's first and last slots hold the first and 300th record.
    void aBookFillsAtMost300Slots()
    {
        QTemporaryDir dir;
        QByteArray bytes = "\r\n";
        for (int puzzle = 1; puzzle <= 302; ++puzzle)
            bytes += recordLine({1, puzzle});
        // A record of another book after the surplus ones, which must not get into book 1's slots.
        bytes += recordLine({2, 1});
        writeFile(dir.filePath(QStringLiteral("boards.txt")), bytes);
        BookTables tables;
        // The tables keep the name without its extension; the file on disk is boards.txt.
        tables.BookFileName = dir.filePath(QStringLiteral("boards"));
        QString error;
        QVERIFY(tables.LoadBookArray(tables.BookFileName, QStringLiteral(" 1"), error));
        // The next free slot, one past the last filled. Slot 0 holds no puzzle, so 300 puzzles
        // make 301 entries.
        QCOMPARE(tables.NextBookSlot, 301);
        QCOMPARE(tables.BookRecords[1].puzzleNumber(), 1);
        QCOMPARE(tables.BookRecords[300].puzzleNumber(), 300);
        QCOMPARE(tables.BookRecords.size(), size_t(301));
    }

    void readingNeverChangesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("boards.txt"));
        // A file that breaks off inside its record: the reader pads it in memory, and that padding
        // must not reach the disk.
        const QByteArray bytes = bookFile({{1, 1}}).left(300);
        writeFile(path, bytes);
        const QDateTime modified = QFileInfo(path).lastModified();
        QCOMPARE(readBookFile(path, 301).records.size(), size_t(1));
        QCOMPARE(readFile(path), bytes);
        // Equal bytes alone would not show a file written again with the same content; the time of
        // change does.
        QCOMPARE(QFileInfo(path).lastModified(), modified);
    }

    void missingFileIsReportedNotCreated()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("boards.txt"));
        const BookFileContents contents = readBookFile(path, 301);
        QVERIFY(!contents.opened);
        QVERIFY(!contents.error.isEmpty());
        // Opening for reading and writing would create the file, so this also holds the reader to
        // opening it read-only.
        QVERIFY(!QFileInfo::exists(path));
    }

    // A mark is written only to the puzzle that was opened; its own mark may have moved on.
    void markOnlyTheOpenedPuzzle_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("written");
        const FixtureRecord opened{2, 1, 'x', frontRows("rkbq"), "Opened. 1.e4"};
        FixtureRecord otherMark = opened, otherPosition = opened, otherMoves = opened;
        otherMark.mark = 'X';
        otherPosition.position = frontRows("rkbc");
        otherMoves.moves = "Opened. 1.d4";
        QTest::newRow("as opened") << bookFile({{1, 1}, opened}) << true;
        QTest::newRow("another mark meanwhile") << bookFile({{1, 1}, otherMark}) << true;
        QTest::newRow("another position") << bookFile({{1, 1}, otherPosition}) << false;
        QTest::newRow("another move text") << bookFile({{1, 1}, otherMoves}) << false;
        // Two records bear the numbers 2 and 1. The first one found decides: it differs from the
        // opened puzzle, so nothing is written, although the right record follows.
        QTest::newRow("another record first") << bookFile({otherMoves, opened}) << false;
        QTest::newRow("no such puzzle") << bookFile({{1, 1}}) << false;
    }
    void markOnlyTheOpenedPuzzle()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, written);
        // The puzzle as it was when opened. setMark() compares position and moves with it, but not
        // the mark.
        const BookRecord opened = parseBookFile(bookFile({{2, 1, 'x', frontRows("rkbq"), "Opened. 1.e4"}}), 1).records[0];
        std::string bytes = file.toStdString(), error;
        QCOMPARE(setMark(bytes, 2, 1, ' ', error, &opened), written);
        const QByteArray after = QByteArray::fromStdString(bytes);
        // A refusal must leave the bytes as they were and give an error; a success changes them
        // and gives none.
        QCOMPARE(after == file, !written);
        QCOMPARE(error.empty(), written);
        // Finds the mark of the last record. Searching back from size - 3 passes over the final CR
        // LF and stops at the one before it. With a 2-byte header and two lines of 650 the size is
        // 1302, the match is at 650, the record begins at 652 and its mark is at 1250.
        if (written)
            QCOMPARE(after.at(file.lastIndexOf("\r\n", file.size() - 3) + 2 + 598), ' ');
    }

    void writeReplacesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("boards.txt"));
        writeFile(path, "old");
        BookFileWriter writer;
        QString error;
        // The whole content is replaced, not added to or written over in part.
        QVERIFY(writer.write(path, "new content", error));
        QCOMPARE(readFile(path), QByteArray("new content"));
    }
};

// Runs without a GUI, so no display is needed. The .moc file has to be included because a class
// with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(BookFileTest)
#include "bookfile_test.moc"

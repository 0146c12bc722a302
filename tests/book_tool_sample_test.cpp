// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookWrite.h"
#include "Checks.h"
#include "Fen.h"
#include "Puzzles.h"
#include "books/BookFile.h"
#include "forced_mate.h"
#include "rules/Notation.h"
#include "rules/Solution.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>


using namespace mimble;
using namespace mimble::booktool;
using mimble::testing::forcesMate;

namespace {

const QString DataDir = QStringLiteral(MIMBLE_FIXTURES "/../../data/");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<BookRecord> sampleRecords()
{
    return parseBookFile(readAll(DataDir + "boards.txt"), MaxRecords).records;
}

}  // namespace

// The sample book that the program is installed with: data/boards.txt, made from
// data/sample-book.epd by the book tool, with real puzzles whose solutions hold.
class BookToolSampleTest : public QObject {
    Q_OBJECT

private slots:
    void bookIsMadeFromTheEpdSource();
    void bookIsCleanAndFull();
    void everyPuzzleIsOpen();
    void firstPuzzlesLineUpWhitePiecesInFront();
    void solutions_data();
    void solutions();
    void bookSolutionsAreLegal();
};

void BookToolSampleTest::bookIsMadeFromTheEpdSource()
{
    const QByteArray source = readAll(DataDir + "sample-book.epd");
    std::vector<std::string> errors;
    const std::vector<Puzzle> puzzles = readPuzzles(source.toStdString(), "sample-book.epd", errors);
    QVERIFY(errors.empty());
    const auto bytes = addPuzzles({}, puzzles, 0, errors);
    QVERIFY(bytes);
    QCOMPARE(QByteArray::fromStdString(*bytes), readAll(DataDir + "boards.txt"));
}

void BookToolSampleTest::bookIsCleanAndFull()
{
    // Twenty puzzles in each of the five books: the Setup Song steps through puzzles 1 to 16.
    const QByteArray bytes = readAll(DataDir + "boards.txt");
    QVERIFY(checkBook(std::string_view(bytes.constData(), std::size_t(bytes.size()))).empty());
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 102);  // header, 100 records, nothing after the last line end
    QCOMPARE(lines.first(), QByteArray("\r"));
    for (int i = 1; i <= 100; ++i)
        QCOMPARE(lines[i].size(), 649);  // 648 characters and the CR
    const std::vector<BookRecord> records = sampleRecords();
    for (int book = 1; book <= 5; ++book) {
        int puzzle = 0;
        for (const BookRecord& record : records)
            if (record.bookNumber() == book)
                QCOMPARE(record.puzzleNumber(), ++puzzle);  // in order, without gaps
        QCOMPARE(puzzle, 20);
    }
}

// A new child starts with an empty record: no puzzle of the sample is done or missed.
void BookToolSampleTest::everyPuzzleIsOpen()
{
    const std::vector<BookRecord> records = sampleRecords();
    QCOMPARE(records.size(), std::size_t(100));
    for (const BookRecord& record : records)
        QVERIFY2(record.mark() == OpenMark && record.Status.view().find_first_not_of(' ', 1) == std::string_view::npos,
                 qPrintable(QStringLiteral("book %1, puzzle %2").arg(record.bookNumber()).arg(record.puzzleNumber())));
}

void BookToolSampleTest::firstPuzzlesLineUpWhitePiecesInFront()
{
    // The board shows rows 1 and 2 and only the white set (lowercase letters): the
    // first screen is a full line-up, and every puzzle of book 1, which the Setup Song
    // steps through, shows some of it.
    const std::vector<BookRecord> records = sampleRecords();
    const auto whiteInFront = [&](std::size_t index) {
        const std::string_view front = records[index].Position.view().substr(0, 16);
        return std::count_if(front.begin(), front.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    };
    for (std::size_t puzzle = 0; puzzle < 3; ++puzzle)
        QVERIFY2(whiteInFront(puzzle) >= 10, qPrintable(QStringLiteral("puzzle %1").arg(puzzle + 1)));
    for (std::size_t index = 0; index < records.size(); ++index)
        if (records[index].bookNumber() == 1)
            QVERIFY2(whiteInFront(index) >= 8, qPrintable(QStringLiteral("puzzle %1").arg(records[index].puzzleNumber())));
    const std::string_view first = records.front().Position.view().substr(0, 16);
    for (const char kind : std::string_view("cqrbkp"))
        QVERIFY(first.find(kind) != std::string_view::npos);
}

void BookToolSampleTest::solutions_data()
{
    QTest::addColumn<QString>("line");
    for (const QByteArray& line : readAll(DataDir + "sample-book.epd").split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString text = QString::fromUtf8(line);
        const QString book = QRegularExpression("book (\\d)").match(text).captured(1);
        const QString id = QRegularExpression("id \"([^\"]*)\"").match(text).captured(1);
        QTest::newRow(qPrintable("book " + book + ": " + id)) << text;
    }
}

void BookToolSampleTest::solutions()
{
    QFETCH(QString, line);
    std::string error;
    const auto epd = parseFenLine(line.toStdString(), error);
    QVERIFY(epd);
    const QStringList fields = line.split(' ');
    const auto start = rules::Position::fromFen(fields.mid(0, 6).join(' ').toStdString());
    QVERIFY(start);

    // A position that can arise in a game: one king a side, at most 8 pawns and 16
    // pieces a side, no pawn on the first or last rank, the side not to move not in check.
    std::string board;
    for (int square = 0; square < 64; ++square)
        board += start->pieceAt(square) ? start->pieceAt(square) : '.';
    QCOMPARE(std::count(board.begin(), board.end(), 'K'), 1);
    QCOMPARE(std::count(board.begin(), board.end(), 'k'), 1);
    QVERIFY(std::count(board.begin(), board.end(), 'P') <= 8 && std::count(board.begin(), board.end(), 'p') <= 8);
    QVERIFY(std::count_if(board.begin(), board.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) <= 16);
    QVERIFY(std::count_if(board.begin(), board.end(), [](char c) { return c >= 'a' && c <= 'z'; }) <= 16);
    for (int file = 0; file < 8; ++file)
        QVERIFY(std::string("Pp").find(board[std::size_t(file)]) == std::string::npos
                && std::string("Pp").find(board[std::size_t(56 + file)]) == std::string::npos);
    const auto otherSide = rules::Position::fromFen((fields[0] + (fields[1] == "w" ? " b" : " w")).toStdString());
    QVERIFY(otherSide && !otherSide->inCheck());

    // Every move of the solution is legal and carries the right check or mate sign.
    const EpdOperation* pv = epd->find("pv");
    QVERIFY(pv && !pv->operands.empty());
    rules::Position position = *start;
    for (const std::string& move : pv->operands) {
        const auto found = rules::fromSan(position, move);
        QVERIFY2(found, move.c_str());
        QCOMPARE(rules::toSan(position, *found), move);
        position = position.after(*found);
    }

    // "Mate in N": the first move forces mate in N whatever the defence, and the line
    // shown is such a mate.
    const QRegularExpressionMatch mateIn = QRegularExpression("Mate in (\\d)").match(line);
    if (mateIn.hasMatch()) {
        const int moves = mateIn.captured(1).toInt();
        QCOMPARE(int(pv->operands.size()), 2 * moves - 1);
        QVERIFY(position.isCheckmate());
        QVERIFY(forcesMate(*start, moves, rules::fromSan(*start, pv->operands.front())));
        if (moves > 1)
            QVERIFY(!forcesMate(*start, moves - 1));
    }
}

// What the program reads from the book itself: each record's move text holds its whole
// solution, legal in its position with White to move, and the mates end in mate.
void BookToolSampleTest::bookSolutionsAreLegal()
{
    const std::vector<BookRecord> records = sampleRecords();
    QCOMPARE(records.size(), std::size_t(100));
    for (const BookRecord& record : records) {
        const std::string_view moves = record.Moves.view();
        const rules::SolutionReading reading = rules::readSolution(record.Position.view(), moves);
        QVERIFY2(reading.solution && !reading.problem, std::string(moves).c_str());
        QCOMPARE(reading.solution->start.sideToMove(), rules::Side::White);
        rules::Position position = reading.solution->start;
        for (const rules::Move& move : reading.solution->moves)
            position = position.after(move);
        if (moves.find("Mate in") != std::string_view::npos)
            QVERIFY2(position.isCheckmate(), std::string(moves).c_str());
    }
}

QTEST_GUILESS_MAIN(BookToolSampleTest)
#include "book_tool_sample_test.moc"

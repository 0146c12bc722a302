// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "positions/Board.h"

#include <QTest>

using namespace mimble;

// Feeds text to DecodePosition and reads the board back through cells(), so a data row can state
// its expected board as 64 characters.
class PositionsTest : public QObject {
    Q_OBJECT

    static QByteArray cells(const Board& board)
    {
        QByteArray text;
        // Row is the outer loop, so cell (column, row) lands at index (row - 1) * 8 + column - 1:
        // cell (2, 3) is character 17.
        for (int row = 1; row <= 8; ++row)
            for (int column = 1; column <= 8; ++column)
                text += board(column, row);
        return text;
    }

private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("position");
        QTest::addColumn<QByteArray>("cells");  // row 1 first, column 1 first
        const QByteArray mixed = "rkbqcbkr" + QByteArray("pppppppp") + QByteArray(32, '*') + "PPPPPPPP" + "RKBQCBKR";
        QTest::newRow("start position") << mixed << mixed;
        QTest::newRow("all empty") << QByteArray(64, '*') << QByteArray(64, '*');
        QTest::newRow("blank slot") << QByteArray(64, ' ') << QByteArray(64, ' ');
        // The three blanks in front are dropped, the 61 letters move up to cell (1, 1), and the
        // three cells left at the end become blank.
        QTest::newRow("leading blanks shift") << QByteArray("   ") + QByteArray(61, 'p')
                                              << QByteArray(61, 'p') + QByteArray("   ");
        QTest::newRow("unknown letter kept") << QByteArray("x") + QByteArray(63, '*') << QByteArray("x") + QByteArray(63, '*');
        QTest::newRow("long text cut") << QByteArray(64, 'q') + "rrrr" << QByteArray(64, 'q');
        QTest::newRow("short text") << QByteArray("cq") << QByteArray("cq") + QByteArray(62, ' ');
        QTest::newRow("inner blanks stay") << QByteArray("c *q") + QByteArray(60, '*') << QByteArray("c *q") + QByteArray(60, '*');
    }
    void decode()
    {
        QFETCH(QByteArray, position);
        Board board;
        DecodePosition(board, std::string_view(position.constData(), size_t(position.size())));
        QTEST(cells(board), "cells");
    }

    void firstCharactersAreTheFrontRowFromTheLeft()
    {
        Board board;
        // Index 0 and index 63 are opposite corners, so decoding from the wrong end would swap the
        // two letters.
        const std::string position = "r" + std::string(62, '*') + "q";
        DecodePosition(board, position);
        QCOMPARE(board(1, 1), 'r');
        QCOMPARE(board(8, 8), 'q');
    }

    void cellHoldsExactlyOneCharacter()
    {
        Board board;
        board.set(2, 3, std::string_view("qk"));
        QCOMPARE(board(2, 3), 'q');
        // An empty view has to overwrite the earlier 'q' with a blank, not leave it standing.
        board.set(2, 3, std::string_view());
        QCOMPARE(board(2, 3), ' ');
    }
};

QTEST_APPLESS_MAIN(PositionsTest)
#include "positions_test.moc"

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/MimbleRig.h"
#include "support/RulesText.h"

#include "play/PlayBoard.h"
#include "play/PromotionBar.h"
#include "play/SpeechLine.h"
#include "play/frmPlay.h"

#include <QMouseEvent>
#include <QToolButton>

namespace mimble::testing {

// Puzzles of the play window's tests.

// White mates in two: 1.Rg7+ Ke8 2.Rh8#.
inline const QByteArray Ladder = bookCells(QStringLiteral("8/3k4/7R/8/8/8/8/6RK"));
inline const QByteArray LadderMoves = "The rook ladder. Mate in 2. 1.Rg7+ Ke8 2.Rh8#";
// White mates in one, with the back rank.
inline const QByteArray BackRank = bookCells(QStringLiteral("6k1/5ppp/8/8/8/8/5PPP/4R1K1"));
inline const QByteArray BackRankMoves = "Back-rank mate. Mate in 1. 1.Re8#";
// Black mates in one.
inline const QByteArray BlackMates = bookCells(QStringLiteral("r5k1/8/8/8/8/8/6PP/7K"));
// A rook sacrifice, then the pawn becomes a queen.
inline const QByteArray Promotion = bookCells(QStringLiteral("R7/P6k/8/8/5K2/8/r7/8"));
inline const QByteArray PromotionMoves = "Rook ending trick. 1.Rh8+ Kxh8 2.a8=Q+ Kh7 3.Qxa2";

inline int square(const char* name) { return *rules::squareFromName(name); }

inline int changedBytes(const QByteArray& before, const QByteArray& after)
{
    if (before.size() != after.size())
        return -1;
    int changed = 0;
    for (qsizetype i = 0; i < before.size(); ++i)
        changed += before[i] != after[i];
    return changed;
}

// The main window on fakes with the play window driven as a child would drive it.
class PlayRig : public MimbleRig {
public:
    explicit PlayRig(const QByteArray& book, BookFileWriter* writer = nullptr) : MimbleRig(book, 0.05f, writer)
    {
        start();
    }

    frmPlay& open()
    {
        QTest::mouseClick(window->cmdPlay, Qt::LeftButton);
        QApplication::processEvents();
        return *window->playWindow();
    }
    frmPlay& play() const { return *window->playWindow(); }
    PlayBoard& board() const { return *play().picBoard; }
    QPoint centre(const char* name) const { return board().squareRect(square(name)).center(); }

    void click(const char* name) { QTest::mouseClick(&board(), Qt::LeftButton, {}, centre(name)); }
    // "g1g7", or "a7a8q" with the promotion chosen on its button.
    void move(const QString& move)
    {
        click(move.left(2).toLatin1().constData());
        click(move.mid(2, 2).toLatin1().constData());
        if (move.size() > 4)
            QTest::mouseClick(play().promotion->button(move.at(4).toUpper().toLatin1()), Qt::LeftButton);
    }
    void drag(const char* from, QPoint to)
    {
        QTest::mousePress(&board(), Qt::LeftButton, {}, centre(from));
        QMouseEvent moving(QEvent::MouseMove, to, board().mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&board(), &moving);
        QTest::mouseRelease(&board(), Qt::LeftButton, {}, to);
    }
    QString message() const { return play().lblMessage->text(); }
    // The first record's mark: column 599 of line 2.
    char mark() const { return marks().at(0); }
    // Every record's mark, in file order.
    QByteArray marks() const
    {
        const QByteArray bytes = bookBytes();
        QByteArray marks;
        for (qsizetype line = bytes.indexOf("\r\n") + 2; line + 598 < bytes.size(); line = bytes.indexOf("\r\n", line) + 2)
            marks += bytes.at(line + 598);
        return marks;
    }
    // What the window said, after its opening words.
    QStringList saidAfterOpening() const { return fakes.speech.said.mid(1); }
};

}  // namespace mimble::testing

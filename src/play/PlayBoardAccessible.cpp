// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PlayBoardAccessible.h"

#include "play/PlayBoard.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <array>

namespace mimble {

namespace {

// Presents the board to assistive tools as a table of 64 cells. The factory makes a
// BoardAccessible for a play board, which creates a SquareAccessible the first time a cell is
// asked for, registers it with QAccessible and remembers its id. Children are indexed by screen
// cell, but the ids are stored by square number, so turning the board changes a cell's index and
// not its object. Each cell reads its state from the board when asked, through a QPointer that
// turns null once the board is gone.
class SquareAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SquareAccessible(PlayBoard* board, int square) : board_(board), square_(square) {}

    bool isValid() const override { return board_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!board_)
            return {};
        if (t == QAccessible::Name)
            return PlayBoard::squareName(square_);
        if (t == QAccessible::Description)
            return board_->squareDescription(square_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!board_)
            return {};
        const QRect local = board_->squareRect(square_);
        // Assistive tools work in screen coordinates, squareRect() in the widget's.
        return QRect(board_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        if (board_) {
            // The focus square is remembered while the board lacks the keyboard focus, so both
            // conditions are needed.
            s.focused = board_->hasFocus() && board_->focusSquare() == square_;
            s.selected = board_->pickedUp() == square_;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the result travels as a void pointer and must already point at the
        // action interface's part of this object.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (board_ && name == pressAction())
            board_->pressSquare(square_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<PlayBoard> board_;
    int square_;
};

class BoardAccessible final : public QAccessibleWidget {
public:
    explicit BoardAccessible(PlayBoard* board) : QAccessibleWidget(board, QAccessible::Table) {}
    ~BoardAccessible() override
    {
        // QAccessible owns the registered cells, so they are removed through their ids. An id of 0
        // marks a cell that was never asked for.
        for (QAccessible::Id id : squares_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return 64; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= 64)
            return nullptr;
        // Index 36 is column 4, row 4: e4 (28) with White at the bottom, d5 (35) with Black.
        const int square = board()->squareOfCell(index % 8, index / 8);
        QAccessible::Id& id = squares_[std::size_t(square)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new SquareAccessible(board(), square));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Goes through child(), so the search also creates the cells it passes that did not exist
        // yet.
        for (int index = 0; index < 64; ++index)
            if (this->child(index) == child)
                return index;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int square = board()->squareAt(board()->mapFromGlobal(QPoint(x, y)));
        // The coordinate band and the margins belong to no cell.
        if (square < 0)
            return nullptr;
        const QPoint cell = board()->screenCell(square);
        return child(cell.y() * 8 + cell.x());
    }
    QAccessibleInterface* focusChild() const override
    {
        if (!board()->hasFocus())
            return nullptr;
        // The same index as in PlayBoard::announceFocus(), so the cell named in a focus event is
        // the one found here.
        const QPoint cell = board()->screenCell(board()->focusSquare());
        return child(cell.y() * 8 + cell.x());
    }

private:
    // The cast relies on playBoardFactory() making this interface for play boards only.
    PlayBoard* board() const { return static_cast<PlayBoard*>(widget()); }
    // Mutable because child() is const and fills it on demand.
    mutable std::array<QAccessible::Id, 64> squares_{};
};

QAccessibleInterface* playBoardFactory(const QString& className, QObject* object)
{
    // Qt passes the class name with its namespace, so renaming or moving PlayBoard must be
    // followed here. A null result leaves the object to other factories.
    if (className == QLatin1String("mimble::PlayBoard") && object && object->isWidgetType())
        return new BoardAccessible(static_cast<PlayBoard*>(object));
    return nullptr;
}

}  // namespace

void installPlayBoardAccessibility()
{
    // A local static is initialised once, so the factory is installed a single time however many
    // boards are made; the comma expression only supplies a value to store.
    static const bool installed = (QAccessible::installFactory(playBoardFactory), true);
    Q_UNUSED(installed);
}

}  // namespace mimble

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/BookFixture.h"
#include "support/TestPlatform.h"

#include "app/frmMimble.h"
#include "books/PuzzleGrid.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace mimble::testing {

// The main window on fakes, in a temporary working folder that holds the book file.
// The settings store is the real one; call isolateSettings once per test program.
class MimbleRig {
public:
    explicit MimbleRig(const QByteArray& book, float storedSpeed = 0.05f, BookFileWriter* writer = nullptr)
    {
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(folder.path());
        if (!book.isNull())
            writeFile(bookPath(), book);
        QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Mimble.conf")));
        if (storedSpeed != 0)
            fakes.settings.writeDragSpeed(storedSpeed);
        window = std::make_unique<frmMimble>(fakes.platform(), writer);
    }
    ~MimbleRig()
    {
        window.reset();
        QDir::setCurrent(previousFolder_);
    }

    void start()
    {
        window->start();
        window->activateWindow();
        QApplication::processEvents();
    }

    QString bookPath() const { return folder.filePath(QStringLiteral("boards.txt")); }
    QByteArray bookBytes() const { return readFile(bookPath()); }
    PuzzleGrid& grid() const { return *window->MSFlexGrid1; }
    BookTables& books() const { return window->books; }

    void pressRow(int row, int column = 1)
    {
        const QRect cell = grid().visualRect(grid().model()->index(row, column));
        QTest::mousePress(grid().viewport(), Qt::LeftButton, {}, cell.center());
    }

    QStringList gridRow(int row) const
    {
        QStringList texts;
        for (int column = 0; column < grid().columnCount(); ++column)
            texts << grid().text(row, column);
        return texts;
    }

    // What the board should hold for a position text.
    static Board decoded(const QByteArray& position)
    {
        Board board;
        DecodePosition(board, std::string_view(position.constData(), size_t(position.size())));
        return board;
    }

    QTemporaryDir folder;
    TestPlatform fakes;
    std::unique_ptr<frmMimble> window;

private:
    QString previousFolder_;
};

// A writer that counts its calls and can be told to fail.
class ScriptedWriter final : public BookFileWriter {
public:
    bool write(const QString& path, const QByteArray& bytes, QString& error) override
    {
        ++calls;
        if (failWith.isEmpty())
            return BookFileWriter::write(path, bytes, error);
        error = failWith;
        return false;
    }
    int calls = 0;
    QString failWith;
};

}  // namespace mimble::testing

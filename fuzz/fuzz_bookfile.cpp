// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Book file reader: any bytes parse; a reset keeps every record's fields, marks each
// one open, and reads back to the same records, so a second reset writes the same bytes.
#include "FuzzCheck.h"

#include "books/BookFile.h"

#include <cstdint>
#include <limits>

using namespace mimble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const BookFileContents first = parseBookFile(bytes, std::numeric_limits<int>::max());
    FUZZ_CHECK(first.totalRecords == int(first.records.size()));

    const QByteArray reset = resetBookBytes(first.records);
    const BookFileContents second = parseBookFile(reset, std::numeric_limits<int>::max());
    FUZZ_CHECK(second.records.size() == first.records.size());
    FUZZ_CHECK(!second.lastRecordCut);
    const FixedText<50> open(std::string_view("x"));
    for (std::size_t i = 0; i < first.records.size(); ++i) {
        const BookRecord& before = first.records[i];
        const BookRecord& after = second.records[i];
        FUZZ_CHECK(after.BookNo == before.BookNo);
        FUZZ_CHECK(after.PuzzleNo == before.PuzzleNo);
        FUZZ_CHECK(after.Position == before.Position);
        FUZZ_CHECK(after.Moves == before.Moves);
        FUZZ_CHECK(after.Status == open);
    }
    FUZZ_CHECK(resetBookBytes(second.records) == reset);

    // A limit keeps the first records and still counts them all.
    const BookFileContents limited = parseBookFile(bytes, 3);
    FUZZ_CHECK(limited.totalRecords == first.totalRecords);
    FUZZ_CHECK(limited.records.size() == std::min<std::size_t>(3, first.records.size()));
    return 0;
}

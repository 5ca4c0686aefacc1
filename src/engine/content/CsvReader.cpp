/*
 * Turns CSV text into a Table in a single forward pass. Parse checks the encoding, then draws rows
 * from NextRow until it gives none: the first becomes the header, the rest are added one at a
 * time. NextRow looks at a cell's first byte to choose between QuotedCell and PlainCell. The three
 * share one Cursor, and each leaves it on the first byte it did not consume, which the next step
 * relies on. A format error is thrown from wherever it is met, so a partly filled table is never
 * returned.
 */
#include "engine/content/CsvReader.h"

#include "engine/base/Errors.h"
#include "engine/content/SourceFile.h"

#include <fmt/format.h>
#include <optional>

namespace Engine::Content {

namespace {

/// Walks the text byte by byte, keeping the line and the column (in characters) of the next byte.
class Cursor {
public:
    Cursor(std::string_view text, std::shared_ptr<const std::string> file)
        : text(text), file(std::move(file)) {}

    [[nodiscard]] bool AtEnd() const { return at >= text.size(); }
    // Past the end this gives NUL, so callers can look ahead without a bounds check. A NUL byte in
    // the text looks the same, which is why the end is tested with AtEnd.
    [[nodiscard]] char Peek(std::size_t ahead = 0) const {
        return at + ahead < text.size() ? text[at + ahead] : '\0';
    }
    [[nodiscard]] bool AtLineEnd() const { return Peek() == '\n' || (Peek() == '\r' && Peek(1) == '\n'); }
    [[nodiscard]] Table::Position Here() const { return {line, column}; }

    void Advance();
    /// Steps over LF or CRLF.
    void SkipLineEnd();
    [[noreturn]] void Fail(Table::Position position, std::string_view message) const;

private:
    std::string_view text;
    std::shared_ptr<const std::string> file;
    std::size_t at = 0;
    int line = 1;
    int column = 1;
};

// Reads without a bounds check, so the cursor must not be at the end. A two-byte character such as
// C3 A9 moves the column once: C3 counts, A9 does not.
void Cursor::Advance() {
    const char c = text[at++];
    if (c == '\n') {
        ++line;
        column = 1;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
        ++column; // continuation bytes belong to the character before
    }
}

// Call only at a line end. The CR is skipped without Advance, so that CRLF counts as one line.
void Cursor::SkipLineEnd() {
    if (Peek() == '\r')
        ++at;
    Advance();
}

void Cursor::Fail(Table::Position position, std::string_view message) const {
    throw FormatError(
        fmt::format("{}: {}", Location{file, position.line, position.column}.ToString(), message));
}

std::string QuotedCell(Cursor& cursor) {
    const Table::Position opening = cursor.Here();
    cursor.Advance();
    std::string cell;
    while (true) {
        if (cursor.AtEnd())
            cursor.Fail(opening, "the quote that opens this cell is never closed");
        // The doubled quote must be tested before the single one, or "a""b" would end after a. One
        // quote is stepped over here, the other at the foot of the loop.
        if (cursor.Peek() == '"' && cursor.Peek(1) == '"') {
            cell += '"';
            cursor.Advance();
        } else if (cursor.Peek() == '"') {
            break;
        } else if (cursor.Peek() == '\r' && cursor.Peek(1) == '\n') {
            // a line break inside a cell reads as LF whatever the file uses: drop the CR
        } else {
            cell += cursor.Peek();
        }
        cursor.Advance();
    }
    cursor.Advance();
    if (!cursor.AtEnd() && !cursor.AtLineEnd() && cursor.Peek() != ',')
        cursor.Fail(cursor.Here(), "text after the closing quote of a cell");
    return cell;
}

std::string PlainCell(Cursor& cursor) {
    std::string cell;
    while (!cursor.AtEnd() && !cursor.AtLineEnd() && cursor.Peek() != ',') {
        if (cursor.Peek() == '"')
            cursor.Fail(cursor.Here(),
                        "a quote inside a cell that does not start with one; quote the whole cell "
                        "and double the quote");
        cell += cursor.Peek();
        cursor.Advance();
    }
    return cell;
}

/// The next row, or none at the end of the text; blank lines are skipped.
std::optional<Table::Row> NextRow(Cursor& cursor) {
    while (cursor.AtLineEnd())
        cursor.SkipLineEnd();
    if (cursor.AtEnd())
        return std::nullopt;
    Table::Row row;
    row.line = cursor.Here().line;
    while (true) {
        row.positions.push_back(cursor.Here());
        row.cells.push_back(cursor.Peek() == '"' ? QuotedCell(cursor) : PlainCell(cursor));
        // A comma always leads to another cell, so "a," yields two cells, the second empty.
        if (cursor.Peek() != ',')
            break;
        cursor.Advance();
    }
    if (!cursor.AtEnd())
        cursor.SkipLineEnd();
    return row;
}

} // namespace

Table CsvReader::Parse(std::string_view text, std::shared_ptr<const std::string> file) {
    text = WithoutByteOrderMark(text);
    CheckUtf8(text, file);
    Cursor cursor(text, file);
    std::optional<Table::Row> header = NextRow(cursor);
    if (!header)
        cursor.Fail({1, 1}, "the sheet is empty; its first row must name the columns");
    // The cursor holds its own share of the file name, so moving this one leaves later error
    // messages intact.
    Table table(std::move(file), std::move(*header));
    while (std::optional<Table::Row> row = NextRow(cursor))
        table.AddRow(std::move(*row));
    return table;
}

Table CsvReader::Read(const std::filesystem::path& path) {
    const SourceFile source = ReadSourceFile(path);
    return Parse(source.text, source.name);
}

} // namespace Engine::Content

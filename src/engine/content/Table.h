#pragma once

#include "engine/content/Node.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Content {

/// One sheet of a spreadsheet: named columns and rows of text. Column names ignore case, and every
/// row remembers where it was written, so that a bad cell is reported with file, line and column.
class Table {
public:
    /// Where a cell starts in the text; lines and columns count from 1.
    struct Position {
        int line = 0;
        int column = 0;
    };

    struct Row {
        int line = 0;
        std::vector<std::string> cells;
        std::vector<Position> positions;
    };

    /// The header row names the columns; an empty or repeated name is a FormatError at its cell.
    Table(std::shared_ptr<const std::string> file, Row header);

    [[nodiscard]] const std::shared_ptr<const std::string>& File() const { return file; }
    [[nodiscard]] const std::vector<std::string>& Columns() const { return columns; }
    [[nodiscard]] std::size_t RowCount() const { return rows.size(); }
    [[nodiscard]] const Row& GetRow(std::size_t row) const;

    /// The index of a column, whatever the case of `name`, or none.
    [[nodiscard]] std::optional<std::size_t> FindColumn(std::string_view name) const;
    /// Like FindColumn, but a missing column is a FormatError naming the file, the header line and `name`.
    [[nodiscard]] std::size_t ColumnIndex(std::string_view name) const;

    [[nodiscard]] const std::string& Text(std::size_t row, std::string_view column) const;
    /// The cell as a scalar node at its location, so that its conversions report file, line and column.
    [[nodiscard]] Node Cell(std::size_t row, std::string_view column) const;
    /// A FormatError "file:line:column: column 'name': message" for a cell.
    [[noreturn]] void Fail(std::size_t row, std::string_view column, std::string_view message) const;

    /// Appends a row; a row whose cell count differs from the header's is a FormatError at `line`.
    void AddRow(Row row);

private:
    [[nodiscard]] Location CellLocation(std::size_t row, std::size_t column) const;

    std::shared_ptr<const std::string> file;
    int headerLine = 1;
    std::vector<std::string> columns;
    std::vector<Row> rows;
};

} // namespace Engine::Content

/*
 * Holds a sheet as a header and rows whose cells belong to columns by position. The constructor
 * refuses empty and repeated names, and AddRow refuses rows of another width, so an index from
 * ColumnIndex fits each stored row. Lookups take a row number and a column name. Errors in the
 * content carry a place in the file, while a row number out of range throws IndexOutOfRangeError.
 */
#include "engine/content/Table.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine::Content {

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Folds A to Z only, so names that differ in the case of other letters, such as "É" and "é",
    // are different columns.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

Table::Table(std::shared_ptr<const std::string> file, Row header)
    : file(std::move(file)), headerLine(header.line), columns(std::move(header.cells)) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The parameter `file` has already been moved from, so the member has to be used here.
        const Location location{this->file, header.positions.at(i).line, header.positions.at(i).column};
        if (columns[i].empty())
            location.Fail(fmt::format("column {} has no name", i + 1));
        for (std::size_t j = 0; j < i; ++j)
            if (EqualIgnoringCase(columns[i], columns[j]))
                location.Fail(fmt::format("column '{}' appears twice (also column {})", columns[i], j + 1));
    }
}

const Table::Row& Table::GetRow(std::size_t row) const {
    if (row >= rows.size())
        throw IndexOutOfRangeError(fmt::format("row {} of a table with {} rows", row, rows.size()));
    return rows[row];
}

std::optional<std::size_t> Table::FindColumn(std::string_view name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (EqualIgnoringCase(columns[i], name))
            return i;
    return std::nullopt;
}

std::size_t Table::ColumnIndex(std::string_view name) const {
    if (const auto found = FindColumn(name))
        return *found;
    // There is no cell to point at, so the error goes to the start of the header line.
    Location{file, headerLine, 1}.Fail(fmt::format("no column '{}'", name));
}

const std::string& Table::Text(std::size_t row, std::string_view column) const {
    // The cell index needs no check of its own, because AddRow made the row as wide as the header.
    return GetRow(row).cells[ColumnIndex(column)];
}

Node Table::Cell(std::size_t row, std::string_view column) const {
    const std::size_t index = ColumnIndex(column);
    return Node::MakeScalar(GetRow(row).cells[index], CellLocation(row, index));
}

void Table::Fail(std::size_t row, std::string_view column, std::string_view message) const {
    const std::size_t index = ColumnIndex(column);
    // The message shows the name as the header spells it, which may differ in case from `column`.
    CellLocation(row, index).Fail(fmt::format("column '{}': {}", columns[index], message));
}

void Table::AddRow(Row row) {
    if (row.cells.size() != columns.size())
        Location{file, row.line, 1}.Fail(
            fmt::format("the row has {} cells, the header has {} columns", row.cells.size(), columns.size()));
    rows.push_back(std::move(row));
}

Location Table::CellLocation(std::size_t row, std::size_t column) const {
    const Position& position = GetRow(row).positions.at(column);
    return Location{file, position.line, position.column};
}

} // namespace Engine::Content

#pragma once

#include "core/config/ApplicationHelper.h"

#include <cstdint>
#include <string>

namespace Torvane::RowSource {

// Marks on row classes and their fields for the editor's import of sheets into rows: which sheet a
// class comes from and which column fills each field. The running game reads rows, not sheets, so
// nothing reads these at run time. Each value is set once, by the constructor.

/// Base of the marks that name where a row or a field is read from.
struct SourceAttribute {};

/// The rows come from the sheet `Name`.
struct SheetAttribute : SourceAttribute {
    explicit SheetAttribute(std::string name) : Name(std::move(name)) {}
    const std::string Name;
};

/// The rows come from the sheet named after the game's package identifier.
struct ApplicationSheetAttribute : SheetAttribute {
    ApplicationSheetAttribute() : SheetAttribute(ApplicationHelper::BundleIdentifier()) {}
};

/// The rows of the sheet `Name` that meet `Condition`, grouped and ordered by `Query`.
struct SheetConditionAttribute : SheetAttribute {
    SheetConditionAttribute(std::string name, std::string condition, std::string query)
        : SheetAttribute(std::move(name)), Condition(std::move(condition)), Query(std::move(query)) {}
    const std::string Condition;
    const std::string Query;
};

/// The rows of the sheet `Name`, one per group of the column `Column` (and `SecondaryColumn`).
struct SheetGroupAttribute : SheetAttribute {
    SheetGroupAttribute(std::string name, std::string column, std::string secondaryColumn = {})
        : SheetAttribute(std::move(name)), Column(std::move(column)),
          SecondaryColumn(std::move(secondaryColumn)) {}
    const std::string Column;
    const std::string SecondaryColumn;
};

/// The field is read from the column `Column`; with `Unique` no two rows share its value.
struct ColumnAttribute : SourceAttribute {
    explicit ColumnAttribute(std::string column, bool unique = false)
        : Column(std::move(column)), Unique(unique) {}
    const std::string Column;
    const bool Unique;
};

/// The field is a list read from the columns `StartColumn` to `EndColumn`.
struct ColumnRangeAttribute : SourceAttribute {
    ColumnRangeAttribute(std::string startColumn, std::string endColumn)
        : StartColumn(std::move(startColumn)), EndColumn(std::move(endColumn)) {}
    const std::string StartColumn;
    const std::string EndColumn;
};

/// In a list of pairs, the part read from the column names.
struct ColumnNameAttribute : SourceAttribute {};

/// In a list of pairs, the part read from the column values.
struct ColumnValueAttribute : SourceAttribute {};

/// The field is read from the column `Column` of the rows of the sheet `Sheet` that meet `Condition`.
struct SelectColumnAttribute : SourceAttribute {
    SelectColumnAttribute(std::string sheet, std::string column, std::string condition)
        : Sheet(std::move(sheet)), Column(std::move(column)), Condition(std::move(condition)) {}
    const std::string Sheet;
    const std::string Column;
    const std::string Condition;
};

/// As `SelectColumnAttribute`, the rows found by a query.
struct QueryAttribute : SourceAttribute {
    QueryAttribute(std::string sheet, std::string column, std::string condition)
        : Sheet(std::move(sheet)), Column(std::move(column)), Condition(std::move(condition)) {}
    const std::string Sheet;
    const std::string Column;
    const std::string Condition;
};

/// What a substitution puts in place of its parameter.
enum class ReplaceType : std::int32_t { ApplicationIdentifier = 0 };

/// The text `Parameter` in the field's sheet value is replaced as `Type` says.
struct SubstituteAttribute {
    SubstituteAttribute(std::string parameter, ReplaceType type)
        : Parameter(std::move(parameter)), Type(type) {}
    const std::string Parameter;
    const ReplaceType Type;
};

/// Every value of the field starts with `Prefix`.
struct PrefixAttribute {
    explicit PrefixAttribute(std::string prefix) : Prefix(std::move(prefix)) {}
    const std::string Prefix;
};

/// An empty cell gives the field `Default`.
struct EmptyDefaultAttribute {
    explicit EmptyDefaultAttribute(std::string defaultValue) : Default(std::move(defaultValue)) {}
    const std::string Default;
};

/// The field's column may be missing from the sheet.
struct OptionalColumnAttribute {};

/// The field's text keeps its case.
struct PreserveCaseAttribute {};

/// The list field takes one element only.
struct SingleElementAttribute {};

} // namespace Torvane::RowSource

namespace Torvane {

/// A text field holding the identifier of a row, for an inspector to pick from the rows.
struct DataStorageNodeIdentifierAttribute {};

} // namespace Torvane

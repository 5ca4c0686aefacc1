#pragma once

#include "data/rows/DataStorageAsset.h"

#include <vector>

namespace Engine::Content {
class Table;
}

namespace Torvane {

/// Makes rows from a sheet: one row object of the sheet's row class per line, each column read into
/// the stored field of the same name (case ignored) through the type registry.
class SheetReader {
public:
    /// Reads the CSV file of the content folder that `sheet` names. The row class must derive from
    /// `baseNodeType`; every failure is a FormatError naming file, line and name.
    [[nodiscard]] static std::vector<DataStorageNode*> ReadRows(const SheetList::Sheet& sheet,
                                                                const Engine::TypeInfo& baseNodeType);
    /// The rows of a parsed table; `sheetName` is what rows see as their sheet's name.
    [[nodiscard]] static std::vector<DataStorageNode*> ReadRows(const Engine::Content::Table& table,
                                                                const Engine::TypeInfo& rowType,
                                                                std::string_view sheetName);
};

} // namespace Torvane

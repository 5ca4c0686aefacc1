#pragma once

#include "engine/content/Table.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::Content {

/// Reads one spreadsheet sheet written as CSV: comma-separated cells, quoted cells with doubled
/// quotes and line breaks inside, CRLF or LF line ends, an optional UTF-8 byte order mark. The first
/// row names the columns, blank lines are skipped, and every row must have one cell per column.
/// Errors are FormatErrors that start with "file:line:column".
class CsvReader {
public:
    [[nodiscard]] static Table Parse(std::string_view text,
                                     std::shared_ptr<const std::string> file = nullptr);
    /// Reads and parses a file; a file that cannot be read is an IoError.
    [[nodiscard]] static Table Read(const std::filesystem::path& path);
};

} // namespace Engine::Content

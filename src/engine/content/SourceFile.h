#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::Content {

/// The whole text of one content file, with the name that its locations carry.
struct SourceFile {
    std::shared_ptr<const std::string> name;
    std::string text;
};

/// Reads a file whole; a file that cannot be read is an IoError naming it.
[[nodiscard]] SourceFile ReadSourceFile(const std::filesystem::path& path);

/// Content text is UTF-8: the first malformed byte is a FormatError with its line and column.
void CheckUtf8(std::string_view text, const std::shared_ptr<const std::string>& name);

/// The text without a leading UTF-8 byte order mark, which some editors write.
[[nodiscard]] std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace Engine::Content

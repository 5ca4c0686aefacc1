#include "core/paths/BasePath.h"

#include "core/paths/RelativePath.h"
#include "engine/base/Errors.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <fmt/format.h>
#include <random>

namespace Torvane {

namespace Utf8 = Engine::Utf8;

namespace {

/// Whether the parts of a relative text ever climb above where it starts.
bool LeavesItsStart(std::string_view text, char separator) {
    int depth = 0;
    for (std::string_view part : Utf8::Split(text, std::string_view(&separator, 1))) {
        if (part == "..")
            --depth;
        else if (!part.empty() && part != ".")
            ++depth;
        if (depth < 0)
            return true;
    }
    return false;
}

} // namespace

std::string BasePath::ValidateAndFixupPathString(std::string_view text, char separator,
                                                 std::string_view className, bool absolute) {
    if (absolute && text.empty())
        throw Engine::ArgumentError(
            fmt::format("Cannot specify empty strings when using path-type {}", className));
    if (text.find('\0') != std::string_view::npos)
        throw Engine::ArgumentError(fmt::format("Path '{}' has invalid path-characters.", text));
    if (separator != LinuxDirectorySeparator && separator != WindowsDirectorySeparator)
        throw Engine::ArgumentError(
            fmt::format("Invalid directory separator '{}' specified for path-type {}", separator, className));
    const char other =
        separator == LinuxDirectorySeparator ? WindowsDirectorySeparator : LinuxDirectorySeparator;
    std::string fixed(text);
    std::replace(fixed.begin(), fixed.end(), other, separator);
    if (!absolute && (fixed.starts_with(separator) || LeavesItsStart(fixed, separator)))
        throw Engine::ArgumentError(fmt::format("Path '{}' leaves the folder it is relative to.", text));
    return fixed;
}

std::vector<std::string> BasePath::Split() const {
    std::string_view text = pathString;
    if (text.starts_with(directorySeparator))
        text.remove_prefix(1);
    std::vector<std::string> parts;
    for (std::string_view part : Utf8::Split(text, std::string_view(&directorySeparator, 1)))
        parts.emplace_back(part);
    return parts;
}

std::string BasePath::GetFilename() const {
    const std::size_t at = pathString.rfind(directorySeparator);
    return at == std::string::npos ? pathString : pathString.substr(at + 1);
}

std::string BasePath::GetFilenameMinusExtension() const {
    std::string name = GetFilename();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string BasePath::GetExtension() const {
    const std::string name = GetFilename();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

bool BasePath::Hidden() const {
    const std::string name = GetFilename();
    if (name.empty())
        throw Engine::InvalidOperationError("File name is empty");
    return name.front() == '.';
}

bool BasePath::IsSubPath(const BasePath& parent) const {
    const std::vector<std::string> mine = Split();
    const std::vector<std::string> theirs = parent.Split();
    if (theirs.size() >= mine.size())
        return false;
    return std::equal(
        theirs.begin(), theirs.end(), mine.begin(),
        [](const std::string& a, const std::string& b) { return Utf8::EqualsIgnoreCase(a, b); });
}

RelativePath BasePath::GetRelativePath(const BasePath& subPath) const {
    if (!subPath.IsSubPath(*this))
        throw Engine::InvalidOperationError(
            fmt::format("SubPath: {}: is not a sub-path of: {}", subPath.pathString, pathString));
    const std::vector<std::string> parts = subPath.Split();
    const std::vector<std::string> below(parts.begin() + static_cast<std::ptrdiff_t>(Split().size()),
                                         parts.end());
    return RelativePath(below);
}

bool BasePath::Equals(const BasePath* other) const {
    if (!other)
        return false;
    if (ClassName() != other->ClassName())
        throw Engine::ArgumentError(
            "Cannot test whether paths are equal because they're of different types.");
    return Utf8::EqualsIgnoreCase(pathString, other->pathString);
}

int BasePath::CompareTo(const BasePath& other) const {
    if (ClassName() != other.ClassName())
        throw Engine::ArgumentError(fmt::format("Cannot compare path of type: {}: with path of type: {}",
                                                ClassName(), other.ClassName()));
    const int order = Utf8::CompareIgnoreCase(pathString, other.pathString);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::size_t BasePath::Hash() const { return Utf8::HashIgnoreCase(pathString); }

std::string BasePath::ToString() const { return fmt::format("[{}: {}]", ClassName(), pathString); }

std::string BasePath::CombinedText(const BasePath& relative) const {
    const auto blank = [](const std::string& text) { return text.empty() || text == "."; };
    if (blank(pathString))
        return relative.pathString;
    if (blank(relative.pathString))
        return pathString;
    return pathString + directorySeparator + relative.pathString;
}

std::string BasePath::DirectoryText() const {
    const std::size_t at = pathString.rfind(directorySeparator);
    if (at == std::string::npos)
        return {};
    if (at == 0 && pathString.size() > 1)
        return std::string(1, directorySeparator);
    return pathString.substr(0, at);
}

std::string BasePath::TemporaryText() const {
    std::random_device seed;
    std::mt19937 generator(seed());
    std::uniform_int_distribution<std::int32_t> number(0, 0x7fffffff);
    return pathString + "." + std::to_string(number(generator));
}

} // namespace Torvane

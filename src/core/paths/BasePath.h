#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Torvane {

class RelativePath;

/// An immutable path whose class fixes its directory separator and whose text was checked once, when
/// it was made. Outside code reads the text only through `Manipulator::GetAsString`.
class BasePath {
public:
    static constexpr char LinuxDirectorySeparator = '/';
    static constexpr char WindowsDirectorySeparator = '\\';

    virtual ~BasePath() = default;
    BasePath(const BasePath&) = default;
    BasePath& operator=(const BasePath&) = default;

    /// The class's name, for messages ("SystemPath").
    [[nodiscard]] virtual std::string_view ClassName() const = 0;
    [[nodiscard]] char DirectorySeparator() const { return directorySeparator; }

    /// The parts between separators, after one leading separator; empty parts stay.
    [[nodiscard]] std::vector<std::string> Split() const;
    /// The text after the last separator.
    [[nodiscard]] std::string GetFilename() const;
    /// The file name up to its last ".".
    [[nodiscard]] std::string GetFilenameMinusExtension() const;
    /// The file name after its last ".", without the dot; empty when there is none.
    [[nodiscard]] std::string GetExtension() const;
    /// Whether the file name starts with "."; throws InvalidOperationError for an empty file name.
    [[nodiscard]] bool Hidden() const;

    /// Whether this path lies strictly inside `parent`, comparing parts without regard to case.
    [[nodiscard]] bool IsSubPath(const BasePath& parent) const;
    /// The parts of `subPath` below this path; throws InvalidOperationError when it does not lie inside.
    [[nodiscard]] RelativePath GetRelativePath(const BasePath& subPath) const;

    /// False for none. Paths of different classes cannot be compared and throw ArgumentError; others
    /// are equal when their texts are, ignoring case.
    [[nodiscard]] bool Equals(const BasePath* other) const;
    bool operator==(const BasePath& other) const { return Equals(&other); }
    /// Orders paths of one class by their texts, ignoring case; throws ArgumentError across classes.
    [[nodiscard]] int CompareTo(const BasePath& other) const;
    /// Agrees with `Equals`.
    [[nodiscard]] std::size_t Hash() const;
    /// "[SystemPath: /home/player/Data]".
    [[nodiscard]] std::string ToString() const;

    class Manipulator {
    public:
        [[nodiscard]] static const std::string& GetAsString(const BasePath& path) { return path.pathString; }
    };

protected:
    BasePath(char separator, std::string checkedText)
        : directorySeparator(separator), pathString(std::move(checkedText)) {}

    /// Refuses text that no path of `className` may hold, and writes every separator as `separator`.
    /// `absolute` paths may not be empty; relative ones may not start at a root or climb above their
    /// start, so that appending one never leaves the folder it is appended to.
    [[nodiscard]] static std::string ValidateAndFixupPathString(std::string_view text, char separator,
                                                                std::string_view className, bool absolute);

    [[nodiscard]] const std::string& PathString() const { return pathString; }
    /// This path's text followed by `relative`'s; either one alone when the other is empty or ".".
    [[nodiscard]] std::string CombinedText(const BasePath& relative) const;
    /// The text before the last separator; the root for a path just below it; empty when there is none.
    [[nodiscard]] std::string DirectoryText() const;
    /// The text with "." and a random non-negative 31-bit number appended.
    [[nodiscard]] std::string TemporaryText() const;

private:
    char directorySeparator;
    std::string pathString;
};

/// The manipulations every concrete path class offers, each giving a path of its own class.
template <typename P, typename T>
concept IPathManipulation = requires(const P& path, const RelativePath& relative, std::string_view text) {
    { path.Append(relative) } -> std::same_as<T>;
    { path.AppendRelativePath(text) } -> std::same_as<T>;
    { path.CreateTemporary() } -> std::same_as<T>;
    { path.GetDirectory() } -> std::same_as<T>;
};

/// The base of relative paths: the kind that `Append` accepts.
class BaseRelativePath : public BasePath {
protected:
    using BasePath::BasePath;
};

} // namespace Torvane

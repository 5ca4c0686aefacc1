#include "core/paths/Directory.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <fmt/format.h>
#include <fnmatch.h>

namespace Torvane {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::string_view what, const SystemPath& path, const std::error_code& error) {
    throw Engine::IoError(fmt::format("Cannot {} folder '{}': {}", what,
                                      BasePath::Manipulator::GetAsString(path), error.message()));
}

enum class Kind { Folders, Files };

template <typename Iterator>
void Collect(Iterator entries, Kind kind, const std::string& pattern, std::vector<SystemPath>& found) {
    for (const fs::directory_entry& entry : entries) {
        std::error_code ignored;
        const bool folder = entry.is_directory(ignored);
        if (folder != (kind == Kind::Folders))
            continue;
        if (::fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0)
            found.push_back(SystemPath::From(entry.path()));
    }
}

std::vector<SystemPath> List(const SystemPath& path, Kind kind, std::string_view pattern,
                             Directory::SearchOption option) {
    if (option != Directory::SearchOption::AllDirectories &&
        option != Directory::SearchOption::TopDirectoryOnly)
        throw Engine::InvalidOperationError("Unexpected search option");
    std::error_code error;
    std::vector<SystemPath> found;
    const fs::path folder = path.ToFilesystem();
    if (option == Directory::SearchOption::TopDirectoryOnly)
        Collect(fs::directory_iterator(folder, error), kind, std::string(pattern), found);
    else
        Collect(fs::recursive_directory_iterator(folder, error), kind, std::string(pattern), found);
    if (error)
        Fail("list", path, error);
    std::sort(found.begin(), found.end(), [](const SystemPath& a, const SystemPath& b) {
        return BasePath::Manipulator::GetAsString(a) < BasePath::Manipulator::GetAsString(b);
    });
    return found;
}

} // namespace

bool Directory::Exists(const SystemPath& path) {
    std::error_code ignored;
    return fs::is_directory(path.ToFilesystem(), ignored);
}

void Directory::EnsureExists(const SystemPath& path) {
    if (!Exists(path))
        CreateDirectory(path);
}

void Directory::CreateDirectory(const SystemPath& path) {
    std::error_code error;
    fs::create_directories(path.ToFilesystem(), error);
    if (error)
        Fail("create", path, error);
}

void Directory::Delete(const SystemPath& path) { Delete(path, false); }

void Directory::Delete(const SystemPath& path, bool recursive) {
    if (!Exists(path))
        Fail("delete", path, std::make_error_code(std::errc::no_such_file_or_directory));
    std::error_code error;
    if (recursive)
        fs::remove_all(path.ToFilesystem(), error);
    else
        fs::remove(path.ToFilesystem(), error);
    if (error)
        Fail("delete", path, error);
}

std::vector<SystemPath> Directory::GetDirectories(const SystemPath& path) {
    return GetDirectories(path, "*", SearchOption::TopDirectoryOnly);
}

std::vector<SystemPath> Directory::GetFiles(const SystemPath& path) {
    return GetFiles(path, "*", SearchOption::TopDirectoryOnly);
}

std::vector<SystemPath> Directory::GetDirectories(const SystemPath& path, std::string_view searchPattern,
                                                  SearchOption option) {
    return List(path, Kind::Folders, searchPattern, option);
}

std::vector<SystemPath> Directory::GetFiles(const SystemPath& path, std::string_view searchPattern,
                                            SearchOption option) {
    return List(path, Kind::Files, searchPattern, option);
}

} // namespace Torvane

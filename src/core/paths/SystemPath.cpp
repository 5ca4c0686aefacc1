#include "core/paths/SystemPath.h"

#include "core/config/ApplicationContext.h"
#include "core/paths/Directory.h"
#include "engine/base/Errors.h"

#include <fmt/format.h>

namespace Torvane {

namespace fs = std::filesystem;

namespace {

std::string AbsoluteForm(const std::string& text) {
    std::error_code error;
    const fs::path absolute = fs::absolute(fs::path(text), error);
    if (error)
        throw Engine::IoError(fmt::format("Cannot make '{}' absolute: {}", text, error.message()));
    return absolute.lexically_normal().string();
}

SystemPath GivenFolder(const fs::path& folder, std::string_view what) {
    if (folder.empty())
        throw Engine::InvalidOperationError(fmt::format("The program was given no {} folder", what));
    return SystemPath::From(folder);
}

SystemPath PersistentFolder(std::string_view name) {
    SystemPath folder = GivenFolder(ApplicationContext::Current().Folders().persistentData, "persistent data")
                            .AppendRelativePath(name);
    Directory::EnsureExists(folder);
    return folder;
}

} // namespace

SystemPath::SystemPath(std::string_view text)
    : BaseAbsolutePathOf(LinuxDirectorySeparator, AbsoluteForm(ValidateAndFixupPathString(
                                                      text, LinuxDirectorySeparator, "SystemPath", true))) {}

SystemPath SystemPath::CreateFullPath(const RelativePath& relative) {
    return From(fs::current_path() / BasePath::Manipulator::GetAsString(relative));
}

SystemPath SystemPath::CurrentPath() { return From(fs::current_path()); }

SystemPath SystemPath::DataPath() {
    return GivenFolder(ApplicationContext::Current().Folders().data, "data");
}

SystemPath SystemPath::ProjectPath() { return DataPath().GetDirectory(); }

SystemPath SystemPath::StreamingAssetsPath() {
    return GivenFolder(ApplicationContext::Current().Folders().streamingAssets, "streaming assets");
}

SystemPath SystemPath::TemporaryCachePath() {
    return GivenFolder(ApplicationContext::Current().Folders().temporaryCache, "temporary cache");
}

SystemPath SystemPath::PersistentDataPath() { return PersistentFolder("Data"); }

SystemPath SystemPath::LogPath() { return PersistentFolder("Logs"); }

} // namespace Torvane

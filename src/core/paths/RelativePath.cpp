#include "core/paths/RelativePath.h"

#include "engine/base/Errors.h"
#include "engine/text/Utf8.h"

#include <fmt/format.h>

namespace Torvane {

RelativePath::RelativePath(const std::vector<std::string>& folders)
    : RelativePath(std::string_view(Engine::Utf8::Join("/", folders))) {}

std::string ResourcesPath::Manipulator::GetAsString(const ResourcesPath& path) {
    const std::vector<std::string> parts = path.Split();
    for (std::size_t k = parts.size() - 1; k-- > 0;) {
        if (!Engine::Utf8::EqualsIgnoreCase(parts[k], resourcesString))
            continue;
        std::string name;
        for (std::size_t i = k + 1; i + 1 < parts.size(); ++i)
            name += parts[i] + path.DirectorySeparator();
        return name + path.GetFilenameMinusExtension();
    }
    throw Engine::InvalidOperationError(
        fmt::format("Specified path does not contain a 'Resources' folder - {}",
                    BasePath::Manipulator::GetAsString(path)));
}

} // namespace Torvane

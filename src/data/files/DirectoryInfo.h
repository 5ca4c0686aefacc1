#pragma once

#include "core/paths/SystemPath.h"
#include "data/files/File.h"

namespace Torvane {

/// What the file system says about one folder.
class DirectoryInfo {
public:
    explicit DirectoryInfo(SystemPath path) : info(std::move(path)) {}

    [[nodiscard]] bool Exists() const;
    /// Throws FileNotFoundException when the folder is missing.
    [[nodiscard]] FileAttributes Attributes() const { return File::GetAttributes(info); }
    void SetAttributes(FileAttributes attributes) { File::SetAttributes(info, attributes); }

private:
    SystemPath info;
};

} // namespace Torvane

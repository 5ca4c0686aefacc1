/*
 * Answers whether the stored path exists, by asking `Directory::Exists`.
 */
#include "data/files/DirectoryInfo.h"

#include "core/paths/Directory.h"

namespace Torvane {

bool DirectoryInfo::Exists() const { return Directory::Exists(info); }

} // namespace Torvane

#pragma once

#include "platform/device/DataFolders.h"

#include <string_view>

namespace Platform {

/// Whether the desktop has an application of that identifier installed: a desktop entry
/// "<identifier>.desktop" in the "applications" folder of `$XDG_DATA_HOME` (`~/.local/share` when
/// unset) or of any folder of `$XDG_DATA_DIRS` (`/usr/local/share:/usr/share` when unset).
/// An identifier that is not a plain file name (letters, digits, ".", "_" and "-", not starting
/// with ".") names no application and is false without a look at the disk.
[[nodiscard]] bool IsApplicationInstalled(std::string_view identifier, const EnvironmentLookup& environment);

} // namespace Platform

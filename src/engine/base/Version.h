#pragma once

namespace Engine {

/// The game's version as dotted integers, set by the build.
inline constexpr const char* Version = VANTREL_VERSION;

} // namespace Engine

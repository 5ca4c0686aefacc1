#pragma once

namespace Game {

/// How far a training building or a hangar has come: not unlocked, under construction, or finished.
enum class BuildingState { Locked = 0, Building = 1, Built = 2 };

} // namespace Game

#pragma once

namespace Game {

/// The kinds of daily reward cell, and the reward class column of the daily reward rows.
enum class DailyCellType { Coins = 0, Gems_ = 1, Chest = 2, AirCr = 3 };

} // namespace Game

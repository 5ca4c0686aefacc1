#pragma once

#include "game/war/WarData.h"

#include <string>

namespace Game::WarOdds {

/// The chance that the attacker wins one duel: even plus the bonus when outnumbered or matched,
/// growing with the attacker's advantage up to the cap.
[[nodiscard]] float GetNewWeight(int attackers, int defenders, const WarTuning& tuning);
/// n! in doubles, for whole n from 0.
[[nodiscard]] double Factorial(double n);
/// The chance that the attackers win the whole battle when every duel is even. Without defenders
/// the attackers have won; without attackers they have lost.
[[nodiscard]] double CalculateWinPercentage(int attackers, int defenders);
/// The chance, in whole percent, that a dispatch of `power` against `required` is a great success.
[[nodiscard]] float GetDispatchCritPercentage(int power, int required);
/// The remaining time of a flight or replenishment as the map shows it: "1d 1h 1m 1s".
[[nodiscard]] std::string FormatTimer(int seconds);

} // namespace Game::WarOdds

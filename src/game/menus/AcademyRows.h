#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace Game {

class GameMenu;
class IdleGameManager;
class ManagementCell;
class ThemeCollection;
class UpgradeCell;

/// The rows that the academy's page and the two-page management and academy menu share: the aircrew
/// capacity, the hangars to build, and constructions that gems can finish.
namespace AcademyRows {

inline constexpr const char* AircrewCapacityId = "AircrewCapacity";

/// Shows or hides a row's level with the pill it sits on: an empty pill under the icon reads as a
/// stain.
void ShowLevel(UpgradeCell& cell, bool shown);
/// A construction's row: its time left and what finishing it at once costs in gems.
void ShowConstruction(GameMenu& menu, ManagementCell& cell, const std::string& name, double remainingSeconds,
                      int rushCost, std::string& builder);
/// The aircrew capacity's row, shown once a hangar is open; its price stays at the last level too.
void ShowCapacity(GameMenu& menu, ManagementCell& cell, const ThemeCollection* themes);
/// A hangar's row (its id is the hangar's type): under construction, built, on sale, or locked.
void ShowHangar(GameMenu& menu, IdleGameManager& game, ManagementCell& cell, const ThemeCollection* themes,
                std::string& builder);
/// Buys the next level of aircrew capacity when the money covers it; the menu stays open.
void BuyCapacity(GameMenu& menu, UpgradeCell& cell);
/// Buys the row's hangar, or finishes its construction for gems; true when something was bought.
bool BuyHangar(GameMenu& menu, IdleGameManager& game, UpgradeCell& cell, glm::vec2 position);
/// Finishes the row's hangar at once for gems; false when none is being built or the gems fall short.
bool RushHangar(GameMenu& menu, IdleGameManager& game, UpgradeCell& cell, glm::vec2 position);
/// Whole days since the first launch, as the analytics events write them.
[[nodiscard]] std::string DaysSinceFirstBoot(const GameMenu& menu);

} // namespace AcademyRows

} // namespace Game

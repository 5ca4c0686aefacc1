#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

/// The order in which training areas unlock: an area may be bought only once every area before it
/// in the area table is built.
namespace AreaOrder {

/// What the economy answers when asked to unlock an area, as its numbers.
enum class Answer { CanUnlock = 0, PreviousLocked = 1, TooExpensive = 2 };

/// The answer for `asked` among `areas` (table order): previous areas not all built, or an area
/// missing from the table, gives PreviousLocked; otherwise TooExpensive when the balance is below
/// the cost, unless the cost is ignored.
[[nodiscard]] Answer CanUnlockArea(const std::vector<std::string>& areas, const std::string& asked,
                                   bool ignoreCost, const std::function<bool(const std::string&)>& built,
                                   double balance, double cost);
/// The same over the economy's area table, balance and saved game.
[[nodiscard]] Answer CanUnlockArea(Template::IdleTemplateGameManager& economy, const std::string& asked,
                                   bool ignoreCost);
/// The bus stop and the entrance are always built; any other area once its construction has ended.
[[nodiscard]] bool GetAreaBuilt(Template::IdleTemplateGameManager& economy, const std::string& area);

} // namespace AreaOrder

} // namespace Game

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Application;
}

namespace Template {
class IdleTemplateGameManager;
}

namespace App {

/// The economy of the running game; the latest wins, as a relaunch leaves the old one behind until its
/// scene goes. None before the game scene has loaded.
[[nodiscard]] Template::IdleTemplateGameManager* Economy(Engine::Application& app);

/// What a script can ask the running game, answered as text (numbers as plain decimals):
///   money, gems                  the balances
///   menu                         the kind of menu in front (as BuildingMenu), or none
///   level AREA UPGRADE           an upgrade's level in an area, as level Area_Gym Product
///   area AREA                    locked, building or built
///   construction AREA            whole seconds until its construction ends; 0 when none runs
/// None while the game cannot answer yet (its scene is still loading); an unknown question throws.
[[nodiscard]] std::optional<std::string> AskGame(Engine::Application& app,
                                                 const std::vector<std::string>& question);

/// Whether `answer OP value` holds: numerically when both are numbers, else as words (== and !=
/// only). OP is one of == != < <= > >=; another throws.
[[nodiscard]] bool Compare(const std::string& answer, const std::string& op, const std::string& value);

} // namespace App

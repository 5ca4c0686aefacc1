#pragma once

#include <string>

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

/// The text of `key` in a sheet of the game's tables: "loc_" + sheet + "_" + the key in lower case,
/// or that key itself when no table has it.
[[nodiscard]] std::string Localise(Template::IdleTemplateGameManager& economy, const std::string& key,
                                   const std::string& sheet);

} // namespace Game

/*
 * Builds a table key and has the economy's data manager look it up.
 */
#include "game/world/levels/Localise.h"

#include "idle/manager/IdleTemplateGameManager.h"
#include "template/data/TemplateDataManager.h"

#include <algorithm>
#include <cctype>

namespace Game {

std::string Localise(Template::IdleTemplateGameManager& economy, const std::string& key,
                     const std::string& sheet) {
    std::string full = "loc_" + sheet + "_" + key;
    // Lowers the sheet too: "Menu" and "Play" give "loc_menu_play". The unsigned char keeps
    // negative values from std::tolower, where they are undefined.
    std::transform(full.begin(), full.end(), full.begin(), [](unsigned char c) { return std::tolower(c); });
    return economy.DataManager().ConvertLocalisationText(full);
}

} // namespace Game

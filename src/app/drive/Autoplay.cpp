// `autoplay`: an attentive player who watches no adverts. It follows the tutorial by touching what
// the tutorial points at, and afterwards buys as soon as it can afford something: the next area
// when it is within reach of a few minutes' income, else the cheapest of the upgrades of the bus,
// the gates, the areas and the hangars and of the next hangar. It buys through the economy the menus
// buy through, so that a long run costs no menu animations, and prints a line for each milestone of
// the pace it is tuned for. It orders no aircraft and plays no war after the tutorial's.

#include "app/drive/Driver.h"
#include "app/drive/GameQuery.h"
#include "app/drive/ScreenQuery.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "game/tutorial/UIBlocker.h"
#include "game/war/WarManager.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"

#include <fmt/format.h>
#include <functional>
#include <limits>
#include <random>
#include <set>

namespace App {

namespace {

using Template::AreaId;
using Template::IdleUpgrade;

/// Something on sale: its price and how to buy it.
struct Offer {
    double price = 0;
    std::function<void()> buy;
};

/// The area whose unlock is on sale now (the first locked one in the academy's order), if any.
struct NextArea {
    std::string name;
    double price = 0;
};

/// How long an area may take to save for before the player spends on upgrades instead.
constexpr double SavingMinutes = 4;
/// How often the player looks at the game, in game seconds.
constexpr double LookSeconds = 0.5;

std::vector<Offer> Upgrades(Game::IdleGameManager& game) {
    std::vector<Offer> offers;
    const auto add = [&](IdleUpgrade upgrade, const std::string& id) {
        if (game.GetUpgradeLevel(upgrade, id) < game.GetMaximumUpgradeLevel(upgrade, id))
            offers.push_back({game.GetUpgradeCost(upgrade, id), [&game, upgrade, id] {
                                  if (game.CanUpgrade(upgrade, id, false))
                                      game.Upgrade(upgrade, id);
                              }});
    };
    if (Game::BuildingsController* controller = game.BuildingsController<Game::BuildingsController>())
        for (const auto& building : controller->BuiltBuildings())
            if (building)
                for (IdleUpgrade upgrade : building->IdleUpgrades())
                    add(upgrade, Template::Name(building->GetAreaId()));
    const std::string stop = Template::Name(AreaId::BusStop);
    add(IdleUpgrade::InputRate, stop);
    add(IdleUpgrade::InputCapacity1, stop);
    const int gatesOpen = game.GetUpgradeLevel(IdleUpgrade::Input3Modifier) + 1;
    for (int gate = 0; gate < gatesOpen && gate < 10; ++gate)
        add(IdleUpgrade::Input3Rate,
            Template::Name(static_cast<AreaId>(static_cast<int>(AreaId::Gate_01) + gate)));
    if (game.GetUpgradeLevel(IdleUpgrade::Input3Modifier) <
        game.GetMaximumUpgradeLevel(IdleUpgrade::Input3Modifier))
        offers.push_back({game.GetUpgradeCost(IdleUpgrade::Input3Modifier), [&game] {
                              if (game.CanUpgrade(IdleUpgrade::Input3Modifier, false))
                                  game.Upgrade(IdleUpgrade::Input3Modifier);
                          }});
    // A hangar on sale (0: it can be bought, 2: not yet affordable), bought as the academy buys it.
    for (const std::string& type : game.GetHangarsList())
        if (!game.IsHangarUnlocked(type) && game.GetCanUnlockHangar(type) != 1)
            offers.push_back({game.GetHangarUnlockPrice(type), [&game, type] {
                                  if (game.GetCanUnlockHangar(type) == 0)
                                      game.UnlockHangar(type, true);
                              }});
    if (Game::Airfield* airfield = game.GetAirfield())
        for (const auto& hangar : airfield->ActiveHangars())
            for (IdleUpgrade upgrade : hangar ? hangar->IdleUpgrades() : std::vector<IdleUpgrade>{})
                if (upgrade != IdleUpgrade::Product)
                    add(upgrade, Game::Name(hangar->AircraftType()));
    return offers;
}

std::optional<NextArea> AreaOnSale(Game::IdleGameManager& game) {
    using Unlock = Template::IdleTemplateGameManager::AreaUnlockState;
    Game::BuildingsController* controller = game.BuildingsController<Game::BuildingsController>();
    if (!controller)
        return std::nullopt;
    for (const auto& building : controller->Buildings()) {
        if (!building)
            continue;
        const std::string name = Template::Name(building->GetAreaId());
        if (!name.starts_with("Area_") || game.GetAreaUnlocked(name) ||
            game.CanUnlockArea(name, true) != Unlock::CanUnlock)
            continue;
        return NextArea{name, game.GetAreaUnlockCost(name)};
    }
    return std::nullopt;
}

/// Everything bought so far, as a count of levels and unlocks: it grows with each purchase.
long LevelsOwned(Game::IdleGameManager& game) {
    long levels = game.GetUpgradeLevel(IdleUpgrade::Input3Modifier);
    if (Game::BuildingsController* controller = game.BuildingsController<Game::BuildingsController>())
        for (const auto& building : controller->Buildings())
            if (building) {
                const std::string id = Template::Name(building->GetAreaId());
                levels += game.GetAreaUnlocked(id) ? 1 : 0;
                for (IdleUpgrade upgrade : building->IdleUpgrades())
                    levels += game.GetUpgradeLevel(upgrade, id);
            }
    const std::string stop = Template::Name(AreaId::BusStop);
    levels += game.GetUpgradeLevel(IdleUpgrade::InputRate, stop) +
              game.GetUpgradeLevel(IdleUpgrade::InputCapacity1, stop);
    for (int gate = 0; gate < 10; ++gate)
        levels += game.GetUpgradeLevel(
            IdleUpgrade::Input3Rate,
            Template::Name(static_cast<AreaId>(static_cast<int>(AreaId::Gate_01) + gate)));
    return levels;
}

int AreasBuilt(Game::IdleGameManager& game) {
    Game::BuildingsController* controller = game.BuildingsController<Game::BuildingsController>();
    int built = 0;
    if (controller)
        for (const auto& building : controller->BuiltBuildings())
            if (building && Template::Name(building->GetAreaId()).starts_with("Area_"))
                ++built;
    return built;
}

} // namespace

// The tutorial holds back every touch but one on the hole it cuts round what it points at; with no
// hole, or with no blocker shown, a touch on the world arrow, or else on the middle of the screen,
// moves a step on.
glm::vec2 Driver::TutorialTouch() {
    for (Game::Tutorial::UIBlocker* blocker : host.App().FindAll<Game::Tutorial::UIBlocker>()) {
        if (!blocker->GetSceneObject().ActiveInHierarchy() || blocker->blockers.size() < 4)
            continue;
        Engine::RectTransform* below = blocker->blockers[0].Get();
        Engine::RectTransform* above = blocker->blockers[1].Get();
        Engine::RectTransform* left = blocker->blockers[2].Get();
        Engine::RectTransform* right = blocker->blockers[3].Get();
        if (!below || !above || !left || !right)
            continue;
        if (!left->GetSceneObject().ActiveInHierarchy() || !right->GetSceneObject().ActiveInHierarchy())
            return glm::vec2(options.width * 0.5f, options.height * 0.62f);
        const Engine::Rect low = Engine::RectTransformUtility::ScreenRect(*below, nullptr);
        const Engine::Rect high = Engine::RectTransformUtility::ScreenRect(*above, nullptr);
        const Engine::Rect west = Engine::RectTransformUtility::ScreenRect(*left, nullptr);
        const Engine::Rect east = Engine::RectTransformUtility::ScreenRect(*right, nullptr);
        const float x = (west.x + west.width + east.x) * 0.5f;
        const float y = (low.y + low.height + high.y) * 0.5f;
        return glm::vec2(x, static_cast<float>(options.height) - y);
    }
    // Without a mask, the arrow over a place of the world shows what to tap.
    if (const auto arrow = DrawnOnScreen(host.App(), {options.width, options.height}, "WorldArrow"))
        return *arrow;
    return glm::vec2(options.width * 0.5f, options.height * 0.62f);
}

// The buttons of the topmost screen that can be pressed now, in screenshot pixels.
std::vector<glm::vec2> Driver::TopButtons() {
    const std::vector<ScreenItem> items = ReadScreen(host.App(), {options.width, options.height});
    int top = std::numeric_limits<int>::min();
    for (const ScreenItem& item : items)
        if (item.pressable && item.interactable)
            top = std::max(top, item.sortingOrder);
    std::vector<glm::vec2> buttons;
    for (const ScreenItem& item : items)
        if (item.pressable && item.interactable && item.sortingOrder == top && item.centre.x >= 0 &&
            item.centre.y >= 0 && item.centre.x <= static_cast<float>(options.width) &&
            item.centre.y <= static_cast<float>(options.height))
            buttons.push_back(item.centre);
    return buttons;
}

void Driver::Autoplay(double seconds, std::ostream& out, double scatterSeconds, std::uint64_t seed) {
    const long start = stepsTaken;
    const auto goal = static_cast<long>(std::ceil(seconds / StepSeconds));
    const auto now = [&] { return static_cast<double>(stepsTaken - start) * StepSeconds; };
    const auto milestone = [&](const std::string& name, const std::string& extra = {}) {
        out << fmt::format("{{\"milestone\": \"{}\", \"minutes\": {:.2f}{}}}\n", name, now() / 60, extra);
        out.flush();
    };
    bool coins = false, bought = false, tutorialDone = false;
    std::string lastStep;
    int touchesOnStep = 0;
    long owned = -1;
    int areas = -1, hangars = -1, warsWon = -1, prestiges = -1;
    double lastAffordable = 0, longestIn5 = 0, longestIn15 = 0, lastTouch = -10;
    double moneyAtStart = -1;
    std::mt19937_64 random(seed);
    std::set<std::string> scattered; // the tutorial's steps already met with random touches
    while (stepsTaken - start < goal) {
        RunFor(LookSeconds);
        const auto running = host.App().FindAll<Game::IdleGameManager>();
        if (running.empty())
            continue;
        Game::IdleGameManager& game = *running.back();
        // The first coins are the first the wallet gains: an entry fee or a training paid.
        if (moneyAtStart < 0)
            moneyAtStart = game.Currency();
        if (!coins && game.Currency() > moneyAtStart) {
            coins = true;
            milestone("first coins");
        }
        // The tutorial's step as PHASE.N while one runs, `none` between its phases, `done` after them.
        const std::string step = Ask({"tutorial"}).value_or("");
        if (step.empty())
            continue;
        if (step != "none" && step != "done" && scatterSeconds > 0 && scattered.insert(step).second) {
            Scatter(scatterSeconds, random);
            continue;
        }
        if (step != "none" && step != "done") {
            // A touch a second at most, as a player reading each step would.
            // A touch a second, as a player reading each step would; a step that does not move on
            // after a few is a card that waits for its own button, tried one after the other.
            if (now() - lastTouch >= 1) {
                touchesOnStep = step == lastStep ? touchesOnStep + 1 : 0;
                lastStep = step;
                const std::vector<glm::vec2> buttons = TopButtons();
                // Every other touch, so that a place of the world the tutorial points at (a menu
                // closed by mistake is opened there again) is still tried.
                if (touchesOnStep >= 3 && touchesOnStep % 2 == 1 && !buttons.empty())
                    Press(buttons[static_cast<std::size_t>(touchesOnStep / 2) % buttons.size()], 0);
                else
                    Press(TutorialTouch(), 0);
                lastTouch = now();
            }
            lastAffordable = now();
        } else {
            if (!tutorialDone && step == "done") {
                tutorialDone = true;
                milestone("tutorial done");
            }
            std::vector<Offer> offers = Upgrades(game);
            const std::optional<NextArea> area = AreaOnSale(game);
            const double income = std::max(1.0, game.GetOfflineReward(60));
            bool any = false;
            if (area && game.Currency() >= area->price) {
                game.UnlockArea(area->name);
                any = true;
            } else if (!area || area->price > income * SavingMinutes) {
                // Cheapest first, as long as the money lasts.
                std::sort(offers.begin(), offers.end(),
                          [](const Offer& a, const Offer& b) { return a.price < b.price; });
                for (const Offer& offer : offers) {
                    if (offer.price > game.Currency())
                        break;
                    offer.buy();
                    any = true;
                }
            }
            // A wait is a stretch with nothing on sale within the player's money, whether or not
            // the player is saving for an area.
            bool affordable = any || (area && game.Currency() >= area->price);
            for (const Offer& offer : offers)
                affordable = affordable || offer.price <= game.Currency();
            if (affordable) {
                lastAffordable = now();
            } else {
                const double waited = now() - lastAffordable;
                if (now() <= 300)
                    longestIn5 = std::max(longestIn5, waited);
                if (now() <= 900)
                    longestIn15 = std::max(longestIn15, waited);
            }
        }
        if (const long levels = LevelsOwned(game); levels != owned) {
            if (owned >= 0 && levels > owned && !bought) {
                bought = true;
                milestone("first purchase");
            }
            owned = levels;
        }
        if (const int built = AreasBuilt(game); built != areas) {
            if (areas >= 0)
                milestone("area built", fmt::format(", \"areas\": {}", built));
            areas = built;
        }
        if (Game::Airfield* airfield = game.GetAirfield())
            if (const int count = airfield->GetNumHangarsBuilt(); count != hangars) {
                if (hangars >= 0)
                    milestone("hangar built", fmt::format(", \"hangars\": {}", count));
                hangars = count;
            }
        if (const Game::WarManager* war = game.WarManager<Game::WarManager>(); war && war->IsSetUp())
            if (const int won = static_cast<int>(war->GetListOfWarsThatHaveBeenCompleted().size());
                won != warsWon) {
                if (warsWon >= 0)
                    milestone("war won", fmt::format(", \"wars\": {}", won));
                warsWon = won;
            }
        if (const int count = game.NumberOfTimesPrestiged(); count != prestiges) {
            if (prestiges >= 0)
                milestone("prestige", fmt::format(", \"prestiges\": {}", count));
            prestiges = count;
        }
    }
    const auto economies = host.App().FindAll<Game::IdleGameManager>();
    const double money = economies.empty() ? 0 : economies.back()->Currency();
    out << fmt::format("{{\"autoplay_minutes\": {:.1f}, \"areas\": {}, \"hangars\": {}, \"wars\": {}, "
                       "\"prestiges\": {}, \"longest_wait_5_min\": {:.1f}, \"longest_wait_15_min\": {:.1f}, "
                       "\"money\": {:.0f}, \"levels_bought\": {}}}\n",
                       now() / 60, areas, hangars, warsWon, prestiges, longestIn5, longestIn15, money, owned);
}

} // namespace App

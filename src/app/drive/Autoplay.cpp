// `autoplay`: an attentive player who watches no adverts. It follows the tutorial by touching what
// the tutorial points at; with nothing pointed at, it closes a menu or popup left open and drags the
// base back to the arrow over a place of the world. Afterwards it buys as soon as it can afford
// something: the next area when it is within reach of a few minutes' income, else the cheapest of
// the upgrades of the bus, the gates, the areas, the aircrew barracks and the hangars and of the
// next hangar. It fills the hangars' free slots with aircraft as the aircrew allows, those the war
// needs first. It buys and orders through the economy and the airfield the menus go through, so
// that a long run costs no menu animations; the wars it plays by touches: it opens the war screen
// when there is a war to start or a mission worth launching, starts the next war open to it, sends
// every ready aircraft against the mission with the best shown chance once that chance is even or
// its hangar can take no more, watches the battles and collects their results. Once the war that
// earns this run's restart has been won and its delay has passed, it restarts the base from the
// prestige menu as soon as no war is left open to it and the war screen is closed: a war it could
// play is played first, and the result of the last battle is collected.
// It prints a line for each milestone of the pace it is tuned for.

#include "app/drive/Driver.h"
#include "app/drive/GameQuery.h"
#include "app/drive/ScreenQuery.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/prestige/MetaDataStorageIdlePrestigeModifier.h"
#include "game/tutorial/UIBlocker.h"
#include "game/war/War.h"
#include "game/war/WarManager.h"
#include "game/war/WarMission.h"
#include "game/war/WarOdds.h"
#include "game/war/WarServices.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/hud/MainMenuPanel.h"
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
    if (game.GetUpgradeLevel(IdleUpgrade::AircrewCapacity) <
        game.GetMaximumUpgradeLevel(IdleUpgrade::AircrewCapacity))
        offers.push_back({game.GetUpgradeCost(IdleUpgrade::AircrewCapacity), [&game] {
                              if (game.CanUpgrade(IdleUpgrade::AircrewCapacity, false))
                                  game.Upgrade(IdleUpgrade::AircrewCapacity);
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

// The wars.

/// The next war open to this run that is not won yet, if any.
Game::War* NextWar(Game::WarManager& war) {
    for (const Game::WarRow& row : war.WarList()) {
        Game::War& campaign = war.GetWarById(row.warId);
        if (!campaign.IsComplete() && war.CheckIfWarIsUnlocked(row.warId))
            return &campaign;
    }
    return nullptr;
}

/// The chance the battle dialog shows for every ready aircraft against the mission's defenders.
double ShownChance(Game::WarManager& war, const Game::WarMission& mission) {
    return Game::WarOdds::CalculateWinPercentage(war.GetAircraftAmountByType(mission.AttackerType()),
                                                 mission.DefenderAmount() +
                                                     mission.GetReinforcementNumbers());
}

/// Whether no more aircraft of a type can come: its hangar has neither a free slot nor an order.
bool HangarFull(Game::IdleGameManager& game, Game::AircraftId type) {
    Game::Airfield* airfield = game.GetAirfield();
    const Game::Hangar* hangar = airfield ? airfield->GetHangarByType(type) : nullptr;
    return hangar && hangar->AvailableSpaces() <= 0 && hangar->ActiveOrders() <= 0;
}

/// The mission the player sends every ready aircraft against: of those waiting on the map with
/// aircraft ready for them, the one with the best shown chance, when that chance is even or no more
/// aircraft can come for it.
Game::WarMission* MissionToLaunch(Game::IdleGameManager& game, Game::WarManager& war) {
    Game::War* current = war.CurrentWar();
    if (!current)
        return nullptr;
    Game::WarMission* best = nullptr;
    double bestChance = -1;
    for (Game::WarMission* mission : current->AllMissions()) {
        if (mission->State() != Game::MissionState::Revealed || !mission->DependenciesMet() ||
            war.IsFlying(*mission) || war.GetAircraftAmountByType(mission->AttackerType()) <= 0)
            continue;
        const double chance = ShownChance(war, *mission);
        if ((chance >= 0.5 || HangarFull(game, mission->AttackerType())) && chance > bestChance) {
            best = mission;
            bestChance = chance;
        }
    }
    return best;
}

/// The aircraft types the war needs: the attackers of the missions still to win in the war being
/// played, or else in the next one.
std::set<Game::AircraftId> TypesWanted(Game::WarManager& war) {
    std::set<Game::AircraftId> wanted;
    const Game::War* campaign = war.CurrentWar() ? war.CurrentWar() : NextWar(war);
    if (campaign)
        for (const Game::WarMission* mission : campaign->AllMissions())
            if (mission->State() != Game::MissionState::Complete)
                wanted.insert(mission->AttackerType());
    return wanted;
}

/// Fills the free slots of the built hangars with aircraft while the aircrew lasts, the types the
/// war needs first, as the hangar menu orders them one by one.
void OrderAircraft(Game::IdleGameManager& game, const std::set<Game::AircraftId>& wanted) {
    Game::Airfield* airfield = game.GetAirfield();
    if (!airfield)
        return;
    std::vector<Game::Hangar*> hangars;
    for (const auto& hangar : airfield->ActiveHangars())
        if (hangar && hangar->Built() && game.IsHangarUnlocked(Game::Name(hangar->AircraftType())))
            hangars.push_back(hangar.Get());
    std::stable_partition(hangars.begin(), hangars.end(), [&](const Game::Hangar* hangar) {
        return wanted.contains(hangar->AircraftType());
    });
    for (Game::Hangar* hangar : hangars) {
        const double cost = game.GetAircraftCost(Game::Name(hangar->AircraftType()));
        while (hangar->AvailableSpaces() > 0 && airfield->Aircrew() >= cost)
            airfield->OrderAircraft(hangar->AircraftType(), 1);
    }
}

/// The war that earns this run's restart has been won: the restart is on offer from then on.
bool RestartEarned(Game::IdleGameManager& game, Game::WarManager& war) {
    const Game::MetaDataStorageIdlePrestigeModifier& row = game.GetPrestigeData(game.CurrentPrestigeState());
    return war.GetWarById(row.warId).CompleteInThisRun();
}

/// Whether anything of the war is under way: a war being played with a mission in the air or
/// fighting, or a battle waiting for its result.
bool WarUnderWay(Game::WarManager& war) {
    if (war.BattleRunning() || !war.MissionsAtDestination().empty())
        return true;
    if (const Game::War* current = war.CurrentWar())
        for (const Game::WarMission* mission : current->AllMissions())
            if (mission->State() == Game::MissionState::Deployed ||
                mission->State() == Game::MissionState::AtMission)
                return true;
    return false;
}

/// Whether the war screen shows anything: its menu, or a dialog such as the result of the battle
/// that won a war, which stays on screen over the base once the war's map has closed.
bool WarScreenShown(Game::WarManager& war) {
    return war.WarMenuOpen() ||
           (war.Screen() && war.Screen()->DialogState() != Game::WarMenuDialogState::None);
}

/// The last pressable control, in drawing order, that `matches`: the one a finger reaches where
/// several overlap.
template <typename Match>
std::optional<glm::vec2> PressableOnScreen(const std::vector<ScreenItem>& items, glm::vec2 size,
                                           Match matches) {
    std::optional<glm::vec2> found;
    for (const ScreenItem& item : items)
        if (Reachable(item, size) && matches(item))
            found = item.centre;
    return found;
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
        if (Reachable(item, {options.width, options.height}) && item.sortingOrder == top)
            buttons.push_back(item.centre);
    return buttons;
}

// Where the player touches next to play the war, if anywhere: the war screen is opened only when
// there is a war to start or a mission to launch, and closed again when nothing is left to do on it.
std::optional<glm::vec2> Driver::WarTouch(Game::IdleGameManager& game) {
    Game::WarManager* war = game.WarManager<Game::WarManager>();
    if (!war || !war->IsSetUp() || !war->Screen())
        return std::nullopt;
    using Game::WarMenuDialogState;
    using Game::WarMenuState;
    const Game::WarScreen& screen = *war->Screen();
    const glm::vec2 size(options.width, options.height);
    const std::vector<ScreenItem> items = ReadScreen(host.App(), size);
    const auto control = [&](const std::string& name) {
        return PressableOnScreen(items, size, [&](const ScreenItem& item) { return item.object == name; });
    };
    if (screen.MenuState() == WarMenuState::None && screen.DialogState() == WarMenuDialogState::None) {
        const bool wanted =
            war->IsInWar() ? MissionToLaunch(game, *war) != nullptr : NextWar(*war) != nullptr;
        // The HUD's button, while no menu covers it.
        return wanted && Ask({"menu"}).value_or("none") == "none" ? control("War") : std::nullopt;
    }
    if (screen.DialogState() == WarMenuDialogState::Battle) {
        // A result is collected; a battle under way is watched to its end.
        if (const auto at = control("Continue"))
            return at;
        if (war->BattleRunning() || !war->MissionsAtDestination().empty())
            return std::nullopt;
        if (const auto at = control("Launch"))
            return at;
        return control("CloseDialog");
    }
    if (screen.DialogState() != WarMenuDialogState::None)
        return control("CloseDialog");
    if (screen.MenuState() == WarMenuState::Map) {
        if (const Game::WarMission* mission = MissionToLaunch(game, *war))
            if (const auto at = MarkerTouch(*mission))
                return at;
        return control("Close");
    }
    if (screen.MenuState() == WarMenuState::WarList && !war->IsInWar() && NextWar(*war) != nullptr)
        if (const auto at = control("Start"))
            return at;
    return control("Close");
}

// A mission's marker on the war map: its pin takes the touch.
std::optional<glm::vec2> Driver::MarkerTouch(const Game::WarMission& mission) {
    Engine::SceneObject* marker = host.App().FindByName(mission.KeyPrefix());
    Engine::Transform* pin = marker ? marker->GetTransform().Find("Pin") : nullptr;
    if (!pin)
        return std::nullopt;
    return ScreenCentre(host.App(), pin->GetSceneObject(), {options.width, options.height});
}

// A menu the player did not open, such as a prompt that came by itself or a hangar's menu that a touch
// on the war map reached by mistake, is closed with its close button.
std::optional<glm::vec2> Driver::StrayMenuTouch() {
    for (Game::GameMenuController* menus : host.App().FindAll<Game::GameMenuController>())
        if (Game::GameMenu* menu = menus->CurrentMenu()) {
            const std::string name = menu->Type().Name();
            Engine::Button* close = menu->closeButton.Get();
            if (name == "PrestigeMenu" || name == "PrestigeToast" || !close || !close->IsInteractable() ||
                menus->Animating())
                return std::nullopt;
            return ScreenCentre(host.App(), close->GetSceneObject(), {options.width, options.height});
        }
    return std::nullopt;
}

// A HUD popup (the war screen aside, which the tutorial opens itself) is closed with the frontmost
// closing button on the screen.
std::optional<glm::vec2> Driver::StrayPopupTouch() {
    using Hud = Template::IdleTemplateGameManager;
    for (Hud* economy : host.App().FindAll<Hud>())
        if (const Hud::MainMenuPanel* hud = economy->MainMenu();
            hud && hud->CurrentMenuState() != Hud::MenuState::None &&
            hud->CurrentMenuState() != Hud::MenuState::Campaign)
            return FrontCloser(host.App(), {options.width, options.height});
    return std::nullopt;
}

// A finger drags the world along with it, a little over a third of the screen at most at a time, so
// that a far place comes into view over a few drags.
bool Driver::DragTowardsWorldArrow() {
    const glm::vec2 screen(options.width, options.height);
    const auto arrow = DrawnInView(host.App(), screen, "WorldArrow");
    if (!arrow || DrawnOnScreen(host.App(), screen, "WorldArrow"))
        return false;
    const glm::vec2 middle = screen * 0.5f;
    glm::vec2 move = middle - *arrow;
    const float longest = screen.y * 0.35f;
    if (glm::length(move) > longest)
        move *= longest / glm::length(move);
    Drag(middle - move * 0.5f, middle + move * 0.5f);
    return true;
}

// Where the player touches next on the way to restarting the base: the HUD's button, the menu's
// restart and the toast's button. A toast on screen is always closed.
std::optional<glm::vec2> Driver::RestartTouch(bool due) {
    const glm::vec2 size(options.width, options.height);
    const std::vector<ScreenItem> items = ReadScreen(host.App(), size);
    const auto control = [&](const std::string& name) {
        return PressableOnScreen(items, size, [&](const ScreenItem& item) { return item.object == name; });
    };
    const std::string menu = Ask({"menu"}).value_or("none");
    if (menu == "PrestigeToast")
        return control("Ok");
    if (!due)
        return std::nullopt;
    if (menu == "PrestigeMenu")
        return control("Restart");
    return menu == "none" ? control("Prestige") : std::nullopt;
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
    std::optional<std::set<std::string>> warsWonThisRun; // by id; a restart empties it
    double restartDueAt = -1;                            // when the restart the player has earned is taken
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
            // A touch a second, as a player reading each step would; a step that does not move on
            // after a few is a card that waits for its own button, tried one after the other.
            if (now() - lastTouch >= 1) {
                touchesOnStep = step == lastStep ? touchesOnStep + 1 : 0;
                lastStep = step;
                // With no hand to follow for a while, a menu or popup a stray touch opened is closed,
                // and the arrow over a place the camera was dragged away from is brought back into view.
                const bool pointing = Ask({"pointed"}).value_or("none") != "none";
                std::optional<glm::vec2> close;
                if (!pointing && touchesOnStep >= 2) {
                    close = StrayMenuTouch();
                    if (!close)
                        close = StrayPopupTouch();
                }
                if (close) {
                    Press(*close, 0);
                } else if (pointing || !DragTowardsWorldArrow()) {
                    // Every other touch, so that a place of the world the tutorial points at (a menu
                    // closed by mistake is opened there again) is still tried.
                    const std::vector<glm::vec2> buttons = TopButtons();
                    if (touchesOnStep >= 3 && touchesOnStep % 2 == 1 && !buttons.empty())
                        Press(buttons[static_cast<std::size_t>(touchesOnStep / 2) % buttons.size()], 0);
                    else
                        Press(TutorialTouch(), 0);
                }
                lastTouch = now();
            }
            lastAffordable = now();
        } else {
            if (!tutorialDone && step == "done") {
                tutorialDone = true;
                milestone("tutorial done");
            }
            Game::WarManager* war = game.WarManager<Game::WarManager>();
            if (step == "done" && war && war->IsSetUp()) {
                OrderAircraft(game, TypesWanted(*war));
                const bool offered = RestartEarned(game, *war);
                if (!offered)
                    restartDueAt = -1;
                else if (restartDueAt < 0)
                    restartDueAt = now() + game.GetPrestigeData(game.CurrentPrestigeState()).opportunityDelay;
                // A touch a second at most, as in the tutorial.
                if (now() - lastTouch >= 1) {
                    // The restart is taken once no war is left open to this run and the war screen
                    // is closed: the result of the war just won is collected first, or the HUD's
                    // button, under the result, would be pressed in vain for ever.
                    std::optional<glm::vec2> touch = StrayMenuTouch();
                    if (!touch)
                        touch = RestartTouch(offered && now() >= restartDueAt && !war->IsInWar() &&
                                             NextWar(*war) == nullptr && !WarUnderWay(*war) &&
                                             !WarScreenShown(*war));
                    if (!touch)
                        touch = WarTouch(game);
                    if (touch) {
                        Press(*touch, 0);
                        lastTouch = now();
                    }
                }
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
        // Counts that fall (a restart closes the areas and hangars) are noted without a milestone.
        if (const int built = AreasBuilt(game); built != areas) {
            if (areas >= 0 && built > areas)
                milestone("area built", fmt::format(", \"areas\": {}", built));
            areas = built;
        }
        if (Game::Airfield* airfield = game.GetAirfield())
            if (const int count = airfield->GetNumHangarsBuilt(); count != hangars) {
                if (hangars >= 0 && count > hangars)
                    milestone("hangar built", fmt::format(", \"hangars\": {}", count));
                hangars = count;
            }
        if (Game::WarManager* war = game.WarManager<Game::WarManager>(); war && war->IsSetUp()) {
            warsWon = static_cast<int>(war->GetListOfWarsThatHaveBeenCompleted().size());
            std::set<std::string> won;
            for (const auto& campaign : war->AvailableWars())
                if (campaign->CompleteInThisRun())
                    won.insert(campaign->WarId());
            if (warsWonThisRun)
                for (const std::string& id : won)
                    if (!warsWonThisRun->contains(id))
                        milestone("war won", fmt::format(", \"war\": \"{}\", \"wars\": {}", id, warsWon));
            warsWonThisRun = std::move(won);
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

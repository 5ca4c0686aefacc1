#include "app/drive/GameQuery.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/world/ModelAsset.h"
#include "engine/world/ViewCamera.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/offers/AdsController.h"
#include "game/offers/RVVehicle.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPhase.h"
#include "game/tutorial/UIBlocker.h"
#include "game/war/War.h"
#include "game/war/WarManager.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/Character.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/manager/IdleGameManager.h"
#include "game/world/queues/Queue.h"
#include "game/world/spawner/CharacterSpawner.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
#include "idle/rows/MetaDataStorageIdleDailyReward.h"
#include "idle/spin/SpinWheel.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "platform/device/Haptics.h"
#include "ui/binding/populators/UiProgressPopulator.h"
#include "ui/widgets/camera/MainCamera.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace App {

namespace {

class QueryError : public Engine::Error {
public:
    using Engine::Error::Error;
};

std::string PointedAt(Engine::Application& app) {
    const Engine::RectTransform* hand = nullptr;
    for (const Game::Tutorial::UIBlocker* blocker : app.FindAll<Game::Tutorial::UIBlocker>())
        if (blocker->hand && blocker->hand->GetSceneObject().ActiveInHierarchy())
            hand = blocker->hand.Get();
    const auto events = app.FindAll<Engine::EventSystem>();
    if (!hand || events.empty())
        return "none";
    // A hand partly off the screen points at nothing the player can make out.
    const auto corners = hand->GetWorldCorners();
    Engine::Canvas* canvas = hand->GetSceneObject().GetComponentInParent<Engine::Canvas>();
    if (canvas) {
        const Engine::Rect screen = canvas->RootCanvas().PixelRect();
        for (const glm::vec3& corner : corners) {
            const glm::vec2 at = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, corner);
            if (at.x < screen.x || at.y < screen.y || at.x > screen.x + screen.width ||
                at.y > screen.y + screen.height)
                return "offscreen";
        }
    }
    // The hand's picture has its fingertip at the middle of its top edge, wherever it is turned.
    const glm::vec3 top = (corners[1] + corners[2]) * 0.5f, bottom = (corners[0] + corners[3]) * 0.5f;
    Engine::PointerEventData touch(events.front());
    touch.position = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, top + (bottom - top) * 0.06f);
    std::vector<Engine::RaycastResult> hits;
    events.front()->RaycastAll(touch, hits);
    if (hits.empty() || !hits.front().object)
        return "nothing";
    Engine::SceneObject& hit = *hits.front().object.Get();
    const auto* control = hit.GetComponentInParent<Engine::Selectable>();
    return control ? control->GetSceneObject().Name() : hit.Name();
}

Template::AreaId Area(const std::string& name) {
    const auto area = Template::ParseAreaId(name);
    if (!area)
        throw QueryError(fmt::format("'{}' is not an area", name));
    return *area;
}

std::string Number(double value) { return fmt::format("{}", value); }

/// The hangar of an aircraft type, once it has set itself up.
Game::Hangar* ReadyHangar(Engine::Application& app, Game::AircraftId type) {
    for (Game::Hangar* hangar : app.FindAll<Game::Hangar>(true))
        if (hangar->AircraftType() == type && hangar->Initialised())
            return hangar;
    return nullptr;
}

std::string BuildStateName(Game::BuildingState state) {
    switch (state) {
    case Game::BuildingState::Locked:
        return "locked";
    case Game::BuildingState::Building:
        return "building";
    case Game::BuildingState::Built:
        return "built";
    }
    return "locked";
}

void Needs(const std::vector<std::string>& question, std::size_t words) {
    if (question.size() != words)
        throw QueryError(
            fmt::format("'{}' takes {} word{}", question.front(), words - 1, words == 2 ? "" : "s"));
}

// The war: what the base earns in a minute (as offline earnings reckon it, so a war won shows in
// it), the war being played (its id, or none) and the state of a mission of it, by id and area.
std::optional<std::string> AskWar(Engine::Application& app, const std::vector<std::string>& question) {
    const std::string& what = question.front();
    auto* game = dynamic_cast<Game::IdleGameManager*>(Economy(app));
    if (!game || !game->GetIsGameReady())
        return std::nullopt;
    if (what == "income") {
        Needs(question, 1);
        return Number(std::round(game->GetOfflineReward(60)));
    }
    const Game::WarManager* war = game->WarManager();
    const Game::War* current = war && war->IsSetUp() ? war->CurrentWar() : nullptr;
    if (what == "war") {
        Needs(question, 1);
        return current ? current->WarId() : std::string("none");
    }
    Needs(question, 3);
    const auto id = Game::ParseMissionId(question[1]);
    if (!id)
        throw QueryError(fmt::format("'{}' is not a mission", question[1]));
    if (!current)
        return "none";
    return Game::Name(current->GetMissionById(*id, question[2], 0).State());
}

} // namespace

Template::IdleTemplateGameManager* Economy(Engine::Application& app) {
    const auto all = app.FindAll<Template::IdleTemplateGameManager>();
    return all.empty() ? nullptr : all.back();
}

std::optional<std::string> AskGame(Engine::Application& app, const std::vector<std::string>& question) {
    if (question.empty())
        throw QueryError("nothing was asked");
    const std::string& what = question.front();
    if (what == "money" || what == "gems") {
        Needs(question, 1);
        Template::IdleTemplateGameManager* economy = Economy(app);
        if (!economy)
            return std::nullopt;
        return Number(what == "money" ? economy->Currency() : economy->HardCurrency());
    }
    // The gem items: the factor the economy applies for an upgrade kind or a named bonus, and what an
    // upgrade kind amounts to now (a duration in seconds or a capacity), so a purchase can be measured.
    // An upgrade kind may name the area, gate or hangar it is asked for: `time HangarDeliveryTime
    // Invasion1_Para`; the price is that of its next level.
    if (what == "gemfactor" || what == "time" || what == "capacity" || what == "price") {
        if (question.size() != 2 && (what == "gemfactor" || question.size() != 3))
            Needs(question, what == "gemfactor" ? 2 : 3);
        Template::IdleTemplateGameManager* economy = Economy(app);
        if (!economy)
            return std::nullopt;
        const auto upgrade = Template::ParseIdleUpgrade(question[1]);
        if (what == "gemfactor") {
            const auto modifier = Template::ParseIdleModifier(question[1]);
            return Number(upgrade    ? economy->GetHardCurrencyMultiplier(*upgrade)
                          : modifier ? economy->GetHardCurrencyMultiplier(*modifier)
                                     : economy->GetHardCurrencyMultiplier(question[1]));
        }
        if (!upgrade)
            throw QueryError(fmt::format("'{}' is not an upgrade", question[1]));
        if (question.size() == 3) {
            const std::string& id = question[2];
            if (what == "time")
                return Number(economy->GetTime(*upgrade, id));
            return Number(what == "capacity" ? economy->GetCapacity(*upgrade, id)
                                             : economy->GetUpgradeCost(*upgrade, id));
        }
        if (what == "time")
            return Number(economy->GetTime(*upgrade));
        return Number(what == "capacity" ? economy->GetCapacity(*upgrade)
                                         : economy->GetUpgradeCost(*upgrade));
    }
    // What the world itself runs on now: the seconds a recruit waits at gate N (from 1), and the
    // seconds a hangar of an aircraft type takes to deliver one.
    if (what == "gate") {
        Needs(question, 2);
        int gate = 0;
        if (!Engine::TryParseInt(question[1], gate) || gate < 1)
            throw QueryError(fmt::format("'{}' is not a gate", question[1]));
        Template::IdleTemplateGameManager* economy = Economy(app);
        const Game::BuildingsController* buildings = economy ? economy->BuildingsController() : nullptr;
        const Game::Entrance* entrance = buildings ? buildings->GetEntrance() : nullptr;
        if (!entrance || static_cast<std::size_t>(gate) > entrance->Queues().size())
            return std::nullopt;
        const Game::Queue* queue = entrance->Queues()[static_cast<std::size_t>(gate - 1)].Get();
        return queue ? std::optional<std::string>(Number(queue->WaitTime())) : std::nullopt;
    }
    if (what == "delivery") {
        Needs(question, 2);
        const auto type = Game::ParseAircraftId(question[1]);
        if (!type)
            throw QueryError(fmt::format("'{}' is not an aircraft type", question[1]));
        if (const Game::Hangar* hangar = ReadyHangar(app, *type))
            return Number(hangar->DeliveryTime());
        return std::nullopt;
    }
    // What a trained recruit of an area pays now.
    if (what == "worth") {
        Needs(question, 2);
        Template::IdleTemplateGameManager* economy = Economy(app);
        if (!economy)
            return std::nullopt;
        return Number(economy->GetProductValue(question[1]));
    }
    // What a world offer's carrier brings: the ferry its recruits, the helicopter and the crate their
    // coins at the top of their draw.
    if (what == "offer") {
        Needs(question, 2);
        Template::IdleTemplateGameManager* economy = Economy(app);
        if (!economy || !economy->AdsController() || !economy->AdsController()->Ferry())
            return std::nullopt;
        if (question[1] == "Ferry")
            return Number(economy->AdsController()->Ferry()->Amount());
        if (question[1] == "Helicopter")
            return Number(Game::CarrierReward(*economy, 3, "rv_vipbonus", 1.0f));
        if (question[1] == "Crate")
            return Number(Game::CarrierReward(*economy, 4, "rv_cratesoft", 1.0f));
        throw QueryError(fmt::format("'{}' is not an offer with a carrier", question[1]));
    }
    if (what == "speedup") {
        Needs(question, 1);
        Template::IdleTemplateGameManager* economy = Economy(app);
        const Game::BuildingsController* buildings = economy ? economy->BuildingsController() : nullptr;
        if (!buildings)
            return std::nullopt;
        return Number(buildings->SpeedupMultiplier());
    }
    if (what == "ferried") {
        Needs(question, 1);
        Template::IdleTemplateGameManager* economy = Economy(app);
        const Game::RVFerry* ferry =
            economy && economy->AdsController() ? economy->AdsController()->Ferry() : nullptr;
        if (!ferry || !ferry->Spawner())
            return std::nullopt;
        return Number(ferry->Spawner()->SpawnedSoFar());
    }
    // How fast the base's walkers go against their own pace: the slowest factor among those not
    // queueing at the entrance, who keep theirs.
    if (what == "pace") {
        Needs(question, 1);
        Template::IdleTemplateGameManager* economy = Economy(app);
        Engine::Transform* root = Game::Character::CharactersRoot();
        if (!economy || !root)
            return std::nullopt;
        const Game::BuildingsController* buildings = economy->BuildingsController();
        const Game::Building* entrance = buildings ? buildings->GetEntrance() : nullptr;
        std::vector<Game::Character*> walkers;
        root->GetSceneObject().GetComponentsInChildren(walkers, false);
        std::optional<float> slowest;
        for (const Game::Character* walker : walkers) {
            const Game::Queue* queue = walker->TargetQueue();
            if (queue && queue->GetBuilding() == entrance)
                continue;
            const float factor = walker->AgentSpeedMultiplier();
            slowest = std::min(slowest.value_or(factor), factor);
        }
        if (!slowest)
            return std::nullopt;
        return Number(std::round(static_cast<double>(*slowest) * 1000.0) / 1000.0); // to a thousandth
    }
    // The base's restarts, and whether any shown part of a model is painted in a colour now, so a
    // chosen flag or uniform can be seen on the base.
    if (what == "prestiges") {
        Needs(question, 1);
        auto* game = dynamic_cast<Game::IdleGameManager*>(Economy(app));
        if (!game)
            return std::nullopt;
        return Number(game->NumberOfTimesPrestiged());
    }
    if (what == "painted") {
        Needs(question, 3);
        const auto colour = Engine::ParseColour(question[2]);
        if (!colour)
            throw QueryError(fmt::format("'{}' is not a colour", question[2]));
        const auto* model = app.GetResources().Load<Engine::ModelAsset>(question[1]);
        if (!model)
            throw QueryError(fmt::format("'{}' is not a model", question[1]));
        for (const Engine::ModelNode& node : model->Get().nodes)
            if (node.mesh && std::ranges::find(node.mesh->colours, *colour) != node.mesh->colours.end())
                return "yes";
        return "no";
    }
    if (what == "menu") {
        Needs(question, 1);
        for (Game::GameMenuController* menus : app.FindAll<Game::GameMenuController>())
            if (Game::GameMenu* menu = menus->CurrentMenu())
                return menu->Type().Name();
        return "none";
    }
    if (what == "level") {
        Needs(question, 3);
        const auto upgrade = Template::ParseIdleUpgrade(question[2]);
        if (!upgrade)
            throw QueryError(fmt::format("'{}' is not an upgrade", question[2]));
        const Template::AreaId area = Area(question[1]);
        Template::IdleTemplateGameManager* economy = Economy(app);
        if (!economy)
            return std::nullopt;
        return Number(economy->GetUpgradeLevel(*upgrade, area));
    }
    if (what == "area" || what == "construction") {
        Needs(question, 2);
        const auto answer = [&](const auto& site) {
            if (what == "construction")
                return Number(site.BuildState() == Game::BuildingState::Building
                                  ? std::ceil(site.RemainingBuildTime())
                                  : 0.0);
            return BuildStateName(site.BuildState());
        };
        // A hangar is a building site too, named by its aircraft type.
        if (const auto type = Game::ParseAircraftId(question[1])) {
            const Game::Hangar* hangar = ReadyHangar(app, *type);
            return hangar ? std::optional<std::string>(answer(*hangar)) : std::nullopt;
        }
        const Template::AreaId area = Area(question[1]);
        for (Game::Building* building : app.FindAll<Game::Building>(true))
            if (building->GetAreaId() == area)
                return answer(*building);
        return std::nullopt; // the base is not set up yet
    }
    // The airfield: the aircrew pool, the state of a hangar's slot (0 empty, 1 queued, 2 delivering,
    // 3 ready, 4 deployed) and how many live objects carry a name, such as walkers and aircraft.
    if (what == "aircrew") {
        Needs(question, 1);
        for (Game::Airfield* airfield : app.FindAll<Game::Airfield>())
            if (airfield->Initialised())
                return Number(airfield->Aircrew());
        return std::nullopt;
    }
    if (what == "slot") {
        Needs(question, 3);
        const auto type = Game::ParseAircraftId(question[1]);
        int index = 0;
        if (!type || !Engine::TryParseInt(question[2], index))
            throw QueryError(fmt::format("'{} {}' is not a hangar's slot", question[1], question[2]));
        const Game::Hangar* hangar = ReadyHangar(app, *type);
        if (!hangar)
            return std::nullopt;
        const auto& slots = hangar->Slots().Slots();
        if (index < 0 || static_cast<std::size_t>(index) >= slots.size())
            return "none";
        return Number(static_cast<int>(slots[static_cast<std::size_t>(index)].CurrentState()));
    }
    // The free gifts, the prize wheel and the chest buffs: the gifts claimed today, the free spins left
    // today, the prize won and not yet paid (its kind, or none), the coins and gems won but not yet in the
    // wallet (paid at the next launch otherwise), the buff in a chest slot (its id, or none) and the chest
    // buffs' factor on an upgrade kind or a named bonus.
    if (what == "pending") {
        Needs(question, 1);
        Template::IdleTemplateGameManager* economy = Economy(app);
        if (!economy)
            return std::nullopt;
        return Number(economy->DeferredCurrency() + economy->DeferredHardCurrency());
    }
    if (what == "spins" || what == "spin") {
        Needs(question, 1);
        Template::IdleTemplateGameManager* economy = Economy(app);
        if (!economy)
            return std::nullopt;
        if (what == "spins")
            return Number(economy->DailySpinCount());
        const Template::SpinWheel* wheel = economy->MainMenu() ? economy->MainMenu()->Wheel() : nullptr;
        if (!wheel || !wheel->Prize())
            return "none";
        return std::string(Template::SpinTypeName(wheel->Prize()->type));
    }
    if (what == "daily") {
        Needs(question, 1);
        Template::IdleTemplateGameManager* economy = Economy(app);
        if (!economy)
            return std::nullopt;
        return Number(economy->GetDailyVideosWatched());
    }
    // The reward of today's rung N (from 1), by its id; `none` before the ladder is drawn.
    if (what == "rung") {
        Needs(question, 2);
        Template::IdleTemplateGameManager* economy = Economy(app);
        int rung = 0;
        if (!Engine::TryParseInt(question[1], rung) || rung < 1)
            throw QueryError(fmt::format("'{}' is not a rung", question[1]));
        if (!economy)
            return std::nullopt;
        if (rung > economy->GetDailyRewardCount())
            return "none";
        const Template::MetaDataStorageIdleDailyReward* row = economy->GetDailyRewardAtIndex(rung - 1);
        return row ? row->id : "none";
    }
    if (what == "chestfactor") {
        Needs(question, 2);
        Template::IdleTemplateGameManager* economy = Economy(app);
        if (!economy)
            return std::nullopt;
        const auto upgrade = Template::ParseIdleUpgrade(question[1]);
        const auto modifier = Template::ParseIdleModifier(question[1]);
        return Number(upgrade    ? economy->GetDailyRewardMultiplier(*upgrade)
                      : modifier ? economy->GetDailyRewardMultiplier(*modifier)
                                 : economy->GetDailyRewardMultiplier(question[1]));
    }
    if (what == "buff") {
        Needs(question, 2);
        Template::IdleTemplateGameManager* economy = Economy(app);
        if (!economy)
            return std::nullopt;
        if (question[1] != "1" && question[1] != "2")
            throw QueryError(fmt::format("'{}' is not a chest slot", question[1]));
        const bool first = question[1] == "1";
        if ((first ? economy->ChestBuff1StartEpoch() : economy->ChestBuff2StartEpoch()) == 0)
            return "none";
        return first ? economy->ChestBuff1() : economy->ChestBuff2();
    }
    // How opaque the named object's picture is drawn now (its colour's alpha), such as a shade that
    // fades as a list scrolls.
    if (what == "alpha") {
        Needs(question, 2);
        std::optional<std::string> answer;
        app.ForEachSceneObject(
            [&](Engine::SceneObject& object) {
                if (answer || object.Name() != question[1])
                    return;
                if (const auto* graphic = object.GetComponent<Engine::Graphic>())
                    answer = Number(graphic->GetColour().a);
            },
            false);
        return answer;
    }
    if (what == "count") {
        Needs(question, 2);
        int count = 0;
        app.ForEachSceneObject(
            [&](Engine::SceneObject& object) {
                // The pool keeps one holder per template under "ObjectPool": not an object of the world.
                const Engine::Transform* parent = object.GetTransform().Parent();
                if (object.Name() == question[1] &&
                    !(parent && parent->GetSceneObject().Name() == "ObjectPool"))
                    ++count;
            },
            false);
        return Number(count);
    }
    // What the world is seen through: the main camera's object, by its path from the top.
    if (what == "camera") {
        Needs(question, 1);
        const Engine::ViewCamera* camera = Torvane::MainCamera(app);
        if (!camera)
            return "none";
        std::string path = camera->GetSceneObject().Name();
        for (const Engine::Transform* at = camera->GetTransform().Parent(); at; at = at->Parent())
            path = at->GetSceneObject().Name() + "/" + path;
        return path;
    }
    // The tutorial's step: "PHASE.N" (the phase's name and its step, counted from 1), `none` while no
    // phase runs, `done` once every phase is complete.
    if (what == "tutorial") {
        Needs(question, 1);
        const auto all = app.FindAll<Game::Tutorial::TutorialController>(true);
        if (all.empty() || !all.back()->IsSetUp())
            return std::nullopt;
        const Game::Tutorial::TutorialController& tutorial = *all.back();
        if (tutorial.AllTutorialsDone())
            return "done";
        const Game::Tutorial::TutorialPhase* phase = tutorial.CurrentPhase();
        if (!phase || !tutorial.Enabled() || !phase->CurrentState())
            return "none";
        return fmt::format("{}.{}", phase->name, phase->StateIndex() + 1);
    }
    // What a touch at the tip of the tutorial's pointing hand lands on: the control it presses (or
    // the object hit, such as a piece of the mask), `nothing`, `offscreen` when the hand is not wholly
    // on the screen, or `none` while no hand shows.
    if (what == "pointed") {
        Needs(question, 1);
        return PointedAt(app);
    }
    if (what == "income" || what == "war" || what == "mission")
        return AskWar(app, question);
    if (what == "fill") {
        Needs(question, 2);
        for (Torvane::Ui::UiProgressPopulator* bar : app.FindAll<Torvane::Ui::UiProgressPopulator>())
            if (bar->GetSceneObject().Name() == question[1])
                return Number(std::round(static_cast<double>(bar->CurrentProgress()) * 1000) / 1000);
        return "hidden";
    }
    if (what == "pressable") {
        Needs(question, 2);
        std::optional<std::string> answer;
        app.ForEachSceneObject(
            [&](Engine::SceneObject& object) {
                const auto* label = object.GetComponent<Engine::TextLabel>();
                if (answer || !label || !label->IsLive() || label->Text() != question[1])
                    return;
                const auto* control = object.GetComponentInParent<Engine::Selectable>();
                answer = control && control->IsInteractable() ? "yes" : "no";
            },
            false);
        return answer.value_or("hidden");
    }
    if (what == "notifications") {
        Needs(question, 1);
        Template::IdleTemplateGameManager* economy = Economy(app);
        if (!economy)
            return std::nullopt;
        return std::string(economy->NotificationsEnabled() ? "on" : "off");
    }
    if (what == "vibrations") {
        Needs(question, 1);
        const auto* haptics =
            dynamic_cast<const Platform::SilentHaptics*>(app.GetServices().Find<Platform::IHaptics>());
        return Number(haptics ? static_cast<double>(haptics->Played()) : 0.0);
    }
    throw QueryError(fmt::format("'{}' is not something the game can be asked", what));
}

bool Compare(const std::string& answer, const std::string& op, const std::string& value) {
    double a = 0, b = 0;
    if (Engine::TryParseDouble(answer, a) && Engine::TryParseDouble(value, b)) {
        if (op == "==")
            return a == b;
        if (op == "!=")
            return a != b;
        if (op == "<")
            return a < b;
        if (op == "<=")
            return a <= b;
        if (op == ">")
            return a > b;
        if (op == ">=")
            return a >= b;
    } else if (op == "==") {
        return answer == value;
    } else if (op == "!=") {
        return answer != value;
    }
    throw QueryError(fmt::format("'{} {} {}' cannot be compared", answer, op, value));
}

} // namespace App

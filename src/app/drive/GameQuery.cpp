#include "app/drive/GameQuery.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/world/ModelAsset.h"
#include "engine/world/ViewCamera.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPhase.h"
#include "game/war/War.h"
#include "game/war/WarManager.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/buildings/Building.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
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

// The latest economy wins: a relaunch leaves the old one behind until its scene goes.
Template::IdleTemplateGameManager* Economy(Engine::Application& app) {
    const auto all = app.FindAll<Template::IdleTemplateGameManager>();
    return all.empty() ? nullptr : all.back();
}

Template::AreaId Area(const std::string& name) {
    const auto area = Template::ParseAreaId(name);
    if (!area)
        throw QueryError(fmt::format("'{}' is not an area", name));
    return *area;
}

std::string Number(double value) { return fmt::format("{}", value); }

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
    if (what == "gemfactor" || what == "time" || what == "capacity") {
        Needs(question, 2);
        Template::IdleTemplateGameManager* economy = Economy(app);
        if (!economy)
            return std::nullopt;
        const auto upgrade = Template::ParseIdleUpgrade(question[1]);
        if (what == "gemfactor")
            return Number(upgrade ? economy->GetHardCurrencyMultiplier(*upgrade)
                                  : economy->GetHardCurrencyMultiplier(question[1]));
        if (!upgrade)
            throw QueryError(fmt::format("'{}' is not an upgrade", question[1]));
        return Number(what == "time" ? economy->GetTime(*upgrade) : economy->GetCapacity(*upgrade));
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
        const Template::AreaId area = Area(question[1]);
        for (Game::Building* building : app.FindAll<Game::Building>(true)) {
            if (building->GetAreaId() != area)
                continue;
            if (what == "construction")
                return Number(building->BuildState() == Game::BuildingState::Building
                                  ? std::ceil(building->RemainingBuildTime())
                                  : 0.0);
            switch (building->BuildState()) {
            case Game::BuildingState::Locked:
                return "locked";
            case Game::BuildingState::Building:
                return "building";
            case Game::BuildingState::Built:
                return "built";
            }
        }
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
        for (Game::Hangar* hangar : app.FindAll<Game::Hangar>(true))
            if (hangar->AircraftType() == *type && hangar->Initialised()) {
                const auto& slots = hangar->Slots().Slots();
                if (index < 0 || static_cast<std::size_t>(index) >= slots.size())
                    return "none";
                return Number(static_cast<int>(slots[static_cast<std::size_t>(index)].CurrentState()));
            }
        return std::nullopt;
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
    if (what == "chestfactor") {
        Needs(question, 2);
        Template::IdleTemplateGameManager* economy = Economy(app);
        if (!economy)
            return std::nullopt;
        const auto upgrade = Template::ParseIdleUpgrade(question[1]);
        return Number(upgrade ? economy->GetDailyRewardMultiplier(*upgrade)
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
    if (what == "income" || what == "war" || what == "mission")
        return AskWar(app, question);
    if (what == "fill") {
        Needs(question, 2);
        for (Torvane::Ui::UiProgressPopulator* bar : app.FindAll<Torvane::Ui::UiProgressPopulator>())
            if (bar->GetSceneObject().Name() == question[1])
                return Number(std::round(static_cast<double>(bar->CurrentProgress()) * 1000) / 1000);
        return "hidden";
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

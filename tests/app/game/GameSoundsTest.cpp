// The game's own sounds in the real base: buying an upgrade, being refused one and closing a menu are
// heard, through the sound manager that the game scene holds.

#include "app/game/GameSession.h"
#include "engine/audio/AudioListenerComponent.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundAsset.h"
#include "engine/content/Resources.h"
#include "engine/object/Transform.h"
#include "engine/world/CameraRig.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/GameMenuKeys.h"
#include "game/menus/UpgradeCell.h"
#include "game/world/buildings/Building.h"
#include "game/world/entrance/Bus.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "services/audio/SoundManager.h"
#include "ui/binding/manager/UiSoundManager.h"
#include "ui/widgets/buttons/TorvaneButton.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Template::IdleUpgrade;
using Torvane::AudioManagement::SoundManager;

// Plays the real game through simulated touches and camera moves, then inspects the audio sources
// to learn what would be heard. The buying tests open the simulator's menu, which fills the shared
// menu pointer that row lookups depend on, touch a row's button and search the sound manager's
// children for sources playing the expected clips. The other tests follow the listener as the
// camera's focus moves, and the bus's own engine source through one round of its states. Sounds
// are sampled between frames, so the number of frames run before each check matters.
class GameSounds : public ::testing::Test {
protected:
    void SetUp() override {
        game = session.LaunchPastTutorial();
        ASSERT_TRUE(game);
        sounds = SoundManager::instance();
        ASSERT_TRUE(sounds) << "the game scene has no sound manager";
    }

    /// Opens the simulator's menu and waits for it to slide in; answers its row that buys `upgrade`.
    Game::UpgradeCell* OpenSimulatorMenu(IdleUpgrade upgrade) {
        Game::Building* simulator = session.Building(Template::AreaId::Area_Simulator);
        if (!simulator)
            return nullptr;
        // The simulator has to be current before the menu opens, because OpenMenu is given only
        // the general Building key and no area.
        game->SetCurrentBuilding(simulator);
        menu =
            game->GameMenuController<Game::GameMenuController>()->OpenMenu(Game::GameMenuKeys::Building, 0);
        // Thirty frames are one second of game time, enough for the row's button to be where a
        // finger can reach it.
        session.Frames(30);
        return Row(upgrade);
    }
    // Searches the menu opened last and answers null when none is open. A row without a buy button
    // is passed over, so a caller that has checked the result can use buyButton directly.
    Game::UpgradeCell* Row(IdleUpgrade upgrade) const {
        if (menu)
            for (const auto& cell : menu->UpgradeCells())
                if (cell && cell->Upgrade() == upgrade && cell->buyButton)
                    return cell.Get();
        return nullptr;
    }

    /// A finger on `object` for `seconds`, as a player's.
    void Touch(const Engine::SceneObject& object, double seconds = 1.0 / 30) {
        // A fatal failure here leaves only Touch, not the test that called it, so the checks after
        // the call still run.
        ASSERT_TRUE(session.PutFingerOn(object)) << object.Name() << " is not on the screen";
        // With the default 1/30 s this is a single frame with the finger down; the frame after
        // LiftFinger lets the game see the release. A default touch therefore takes two frames.
        session.Run(seconds);
        session.LiftFinger();
        session.Frame();
    }

    /// The manager's sources that are playing one of the variations of the sound `name`.
    std::vector<const Engine::AudioSource*> Playing(const std::string& name) {
        const auto* sound = session.App().GetResources().Load<Engine::SoundAsset>("sounds/" + name);
        std::vector<const Engine::AudioSource*> playing;
        // A sound that fails to load looks the same as silence, so an empty result proves little
        // unless the same name is also found playing elsewhere.
        if (!sound)
            return playing;
        for (const Engine::Transform* child : sounds->GetTransform().Children())
            if (const auto* source = child->GetSceneObject().GetComponent<Engine::AudioSourceComponent>())
                if (source->Source().IsPlaying() &&
                    std::ranges::find(sound->Clips(), source->Source().Clip()) != sound->Clips().end())
                    playing.push_back(&source->Source());
        return playing;
    }

    // Owns the running game; the raw pointers below point into that game and are good only until
    // it quits.
    GameTests::GameSession session;
    Game::IdleGameManager* game = nullptr;
    SoundManager* sounds = nullptr;
    Game::GameMenu* menu = nullptr;
};

TEST_F(GameSounds, ABuyARefusalAndAMenuClosingAreHeardOnTheEffectsGroup) {
    EXPECT_EQ(sounds->GetSceneObject().Name(), "Sounds");
    game->SetCurrency(0);
    Game::UpgradeCell* row = OpenSimulatorMenu(IdleUpgrade::ProcessingRate);
    ASSERT_TRUE(row);
    const std::string area = Template::Name(Template::AreaId::Area_Simulator);
    const int level = game->GetUpgradeLevel(IdleUpgrade::ProcessingRate, area);

    Touch(row->buyButton->GetSceneObject());
    EXPECT_EQ(game->GetUpgradeLevel(IdleUpgrade::ProcessingRate, area), level);
    EXPECT_EQ(Playing("Error").size(), 1u) << "a refused buy is heard";
    EXPECT_TRUE(Playing("Purchase").empty());

    game->SetCurrency(1e12);
    session.Frames(15);
    Touch(row->buyButton->GetSceneObject());
    EXPECT_EQ(game->GetUpgradeLevel(IdleUpgrade::ProcessingRate, area), level + 1);
    const auto bought = Playing("Purchase");
    ASSERT_EQ(bought.size(), 1u) << "a buy is heard once";
    // The pitch may vary by 0.05 either way, and the extra 1e-4 absorbs float rounding.
    EXPECT_NEAR(bought.front()->Pitch(), 1.0f, 0.05f + 1e-4f);
    ASSERT_TRUE(bought.front()->Output());
    EXPECT_EQ(bought.front()->Output()->Name(), "UiSfx");
    ASSERT_TRUE(bought.front()->Output()->Parent());
    EXPECT_EQ(bought.front()->Output()->Parent()->Name(), "MasterSfx") << "muting effects mutes the menus";

    ASSERT_TRUE(menu->closeButton);
    Touch(menu->closeButton->GetSceneObject());
    EXPECT_EQ(Playing("Close").size(), 1u) << "the menu's closing is heard";
    EXPECT_EQ(GameTests::FirstError(session.App()), "");
}

TEST_F(GameSounds, AHeldRefusalIsHeardTwiceAndQuickBuysRiseInPitch) {
    sounds->lowPitchRange = sounds->highPitchRange = 1; // the pitch the rows ask for, unvaried
    game->SetCurrency(0);
    Game::UpgradeCell* refused = OpenSimulatorMenu(IdleUpgrade::ProcessingRate);
    ASSERT_TRUE(refused && refused->CanHoldBuy());

    // A held press that cannot pay is refused at the press and at every repeat; the refusal is heard at
    // the press and at the first repeat half a second later, and no more once the repeats come faster.
    ASSERT_TRUE(session.PutFingerOn(refused->buyButton->GetSceneObject()));
    std::vector<int> heardAt; // frames on which a refusal started
    bool wasPlaying = false;
    // Ninety frames hold the press for three seconds, well past the first repeat, so that any
    // further refusal sound would show up as a third entry.
    for (int frame = 0; frame < 90; ++frame) {
        session.Frame();
        const bool playing = !Playing("Error").empty();
        // Only the change from silence to playing counts as a start, so one sound lasting several
        // frames is recorded once.
        if (playing && !wasPlaying)
            heardAt.push_back(frame);
        wasPlaying = playing;
    }
    session.LiftFinger();
    session.Frame();
    ASSERT_EQ(heardAt.size(), 2u);
    EXPECT_EQ(heardAt.front(), 0);
    // Half a second at 30 frames a second is 15 frames; one frame of leeway allows for where the
    // repeat falls between frames.
    EXPECT_NEAR(heardAt.back(), 15, 1);

    // Taps 0.1 s apart: from the second buy on each asks a little higher than the one before, up to 1.1.
    game->SetCurrency(1e15);
    session.Frames(15);
    Game::UpgradeCell* row = Row(IdleUpgrade::Product);
    ASSERT_TRUE(row);
    std::vector<float> pitches;
    // Each round is three frames, two in Touch and one after it, which gives the 0.1 s spacing.
    for (int tap = 0; tap < 30; ++tap) {
        Touch(row->buyButton->GetSceneObject());
        float highest = 0;
        // Earlier buys may still be sounding, so the highest pitch stands for the newest one while
        // pitches rise. If nothing plays, 0 is recorded and the checks on order or value fail.
        for (const Engine::AudioSource* source : Playing("Purchase"))
            highest = std::max(highest, source->Pitch());
        pitches.push_back(highest);
        session.Frames(1);
    }
    EXPECT_FLOAT_EQ(pitches[0], 1.0f);
    EXPECT_FLOAT_EQ(pitches[1], 1.0f);
    EXPECT_FLOAT_EQ(pitches[2], 1.004f);
    EXPECT_TRUE(std::ranges::is_sorted(pitches)) << "a quick run of buys never falls in pitch";
    // Were every step 0.004 like the first, 1.1 would be reached after 25 steps, at pitches[26];
    // thirty taps leave a few more to show that the pitch stays at the limit.
    EXPECT_FLOAT_EQ(pitches.back(), 1.1f);
    // The overlapping buys must not push the manager beyond its limit of sources.
    EXPECT_LE(sounds->BusyCount(), SoundManager::MaxSources);
    // The pause both ends the quick run and lets the earlier buys fall silent, so the single
    // source found next belongs to the new tap.
    session.Run(1);
    Touch(row->buyButton->GetSceneObject());
    ASSERT_EQ(Playing("Purchase").size(), 1u);
    EXPECT_FLOAT_EQ(Playing("Purchase").front()->Pitch(), 1.0f) << "after a pause the pitch starts again";
    EXPECT_EQ(GameTests::FirstError(session.App()), "");
}

TEST_F(GameSounds, TheWorldIsHeardFromThePointTheCameraLooksAt) {
    Engine::Application& app = session.App();
    const auto rigs = app.FindAll<Engine::CameraRig>();
    ASSERT_EQ(rigs.size(), 1u);
    Engine::AudioSystem& audio = Engine::AudioSystem::Of(app);
    ASSERT_TRUE(audio.ActiveListener());
    EXPECT_EQ(audio.ActiveListener()->GetSceneObject().Name(), "Ears");
    for (const glm::vec3 focus : {glm::vec3(-14, 0, 10), glm::vec3(14, 0, 100)}) {
        // The target is cleared first so that the rig is steered by the given focus and not by an
        // object it follows.
        rigs.front()->SetTarget(nullptr);
        rigs.front()->SetFocus(focus);
        session.Frames(2);
        // The listener must sit on the rig's goal almost exactly, while the goal itself may differ
        // from the requested focus by a little, hence the looser bound of 1 below.
        EXPECT_LT(glm::distance(audio.Listener().Position(), rigs.front()->Goal()), 0.01f);
        EXPECT_LT(glm::distance(audio.Listener().Position(), focus), 1.0f);
    }
    // The interface's sounds play through the same ears rather than ones of their own.
    const auto ui = app.FindAll<Torvane::Ui::UiSoundManager>(true);
    ASSERT_FALSE(ui.empty());
    ui.front()->Play(Torvane::Ui::ButtonSound::Click, 1);
    session.Frame();
    EXPECT_EQ(app.FindAll<Engine::AudioListenerComponent>().size(), 1u);
}

TEST_F(GameSounds, TheBusEngineIsHeardWhileTheBusIsInViewAndIdlesLowerAtTheStop) {
    const auto buses = session.App().FindAll<Game::Bus>();
    ASSERT_EQ(buses.size(), 1u);
    Game::Bus& bus = *buses.front();
    const Engine::AudioSourceComponent* engine = nullptr;
    // The engine's source sits on the bus's child named Model, not on the bus itself.
    for (const Engine::Transform* child : bus.GetTransform().Children())
        if (child->GetSceneObject().Name() == "Model")
            engine = child->GetSceneObject().GetComponent<Engine::AudioSourceComponent>();
    ASSERT_TRUE(engine);
    // Runs the base until the bus is in `state`, then `seconds` more.
    const auto until = [&](Game::Bus::State state, double seconds) {
        // Waits at most 2700 frames, or 90 s, so a bus that never reaches the state fails the
        // assertion instead of hanging the test. If the bus is already in the state, only the
        // extra seconds run.
        for (int frame = 0; frame < 30 * 90 && bus.CurrentState() != state; ++frame)
            session.Frame();
        ASSERT_EQ(bus.CurrentState(), state);
        session.Run(seconds);
    };
    // The states are asked for in the order the bus passes through them. The extra time after each
    // change gives the engine's sound time to start, stop or change pitch before it is read.
    until(Game::Bus::State::Waiting, 0.5);
    EXPECT_FALSE(engine->Source().IsPlaying()) << "no engine while the bus is away";
    until(Game::Bus::State::Arriving, 1);
    EXPECT_TRUE(engine->Source().IsPlaying());
    EXPECT_TRUE(engine->Source().Loop());
    EXPECT_NEAR(engine->Source().Pitch(), 1.0f, 1e-3f);
    until(Game::Bus::State::Unloading, 0.5);
    EXPECT_TRUE(engine->Source().IsPlaying());
    EXPECT_NEAR(engine->Source().Pitch(), 0.8f, 1e-3f) << "the engine idles at the stop";
    until(Game::Bus::State::Waiting, 0.5);
    EXPECT_FALSE(engine->Source().IsPlaying());
    EXPECT_EQ(GameTests::FirstError(session.App()), "");
}

} // namespace

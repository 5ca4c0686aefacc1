/*
 * Tests button sounds on a UiSoundManager that a scene initialiser brings up from content the
 * fixture writes itself. The fixture writes a sound and the manager's template and hands the
 * folder to the app; Start then runs frames until the initialiser has activated and gives out the
 * manager. Most tests go through Play and the handles it returns to check how sources are pooled,
 * how volumes multiply and which audio listener is used. The last one skips Start and presses a
 * button, which covers the way from the event system's UiManagerReference to the UI manager.
 */
#include "ui/binding/manager/UiSoundManager.h"

#include "core/scenes/SceneInitialiser.h"
#include "engine/audio/AudioListenerComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/binding/BindingFixture.h"
#include "ui/binding/manager/UiManagerReference.h"

namespace BindingTest {

class SoundInitialiser final : public Torvane::Hierarchy::SceneInitialiser {
    VANTREL_TYPE(SoundInitialiser, Torvane::Hierarchy::SceneInitialiser)
public:
    [[nodiscard]] Torvane::BaseManager* GetSaveGameManager() const override { return nullptr; }

protected:
    void OnInitialise() override {
        SceneInitialiser::OnInitialise();
        AcquireManager<TestUiManager>();
        AcquireManager<Torvane::Ui::UiSoundManager>();
    }
};

} // namespace BindingTest

VANTREL_REGISTER(BindingTest::SoundInitialiser)

namespace BindingTest {

namespace {

using Torvane::Ui::ButtonSound;
using Torvane::Ui::UiSoundManager;

class UiSounds : public BindingFixture {
protected:
    UiSounds() {
        // A tick of a tenth of a second, and the manager's template naming it for two sounds.
        folder.Write("sounds/Tick.yaml",
                     "voices:\n  - wave: sine\n    envelope: {attack: 0.01, decay: 0.08, release: 0.01}\n");
        // Click is listed twice. No clip called Missing is written here, yet the tests expect a
        // Click to sound, so an entry without its clip must not hide the later one that names
        // Tick.
        folder.Write("Managers/UiSoundManager.yaml", R"(name: UiSoundManager
components:
  UiSoundManager:
    buttonSoundList:
      - { sound: Click, clip: Missing }
      - { sound: Click, clip: Tick }
      - { sound: Open, clip: Tick }
)");
        app.UseContent(folder.root);
    }
    UiSoundManager& Start(bool withListener) {
        Engine::Scene& scene = app.CreateScene("Main");
        app.SetActiveScene(scene);
        if (withListener)
            sceneListener =
                Engine::SceneObject::Create("Camera").AddComponent<Engine::AudioListenerComponent>();
        auto& made = Engine::SceneObject::Create("Initialiser").AddComponent<SoundInitialiser>();
        // Activation takes frames. The limit of ten makes an initialiser that never activates fail
        // the expectation below instead of looping for ever.
        for (int frame = 0; frame < 10 && !made.Activated(); ++frame)
            Frame();
        EXPECT_TRUE(made.Activated());
        ui = made.GetManager<TestUiManager>();
        return *made.GetManager<UiSoundManager>();
    }
    // Runs frames until the handle reports that its sound has ended. Sixty is the limit, so the
    // tick, a tenth of a second long, has to be over by then.
    void WaitForSilence(const UiSoundManager::ISound& sound) {
        for (int frame = 0; frame < 60 && sound.Playing(); ++frame)
            Frame();
        EXPECT_FALSE(sound.Playing());
    }

    TestUiManager* ui = nullptr;
    Engine::Ref<Engine::AudioListenerComponent> sceneListener;
};

} // namespace

TEST_F(UiSounds, PressesShareAPoolOfSourcesAndAnOldHandleCannotTouchTheSoundThatReusedItsSource) {
    UiSoundManager& sounds = Start(true);
    for (ButtonSound silent : {ButtonSound::None, ButtonSound::Tap}) { // no clip is mapped to either
        // The handle is used without a null check, so Play has to return one even for a sound that
        // has no clip.
        const auto inert = sounds.Play(silent, 1);
        EXPECT_FALSE(inert->Playing());
        inert->Stop();
    }
    EXPECT_EQ(sounds.PoolSize(), 0u);

    const auto first = sounds.Play(ButtonSound::Click, 1);
    // Played while the first sound is still going, so it cannot share that source and the pool
    // grows to two.
    const auto second = sounds.Play(ButtonSound::Open, 1);
    EXPECT_TRUE(first->Playing());
    EXPECT_TRUE(second->Playing());
    EXPECT_EQ(sounds.PoolSize(), 2u);
    EXPECT_EQ(sounds.Listener(), sceneListener.Get()); // the scene's own listener is used
    EXPECT_FALSE(sounds.HasPrivateListener());

    WaitForSilence(*first);
    WaitForSilence(*second);
    const auto third = sounds.Play(ButtonSound::Click, 1);
    EXPECT_EQ(sounds.PoolSize(), 2u); // the first free source was taken again
    // The source of the first sound now plays the third, so this Stop must do nothing. A handle
    // that remembered only its source would cut the third sound off.
    first->Stop();
    EXPECT_TRUE(third->Playing());
    third->Stop();
    EXPECT_FALSE(third->Playing());
}

TEST_F(UiSounds, PressesThatSoundLeaveTheGamesChanceAlone) {
    UiSoundManager& sounds = Start(true);
    Engine::Random& chance = app.GetRandom();
    // Keeps the generator's state from before the presses. Had Play drawn even one number, the
    // next number from the game's generator would no longer match the next one from this copy.
    const Engine::Random before = chance;
    (void)sounds.Play(ButtonSound::Click, 1);
    (void)sounds.Play(ButtonSound::Open, 1);
    Engine::Random untouched = before;
    EXPECT_EQ(chance.NextUInt(), untouched.NextUInt());
}

TEST_F(UiSounds, TheManagerVolumeScalesEverySoundAndADisabledManagerMakesNothing) {
    UiSoundManager& sounds = Start(true);
    const auto loud = sounds.Play(ButtonSound::Click, 1);
    // Reads the volume set on the audio source itself, where the manager's volume is already
    // multiplied in. The sources are components of the manager's own object: index 0 is the Click,
    // index 1 the Open.
    auto sourceVolume = [&](std::size_t index) {
        std::vector<Engine::AudioSourceComponent*> sources;
        sounds.GetSceneObject().GetComponents(sources);
        return sources.at(index)->Source().Volume();
    };
    // Must reach a sound that is already playing: the Click was started at 1, so its source drops
    // to 1 x 0.5 = 0.5.
    sounds.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(sourceVolume(0), 0.5f);
    // The source gets 0.5 x 0.5 = 0.25, while the handle still reports the 0.5 it was asked for.
    const auto quiet = sounds.Play(ButtonSound::Open, 0.5f);
    EXPECT_FLOAT_EQ(sourceVolume(1), 0.25f);
    EXPECT_FLOAT_EQ(quiet->Volume(), 0.5f);

    sounds.StopAll();
    EXPECT_FALSE(loud->Playing());
    sounds.SetIsEnabled(false);
    // StopAll has freed both sources, so the silent handle is what shows that a disabled manager
    // refuses to play; the count shows only that no source was added.
    EXPECT_FALSE(sounds.Play(ButtonSound::Click, 1)->Playing());
    EXPECT_EQ(sounds.PoolSize(), 2u);
}

TEST_F(UiSounds, WithoutAListenerInTheScenesTheManagerMakesItsOwnAndDropsItWhenAnotherSceneLoads) {
    UiSoundManager& sounds = Start(false);
    sounds.SetIsEnabled(false);
    (void)sounds.Play(ButtonSound::Click, 1);
    EXPECT_EQ(sounds.Listener(), nullptr); // nothing is made while disabled

    sounds.SetIsEnabled(true);
    (void)sounds.Play(ButtonSound::Click, 1);
    ASSERT_TRUE(sounds.HasPrivateListener());
    EXPECT_EQ(&sounds.Listener()->GetSceneObject(), &sounds.GetSceneObject());

    // The next scene brings its own listener.
    sceneListener = Engine::SceneObject::Create("Camera").AddComponent<Engine::AudioListenerComponent>();
    // Called by hand in place of a real scene load. A frame and a press follow before the checks,
    // so the test fixes only that the private listener is gone by then, not which step removes it.
    sounds.OnSceneLoaded();
    Frame();
    (void)sounds.Play(ButtonSound::Click, 1);
    EXPECT_FALSE(sounds.HasPrivateListener());
    EXPECT_EQ(sounds.Listener(), sceneListener.Get());
    EXPECT_EQ(sounds.GetSceneObject().GetComponent<Engine::AudioListenerComponent>(), nullptr);
}

TEST_F(UiSounds, APlainButtonWithASoundTriggerPlaysThroughTheUiManagerOnceItHasOne) {
    Engine::Scene& scene = app.CreateScene("Main");
    app.SetActiveScene(scene);
    Engine::SceneObject& events = Engine::SceneObject::Create("EventSystem");
    events.AddComponent<Engine::EventSystem>();
    Engine::SceneObject& object = Engine::SceneObject::Create("Plain");
    auto& button = object.AddComponent<Engine::Button>();
    object.AddComponent<Torvane::Ui::ButtonSoundTrigger>();

    auto& made = Engine::SceneObject::Create("Initialiser").AddComponent<SoundInitialiser>();
    button.Press(); // the initialiser has not activated yet: nothing to play through
    auto* reference = events.GetComponent<Torvane::Ui::UiManagerReference>();
    ASSERT_NE(reference, nullptr); // the first click added the reference to the event system
    EXPECT_EQ(reference->UiManager(), nullptr);

    for (int frame = 0; frame < 10 && !made.Activated(); ++frame)
        Frame();
    made.GetManager<TestUiManager>()->withSounds = true;
    button.Press();
    // A single entry also shows that the press made before activation was not stored and played
    // late.
    EXPECT_EQ(made.GetManager<TestUiManager>()->played, (std::vector<int>{11})); // Click (1) at volume 1
    EXPECT_EQ(events.GetComponent<Torvane::Ui::UiManagerReference>(), reference);
}

} // namespace BindingTest

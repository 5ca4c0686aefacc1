/*
 * Runs a whole application on a manual clock and checks that audio components, assets and the
 * device work together. The fixture writes small content files to a folder, and tests load them
 * through the resources or build scene objects in code. Frame then moves the application on by a
 * sixtieth of a second, which carries object positions to the sources and listener and advances
 * the device. Tests that need to hear something install a loopback device before they add
 * components.
 */
#include "engine/audio/AudioSystem.h"

#include "AudioTestTools.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/audio/AudioListenerComponent.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/SoundAsset.h"
#include "engine/base/Errors.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

class AudioSystemTest : public testing::Test {
protected:
    // The files must be on disk before UseContent is given the folder.
    AudioSystemTest() {
        folder.Write("sounds/Beep.yaml",
                     "variations: 3\npitchSpread: 1\nvoices:\n  - wave: sine\n    envelope: "
                     "{attack: 0.01, decay: 0.01, sustain: 1, hold: 0.2, release: 0.01}\n");
        folder.Write("mixers/Desk.yaml", "class: AudioMixerAsset\nrootParameter: DeskVolume\ngroups:\n"
                                         "  - {name: Effects, parameter: EffectsVolume, volume: -6}\n"
                                         "  - {name: Loud, parent: Effects}\n");
        // Loud names a parent that this file doesn't list, which the mixer test expects to be an
        // error.
        folder.Write("mixers/Broken.yaml",
                     "class: AudioMixerAsset\ngroups:\n  - {name: Loud, parent: Effects}\n");
        folder.Write("templates/Speaker.yaml",
                     "name: Speaker\ncomponents:\n  AudioSourceComponent: { clip: Beep }\n");
        app.UseContent(folder.root);
    }
    // Errors the application records instead of throwing would otherwise go unnoticed, so each one
    // fails the test.
    void TearDown() override {
        for (const RecordedError& error : app.Errors())
            ADD_FAILURE() << "recorded error in " << error.where << ": " << error.message;
    }
    void Frame() { app.RunFrame(1.0 / 60); }

    // The test's name keeps tests that run at the same time out of each other's folders. The
    // folder is declared before the application so that it is destroyed after it.
    ContentFolder folder{"vantrel-audio-system-" +
                         std::string(testing::UnitTest::GetInstance()->current_test_info()->name())};
    Application app{std::make_unique<ManualClock>()};
};

} // namespace

TEST_F(AudioSystemTest, ASourcePlaysItsNamedSoundOnEnableAndStopsWhenItsObjectIsDeactivated) {
    SceneObject& object = SceneObject::Create("Speaker");
    // The object is inactive while the component is added and given its clip, so SetActive below
    // is the moment it is enabled and starts to play.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSourceComponent>();
    // Stored fields are written by content; here the clip comes by name through the resources.
    source.Source().SetClip(app.GetResources().Load<SoundAsset>("sounds/Beep")->Pick(app.GetRandom()));
    object.SetActive(true);
    EXPECT_TRUE(source.Source().IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.Source().IsPlaying());
    // One clip for each of the recipe's three variations.
    EXPECT_EQ(app.GetResources().Load<SoundAsset>("sounds/Beep")->Clips().size(), 3u);
}

TEST_F(AudioSystemTest, ASourceNamingASoundTakesOneOfItsVariationsWithoutTheGamesChance) {
    app.SetSeed(3);
    // This is the first number seed 3 gives. Seeding again puts the generator back, so any draw
    // made while instantiating would show as a different number at the end.
    const std::uint32_t undrawn = app.GetRandom().NextUInt();
    app.SetSeed(3);
    const SceneObject& made = Instantiate(*app.GetResources().LoadTemplate("templates/Speaker"));
    const auto& clips = app.GetResources().Load<SoundAsset>("sounds/Beep")->Clips();
    // Compares pointers, so the source must hold one of the asset's own clips and not a copy.
    EXPECT_NE(std::ranges::find(clips, made.GetComponent<AudioSourceComponent>()->Source().Clip()),
              clips.end());
    EXPECT_EQ(app.GetRandom().NextUInt(), undrawn) << "a source made during play changes the game's draws";
}

TEST_F(AudioSystemTest, TheDeviceKeepsUnscaledTimeAndSpatialSourcesAndEarsFollowTheirObjects) {
    SceneObject& ears = SceneObject::Create("Camera");
    ears.AddComponent<AudioListenerComponent>();
    ears.GetTransform().SetPosition({1, 2, 3});
    SceneObject& object = SceneObject::Create("Speaker");
    auto& source = object.AddComponent<AudioSourceComponent>();
    source.SetSpatialBlend(1);
    object.GetTransform().SetPosition({4, 0, 0});
    // Game time stands still, yet two frames must still move the device by 2/60 s and carry the
    // positions over.
    app.SetTimeScale(0);
    Frame();
    Frame();
    AudioSystem& system = AudioSystem::Of(app);
    EXPECT_NEAR(system.Device().Time(), 2.0 / 60, 1e-9);
    EXPECT_EQ(system.Listener().Position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(source.Source().Spatial());
    EXPECT_EQ(source.Source().Position(), glm::vec3(4, 0, 0));
}

TEST_F(AudioSystemTest, ASpatialSourceIsHeardFullWithinItsMinimumDistanceAndFadesBeyond) {
    // The loopback device has to be in place before the first source is made, so that the sources
    // play on it.
    AudioSystem& system = AudioSystem::Install(app, AudioDevice::OpenLoopback(8000));
    SceneObject::Create("Ears").AddComponent<AudioListenerComponent>();
    // The level of a looping tone `away` metres straight ahead of the ears.
    const auto heard = [&](float away, float minDistance) {
        SceneObject& object = SceneObject::Create("Speaker");
        object.GetTransform().SetPosition({0, 0, away});
        auto& source = object.AddComponent<AudioSourceComponent>();
        source.SetSpatialBlend(1);
        source.Source().SetReferenceDistance(minDistance);
        source.Source().SetClip(AudioTestTools::Sine(440, 1.0, 8000));
        source.Source().SetLoop(true);
        source.Source().Play();
        // The first frame's samples are thrown away because a new sound may still be easing to its
        // level. The second holds about 133 samples, some seven cycles of 440 Hz, enough to catch
        // the peak.
        Frame();
        (void)system.Device().TakeRendered();
        Frame();
        const float peak = AudioTestTools::Peak(system.Device().TakeRendered());
        // The object goes, and one more frame is run and discarded, so that this tone doesn't leak
        // into the next measurement.
        app.Destroy(object);
        Frame();
        (void)system.Device().TakeRendered();
        return peak;
    };
    const float full = heard(0.5f, 1);
    // The checks below compare against this level and would mean little if it were near silence.
    ASSERT_GT(full, 0.1f);
    EXPECT_NEAR(heard(10, 12), full, 0.01f) << "within its minimum distance";
    // Beyond the minimum distance the level is minimum / distance: 12 / 24 is a half, and 1 / 20 a
    // twentieth.
    EXPECT_NEAR(heard(24, 12), full / 2, 0.01f) << "twice its minimum distance away";
    EXPECT_NEAR(heard(20, 1), full / 20, 0.005f) << "by default full within a metre";
}

TEST_F(AudioSystemTest, TheListenerVolumeBelongsToTheRunAndSilencesEverything) {
    AudioSystem& system = AudioSystem::Install(app, AudioDevice::OpenLoopback(8000));
    SceneObject& object = SceneObject::Create("Speaker");
    auto& source = object.AddComponent<AudioSourceComponent>();
    source.Source().SetClip(AudioTestTools::Sine(440, 1.0, 8000));
    source.Source().SetLoop(true);
    source.Source().Play();
    system.Listener().SetVolume(0);
    // Adding a listener component must not put the volume back to 1, because the volume is held by
    // the system's listener.
    SceneObject::Create("Camera").AddComponent<AudioListenerComponent>(); // as after a restart
    Frame();
    EXPECT_EQ(system.Listener().Volume(), 0.0f);
    EXPECT_EQ(AudioTestTools::Peak(system.Device().TakeRendered()), 0.0f);
    system.Listener().SetVolume(1);
    Frame();
    // The bound is far below the tone's 0.5, which leaves room for the level to ease in during
    // this frame.
    EXPECT_GT(AudioTestTools::Peak(system.Device().TakeRendered()), 0.1f);
}

TEST_F(AudioSystemTest, AMixerAssetBuildsItsGroupsAndExposesTheirVolumes) {
    AudioMixer& mixer = app.GetResources().Load<AudioMixerAsset>("mixers/Desk")->Mixer();
    EXPECT_EQ(mixer.Name(), "Desk");
    // Stops the test before the next line would follow a null pointer.
    ASSERT_NE(mixer.FindGroup("Loud"), nullptr);
    EXPECT_EQ(mixer.FindGroup("Loud")->Parent(), mixer.FindGroup("Effects"));
    EXPECT_EQ(mixer.GetFloat("EffectsVolume"), -6.0f);
    // DeskVolume is the root's parameter, so it silences Loud two levels further down.
    EXPECT_TRUE(mixer.SetFloat("DeskVolume", -80));
    EXPECT_EQ(mixer.FindGroup("Loud")->Gain(), 0.0f);
    EXPECT_THROW((void)app.GetResources().Load<AudioMixerAsset>("mixers/Broken")->Mixer(), FormatError);
}

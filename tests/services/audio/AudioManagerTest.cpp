/*
 * Runs the audio manager in a test application and checks the mixer's parameters, the stored
 * preferences, the notifications and the handles it gives out. The mixer arrives separately from
 * the manager, so tests call StartManager and then LoadAssets, except where the mixer has to be
 * missing. Clips, playback and fades progress with the frames, so their effects are checked after
 * Frame or Frames. Category mutes are static: they can be set before a manager exists and take
 * effect once its mixer has loaded.
 */
#include "AudioTestApp.h"
#include "core/hierarchy/HierarchyHelper.h"
#include "core/notifications/NotificationManager.h"
#include "data/save/PreferencesHelper.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

using namespace Torvane::AudioManagement;
using AudioTest::AudioAppTest;
using Torvane::AudioClipProperties;

namespace {

class AudioManagerTest : public AudioAppTest {
protected:
    // Reads the value in force in the master mixer, so mutes and fades are judged by their effect
    // and not by what the manager says of itself.
    static float Parameter(AudioManager& manager, const char* name) {
        return manager.GetMixerControl(AudioManager::MasterMixerName).GetParameterValue(name);
    }
    static std::shared_ptr<AudioClipProperties> Flat(const std::string& clip) {
        return std::make_shared<AudioClipProperties>(clip, 0.0f, false);
    }
};

/// Listens to the mute notifications of the manager's bus.
struct MuteLog final : Torvane::INotificationListener {
    // The bus is given the address of this object and the callback writes through it, so the log
    // must stay in place while it listens. It needs a started manager, whose bus it uses.
    explicit MuteLog(AudioManager& manager) {
        manager.GetInitialiser()->GetNotificationBus().Listen<NotificationUpdateAudioMuteStatus>(
            this, std::function<void(const NotificationUpdateAudioMuteStatus&)>(
                      [this](const NotificationUpdateAudioMuteStatus& note) {
                          seen.emplace_back(note.audioCategory, note.mute);
                      }));
    }
    std::vector<std::pair<AudioCategory, bool>> seen;
};

} // namespace

TEST_F(AudioManagerTest, ThePlayNotificationPlaysOnANewObjectThroughTheEffectsGroupUntilTheSoundEnds) {
    AudioManager& manager = StartManager();
    LoadAssets(manager);
    manager.GetInitialiser()->GetNotificationBus().Trigger(
        Torvane::NotificationPlayAudioClip(AudioClipProperties("Beep", 0, false), nullptr, 0));
    // The handle and the object exist as soon as the notification is triggered, before the clip
    // has loaded.
    ASSERT_EQ(manager.Handles().size(), 1u);
    Engine::SceneObject* object = app.FindByName("Beep");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTransform().Parent()->GetSceneObject().Name(),
              Torvane::HierarchyHelper::GameObjectsName);

    Frame(); // the clip arrives on a later frame
    auto* source = object->GetComponent<Engine::AudioSourceComponent>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->Source().IsPlaying());
    // The clip names no mixer group, so it falls to the effects group, where the effects mute
    // reaches it.
    EXPECT_EQ(source->Source().Output(), manager.GetMixerGroup(AudioManager::MasterMixerName, "MasterSfx"));
    EXPECT_FALSE(source->Source().Spatial());

    // Thirty frames outlast the sound. Its end removes the handle from the manager's list but does
    // not destroy the object.
    Frames(30);
    EXPECT_FALSE(source->Source().IsPlaying());
    EXPECT_TRUE(manager.Handles().empty());
    EXPECT_NE(app.FindByName("Beep"), nullptr); // the object stays
}

TEST_F(AudioManagerTest, ASoundAskedForBeforeTheMixerLoadsIsNotServedRatherThanPlayedPastTheMutes) {
    AudioManager& manager = StartManager();
    // LoadAssets is left out on purpose. The handle is returned first and cancelled on a later
    // frame, so a subscriber added after the call still hears of it, and exactly once.
    auto handle = manager.PlayAudioClip(Flat("Beep"), 0);
    int cancelled = 0;
    handle->onCancel.Subscribe([&](IAudioHandle&) { ++cancelled; });
    Frames(3);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_TRUE(manager.Handles().empty());
}

TEST_F(AudioManagerTest, AMuteStoredBeforeStartSilencesTheMixerOnceItLoadsAndMixersLoadOnce) {
    // Stored before the manager starts, as a choice left by an earlier session would be.
    Torvane::PreferencesHelper::SetInt(*preferences, "muteAllKey", 1);
    AudioManager& manager = StartManager();
    int loaded = 0;
    manager.OnMixerLoaded.Subscribe([&](Engine::AudioMixerAsset&) { ++loaded; });
    LoadAssets(manager);
    // Muting everything lowers only the master volume; the effects group keeps its own level of 0.
    EXPECT_EQ(Parameter(manager, AudioManager::MasterVolumeParameterKey), AudioManager::MixerMutedVolume);
    EXPECT_EQ(Parameter(manager, AudioManager::MasterSfxVolumeParameterKey), 0.0f);
    EXPECT_TRUE(manager.AllMuted());

    // The -12 serves as a mark: a mixer loaded a second time would lose it and raise the count to
    // 2.
    manager.SetMixerParameterFloat(AudioManager::MasterMixerName, "ThemeVolume", -12);
    LoadAssets(manager);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Parameter(manager, "ThemeVolume"), -12.0f);
}

TEST_F(AudioManagerTest, ThePlayersChoiceIsStoredEachTimeButOnlyAChangeReachesTheMixerAndTheBus) {
    AudioManager& manager = StartManager();
    LoadAssets(manager);
    MuteLog log(manager);

    manager.SetSfxMuted(true);
    EXPECT_EQ(Parameter(manager, AudioManager::MasterSfxVolumeParameterKey), -80.0f);
    EXPECT_EQ(preferences->Get("muteSfxKey"), "1");

    // Moves the volume by hand and deletes the key, so that the repeated mute shows its two halves
    // apart: the key is written again, but the volume stays at -5 and is not put back to -80, as
    // the mute itself did not change.
    manager.SetMixerParameterFloat(AudioManager::MasterMixerName, AudioManager::MasterSfxVolumeParameterKey,
                                   -5);
    preferences->Delete("muteSfxKey");
    manager.SetSfxMuted(true);
    EXPECT_EQ(preferences->Get("muteSfxKey"), "1");
    EXPECT_EQ(Parameter(manager, AudioManager::MasterSfxVolumeParameterKey), -5.0f);

    // Unmuting sets the volume to 0, not to the -5 it had before.
    manager.SetSfxMuted(false);
    EXPECT_EQ(Parameter(manager, AudioManager::MasterSfxVolumeParameterKey), 0.0f);
    EXPECT_EQ(preferences->Get("muteSfxKey"), "0");
    // Three calls were made but two notifications arrived: the repeated mute sent none.
    const std::vector<std::pair<AudioCategory, bool>> expected{{AudioCategory::Sfx, true},
                                                               {AudioCategory::Sfx, false}};
    EXPECT_EQ(log.seen, expected);
}

TEST_F(AudioManagerTest, ACategoryStaysSilentWhileAnyReasonHoldsIt) {
    AudioManager& manager = StartManager();
    LoadAssets(manager);
    EXPECT_TRUE(AudioManager::SetCategoryMuted(AudioCategory::Music, "Advert", true));
    EXPECT_TRUE(AudioManager::SetCategoryMuted(AudioCategory::Music, AudioManager::muteReason, true));
    // The result says whether this reason changed, not whether the category fell silent. Adding
    // "Advert" twice gives false, while removing it below gives true although the other reason
    // still keeps the music at -80.
    EXPECT_FALSE(AudioManager::SetCategoryMuted(AudioCategory::Music, "Advert", true));
    EXPECT_TRUE(AudioManager::SetCategoryMuted(AudioCategory::Music, "Advert", false));
    EXPECT_EQ(Parameter(manager, AudioManager::MasterMusicVolumeParameterKey), -80.0f);
    // Without a reason the question is whether anything mutes the category; with one, whether that
    // reason does.
    EXPECT_TRUE(AudioManager::IsCategoryMuted(AudioCategory::Music));
    EXPECT_FALSE(AudioManager::IsCategoryMuted(AudioCategory::Music, "Advert"));
    // Releasing the last reason brings the volume back to 0.
    AudioManager::SetCategoryMuted(AudioCategory::Music, AudioManager::muteReason, false);
    EXPECT_EQ(Parameter(manager, AudioManager::MasterMusicVolumeParameterKey), 0.0f);
}

TEST_F(AudioManagerTest, MutesOutliveTheManagerAndAnInvalidCategoryIsAnArgumentError) {
    EXPECT_TRUE(AudioManager::SetCategoryMuted(AudioCategory::All, "Advert", true)); // no manager yet
    AudioManager& manager = StartManager();
    LoadAssets(manager);
    EXPECT_EQ(Parameter(manager, AudioManager::MasterVolumeParameterKey), -80.0f);
    // Caught by hand so that the message can be compared too; ADD_FAILURE covers the case where
    // nothing is thrown. The value 7 is cast in to stand outside the valid categories.
    try {
        (void)AudioManager::IsCategoryMuted(static_cast<AudioCategory>(7));
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Invalid category=7");
    }
}

TEST_F(AudioManagerTest, ACachedPoolServesOneSoundPerInstanceAndNeverGrows) {
    AudioManager& manager = StartManager();
    LoadAssets(manager);
    auto properties = Flat("Beep");
    properties->audioMixerGroup = "MasterSfx";
    manager.CacheClip(properties, 2);
    EXPECT_NE(app.FindByName("CachedAudio_Beep_1"), nullptr);
    Frame();
    auto first = manager.PlayCachedClip("Beep", 0);
    auto second = manager.PlayCachedClip("Beep", 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Both instances are busy, so the third request gets null and no new instance is made.
    EXPECT_EQ(manager.PlayCachedClip("Beep", 0), nullptr);
    EXPECT_TRUE(manager.Handles().empty()); // pooled handles are not tracked
    Frames(30);
    // Once the sounds have ended the pool starts again from the first instance, and hands out the
    // same handle as before.
    EXPECT_EQ(manager.PlayCachedClip("Beep", 0), first);
    // A clip that was never cached is an error, which keeps it apart from the null of a busy pool.
    EXPECT_THROW((void)manager.PlayCachedClip("Boop", 0), Engine::KeyNotFoundError);
}

TEST_F(AudioManagerTest, StoppingAllMusicSparesTheExcludedTrack) {
    AudioManager& manager = StartManager();
    LoadAssets(manager);
    auto theme = std::make_shared<MusicAudioClipProperties>("Theme");
    auto other = std::make_shared<MusicAudioClipProperties>("Beep");
    manager.InitialiseMusic({theme, other});
    manager.PlayMusic("Theme", true);
    manager.PlayMusic("Beep", true);
    Frame();
    EXPECT_TRUE(manager.IsMusicPlaying("Theme"));
    // The loop flag passed to PlayMusic is written into the properties object the test shares with
    // the manager.
    EXPECT_TRUE(theme->looped);
    manager.StopAllMusic({"Theme"});
    EXPECT_TRUE(manager.IsMusicPlaying("Theme"));
    EXPECT_FALSE(manager.IsMusicPlaying("Beep"));
    // Tracks are found by clip name, so the same name twice in one list is refused.
    EXPECT_THROW(manager.InitialiseMusic({theme, theme}), Engine::DuplicateKeyError);
}

TEST_F(AudioManagerTest, AFadedOutTrackStaysAtTheFloorUntilAFadingPlayRaisesIt) {
    AudioManager& manager = StartManager();
    LoadAssets(manager);
    auto theme = std::make_shared<MusicAudioClipProperties>("Theme");
    theme->audioMixer = AudioManager::MasterMixerName;
    theme->audioMixerGroup = "Theme";
    theme->exposedVolumeParameter = "ThemeVolume";
    // The level a fading play ends at, as the last check of this test shows.
    theme->regularVolumeValue = -6;
    manager.InitialiseMusic({theme});
    manager.PlayMusic("Theme", true);
    Frame();
    manager.StopAllMusic(160.0f); // half a second from 0 dB to the floor
    Frames(40);
    EXPECT_EQ(Parameter(manager, "ThemeVolume"), -80.0f);
    EXPECT_FALSE(manager.IsMusicPlaying("Theme"));

    // A plain play starts the track but leaves the mixer parameter alone, so it runs at the floor
    // of -80 where the fade-out left it.
    manager.PlayMusic("Theme", false);
    Frames(10);
    EXPECT_TRUE(manager.IsMusicPlaying("Theme"));
    EXPECT_EQ(Parameter(manager, "ThemeVolume"), -80.0f);
    // The fade ends at the track's regular -6, not at the -40 passed in. At 600 dB a second even
    // the full way up from -80 is 74 / 600, about 0.12 seconds.
    manager.PlayMusic("Theme", -40.0f, 600.0f, false);
    Frames(10);
    EXPECT_EQ(Parameter(manager, "ThemeVolume"), -6.0f);
}

TEST_F(AudioManagerTest, MusicAndTransitionMisuseFailsBeforeAnythingChanges) {
    AudioManager& manager = StartManager();
    LoadAssets(manager);
    try {
        // InitialiseMusic has not been called here, so stopping one track or all of them is
        // refused, and the message names the track asked for.
        manager.StopMusic("Theme");
        ADD_FAILURE() << "no error";
    } catch (const Engine::NullReferenceError& error) {
        EXPECT_STREQ(
            error.what(),
            "Trying to stop music: Theme but AudioManager.InitialiseMusic() has not been called yet");
    }
    EXPECT_THROW(manager.StopAllMusic(), Engine::NullReferenceError);
    try {
        manager.SetMixerParameterFloat(AudioManager::MasterMixerName, "ThemeVolume", -20, -1, {});
        ADD_FAILURE() << "no error";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(),
                     "Cannot transition audio mixer parameter with a delta speed of less than '0'. "
                     "The value will not change. Mixer: MasterMixer. Parameter: ThemeVolume");
    }
    // Lets a frame pass to show that no transition was started before the error: the volume is
    // still 0 and not on its way to -20.
    Frame();
    EXPECT_EQ(Parameter(manager, "ThemeVolume"), 0.0f);
    // An unknown mixer is a missing key, while an unknown group in a known mixer is an argument
    // error.
    EXPECT_THROW((void)manager.GetMixer("OtherMixer"), Engine::KeyNotFoundError);
    EXPECT_THROW((void)manager.GetMixerGroup(AudioManager::MasterMixerName, "Voices"), Engine::ArgumentError);
}

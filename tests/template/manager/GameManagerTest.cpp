/*
 * Exercises the game manager of a fully started game: notification numbers and channels, prompt
 * limits, timers, sound muting and the hidden menu gesture. The fixture runs the whole start in
 * its constructor, so a test body begins with a loaded game. Time comes from a manual clock or
 * from counted frames, which makes the limits exact. Volumes are read from the audio listener, so
 * the mute tests see what is applied and not just what is remembered.
 */
#include "data/save/SaveGameManager.h"
#include "engine/app/ManualClock.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/input/Input.h"
#include "template/initialiser/StartTest.h"
#include "template/manager/BasicTemplateGameManager.h"
#include "template/manager/LocalNotifications.h"

namespace {

using Template::BaseTemplateGameManager;
using Template::BasicTemplateGameManager;

/// A started game with its manager at hand.
class GameManagerTest : public TemplateStart::StartTest {
protected:
    // The remote is marked ready before Begin, so the start finds it that way from the first
    // frame. EXPECT is used because gtest's ASSERT macros do not work in a constructor; a failed
    // start is recorded, but the test body still runs.
    GameManagerTest() {
        remote->ready = true;
        Begin();
        EXPECT_TRUE(RunUntilLoaded());
    }
    // Looked up anew on every call, so after a restart it gives the manager of the new session.
    [[nodiscard]] Template::StandaloneTemplateGameManager& Game() const { return *Current()->GameManager(); }
    // The cast is unchecked and relies on the fixture's application running on a manual clock.
    [[nodiscard]] Engine::ManualClock& Clock() const {
        return static_cast<Engine::ManualClock&>(const_cast<Engine::Clock&>(app->GetClock()));
    }
    [[nodiscard]] float ListenerVolume() const { return Engine::AudioSystem::Of(*app).Listener().Volume(); }
};

TEST_F(GameManagerTest, NotificationNumbersCarryTheChannelAboveTheIdAndAreNeverNegative) {
    EXPECT_EQ(BaseTemplateGameManager::StableHashCode("offline"), static_cast<std::int32_t>(0x67AF69E5));
    // The low 16 bits of the hash, 0x69E5, become the upper half and the id fills the lower half:
    // 0x69E50000 + 1.
    EXPECT_EQ(BaseTemplateGameManager::GetNotificationId("offline", 1), 0x69E50001);
    // Only the low 16 bits of the id survive: 1 + 65536 is 0x10001, which is cut to 1. Two ids
    // 65536 apart therefore share a number within a channel.
    EXPECT_EQ(BaseTemplateGameManager::GetNotificationId("offline", 1 + 65536),
              BaseTemplateGameManager::GetNotificationId("offline", 1));
    // The channel half reaches up to the sign bit, so a hash with bit 15 set would give a negative
    // number if that bit were kept. The ids cover both ends of the 16-bit and 32-bit ranges.
    for (const char* channel :
         {"offline", "spin", "reminder", "constructionBuildings", "constructionHangar", "é"})
        for (std::uint32_t id : {0u, 1u, 0xFFFFu, 0xFFFFFFFFu})
            EXPECT_GE(BaseTemplateGameManager::GetNotificationId(channel, id), 0) << channel << " " << id;
}

/// Counts the prompts the game manager would show.
TEST_F(GameManagerTest, TheEnablePromptShowsAtMostThreeTimesPerTitle) {
    Game().SetNotificationsEnabled(false);
    EXPECT_TRUE(Game().NotificationsDisabled());
    // Reads the stored counts afresh at each call, since the requests below change them.
    const auto counts = [&] {
        return Game().SaveGameManager().GetDictionary<std::map<std::string, std::int32_t>>(
            BaseTemplateGameManager::EnableNotificationsRequestCountKey);
    };
    // The fourth request leaves the count at 3. The second title then still gets its own three, so
    // the limit is not shared.
    for (int i = 0; i < 4; ++i)
        Game().RequestEnableNotifications("first", "body", "button");
    for (int i = 0; i < 3; ++i)
        Game().RequestEnableNotifications("second", "body", "button");
    ASSERT_TRUE(counts());
    EXPECT_EQ(counts()->at("first"), 3);
    EXPECT_EQ(counts()->at("second"), 3);
}

TEST_F(GameManagerTest, ChannelsAreTakenOnlyUntilTheServiceIsInitialisedWithSome) {
    // The template has no channel of its own, so the start initialised nothing and dropped its listeners.
    EXPECT_FALSE(Game().NotificationManagerInitialised());
    Game().SetNotificationsEnabled(false);
    bool heard = false;
    Game().WhenNotificationManagerInitialised([&] { heard = true; });
    Game().RegisterNotificationChannel("offline", "reminder_name", "reminder_description",
                                       Template::NotificationStyle::Default, false, false, true, false,
                                       Template::NotificationPrivacy::Public);
    // A channel is registered by now, so this call takes effect, runs the waiting listener and
    // applies the switch turned off above.
    Game().InitialiseNotificationManager();
    EXPECT_TRUE(Game().NotificationManagerInitialised());
    EXPECT_TRUE(heard);
    EXPECT_FALSE(Game().LocalNotifications().LocalNotificationsEnabled()) << "the player's switch is applied";
    EXPECT_THROW(Game().RegisterNotificationChannel(Template::NotificationChannel{"late"}),
                 Engine::InvalidOperationError);
    bool later = false;
    Game().WhenNotificationManagerInitialised([&] { later = true; });
    EXPECT_TRUE(later) << "served at once";
}

TEST_F(GameManagerTest, TimersCountTheMonotonicClockWithinOneBootAndTheWallClockAcrossBoots) {
    Game().StartTimer("Build");
    // Starting a running timer throws instead of quietly setting it back to the beginning.
    EXPECT_THROW(Game().StartTimer("Build"), Engine::InvalidOperationError);
    Clock().Advance(100);
    EXPECT_DOUBLE_EQ(Game().GetRemainingTime("Build", 300), 200);
    Clock().SetUtcSeconds(Clock().UtcSeconds() + 5000); // the player moves the clock on
    EXPECT_DOUBLE_EQ(Game().GetRemainingTime("Build", 300), 200) << "changing the clock does not help";

    // A reboot, then a longer uptime than before: without the boot id that would count as 40 s.
    Clock().SetUtcSeconds(Clock().UtcSeconds() - 5000);
    Clock().Reboot("boot-2");
    // 100 s before the reboot and 200 s after it make 300 s on the wall clock: nothing is left of
    // 300, and 700 is left of 1000.
    Clock().Advance(200);
    EXPECT_DOUBLE_EQ(Game().GetRemainingTime("Build", 300), 0) << "300 s of wall-clock time have passed";
    EXPECT_DOUBLE_EQ(Game().GetRemainingTime("Build", 1000), 700);
    Game().AddSecondsToTimer("Build", 50);
    EXPECT_DOUBLE_EQ(Game().GetRemainingTime("Build", 1000), 750);
    Game().ClearTimer("Build");
    EXPECT_FALSE(Game().HasTimer("Build"));
}

TEST_F(GameManagerTest, SoundStaysMutedWhileAnyTokenLives) {
    Game().SetSoundVolume(0.8f);
    auto first = Game().MuteSound();
    auto second = Game().MuteSound();
    EXPECT_EQ(ListenerVolume(), 0);
    // Two disposals of one token must count once; otherwise the second would lift the mute that
    // the other token still holds.
    first->Dispose();
    first->Dispose(); // harmless
    EXPECT_EQ(ListenerVolume(), 0);
    Game().SetSoundVolume(0.5f);
    EXPECT_EQ(ListenerVolume(), 0) << "a new volume waits for the last token";
    // Letting go of the handle releases the token as Dispose does. The volume that returns is the
    // 0.5 set during the mute, not the earlier 0.8.
    second.reset();
    EXPECT_FLOAT_EQ(ListenerVolume(), 0.5f);
}

TEST_F(GameManagerTest, ARestartWithSoundMutedLeavesTheNextSessionItsVolume) {
    Game().SetSoundVolume(0.7f);
    // The token is kept until the end of the test, so the old session is still muted while the new
    // manager starts and reads its volume.
    auto held = Game().MuteSound(); // as the idle manager holds one while sound is off
    Engine::Ref<Template::StandaloneTemplateInitialiser> first(Current());
    first->Restart();
    // Waits until the old initialiser is gone and a new one is activated. Without this,
    // RunUntilLoaded could be satisfied by the old session, which is already loaded.
    for (int frame = 0; frame < 120 && (first || !Current() || !Current()->Activated()); ++frame)
        Frame();
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_FLOAT_EQ(ListenerVolume(), 0.7f);
    EXPECT_FLOAT_EQ(Game().SoundVolume(), 0.7f)
        << "the new manager does not take the muted volume for its own";
    held.reset();
}

TEST_F(GameManagerTest, TheHiddenMenuNeedsThreeFingersHeldForTwoSeconds) {
    Engine::InputState& input = Engine::Input::Of(*app).State();
    int raised = 0;
    Game().OnHiddenMenuEnabled.Subscribe([&] { ++raised; });
    // The two frames after lifting let the gesture end before the next hold begins.
    const auto hold = [&](int fingers, int frames) {
        for (int finger = 0; finger < fingers; ++finger)
            input.FingerDown(finger, {100.0f + 50 * finger, 400});
        Frames(frames);
        for (int finger = 0; finger < fingers; ++finger)
            input.FingerUp(finger, {100.0f + 50 * finger, 400});
        Frames(2);
    };
    // Two holds of 1.9 s must not add up to 3.8 s, and a fourth finger spoils the gesture even
    // when held for 3 s.
    hold(3, 114); // 1.9 s
    hold(3, 114);
    hold(4, 180);
    EXPECT_FALSE(Game().HiddenMenuEnabled());
    // 125 frames are about 2.08 s, just over the limit.
    hold(3, 125);
    EXPECT_TRUE(Game().HiddenMenuEnabled());
    // A further full hold keeps the menu enabled but does not raise the event again.
    hold(3, 125);
    EXPECT_EQ(raised, 1);
}

} // namespace

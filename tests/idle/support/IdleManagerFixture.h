#pragma once

#include "core/config/ApplicationContext.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "idle/initialiser/IdleTemplateInitialiser.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace IdleTest {

/// The idle manager with the template's answers for the game's hooks.
class TestIdleGameManager final : public Template::IdleTemplateGameManager {
    VANTREL_TYPE(TestIdleGameManager, Template::IdleTemplateGameManager)
public:
    [[nodiscard]] bool TutorialEnabled() const override { return false; }
    [[nodiscard]] bool TutorialRunning() const override { return tutorialRunning; }
    [[nodiscard]] bool AllTutorialsDone() const override { return allTutorialsDone; }
    /// The template keeps reminders off; a test may answer as the game does.
    [[nodiscard]] bool ShowReminderNotifications() const override { return showReminders; }
    static inline bool showReminders = false;
    /// As the game's manager does: the first scene's controllers are found before it is set up.
    void SetupScene(Torvane::IScene* scene) override;
    /// Records every reason asked about and refuses them all.
    [[nodiscard]] bool CanShowInterstitial(Template::AdvertServedReason reason) override {
        interstitialReasons.push_back(reason);
        return false;
    }
    /// With `videoReady` a rewarded video can be shown; with `videoCompletes` every one shown is
    /// watched to the end at once. A placement in `cappedPlacements` is capped and keeps the action
    /// that runs when its cap lifts.
    [[nodiscard]] bool CanShowAdvert(AdType adType) override {
        return (videoReady && adType == AdType::VideoReward) ||
               IdleTemplateGameManager::CanShowAdvert(adType);
    }
    [[nodiscard]] bool IsAdvertCapped(AdType adType, const std::string& placement,
                                      std::function<void()> onUncapped) override;
    bool ShowVideoReward(Template::AdvertServedReason reason, std::function<void()> onComplete,
                         std::function<void()> onCancelled, std::function<void()> onFailed,
                         const std::string& placement) override;
    /// Counts the pauses that arrive before the launch's return from offline has run.
    void OnPause(bool paused) override {
        if (paused && !OnlineAtLaunch())
            ++pausesBeforeOnline;
        IdleTemplateGameManager::OnPause(paused);
    }
    /// How a held video ends, as the player watches it to the end or skips it, or as it breaks off.
    enum class VideoEnd { Complete, Cancel, Fail };
    /// Ends the video that `holdVideos` kept playing; false when none plays.
    bool EndVideo(VideoEnd end);
    [[nodiscard]] bool VideoPlaying() const { return static_cast<bool>(heldVideo.onComplete); }
    bool tutorialRunning = false;
    bool allTutorialsDone = true;
    int pausesBeforeOnline = 0;
    bool videoReady = false;
    bool videoCompletes = false;
    /// With `holdVideos` every video shown keeps playing until `EndVideo`.
    bool holdVideos = false;
    std::map<std::string, std::function<void()>> cappedPlacements;
    std::vector<Template::AdvertServedReason> interstitialReasons;

private:
    struct HeldVideo {
        std::function<void()> onComplete, onCancelled, onFailed;
    } heldVideo;
};

class TestIdleInitialiser final : public Template::IdleTemplateInitialiser {
    VANTREL_TYPE(TestIdleInitialiser, Template::IdleTemplateInitialiser)
protected:
    Template::IdleTemplateGameManager& AcquireGameManager() override {
        return AcquireManager<TestIdleGameManager>();
    }
};

/// One installation of the idle template with a small economy of its own and the game's HUD: one
/// free training area worth 5 a product, 20 s cycles, offline earnings from 60 s up to two hours. Launched,
/// paused, killed and relaunched on one manual clock, as the player would.
class IdleManagerFixture : public ::testing::Test {
protected:
    static constexpr double CycleTime = 20;
    static constexpr double ProductValue = 5;
    static constexpr int MaximumOffline = 7200;
    static constexpr double AutosaveInterval = Template::IdleTemplateGameManager::AutosaveInterval;

    IdleManagerFixture();
    ~IdleManagerFixture() override;

    /// Adds the sheet of `rowClass` to the economy's rows, or replaces the fixture's; before `Launch`.
    void AddSheet(const std::string& rowClass, const std::string& csv);
    /// Starts the game and runs until the launch's return from offline has run; with `pauseAtStart`
    /// the game is sent to the background and back once its manager is up but has not yet returned.
    TestIdleGameManager& Launch(bool pauseAtStart = false);
    /// The device restarts while the game is closed: the monotonic clock begins again.
    void Reboot() { clock->Reboot("boot-" + std::to_string(++boots)); }
    /// Pauses, lets `seconds` pass on every clock, resumes and runs a frame.
    void Away(double seconds);
    /// Ends the process without a quit: what was not stored is lost.
    void Kill();
    /// Quits as the player closes the game.
    void Quit();
    void Frames(int count);
    [[nodiscard]] double Stored(const std::string& key) const;

    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
    std::shared_ptr<Platform::PreferenceStore> store;
    std::unique_ptr<Torvane::ApplicationContext> context;
    /// One device clock for every launch, as the device keeps its time across relaunches.
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    int boots = 1;
    std::unique_ptr<Engine::Application> app;
    TestIdleGameManager* manager = nullptr;
    /// Services a test adds to each launch, as the host installs them before the game starts.
    std::function<void(Engine::Services&)> installServices;

private:
    void WriteContent();
    void WriteIdleData();
    std::map<std::string, std::string> extraSheets; // row class to its CSV
    void Write(const std::string& relative, const std::string& text) const;
    void CheckErrors();
};

} // namespace IdleTest

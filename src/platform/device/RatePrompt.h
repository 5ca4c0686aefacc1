#pragma once

#include <string>

namespace Platform {

class IOpener;

/// How the rate-this-app prompt asks and when it may ask by itself.
struct RatePromptSettings {
    std::string storePage; // the link the rate button opens; empty when the game has none
    std::string title;
    std::string message;
    std::string rateButton;
    std::string postponeButton;
    std::string rejectButton; // empty leaves the reject button out

    // Conditions for a prompt that is not forced: all must be met.
    int minimumSessions = 0;
    int minimumCustomEvents = 0;
    double secondsAfterInstall = 0;
    double secondsAfterLaunch = 0;
    double secondsAfterPostpone = 0;
    bool requiresInternet = true;

    bool useSystemReview = false; // the device's own in-app review dialog instead of this prompt
    bool debug = false;           // shows whatever the conditions say
};

/// The prompt that asks the player to rate the game in its store.
class IRatePrompt {
public:
    virtual ~IRatePrompt() = default;
    /// Replaces the settings; nothing shows until `Show`.
    virtual void Configure(const RatePromptSettings& settings) = 0;
    /// Asks the player; `forced` skips the conditions, as when the player already said yes in the game.
    virtual void Show(bool forced) = 0;
};

/// The desktop's prompt. The game's own review sheet has already asked, and a desktop has no store
/// dialog, so a forced prompt takes the player straight to the store page in the desktop's opener.
/// A prompt that is not forced shows only when its conditions ask for nothing (or in debug mode):
/// this build keeps no count of sessions, events or delays to weigh them against.
class DesktopRatePrompt final : public IRatePrompt {
public:
    explicit DesktopRatePrompt(IOpener& opener) : opener(opener) {}

    void Configure(const RatePromptSettings& value) override { settings = value; }
    void Show(bool forced) override;

    [[nodiscard]] const RatePromptSettings& Settings() const { return settings; }
    /// How many times the store page was handed to the opener and opened.
    [[nodiscard]] int StorePagesOpened() const { return opened; }

private:
    [[nodiscard]] bool ConditionsMet() const;

    IOpener& opener;
    RatePromptSettings settings;
    int opened = 0;
};

} // namespace Platform

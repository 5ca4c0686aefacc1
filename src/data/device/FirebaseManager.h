#pragma once

#include "core/managers/Manager.h"
#include "engine/base/Event.h"

#include <functional>
#include <optional>

namespace Torvane {

class ExecutionManager;
class ICrashReporter;

/// Checks once per process, off the main thread, whether the analytics and crash-report SDK can be
/// used, and tells everyone who asks.
class FirebaseManager : public Manager {
    VANTREL_TYPE(FirebaseManager, Manager)
public:
    void OnRegister() override;
    /// The first activation starts the check; a later scene's activation does not repeat it.
    void OnActivate(bool firstActivation) override;

    /// Sets the outcome and calls every waiting listener once.
    void ActivationComplete(bool success);
    /// At once when the outcome is known; otherwise once, when the check ends.
    void RegisterActivation(std::function<void(bool)> callback);
    [[nodiscard]] const std::optional<bool>& Available() const { return available; }

    Engine::Event<bool> HasActivated;

private:
    ExecutionManager* executionManager = nullptr;
    std::optional<bool> available;
    bool checkStarted = false;
};

/// Keeps crash-report collection off until the player's consent switches it on, and notes in the
/// crash log that it is active once the SDK is available.
class FirebaseCrashlyticsManager : public Manager {
    VANTREL_TYPE(FirebaseCrashlyticsManager, Manager)
public:
    void OnRegister() override;
    void OnActivate(bool firstActivation) override;
    void Enable(bool enabled);

private:
    FirebaseManager* firebaseManager = nullptr;
};

} // namespace Torvane

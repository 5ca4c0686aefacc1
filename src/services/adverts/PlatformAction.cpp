/*
 * Runs stored callbacks so that an exception from one is noted with the application instead of
 * reaching the advert code, and chooses between watched and cancelled when a display ends.
 */
#include "services/adverts/PlatformAction.h"

#include "engine/app/Application.h"

#include <exception>

namespace Torvane::Utilities::Adverts {

namespace {

template <typename F>
void Guarded(const F& call, const char* methodName) {
    try {
        call();
    } catch (const std::exception& error) {
        // The error ends here, so the caller carries on with its remaining steps.
        Engine::Application::Current().NoteSwallowedError(methodName, error.what());
    } catch (...) {
        Engine::Application::Current().NoteSwallowedError(methodName, "unknown error");
    }
}

} // namespace

void PlatformAction::CallAction(const std::function<void()>& action, const char* methodName) {
    // Calling an empty std::function would throw and be noted as an error, so a callback left out
    // is skipped.
    if (action)
        Guarded(action, methodName);
}

void PlatformAction::CallErrorAction(const std::function<void(const std::string&)>& action,
                                     const std::string& error, const char* methodName) {
    if (action)
        Guarded([&] { action(error); }, methodName);
}

void PlatformDisplayAction::CallVisible(bool visible) const {
    if (Visible)
        Guarded([&] { Visible(visible); }, "CallVisible");
}

void PlatformDisplayAction::CallRewardGiven(const std::string& name, double value) {
    // Set even without a reward callback, because CallComplete depends on it: a required reward
    // that never came means cancelled.
    rewardValid = true;
    if (RewardGiven)
        Guarded([&] { RewardGiven(name, value); }, "CallRewardGiven");
}

void PlatformDisplayAction::CallComplete() const {
    if (!RewardRequired || rewardValid)
        CallAction(Watched, "CallWatched");
    else
        CallAction(Cancelled, "CallCancelled");
}

} // namespace Torvane::Utilities::Adverts

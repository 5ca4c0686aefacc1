#pragma once

#include <functional>
#include <string>

namespace Torvane::Utilities::Adverts {

/// The callbacks of one pending load or one advert on screen. Errors thrown by the callbacks are
/// caught and dropped here, so that a caller's fault cannot break the platform's bookkeeping.
class PlatformAction {
protected:
    static void CallAction(const std::function<void()>& action, const char* methodName);
    static void CallErrorAction(const std::function<void(const std::string&)>& action,
                                const std::string& error, const char* methodName);
};

class PlatformRequestAction final : public PlatformAction {
public:
    PlatformRequestAction(std::function<void()> complete, std::function<void(const std::string&)> failed)
        : Complete(std::move(complete)), Failed(std::move(failed)) {}
    void CallComplete() const { CallAction(Complete, "CallComplete"); }
    void CallFailed(const std::string& error) const { CallErrorAction(Failed, error, "CallFailed"); }

    std::function<void()> Complete;
    std::function<void(const std::string&)> Failed;
};

class PlatformDisplayAction final : public PlatformAction {
public:
    PlatformDisplayAction(std::function<void(bool)> visible, std::function<void()> watched,
                          std::function<void()> cancelled, std::function<void(const std::string&)> error,
                          std::function<void(const std::string&, double)> rewardGiven, bool rewardRequired)
        : Visible(std::move(visible)), Watched(std::move(watched)), Cancelled(std::move(cancelled)),
          Error(std::move(error)), RewardGiven(std::move(rewardGiven)), RewardRequired(rewardRequired) {}

    void CallVisible(bool visible) const;
    void CallRewardGiven(const std::string& name, double value);
    /// Watched, unless a reward was required and never given: then cancelled.
    void CallComplete() const;
    void CallError(const std::string& error) const { CallErrorAction(Error, error, "CallError"); }

    std::function<void(bool)> Visible;
    std::function<void()> Watched;
    std::function<void()> Cancelled;
    std::function<void(const std::string&)> Error;
    std::function<void(const std::string&, double)> RewardGiven;
    bool RewardRequired;

private:
    bool rewardValid = false;
};

} // namespace Torvane::Utilities::Adverts

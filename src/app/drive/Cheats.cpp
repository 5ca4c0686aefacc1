// What a script has the game do outside play: its debug switches, and adverts shown as its own
// screens show them.

#include "app/drive/Driver.h"
#include "app/drive/DriverArguments.h"
#include "core/logging/DebugManager.h"
#include "template/manager/BasicTemplateGameManager.h"

#include <fmt/format.h>

namespace App {

// The debug switches live on the debug manager of the scene that is running; the latest one wins.
void Driver::Cheat(const std::string& option, const std::string& value) {
    Torvane::DebugManager* debug = nullptr;
    host.App().ForEachSceneObject(
        [&](Engine::SceneObject& object) {
            if (auto* found = object.GetComponent<Torvane::DebugManager>())
                debug = found;
        },
        false);
    if (!debug)
        throw Failure("the game has no debug switches yet");
    if (!debug->SetOption(option, value))
        throw Failure(fmt::format("the game has no debug switch '{}'", option));
    Step();
}

// `advert rewarded|interstitial` has the game show one as its own screens do, once it has one loaded;
// `advert ended complete|cancelled|failed` waits for the last one to end and checks how it went.
void Driver::Advert(const DriveCommand& command) {
    const std::string& what = command.arguments[0];
    if (what == "rewarded" || what == "interstitial") {
        ShowAdvert(what);
        return;
    }
    if (what != "ended")
        throw Failure(fmt::format("'{}' is not a kind of advert", what));
    Expect(command, 2);
    for (double waited = 0; *advertOutcome == "showing" && waited < AdvertLoadSeconds;
         waited += StepSeconds) {
        Step();
        CheckNewErrors();
    }
    if (*advertOutcome != command.arguments[1])
        throw Failure(fmt::format("the advert ended \"{}\", not \"{}\"",
                                  advertOutcome->empty() ? "never shown" : *advertOutcome,
                                  command.arguments[1]));
}

void Driver::ShowAdvert(const std::string& kind) {
    using Torvane::Utilities::Adverts::AdType;
    const std::vector<Template::BasicTemplateGameManager*> managers =
        host.App().FindAll<Template::BasicTemplateGameManager>();
    if (managers.empty())
        throw Failure("the game has no advert manager yet");
    const Engine::Ref<Template::BasicTemplateGameManager> game(managers.back()); // steps may end it
    const AdType type = kind == "rewarded" ? AdType::VideoReward : AdType::Interstitial;
    game->RequestAdvert(type);
    for (double waited = 0; !game->HasAdvert(type); waited += StepSeconds) {
        if (waited > AdvertLoadSeconds)
            throw Failure(fmt::format("no {} advert loaded within {} seconds", kind, AdvertLoadSeconds));
        Step();
        CheckNewErrors();
    }
    const auto outcome = [shared = advertOutcome](const char* how) {
        return [shared, how] { *shared = how; };
    };
    *advertOutcome = "showing";
    if (!game->DisplayAdvert(
            type, Template::AdvertServedReason::Bonus, outcome("complete"), outcome("cancelled"),
            [shared = advertOutcome](const std::string&) { *shared = "failed"; }, "drive"))
        throw Failure(fmt::format("the game would not show a {} advert", kind));
    Step();
}

} // namespace App

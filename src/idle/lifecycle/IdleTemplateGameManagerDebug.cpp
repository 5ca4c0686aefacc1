// The idle manager's debug switches, registered with the scene's debug manager so that tools can
// throw them by name ("Idle/Money 5000").

#include "core/logging/DebugManager.h"
#include "engine/base/Errors.h"
#include "idle/manager/IdleTemplateGameManager.h"

#include <fmt/format.h>
#include <sstream>

namespace Template {

namespace {

using Option = Torvane::DebugManager::Option;

// The whole text must be one number: "5000" and "5000 " pass, while "5000x" and an empty text
// throw. The name serves only the error message.
double ParseNumber(const std::string& name, const std::string& text) {
    std::istringstream in(text);
    double value = 0;
    if (!(in >> value) || !(in >> std::ws).eof())
        throw Engine::ArgumentError(name + " takes a number, not \"" + text + "\"");
    return value;
}

// Splits at white space; a run of spaces counts as one break, and blank text gives an empty list.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

} // namespace

void IdleTemplateGameManager::RegisterDebugOptions() {
    // Without an initialiser or a debug manager no option is added, and the list of names stays as
    // it was.
    Torvane::DebugManager* debug =
        GetInitialiser() ? GetInitialiser()->GetManager<Torvane::DebugManager>() : nullptr;
    if (!debug)
        return;
    // The options stay with the debug manager, so their callbacks hold this reference and test it
    // on use. With no live idle manager, setting an option does nothing and reading it gives an
    // empty text.
    Engine::Ref<IdleTemplateGameManager> self(*this);
    const auto add = [&](const std::string& name,
                         std::function<void(IdleTemplateGameManager&, const std::string&)> set,
                         std::function<std::string(IdleTemplateGameManager&)> get) {
        debug->AddOption(Option{{name},
                                [self, set](const std::string& value) {
                                    if (IdleTemplateGameManager* live = self.Get())
                                        set(*live, value);
                                },
                                [self, get]() { return self ? get(*self.Get()) : std::string(); }});
        // Kept so that UnregisterDebugOptions removes exactly the names added here.
        debugOptionNames.push_back(name);
    };
    add(
        "Idle/Money", [](auto& m, const std::string& v) { m.DebugMoney(ParseNumber("Idle/Money", v)); },
        [](auto& m) { return DoubleText(m.Currency()); });
    add(
        "Idle/Hard Money",
        [](auto& m, const std::string& v) { m.DebugHardMoney(ParseNumber("Idle/Hard Money", v)); },
        [](auto& m) { return DoubleText(m.HardCurrency()); });
    // Reading this option gives the format it expects, not a current value.
    add(
        "Idle/Upgrade", [](auto& m, const std::string& v) { m.DebugUpgradeOption(v); },
        [](auto&) { return std::string("KIND [EXTRA_ID] FRACTION"); });
    add(
        "Idle/Unlock Area", [](auto& m, const std::string& v) { m.DebugUnlockArea(v); },
        [](auto&) { return std::string(); });
    // The value passed is ignored; throwing the switch is enough.
    add(
        "Idle/Skip Tutorial", [](auto& m, const std::string&) { m.SkipTutorial(); },
        [](auto&) { return std::string(); });
    add(
        "Idle/Campaign Dialog", [](auto& m, const std::string&) { m.DebugForceCampaignDialog(); },
        [](auto&) { return std::string(); });
    add(
        "Idle/Discord Dialog", [](auto& m, const std::string&) { m.DebugForceDiscordDialog(); },
        [](auto&) { return std::string(); });
    add(
        "Idle/Review Dialog", [](auto& m, const std::string&) { m.DebugForceReviewDialog(); },
        [](auto&) { return std::string(); });
    add(
        "Idle/Survey Dialog", [](auto& m, const std::string&) { m.DebugShowSurveyDialog(); },
        [](auto&) { return std::string(); });
    // Reading compares the three offline measures side by side; setting throws, so a tool that
    // tries it gets an error instead of silence.
    add(
        "Idle/Offline",
        [](auto&, const std::string&) {
            throw Engine::InvalidOperationError("Idle/Offline can only be read");
        },
        [](auto& m) {
            return fmt::format("gap {} s, offline {} s by the wall clock and {} s by the uptime",
                               m.DebugOffline(), m.DebugTimeOffline(), m.DebugUptimeOffline());
        });
}

void IdleTemplateGameManager::UnregisterDebugOptions() {
    // The debug manager is looked up again because it may be gone by now; the names are then
    // dropped without a call to it.
    Torvane::DebugManager* debug =
        GetInitialiser() ? GetInitialiser()->GetManager<Torvane::DebugManager>() : nullptr;
    for (const std::string& name : debugOptionNames)
        if (debug)
            debug->RemoveOption(name);
    // Clearing the list makes a second call do nothing and lets a new registration start empty.
    debugOptionNames.clear();
}

// "ProcessingRate 0.5" for a world-wide kind, "ProcessingRate Area_Simulator 0.5" for one area.
void IdleTemplateGameManager::DebugUpgradeOption(const std::string& value) {
    const std::vector<std::string> words = Words(value);
    // The empty case is handled first because front() on an empty vector is undefined.
    const std::optional<IdleUpgrade> kind = words.empty() ? std::nullopt : ParseIdleUpgrade(words.front());
    // Two words are a kind and a fraction; three have the extra id between them. An extra id
    // containing a space makes four words and is refused.
    if (!kind || words.size() < 2 || words.size() > 3)
        throw Engine::ArgumentError("Idle/Upgrade takes a kind, an optional extra id and a fraction: \"" +
                                    value + "\"");
    // The fraction is the last word in both forms. Text that is not a number throws here, before
    // any upgrade is touched.
    const auto fraction = static_cast<float>(ParseNumber("Idle/Upgrade", words.back()));
    if (words.size() == 2)
        DebugUpgrade(*kind, World(), Zone(), fraction);
    else
        DebugUpgrade(*kind, words[1], World(), Zone(), fraction);
}

} // namespace Template

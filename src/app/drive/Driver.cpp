#include "app/drive/Driver.h"

#include "app/drive/GameQuery.h"
#include "app/drive/Preview.h"
#include "app/drive/ScreenQuery.h"
#include "app/drive/WorldQuery.h"
#include "core/logging/DebugManager.h"
#include "engine/app/SharedClock.h"
#include "engine/base/Errors.h"
#include "engine/content/Resources.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/input/Input.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "template/manager/BasicTemplateGameManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <malloc.h>
#include <optional>
#include <random>
#include <set>
#include <unistd.h>

namespace App {

namespace {

class Failure : public Engine::Error {
public:
    using Engine::Error::Error;
};

double Seconds(const DriveCommand& command, std::size_t index, double fallback) {
    if (command.arguments.size() <= index)
        return fallback;
    double value = 0;
    if (!Engine::TryParseDouble(command.arguments[index], value) || !(value >= 0) || !std::isfinite(value))
        throw Failure(fmt::format("'{}' is not a number of seconds", command.arguments[index]));
    return value;
}

// A seed of random input; 1 when the command gives none.
std::uint64_t Seed(const DriveCommand& command, std::size_t index) {
    std::uint64_t seed = 1;
    if (command.arguments.size() > index) {
        const std::string& word = command.arguments[index];
        if (std::from_chars(word.data(), word.data() + word.size(), seed).ec != std::errc())
            throw Failure(fmt::format("'{}' is not a seed", word));
    }
    return seed;
}

void Expect(const DriveCommand& command, std::size_t count) {
    if (command.arguments.size() < count)
        throw Failure(fmt::format("{} needs {} argument{}", command.name, count, count == 1 ? "" : "s"));
}

bool IsOperator(const std::string& word) {
    return word == "==" || word == "!=" || word == "<" || word == "<=" || word == ">" || word == ">=";
}

/// Where the comparison's operator is in `expect QUESTION OP VALUE` or `until QUESTION OP VALUE [S]`.
std::size_t OperatorIndex(const DriveCommand& command) {
    const auto& words = command.arguments;
    for (std::size_t i = 1; i + 1 < words.size(); ++i)
        if (IsOperator(words[i]))
            return i;
    return 0;
}

bool IsComparison(const DriveCommand& command) { return OperatorIndex(command) > 0; }

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

/// The step time at `fraction` of the way through the counted steps (nearest rank), in milliseconds: the
/// middle of its bin.
double Percentile(const std::vector<std::uint32_t>& bins, double binMilliseconds, double fraction) {
    std::uint64_t total = 0;
    for (const std::uint32_t count : bins)
        total += count;
    if (total == 0)
        return 0;
    const auto rank = static_cast<std::uint64_t>(fraction * static_cast<double>(total - 1) + 0.5);
    std::uint64_t seen = 0;
    for (std::size_t bin = 0; bin < bins.size(); ++bin) {
        seen += bins[bin];
        if (seen > rank)
            return (static_cast<double>(bin) + 0.5) * binMilliseconds;
    }
    return static_cast<double>(bins.size()) * binMilliseconds;
}

/// The process's resident memory, in kilobytes (0 where the system does not tell).
std::size_t ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

// A wallet's growth to a millionth, so that a sum computed twice is the same key.
double RoundedCredit(double amount) { return std::round(amount * 1e6) / 1e6; }

// `answer` moved by "+N" or "-N".
std::string MovedBy(const std::string& answer, const std::string& move) {
    const auto number = [](const std::string& text) -> std::optional<double> {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0')
            return std::nullopt;
        return value;
    };
    const auto base = number(answer);
    const auto step =
        move.size() > 1 && (move[0] == '+' || move[0] == '-') ? number(move.substr(1)) : std::nullopt;
    if (!base || !step)
        throw Failure(fmt::format("\"noted{}\" needs a number noted and +N or -N", move));
    return fmt::format("{}", *base + (move[0] == '+' ? *step : -*step));
}

} // namespace

Driver::Driver(LaunchSettings settings, DriveOptions driveOptions)
    : host(std::move(settings)), options(driveOptions), clock(std::make_shared<Engine::ManualClock>()) {}

Driver::~Driver() {
    // The game's drawing goes before the device it draws on.
    if (host.IsRunning())
        host.Quit();
}

int Driver::Run(const std::vector<DriveCommand>& commands, std::ostream& out, std::ostream& errors) {
    const DriveCommand* current = nullptr;
    try {
        Launch();
        for (const DriveCommand& command : commands) {
            current = &command;
            Execute(command, out);
            CheckNewErrors();
            CheckMenuTexts();
        }
        host.Quit();
        return 0;
    } catch (const std::exception& error) {
        std::string where = "launch";
        if (current)
            where = "line " + std::to_string(current->line) +
                    (current->playedFrom.empty() ? "" : " (" + current->playedFrom + ")");
        errors << where << ": " << error.what() << "\n";
        return 1;
    }
}

void Driver::Execute(const DriveCommand& command, std::ostream& out) {
    const std::string& name = command.name;
    if (name == "wait")
        RunFor(Seconds(command, 0, 1));
    else if (name == "away")
        Away(Seconds(command, 0, 0));
    else if (name == "relaunch")
        Relaunch(Seconds(command, 0, 0));
    else if (name == "kill")
        Kill();
    else if (name == "monkey") {
        Monkey(Seconds(command, 0, 60), Seed(command, 1), out);
    } else if (name == "scatter") {
        Expect(command, 1);
        std::mt19937_64 random(Seed(command, 1));
        Scatter(Seconds(command, 0, 0), random);
    } else if (name == "autoplay")
        Autoplay(Seconds(command, 0, 600), out, Seconds(command, 1, 0), Seed(command, 2));
    else if (name == "stats")
        PrintStats(out);
    else if (name == "screen")
        PrintScreen(out);
    else if (name == "world")
        out << ToJson(ReadWorld(host.App())) << "\n";
    else if (name == "check") {
        Expect(command, 1);
        CheckWorld(command);
    } else if (name == "tap")
        Press(Target(command, 0), 0);
    else if (name == "hold") {
        Expect(command, 2);
        Press(Target(command, 0), Seconds(command, command.arguments.size() - 1, 1));
    } else if (name == "drag") {
        Expect(command, 4);
        Drag(Target(command, 0), Target(command, 2));
    } else if (name == "type") {
        Expect(command, 1);
        Engine::Input::Of(host.App()).State().TypeText(command.arguments[0]);
        Step();
    } else if (name == "back") {
        Engine::InputState& input = Engine::Input::Of(host.App()).State();
        input.KeyDown(Engine::Key::Back);
        Step();
        input.KeyUp(Engine::Key::Back);
        Step();
    } else if (name == "pinch") {
        Expect(command, 1);
        Engine::Input::Of(host.App())
            .State()
            .Pinch(ToInput({options.width * 0.5f, options.height * 0.5f}),
                   static_cast<float>(Seconds(command, 0, 1)));
        RunFor(0.5);
    } else if (name == "until" && IsComparison(command)) {
        RunUntilTrue(command);
    } else if (name == "until") {
        Expect(command, 1);
        RunUntilShown(command.arguments[0], Seconds(command, 1, 60));
    } else if (name == "expect" && IsComparison(command)) {
        CheckComparison(command);
    } else if (name == "expect" && command.arguments.size() == 1) {
        if (!Shows(command.arguments[0]))
            throw Failure(fmt::format("the screen does not show \"{}\"", command.arguments[0]));
    } else if (name == "note") {
        Expect(command, 1);
        const std::string answer = Ask(command.arguments).value_or("unknown");
        noted[Joined(command.arguments)] = answer;
        out << Joined(command.arguments) << " = " << answer << "\n";
    } else if (name == "absent") {
        // Something the screen must not show now: a reward paid twice, a button that should be gone.
        Expect(command, 1);
        if (Shows(command.arguments[0]))
            throw Failure(fmt::format("the screen shows \"{}\"", command.arguments[0]));
    } else if (name == "seed") {
        // The game's random source starts again here, so that a draw after it comes out the same
        // whatever the world drew before.
        Expect(command, 1);
        std::uint64_t seed = 0;
        const std::string& word = command.arguments[0];
        if (std::from_chars(word.data(), word.data() + word.size(), seed).ec != std::errc())
            throw Failure(fmt::format("'{}' is not a seed", word));
        host.App().SetSeed(seed);
    } else if (name == "tapif") {
        // A touch on what only some draws bring, such as the popup of a chest: nothing when it is not shown.
        Expect(command, 1);
        if (Shows(command.arguments[0]))
            Press(Target(command, 0), 0);
    } else if (name == "screenshot") {
        Expect(command, 1);
        Screenshot(command.arguments[0]);
    } else if (name == "cheat") {
        Expect(command, 1);
        Cheat(command.arguments[0], command.arguments.size() > 1 ? command.arguments[1] : std::string());
    } else if (name == "open") {
        // A menu of the menu table by its key (and page), also one that no button of the game opens.
        Expect(command, 1);
        const auto controllers = host.App().FindAll<Game::GameMenuController>();
        const int page = static_cast<int>(Seconds(command, 1, 0));
        if (controllers.empty() || !controllers.front()->OpenMenu(command.arguments[0], page))
            throw Failure(fmt::format("no menu opens under '{}'", command.arguments[0]));
        RunFor(0.5);
    } else if (name == "advert") {
        Expect(command, 1);
        Advert(command);
    } else if (name == "preview") {
        Expect(command, 2);
        Preview(host.App(), Device(), command.arguments[0], command.arguments[1],
                command.arguments.size() > 2 ? command.arguments[2] : std::string());
    } else
        throw Failure(fmt::format("'{}' is not a command this game can carry out yet", name));
}

void Driver::Launch() {
    // A new run of the game has a new economy, and a handle of the old one means nothing in it.
    watchedEconomy = {};
    watching.reset();
    stepsSinceLookingForEconomy = 0;
    host.Launch(std::make_unique<Engine::SharedClock>(clock));
    errorsSeen = 0;
}

void Driver::Step() {
    clock->Advance(StepSeconds);
    ++stepsTaken;
    const auto started = std::chrono::steady_clock::now();
    Engine::Application& app = host.App();
    if (device) {
        device->BeginFrame();
        device->Bind(nullptr);
    }
    app.RunFrame(StepSeconds);
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    ++stepTimeBins[std::min(static_cast<std::size_t>(milliseconds / StepTimeBinMilliseconds),
                            StepTimeBinCount - 1)];
    WatchPayments();
}

// Looked for about once a second of game time while there is none: the economy comes with the game
// scene, after the start-up screens, and again after every relaunch.
void Driver::WatchPayments() {
    if (watchedEconomy || ++stepsSinceLookingForEconomy < 60 || !host.IsRunning())
        return;
    stepsSinceLookingForEconomy = 0;
    const auto economies = host.App().FindAll<Template::IdleTemplateGameManager>();
    if (economies.empty())
        return;
    watchedEconomy = economies.back();
    watching = std::make_unique<Engine::Lifetime>();
    watchedEconomy->ProductHasProcessed.Subscribe(
        watching->Token(),
        [this](int count, double value, Engine::Object*) { paidByRecruits += count * value; });
    const auto recordCredit = [this](const char* wallet) {
        return [this, wallet](double before, double after) {
            if (after > before)
                ++credits[{wallet, RoundedCredit(after - before)}];
        };
    };
    watchedEconomy->CurrencyHasChanged.Subscribe(watching->Token(), recordCredit("money"));
    watchedEconomy->HardCurrencyHasChanged.Subscribe(watching->Token(), recordCredit("gems"));
}

std::optional<std::string> Driver::Ask(const std::vector<std::string>& question) {
    if (question.size() == 1 && question.front() == "paid")
        return fmt::format("{}", paidByRecruits);
    // `credited money|gems AMOUNT`: how often that wallet grew by exactly AMOUNT in this run.
    if (question.size() == 3 && question.front() == "credited") {
        const double amount = std::strtod(question[2].c_str(), nullptr);
        const auto found = credits.find({question[1], RoundedCredit(amount)});
        return fmt::format("{}", found == credits.end() ? 0 : found->second);
    }
    // `memory`, `heap` and `objects`: the process's resident and in-use heap kilobytes, and the
    // game's live objects, which a long run watches without drawing a frame.
    if (question.size() == 1 && question.front() == "memory")
        return fmt::format("{}", ResidentKilobytes());
    if (question.size() == 1 && question.front() == "heap")
        return fmt::format("{}", mallinfo2().uordblks / 1024);
    if (question.size() == 1 && question.front() == "objects")
        return fmt::format("{}", host.App().Objects().LiveCount());
    // `label NAME`: the text the object NAME shows on the screen, or `hidden`.
    if (question.size() == 2 && question.front() == "label") {
        for (const ScreenItem& item : ReadScreen(host.App(), {options.width, options.height}))
            if (item.object == question[1] && !item.text.empty())
                return item.text;
        return "hidden";
    }
    // `seen NAME`: where the player sees the world object NAME drawn, as "X Y" in screenshot pixels,
    // or `no` when it is off the screen; `seenx`, `seeny` and `height` NAME give one figure each
    // (`none` when it is not seen), so that a script can compare them.
    if (question.size() == 2 &&
        (question.front() == "seen" || question.front() == "seenx" || question.front() == "seeny")) {
        const auto point = DrawnOnScreen(host.App(), {options.width, options.height}, question[1]);
        if (question.front() == "seen")
            return point ? fmt::format("{:.0f} {:.0f}", point->x, point->y) : "no";
        if (!point)
            return "none";
        return fmt::format("{:.0f}", question.front() == "seenx" ? point->x : point->y);
    }
    if (question.size() == 2 && question.front() == "height") {
        const auto world = DrawnPosition(host.App(), question[1]);
        return world ? fmt::format("{:.2f}", world->y) : "none";
    }
    // `events NAME`: how many analytics events of that name the game has written so far.
    if (question.size() == 2 && question.front() == "events") {
        int count = 0;
        const std::string quoted = "\"" + question[1] + "\"";
        for (const char* file : {"analytics-events.jsonl", "analytics-gameplay.jsonl"}) {
            std::ifstream lines(host.Settings().folders.state / file);
            for (std::string line; std::getline(lines, line);)
                if (line.find(quoted) != std::string::npos)
                    ++count;
        }
        return fmt::format("{}", count);
    }
    return AskGame(host.App(), question);
}

void Driver::RunFor(double seconds) {
    const auto steps = static_cast<long>(std::ceil(seconds / StepSeconds - 1e-9));
    for (long i = 0; i < steps; ++i) {
        Step();
        CheckNewErrors();
    }
}

void Driver::Away(double seconds) {
    host.App().SetPaused(true);
    clock->Advance(seconds);
    host.App().SetPaused(false);
    Step();
}

void Driver::Relaunch(double seconds) {
    host.Quit();
    clock->Advance(seconds);
    Launch();
    Step();
}

void Driver::Kill() {
    host.Kill();
    Launch();
    Step();
}

// Random play on a seed: most of the time a finger on something pressable or anywhere, now and then
// a hold, a drag across the screen, a back press or a short wait; rarely a pause of up to two hours,
// a relaunch or a kill. An error the game records ends the run with the seed's action count.
void Driver::Monkey(double seconds, std::uint64_t seed, std::ostream& out) {
    std::mt19937_64 random(seed);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto anywhere = [&] {
        return glm::vec2(static_cast<float>(uniform(0, options.width)),
                         static_cast<float>(uniform(0, options.height)));
    };
    const auto start = stepsTaken;
    const auto goal = static_cast<long>(std::ceil(seconds / StepSeconds));
    std::map<std::string, int> done;
    while (stepsTaken - start < goal) {
        const double roll = uniform(0, 1);
        try {
            if (roll < 0.35) {
                std::vector<glm::vec2> pressable;
                for (const ScreenItem& item : ReadScreen(host.App(), {options.width, options.height}))
                    if (item.pressable && item.interactable && item.centre.x >= 0 && item.centre.y >= 0 &&
                        item.centre.x <= static_cast<float>(options.width) &&
                        item.centre.y <= static_cast<float>(options.height))
                        pressable.push_back(item.centre);
                Press(pressable.empty() ? anywhere()
                                        : pressable[std::uniform_int_distribution<std::size_t>(
                                              0, pressable.size() - 1)(random)],
                      0);
                ++done["button"];
            } else if (roll < 0.6) {
                Press(anywhere(), 0);
                ++done["tap"];
            } else if (roll < 0.68) {
                Press(anywhere(), uniform(0.2, 2.5));
                ++done["hold"];
            } else if (roll < 0.8) {
                Drag(anywhere(), anywhere());
                ++done["drag"];
            } else if (roll < 0.87) {
                Engine::InputState& input = Engine::Input::Of(host.App()).State();
                input.KeyDown(Engine::Key::Back);
                Step();
                input.KeyUp(Engine::Key::Back);
                Step();
                ++done["back"];
            } else if (roll < 0.96) {
                RunFor(uniform(0.1, 4));
                ++done["wait"];
            } else if (roll < 0.98) {
                CheckNewErrors();
                Away(uniform(1, 7200));
                ++done["away"];
            } else if (roll < 0.995) {
                CheckNewErrors();
                Relaunch(uniform(0, 600));
                ++done["relaunch"];
            } else {
                CheckNewErrors();
                Kill();
                ++done["kill"];
            }
            CheckNewErrors();
        } catch (const Failure& failure) {
            int actions = 0;
            for (const auto& [kind, count] : done)
                actions += count;
            throw Failure(fmt::format("monkey seed {} after {} actions: {}", seed, actions, failure.what()));
        }
    }
    std::string summary;
    for (const auto& [kind, count] : done)
        summary += fmt::format("{}\"{}\": {}", summary.empty() ? "" : ", ", kind, count);
    const auto economies = host.App().FindAll<Template::IdleTemplateGameManager>();
    summary +=
        fmt::format(", \"tutorial_running\": {}", !economies.empty() && economies.back()->TutorialRunning());
    out << fmt::format("{{\"monkey_seed\": {}, \"game_seconds\": {:.0f}, {}}}\n", seed,
                       static_cast<double>(stepsTaken - start) * StepSeconds, summary);
    CheckAnswers();
}

void Driver::Scatter(double seconds, std::mt19937_64& random) {
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto anywhere = [&] {
        return glm::vec2(static_cast<float>(uniform(0, options.width)),
                         static_cast<float>(uniform(0, options.height)));
    };
    const auto onScreen = [&](glm::vec2 at) {
        return at.x >= 0 && at.y >= 0 && at.x <= static_cast<float>(options.width) &&
               at.y <= static_cast<float>(options.height);
    };
    const long goal = stepsTaken + static_cast<long>(std::ceil(seconds / StepSeconds));
    while (stepsTaken < goal) {
        const double roll = uniform(0, 1);
        if (roll < 0.3) {
            std::vector<glm::vec2> pressable;
            for (const ScreenItem& item : ReadScreen(host.App(), {options.width, options.height}))
                if (item.pressable && item.interactable && onScreen(item.centre))
                    pressable.push_back(item.centre);
            Press(
                pressable.empty()
                    ? anywhere()
                    : pressable[std::uniform_int_distribution<std::size_t>(0, pressable.size() - 1)(random)],
                0);
        } else if (roll < 0.65) {
            Press(anywhere(), 0);
        } else if (roll < 0.72) {
            Press(anywhere(), uniform(0.2, 2));
        } else if (roll < 0.92) {
            Drag(anywhere(), anywhere());
        } else {
            RunFor(uniform(0.1, 1));
        }
        CheckNewErrors();
    }
}

// After random play the game must still answer: with what is in front closed by its own buttons (a
// dialog's, a screen's, a menu's, a toast's), a tap on the HUD's Academy button opens its menu, and Close
// closes it.
void Driver::CheckAnswers() {
    const glm::vec2 screen(options.width, options.height);
    const auto menu = [&] { return Ask({"menu"}).value_or("none"); };
    // The frontmost closing button (the last drawn): a dialog's, a screen's or a menu's close or back, or the
    // one button ("Ok") of a toast.
    const auto closeFront = [&] {
        const std::set<std::string> closers = {"CloseDialog", "Close", "Back", "Ok"};
        std::optional<ScreenItem> front;
        for (const ScreenItem& item : ReadScreen(host.App(), screen))
            if ((closers.contains(item.text) ||
                 (item.pressable && item.interactable && closers.contains(item.object))) &&
                (!front || item.sortingOrder >= front->sortingOrder))
                front = item;
        if (front)
            Press(front->centre, 0);
        RunFor(1);
    };
    // A new player's tutorial holds back touches outside its pointer; once skipped the HUD must answer.
    const auto economies = host.App().FindAll<Template::IdleTemplateGameManager>();
    if (!economies.empty() && economies.back()->TutorialRunning())
        Cheat("Skip Tutorial", "");
    RunFor(1);
    bool opened = false;
    for (int i = 0; i < 10 && !opened; ++i) {
        if (menu() != "none") {
            closeFront();
            continue;
        }
        if (const auto hud = FindOnScreen(host.App(), screen, "Academy")) {
            Press(*hud, 0);
            RunFor(1);
            opened = menu() != "none";
        }
        if (!opened)
            closeFront();
    }
    if (!opened) {
        std::string shown;
        for (const ScreenItem& item : ReadScreen(host.App(), screen))
            shown += fmt::format(" [{} {:.0f},{:.0f}]", item.text.empty() ? item.object : item.text,
                                 item.centre.x, item.centre.y);
        throw Failure("the HUD's Academy button opens nothing; the screen shows" + shown);
    }
    closeFront();
    if (menu() != "none")
        throw Failure(fmt::format("the menu \"{}\" does not close", menu()));
    CheckNewErrors();
}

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

void Driver::PrintStats(std::ostream& out) {
    Engine::Application& app = host.App();
    const Engine::TypeInfo* character = Engine::TypeRegistry::Instance().Find("Character");
    std::size_t characters = 0;
    if (character)
        app.ForEachSceneObject(
            [&](Engine::SceneObject& object) { characters += object.GetComponent(*character) != nullptr; },
            false);
    // The first frame drawn also draws the shadows of everything that stands still: count a usual one.
    const bool firstDrawing = !device;
    Device();
    Step();
    if (firstDrawing)
        Step();
    const int drawCalls = device->Stats().drawCalls;
    const std::int64_t triangles = device->Stats().triangles;
    out << fmt::format(
        "{{\"characters\": {}, \"objects\": {}, \"draw_calls\": {}, \"triangles\": {}, \"errors\": {}, "
        "\"step_ms_p50\": {:.3f}, \"step_ms_p99\": {:.3f}, \"resident_kb\": {}, \"heap_kb\": {}}}\n",
        characters, app.Objects().LiveCount(), drawCalls, triangles, app.Errors().size(),
        Percentile(stepTimeBins, StepTimeBinMilliseconds, 0.5),
        Percentile(stepTimeBins, StepTimeBinMilliseconds, 0.99), ResidentKilobytes(),
        mallinfo2().uordblks / 1024);
    std::fill(stepTimeBins.begin(), stepTimeBins.end(), 0);
}

glm::vec2 Driver::Target(const DriveCommand& command, std::size_t first) {
    Expect(command, first + 1);
    const std::string& word = command.arguments[first];
    double x = 0, y = 0;
    if (command.arguments.size() > first + 1 && Engine::TryParseDouble(word, x) &&
        Engine::TryParseDouble(command.arguments[first + 1], y))
        return {static_cast<float>(x), static_cast<float>(y)};
    const auto found = FindOnScreen(host.App(), {options.width, options.height}, word);
    if (!found)
        throw Failure(fmt::format("nothing on the screen is called \"{}\"", word));
    // A finger reaches only what is on the screen: drag the view or scroll a list first.
    if (found->x < 0 || found->y < 0 || found->x > static_cast<float>(options.width) ||
        found->y > static_cast<float>(options.height))
        throw Failure(fmt::format("\"{}\" is off the screen, at {:.0f} {:.0f}", word, found->x, found->y));
    return *found;
}

glm::vec2 Driver::ToInput(glm::vec2 screenshot) const {
    return {screenshot.x, static_cast<float>(options.height) - screenshot.y};
}

void Driver::Press(glm::vec2 at, double seconds) {
    Engine::InputState& input = Engine::Input::Of(host.App()).State();
    input.FingerDown(0, ToInput(at));
    Step();
    RunFor(seconds);
    input.FingerUp(0, ToInput(at));
    Step();
    Step();
}

void Driver::Drag(glm::vec2 from, glm::vec2 to) {
    constexpr int Steps = 12;
    Engine::InputState& input = Engine::Input::Of(host.App()).State();
    input.FingerDown(0, ToInput(from));
    Step();
    for (int i = 1; i <= Steps; ++i) {
        input.FingerMove(0, ToInput(from + (to - from) * (static_cast<float>(i) / Steps)));
        Step();
    }
    input.FingerUp(0, ToInput(to));
    Step();
}

bool Driver::Shows(const std::string& text) {
    for (const ScreenItem& item : ReadScreen(host.App(), {options.width, options.height}))
        if (item.text.find(text) != std::string::npos)
            return true;
    return false;
}

void Driver::RunUntilShown(const std::string& text, double seconds) {
    for (double waited = 0; !Shows(text); waited += StepSeconds) {
        if (waited > seconds)
            throw Failure(fmt::format("\"{}\" did not show within {} seconds", text, seconds));
        Step();
        CheckNewErrors();
    }
}

// `check people N` (at least N on the base), `check objects N` (at most N live objects), `check steady N`
// (live objects grew by at most N percent since the previous `check steady`), `check unstuck`
// (nobody without progress for long) and `check paying` (every built area and open gate has served
// more than at the previous `check paying`, or than nothing at the first).
void Driver::CheckWorld(const DriveCommand& command) {
    const WorldReport report = ReadWorld(host.App());
    const std::string& what = command.arguments[0];
    const auto limit = [&] {
        Expect(command, 2);
        return static_cast<std::size_t>(Seconds(command, 1, 0));
    };
    if (what == "people") {
        if (report.people < limit())
            throw Failure(fmt::format("only {} people on the base", report.people));
    } else if (what == "objects") {
        if (report.objects > limit())
            throw Failure(fmt::format("{} live objects", report.objects));
    } else if (what == "steady") {
        // Live objects grew by at most N percent since the previous `check steady`.
        const std::size_t percent = limit();
        const std::size_t before = objectsAtLastCheck;
        objectsAtLastCheck = report.objects;
        if (before > 0 && report.objects * 100 > before * (100 + percent))
            throw Failure(fmt::format("live objects grew from {} to {}", before, report.objects));
    } else if (what == "unstuck") {
        if (!report.stuck.empty())
            throw Failure(fmt::format("{} people stuck: {}", report.stuck.size(), ToJson(report)));
    } else if (what == "paying") {
        std::string idle;
        for (const WorldReport::Part& part : report.working) {
            const auto before = lastServed.find(part.name);
            if (part.served <= (before == lastServed.end() ? 0 : before->second))
                idle += " " + part.name;
            lastServed[part.name] = part.served;
        }
        if (report.working.empty())
            throw Failure("no area is built");
        if (!idle.empty())
            throw Failure("served nobody since the last check:" + idle);
    } else
        throw Failure(fmt::format("'{}' is not something the driver can check", what));
}

// `QUESTION OP VALUE`, where VALUE `noted` is what `note QUESTION` answered earlier, and `noted+N` or
// `noted-N` that answer moved by N, so that an exact payment can be checked.
bool Driver::Holds(const DriveCommand& command, std::string& answer) {
    const std::size_t op = OperatorIndex(command);
    const std::vector<std::string> question(command.arguments.begin(),
                                            command.arguments.begin() + static_cast<std::ptrdiff_t>(op));
    std::string value = command.arguments[op + 1];
    if (value.starts_with("noted")) {
        const auto found = noted.find(Joined(question));
        if (found == noted.end())
            throw Failure(fmt::format("\"{}\" was never noted", Joined(question)));
        value = value == "noted" ? found->second : MovedBy(found->second, value.substr(5));
    }
    const auto known = Ask(question);
    answer = known.value_or("not known yet");
    return known && Compare(answer, command.arguments[op], value);
}

void Driver::CheckComparison(const DriveCommand& command) {
    std::string answer;
    if (!Holds(command, answer))
        throw Failure(fmt::format("{} is {}", Joined(command.arguments), answer));
}

void Driver::RunUntilTrue(const DriveCommand& command) {
    const double seconds = Seconds(command, OperatorIndex(command) + 2, 60);
    std::string answer;
    for (double waited = 0; !Holds(command, answer); waited += StepSeconds) {
        if (waited > seconds)
            throw Failure(fmt::format(
                "{} did not come true within {} seconds: it is {}",
                Joined(std::vector<std::string>(command.arguments.begin(),
                                                command.arguments.begin() +
                                                    static_cast<std::ptrdiff_t>(OperatorIndex(command) + 2))),
                seconds, answer));
        Step();
        CheckNewErrors();
    }
}

void Driver::PrintScreen(std::ostream& out) {
    for (const ScreenItem& item : ReadScreen(host.App(), {options.width, options.height})) {
        out << fmt::format("{:>5.0f} {:>5.0f}  ", item.centre.x, item.centre.y);
        if (item.pressable)
            out << (item.interactable ? "[button] " : "[disabled] ");
        out << (item.text.empty() ? item.object : "\"" + item.text + "\"") << "\n";
    }
}

Engine::GraphicsDevice& Driver::Device() {
    if (!device) {
        Engine::GraphicsOptions graphics;
        graphics.width = options.width;
        graphics.height = options.height;
        graphics.headless = true;
        graphics.vsync = false;
        device = std::make_unique<Engine::GraphicsDevice>(graphics);
        host.SetGraphics(device.get());
    }
    return *device;
}

void Driver::Screenshot(const std::string& file) {
    Device();
    Step();
    device->Screenshot(file);
}

void Driver::CheckMenuTexts() {
    if (!host.IsRunning())
        return;
    const Game::GameMenu* shown = nullptr;
    for (Game::GameMenuController* menus : host.App().FindAll<Game::GameMenuController>())
        if (Game::GameMenu* menu = menus->CurrentMenu())
            shown = menu;
    if (!shown)
        return;
    // A text key that no sheet resolved reaches the player as it is written in the content.
    for (const ScreenItem& item : ReadScreen(host.App(), {options.width, options.height}))
        if (item.text.find(RawTextKeyPrefix) != std::string::npos)
            throw Failure(
                fmt::format("the menu {} shows the text key \"{}\"", shown->Type().Name(), item.text));
}

void Driver::CheckNewErrors() {
    if (!host.IsRunning())
        return;
    const auto& errors = host.App().Errors();
    if (errors.size() <= errorsSeen)
        return;
    std::string message = "the game recorded an error:";
    for (std::size_t i = errorsSeen; i < errors.size(); ++i)
        message += fmt::format("\n  in {}: {}", errors[i].where, errors[i].message);
    errorsSeen = errors.size();
    throw Failure(message);
}

} // namespace App

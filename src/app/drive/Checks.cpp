// What a script asks and checks of the running game and of the run: answers, comparisons, the screen's
// contents, the world's health and the run's figures.

#include "app/drive/Driver.h"
#include "app/drive/DriverArguments.h"
#include "app/drive/GameQuery.h"
#include "app/drive/ScreenQuery.h"
#include "app/drive/WorldQuery.h"
#include "engine/render/GraphicsDevice.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "idle/manager/IdleTemplateGameManager.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <malloc.h>
#include <optional>
#include <unistd.h>

namespace App {

namespace {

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

// Looked for about once a second of game time while there is none: the economy comes with the game
// scene, after the start-up screens, and again after every relaunch.
void Driver::WatchPayments() {
    if (watchedEconomy || ++stepsSinceLookingForEconomy < 60 || !host.IsRunning())
        return;
    stepsSinceLookingForEconomy = 0;
    Template::IdleTemplateGameManager* economy = Economy(host.App());
    if (!economy)
        return;
    watchedEconomy = economy;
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

} // namespace App

// Random play on a seed, and the check that the game still answers after it.

#include "app/drive/Driver.h"
#include "app/drive/DriverArguments.h"
#include "app/drive/GameQuery.h"
#include "app/drive/ScreenQuery.h"
#include "idle/manager/IdleTemplateGameManager.h"

#include <cmath>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <random>

namespace App {

namespace {

// A finger that falls at random on a screen of `size`: anywhere, or on a button a player can reach.
class RandomFinger {
public:
    RandomFinger(std::mt19937_64& random, glm::vec2 size) : random(random), size(size) {}

    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    }

    glm::vec2 Anywhere() {
        return glm::vec2(static_cast<float>(Uniform(0, size.x)), static_cast<float>(Uniform(0, size.y)));
    }

    // One of the buttons that can be pressed now, or anywhere when there is none.
    glm::vec2 OnAButton(const std::vector<ScreenItem>& items) {
        std::vector<glm::vec2> pressable;
        for (const ScreenItem& item : items)
            if (Reachable(item, size))
                pressable.push_back(item.centre);
        return pressable.empty()
                   ? Anywhere()
                   : pressable[std::uniform_int_distribution<std::size_t>(0, pressable.size() - 1)(random)];
    }

private:
    std::mt19937_64& random;
    glm::vec2 size;
};

// A new player's tutorial, which holds back touches outside its pointer, is under way.
bool TutorialRunning(Engine::Application& app) {
    const Template::IdleTemplateGameManager* economy = Economy(app);
    return economy && economy->TutorialRunning();
}

} // namespace

// Random play on a seed: most of the time a finger on something pressable or anywhere, now and then
// a hold, a drag across the screen, a back press or a short wait; rarely a pause of up to two hours,
// a relaunch or a kill. An error the game records ends the run with the seed's action count.
void Driver::Monkey(double seconds, std::uint64_t seed, std::ostream& out) {
    std::mt19937_64 random(seed);
    RandomFinger finger(random, {options.width, options.height});
    const auto start = stepsTaken;
    const auto goal = static_cast<long>(std::ceil(seconds / StepSeconds));
    std::map<std::string, int> done;
    // Where the tutorial stands, and since when: a run that ends inside it says where it stopped.
    std::string tutorialStep = Ask({"tutorial"}).value_or("unknown");
    long tutorialStepSince = stepsTaken;
    while (stepsTaken - start < goal) {
        const double roll = finger.Uniform(0, 1);
        try {
            if (roll < 0.35) {
                Press(finger.OnAButton(ReadScreen(host.App(), {options.width, options.height})), 0);
                ++done["button"];
            } else if (roll < 0.6) {
                Press(finger.Anywhere(), 0);
                ++done["tap"];
            } else if (roll < 0.68) {
                Press(finger.Anywhere(), finger.Uniform(0.2, 2.5));
                ++done["hold"];
            } else if (roll < 0.8) {
                Drag(finger.Anywhere(), finger.Anywhere());
                ++done["drag"];
            } else if (roll < 0.87) {
                PressBack();
                ++done["back"];
            } else if (roll < 0.96) {
                RunFor(finger.Uniform(0.1, 4));
                ++done["wait"];
            } else if (roll < 0.98) {
                CheckNewErrors();
                Away(finger.Uniform(1, 7200));
                ++done["away"];
            } else if (roll < 0.995) {
                CheckNewErrors();
                Relaunch(finger.Uniform(0, 600));
                ++done["relaunch"];
            } else {
                CheckNewErrors();
                Kill();
                ++done["kill"];
            }
            CheckNewErrors();
            // A launch still setting up has no answer yet: that is no change of step.
            if (const auto step = Ask({"tutorial"}); step && *step != tutorialStep) {
                tutorialStep = *step;
                tutorialStepSince = stepsTaken;
            }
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
    summary += fmt::format(", \"tutorial_running\": {}, \"tutorial\": \"{}\", \"tutorial_since\": {:.0f}",
                           TutorialRunning(host.App()), tutorialStep,
                           static_cast<double>(tutorialStepSince - start) * StepSeconds);
    out << fmt::format("{{\"monkey_seed\": {}, \"game_seconds\": {:.0f}, {}}}\n", seed,
                       static_cast<double>(stepsTaken - start) * StepSeconds, summary);
    CheckAnswers();
}

void Driver::Scatter(double seconds, std::mt19937_64& random) {
    RandomFinger finger(random, {options.width, options.height});
    const long goal = stepsTaken + static_cast<long>(std::ceil(seconds / StepSeconds));
    while (stepsTaken < goal) {
        const double roll = finger.Uniform(0, 1);
        if (roll < 0.3) {
            Press(finger.OnAButton(ReadScreen(host.App(), {options.width, options.height})), 0);
        } else if (roll < 0.65) {
            Press(finger.Anywhere(), 0);
        } else if (roll < 0.72) {
            Press(finger.Anywhere(), finger.Uniform(0.2, 2));
        } else if (roll < 0.92) {
            Drag(finger.Anywhere(), finger.Anywhere());
        } else {
            RunFor(finger.Uniform(0.1, 1));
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
    const auto closeFront = [&] {
        if (const auto closer = FrontCloser(host.App(), screen))
            Press(*closer, 0);
        RunFor(1);
    };
    // A new player's tutorial holds back touches outside its pointer; once skipped the HUD must answer.
    if (TutorialRunning(host.App()))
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

} // namespace App

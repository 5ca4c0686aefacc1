// A late save damaged in many ways, one launch of the whole game for each, each in its own process
// so that a crash or a hang is seen and counted rather than ending the run. The game may go on (from
// what it could read, or from the backup), or stop at the boot error with the save left as it was;
// it may never crash or hang.
//
// VANTREL_SAVE_DAMAGE_CASES (default 40), VANTREL_SAVE_DAMAGE_FIRST (default 0),
// VANTREL_SAVE_DAMAGE_SEED (default 1) and VANTREL_SAVE_DAMAGE_SECONDS (of play, default 1) set
// the run. Each case draws its damage from the seed and its own number alone, so a long run can be
// shared among processes and any case replayed by itself. A run with neither the first case nor the
// count set also replays the cases of seed 1 that found faults in long runs.

#include "app/GameHost.h"
#include "app/drive/DriveScript.h"
#include "app/drive/Driver.h"
#include "app/drive/ScreenQuery.h"
#include "engine/app/ManualClock.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/text/Font.h"
#include "platform/store/PreferenceFormat.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* ContentsKey = "TemplateSaveGameManager_Contents";

/// Bytes of the saved game damaged under a good check sum, rejected only once some start-up steps had
/// saved: the damage reached the file before the boot error showed.
constexpr std::uint64_t CasesThatFoundFaults[] = {358, 1354, 5386, 6179};

enum Outcome : int { Played = 0, PlayedWithErrors = 1, BootErrorKept = 2, BootErrorChanged = 3, Threw = 4 };

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::uint64_t Setting(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtoull(value, nullptr, 10) : fallback;
}

App::LaunchSettings Settings(const fs::path& folder) {
    App::LaunchSettings settings;
    settings.contentRoot = std::getenv("VANTREL_CONTENT_DIR");
    settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, folder);
    return settings;
}

/// Runs `work` in a child process; its exit code, or -signal for a crash, or -1000 for a hang.
int InChild(const std::function<int()>& work, std::chrono::seconds limit) {
    const pid_t child = fork();
    if (child == 0) {
        int code = Threw;
        try {
            code = work();
        } catch (...) {
        }
        std::fflush(nullptr);
        _exit(code);
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1000;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

/// A save with every area open, a fortune and a long absence behind it.
void MakeLateSave(const fs::path& folder) {
    fs::create_directories(folder);
    const int code = InChild(
        [&] {
            App::Driver driver(Settings(folder), {});
            std::ostringstream out, errors;
            return driver.Run(App::ParseDriveScript("wait 3\ncheat \"Skip Tutorial\"\ncheat UnlockAllAreas\n"
                                                    "cheat \"Idle/Money\" 1000000000000\nwait 60\n"
                                                    "away 7200\nwait 20\n"),
                              out, errors);
        },
        std::chrono::seconds(120));
    ASSERT_EQ(code, 0) << "the late save could not be made";
}

/// Draws the game's pictures once in this process, so that every case's process, a copy of this
/// one, starts without drawing them again.
void WarmUp(const fs::path& root) {
    Engine::SpriteAtlas::KeepSvgRasters();
    Engine::FontCache::KeepGlyphFields();
    fs::copy(root / "late", root / "warm", fs::copy_options::recursive);
    App::GameHost host(Settings(root / "warm"));
    host.Launch(std::make_unique<Engine::ManualClock>());
    host.App().RunFrame(1.0 / 60);
    host.Quit();
}

/// One kind of damage to a JSON value: another type, a huge or a negative number, or nothing.
json OtherValue(std::mt19937_64& random, const json& old) {
    static const json values[] = {"x",
                                  "",
                                  true,
                                  nullptr,
                                  json::array(),
                                  json::object(),
                                  1.5,
                                  0,
                                  1e308,
                                  -1e308,
                                  1.8446744073709552e19,
                                  9.3e18,
                                  -9.3e18,
                                  -1,
                                  -1e18,
                                  json::array({1, 2}),
                                  "1e999",
                                  "-5",
                                  "NaN"};
    json value = values[std::uniform_int_distribution<std::size_t>(0, std::size(values) - 1)(random)];
    if (old.is_string() && random() % 3 == 0) {
        // Saved values that are themselves JSON text get the same treatment one level down.
        json inner = json::parse(old.get<std::string>(), nullptr, false);
        if (!inner.is_discarded() && inner.is_object() && !inner.empty()) {
            auto it = std::next(inner.begin(), static_cast<long>(std::uniform_int_distribution<std::size_t>(
                                                   0, inner.size() - 1)(random)));
            if (random() % 4 == 0)
                inner.erase(it);
            else
                *it = OtherValue(random, *it);
            return inner.dump();
        }
    }
    return value;
}

/// Damages the saved text in one of many ways; says which.
std::string Damage(std::mt19937_64& random, std::string& file) {
    Platform::PreferenceEntries entries = Platform::ReadPreferenceText(file);
    const auto pick = [&](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    const int kind = static_cast<int>(random() % 7);
    if (kind == 6) { // bytes of the file itself, as a bad disk would: the check sum no longer holds
        const int flips = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < flips; ++i)
            file[pick(file.size())] = static_cast<char>(random());
        return "file bytes";
    }
    auto contents =
        std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.first == ContentsKey; });
    if (kind == 5) { // another stored setting
        auto& entry = entries[pick(entries.size())];
        entry.second = random() % 2 ? OtherValue(random, entry.second).dump() : std::string();
        file = Platform::WritePreferenceText(entries);
        return "setting " + entry.first;
    }
    std::string& text = contents->second;
    std::string what;
    if (kind == 4) { // bytes of the saved game, under a good check sum
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i)
            text[pick(text.size())] =
                static_cast<char>(random() % 2 ? random() : "{}[]\",:0-e"[random() % 10]);
        what = "game bytes";
    } else if (kind == 3) {
        text.resize(pick(text.size()));
        what = "game cut short";
    } else {
        json game = json::parse(text);
        auto it = std::next(game.begin(), static_cast<long>(pick(game.size())));
        what = fmt::format("key {} ", it.key());
        if (kind == 0) {
            game.erase(it);
            what += "missing";
        } else {
            *it = OtherValue(random, *it);
            what += "= " + it->dump().substr(0, 60);
        }
        text = game.dump();
    }
    file = Platform::WritePreferenceText(entries);
    return what;
}

bool ShowsBootError(Engine::Application& app) {
    for (const App::ScreenItem& item : App::ReadScreen(app, {540, 960}))
        if (item.object == "Report")
            return true;
    return false;
}

/// Launches the game on the damaged folder, plays a few seconds and quits as a player would.
int Launch(const fs::path& folder) {
    const fs::path save = folder / "preferences.txt";
    const std::string before = ReadFile(save), backupBefore = ReadFile(folder / "preferences.txt.bak");
    App::GameHost host(Settings(folder));
    host.Launch(std::make_unique<Engine::ManualClock>());
    const std::uint64_t frames = Setting("VANTREL_SAVE_DAMAGE_SECONDS", 1) * 60;
    for (std::uint64_t frame = 0; frame < frames; ++frame)
        host.App().RunFrame(1.0 / 60);
    const bool bootError = ShowsBootError(host.App());
    const bool errors = !host.App().Errors().empty();
    host.Quit();
    if (bootError)
        return ReadFile(save) == before && ReadFile(folder / "preferences.txt.bak") == backupBefore
                   ? BootErrorKept
                   : BootErrorChanged;
    return errors ? PlayedWithErrors : Played;
}

} // namespace

TEST(DamagedSave, NeverCrashesOrHangsAndKeepsWhatItCannotRead) {
    const std::uint64_t cases = Setting("VANTREL_SAVE_DAMAGE_CASES", 40);
    const std::uint64_t seed = Setting("VANTREL_SAVE_DAMAGE_SEED", 1);
    const fs::path root = fs::temp_directory_path() / fmt::format("vantrel-damage-{}", getpid());
    MakeLateSave(root / "late");
    const std::string good = ReadFile(root / "late" / "preferences.txt");
    ASSERT_NE(good.find(ContentsKey), std::string::npos);
    WarmUp(root);

    std::map<std::string, int> outcomes;
    const std::uint64_t first = Setting("VANTREL_SAVE_DAMAGE_FIRST", 0);
    std::vector<std::uint64_t> numbers;
    for (std::uint64_t i = first; i < first + cases; ++i)
        numbers.push_back(i);
    if (!std::getenv("VANTREL_SAVE_DAMAGE_FIRST") && !std::getenv("VANTREL_SAVE_DAMAGE_CASES") && seed == 1)
        numbers.insert(numbers.end(), std::begin(CasesThatFoundFaults), std::end(CasesThatFoundFaults));
    const auto start = std::chrono::steady_clock::now();
    for (const std::uint64_t i : numbers) {
        std::seed_seq caseSeed{seed, i};
        std::mt19937_64 random(caseSeed);
        const fs::path folder = root / "case";
        fs::remove_all(folder);
        fs::copy(root / "late", folder, fs::copy_options::recursive);
        std::string file = good;
        const std::string what = Damage(random, file);
        WriteFile(folder / "preferences.txt", file);
        const int code = InChild([&] { return Launch(folder); }, std::chrono::seconds(60));
        const char* names[] = {"played", "played with recorded errors", "boot error, save kept",
                               "boot error, save changed", "threw"};
        const std::string outcome = code == -1000 ? "hang"
                                    : code < 0    ? fmt::format("crash (signal {})", -code)
                                    : code <= 4   ? names[code]
                                                  : fmt::format("exit {}", code);
        ++outcomes[outcome];
        EXPECT_TRUE(code == Played || code == PlayedWithErrors || code == BootErrorKept)
            << "case " << i << " (" << what << "): " << outcome;
    }
    std::string summary;
    for (const auto& [outcome, count] : outcomes)
        summary += fmt::format("{}{}: {}", summary.empty() ? "" : ", ", outcome, count);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu damaged saves from case %llu, seed %llu, in %.0f s: %s\n", numbers.size(),
                static_cast<unsigned long long>(first), static_cast<unsigned long long>(seed), seconds,
                summary.c_str());
    fs::remove_all(root);
}

/*
 * Checks logging from the static Log calls down to the handler, the category filter and the log
 * file. A recording handler sits at the far end, so its lines are what got through. The category
 * table is filled by macros at namespace scope and includes two bad entries on purpose.
 * Registering the filter places it before the recording handler, and a configuration asset can
 * also copy passed lines to a file.
 */
#include "core/config/ApplicationContext.h"
#include "core/logging/DebugLoggingConfiguration.h"
#include "core/logging/StatusLogging.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace LoggingTestTypes {

struct Spawner {
    static constexpr const char* logCategory = "Game.Spawner";
};
// A marked type without a category is normally named after itself; being a template, this one
// falls back to the uncategorised name, and no error is reported.
template <typename T>
struct Pool : Torvane::IDebugLogType {};
// Claims the very name used for lines without a category, so the table has to refuse it.
struct Reserved {
    static constexpr const char* logCategory = "<Uncategorised>";
};
template <typename T>
struct GenericWithCategory {
    static constexpr const char* logCategory = "Game.Generic";
};
struct Tracker : Torvane::IDebugLogType {};

} // namespace LoggingTestTypes

TORVANE_LOG_CATEGORY(LoggingTestTypes::Spawner, logCategory)
TORVANE_LOG_CATEGORY(LoggingTestTypes::Reserved, logCategory)
TORVANE_LOG_CATEGORY(LoggingTestTypes::GenericWithCategory<int>, logCategory)
TORVANE_DEBUG_LOG_TYPE(LoggingTestTypes::Pool<int>)
TORVANE_DEBUG_LOG_TYPE(LoggingTestTypes::Tracker)

namespace Torvane {
namespace {

/// Keeps every call that reaches it, formatted.
class RecordingHandler final : public ILogHandler {
public:
    void LogFormat(LogType type, const Engine::Object*, std::string_view format,
                   const std::vector<std::string>& arguments) override {
        // Stored already formatted, so the tests compare finished text and not the format with its
        // arguments.
        lines.push_back(std::string(LogTypeName(type)) + ": " + FormatLogLine(format, arguments));
    }
    void LogException(const std::exception& exception, const Engine::Object*) override {
        lines.push_back(std::string("Exception: ") + exception.what());
    }
    std::vector<std::string> lines;
};

class LoggingTest : public ::testing::Test {
protected:
    // Runs after all members are built, so recorded can be handed over although it is declared
    // last.
    LoggingTest() { logger.SetLogHandler(&recorded); }
    std::ostringstream console;
    // The Log functions take no logger, yet the tests rely on their lines reaching this one.
    Logger logger{console};
    RecordingHandler recorded;
};

TEST_F(LoggingTest, AFormatFillsItsPlacesAndABadOneKeepsTheLine) {
    Log::Format(LogType::Warning, "{0}: {1} of {2}", "Game.Spawner", 3, 2.5);
    Log::Warning("braces {stay}");
    EXPECT_EQ(recorded.lines,
              (std::vector<std::string>{"Warning: Game.Spawner: 3 of 2.5", "Warning: braces {stay}"}));
    // The second place has no argument, so no place is filled: the format stays as written and the
    // argument is added after a space, which loses nothing.
    EXPECT_EQ(FormatLogLine("{0} and {1}", {"one"}), "{0} and {1} one");
}

TEST_F(LoggingTest, SwitchedOffTheLoggerStillShowsErrorsWhenVerbose) {
    logger.SetLogEnabled(false);
    Log::Error("dropped");
    EXPECT_TRUE(recorded.lines.empty());
    EXPECT_EQ(console.str(), "");
    // Verbose on a logger that is switched off sends errors and exceptions straight to the
    // console, past the handler; the Info line is still dropped.
    logger.SetVerbose(true);
    Log::Error("recovered from a bad row");
    Log::Info("chatter");
    Log::Exception(Engine::IoError("disk full"));
    EXPECT_TRUE(recorded.lines.empty());
    EXPECT_EQ(console.str(), "Error: recovered from a bad row\nException: disk full\n");
}

TEST_F(LoggingTest, CategoriesComeFromTheTableAndBadEntriesAreReported) {
    // Reading the table also reports its bad entries to the logger, which is where the recorded
    // errors below come from.
    const std::set<std::string> categories = DebugLogging::Categories(logger);
    for (const char* expected : {"<Uncategorised>", "Torvane.DebugLogging", "Game.Spawner",
                                 "LoggingTestTypes.Tracker", "Torvane.DummyStatusLogging"})
        EXPECT_TRUE(categories.contains(expected)) << expected;
    EXPECT_FALSE(categories.contains("Game.Generic"));
    for (const std::string& category : categories)
        EXPECT_EQ(category.find("Pool"), std::string::npos) << category;
    // Comparing whole vectors also fixes the order of the two errors, and that each appears once.
    EXPECT_EQ(
        recorded.lines,
        (std::vector<std::string>{
            "Error: Torvane.DebugLogging: Cannot use <Uncategorised> as a category name",
            "Error: Torvane.DebugLogging: Cannot specify category on a generic type (GenericWithCategory)"}));
    EXPECT_EQ(DebugLogging::GetLogCategory<LoggingTestTypes::Pool<int>>(), "<Uncategorised>");
    EXPECT_EQ(DebugLogging::GetLogCategory(LoggingTestTypes::Tracker{}), "LoggingTestTypes.Tracker");
}

TEST_F(LoggingTest, TheFilterPassesKnownCategoriesButTheirPlainLines) {
    DebugLogging::Handler& filter = DebugLogging::RegisterHandler(logger);
    // A second registration returns the filter already in place, so filters do not stack up.
    EXPECT_EQ(&DebugLogging::RegisterHandler(logger), &filter);
    // Drops whatever was recorded while the filter was being set up, so the comparison below sees
    // just the five calls that follow.
    recorded.lines.clear();
    Log::Format(LogType::Warning, "{0}: {1}", "Game.Spawner", "warned");
    // A known category starts with warnings passing and plain lines held back, so of the two
    // Game.Spawner lines the warning gets through.
    Log::Format(LogType::Log, "{0}: {1}", "Game.Spawner", "dropped");
    // The tag is not in the table, so the line follows the rule for uncategorised ones, whose
    // plain lines pass here.
    Log::Format(LogType::Log, "{0}: {1}", "Not.A.Category", "passes as uncategorised");
    Log::Info("no tag");
    // The category is the first argument, but the format lacks the "{0}: " opening, so the line
    // counts as uncategorised and passes.
    Log::Format(LogType::Log, "{0}", "Game.Spawner");
    EXPECT_EQ(recorded.lines, (std::vector<std::string>{"Warning: Game.Spawner: warned",
                                                        "Log: Not.A.Category: passes as uncategorised",
                                                        "Log: no tag", "Log: Game.Spawner"}));
}

TEST_F(LoggingTest, ACategoryWhoseLastSwitchGoesOffPassesNothing) {
    DebugLogging::Handler& filter = DebugLogging::RegisterHandler(logger);
    DebugLogging::EnableCategory(logger, "Game.Spawner", LogType::Log, true);
    EXPECT_TRUE(filter.CategoryEnabled("Game.Spawner", LogType::Log));
    for (LogType type : {LogType::Log, LogType::Warning, LogType::Error, LogType::Assert, LogType::Exception})
        DebugLogging::EnableCategory(logger, "Game.Spawner", type, false);
    // Once no type is left on, the category's whole entry is removed instead of staying with every
    // flag off.
    EXPECT_FALSE(filter.EnabledCategories().contains("Game.Spawner"));
    recorded.lines.clear();
    // A known category without an entry is silenced, errors included; it does not fall back to the
    // uncategorised rule as an unknown tag does.
    Log::Format(LogType::Error, "{0}: {1}", "Game.Spawner", "silenced");
    EXPECT_TRUE(recorded.lines.empty());

    DebugLogging::EnableCategorySet(logger, {"Game.Spawner"}, {.warning = true}, false);
    // Joins the earlier call instead of replacing it: warning, then error, leaves both on.
    DebugLogging::EnableCategorySet(logger, {"Game.Spawner"}, {.error = true}, true);
    EXPECT_EQ(filter.EnabledCategories().at("Game.Spawner"),
              (DebugLogging::LogTypeFlags{.warning = true, .error = true}));
    // An empty flag set takes the category out, although the last argument is the same as in the
    // joining call above.
    DebugLogging::EnableCategorySet(logger, {"Game.Spawner"}, {}, true);
    EXPECT_FALSE(filter.EnabledCategories().contains("Game.Spawner"));
}

TEST(StatusLoggingTest, KeepsFactsAndAMissingValueRemovesItsKey) {
    DummyStatusLogging status;
    status.SetKeyValue("level", "12");
    status.SetKeyValue("world", "2");
    status.SetKeyValue("world", std::nullopt);
    status.SetUserIdentifier("player-1");
    EXPECT_EQ(status.ValuesByKey(), (std::map<std::string, std::string>{{"level", "12"}}));
    EXPECT_EQ(status.UserIdentifier(), "player-1");
}

class LogFileTest : public ::testing::Test {
protected:
    LogFileTest() { logger.SetLogHandler(&recorded); }
    std::string Read(const std::filesystem::path& path) {
        // A file that cannot be opened reads as an empty string, so a missing log shows up as a
        // failed comparison and not as an exception.
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    TestSupport::TempFolder temp;
    // Members are built in this order: the context needs the folder's path, and the logger
    // reference needs the context.
    ApplicationContext context{{temp.Path(), {}, {}, {}}};
    Logger& logger = context.GetLogger();
    RecordingHandler recorded;
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

TEST_F(LogFileTest, PassedLinesAreCopiedToTheLogFileAndTheLastRunsIsKept) {
    const std::filesystem::path log = temp.Path() / "Torvane" / "DebugLogging.log";
    std::filesystem::create_directories(log.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // configuration touches the file.
    std::ofstream(log) << "last run\n";
    auto& configuration = Engine::DataAsset::Create<DebugLoggingConfiguration>();
    configuration.logToFile = true;
    configuration.logEnabledCategoryList = {"Game.Spawner"};
    configuration.Activate(logger);
    // Activating again must not set the log aside a second time; if it did, the ".old" file would
    // no longer hold "last run".
    configuration.Activate(logger);
    EXPECT_EQ(configuration.LogFilePath(), log.string());

    recorded.lines.clear();
    Log::Format(LogType::Log, "{0}: {1}", "Game.Spawner", "spawned");
    Log::Info("uncategorised plain line");
    Log::Format(LogType::Warning, "{0}: {1}", "Tracker", "odd");
    Log::Exception(Engine::FormatError("bad row"));
    // The plain line is missing: here uncategorised lines pass from warning up. "Tracker" is not a
    // table entry, whose name would be LoggingTestTypes.Tracker, so its warning passes as
    // uncategorised.
    const std::string expected = "Log: Game.Spawner: spawned\nWarning: Tracker: odd\nException: bad row\n";
    // Read while the configuration is still active, so each line must have reached the file
    // without waiting for it to close.
    EXPECT_EQ(Read(log), expected);
    EXPECT_EQ(Read(log.string() + ".old"), "last run\n");
    EXPECT_EQ(recorded.lines.size(), 3u);

    // Destroying the configuration ends the copying but not the logging: the next warning still
    // reaches the handler, while the file keeps its three lines.
    app.DestroyImmediate(configuration);
    Log::Format(LogType::Warning, "{0}: {1}", "Tracker", "after");
    EXPECT_EQ(recorded.lines.back(), "Warning: Tracker: after");
    EXPECT_EQ(Read(log), expected);
    EXPECT_TRUE(app.Errors().empty());
}

} // namespace
} // namespace Torvane

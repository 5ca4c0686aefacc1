/*
 * Gives the analytics tests an application whose event and gameplay services write JSON lines into
 * the test's folder, starts the test manager and reads those files back.
 */
#include "services/analytics/AnalyticsTest.h"

#include "engine/types/Register.h"

#include <fstream>

VANTREL_REGISTER(ServicesTest::TestAnalyticsManager)

namespace ServicesTest {

AnalyticsTest::AnalyticsTest()
    : events(std::make_shared<Platform::LocalEventAnalyticsService>(
          app, Platform::JsonLinesFile(folder.Path() / "state" / "events.jsonl", 1 << 20),
          [] { return 1.0; })),
      gameplay(std::make_shared<Platform::LocalGameplayAnalyticsService>(
          app, Platform::JsonLinesFile(folder.Path() / "state" / "gameplay.jsonl", 1 << 20),
          folder.Path() / "remote.json", [] { return 1.0; })) {
    // Registered in the constructor, so both are in place before StartManager; a test that wants
    // another service replaces it in between.
    app.GetServices().Set<Platform::IEventAnalyticsService>(events);
    app.GetServices().Set<Platform::IGameplayAnalyticsService>(gameplay);
}

TestAnalyticsManager& AnalyticsTest::StartManager() {
    // The manager pointer is null until this callback sets it.
    Start(
        [&](TestInitialiser& initialiser) { manager = &initialiser.AcquireManager<TestAnalyticsManager>(); });
    return *manager;
}

std::vector<nlohmann::json> AnalyticsTest::ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    // A file that was never written fails to open and yields no lines, which is how the tests see
    // that nothing was sent.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<nlohmann::json> AnalyticsTest::EventLines(const std::string& name) const {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& line : ReadLines(events->File().Path()))
        if (line.value("event", "") == name)
            found.push_back(line);
    return found;
}

} // namespace ServicesTest

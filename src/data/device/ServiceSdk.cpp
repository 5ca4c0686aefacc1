#include "data/device/ServiceSdk.h"

#include "data/json/JsonText.h"
#include "data/json/JsonValue.h"
#include "engine/app/Application.h"

#include <fstream>
#include <system_error>

namespace Torvane {

LocalServiceSdk::~LocalServiceSdk() {
    if (worker.joinable())
        worker.join();
}

void LocalServiceSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
    // Assigning to a thread that is still joinable ends the program, so an earlier check is waited
    // for first.
    if (worker.joinable())
        worker.join();
    worker =
        std::thread([continuation = std::move(continuation)] { continuation(DependencyStatus::Available); });
}

LocalCrashReporter::LocalCrashReporter(std::filesystem::path path, std::size_t maximum)
    : file(std::move(path)), maximumBytes(maximum) {}

void LocalCrashReporter::SetCrashCollectionEnabled(bool value) {
    const std::lock_guard guard(lock);
    enabled = value;
    if (!enabled)
        return;
    for (const std::string& entry : waiting)
        Write(entry);
    waiting.clear();
}

bool LocalCrashReporter::CrashCollectionEnabled() const {
    const std::lock_guard guard(lock);
    return enabled;
}

void LocalCrashReporter::Log(const std::string& line) {
    JsonValue entry{JsonValue::Object{}};
    entry.Add("utc", Engine::Application::Current().GetClock().UtcSeconds());
    entry.Add("log", line);
    const std::lock_guard guard(lock);
    if (enabled) {
        Write(JsonText::Write(entry, false));
        return;
    }
    // At 64 waiting lines the oldest is dropped to make room for the new one.
    if (waiting.size() == MaximumWaitingLines)
        waiting.erase(waiting.begin());
    waiting.push_back(JsonText::Write(entry, false));
}

// Callers hold `lock`. The size is checked before appending, so the last line may take the file
// past the limit.
void LocalCrashReporter::Write(const std::string& entry) {
    std::error_code error;
    // For a missing file the size call returns the largest possible value and sets `error`;
    // without the second test that would count as a full file.
    if (std::filesystem::file_size(file, error) >= maximumBytes && !error)
        std::filesystem::rename(file, file.string() + ".old", error);
    std::ofstream(file, std::ios::app) << entry << '\n';
}

} // namespace Torvane

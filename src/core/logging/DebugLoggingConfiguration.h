#pragma once

#include "core/logging/DebugLogging.h"
#include "engine/object/DataAsset.h"

#include <fstream>
#include <string>
#include <vector>

namespace Torvane {

/// Settings of the category filter for a debug build, authored as a data asset: which categories show
/// plain log lines, which hide warnings or errors, and whether the lines that pass are copied into
/// "Torvane/DebugLogging.log" in the persistent data folder (the previous run's log kept with ".old").
class DebugLoggingConfiguration : public Engine::DataAsset, public ILogHandler {
    VANTREL_TYPE(DebugLoggingConfiguration, Engine::DataAsset)
public:
    /// Sets the file up once, then applies the switches to `logger`'s filter, installing it if needed.
    /// Throws IoError when the log file cannot be made.
    void Activate(Logger& logger);

    void LogFormat(LogType type, const Engine::Object* context, std::string_view format,
                   const std::vector<std::string>& arguments) override;
    void LogException(const std::exception& exception, const Engine::Object* context) override;

    [[nodiscard]] const std::string& LogFilePath() const { return logFilePath; }

    std::vector<std::string> logEnabledCategoryList;
    std::vector<std::string> warningDisabledCategoryList;
    std::vector<std::string> errorDisabledCategoryList;
    bool logToFile = false;

    static void Describe(Engine::TypeBuilder<DebugLoggingConfiguration>& type);

protected:
    /// Hands the filter back the handler it had, so no line reaches a destroyed asset.
    void OnDisabled() override;

private:
    void OpenLogFile();
    void Append(std::string_view line);

    ILogHandler* defaultLogHandler = nullptr;
    Logger* activatedOn = nullptr;
    std::string logFilePath;
    std::ofstream file;
};

} // namespace Torvane

/*
 * Applies authored category switches to the log filter and, if asked, copies the lines that pass
 * into a file. Activation opens the file, then puts this object between the filter and the handler
 * it had, so calls run from filter to file to that handler. The saved handler pointer marks this
 * as done and is what disabling hands back.
 */
#include "core/logging/DebugLoggingConfiguration.h"

#include "core/config/ApplicationContext.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <filesystem>
#include <fmt/format.h>

VANTREL_REGISTER(Torvane::DebugLoggingConfiguration)

namespace Torvane {

namespace fs = std::filesystem;

void DebugLoggingConfiguration::Describe(Engine::TypeBuilder<DebugLoggingConfiguration>& type) {
    type.Field("logEnabledCategoryList", &DebugLoggingConfiguration::logEnabledCategoryList)
        .Field("warningDisabledCategoryList", &DebugLoggingConfiguration::warningDisabledCategoryList)
        .Field("errorDisabledCategoryList", &DebugLoggingConfiguration::errorDisabledCategoryList)
        .Field("logToFile", &DebugLoggingConfiguration::logToFile);
}

void DebugLoggingConfiguration::OpenLogFile() {
    const fs::path folder = ApplicationContext::Current().Folders().persistentData / "Torvane";
    logFilePath = (folder / "DebugLogging.log").string();
    // Each step runs only if the one before it succeeded, so this holds the first failure for the
    // message below. Removing a file that does not exist is not an error.
    std::error_code error;
    fs::create_directories(folder, error);
    const std::string old = logFilePath + ".old";
    if (!error)
        fs::remove(old, error);
    if (!error && fs::exists(logFilePath))
        fs::rename(logFilePath, old, error);
    if (error)
        throw Engine::IoError(
            fmt::format("Cannot set up the log file '{}': {}", logFilePath, error.message()));
    file.open(logFilePath, std::ios::out | std::ios::trunc);
    if (!file)
        throw Engine::IoError(fmt::format("Cannot open the log file '{}'", logFilePath));
}

void DebugLoggingConfiguration::Activate(Logger& logger) {
    // The file is opened before the chain changes, so a failure there leaves the handlers as they
    // were. Later calls skip this block but apply the switches again.
    if (logToFile && !defaultLogHandler) {
        OpenLogFile();
        defaultLogHandler = &DebugLogging::EmbedHandler(logger, *this);
        activatedOn = &logger;
    }
    // Switched off before the lists are read, so that naming the uncategorised category in the log
    // list can turn it back on.
    DebugLogging::EnableCategory(logger, std::string(DebugLogging::uncategorised), LogType::Log, false);
    for (const std::string& category : logEnabledCategoryList)
        DebugLogging::EnableCategory(logger, category, LogType::Log, true);
    for (const std::string& category : warningDisabledCategoryList)
        DebugLogging::EnableCategory(logger, category, LogType::Warning, false);
    for (const std::string& category : errorDisabledCategoryList)
        DebugLogging::EnableCategory(logger, category, LogType::Error, false);
}

void DebugLoggingConfiguration::Append(std::string_view line) {
    file << line << '\n';
    // Flushed on every line so that lines do not stay in the buffer if the program ends abruptly,
    // and so that a failed write shows in the check below.
    file.flush();
    if (!file)
        throw Engine::IoError(fmt::format("Cannot write the log file '{}'", logFilePath));
}

void DebugLoggingConfiguration::LogFormat(LogType type, const Engine::Object* context,
                                          std::string_view format,
                                          const std::vector<std::string>& arguments) {
    if (file.is_open() && !format.empty() && !arguments.empty())
        Append(fmt::format("{}: {}", LogTypeName(type), FormatLogLine(format, arguments)));
    if (defaultLogHandler)
        defaultLogHandler->LogFormat(type, context, format, arguments);
}

void DebugLoggingConfiguration::LogException(const std::exception& exception, const Engine::Object* context) {
    if (file.is_open())
        Append(fmt::format("Exception: {}", exception.what()));
    if (defaultLogHandler)
        defaultLogHandler->LogException(exception, context);
}

void DebugLoggingConfiguration::OnDisabled() {
    // Comparing with the current logger avoids calling one that is already destroyed.
    if (activatedOn && defaultLogHandler && Logger::Current() == activatedOn)
        DebugLogging::EmbedHandler(*activatedOn, *defaultLogHandler);
    defaultLogHandler = nullptr;
    activatedOn = nullptr;
    file.close();
}

} // namespace Torvane

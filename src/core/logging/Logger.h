#pragma once

#include "core/util/ToText.h"

#include <exception>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
}

namespace Torvane {

/// Log levels, numbered as the filter's switches are indexed.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// "Error", "Assert", "Warning", "Log" or "Exception".
[[nodiscard]] std::string_view LogTypeName(LogType type);

/// Receives formatted log calls and exceptions. Handlers pass calls on along a chain that ends at the
/// console.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    /// `format` uses "{0}" or "{}" places for `arguments`, which are already texts.
    virtual void LogFormat(LogType type, const Engine::Object* context, std::string_view format,
                           const std::vector<std::string>& arguments) = 0;
    virtual void LogException(const std::exception& exception, const Engine::Object* context) = 0;
};

/// `format` with its places filled by `arguments`; a format that does not fit its arguments is
/// returned with the arguments after it, so that a bad format never loses a line.
[[nodiscard]] std::string FormatLogLine(std::string_view format, const std::vector<std::string>& arguments);

/// Writes each call as one line, "Warning: message", to a stream (standard error by default).
class ConsoleLogHandler final : public ILogHandler {
public:
    ConsoleLogHandler();
    explicit ConsoleLogHandler(std::ostream& stream) : out(&stream) {}
    void LogFormat(LogType type, const Engine::Object* context, std::string_view format,
                   const std::vector<std::string>& arguments) override;
    void LogException(const std::exception& exception, const Engine::Object* context) override;

private:
    std::ostream* out;
};

/// The program's logger: one handler receives every call while logging is on. The framework's start-up
/// switches it off, so a release run writes nothing; with `SetVerbose`, errors, failed asserts and
/// exceptions still reach the console, so that errors the game recovers from stay visible.
///
/// Whoever runs the program owns the logger; the one alive is `Current()`. Logging with none alive
/// does nothing.
class Logger {
public:
    Logger();
    explicit Logger(std::ostream& console);
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    /// The logger alive, or null.
    [[nodiscard]] static Logger* Current() { return current; }

    [[nodiscard]] bool LogEnabled() const { return logEnabled; }
    void SetLogEnabled(bool value) { logEnabled = value; }
    [[nodiscard]] bool Verbose() const { return verbose; }
    void SetVerbose(bool value) { verbose = value; }

    /// The handler in use; the console unless one was set.
    [[nodiscard]] ILogHandler& LogHandler() const { return *handler; }
    /// Not owned: the handler must outlive its use, or be kept with `Keep`. Null restores the console.
    void SetLogHandler(ILogHandler* value) { handler = value ? value : &console; }
    /// Keeps `kept` alive as long as the logger.
    ILogHandler& Keep(std::unique_ptr<ILogHandler> kept);
    [[nodiscard]] ILogHandler& Console() { return console; }

    void LogFormat(LogType type, const Engine::Object* context, std::string_view format,
                   const std::vector<std::string>& arguments);
    void LogException(const std::exception& exception, const Engine::Object* context = nullptr);

private:
    static inline Logger* current = nullptr;

    ConsoleLogHandler console;
    ILogHandler* handler = &console;
    std::vector<std::unique_ptr<ILogHandler>> kept;
    Logger* previous = nullptr;
    bool logEnabled = true;
    bool verbose = false;
};

/// Logging through the current logger. By convention a class that logs passes its `logCategory` as the
/// first argument: `Log::Format(LogType::Warning, "{0}: {1} is missing", logCategory, name)`.
namespace Log {

template <typename... Arguments>
void Format(LogType type, std::string_view format, const Arguments&... arguments) {
    if (Logger* logger = Logger::Current())
        logger->LogFormat(type, nullptr, format, {ToText(arguments)...});
}

void Message(LogType type, std::string_view message);
inline void Info(std::string_view message) { Message(LogType::Log, message); }
inline void Warning(std::string_view message) { Message(LogType::Warning, message); }
inline void Error(std::string_view message) { Message(LogType::Error, message); }
void Exception(const std::exception& exception);

} // namespace Log

} // namespace Torvane

/*
 * Formats log calls and routes them from the current logger to its handler, or to the console when
 * logging is off but verbose. Constructing a logger makes it current and destroying it restores
 * the one before, so nested loggers must end in reverse order. The free functions go through the
 * current logger and do nothing without one.
 */
#include "core/logging/Logger.h"

#include <fmt/args.h>
#include <fmt/format.h>
#include <iostream>

namespace Torvane {

std::string_view LogTypeName(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

std::string FormatLogLine(std::string_view format, const std::vector<std::string>& arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments)
        store.push_back(argument);
    try {
        return fmt::vformat(format, store);
    } catch (const fmt::format_error&) {
        // Reached, for example, when "{0} {1}" gets only "a", which yields "{0} {1} a". Surplus
        // arguments raise no error and are left out.
        return fmt::format("{} {}", format, fmt::join(arguments, " "));
    }
}

ConsoleLogHandler::ConsoleLogHandler() : out(&std::cerr) {}

void ConsoleLogHandler::LogFormat(LogType type, const Engine::Object*, std::string_view format,
                                  const std::vector<std::string>& arguments) {
    *out << LogTypeName(type) << ": " << FormatLogLine(format, arguments) << '\n';
}

void ConsoleLogHandler::LogException(const std::exception& exception, const Engine::Object*) {
    *out << "Exception: " << exception.what() << '\n';
}

Logger::Logger() : previous(current) { current = this; }

Logger::Logger(std::ostream& stream) : console(stream), previous(current) { current = this; }

Logger::~Logger() {
    if (current == this)
        current = previous;
}

ILogHandler& Logger::Keep(std::unique_ptr<ILogHandler> value) {
    kept.push_back(std::move(value));
    // The handler itself stays in place when the vector grows, so this reference holds until the
    // logger is destroyed.
    return *kept.back();
}

void Logger::LogFormat(LogType type, const Engine::Object* context, std::string_view format,
                       const std::vector<std::string>& arguments) {
    // While logging is off the handler is skipped, and with it a category filter installed there;
    // plain log lines and warnings are dropped even when verbose.
    if (logEnabled)
        handler->LogFormat(type, context, format, arguments);
    else if (verbose && type != LogType::Log && type != LogType::Warning)
        console.LogFormat(type, context, format, arguments);
}

void Logger::LogException(const std::exception& exception, const Engine::Object* context) {
    if (logEnabled)
        handler->LogException(exception, context);
    else if (verbose)
        console.LogException(exception, context);
}

namespace Log {

void Message(LogType type, std::string_view message) {
    // The text goes in as an argument, so braces inside it are not read as places.
    if (Logger* logger = Logger::Current())
        logger->LogFormat(type, nullptr, "{0}", {std::string(message)});
}

void Exception(const std::exception& exception) {
    if (Logger* logger = Logger::Current())
        logger->LogException(exception, nullptr);
}

} // namespace Log

} // namespace Torvane

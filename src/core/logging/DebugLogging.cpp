/*
 * Filters log calls by category and level before they reach the next handler. Classes add
 * themselves to a shared table while the program starts; installing the filter turns that table
 * into the set of known categories and gives them their switches. A formatted call is then looked
 * up by its category and passed on or dropped. The static switch functions install the filter
 * first if needed, so callers have no set-up order to keep.
 */
#include "core/logging/DebugLogging.h"

namespace Torvane {

bool DebugLogging::LogTypeFlags::Enabled(LogType type) const {
    switch (type) {
    case LogType::Log:
        return log;
    case LogType::Warning:
        return warning;
    case LogType::Error:
        return error;
    case LogType::Assert:
        return asset;
    case LogType::Exception:
        return exception;
    }
    return false;
}

void DebugLogging::LogTypeFlags::Set(LogType type, bool enabled) {
    switch (type) {
    case LogType::Log:
        log = enabled;
        break;
    case LogType::Warning:
        warning = enabled;
        break;
    case LogType::Error:
        error = enabled;
        break;
    case LogType::Assert:
        asset = enabled;
        break;
    case LogType::Exception:
        exception = enabled;
        break;
    }
}

DebugLogging::Handler::Handler(std::set<std::string> categories, ILogHandler& passTo)
    : defaultHandler(&passTo), categorySet(std::move(categories)) {}

void DebugLogging::Handler::LogFormat(LogType type, const Engine::Object* context, std::string_view format,
                                      const std::vector<std::string>& arguments) {
    // A lone argument is taken as the message itself, so its line is uncategorised; {"Audio",
    // "missing"} gives the category "Audio".
    const std::string_view category = arguments.size() >= 2 ? std::string_view(arguments[0]) : uncategorised;
    if (CategoryEnabled(category, type))
        defaultHandler->LogFormat(type, context, format, arguments);
}

// Exceptions carry no arguments to take a category from, so they pass whatever the switches say;
// the exception switch affects only formatted calls of that level.
void DebugLogging::Handler::LogException(const std::exception& exception, const Engine::Object* context) {
    defaultHandler->LogException(exception, context);
}

// Only a name outside the known set falls back to the uncategorised switches. A known category
// without an entry is dropped at every level, since a missing entry means that all its switches
// are off.
bool DebugLogging::Handler::CategoryEnabled(std::string_view category, LogType type) const {
    const bool known = categorySet.find(std::string(category)) != categorySet.end();
    const auto entry = enabledCategoryMap.find(known ? category : uncategorised);
    return entry != enabledCategoryMap.end() && entry->second.Enabled(type);
}

void DebugLogging::Handler::EnableCategory(const std::string& category, LogTypeFlags flags, bool additive) {
    if (flags.Empty()) {
        enabledCategoryMap.erase(category);
        return;
    }
    const auto entry = enabledCategoryMap.find(category);
    if (additive && entry != enabledCategoryMap.end()) {
        const LogTypeFlags& old = entry->second;
        // With warning already on, adding log alone leaves both on.
        flags = {flags.log || old.log, flags.warning || old.warning, flags.error || old.error,
                 flags.asset || old.asset, flags.exception || old.exception};
    }
    enabledCategoryMap[category] = flags;
}

void DebugLogging::Handler::EnableCategory(const std::string& category, LogType type, bool enabled) {
    const auto entry = enabledCategoryMap.find(category);
    LogTypeFlags flags = entry != enabledCategoryMap.end() ? entry->second : LogTypeFlags{};
    flags.Set(type, enabled);
    // Not additive, because or-ing with the old switches would turn one that was just cleared back
    // on.
    EnableCategory(category, flags, false);
}

ILogHandler& DebugLogging::Handler::Embed(ILogHandler& handler) {
    ILogHandler& previous = *defaultHandler;
    defaultHandler = &handler;
    return previous;
}

std::string DebugLogging::GetLogCategory(const std::type_info& type) {
    return TypeName::IsGeneric(type) ? std::string(uncategorised) : TypeName::Full(type);
}

std::vector<DebugLogging::CategorySource>& DebugLogging::Sources() {
    // A function-local static is built on first use, so file-scope registrations in other source
    // files can add to it whatever order they are initialised in.
    static std::vector<CategorySource> sources;
    return sources;
}

void DebugLogging::AddCategorySource(CategorySource source) { Sources().push_back(std::move(source)); }

std::set<std::string> DebugLogging::Categories(Logger& logger) {
    std::set<std::string> categories{std::string(uncategorised), std::string(logCategory)};
    for (const CategorySource& source : Sources()) {
        const bool generic = TypeName::IsGeneric(*source.type);
        if (source.category.empty()) {
            // A generic class that names no category is skipped without an error.
            if (!generic)
                categories.insert(TypeName::Full(*source.type));
        } else if (generic) {
            logger.LogFormat(LogType::Error, nullptr, "{0}: Cannot specify category on a generic type ({1})",
                             {std::string(logCategory), TypeName::Short(*source.type)});
        } else if (source.category == uncategorised || source.category == logCategory) {
            logger.LogFormat(LogType::Error, nullptr, "{0}: Cannot use {1} as a category name",
                             {std::string(logCategory), source.category});
        } else {
            categories.insert(source.category);
        }
    }
    return categories;
}

DebugLogging::Handler& DebugLogging::RegisterHandler(Logger& logger) {
    if (auto* installed = dynamic_cast<Handler*>(&logger.LogHandler()))
        return *installed;
    // Runs before the filter is installed, so errors in the table go straight to the handler the
    // logger already had.
    std::set<std::string> categories = Categories(logger);
    auto& handler =
        static_cast<Handler&>(logger.Keep(std::make_unique<Handler>(categories, logger.LogHandler())));
    // The filter's own category gets every switch first, or the log line below would be dropped;
    // the loop after it then switches plain log lines off here too.
    handler.EnableCategory(std::string(logCategory), LogTypeFlags{true, true, true, true, true}, false);
    logger.SetLogHandler(&handler);
    logger.LogFormat(LogType::Log, nullptr, "{0}: {1}", {std::string(logCategory), "Registered handler"});
    for (const std::string& category : categories)
        handler.EnableCategory(category, LogTypeFlags{false, true, true, true, true}, false);
    // The loop covered the uncategorised entry as well, so its log switch is turned back on last.
    handler.EnableCategory(std::string(uncategorised), LogType::Log, true);
    return handler;
}

void DebugLogging::EnableCategory(Logger& logger, const std::string& category, LogType type, bool enabled) {
    RegisterHandler(logger).EnableCategory(category, type, enabled);
}

void DebugLogging::EnableCategorySet(Logger& logger, const std::set<std::string>& categories,
                                     LogTypeFlags flags, bool additive) {
    Handler& handler = RegisterHandler(logger);
    for (const std::string& category : categories)
        handler.EnableCategory(category, flags, additive);
}

ILogHandler& DebugLogging::EmbedHandler(Logger& logger, ILogHandler& handler) {
    return RegisterHandler(logger).Embed(handler);
}

} // namespace Torvane

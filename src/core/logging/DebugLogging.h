#pragma once

#include "core/logging/Logger.h"
#include "core/reflection/TypeName.h"
#include "engine/types/ForEach.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Torvane {

/// Marks a class whose log category is its own full class name.
class IDebugLogType {
public:
    virtual ~IDebugLogType() = default;
};

/// A filter in front of the logger's handler that passes or drops each line by its category and level.
/// A call's category is its first argument, when it has at least two. Known categories are those that
/// classes register (see TORVANE_LOG_CATEGORY and TORVANE_DEBUG_LOG_TYPE); others count as
/// uncategorised.
class DebugLogging {
public:
    static constexpr std::string_view uncategorised = "<Uncategorised>";
    static constexpr std::string_view logCategory = "Torvane.DebugLogging";

    /// One switch per level.
    struct LogTypeFlags {
        bool log = false;
        bool warning = false;
        bool error = false;
        bool asset = false; // the assert switch
        bool exception = false;

        [[nodiscard]] bool Empty() const { return !(log || warning || error || asset || exception); }
        [[nodiscard]] bool Enabled(LogType type) const;
        void Set(LogType type, bool enabled);
        bool operator==(const LogTypeFlags&) const = default;
    };

    class Handler final : public ILogHandler {
    public:
        Handler(std::set<std::string> categories, ILogHandler& passTo);

        void LogFormat(LogType type, const Engine::Object* context, std::string_view format,
                       const std::vector<std::string>& arguments) override;
        void LogException(const std::exception& exception, const Engine::Object* context) override;

        [[nodiscard]] bool CategoryEnabled(std::string_view category, LogType type) const;
        /// Empty flags remove the category's entry; additive flags are or-ed into an existing one.
        void EnableCategory(const std::string& category, LogTypeFlags flags, bool additive);
        /// One switch; a category whose last switch goes off loses its entry.
        void EnableCategory(const std::string& category, LogType type, bool enabled);
        /// Makes `handler` the one lines are passed to; returns the one it replaces.
        ILogHandler& Embed(ILogHandler& handler);

        [[nodiscard]] const std::set<std::string>& CategorySet() const { return categorySet; }
        [[nodiscard]] const std::map<std::string, LogTypeFlags, std::less<>>& EnabledCategories() const {
            return enabledCategoryMap;
        }

    private:
        ILogHandler* defaultHandler;
        std::set<std::string> categorySet;
        std::map<std::string, LogTypeFlags, std::less<>> enabledCategoryMap;
    };

    /// "<Uncategorised>" for a class template, otherwise the full class name ("Torvane.SceneManager").
    [[nodiscard]] static std::string GetLogCategory(const std::type_info& type);
    template <typename T>
    [[nodiscard]] static std::string GetLogCategory() {
        return GetLogCategory(typeid(T));
    }
    /// The category of the object's run-time class.
    template <typename T>
    [[nodiscard]] static std::string GetLogCategory(const T& object) {
        return GetLogCategory(typeid(object));
    }

    /// Installs the filter in front of `logger`'s handler, once: known categories pass everything but
    /// plain log lines, uncategorised lines pass at every level.
    static Handler& RegisterHandler(Logger& logger);
    static void EnableCategory(Logger& logger, const std::string& category, LogType type, bool enabled);
    static void EnableCategorySet(Logger& logger, const std::set<std::string>& categories, LogTypeFlags flags,
                                  bool additive);
    /// Lines that pass go to `handler` from now on; returns the handler they went to before.
    static ILogHandler& EmbedHandler(Logger& logger, ILogHandler& handler);
    /// The known categories, errors in the registered table logged to `logger` under this class's
    /// category.
    [[nodiscard]] static std::set<std::string> Categories(Logger& logger);

    /// One entry of the table of classes that name log categories, filled while the program starts.
    struct CategorySource {
        const std::type_info* type;
        std::string category; // empty for a class that is its own category
    };
    static void AddCategorySource(CategorySource source);

private:
    [[nodiscard]] static std::vector<CategorySource>& Sources();
};

namespace Detail {
template <typename T>
bool RegisterLogCategory(std::string category) {
    DebugLogging::AddCategorySource({&typeid(T), std::move(category)});
    return true;
}
} // namespace Detail

} // namespace Torvane

/// Registers the category that a class names in its class-wide text `field`, at file scope:
/// `TORVANE_LOG_CATEGORY(Torvane::SceneManager, logCategory)`.
#define TORVANE_LOG_CATEGORY(Class, field)                                                                   \
    [[maybe_unused]] static const bool VANTREL_CONCAT(torvaneLogCategory, __LINE__) =                        \
        ::Torvane::Detail::RegisterLogCategory<Class>(std::string(Class::field));

/// Registers a class derived from IDebugLogType as its own category, at file scope.
#define TORVANE_DEBUG_LOG_TYPE(Class)                                                                        \
    static_assert(std::is_base_of_v<::Torvane::IDebugLogType, Class>);                                       \
    [[maybe_unused]] static const bool VANTREL_CONCAT(torvaneLogType, __LINE__) =                            \
        ::Torvane::Detail::RegisterLogCategory<Class>(std::string());

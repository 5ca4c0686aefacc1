#pragma once

#include "core/managers/Manager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Torvane::Hierarchy {
class SceneInitialiser;
}

namespace Torvane {

/// The debug menu's manager. The game's debug switches (unlock everything, skip the tutorial, ...)
/// are registered here as options, each a setter that performs its action and a getter; nothing in
/// the game sets them, only tools such as the scripted driver's `cheat`.
class DebugManager : public Manager {
    VANTREL_TYPE(DebugManager, Manager)
public:
    enum class OptionFlag : std::uint32_t { None = 0, HideValue = 1, UseSubOption = 2, CloseWhenPressed = 4 };

    /// How a member shows in the debug menu: its menu path ("Advert Manager/Force GDPR") and look.
    struct OptionAttribute {
        std::string Name;
        OptionFlag Flags = OptionFlag::None;
        std::string ToggleName;
        std::string DisplayFormat;
        int Order = 0;
    };
    struct RangeAttribute {
        float Minimum = 0;
        float Maximum = 1;
    };
    struct EditFieldAttribute {
        std::string Title;
        int MaximumCharacters = 0;
    };

    /// A debug switch: `set` performs the action with the value's text (empty for a plain action).
    struct Option {
        OptionAttribute attribute;
        std::function<void(const std::string&)> set;
        std::function<std::string()> get;
    };

    [[nodiscard]] const std::string& Title() const { return title; }
    void SetTitle(std::string value) { title = std::move(value); }
    [[nodiscard]] const std::string& CustomWatermark() const { return customWatermark; }
    void SetCustomWatermark(std::string value) { customWatermark = std::move(value); }

    [[nodiscard]] Hierarchy::SceneInitialiser* GetSceneInitialiser() const;
    [[nodiscard]] BaseManager* GetSaveGameManager() const;

    /// Requests of the debug menu; this game's menu has none of them, so they do nothing.
    void RegisterObject(Engine::Object& object, const std::string& name);
    void UnregisterObject(Engine::Object& object);
    void CompleteReset(bool clearStoredPreferences);
    void Quit();

    /// Adds a switch, replacing one of the same name. The owner removes it when it goes.
    void AddOption(Option option);
    void RemoveOption(const std::string& name);
    [[nodiscard]] const std::vector<Option>& Options() const { return options; }
    /// Performs the named switch; false when there is none. A name matches the whole path or its
    /// last part ("Skip Tutorial" or "Game/Skip Tutorial").
    bool SetOption(const std::string& name, const std::string& value);
    [[nodiscard]] const Option* FindOption(const std::string& name) const;

private:
    std::string title;
    std::string customWatermark;
    std::vector<Option> options;
};

/// The switches one owner registered with a debug manager, removed together when the owner goes.
class DebugOptionSet {
public:
    DebugOptionSet() = default;
    DebugOptionSet(const DebugOptionSet&) = delete;
    DebugOptionSet& operator=(const DebugOptionSet&) = delete;
    ~DebugOptionSet() { Clear(); }

    /// Registers with `manager`; a missing manager registers nothing.
    void Add(DebugManager* manager, DebugManager::Option option);
    /// Removes every switch registered through this set from its manager, if that still lives.
    void Clear();
    /// Reads a switch's value text as a flag: empty, "1", "true", "on" and "yes" are true.
    [[nodiscard]] static bool Flag(const std::string& value);

private:
    Engine::Ref<DebugManager> manager;
    std::vector<std::string> names;
};

} // namespace Torvane

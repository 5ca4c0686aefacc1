#pragma once

#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"

#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

namespace Torvane::Ui {

/// A piece of screen state named by a text: a selector populator shows the objects made for the
/// current state and reports when it has done so. `stateCompleteAction` carries the state's name
/// once its looks are in place, which is how a screen waits for a closing look before it goes.
class UiDataStorageNodeSelector : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeSelector, UiDataStorageNode)
public:
    [[nodiscard]] virtual std::string CurrentStateString() const { return currentStateString; }
    /// Stores the state and asks the populators to show it again, also when it is unchanged.
    virtual void SetCurrentStateString(const std::string& value);
    /// The names of the states this selector can take, in declaration order; empty when free.
    [[nodiscard]] virtual std::vector<std::string> StateStringList() const { return {}; }

    /// An authored state is applied as a set, so that typed selectors read it too.
    void OnInitialise(UiDataStorageNode* original) override;

    /// Grows by one at every set, so that a polling populator sees each one.
    [[nodiscard]] std::uint64_t StateVersion() const { return stateVersion; }
    /// The populator's report that the current state shows.
    void ReportStateComplete() { stateCompleteAction.Invoke(CurrentStateString()); }

    Engine::Event<const std::string&> stateCompleteAction;

protected:
    void MarkStateSet() { ++stateVersion; }

    std::string currentStateString; // authored: the first state shown

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelector>& type);

    std::uint64_t stateVersion = 1;
};

/// The value names of a registered enumeration, in declaration order.
[[nodiscard]] const Engine::EnumInfo& SelectorEnumInfo(std::type_index type);

/// A selector whose states are the value names of the enumeration T. Concrete kinds register with
/// `UiDataStorageNodeSelector` as their base.
template <typename T>
class UiDataStorageNodeSelectorEnumerationOf : public UiDataStorageNodeSelector {
public:
    [[nodiscard]] T CurrentState() const { return currentState; }
    [[nodiscard]] std::string CurrentStateString() const override {
        return Info().NameOf(static_cast<std::int64_t>(currentState));
    }
    /// Stores a new value and its name; in every case the populators show the state again.
    void SetCurrentState(T value) {
        currentState = value;
        currentStateString = Info().NameOf(static_cast<std::int64_t>(value));
        MarkStateSet();
    }
    void SetCurrentStateString(const std::string& value) override {
        std::int64_t parsed = 0;
        if (!Info().TryParse(value, parsed))
            throw Engine::ArgumentError("'" + value + "' is not a state of " + Info().Name());
        SetCurrentState(static_cast<T>(parsed));
    }
    [[nodiscard]] std::vector<std::string> StateStringList() const override {
        std::vector<std::string> names;
        for (const Engine::EnumInfo::Value& each : Info().Values())
            names.push_back(each.name);
        return names;
    }

protected:
    [[nodiscard]] static const Engine::EnumInfo& Info() { return SelectorEnumInfo(typeid(T)); }

    T currentState{};
};

/// A selector whose state is a set of flags of the enumeration T (each value is one flag), written
/// as the flags' names joined by "|".
template <typename T>
class UiDataStorageNodeSelectorBitmaskEnumerationOf : public UiDataStorageNodeSelectorEnumerationOf<T> {
    using Base = UiDataStorageNodeSelectorEnumerationOf<T>;

public:
    [[nodiscard]] bool HasState(T flag) const {
        for (T each : flagSet)
            if (each == flag)
                return true;
        return false;
    }
    /// Adds the flag; false, and no change, when it is set already.
    bool SetState(T flag) {
        if (HasState(flag))
            return false;
        flagSet.push_back(flag);
        Publish();
        return true;
    }
    /// Adds the flag when `on`, removes it otherwise.
    void SetState(T flag, bool on) {
        if (on) {
            SetState(flag);
            return;
        }
        std::erase(flagSet, flag);
        Publish();
    }
    [[nodiscard]] std::string CurrentStateString() const override { return this->currentStateString; }
    void SetCurrentStateString(const std::string& value) override {
        flagSet.clear();
        std::size_t start = 0;
        while (start <= value.size() && !value.empty()) {
            const std::size_t end = std::min(value.find('|', start), value.size());
            std::int64_t parsed = 0;
            const std::string name = value.substr(start, end - start);
            if (!Base::Info().TryParse(name, parsed))
                throw Engine::ArgumentError("'" + name + "' is not a flag of " + Base::Info().Name());
            if (!HasState(static_cast<T>(parsed)))
                flagSet.push_back(static_cast<T>(parsed));
            start = end + 1;
        }
        Publish();
    }

protected:
    /// The flags in declaration order, joined by "|".
    void Publish() {
        std::string text;
        for (const Engine::EnumInfo::Value& each : Base::Info().Values())
            if (HasState(static_cast<T>(each.value)))
                text += (text.empty() ? "" : "|") + each.name;
        this->currentStateString = std::move(text);
        this->MarkStateSet();
    }

    std::vector<T> flagSet;
};

/// A selector of two states, "Off" and "On".
class UiDataStorageNodeSelectorToggle : public UiDataStorageNodeSelector {
    VANTREL_TYPE(UiDataStorageNodeSelectorToggle, UiDataStorageNodeSelector)
public:
    UiDataStorageNodeSelectorToggle() { currentStateString = "Off"; }
    [[nodiscard]] bool CurrentBooleanState() const { return currentStateString == "On"; }
    void SetCurrentBooleanState(bool value) { SetCurrentStateString(value ? "On" : "Off"); }
    void SetCurrentStateString(const std::string& value) override;
    [[nodiscard]] std::vector<std::string> StateStringList() const override { return {"Off", "On"}; }
};

/// The kind of device the game runs on: "iOS", "Android" or "Unknown" (a desktop).
class UiDataStorageNodeSelectorDevice : public UiDataStorageNodeSelector {
    VANTREL_TYPE(UiDataStorageNodeSelectorDevice, UiDataStorageNodeSelector)
public:
    UiDataStorageNodeSelectorDevice() { currentStateString = "Unknown"; }
    [[nodiscard]] std::vector<std::string> StateStringList() const override {
        return {"iOS", "Android", "Unknown"};
    }
};

} // namespace Torvane::Ui

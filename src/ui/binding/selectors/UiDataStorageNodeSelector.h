#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Event.h"
#include "engine/types/TypeInfo.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Torvane::Ui {

/// A node whose value is one named state. Game code sets the state in the form that suits the kind
/// (an enumeration value, a set of flags, a flag, an index); selector populators read the state's
/// name once per frame and show what their entries give for it, and report the progress of their
/// transitions back through the node's events.
class UiDataStorageNodeSelector : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeSelector, UiDataStorageNode)
public:
    /// The names of every state, for authoring tools.
    [[nodiscard]] virtual std::vector<std::string> StateStringList() const = 0;
    [[nodiscard]] virtual const std::string& CurrentStateString() const = 0;
    virtual void SetCurrentStateString(const std::string& value) = 0;

    // Called by the populators when a state's presentation starts and ends.
    virtual void OnStateStarted(const std::string& state) { stateStartedAction.Invoke(state); }
    virtual void OnStateComplete(const std::string& state) { stateCompleteAction.Invoke(state); }
    virtual void OnStateChangeStarted(const std::string& state) { StateChangeHasStarted.Invoke(state); }
    virtual void OnStateChangeEnded(const std::string& state) { StateChangeHasEnded.Invoke(state); }
    void StateSet() { stateSetAction.Invoke(); }

    Engine::Event<> stateSetAction;
    Engine::Event<const std::string&> stateStartedAction;
    Engine::Event<const std::string&> stateCompleteAction;
    Engine::Event<const std::string&> StateChangeHasStarted;
    Engine::Event<const std::string&> StateChangeHasEnded;

    /// Nodes that belong with the states (the texts that text selectors show); a copy of the
    /// selector refers to the copies of these.
    std::vector<Engine::Ref<UiDataStorageNode>> referenceList;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelector>& type) {
        type.Field("referenceList", &UiDataStorageNodeSelector::referenceList);
    }
};

namespace SelectorDetail {
/// The registered names of enumeration E; an InvalidOperationError when E is not registered.
const Engine::EnumInfo& EnumOf(const std::type_info& type);
std::string NameOf(const std::type_info& type, std::int64_t value);
} // namespace SelectorDetail

/// A selector over the values of an enumeration; a kind adds nothing but its enumeration type and
/// registers with `UiDataStorageNodeSelector` as its base.
template <typename T>
class UiDataStorageNodeSelectorEnumeration : public UiDataStorageNodeSelector {
public:
    using StateType = T;

    [[nodiscard]] T CurrentState() const { return state; }
    /// A change raises the change events with the new name; every set raises `stateSetAction`.
    void SetCurrentState(T value) {
        if (value != state) {
            state = value;
            cachedStateString = SelectorDetail::NameOf(typeid(T), static_cast<std::int64_t>(value));
            OnStateChangeStarted(*cachedStateString);
            OnStateChangeEnded(*cachedStateString);
        }
        StateSet();
    }
    /// The value of a name, exactly as written; an ArgumentError for a name of no value.
    [[nodiscard]] static T GetState(const std::string& name) {
        for (const Engine::EnumInfo::Value& each : SelectorDetail::EnumOf(typeid(T)).Values())
            if (each.name == name)
                return static_cast<T>(each.value);
        throw Engine::ArgumentError("Requested value '" + name + "' was not found");
    }

    [[nodiscard]] std::vector<std::string> StateStringList() const override {
        std::vector<std::string> names;
        for (const Engine::EnumInfo::Value& each : SelectorDetail::EnumOf(typeid(T)).Values())
            names.push_back(each.name);
        return names;
    }
    [[nodiscard]] const std::string& CurrentStateString() const override {
        if (!cachedStateString)
            cachedStateString = SelectorDetail::NameOf(typeid(T), static_cast<std::int64_t>(state));
        return *cachedStateString;
    }
    void SetCurrentStateString(const std::string&) override {
        throw Engine::InvalidOperationError("Set the state with 'CurrentState'");
    }

protected:
    template <typename TKind>
    static void DescribeState(Engine::TypeBuilder<TKind>& type) {
        type.Field("state", &TKind::state);
    }

    T state{}; // authored: the first state

private:
    mutable std::optional<std::string> cachedStateString;
};

/// A selector over a set of flags: its state names every flag that is set, lowest bit first,
/// separated by commas.
template <typename T>
class UiDataStorageNodeSelectorBitmaskEnumeration : public UiDataStorageNodeSelector {
public:
    using StateType = T;

    /// False, and nothing raised, when every flag given is set already.
    bool SetState(T flags) {
        const auto added = Bits(flags);
        if ((added & ~Mask()) == 0)
            return false;
        Change(Mask() | added);
        return true;
    }
    /// False, and nothing raised, when none of the flags given is set.
    bool UnsetState(T flags) {
        const auto removed = Bits(flags);
        if ((removed & Mask()) == 0)
            return false;
        Change(Mask() & ~removed);
        return true;
    }
    void SetState(T flags, bool on) {
        if (on)
            SetState(flags);
        else
            UnsetState(flags);
    }
    void ClearState() { Change(0); }
    /// Whether every flag given is set (so no flags at all answers true).
    [[nodiscard]] bool HasState(T flags) const { return (Bits(flags) & ~Mask()) == 0; }
    [[nodiscard]] bool StateEmpty() const { return bitmask == 0; }
    [[nodiscard]] std::uint32_t IntegerBitmask() const { return Mask(); }
    /// Stores the mask without events and without rebuilding the state's name.
    void SetIntegerBitmask(std::uint32_t value) { bitmask = static_cast<int>(value); }

    [[nodiscard]] std::vector<std::string> StateStringList() const override {
        std::vector<std::string> names;
        for (const Engine::EnumInfo::Value& each : SelectorDetail::EnumOf(typeid(T)).Values())
            names.push_back(each.name);
        return names;
    }
    [[nodiscard]] const std::string& CurrentStateString() const override {
        if (!cachedStateString)
            cachedStateString = MaskString(Mask());
        return *cachedStateString;
    }
    void SetCurrentStateString(const std::string&) override {
        throw Engine::InvalidOperationError("Set the state with 'AddState() or RemoveState()'");
    }

protected:
    template <typename TKind>
    static void DescribeState(Engine::TypeBuilder<TKind>& type) {
        type.Field("bitmask", &TKind::bitmask);
    }

    int bitmask = 0; // authored: the flags set at first, as an unsigned mask

private:
    static std::uint32_t Bits(T flags) { return static_cast<std::uint32_t>(flags); }
    [[nodiscard]] std::uint32_t Mask() const { return static_cast<std::uint32_t>(bitmask); }
    static std::string MaskString(std::uint32_t mask) {
        std::string text;
        for (int bit = 0; bit < 32 && (mask >> bit) != 0; ++bit) {
            if ((mask & (1u << bit)) == 0)
                continue;
            if (!text.empty())
                text += ',';
            text += SelectorDetail::NameOf(typeid(T), static_cast<std::int64_t>(1u << bit));
        }
        return text;
    }
    void Change(std::uint32_t mask) {
        bitmask = static_cast<int>(mask);
        cachedStateString = MaskString(mask);
        StateSet();
    }

    mutable std::optional<std::string> cachedStateString;
};

enum class UiDataStorageNodeSelectorToggleState : std::uint8_t { On = 0, Off = 1 };

/// On or off.
class UiDataStorageNodeSelectorToggle
    : public UiDataStorageNodeSelectorEnumeration<UiDataStorageNodeSelectorToggleState> {
    VANTREL_TYPE(UiDataStorageNodeSelectorToggle, UiDataStorageNodeSelector)
public:
    using State = UiDataStorageNodeSelectorToggleState;
    [[nodiscard]] bool CurrentBooleanState() const;
    void SetCurrentBooleanState(bool on);

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorToggle>& type) { DescribeState(type); }
};

inline bool UiDataStorageNodeSelectorToggle::CurrentBooleanState() const {
    return CurrentState() == State::On;
}
inline void UiDataStorageNodeSelectorToggle::SetCurrentBooleanState(bool on) {
    SetCurrentState(on ? State::On : State::Off);
}

enum class UiDataStorageNodeSelectorNotchState : std::uint8_t { None = 0, IPhoneX = 1 };

/// Whether the screen has a notch; the device decides, so it cannot be set.
class UiDataStorageNodeSelectorNotch
    : public UiDataStorageNodeSelectorEnumeration<UiDataStorageNodeSelectorNotchState> {
    VANTREL_TYPE(UiDataStorageNodeSelectorNotch, UiDataStorageNodeSelector)
public:
    using State = UiDataStorageNodeSelectorNotchState;
    [[nodiscard]] const std::string& CurrentStateString() const override;
    void SetCurrentStateString(const std::string&) override {
        throw Engine::InvalidOperationError("The Notch value cannot be set");
    }

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorNotch>& type) { DescribeState(type); }
};

enum class UiDataStorageNodeSelectorQuadrantState : std::uint8_t {
    BottomLeft = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomRight = 3
};

/// A quarter of the screen.
class UiDataStorageNodeSelectorQuadrant
    : public UiDataStorageNodeSelectorEnumeration<UiDataStorageNodeSelectorQuadrantState> {
    VANTREL_TYPE(UiDataStorageNodeSelectorQuadrant, UiDataStorageNodeSelector)
public:
    using Quadrant = UiDataStorageNodeSelectorQuadrantState;
    [[nodiscard]] static Quadrant GetQuadrant(bool bottom, bool left) {
        if (left)
            return bottom ? Quadrant::BottomLeft : Quadrant::TopLeft;
        return bottom ? Quadrant::BottomRight : Quadrant::TopRight;
    }

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorQuadrant>& type) {
        DescribeState(type);
    }
};

/// A number as its state: "0", "1", ...; "0" while the index is not assigned.
class UiDataStorageNodeSelectorIndex : public UiDataStorageNodeSelector {
    VANTREL_TYPE(UiDataStorageNodeSelectorIndex, UiDataStorageNodeSelector)
public:
    [[nodiscard]] std::vector<std::string> StateStringList() const override;
    [[nodiscard]] const std::string& CurrentStateString() const override;
    void SetCurrentStateString(const std::string&) override {
        throw Engine::InvalidOperationError("Set the index with index.Value");
    }

    IntegerValue index;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorIndex>& type);
    mutable std::string cachedStateString;
};

/// The kind of device the game runs on. This build is the Android game, so that is its state.
class UiDataStorageNodeSelectorDevice : public UiDataStorageNodeSelector {
    VANTREL_TYPE(UiDataStorageNodeSelectorDevice, UiDataStorageNodeSelector)
public:
    [[nodiscard]] std::vector<std::string> StateStringList() const override {
        return {"iOS", "Android", "Unknown"};
    }
    [[nodiscard]] const std::string& CurrentStateString() const override;
    void SetCurrentStateString(const std::string&) override {}
};

/// Any name as its state, set as text; it raises nothing.
class UiDataStorageNodeSelectorGeneric : public UiDataStorageNodeSelector {
    VANTREL_TYPE(UiDataStorageNodeSelectorGeneric, UiDataStorageNodeSelector)
public:
    [[nodiscard]] std::vector<std::string> StateStringList() const override { return {}; }
    [[nodiscard]] const std::string& CurrentStateString() const override { return state; }
    void SetCurrentStateString(const std::string& value) override { state = value; }

private:
    std::string state;
};

} // namespace Torvane::Ui

#pragma once

#include "data/json/ExtendedSerialisationBehaviour.h"
#include "engine/base/Errors.h"
#include "ui/binding/core/UiDataStorageAsset.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"

#include <array>

namespace Torvane::Ui {

/// A scene component that binds one data node to one visual element of its own object and writes
/// the node's values into it, either polling the node once per frame or observing its values'
/// events. It sets itself up at start; one whose set-up fails switches itself off silently and
/// stays inert. Subclasses name their node and their target as stored fields; a target that is
/// not given is the component of its class on the populator's own object (see `Target`).
class UiPopulator : public ExtendedSerialisationBehaviour {
    VANTREL_TYPE(UiPopulator, ExtendedSerialisationBehaviour)
public:
    template <typename T>
    class ElementValue;
    using BooleanValue = ElementValue<bool>;
    using IntegerValue = ElementValue<int>;
    using FloatValue = ElementValue<float>;
    using ColourValue = ElementValue<Engine::Colour>;
    using Vector3Value = ElementValue<glm::vec3>;
    using StringValue = ElementValue<std::string>;
    using StringBoolPairValue = ElementValue<StringBoolPair>;
    using StringIntPairValue = ElementValue<StringIntPair>;
    using StringFloatPairValue = ElementValue<StringFloatPair>;
    class LocalisationValue;
    class RectTransformChildValue;

    [[nodiscard]] bool WasSetup() const { return wasSetup; }
    /// False: the populator polls its node every frame.
    [[nodiscard]] virtual bool UseObservers() const { return false; }
    /// The bound node, or none.
    [[nodiscard]] virtual UiDataStorageNode* Node() const = 0;
    /// Binds `node` instead of the present node; a node of another class is an InvalidOperationError.
    virtual void Register(UiDataStorageNode& node) = 0;
    /// Writes the element values into the visual element.
    virtual void Refresh() = 0;
    /// Called before `Refresh` in the frames in which an animate node drives the node.
    virtual void OnAnimate() {}

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    UpdateState OnUpdate() override;

protected:
    using EngineBehaviour::RegisterForUpdate;
    using EngineBehaviour::UnregisterForUpdate;

    /// Checks the references and creates the element values; false leaves the populator inert.
    virtual bool Setup() = 0;
    virtual void Shutdown() {}
    /// Polling populators: the update phase. Subclasses that add phases undo them in `UnregisterForUpdate`.
    virtual void RegisterForUpdate() { RegisterForUpdate(UpdateType::Update); }
    virtual void UnregisterForUpdate() { UnregisterForUpdate(UpdateType::Update); }
    /// Observing populators subscribe each element value they show here, and unsubscribe below.
    virtual void RegisterObservers() {}
    virtual void UnregisterObservers() {}

    /// Refreshes on every change, set and unset of the element value's node value.
    template <typename T>
    void RegisterForObservation(ElementValue<T>& value);
    template <typename T>
    void UnregisterForObservation(ElementValue<T>& value);

    /// The target given, or else the component of class T on this populator's object.
    template <typename T>
    bool Target(Engine::Ref<T>& field) const {
        if (!field)
            field = Engine::Ref<T>(GetComponent<T>());
        return static_cast<bool>(field);
    }
    /// Stores `node` in `field` as a TNode, for `Register`.
    template <typename TNode>
    static void RegisterNode(Engine::Ref<TNode>& field, UiDataStorageNode& node) {
        field = Engine::Ref<TNode>(&UiDataStorageAsset::CastNode<TNode>(node));
    }

private:
    bool wasSetup = false;
};

/// One value that a populator writes: the node's bindable value while that is assigned, otherwise
/// the populator's own default, which is the element's value at set-up (its authored look). It
/// keeps no copy of the node's value, and reading allocates nothing. It holds the node too, so that
/// a node unloaded before its populator reads as unassigned instead of being touched.
template <typename T>
class UiPopulator::ElementValue {
public:
    ElementValue(DataValue<T>* value, const UiDataStorageNode* owner, T defaultValue)
        : dataValue(value), node(const_cast<UiDataStorageNode*>(owner)),
          defaultValue(std::move(defaultValue)) {}
    ElementValue(const ElementValue&) = delete;
    ElementValue& operator=(const ElementValue&) = delete;

    [[nodiscard]] DataValue<T>* GetDataValue() const { return node.Get() ? dataValue : nullptr; }
    [[nodiscard]] bool DataAssigned() const {
        const DataValue<T>* live = GetDataValue();
        return live && live->Assigned();
    }
    [[nodiscard]] const T& Value() const { return DataAssigned() ? dataValue->Value() : defaultValue; }
    [[nodiscard]] const T& Default() const { return defaultValue; }
    /// Replaces the default without announcing it.
    void SetDefault(T value) { defaultValue = std::move(value); }

    /// Whether the value to show changed since the last call: the node value's changed flag while it
    /// is assigned, the default's otherwise, and also every time the node value becomes assigned or
    /// stops being so, so that an unset value shows the authored look again.
    bool AcquireDataChanged() {
        const bool assigned = DataAssigned();
        const bool flipped = assigned != wasAssigned;
        wasAssigned = assigned;
        if (assigned)
            return dataValue->AcquireChanged() || flipped;
        return std::exchange(defaultChanged, false) || flipped;
    }
    /// A new default, unless the node value is assigned (it wins) or the default is equal.
    void UpdateDefault(T value) {
        if (DataAssigned() || ValueTraits<T>::Equal(value, defaultValue))
            return;
        if (!onDefaultChanged.Empty())
            onDefaultChanged.Invoke(defaultValue, value);
        defaultValue = std::move(value);
        defaultChanged = true;
    }

    /// The node value's own events; an InvalidOperationError without a node value.
    Engine::Event<const T&, const T&>& onDataValueChanged() { return Required().onChanged; }
    Engine::Event<const T&, const T&>& onDataValueAssigned() { return Required().onAssigned; }
    Engine::Event<const T&>& onDataValueSet() { return Required().onSet; }
    Engine::Event<>& onDataValueUnset() { return Required().onUnset; }
    Engine::Event<const T&, const T&> onDefaultChanged; // old, new

private:
    friend class UiPopulator;

    DataValue<T>& Required() const {
        DataValue<T>* live = GetDataValue();
        if (!live)
            throw Engine::InvalidOperationError("The element value has no data value to observe");
        return *live;
    }

    DataValue<T>* dataValue;
    Engine::Ref<UiDataStorageNode> node;
    T defaultValue;
    bool defaultChanged = true;
    bool wasAssigned = false;
    std::array<Engine::SubscriptionId, 3> observation{}; // changed, set, unset
};

/// A localised text whose default is given as a key, translated through the node value's converter.
class UiPopulator::LocalisationValue final : public ElementValue<std::shared_ptr<LocalisationString>> {
public:
    LocalisationValue(Ui::LocalisationValue* value, const UiDataStorageNode* owner, std::string defaultKey)
        : ElementValue(value, owner,
                       std::make_shared<LocalisationString>(value ? value->Converter() : nullptr,
                                                            std::move(defaultKey))) {}
};

/// A descendant of a rectangle transform, whose default is the transform itself.
class UiPopulator::RectTransformChildValue final : public ElementValue<RectTransformChild> {
public:
    RectTransformChildValue(DataValue<RectTransformChild>* value, const UiDataStorageNode* owner,
                            Engine::RectTransform* defaultTransform)
        : ElementValue(value, owner,
                       RectTransformChild(Engine::Ref<Engine::RectTransform>(defaultTransform), {})) {}
};

template <typename T>
void UiPopulator::RegisterForObservation(ElementValue<T>& value) {
    DataValue<T>& data = value.Required();
    const Engine::OwnerToken owner = Token();
    value.observation = {data.onChanged.Subscribe(owner, [this](const T&, const T&) { Refresh(); }),
                         data.onSet.Subscribe(owner, [this](const T&) { Refresh(); }),
                         data.onUnset.Subscribe(owner, [this] { Refresh(); })};
}

template <typename T>
void UiPopulator::UnregisterForObservation(ElementValue<T>& value) {
    DataValue<T>* data = value.GetDataValue();
    if (!data)
        return; // its node is gone, and its events with it
    data->onChanged.Unsubscribe(value.observation[0]);
    data->onSet.Unsubscribe(value.observation[1]);
    data->onUnset.Unsubscribe(value.observation[2]);
    value.observation = {};
}

} // namespace Torvane::Ui

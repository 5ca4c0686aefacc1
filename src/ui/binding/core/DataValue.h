#pragma once

#include "data/localisation/LocalisationHelper.h"
#include "engine/base/Colour.h"
#include "engine/base/Errors.h"
#include "engine/base/Event.h"
#include "engine/content/Node.h"
#include "engine/object/Ref.h"
#include "engine/types/Codecs.h"
#include "engine/ui/core/UiGeometry.h"
#include "ui/binding/core/ReferenceMap.h"

#include <cmath>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <utility>

namespace Engine {
class RectTransform;
class SceneObject;
} // namespace Engine

namespace Torvane {

/// A shared text is stored as its key, and a copy owns a text of its own with the same key.
void ReadValue(std::shared_ptr<LocalisationString>& value, const Engine::Content::Node& node,
               Engine::ReadContext& context);
void CopyValue(std::shared_ptr<LocalisationString>& target, const std::shared_ptr<LocalisationString>& source,
               const Engine::CopyContext& context);

} // namespace Torvane

namespace Torvane::Ui {

template <typename T>
class UiDataStorageNodeValue;

/// A rectangle transform, or the descendant of it that has a given name.
struct RectTransformChild {
    RectTransformChild() = default;
    RectTransformChild(Engine::Ref<Engine::RectTransform> root, std::string child)
        : RootRectTransform(root), Child(std::move(child)) {}

    /// The root when `Child` is empty; else the first of the root and its descendants (inactive ones
    /// too, depth first, the root first) named `Child`; the root when none is.
    [[nodiscard]] Engine::RectTransform* RectTransform() const;

    Engine::Ref<Engine::RectTransform> RootRectTransform;
    std::string Child;
};

/// A named parameter, such as the name and value of an animator parameter.
template <typename TValue>
struct StringPairOf {
    std::string Key;
    TValue Value{};
};
using StringBoolPair = StringPairOf<bool>;
using StringIntPair = StringPairOf<int>;
using StringFloatPair = StringPairOf<float>;

/// How bindable values compare an old value with a new one, and what they fall back to when unset:
/// plain values by value (floats also equal when both are NaN, exactly and without tolerance),
/// engine objects and shared objects by identity, texts by content.
template <typename T>
struct ValueTraits {
    static bool Equal(const T& a, const T& b) { return a == b; }
    static T Default() { return T{}; }
};

template <>
struct ValueTraits<float> {
    static bool Equal(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
    static float Default() { return 0; }
};

template <>
struct ValueTraits<Engine::Colour> {
    static bool Equal(const Engine::Colour& a, const Engine::Colour& b) { return a == b; }
    static Engine::Colour Default() { return {0, 0, 0, 0}; }
};

template <>
struct ValueTraits<Engine::Rect> {
    static bool Equal(const Engine::Rect& a, const Engine::Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    static Engine::Rect Default() { return {}; }
};

template <typename TValue>
struct ValueTraits<StringPairOf<TValue>> {
    static bool Equal(const StringPairOf<TValue>& a, const StringPairOf<TValue>& b) {
        return a.Key == b.Key && ValueTraits<TValue>::Equal(a.Value, b.Value);
    }
    static StringPairOf<TValue> Default() { return {}; }
};

template <>
struct ValueTraits<RectTransformChild> {
    static bool Equal(const RectTransformChild& a, const RectTransformChild& b) {
        return a.RootRectTransform == b.RootRectTransform && a.Child == b.Child;
    }
    static RectTransformChild Default() { return {}; }
};

/// What every bindable value offers whatever its type.
class IDataValue {
public:
    virtual ~IDataValue() = default;
    /// Points the value's reference at the copy made of it in one cloning operation, if any.
    virtual void RemapReference(const ReferenceMap& referenceMap) = 0;
    /// Answers the changed flag and clears it.
    virtual bool AcquireChanged() = 0;
    /// Whether `Value` can be read.
    [[nodiscard]] virtual bool Assigned() const = 0;
};

/// A value that screens bind to. It resolves as the value set at run time, else the shared value
/// node it refers to (while that is assigned), else the constant authored with the screen; reading
/// it when none of these is there is an InvalidOperationError. Assignments raise events and set a
/// changed flag that polling readers collect once per frame; the flag starts set.
template <typename T>
class DataValue : public IDataValue {
public:
    using ValueType = T;

    DataValue() = default;
    DataValue(const DataValue&) = delete;
    DataValue& operator=(const DataValue&) = delete;

    [[nodiscard]] bool Assigned() const override {
        return currentValueSet || constantValueSet || ReferenceAssigned();
    }
    [[nodiscard]] const T& Value() const {
        if (currentValueSet)
            return currentValue;
        if (const UiDataStorageNodeValue<T>* reference = Reference(); reference && reference->Assigned())
            return reference->AssignedValue();
        if (constantValueSet)
            return constantValue;
        throw Engine::InvalidOperationError("Value has not been set. Either use the element's default value "
                                            "or check the value of 'Assigned' to see is a value is set");
    }
    /// Raises `onAssigned`, then `onChanged` when the value differs, then `onSet` when none was set.
    void SetValue(const T& value) {
        const bool wasSet = std::exchange(currentValueSet, true);
        Assign(value);
        if (!wasSet && !onSet.Empty())
            onSet.Invoke(value);
    }
    /// Clears the run-time value, announcing the type's default first; nothing when none is set.
    void Unset() {
        if (!currentValueSet)
            return;
        Assign(ValueTraits<T>::Default());
        currentValueSet = false;
        onUnset.Invoke();
    }
    bool AcquireChanged() override { return std::exchange(changed, false); }

    // The authored part, stored with the screen.
    [[nodiscard]] bool ConstantValueSet() const { return constantValueSet; }
    [[nodiscard]] const T& ConstantValue() const { return constantValue; }
    void SetConstant(T value) {
        constantValue = std::move(value);
        constantValueSet = true;
    }
    void ClearConstant() { constantValueSet = false; }
    [[nodiscard]] bool CurrentValueSet() const { return currentValueSet; }

    Engine::Event<const T&, const T&> onAssigned; // old, new: every assignment
    Engine::Event<const T&, const T&> onChanged;  // old, new: an assignment that changed the value
    Engine::Event<const T&> onSet;                // a value was set while none was
    Engine::Event<> onUnset;

    /// Copies the authored part from `source` (only the reference, mapped, when it is this value);
    /// the run-time part is left alone.
    virtual void CopyStored(const DataValue& source, const Engine::CopyContext& context) = 0;

protected:
    /// The shared value node referred to, or null when there is none or it is gone.
    [[nodiscard]] virtual const UiDataStorageNodeValue<T>* Reference() const = 0;

    [[nodiscard]] bool ReferenceAssigned() const {
        const UiDataStorageNodeValue<T>* reference = Reference();
        return reference && reference->Assigned();
    }
    void CopyConstant(const DataValue& source) {
        if (&source == this)
            return;
        constantValue = source.constantValue;
        constantValueSet = source.constantValueSet;
    }
    void Assign(const T& value) {
        // Nothing to announce: no handler of assignments, and an equal value.
        if (onAssigned.Empty() && ValueTraits<T>::Equal(currentValue, value))
            return;
        T old = currentValue; // a copy: `value` may be the present value itself
        currentValue = value;
        onAssigned.Invoke(old, value);
        if (ValueTraits<T>::Equal(old, currentValue))
            return;
        changed = true;
        if (!onChanged.Empty()) {
            const T now = currentValue; // handlers may assign again
            onChanged.Invoke(old, now);
        }
    }

    T currentValue = ValueTraits<T>::Default();
    T constantValue = ValueTraits<T>::Default();
    bool currentValueSet = false;
    bool constantValueSet = false;
    bool changed = true;
};

/// The bindable value of type T whose reference is a shared value node of class TShared.
template <typename T, typename TShared>
class ValueOf : public DataValue<T> {
public:
    using SharedNode = TShared;

    void RemapReference(const ReferenceMap& referenceMap) override { referenceMap.TryRemap(referenceValue); }
    /// The text, download and pair kinds: sets the empty value.
    void SetEmpty() { this->SetValue(ValueTraits<T>::Default()); }

    void CopyStored(const DataValue<T>& source, const Engine::CopyContext& context) override {
        this->CopyConstant(source);
        const auto& typed = static_cast<const ValueOf&>(source);
        referenceValue = Engine::Ref<TShared>::FromHandle(context.Map(typed.referenceValue.Handle()));
    }

    Engine::Ref<TShared> referenceValue; // authored: a shared value node, or none

protected:
    [[nodiscard]] const UiDataStorageNodeValue<T>* Reference() const override { return referenceValue.Get(); }
};

/// The form for enumerations; it adds nothing.
template <typename T, typename TShared>
using EnumerationValueOf = ValueOf<T, TShared>;

/// A value that drives the material property `shaderName`.
template <typename T, typename TShared>
class ShaderValueOf : public ValueOf<T, TShared> {
public:
    [[nodiscard]] const std::string& ShaderName() const { return shaderName; }
    void CopyStored(const DataValue<T>& source, const Engine::CopyContext& context) override {
        ValueOf<T, TShared>::CopyStored(source, context);
        if (&source != this)
            shaderName = static_cast<const ShaderValueOf&>(source).shaderName;
    }

    std::string shaderName; // authored
};

/// Reads an authored bindable value: absent (null), a constant, or `$Name` (unquoted) for the shared
/// value node of that name. A quoted text is always a constant.
void ReadReferenceName(const Engine::Content::Node& node, std::string& name);

template <typename T>
void ReadConstant(T& value, const Engine::Content::Node& node, Engine::ReadContext& context) {
    using Engine::ReadValue;
    ReadValue(value, node, context);
}

template <typename T, typename TShared>
void ReadValue(ValueOf<T, TShared>& value, const Engine::Content::Node& node, Engine::ReadContext& context) {
    if (node.IsNull())
        return;
    std::string name;
    ReadReferenceName(node, name);
    if (!name.empty()) {
        const Engine::Content::Node reference = Engine::Content::Node::MakeScalar(name, node.GetLocation());
        value.referenceValue = Engine::Ref<TShared>(
            static_cast<TShared*>(context.ResolveReference(reference, TShared::StaticType())));
        return;
    }
    T constant = ValueTraits<T>::Default();
    ReadConstant(constant, node, context);
    value.SetConstant(std::move(constant));
}

void ReadValue(RectTransformChild& value, const Engine::Content::Node& node, Engine::ReadContext& context);

template <typename TValue>
void ReadValue(StringPairOf<TValue>& value, const Engine::Content::Node& node, Engine::ReadContext& context) {
    if (!node.IsSequence() || node.Items().size() != 2)
        node.Fail("expected a pair: [name, value]");
    value.Key = node.Items()[0].Text();
    using Engine::ReadValue;
    ReadValue(value.Value, node.Items()[1], context);
}

/// A copy carries the authored part; its run-time part starts fresh. Copying a value onto itself
/// only maps its reference, which is how a node remaps its references in place.
template <typename T, typename TShared>
void CopyValue(ValueOf<T, TShared>& target, const ValueOf<T, TShared>& source,
               const Engine::CopyContext& context) {
    target.CopyStored(source, context);
}

} // namespace Torvane::Ui

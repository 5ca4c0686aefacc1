/*
 * Implements the parts of bindable values that concern localised texts and named child transforms.
 * Authored nodes are read either as a reference to a shared value node or as a constant key. Each
 * LocalisationValue passes its converter to the texts it creates, and copying gives the target a
 * text object of its own.
 */
#include "ui/binding/core/DataValue.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"

namespace Torvane {

void ReadValue(std::shared_ptr<LocalisationString>& value, const Engine::Content::Node& node,
               Engine::ReadContext& context) {
    LocalisationString text;
    ReadValue(text, node, context);
    value = std::make_shared<LocalisationString>(std::move(text));
}

void CopyValue(std::shared_ptr<LocalisationString>& target, const std::shared_ptr<LocalisationString>& source,
               const Engine::CopyContext&) {
    // Only the key is carried over, without the source's converter. Copying onto itself must leave
    // the object in place, since others may share it.
    if (&target != &source)
        target = source ? std::make_shared<LocalisationString>(source->Key()) : nullptr;
}

} // namespace Torvane

namespace Torvane::Ui {

namespace {

// Searches a child's whole subtree before its next sibling. A transform that has the name but is
// not a RectTransform does not match, though its children are still searched.
Engine::RectTransform* FindNamed(Engine::Transform& at, const std::string& name) {
    if (at.GetSceneObject().Name() == name)
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&at))
            return rect;
    for (Engine::Transform* child : at.Children())
        if (Engine::RectTransform* found = FindNamed(*child, name))
            return found;
    return nullptr;
}

} // namespace

Engine::RectTransform* RectTransformChild::RectTransform() const {
    Engine::RectTransform* root = RootRectTransform.Get();
    if (!root || Child.empty())
        return root;
    Engine::RectTransform* found = FindNamed(*root, Child);
    return found ? found : root;
}

void LocalisationValue::Initialise(ILocalisationConverter* localisationConverter) {
    // Kept as well as passed on, because texts made later by SetValue, SetConstantKey and
    // CopyStored need it too.
    converter = localisationConverter;
    if (constantValue)
        constantValue->Initialise(converter);
    if (currentValue)
        currentValue->Initialise(converter);
}

void LocalisationValue::Refresh() {
    if (constantValue)
        constantValue->Refresh();
    if (currentValue)
        currentValue->Refresh();
}

void LocalisationValue::SetValue(const LocalisationString& text) {
    // An existing run-time text is changed in place, so whoever shares the object sees the new
    // content; otherwise a new one is made from the key.
    if (currentValue) {
        currentValue->Copy(text);
        DataValue::SetValue(currentValue);
        return;
    }
    DataValue::SetValue(std::make_shared<LocalisationString>(converter, text.Key()));
}

void LocalisationValue::SetConstantKey(std::string key) {
    auto text = std::make_shared<LocalisationString>(converter, std::move(key));
    SetConstant(std::move(text));
}

void LocalisationValue::CopyStored(const DataValue& source, const Engine::CopyContext& context) {
    ValueOf::CopyStored(source, context);
    // The base copy shares the source's text object. Replacing it with a new one under this
    // value's converter keeps a later Initialise or Refresh here from touching the source's text.
    if (&source != this && constantValue)
        constantValue = std::make_shared<LocalisationString>(converter, constantValue->Key());
}

void ReadReferenceName(const Engine::Content::Node& node, std::string& name) {
    // An empty name tells the caller that the node is no reference. Unquoted $Gold gives Gold,
    // while a quoted "$Gold" or a lone $ leaves the name empty and is read as a constant.
    name.clear();
    if (!node.IsScalar() || node.IsQuoted())
        return;
    const std::string& text = node.Text();
    if (text.size() > 1 && text[0] == '$')
        name = text.substr(1);
}

void ReadValue(LocalisationValue& value, const Engine::Content::Node& node, Engine::ReadContext& context) {
    // A null node leaves the value as it was, with neither a reference nor a constant added.
    if (node.IsNull())
        return;
    std::string name;
    ReadReferenceName(node, name);
    if (!name.empty()) {
        const auto reference = Engine::Content::Node::MakeScalar(name, node.GetLocation());
        value.referenceValue =
            Engine::Ref<UiDataStorageNodeLocalisationValue>(static_cast<UiDataStorageNodeLocalisationValue*>(
                context.ResolveReference(reference, UiDataStorageNodeLocalisationValue::StaticType())));
        return;
    }
    value.SetConstantKey(node.Text());
}

void ReadValue(RectTransformChild& value, const Engine::Content::Node& node, Engine::ReadContext& context) {
    if (!node.IsSequence() || node.Items().empty() || node.Items().size() > 2)
        node.Fail("expected [rect transform] or [rect transform, child name]");
    ReadValue(value.RootRectTransform, node.Items()[0], context);
    // With one item the child name is cleared, so the lookup answers the root itself.
    value.Child = node.Items().size() == 2 ? node.Items()[1].Text() : std::string();
}

void CopyValue(LocalisationValue& target, const LocalisationValue& source,
               const Engine::CopyContext& context) {
    target.CopyStored(source, context);
}

} // namespace Torvane::Ui

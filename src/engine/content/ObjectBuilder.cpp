/*
 * Builds scene objects from content nodes in three phases. First the objects and components are
 * made, unbuilt, while component fields are only queued in `pending`. Then ReadPendingFields fills
 * them in, with the builder itself as the context that resolves references. Finish last refreshes
 * poses and ends the builds. The phases share `tops`, the roots that lookups search, and
 * `unbuilt`, the objects whose build is still to be ended. Queued fields are pointers into the
 * node tree, so the nodes must stay alive and in place until they have been read.
 */
#include "engine/content/ObjectBuilder.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Codecs.h"

#include <fmt/format.h>

namespace Engine {

namespace {

using Content::Node;

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement is never scanned again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// A copy of `node` with "{i}" and "{n}" replaced in every text.
Node Substituted(const Node& node, int index) {
    if (node.IsScalar()) {
        std::string text = node.Text();
        ReplaceAll(text, "{i}", std::to_string(index));
        // {i} counts from 0 and {n} from 1: at index 2, "Gate{i}" becomes "Gate2" and "Gate{n}"
        // becomes "Gate3".
        ReplaceAll(text, "{n}", std::to_string(index + 1));
        Node copy = Node::MakeScalar(std::move(text), node.GetLocation());
        // MakeScalar starts unquoted, so the flag must be carried over or quoted text could later
        // pass for a number.
        copy.SetQuoted(node.IsQuoted());
        return copy;
    }
    if (node.IsSequence()) {
        Node copy = Node::MakeSequence(node.GetLocation());
        for (const Node& item : node.Items())
            copy.Add(Substituted(item, index));
        return copy;
    }
    if (node.IsMapping()) {
        Node copy = Node::MakeMapping(node.GetLocation());
        for (const auto& [key, value] : node.Entries())
            if (key != "repeat" && key != "step")
                copy.Add(key, Substituted(value, index));
        return copy;
    }
    return node;
}

// A single number fills all three axes: 2 gives (2, 2, 2). Other nodes go through the vector's own
// reader.
glm::vec3 ReadVector(const Node& node, ReadContext& context) {
    glm::vec3 value{0};
    if (node.IsScalar()) {
        const float uniform = static_cast<float>(node.AsDouble());
        return glm::vec3(uniform);
    }
    ReadValue(value, node, context);
    return value;
}

const TypeInfo& ComponentClass(const std::string& className, const Node& at) {
    const TypeInfo* type = nullptr;
    try {
        type = TypeRegistry::Instance().Find(className);
    } catch (const ArgumentError& error) {
        // Rethrown as an error at the node, so that the message tells where in the content the
        // class was named.
        at.Fail(error.what());
    }
    if (!type)
        at.Fail(fmt::format("unknown class '{}'", className));
    if (!type->IsA(Component::StaticType()))
        at.Fail(fmt::format("{} is not a component", className));
    if (!type->CanCreate())
        at.Fail(fmt::format("{} is abstract and cannot be added", className));
    return *type;
}

} // namespace

ObjectBuilder::ObjectBuilder(Resources& owner, Content::IncludeResolver& resolver)
    : resources(owner), includes(resolver) {}

void ObjectBuilder::BuildScene(const Node& file, Scene& scene) {
    if (!file.IsMapping())
        file.Fail("a scene is a mapping with a list of 'objects'");
    // Checked before any object is made, so a misspelt key leaves the scene untouched. A scene
    // without 'objects' is allowed and builds nothing.
    for (const auto& [key, value] : file.Entries())
        if (key != "objects")
            value.Fail(fmt::format("unknown key '{}' of a scene", key));
    if (const Node* objects = file.Find("objects"))
        BuildList(*objects, scene, nullptr, tops);
    ReadPendingFields();
    Finish(true);
}

SceneObject& ObjectBuilder::BuildUnbuilt(const Node& node, Scene& scene, Transform* parent) {
    SceneObject& object = BuildOne(node, scene, parent);
    // Must come before the fields are read: absolute paths and lookups by bare name start from
    // `tops`.
    tops.push_back(&object);
    ReadPendingFields();
    // The object itself stays unbuilt; the caller may change it further and must then end its
    // build.
    Finish(false);
    return object;
}

// Appends the objects made to `made`, in list order. For a scene that is `tops` itself; for
// children it is a local list, as they are reachable through their parent.
void ObjectBuilder::BuildList(const Node& list, Scene& scene, Transform* parent,
                              std::vector<SceneObject*>& made) {
    if (!list.IsSequence())
        list.Fail("expected a list of objects");
    for (const Node& item : list.Items()) {
        // An item that is not a mapping still goes to BuildOne, which reports it.
        const Node* repeat = item.IsMapping() ? item.Find("repeat") : nullptr;
        if (!repeat) {
            made.push_back(&BuildOne(item, scene, parent));
            continue;
        }
        const std::int64_t count = repeat->AsInt();
        // Tested on the 64-bit value, before the cast to int below could change it. A count of 0
        // makes no object.
        if (count < 0 || count > 10000)
            repeat->Fail("repeat takes a count from 0 to 10000");
        const Node* stepNode = item.Find("step");
        // Read once from the item as written, so placeholders inside the step are not replaced.
        const glm::vec3 step = stepNode ? ReadVector(*stepNode, *this) : glm::vec3(0);
        for (int index = 0; index < static_cast<int>(count); ++index) {
            // `expanded` keeps each copy after this loop because queued component fields point
            // into it. Its elements must not move as it grows.
            const Node& copy = expanded.emplace_back(Substituted(item, index));
            SceneObject& object = BuildOne(copy, scene, parent);
            Transform& transform = object.GetTransform();
            // Added to the position the item gave: with a step of (2, 0, 0), copy 0 stays put and
            // copy 3 is shifted by 6 on x.
            transform.SetLocalPosition(transform.LocalPosition() + step * static_cast<float>(index));
            made.push_back(&object);
        }
    }
}

SceneObject& ObjectBuilder::BuildOne(const Node& node, Scene& scene, Transform* parent) {
    if (!node.IsMapping())
        node.Fail("expected an object: a mapping of name, components, children and the like");
    SceneObject* object = nullptr;
    // Both branches put the object in `unbuilt`; the node's keys are then applied on top, so they
    // override what a template set.
    if (node.Find("template")) {
        object = &MakeFromTemplate(node, scene, parent);
    } else {
        const Node* name = node.Find("name");
        object = &SceneObject::CreateUnbuilt(name ? name->Text() : "Object", scene, parent);
        unbuilt.push_back(object);
    }
    ApplyObjectKeys(*object, node, scene);
    return *object;
}

SceneObject& ObjectBuilder::MakeFromTemplate(const Node& node, Scene& scene, Transform* parent) {
    const Node& name = node.At("template");
    SceneObject* original = resources.LoadTemplate(name.Text(), name.GetLocation());
    if (!original)
        name.Fail(fmt::format("no template named '{}'", name.Text()));
    CloneMap map;
    SceneObject& copy = InstantiateUnbuilt(*original, scene, parent, map);
    // Only the root is listed: InstantiateUnbuilt has already ended the builds of the objects
    // below it.
    unbuilt.push_back(&copy);
    return copy;
}

void ObjectBuilder::ApplyObjectKeys(SceneObject& object, const Node& node, Scene& scene) {
    // Held back until the loop is over, so that paths can reach children and components wherever
    // the 'override' key stands in the mapping.
    const Node* overrides = nullptr;
    for (const auto& [key, value] : node.Entries()) {
        // Fetched anew for each key: 'components' may add a transform class, after which an
        // earlier reference need not be the object's transform.
        Transform& transform = object.GetTransform();
        if (key == "name")
            object.SetName(value.Text());
        else if (key == "active")
            object.SetActive(value.AsBool());
        else if (key == "layer")
            object.SetLayer(static_cast<int>(value.AsInt()));
        else if (key == "tag")
            object.SetTag(value.Text());
        else if (key == "position")
            transform.SetLocalPosition(ReadVector(value, *this));
        else if (key == "rotation") {
            glm::quat rotation;
            ReadValue(rotation, value, *this);
            transform.SetLocalRotation(rotation);
        } else if (key == "scale")
            transform.SetLocalScale(ReadVector(value, *this));
        else if (key == "components")
            ApplyComponents(object, value);
        else if (key == "children") {
            std::vector<SceneObject*> children;
            BuildList(value, scene, &transform, children);
        } else if (key == "override")
            overrides = &value;
        else if (key != "template")
            value.Fail(fmt::format("unknown key '{}' of an object", key));
    }
    if (overrides)
        ApplyOverrides(object, *overrides, scene);
}

void ObjectBuilder::ApplyComponents(SceneObject& object, const Node& components) {
    if (components.IsMapping()) {
        for (const auto& [className, fields] : components.Entries())
            ApplyComponent(object, className, fields);
        return;
    }
    if (!components.IsSequence())
        components.Fail("components are a mapping of class to fields, or a list of them");
    // The list form allows two components of one class: each entry adds one.
    for (const Node& entry : components.Items()) {
        // A bare class name adds the component with its default fields.
        if (entry.IsScalar()) {
            object.AddComponent(ComponentClass(entry.Text(), entry));
            continue;
        }
        if (!entry.IsMapping() || entry.Size() != 1)
            entry.Fail("expected one component: its class and its fields");
        // These references point into the node tree, not at a temporary, so the address of
        // `fields` can be queued.
        const auto& [className, fields] = entry.Entries().front();
        Component& made = object.AddComponent(ComponentClass(className, fields));
        if (!fields.IsNull())
            pending.push_back({&made, &object, &fields});
    }
}

// Reuses a component of the class when the object has one, for instance from a template, so that
// fields the node leaves out keep their values. The list form adds a new component instead.
void ObjectBuilder::ApplyComponent(SceneObject& object, const std::string& className, const Node& fields) {
    const TypeInfo& type = ComponentClass(className, fields);
    Component* component = object.GetComponent(type);
    if (!component)
        component = &object.AddComponent(type);
    if (!fields.IsNull())
        pending.push_back({component, &object, &fields});
}

void ObjectBuilder::ApplyOverrides(SceneObject& object, const Node& overrides, Scene& scene) {
    if (!overrides.IsMapping())
        overrides.Fail("override takes a mapping of paths to changes");
    for (const auto& [path, changes] : overrides.Entries()) {
        // The path starts at the object that carries the override, not at the scene's roots.
        Transform* target = object.GetTransform().Find(path);
        if (!target)
            changes.Fail(fmt::format("'{}' has no object '{}'", object.Name(), path));
        if (!changes.IsMapping())
            changes.Fail("expected the changes of an object");
        // The same keys work here as on any object, nested overrides included. Component fields
        // given here are queued behind the object's own, so they are read later and win.
        ApplyObjectKeys(target->GetSceneObject(), changes, scene);
    }
}

void ObjectBuilder::ReadPendingFields() {
    // Every object exists by now, so references may point forward.
    for (const PendingFields& entry : pending) {
        // Relative paths and "." in these fields start from the object that owns the component.
        current = entry.object;
        ReadComponentFields(*entry.component, *entry.fields);
    }
    pending.clear();
    current = nullptr;
}

// Fields that are not mentioned keep the value they have, be it a default or one copied from a
// template.
void ObjectBuilder::ReadComponentFields(Component& component, const Node& fields) {
    const TypeInfo& type = component.Type();
    if (!fields.IsMapping())
        fields.Fail(fmt::format("expected the fields of {}", type.Name()));
    for (const auto& [key, value] : fields.Entries()) {
        const FieldInfo* field = type.FindField(key);
        if (!field)
            value.Fail(fmt::format("{} has no field '{}'", type.Name(), key));
        field->codec->Read(field->address(static_cast<Object*>(&component)), value, *this);
    }
}

// The order is deliberate. Poses are refreshed first, so that hooks find them current. Inner
// objects then end their build while the unbuilt top above them still holds them inactive. The
// tops come last, so hooks meet a complete tree.
void ObjectBuilder::Finish(bool wake) {
    for (SceneObject* top : tops)
        top->ForEachInSubtree([](SceneObject& object) { object.GetTransform().RefreshPose(); });
    for (SceneObject* object : unbuilt)
        if (std::find(tops.begin(), tops.end(), object) == tops.end())
            object->EndBuild();
    unbuilt.clear();
    if (wake)
        for (SceneObject* top : tops)
            top->EndBuild();
}

// Chooses the lookup by the expected type: plain Object takes anything, scene objects and
// components are searched among objects, and other types are assets. A null or empty node is a
// null reference; a name that finds nothing is an error.
Object* ObjectBuilder::ResolveReference(const Node& node, const TypeInfo& expected) {
    if (&expected == &Object::StaticType())
        return ResolveAnyObject(node);
    // The null test comes first because Text throws on a node that is not a scalar.
    if (node.IsNull() || node.Text().empty())
        return nullptr;
    const std::string& text = node.Text();
    if (!expected.IsA(SceneObject::StaticType()) && !expected.IsA(Component::StaticType())) {
        // The resolver, when set, goes first; a null answer passes the name on to the resources.
        if (assetResolver)
            if (Object* own = assetResolver(node, expected, current))
                return own;
        Object* asset = resources.Load(text, expected);
        if (!asset)
            node.Fail(fmt::format("no {} named '{}'", expected.Name(), text));
        return asset;
    }
    SceneObject* target = FindObject(node);
    if (!target)
        node.Fail(fmt::format("no object named '{}'", text));
    if (expected.IsA(SceneObject::StaticType()))
        return target;
    Component* component = target->GetComponent(expected);
    if (!component)
        node.Fail(fmt::format("'{}' has no {}", text, expected.Name()));
    return component;
}

// Tries the nearest meaning first: a path from the current object, then, for a name without a
// slash, the first match anywhere under `tops`. Returns null when nothing fits, so that callers
// can try assets or word their own error.
SceneObject* ObjectBuilder::FindObject(const Node& node) {
    const std::string& text = node.Text();
    SceneObject* target = FindByPath(text);
    if (!target && text.find('/') == std::string::npos)
        target = FindAnywhere(text);
    // Failing that, a template of the content folder by its name: what spawners and pools copy.
    if (!target && text.starts_with("templates/") &&
        resources.Index().Find(text, Content::ResourceKind::Yaml))
        target = resources.LoadTemplate(text, node.GetLocation());
    return target;
}

// With plain Object expected, the type cannot tell which component is meant, so a mapping names
// both, as in object: Door, component: Light. A plain text is tried as an object before it is
// tried as an asset.
Object* ObjectBuilder::ResolveAnyObject(const Node& node) {
    if (node.IsMapping()) {
        for (const auto& [key, value] : node.Entries())
            if (key != "object" && key != "component")
                value.Fail(fmt::format("a component is named by 'object' and 'component', not '{}'", key));
        const Node& className = node.At("component");
        const TypeInfo* type = TypeRegistry::Instance().Find(className.Text());
        if (!type || !type->IsA(Component::StaticType()))
            className.Fail(fmt::format("'{}' is no class of component", className.Text()));
        // Recurses once at most, since the type is now a component class and no longer Object.
        return ResolveReference(node.At("object"), *type);
    }
    if (node.IsNull() || node.Text().empty())
        return nullptr;
    if (SceneObject* target = FindObject(node))
        return target;
    if (Object* asset = resources.Load(node.Text(), Object::StaticType()))
        return asset;
    node.Fail(fmt::format("no object or asset named '{}'", node.Text()));
}

SceneObject* ObjectBuilder::FindByPath(std::string_view path) const {
    if (path == ".")
        return current;
    if (path.starts_with('/')) {
        path.remove_prefix(1);
        const std::string_view first = path.substr(0, path.find('/'));
        // "/Gate/Lamp" splits into Gate and Lamp. For "/Gate" nothing follows the name, and substr
        // would throw if asked to start beyond the end, hence the size test.
        const std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : "";
        // Roots may share a name: when the rest of the path is not found under one, the next is
        // tried.
        for (SceneObject* top : tops)
            if (top->Name() == first)
                if (Transform* found = top->GetTransform().Find(rest))
                    return &found->GetSceneObject();
        return nullptr;
    }
    // `current` is set only while component fields are being read; at other times a relative path
    // finds nothing.
    Transform* at = current ? &current->GetTransform() : nullptr;
    // Each turn consumes one leading step: "../../Lamp" climbs twice and leaves "Lamp" for Find.
    // Climbing past the root makes `at` null, which ends the loop and the lookup.
    while (at && (path.starts_with("../") || path.starts_with("./") || path == "..")) {
        // The two adjacent literals join into "../".
        if (path.starts_with("."
                             "./") ||
            path == "..") {
            at = at->Parent();
            // A closing ".." has two characters, not three, so the count is capped at the length
            // left.
            path.remove_prefix(std::min<std::size_t>(3, path.size()));
        } else {
            path.remove_prefix(2);
        }
    }
    if (!at)
        return nullptr;
    Transform* found = at->Find(path);
    return found ? &found->GetSceneObject() : nullptr;
}

// Searches just the trees this builder made, not the rest of the scene. The walk is not cut short
// at a match; the test on `found` is what keeps the first one.
SceneObject* ObjectBuilder::FindAnywhere(std::string_view name) const {
    SceneObject* found = nullptr;
    for (SceneObject* top : tops)
        top->ForEachInSubtree([&](SceneObject& object) {
            if (!found && object.Name() == name)
                found = &object;
        });
    return found;
}

} // namespace Engine

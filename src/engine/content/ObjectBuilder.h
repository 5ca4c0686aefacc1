#pragma once

#include "engine/content/IncludeResolver.h"
#include "engine/content/Node.h"
#include "engine/types/TypeInfo.h"

#include <deque>
#include <functional>
#include <vector>

namespace Engine {

class Component;
class Resources;
class Scene;
class SceneObject;
class Transform;

/// Builds scene objects from content. An object is written as
///
///     name: Gate            # every key is optional
///     active: true
///     layer: 14
///     tag: Entrance
///     position: [0, 0, 5]
///     rotation: [0, 45, 0]  # degrees
///     scale: [1, 1, 1]
///     components:           # a mapping of class to fields, or a list of such mappings
///       BoxCollider: { size: [2, 2, 4] }
///     children: [ ... ]
///
/// `template: Name` makes the object a copy of that template, whose root takes the other keys as
/// changes (fields of components it already has are changed, others are added), and
/// `override: { "Sign/Label": { ... } }` changes objects inside it. `repeat: N` with `step: [x, y, z]`
/// makes N objects, each moved by the step, with `{i}` (from 0) and `{n}` (from 1) in texts replaced.
/// References name an object by path: "Sign/Label" below the object, "../Door" beside it, "/Bus" from
/// the top, or a plain name found anywhere in what is being built. Every mistake is an error with file,
/// line and name.
class ObjectBuilder final : private ReadContext {
public:
    ObjectBuilder(Resources& resources, Content::IncludeResolver& includes);

    /// Builds the objects of a scene file (its `objects` list) into `scene`; hooks run at the end.
    void BuildScene(const Content::Node& file, Scene& scene);
    /// Builds one object tree, left unbuilt: the caller ends the build (or keeps it as a template).
    SceneObject& BuildUnbuilt(const Content::Node& node, Scene& scene, Transform* parent);

    /// Finds an asset named in a field (not an object or a component) among what a format builds
    /// beside its objects, before the content folder is asked; `at` is the object whose fields are
    /// being read. Answers null to leave the name to the content folder.
    using AssetResolver =
        std::function<Object*(const Content::Node& name, const TypeInfo& expected, SceneObject* at)>;
    void SetAssetResolver(AssetResolver resolver) { assetResolver = std::move(resolver); }

private:
    struct PendingFields {
        Component* component;
        SceneObject* object;
        const Content::Node* fields;
    };

    void BuildList(const Content::Node& list, Scene& scene, Transform* parent,
                   std::vector<SceneObject*>& made);
    SceneObject& BuildOne(const Content::Node& node, Scene& scene, Transform* parent);
    SceneObject& MakeFromTemplate(const Content::Node& node, Scene& scene, Transform* parent);
    void ApplyObjectKeys(SceneObject& object, const Content::Node& node, Scene& scene);
    void ApplyComponents(SceneObject& object, const Content::Node& components);
    void ApplyComponent(SceneObject& object, const std::string& className, const Content::Node& fields);
    void ApplyOverrides(SceneObject& object, const Content::Node& overrides, Scene& scene);
    void ReadPendingFields();
    void ReadComponentFields(Component& component, const Content::Node& fields);
    /// Ends the build of everything made below the roots; the roots end it when `wake` is set.
    void Finish(bool wake);

    Object* ResolveReference(const Content::Node& node, const TypeInfo& expected) override;
    /// For a field that takes any engine object: a scene object by path, a component as
    /// `{ object: PATH, component: CLASS }`, or an asset by its resource name.
    Object* ResolveAnyObject(const Content::Node& node);
    /// The scene object a path or name gives, or a template of the content folder; null when none.
    [[nodiscard]] SceneObject* FindObject(const Content::Node& node);
    [[nodiscard]] SceneObject* FindByPath(std::string_view path) const;
    [[nodiscard]] SceneObject* FindAnywhere(std::string_view name) const;

    Resources& resources;
    Content::IncludeResolver& includes;
    std::vector<PendingFields> pending;
    std::deque<Content::Node> expanded; // repeated copies whose texts were substituted
    std::vector<SceneObject*> unbuilt;  // every object made here, still without hooks
    std::vector<SceneObject*> tops;     // the roots of what is being built, for paths from the top
    SceneObject* current = nullptr;     // the object whose fields are being read
    AssetResolver assetResolver;
};

} // namespace Engine

/*
 * Turns a panel file into a live scene: a storage asset full of data nodes and a tree of objects
 * bound to them. The work runs in passes that depend on their order. All nodes are declared first,
 * then their fields are read, so a field can refer to a node declared further down. The asset is
 * then closed for authoring, the file's objects are built under a generated root with node names
 * resolved through the same scopes, and the root's panel is filled in before the objects come
 * alive.
 */
#include "ui/binding/manager/PanelFormat.h"

#include "engine/app/Application.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Resources.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Codecs.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Raycaster.h"
#include "ui/binding/core/UiDataStorageAsset.h"
#include "ui/binding/input/GraphicRaycaster.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/binding/manager/UiPanel.h"
#include "ui/binding/populators/UiListPopulator.h"

#include <deque>
#include <fmt/format.h>
#include <map>

namespace Torvane::Ui {

namespace {

using Engine::Content::Node;

// Registration happens as a side effect of initialising this constant; nothing reads its value. It
// ties the scene name prefix and the panel folder to `PanelFormat::Build`.
[[maybe_unused]] const bool registered = Engine::Resources::AddSceneFormat(
    {UiManager::PanelScenePrefix, PanelFormat::Folder, &PanelFormat::Build});

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The size test must come first, as `std::equal` reads as many characters of `b` as `a` has.
    // The casts are needed because `std::tolower` is undefined for negative values, which a plain
    // `char` outside ASCII can have.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

/// The names of one level of declarations: the panel's, or a cell's nested ones.
struct Scope {
    std::string name; // the cell's key; empty for the panel
    // The next scope outwards, null for the panel's own; `ResolveNode` climbs along it.
    const Scope* parent = nullptr;
    std::vector<std::pair<std::string, UiDataStorageNode*>> names;

    [[nodiscard]] UiDataStorageNode* Find(std::string_view key) const {
        for (const auto& [each, node] : names)
            if (each == key)
                return node;
        return nullptr;
    }
};

/// Remembers whether a field asked for a reference, and of what class, and answers `answer`.
class ProbeContext final : public Engine::ReadContext {
public:
    Engine::Object* ResolveReference(const Node&, const Engine::TypeInfo& expected) override {
        // `asked` stays null when a codec never requests a reference, which is how
        // `DefaultPanelFields` tells references from plain values.
        asked = &expected;
        return answer;
    }
    const Engine::TypeInfo* asked = nullptr;
    Engine::Object* answer = nullptr;
};

// Holds the state of a single build. Declarations are kept as pointers into `file`, so the file
// has to outlive the build. Checks throughout rely on `Fail` not returning: the lines after them
// use what was just tested.
class PanelBuilder {
public:
    PanelBuilder(Engine::ObjectBuilder& objectBuilder, const Node& panelFile, Engine::Scene& target)
        : builder(objectBuilder), file(panelFile), scene(target),
          resources(Engine::Application::Current().GetResources()) {}

    void Build() {
        CheckKeys();
        asset = &Engine::DataAsset::Create<UiDataStorageAsset>();
        asset->SetName(scene.Name());
        if (const Node* nodes = file.Find("nodes"))
            Declare(*nodes, scopes.emplace_back(), nullptr);
        // Starts only when every scope is complete; reading fields while declaring would miss
        // nodes that come later in the file.
        for (const Pending& each : pending)
            ReadNode(each);
        asset->EndAuthoring();
        const Node root = RootObject();
        builder.SetAssetResolver(
            [this](const Node& name, const Engine::TypeInfo& expected, Engine::SceneObject* at) {
                return ResolveFromObject(name, expected, at);
            });
        Engine::SceneObject& made = builder.BuildUnbuilt(root, scene, nullptr);
        // Done between building and `EndBuild`, so the panel has its storage, canvases and
        // raycasters by the time the objects come alive.
        Complete(made);
        made.EndBuild();
    }

private:
    // A declared node whose fields are still to be read, with the scope its references start from.
    struct Pending {
        UiDataStorageNode* node;
        const Node* declaration;
        const Scope* scope;
    };

    /// Node references from node fields: nodes by name in the scope and outwards, other assets from
    /// the content folder, templates for objects.
    class NodeContext final : public Engine::ReadContext {
    public:
        NodeContext(PanelBuilder& owner, const Scope& at) : panel(owner), scope(at) {}
        Engine::Object* ResolveReference(const Node& node, const Engine::TypeInfo& expected) override {
            if (node.IsNull() || node.Text().empty())
                return nullptr;
            // Nodes take precedence over content assets of the same name. A node with the right
            // name but the wrong class fails inside `ResolveNode` rather than falling through to
            // the assets.
            if (expected.IsA(UiDataStorageNode::StaticType()))
                if (Engine::Object* found = panel.ResolveNode(node, expected, &scope))
                    return found;
            return panel.ResolveAsset(node, expected);
        }

    private:
        PanelBuilder& panel;
        const Scope& scope;
    };

    void CheckKeys() const {
        if (!file.IsMapping())
            file.Fail("a panel is a mapping of its nodes and its objects");
        // Unknown keys are errors, so a misspelt "node" is reported at its place in the file
        // instead of yielding a panel without data.
        for (const auto& [key, value] : file.Entries())
            if (key != "nodes" && key != "objects" && key != "sortingOrder")
                value.Fail(fmt::format(
                    "unknown key '{}' of a panel; it takes nodes, objects and sortingOrder", key));
    }

    static const Engine::TypeInfo& NodeClass(const Node& name) {
        const Engine::TypeInfo* type = nullptr;
        // The registry's own error is reported again through `name`, which adds the place in the
        // file.
        try {
            type = Engine::TypeRegistry::Instance().Find(name.Text());
        } catch (const Engine::ArgumentError& error) {
            name.Fail(error.what());
        }
        if (!type)
            name.Fail(fmt::format("unknown class '{}'", name.Text()));
        if (!type->IsA(UiDataStorageNode::StaticType()))
            name.Fail(fmt::format("{} is not a class of data node", name.Text()));
        if (!type->CanCreate())
            name.Fail(fmt::format("{} is abstract and cannot be declared", name.Text()));
        return *type;
    }

    // Creates the nodes of one level and, through recursion, those of the cells inside it, without
    // reading any fields. `cell` is the cell that owns the level, null for the panel's.
    void Declare(const Node& declarations, Scope& scope, UiDataStorageNodeCell* cell) {
        if (!declarations.IsMapping())
            declarations.Fail("nodes are a mapping of name to class, or to class and fields");
        for (const auto& [key, declaration] : declarations.Entries()) {
            // Names need to be unique within one level only: two cells may each have a "Title",
            // and a cell may reuse a name of the panel.
            if (scope.Find(key))
                declaration.Fail(fmt::format("a second node named '{}'", key));
            // Both forms are accepted: `Title: SomeClass` directly, or a mapping whose "class"
            // entry names the class beside the fields.
            const Node& className = declaration.IsMapping() ? declaration.At("class") : declaration;
            auto& node = static_cast<UiDataStorageNode&>(Engine::DataAsset::Create(NodeClass(className)));
            node.SetName(key);
            node.SetIdentifier(key);
            // The asset receives the nodes of every level, while the cell below gets just its
            // direct ones.
            asset->AddAuthoredNode(node);
            scope.names.emplace_back(key, &node);
            if (cell)
                cell->AddComponent(node);
            pending.push_back({&node, &declaration, &scope});
            if (const Node* nested = declaration.IsMapping() ? declaration.Find("nodes") : nullptr) {
                auto* inner = dynamic_cast<UiDataStorageNodeCell*>(&node);
                if (!inner)
                    nested->Fail(
                        fmt::format("only cells hold nodes, and {} is a {}", key, node.Type().Name()));
                // The child scope is recorded for its cell, so that `ResolveFromObject` can get
                // from a populator's cell to the names inside it.
                Scope& child = scopes.emplace_back(Scope{key, &scope, {}});
                cellScopes[inner] = &child;
                Declare(*nested, child, inner);
            }
        }
    }

    void ReadNode(const Pending& entry) {
        UiDataStorageNode& node = *entry.node;
        const Engine::TypeInfo& type = node.Type();
        std::vector<std::string> written;
        if (entry.declaration->IsMapping()) {
            NodeContext context(*this, *entry.scope);
            for (const auto& [key, value] : entry.declaration->Entries()) {
                // Both were dealt with in `Declare` and are not fields of the node.
                if (key == "class" || key == "nodes")
                    continue;
                const Engine::FieldInfo* field = type.FindField(key);
                if (!field)
                    value.Fail(fmt::format("{} has no field '{}'", type.Name(), key));
                field->codec->Read(field->address(static_cast<Engine::Object*>(&node)), value, context);
                // Recorded under the field's own name, which is what `DefaultPanelFields` compares
                // with, and whatever the value: a reference written as null stays null and gets no
                // default.
                written.push_back(field->name);
            }
        }
        // Must follow the loop above, since the defaults go to the fields that are missing from
        // `written`.
        if (type.IsA(UiDataStorageNodePanel::StaticType()))
            DefaultPanelFields(node, written, *entry.scope);
        node.OnLoaded(); // as for any asset read from content
    }

    /// A reference of the panel data that is not written names the node of the same name.
    void DefaultPanelFields(UiDataStorageNode& node, const std::vector<std::string>& written,
                            const Scope& scope) {
        // Fields are tried out on a throwaway object, so whatever a codec makes of a bare name
        // never reaches the real node.
        const std::unique_ptr<Engine::Object> scratch = node.Type().Create();
        node.Type().ForEachField([&](const Engine::FieldInfo& field) {
            if (std::find(written.begin(), written.end(), field.name) != written.end())
                return;
            // The first read is made with a null answer, just to learn the class asked for. For a
            // field `tipText` and a node "TipText" of a matching class, the second read gets that
            // node as the answer and stores it in the real object.
            ProbeContext probe;
            const Node name = Node::MakeScalar(field.name, file.GetLocation());
            try {
                field.codec->Read(field.address(scratch.get()), name, probe);
            } catch (const Engine::Error&) {
                // not a single reference
            }
            if (!probe.asked || !probe.asked->IsA(UiDataStorageNode::StaticType()))
                return;
            // Looks only at the level where the panel data is declared, not outwards or into
            // cells. Without a match the field keeps the value it was created with.
            for (const auto& [key, candidate] : scope.names)
                if (SameIgnoringCase(key, field.name) && candidate->Type().IsA(*probe.asked)) {
                    probe.answer = candidate;
                    field.codec->Read(field.address(static_cast<Engine::Object*>(&node)), name, probe);
                    return;
                }
        });
    }

    Engine::Object* ResolveAsset(const Node& node, const Engine::TypeInfo& expected) {
        const std::string& text = node.Text();
        Engine::Object* found = nullptr;
        // Objects and components come out of a template: the file names the template, and a
        // component is taken from its root object.
        if (expected.IsA(Engine::SceneObject::StaticType()) ||
            expected.IsA(Engine::Component::StaticType())) {
            Engine::SceneObject* root = resources.LoadTemplate(text, node.GetLocation());
            // The null test comes first, so a template that was not found reaches the failure
            // below instead of being asked for a component.
            found = !root || expected.IsA(Engine::SceneObject::StaticType())
                        ? static_cast<Engine::Object*>(root)
                        : root->GetComponent(expected);
        } else {
            found = resources.Load(text, expected);
        }
        if (!found)
            node.Fail(fmt::format("no node or {} named '{}'", expected.Name(), text));
        return found;
    }

    /// A node by name: in `scope` and outwards; else as "Cell/Name"; else the only one of that name
    /// in any cell. Null when there is none.
    Engine::Object* ResolveNode(const Node& name, const Engine::TypeInfo& expected, const Scope* scope) {
        const std::string& text = name.Text();
        UiDataStorageNode* found = nullptr;
        // The nearest scope wins, so inside a cell its own "Title" hides the panel's.
        for (const Scope* at = scope; at && !found; at = at->parent)
            found = at->Find(text);
        if (!found)
            found = FindQualified(name);
        if (!found)
            return nullptr;
        // The name alone decides which node is meant; a class that does not fit is an error and
        // does not send the search further out.
        if (!found->Type().IsA(expected))
            name.Fail(
                fmt::format("the node '{}' is a {}, not a {}", text, found->Type().Name(), expected.Name()));
        return found;
    }

    // Searches the cells without regard to where the name was written. With a slash the first
    // match counts; without one the name must occur in a single cell.
    UiDataStorageNode* FindQualified(const Node& name) {
        const std::string& text = name.Text();
        const auto slash = text.rfind('/');
        std::vector<std::string> places;
        UiDataStorageNode* found = nullptr;
        for (const Scope& scope : scopes) {
            // The panel's scope has no name to qualify with, and `ResolveNode` has already covered
            // it on its way outwards.
            if (scope.name.empty())
                continue;
            if (slash != std::string::npos) {
                // For "Row/Title" the slash is at 3, so "Row" is compared with the cell's key and
                // "Title" is looked up in it. The key is the cell's own, not its path: a cell
                // "Row" nested in "List" is still written "Row/Title".
                if (text.compare(0, slash, scope.name) == 0)
                    if (UiDataStorageNode* match = scope.Find(std::string_view(text).substr(slash + 1)))
                        return match;
                continue;
            }
            if (UiDataStorageNode* match = scope.Find(text)) {
                found = match;
                places.push_back(scope.name + "/" + text);
            }
        }
        // With "Title" in both cells "Row" and "Header", the error lists "Row/Title" and
        // "Header/Title", the forms that can be written instead.
        if (places.size() > 1)
            name.Fail(fmt::format("'{}' names nodes of several cells; write one of {}", text,
                                  fmt::join(places, ", ")));
        return found;
    }

    /// Populator fields: names are looked up from the cell the object lies in, if any.
    Engine::Object* ResolveFromObject(const Node& name, const Engine::TypeInfo& expected,
                                      Engine::SceneObject* at) {
        // Data nodes are the only thing resolved here; for other classes the answer is null.
        if (!expected.IsA(UiDataStorageNode::StaticType()))
            return nullptr;
        const Scope* scope = &scopes.front();
        // Climbs from the object itself to the nearest cell populator whose cell has a scope. A
        // populator without cell data at this moment is passed over and the climb goes on.
        for (Engine::Transform* each = at ? &at->GetTransform() : nullptr; each; each = each->Parent()) {
            const auto* cellPopulator = each->GetSceneObject().GetComponent<UiCellPopulator>();
            if (UiDataStorageNodeCell* cell = cellPopulator ? cellPopulator->CellData() : nullptr)
                if (const auto found = cellScopes.find(cell); found != cellScopes.end()) {
                    scope = found->second;
                    break;
                }
        }
        return ResolveNode(name, expected, scope);
    }

    [[nodiscard]] Node Scalar(std::string text) const {
        return Node::MakeScalar(std::move(text), file.GetLocation());
    }
    [[nodiscard]] Node Mapping() const { return Node::MakeMapping(file.GetLocation()); }

    /// The root the loader adds: canvas, scaler, raycaster, panel and storage, over the file's objects
    /// and the scene's own event system.
    [[nodiscard]] Node RootObject() const {
        // Generated nodes carry the file's location, so an error in one of them still points to
        // the panel file.
        const Location where = file.GetLocation();
        Node canvas = Mapping();
        if (const Node* order = file.Find("sortingOrder"))
            canvas.Add("sortingOrder", *order);
        Node resolution = Node::MakeSequence(where);
        resolution.Add(Scalar("1080"));
        resolution.Add(Scalar("1920"));
        Node scaler = Mapping();
        scaler.Add("referenceResolution", std::move(resolution));
        scaler.Add("screenMatchMode", Scalar("Expand"));
        Node components = Mapping();
        components.Add("RectTransform", Mapping());
        components.Add("Canvas", std::move(canvas));
        components.Add("CanvasScaler", std::move(scaler));
        components.Add("UiDataStorage", Mapping());
        components.Add("UiPanel", Mapping());
        // `Complete` leaves this raycaster out for that reason and adds only the other kinds.
        components.Add("GraphicRaycaster", Mapping()); // joins the panel by itself
        Node children = Node::MakeSequence(where);
        if (const Node* objects = file.Find("objects")) {
            if (!objects->IsSequence())
                objects->Fail("objects are a list");
            for (const Node& each : objects->Items())
                children.Add(each);
        }
        Node eventComponents = Mapping();
        eventComponents.Add("EventSystem", Mapping());
        Node events = Mapping();
        events.Add("name", Scalar("EventSystem"));
        events.Add("components", std::move(eventComponents));
        children.Add(std::move(events));
        Node root = Mapping();
        // The root is named after the panel, without the prefix: "uiscene_Shop" gives "Shop". The
        // scene name must be at least as long as the prefix, or `substr` throws.
        root.Add("name", Scalar(scene.Name().substr(std::string(UiManager::PanelScenePrefix).size())));
        root.Add("components", std::move(components));
        root.Add("children", std::move(children));
        return root;
    }

    /// Fills in what the objects can tell: the panel's storage, event system, canvases and
    /// raycasters, and each cell's populators.
    void Complete(Engine::SceneObject& root) const {
        // The storage and the panel are used without a null test because `RootObject` always puts
        // both on the root.
        root.GetComponent<UiDataStorage>()->SetAsset(asset);
        auto& panel = *root.GetComponent<UiPanel>();
        panel.SetDataStorage(root.GetComponent<UiDataStorage>());
        if (Engine::Transform* events = root.GetTransform().Find("EventSystem"))
            panel.SetEventSystem(events->GetSceneObject().GetComponent<Engine::EventSystem>());
        std::vector<Engine::Canvas*> canvases;
        root.GetComponentsInChildren(canvases, true);
        for (Engine::Canvas* each : canvases)
            panel.AddCanvas(*each);
        std::vector<Engine::Raycaster*> raycasters;
        root.GetComponentsInChildren(raycasters, true);
        for (Engine::Raycaster* each : raycasters)
            if (!dynamic_cast<GraphicRaycaster*>(each))
                panel.AddLegacyRaycaster(*each);
        std::vector<UiCellPopulator*> cells;
        root.GetComponentsInChildren(cells, true);
        for (UiCellPopulator* each : cells)
            if (each->CellElementList().empty())
                each->DeriveCellElementList();
    }

    using Location = Engine::Content::Location;

    Engine::ObjectBuilder& builder;
    const Node& file;
    Engine::Scene& scene;
    Engine::Resources& resources;
    UiDataStorageAsset* asset = nullptr;
    // A deque, because `Pending`, `cellScopes` and the `parent` links hold pointers to scopes
    // while nested cells append more; a vector would move them when it grows.
    std::deque<Scope> scopes; // the panel's first
    std::map<const UiDataStorageNodeCell*, const Scope*> cellScopes;
    std::vector<Pending> pending;
};

} // namespace

void PanelFormat::Build(Engine::ObjectBuilder& builder, const Node& file, Engine::Scene& scene) {
    PanelBuilder(builder, file, scene).Build();
}

} // namespace Torvane::Ui

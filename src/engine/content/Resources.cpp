/*
 * Turns names into assets, templates and scenes, building each asset or template on first request
 * and keeping it in `loaded` under its folded name. A YAML file is routed by its content: a
 * `class` key leads to a data asset, object keys to a template built in the template scene, and
 * the rest to the loaders. Scenes are built afresh on each call, though their parsed YAML is kept.
 * Asynchronous requests only queue their work, which CompleteDue runs in the Input stage of a
 * later frame. Standard loaders are copied at construction, so they must be registered before
 * then, while scene formats are looked up in the shared list on each search.
 */
#include "engine/content/Resources.h"

#include "engine/animation/AnimationClip.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/YamlReader.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Scene.h"
#include "engine/types/Codecs.h"
#include "engine/world/ModelAsset.h"

#include <fmt/format.h>

namespace Engine {

namespace {

using Content::Node;

/// Data assets refer to other assets by name, never to scene objects.
class AssetReadContext final : public ReadContext {
public:
    explicit AssetReadContext(Resources& owner) : resources(owner) {}
    // An empty reference is a valid null, while a name that finds nothing is an error at that
    // node. The code after each Fail uses the pointer just tested, so it relies on Fail not
    // returning.
    Object* ResolveReference(const Node& node, const TypeInfo& expected) override {
        if (node.IsNull() || node.Text().empty())
            return nullptr;
        // A field of an object or component class names a template. For a component class the
        // field receives the component on the template's root, not the root itself.
        if (expected.IsA(SceneObject::StaticType()) || expected.IsA(Component::StaticType())) {
            SceneObject* root = resources.LoadTemplate(node.Text(), node.GetLocation());
            if (!root)
                node.Fail(fmt::format("no template named '{}'", node.Text()));
            Object* found = expected.IsA(SceneObject::StaticType()) ? static_cast<Object*>(root)
                                                                    : root->GetComponent(expected);
            if (!found)
                node.Fail(fmt::format("template '{}' has no {}", node.Text(), expected.Name()));
            return found;
        }
        Object* asset = resources.Load(node.Text(), expected);
        if (!asset)
            node.Fail(fmt::format("no {} named '{}'", expected.Name(), node.Text()));
        return asset;
    }

private:
    Resources& resources;
};

// One of these three keys is required: a file with just `name` and `position` is not taken for a
// template.
bool IsObjectFile(const Node& node) {
    return node.IsMapping() && (node.Find("components") || node.Find("children") || node.Find("template"));
}

std::string LastSegment(std::string_view name) {
    const auto slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

/// What a loaded thing offers for a request of class `type`.
Object* AsRequested(Object* loaded, const TypeInfo& type) {
    if (!loaded)
        return nullptr;
    // Templates are stored as their root object, so a request for a component class is answered
    // from that root, with null if it has no such component.
    if (auto* root = dynamic_cast<SceneObject*>(loaded); root && type.IsA(Component::StaticType()))
        return root->GetComponent(type);
    // Callers such as LoadModelClip cast the answer statically, so an object of another class must
    // become null here.
    return loaded->Type().IsA(type) ? loaded : nullptr;
}

struct StandardLoader {
    const TypeInfo* type;
    Resources::Loader load;
    std::string folder;
};

// The list is created on the first call, so code that registers during static initialisation finds
// it ready in whatever order the files are initialised. The same holds for SceneFormats.
std::vector<StandardLoader>& StandardLoaders() {
    static std::vector<StandardLoader> loaders;
    return loaders;
}

std::vector<Resources::SceneFormat>& SceneFormats() {
    static std::vector<Resources::SceneFormat> formats;
    return formats;
}

} // namespace

bool Resources::AddSceneFormat(SceneFormat format) {
    // FindFormatScene compares the prefix with a folded name, so an upper case letter left in it
    // would never match.
    format.prefix = Content::ResourceIndex::KeyOf(format.prefix);
    SceneFormats().push_back(std::move(format));
    return true;
}

bool Resources::AddStandardLoader(const TypeInfo& type, Loader loader, std::string folder) {
    StandardLoaders().push_back({&type, std::move(loader), std::move(folder)});
    return true;
}

// Null while there is no result, and also when the result is something other than a scene.
Scene* LoadRequest::GetScene() const { return dynamic_cast<Scene*>(result.Get()); }

Resources::Resources(Application& application, std::filesystem::path contentRoot)
    : app(application), index(std::move(contentRoot)), includes(index),
      templates(application.TemplateScene()) {
    frameWork = app.AddFrameWork(FrameStage::Input, OwnerToken(), [this] { CompleteDue(); });
    for (const StandardLoader& standard : StandardLoaders())
        loaders.push_back({standard.type, standard.load, standard.folder});
}

// The registered callback captures `this`, so it must be removed before the object is gone.
Resources::~Resources() { app.RemoveFrameWork(FrameStage::Input, frameWork); }

// The name as given wins over the one with a folder added. For a loader whose folder is "sounds",
// "click" is tried first as "click", then as "sounds/click".
Object* Resources::Load(std::string_view name, const TypeInfo& type) {
    if (Object* found = LoadExact(name, type))
        return found;
    // Assets of a class with a folder of its own may be named without it; the folder is tried once.
    for (const LoaderEntry& loader : loaders)
        if (!loader.folder.empty() && loader.type->IsA(type))
            if (Object* found = LoadExact(loader.folder + "/" + std::string(name), type))
                return found;
    return nullptr;
}

Object* Resources::LoadExact(std::string_view name, const TypeInfo& type) {
    const std::string key = Content::ResourceIndex::KeyOf(name);
    if (auto cached = loaded.find(key); cached != loaded.end())
        return AsRequested(cached->second.Get(), type);
    Object* made = LoadFromFiles(name, type);
    // Only successes are stored, so a name that gave null is looked up again on the next request.
    // What is stored is the whole object, before it is narrowed to `type`: a later request for
    // another component of the same template is served from the same entry.
    if (made)
        loaded[key] = Ref<Object>(made);
    return AsRequested(made, type);
}

// "people/recruit#walk" is the clip "walk" stored with the model "people/recruit", so that animator
// controllers can play the clips that models carry.
Object* Resources::LoadModelClip(std::string_view name, const TypeInfo& type) {
    const std::size_t hash = name.find('#');
    if (!AnimationClip::StaticType().IsA(type))
        return nullptr;
    // For "people/recruit#walk" the hash is at 14, so characters 0 to 13 name the model and those
    // from 15 on name the clip. LoadFromFiles comes here only when there is a '#', so `hash` is a
    // real position.
    auto* model = static_cast<ModelAsset*>(Load(name.substr(0, hash), ModelAsset::StaticType()));
    const ModelClip* clip = model ? model->Get().FindClip(name.substr(hash + 1)) : nullptr;
    return clip ? &AnimationClip::FromModelClip(*clip) : nullptr;
}

Object* Resources::LoadFromFiles(std::string_view name, const TypeInfo& type) {
    if (name.find('#') != std::string_view::npos)
        return LoadModelClip(name, type);
    // A YAML file settles the name: each branch below returns, and files of other kinds with the
    // same name are not tried even if the answer is null. ReadYaml cannot give null here, as the
    // index has just found the same name and kind.
    if (const Content::Resource* file = index.Find(name, Content::ResourceKind::Yaml)) {
        const Node& node = *ReadYaml(name);
        // Tested before the object keys, so a data asset may have a field called `children` or
        // `template`.
        if (node.IsMapping() && node.Find("class"))
            return LoadDataAsset(*file, node, type);
        if (IsObjectFile(node))
            return LoadTemplate(name);
        return LoadWithLoader(*file, type);
    }
    for (auto kind :
         {Content::ResourceKind::Sprite, Content::ResourceKind::Table, Content::ResourceKind::Font})
        if (const Content::Resource* other = index.Find(name, kind))
            if (Object* made = LoadWithLoader(*other, type))
                return made;
    return nullptr;
}

std::vector<Object*> Resources::LoadAll(std::string_view folder, const TypeInfo& type) {
    std::vector<Object*> result;
    // Files that offer nothing of `type` are left out of the result, but a template among them is
    // still built and cached on the way.
    for (const Content::Resource* file : index.List(folder))
        if (Object* object = Load(file->name, type))
            result.push_back(object);
    return result;
}

std::shared_ptr<LoadRequest> Resources::LoadAsync(std::string_view name, const TypeInfo& type) {
    auto request = std::make_shared<LoadRequest>();
    // The name is copied because the caller's text may be gone by the time the work runs. The type
    // is held by reference and must outlive the request.
    pending.push_back({request, [this, name = std::string(name), &type] { return Load(name, type); },
                       app.GetTime().frameCount});
    return request;
}

SceneObject* Resources::LoadTemplate(std::string_view shortName, const Content::Location& where) {
    // Templates are named by their path, or by their name alone when they lie in "templates/".
    const std::string inTemplates = "templates/" + std::string(shortName);
    // A file at the given path wins; otherwise "Gate" becomes "templates/Gate". `name` may be a
    // view into `inTemplates`, so that string has to live as long as it.
    const bool direct = index.Find(shortName, Content::ResourceKind::Yaml) != nullptr;
    const std::string_view name = direct ? shortName : std::string_view(inTemplates);
    // The key comes from the resolved name, so "Gate" and "templates/Gate" share one cached
    // template.
    const std::string key = Content::ResourceIndex::KeyOf(name);
    if (auto cached = loaded.find(key); cached != loaded.end())
        return dynamic_cast<SceneObject*>(cached->second.Get());
    if (!index.Find(name, Content::ResourceKind::Yaml))
        return nullptr;
    // Held until the function returns, so templates loaded while this one is being built are
    // entered within its scope. A cached template returns earlier and does not enter at all.
    const auto scope = includes.Enter(name, where);
    const Node& node = *ReadYaml(name);
    if (!IsObjectFile(node))
        node.Fail(fmt::format("'{}' is not a template: it has no components, children or template", name));
    // A template that fails to build leaves none of its objects behind.
    const std::size_t rootsBefore = templates.Roots().size();
    try {
        ObjectBuilder builder(*this, includes);
        SceneObject& root = builder.BuildUnbuilt(node, templates, nullptr);
        loaded[key] = Ref<Object>(&root);
        return &root;
    } catch (...) {
        // A copy, since destroying roots may change the scene's own list during the loop.
        const std::vector<SceneObject*> roots = templates.Roots();
        for (std::size_t i = rootsBefore; i < roots.size(); ++i)
            app.DestroyImmediate(*roots[i]);
        throw;
    }
}

// The answer points into `parsed`, and callers keep it while further files are read, as when a
// template uses another. The container must therefore leave its elements in place when new ones
// are added.
const Node* Resources::ReadYaml(std::string_view name) {
    const std::string key = Content::ResourceIndex::KeyOf(name);
    if (auto cached = parsed.find(key); cached != parsed.end())
        return &cached->second;
    const Content::Resource* file = index.Find(name, Content::ResourceKind::Yaml);
    if (!file)
        return nullptr;
    return &parsed.emplace(key, Content::YamlReader::Read(file->path)).first->second;
}

Object* Resources::LoadDataAsset(const Content::Resource& file, const Node& node, const TypeInfo& type) {
    const Node& className = node.At("class");
    const TypeInfo* assetType = TypeRegistry::Instance().Find(className.Text());
    if (!assetType || !assetType->IsA(DataAsset::StaticType()))
        className.Fail(fmt::format("'{}' is not a class of data asset", className.Text()));
    // A class unrelated to the requested one is turned away before an asset is created.
    if (!assetType->IsA(type) && !type.IsA(*assetType))
        return nullptr;
    auto& asset = static_cast<DataAsset&>(*app.Objects().Adopt(assetType->Create()));
    asset.SetName(LastSegment(file.name));
    AssetReadContext context(*this);
    try {
        // Fields are read in the order of the file's entries, and an unknown key is an error
        // rather than being ignored, which catches misspelt fields.
        for (const auto& [key, value] : node.Entries()) {
            if (key == "class")
                continue;
            const FieldInfo* field = assetType->FindField(key);
            if (!field)
                value.Fail(fmt::format("{} has no field '{}'", assetType->Name(), key));
            field->codec->Read(field->address(static_cast<Object*>(&asset)), value, context);
        }
    } catch (...) {
        app.Objects().Release(asset.Handle()); // never enabled, so no hook to run
        throw;
    }
    // The hook runs once all the fields in the file are read, and before the asset is enabled.
    app.Guard("asset load hook", [&] { asset.OnLoaded(); });
    asset.Enable();
    return &asset;
}

Object* Resources::LoadWithLoader(const Content::Resource& file, const TypeInfo& type) {
    // Loaders are asked in order of registration, standard ones first, and the first non-null
    // answer wins. The class test goes both ways, so a request for a derived class also reaches a
    // loader of its base; AsRequested then checks what was really made.
    for (const LoaderEntry& loader : loaders)
        if (loader.type->IsA(type) || type.IsA(*loader.type))
            if (Object* made = loader.load(*this, file))
                return made;
    return nullptr;
}

void Resources::RegisterLoader(const TypeInfo& type, Loader loader, std::string folder) {
    loaders.push_back({&type, std::move(loader), std::move(folder)});
}

const Content::Resource* Resources::FindFormatScene(std::string_view name, const SceneFormat*& format) {
    // By the scene's name ("uiscene_shop"), or by the file's own name ("panels/shop").
    const std::string key = Content::ResourceIndex::KeyOf(name);
    for (const SceneFormat& each : SceneFormats()) {
        const std::string folder = Content::ResourceIndex::KeyOf(each.folder) + "/";
        std::string file;
        // The name must be longer than the prefix, as the prefix alone names no file. With prefix
        // "uiscene_" and folder "panels", "uiscene_shop" becomes "panels/shop".
        if (key.size() > each.prefix.size() && key.starts_with(each.prefix))
            file = folder + key.substr(each.prefix.size());
        else if (key.starts_with(folder))
            file = key;
        if (const auto* found = file.empty() ? nullptr : index.Find(file, Content::ResourceKind::Yaml)) {
            format = &each;
            return found;
        }
    }
    return nullptr;
}

// Searches from the most specific to the loosest: scene formats, the exact path, the "scenes/"
// folder, then any YAML file with that last segment. In the last step the first match in key order
// wins, so "shop" can find "levels/shop".
const Content::Resource* Resources::FindScene(std::string_view name) {
    const SceneFormat* format = nullptr;
    if (const Content::Resource* file = FindFormatScene(name, format))
        return file;
    auto isScene = [this](const Content::Resource* file) {
        const Node* node = file ? ReadYaml(file->name) : nullptr;
        return node && node->IsMapping() && node->Find("objects");
    };
    for (const std::string& candidate : {std::string(name), "scenes/" + std::string(name)})
        if (const auto* file = index.Find(candidate, Content::ResourceKind::Yaml); isScene(file))
            return file;
    const std::string wanted = Content::ResourceIndex::KeyOf(name);
    // `isScene` comes last because it parses the file; this way only files with the right name are
    // read.
    for (const Content::Resource* file : index.List(""))
        if (file->kind == Content::ResourceKind::Yaml && LastSegment(file->key) == wanted && isScene(file))
            return file;
    return nullptr;
}

bool Resources::HasScene(std::string_view name) { return FindScene(name) != nullptr; }

Scene& Resources::LoadScene(std::string_view name) {
    const Content::Resource* file = FindScene(name);
    if (!file)
        throw KeyNotFoundError(fmt::format("There is no scene '{}' in the content", name));
    // FindScene gives only the file, so the format is looked up again; it stays null for an
    // ordinary scene file.
    const SceneFormat* format = nullptr;
    (void)FindFormatScene(name, format);
    // Both "uiscene_shop" and "panels/shop" give the same scene name: with the file "panels/Shop"
    // and prefix "uiscene_" it is "uiscene_Shop".
    Scene& scene = app.CreateScene((format ? format->prefix : std::string()) + LastSegment(file->name));
    scene.SetPath(file->name);
    try {
        ObjectBuilder builder(*this, includes);
        if (format)
            format->build(builder, *ReadYaml(file->name), scene);
        else
            builder.BuildScene(*ReadYaml(file->name), scene);
    } catch (...) {
        // The application already holds the new scene, so a half-built one has to be unloaded
        // before the error goes on.
        app.UnloadScene(scene);
        throw;
    }
    return scene;
}

std::shared_ptr<LoadRequest> Resources::LoadSceneAsync(std::string_view name) {
    auto request = std::make_shared<LoadRequest>();
    pending.push_back({request,
                       [this, name = std::string(name)]() -> Object* {
                           // Existence is checked when the work runs, not when it is queued. A
                           // missing scene gives a null result here, where LoadScene would throw.
                           return FindScene(name) ? &LoadScene(name) : nullptr;
                       },
                       app.GetTime().frameCount});
    return request;
}

std::shared_ptr<LoadRequest> Resources::UnloadSceneAsync(Scene& scene) {
    // The unloading is requested at once; only the completion waits for a later frame, and its
    // result is null.
    app.UnloadScene(scene);
    auto request = std::make_shared<LoadRequest>();
    pending.push_back({request, [] { return static_cast<Object*>(nullptr); }, app.GetTime().frameCount});
    return request;
}

void Resources::CompleteDue() {
    const std::uint64_t frame = app.GetTime().frameCount;
    std::vector<Pending> due;
    std::erase_if(pending, [&](Pending& entry) {
        // A request queued in frame 7 is held back during frame 7 and completes in frame 8 at the
        // earliest, which leaves the caller time to attach to `Completed`.
        if (entry.frame >= frame)
            return false;
        due.push_back(std::move(entry));
        return true;
    });
    // Runs from a separate list because the work and the handlers may queue new requests, which
    // would change `pending` during the loop.
    for (Pending& entry : due) {
        Object* result = nullptr;
        app.Guard("asynchronous load", [&] { result = entry.work(); });
        // The result and `done` are set before the handlers are invoked, so they see a finished
        // request.
        entry.request->result = Ref<Object>(result);
        entry.request->done = true;
        app.Guard("load completion", [&] { entry.request->Completed.Invoke(*entry.request); });
    }
}

} // namespace Engine

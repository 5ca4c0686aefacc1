#pragma once

#include "engine/base/Event.h"
#include "engine/content/IncludeResolver.h"
#include "engine/content/Node.h"
#include "engine/content/ResourceIndex.h"
#include "engine/object/Ref.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Application;
class ObjectBuilder;
class Scene;
class SceneObject;

/// A load that completes on a later frame, never inside the call that asked for it.
class LoadRequest {
public:
    [[nodiscard]] bool IsDone() const { return done; }
    /// The loaded object, or null when there was none of that name.
    [[nodiscard]] Object* Result() const { return result.Get(); }
    /// The loaded scene, for scene loads.
    [[nodiscard]] Scene* GetScene() const;
    /// Raised once, when the request completes.
    Event<LoadRequest&> Completed;

private:
    friend class Resources;
    Ref<Object> result;
    bool done = false;
};

/// The content folder: everything authored, loaded by name and class. Names ignore case and are
/// paths under the folder without extension ("templates/Gate"). Loaded things are kept for the run.
/// A name with nothing behind it gives none.
class Resources {
public:
    /// Makes an asset of a class that has its own file format (models, sounds, sprites) from its file.
    using Loader = std::function<Object*(Resources& resources, const Content::Resource& file)>;

    Resources(Application& application, std::filesystem::path contentRoot);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    [[nodiscard]] const Content::ResourceIndex& Index() const { return index; }
    [[nodiscard]] const std::filesystem::path& Root() const { return index.Root(); }

    /// A template's root (a scene object, never woken), the component of class `type` on a template's
    /// root, a data asset, or an asset of a registered loader. Null when there is none.
    Object* Load(std::string_view name, const TypeInfo& type);
    template <typename T>
    T* Load(std::string_view name) {
        return static_cast<T*>(Load(name, T::StaticType()));
    }
    /// Everything of class `type` in a folder and below it, ordered by name.
    std::vector<Object*> LoadAll(std::string_view folder, const TypeInfo& type);
    template <typename T>
    std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> result;
        for (Object* object : LoadAll(folder, T::StaticType()))
            result.push_back(static_cast<T*>(object));
        return result;
    }
    /// Load, completed on a later frame.
    std::shared_ptr<LoadRequest> LoadAsync(std::string_view name, const TypeInfo& type);

    /// A template root by name, for builders; `where` is the include that asks for it.
    SceneObject* LoadTemplate(std::string_view name, const Content::Location& where = {});
    /// The parsed text of a YAML resource, kept for the run; null when there is none.
    const Content::Node* ReadYaml(std::string_view name);

    [[nodiscard]] bool HasScene(std::string_view name);
    /// Loads a scene beside the others, at once; its hooks run inside this call. Throws
    /// KeyNotFoundError when there is no scene of that name.
    Scene& LoadScene(std::string_view name);
    /// Loads a scene beside the others on a later frame; the request's scene is null when there is
    /// none of that name. Start hooks of the scene run after the completion callbacks.
    std::shared_ptr<LoadRequest> LoadSceneAsync(std::string_view name);
    /// Unloads a scene now and completes the request on the next frame.
    std::shared_ptr<LoadRequest> UnloadSceneAsync(Scene& scene);

    void RegisterLoader(const TypeInfo& type, Loader loader, std::string folder = {});

    /// A loader that every content folder has, registered from the source file of its asset class
    /// while the program starts: `static const bool registered = Resources::AddStandardLoader(...)`.
    /// Assets of that class may be named without `folder`: "people/recruit" for "models/people/recruit".
    static bool AddStandardLoader(const TypeInfo& type, Loader loader, std::string folder = {});

    /// Scenes written in a format of their own: the scene `prefix` + name is the YAML file `folder`/name,
    /// which `build` turns into objects of `scene` with the builder it is given. Registered while the
    /// program starts, like the standard loaders.
    struct SceneFormat {
        std::string prefix;
        std::string folder;
        std::function<void(ObjectBuilder& builder, const Content::Node& file, Scene& scene)> build;
    };
    static bool AddSceneFormat(SceneFormat format);

private:
    struct Pending {
        std::shared_ptr<LoadRequest> request;
        std::function<Object*()> work;
        std::uint64_t frame;
    };

    Object* LoadDataAsset(const Content::Resource& file, const Content::Node& node, const TypeInfo& type);
    Object* LoadWithLoader(const Content::Resource& file, const TypeInfo& type);
    Object* LoadModelClip(std::string_view name, const TypeInfo& type);
    [[nodiscard]] const Content::Resource* FindScene(std::string_view name);
    /// The file of a scene of a registered format, and the format; null when `name` is none of those.
    [[nodiscard]] const Content::Resource* FindFormatScene(std::string_view name, const SceneFormat*& format);
    void CompleteDue();

    Application& app;
    Content::ResourceIndex index;
    Content::IncludeResolver includes;
    Scene& templates;
    std::map<std::string, Content::Node> parsed;
    std::map<std::string, Ref<Object>> loaded;
    struct LoaderEntry {
        const TypeInfo* type;
        Loader load;
        std::string folder;
    };
    Object* LoadExact(std::string_view name, const TypeInfo& type);
    Object* LoadFromFiles(std::string_view name, const TypeInfo& type);
    std::vector<LoaderEntry> loaders;
    std::vector<Pending> pending;
    SubscriptionId frameWork = 0;
};

} // namespace Engine

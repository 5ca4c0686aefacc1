#pragma once

#include "core/execution/EngineBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/types/Codecs.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Template {

/// The platforms a build of the game runs on.
enum class RuntimePlatform { Linux = 0, Android = 1, IPhone = 2, Windows = 3, MacOs = 4 };

/// Keeps, among several splash pictures, the one made for the running platform: every other linked
/// picture is hidden, and the default too when one matched.
class PlatformSplashSelector : public Torvane::EngineBehaviour {
    VANTREL_TYPE(PlatformSplashSelector, Torvane::EngineBehaviour)
public:
    struct PlatformSplashObjectLink {
        RuntimePlatform runtimePlatform = RuntimePlatform::Linux;
        Engine::Ref<Engine::SceneObject> splashObject;
        static void Describe(Engine::RecordBuilder<PlatformSplashObjectLink>& record);
    };

    /// The platform of this build.
    [[nodiscard]] static RuntimePlatform CurrentPlatform();

    void OnCreated() override;
    /// Hides what `platform` does not use.
    void Select(RuntimePlatform platform);

    std::vector<PlatformSplashObjectLink> platformSplashObjectLinks;
    Engine::Ref<Engine::SceneObject> defaultSplashObject;

private:
    static void Describe(Engine::TypeBuilder<PlatformSplashSelector>& type);
};

} // namespace Template

/*
 * Hides splash objects as the component is created: OnCreated passes the platform fixed at compile
 * time to Select, which turns off what that platform does not need.
 */
#include "template/splash/PlatformSplashSelector.h"

#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

VANTREL_ENUM(Template::RuntimePlatform, Linux, Android, IPhone, Windows, MacOs)
VANTREL_REGISTER(Template::PlatformSplashSelector)

namespace Template {

void PlatformSplashSelector::PlatformSplashObjectLink::Describe(
    Engine::RecordBuilder<PlatformSplashObjectLink>& record) {
    record.Field("runtimePlatform", &PlatformSplashObjectLink::runtimePlatform)
        .Field("splashObject", &PlatformSplashObjectLink::splashObject);
}

void PlatformSplashSelector::Describe(Engine::TypeBuilder<PlatformSplashSelector>& type) {
    type.Field("platformSplashObjectLinks", &PlatformSplashSelector::platformSplashObjectLinks)
        .Field("defaultSplashObject", &PlatformSplashSelector::defaultSplashObject);
}

// The preprocessor leaves one return in the build, so the answer cannot change at run time; a
// target that matches none of the tests counts as Linux.
RuntimePlatform PlatformSplashSelector::CurrentPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(_WIN32)
    return RuntimePlatform::Windows;
#elif defined(__APPLE__)
    return RuntimePlatform::MacOs;
#else
    return RuntimePlatform::Linux;
#endif
}

void PlatformSplashSelector::OnCreated() {
    EngineBehaviour::OnCreated();
    Select(CurrentPlatform());
}

// Objects are switched off here and not on, so the picture to keep must already be active. With
// links Android to A and Windows to W, Windows hides A and the default; Linux hides A and W and
// leaves the default.
void PlatformSplashSelector::Select(RuntimePlatform platform) {
    bool matched = false;
    for (const PlatformSplashObjectLink& link : platformSplashObjectLinks) {
        if (link.runtimePlatform == platform) {
            matched = true;
            continue;
        }
        if (Engine::SceneObject* splash = link.splashObject.Get())
            splash->SetActive(false);
    }
    if (matched)
        if (Engine::SceneObject* fallback = defaultSplashObject.Get())
            fallback->SetActive(false);
}

} // namespace Template

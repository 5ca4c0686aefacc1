#include "core/config/ApplicationHelper.h"

#include "core/config/ApplicationContext.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/base/Version.h"
#include "engine/content/Resources.h"

namespace Torvane {

ApplicationConfiguration& ApplicationHelper::LoadConfiguration() {
    const std::string name = ResourcesPath::Manipulator::GetAsString(AssetResourcesPath());
    auto* loaded = Engine::Application::Current().GetResources().Load<ApplicationConfiguration>(name);
    if (!loaded)
        throw Engine::KeyNotFoundError("Failed to load application-configuration '" + name + "'.");
    return *loaded;
}

ApplicationConfiguration& ApplicationHelper::Configuration() {
    if (!ApplicationContext::Exists())
        return LoadConfiguration();
    ApplicationContext& context = ApplicationContext::Current();
    if (auto* kept = dynamic_cast<ApplicationConfiguration*>(context.configuration.Get()))
        return *kept;
    ApplicationConfiguration& loaded = LoadConfiguration();
    context.configuration = Engine::Ref<Engine::DataAsset>(loaded);
    return loaded;
}

std::string ApplicationHelper::BundleIdentifier() {
    return ApplicationContext::Exists() ? ApplicationContext::Current().BundleIdentifier()
                                        : "org.vantrel.game";
}

std::string ApplicationHelper::ProductName() {
    return ApplicationContext::Exists() ? ApplicationContext::Current().ProductName() : "Vantrel";
}

std::string ApplicationHelper::BundleVersion() {
    return ApplicationContext::Exists() ? ApplicationContext::Current().BundleVersion() : Engine::Version;
}

std::string ApplicationHelper::BuildNumber() {
    throw Engine::NotSupportedError(
        "The build number must be read from the installed package at run time: the "
        "version the build was given can be changed when the package is made");
}

} // namespace Torvane

#include "core/config/ApplicationConfiguration.h"

#include "core/reflection/TypeHelper.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::ApplicationConfiguration)
VANTREL_ENUM(Torvane::ApplicationConfiguration::Platform, Android, iOS, OSX, Windows, Amazon)

namespace Torvane {

std::string ApplicationConfiguration::ToString() const { return TypeHelper::GetDebugString(*this); }

void ApplicationConfiguration::Describe(Engine::TypeBuilder<ApplicationConfiguration>& type) {
    type.Field("CurrentPlatform", &ApplicationConfiguration::CurrentPlatform)
        .Field("CurrentPlatformIndex", &ApplicationConfiguration::CurrentPlatformIndex)
        .Field("CurrentPlatformName", &ApplicationConfiguration::CurrentPlatformName)
        .Field("branch", &ApplicationConfiguration::branch)
        .Field("commitHash", &ApplicationConfiguration::commitHash);
}

} // namespace Torvane

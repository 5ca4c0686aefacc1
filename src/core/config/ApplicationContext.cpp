#include "core/config/ApplicationContext.h"

#include "engine/base/Errors.h"
#include "engine/base/Version.h"

namespace Torvane {

ApplicationContext::ApplicationContext(ApplicationFolders value)
    : folders(std::move(value)), bundleVersion(Engine::Version), previous(current) {
    if (folders.streamingAssets.empty())
        folders.streamingAssets = folders.data;
    current = this;
}

ApplicationContext::~ApplicationContext() {
    if (current == this)
        current = previous;
}

ApplicationContext& ApplicationContext::Current() {
    if (!current)
        throw Engine::InvalidOperationError("No application context is alive");
    return *current;
}

} // namespace Torvane

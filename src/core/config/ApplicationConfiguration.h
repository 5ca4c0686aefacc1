#pragma once

#include "engine/object/DataAsset.h"

#include <cstdint>
#include <string>

namespace Torvane {

/// Facts about the build, written into a content asset when the game is built: the target platform and
/// the source it was built from.
class ApplicationConfiguration : public Engine::DataAsset {
    VANTREL_TYPE(ApplicationConfiguration, Engine::DataAsset)
public:
    enum class Platform : std::int32_t { Android = 2, iOS = 3, OSX = 4, Windows = 5, Amazon = 6 };

    /// "[ApplicationConfiguration]".
    [[nodiscard]] std::string ToString() const;

    Platform CurrentPlatform = Platform::Android;
    std::int32_t CurrentPlatformIndex = 0;
    std::string CurrentPlatformName;
    std::string branch;
    std::string commitHash;

    static void Describe(Engine::TypeBuilder<ApplicationConfiguration>& type);
};

} // namespace Torvane

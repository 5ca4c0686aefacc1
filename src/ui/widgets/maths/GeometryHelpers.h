#pragma once

#include "engine/sprite/Bitmap.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Torvane::Helper {

class RectHelper {
public:
    /// Interpolates the four edges apart; `alpha` is clamped to [0, 1].
    [[nodiscard]] static Engine::FloatRect Lerp(const Engine::FloatRect& source,
                                                const Engine::FloatRect& destination, float alpha);
};

class TransformHelper {
public:
    /// "Scene:Root/Child/Leaf": the scene's name and the names from the root down.
    [[nodiscard]] static std::string GetPathOfNames(const Engine::Transform& transform);
};

} // namespace Torvane::Helper

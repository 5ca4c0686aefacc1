/*
 * Blends rectangles edge by edge and builds a readable path for a transform by walking up its
 * parents.
 */
#include "ui/widgets/maths/GeometryHelpers.h"

#include "engine/math/Mathf.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace Torvane::Helper {

Engine::FloatRect RectHelper::Lerp(const Engine::FloatRect& source, const Engine::FloatRect& destination,
                                   float alpha) {
    using Engine::Mathf::Lerp;
    const float left = Lerp(source.x, destination.x, alpha);
    const float bottom = Lerp(source.y, destination.y, alpha);
    const float right = Lerp(source.Right(), destination.Right(), alpha);
    const float top = Lerp(source.Top(), destination.Top(), alpha);
    // The size follows from the blended edges: halfway between x 0 to 10 and x 20 to 50 is x 10 to
    // 30, so the width is 20.
    return {left, bottom, right - left, top - bottom};
}

std::string TransformHelper::GetPathOfNames(const Engine::Transform& transform) {
    const Engine::SceneObject& object = transform.GetSceneObject();
    // The recursion ends at the root, which alone adds the scene name.
    if (const Engine::Transform* parent = transform.Parent())
        return GetPathOfNames(*parent) + "/" + object.Name();
    return object.GetScene().Name() + ":" + object.Name();
}

} // namespace Torvane::Helper

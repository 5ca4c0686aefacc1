/*
 * Empties a camera's draw lists, keeping their memory for reuse.
 */
#include "engine/render/RenderItem.h"

namespace Engine {

void RenderList::Clear() {
    items.clear();
    blobs.clear();
    particles.clear();
    trails.clear();
    lines.clear();
}

} // namespace Engine

/*
 * Turns a canvas's graphics into one list of vertices and indices, cut into batches. Graphics are
 * taken in the canvas's order, and each run of a mesh extends the last batch or begins a new one;
 * earlier batches are not reopened, which keeps the drawing order. World positions and tints are
 * written into the vertices, so that graphics that differ only in these can share a batch.
 */
#include "engine/ui/draw/UiBatcher.h"

#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>
#include <optional>

namespace Engine {

namespace {

/// The screen rectangle that the masks above `graphic` leave open; none when nothing clips it.
std::optional<Rect> ClipOf(const Graphic& graphic, const Camera* camera) {
    std::optional<Rect> clip;
    // The walk starts at the graphic's own object, so a mask there clips it too. Each mask counts
    // by its upright screen bounds, even when it is rotated.
    for (const Transform* at = &graphic.GetTransform(); at; at = at->Parent()) {
        const auto* mask = at->GetSceneObject().GetComponent<RectMask>();
        const auto* rect = dynamic_cast<const RectTransform*>(at);
        if (!mask || !mask->IsLive() || !rect)
            continue;
        const Rect area = RectTransformUtility::ScreenRect(*rect, camera);
        // Masks narrow each other: spans of 0 to 100 and 50 to 200 leave 50 to 100.
        clip = clip ? clip->Intersect(area) : area;
    }
    return clip;
}

Rgba8 Multiply(Rgba8 colour, const Colour& by) {
    const auto scale = [](std::uint8_t c, float f) {
        // The half rounds to the nearest step, as the cast cuts off: 255 by 0.5 gives 128. The
        // clamp holds a factor above 1 at 255, where the byte would otherwise overflow.
        return static_cast<std::uint8_t>(std::clamp(static_cast<float>(c) * f + 0.5f, 0.0f, 255.0f));
    };
    return {scale(colour.r, by.r), scale(colour.g, by.g), scale(colour.b, by.b), scale(colour.a, by.a)};
}

bool SameClip(const UiBatch& batch, const std::optional<Rect>& clip) {
    // The stored rectangle means nothing in an unclipped batch, so it is compared only when there
    // is a clip.
    return batch.clipped == clip.has_value() && (!clip || batch.clip == *clip);
}

void Append(const Graphic& graphic, const Camera* camera, UiDrawList& list) {
    const UiMesh& mesh = graphic.Mesh();
    const std::optional<Rect> clip = ClipOf(graphic, camera);
    // Masks that do not meet leave a zero size, and nothing could show through.
    if (clip && (clip->width <= 0 || clip->height <= 0))
        return;
    // Tested by the graphic's rectangle, not its vertices: a mesh that reaches beyond its
    // rectangle is still dropped once the rectangle is outside the clip.
    if (clip && !clip->Overlaps(RectTransformUtility::ScreenRect(*graphic.GetRectTransform(), camera)))
        return;
    Colour tint = graphic.Tint();
    tint.a *= CanvasGroup::AlphaAt(graphic.GetSceneObject());
    if (tint.a <= 0)
        return;
    const glm::mat4& world = graphic.GetTransform().LocalToWorld();
    // Mesh indices count from the mesh's own first vertex. With 8 vertices already in the list,
    // index 2 becomes 10.
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    for (UiVertex vertex : mesh.Vertices()) {
        vertex.position = glm::vec3(world * glm::vec4(vertex.position, 1));
        vertex.colour = Multiply(vertex.colour, tint);
        list.vertices.push_back(vertex);
    }
    const Material* material = graphic.MaterialForRendering();
    for (const UiMesh::Run& run : mesh.Runs()) {
        UiBatch* last = list.batches.empty() ? nullptr : &list.batches.back();
        UiTextureSlot merged = last ? last->slot : UiTextureSlot{};
        if (!last || last->material != material || !SameClip(*last, clip) ||
            !UiBatcher::Merge(merged, run.slot)) {
            // Starts at the present end of the indices with a count of zero; the run's count is
            // added below, so each batch covers one unbroken span.
            list.batches.push_back({run.slot, material, clip.has_value(), clip.value_or(Rect{}),
                                    static_cast<std::uint32_t>(list.indices.size()), 0});
            last = &list.batches.back();
        } else {
            last->slot = merged;
        }
        for (std::uint32_t i = 0; i < run.indexCount; ++i)
            list.indices.push_back(base + mesh.Indices()[run.firstIndex + i]);
        last->indexCount += run.indexCount;
    }
}

} // namespace

void UiDrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

// A slot has room for one picture, a texture or a sprite page, and one glyph page; a negative page
// means none. Sprite page 0 and glyph page 2 merge into one slot, which then refuses sprite page
// 1. Both checks come before any write, so a refusal leaves `into` as it was.
bool UiBatcher::Merge(UiTextureSlot& into, const UiTextureSlot& next) {
    const bool intoPicture = into.texture || into.spritePage >= 0;
    const bool nextPicture = next.texture || next.spritePage >= 0;
    if (intoPicture && nextPicture && (into.texture != next.texture || into.spritePage != next.spritePage))
        return false;
    if (into.glyphPage >= 0 && next.glyphPage >= 0 && into.glyphPage != next.glyphPage)
        return false;
    if (!intoPicture) {
        into.texture = next.texture;
        into.spritePage = next.spritePage;
    }
    if (into.glyphPage < 0)
        into.glyphPage = next.glyphPage;
    return true;
}

void UiBatcher::Build(Canvas& canvas, UiDrawList& list) {
    list.Clear();
    list.canvas = &canvas;
    const Camera* camera = canvas.EventCamera();
    // Append uses the rectangle without a check, so graphics on a plain transform are left out
    // here.
    for (const Graphic* graphic : canvas.Graphics())
        if (graphic->IsLive() && !graphic->Mesh().Empty() && graphic->GetRectTransform())
            Append(*graphic, camera, list);
}

} // namespace Engine

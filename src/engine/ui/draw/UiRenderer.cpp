/*
 * Draws the UI over the frame once per drawing stage. UiRenderSystem registers a callback that
 * tells the UI the device size, picks the world's first camera, collects the draw lists and passes
 * on those whose canvas is not in camera mode. UiRenderer then refreshes its atlas textures, sets
 * blending state and streams each list through one shared pair of buffers, with one draw call per
 * batch. The atlas refresh has to come first, because batches name their pages by index into those
 * texture vectors. Construction, drawing and destruction all issue GL calls, so they need the
 * context to be current.
 */
#include "engine/ui/draw/UiRenderer.h"

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ShaderProgram.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/text/Font.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/draw/UiBatcher.h"
#include "engine/ui/draw/UiShaders.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/ViewCamera.h"

#include <GLES3/gl3.h>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <optional>
#include <string>
#include <unordered_map>

namespace Engine {

namespace {

/// A texture on the device that follows a page of pixels by its revision.
struct DeviceTexture {
    GLuint name = 0;
    int revision = -1;
};

void Upload(DeviceTexture& texture, const Bitmap& pixels, int revision) {
    // The name is checked too, so a page whose revision equals the starting -1 still gets its
    // first upload.
    if (texture.revision == revision && texture.name)
        return;
    if (!texture.name)
        glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    // Rows are read without padding. Under GL's default alignment of 4, a one-channel page 5
    // pixels wide would be read at 8 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // One channel becomes R8, which the fragment shader reads through `.r` as distance. Any other
    // count is sent as RGBA, so such pixels must hold four bytes each.
    const bool single = pixels.channels == 1;
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, pixels.width, pixels.height, 0,
                 single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
    // Only level 0 is filled, while GL's default minifying filter expects mipmaps; without this
    // the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture.revision = revision;
}

} // namespace

struct UiRenderer::Impl {
    Application& app;
    GraphicsDevice& device;
    const Camera* sceneCamera = nullptr; // for world-space canvases without a camera of their own
    GLuint program = 0;
    GLint viewProjection = -1;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::vector<DeviceTexture> spritePages;
    std::vector<DeviceTexture> glyphPages;
    std::unordered_map<const UiTexture*, DeviceTexture> ownTextures;

    Impl(Application& application, GraphicsDevice& graphics) : app(application), device(graphics) {
        program = LinkShaderProgram(UiShaders::vertex, UiShaders::fragment);
        viewProjection = glGetUniformLocation(program, "ViewProjection");
        glUseProgram(program);
        // Sampler units are stored in the program, so setting them once is enough, but the program
        // must be in use at that moment. Units 0 and 1 are the ones DrawList binds.
        glUniform1i(glGetUniformLocation(program, "Picture"), 0);
        glUniform1i(glGetUniformLocation(program, "Glyphs"), 1);
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
        glEnableVertexAttribArray(0);
        // Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that time, so the
        // vertex buffer is bound first. Locations 0 to 3 match the layout in the vertex shader.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(2);
        // Normalised bytes: 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(UiVertex, colour)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(UiVertex, field)));
        glBindVertexArray(0);
    }

    ~Impl() {
        // A name of 0 is ignored by glDeleteTextures, so entries that never got a texture need no
        // test.
        for (auto* pages : {&spritePages, &glyphPages})
            for (const DeviceTexture& texture : *pages)
                glDeleteTextures(1, &texture.name);
        for (const auto& [key, texture] : ownTextures)
            glDeleteTextures(1, &texture.name);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteProgram(program);
    }

    // Matches the textures to the atlas by index. A new page starts as an entry without a name,
    // which Upload fills; an unchanged one costs a comparison.
    static void Follow(std::vector<DeviceTexture>& textures, const AtlasPages& pages) {
        textures.resize(static_cast<std::size_t>(pages.PageCount()));
        for (int i = 0; i < pages.PageCount(); ++i)
            Upload(textures[static_cast<std::size_t>(i)], pages.Page(i), pages.Revision(i));
    }

    GLuint Picture(const UiTextureSlot& slot, GLuint white) {
        if (slot.texture) {
            // A texture that already lives on the device is bound directly and never enters
            // `ownTextures`, so the destructor does not delete it.
            if (slot.texture->DeviceTexture())
                return slot.texture->DeviceTexture();
            DeviceTexture& own = ownTextures[slot.texture];
            Upload(own, slot.texture->Pixels(), slot.texture->Revision());
            return own.name;
        }
        if (slot.spritePage >= 0 && static_cast<std::size_t>(slot.spritePage) < spritePages.size())
            return spritePages[static_cast<std::size_t>(slot.spritePage)].name;
        return white;
    }

    GLuint Glyphs(const UiTextureSlot& slot, GLuint fallback) const {
        if (slot.glyphPage >= 0 && static_cast<std::size_t>(slot.glyphPage) < glyphPages.size())
            return glyphPages[static_cast<std::size_t>(slot.glyphPage)].name;
        return fallback;
    }

    // World-space canvases use their own camera, else the scene's. Everything else, including a
    // world-space canvas with neither, is drawn in pixels from the bottom left: on a 1920 by 1080
    // target, (960, 540) lands in the centre.
    glm::mat4 ViewProjectionOf(const UiDrawList& list, glm::vec2 pixels) const {
        const Canvas* canvas = list.canvas;
        const Camera* seenThrough = canvas && canvas->GetRenderMode() == RenderMode::WorldSpace
                                        ? (canvas->WorldCamera() ? canvas->WorldCamera() : sceneCamera)
                                        : nullptr;
        if (seenThrough)
            return seenThrough->Projection(pixels.x / pixels.y) * seenThrough->View();
        return glm::ortho(0.0f, pixels.x, 0.0f, pixels.y, -100000.0f, 100000.0f);
    }

    void DrawList(const UiDrawList& list, glm::vec2 pixels, GLuint white) {
        if (list.batches.empty())
            return;
        // Replaces the buffer's whole contents for each list; draws already issued for the
        // previous list still read the old data.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                     list.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                     list.indices.data(), GL_STREAM_DRAW);
        glUniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(ViewProjectionOf(list, pixels)));
        for (const UiBatch& batch : list.batches) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, Picture(batch.slot, white));
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, Glyphs(batch.slot, white));
            if (batch.clipped) {
                glEnable(GL_SCISSOR_TEST);
                // Scissor boxes also count from the bottom left. The corner is cut down and the
                // size rounded: x 10.7 and width 100.6 become 10 and 101.
                glScissor(static_cast<GLint>(batch.clip.x), static_cast<GLint>(batch.clip.y),
                          static_cast<GLsizei>(batch.clip.width + 0.5f),
                          static_cast<GLsizei>(batch.clip.height + 0.5f));
            } else {
                // Scissoring persists between draws, so an unclipped batch has to switch off what
                // the one before it set.
                glDisable(GL_SCISSOR_TEST);
            }
            // With an index buffer bound, the last argument is an offset in bytes: firstIndex 300
            // becomes 1200.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.firstIndex) *
                                                   sizeof(std::uint32_t)));
            device.CountDraw(batch.indexCount / 3);
        }
        glDisable(GL_SCISSOR_TEST);
    }
};

UiRenderer::UiRenderer(Application& app, GraphicsDevice& device)
    : impl(std::make_unique<Impl>(app, device)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(const std::vector<const UiDrawList*>& lists, glm::vec2 pixels,
                      const Camera* worldCamera) {
    // Borrowed for this call and overwritten by the next, so a null clears the earlier camera.
    impl->sceneCamera = worldCamera;
    UiSystem& ui = UiSystem::Of(impl->app);
    const Sprite& white = ui.WhiteSprite();
    Impl::Follow(impl->spritePages, ui.Sprites().Pages());
    Impl::Follow(impl->glyphPages, ui.Fonts().Atlas());
    glDisable(GL_DEPTH_TEST);
    // A mirrored or turned graphic winds the other way and would vanish with culling on.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so that an opaque target stays opaque: half-transparent
    // over 1 gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(impl->program);
    glBindVertexArray(impl->vertexArray);
    // The vertex array does not remember this binding, and DrawList's glBufferData writes to
    // whatever is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, impl->vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, impl->indexBuffer);
    const GLuint whiteTexture = impl->spritePages.at(static_cast<std::size_t>(white.page)).name;
    for (const UiDrawList* list : lists)
        impl->DrawList(*list, pixels, whiteTexture);
    glBindVertexArray(0);
    // Depth clears obey this mask, so it is switched back on. Depth testing and culling stay off
    // for whoever draws next.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

UiRenderSystem::UiRenderSystem(Application& application, GraphicsDevice& graphics)
    : app(application), device(graphics), renderer(application, graphics) {
    work = app.AddFrameWork(FrameStage::Draw, OwnerToken(), [this] { Draw(); });
}

// Runs before the renderer member is destroyed, so the callback, which holds `this`, cannot reach
// a dead renderer.
UiRenderSystem::~UiRenderSystem() { app.RemoveFrameWork(FrameStage::Draw, work); }

void UiRenderSystem::Draw() {
    UiSystem& ui = UiSystem::Of(app);
    const glm::vec2 pixels(device.Size());
    ui.SetScreenSize(pixels);
    // World-space canvases without a camera of their own are seen as the world is.
    const WorldRenderables* world = app.GetServices().Find<WorldRenderables>();
    // Held by value here because the renderer receives a pointer to it, which must last through
    // Draw.
    std::optional<Camera> camera;
    if (world && !world->cameras.empty())
        camera = world->cameras.front()->ToCamera();
    std::vector<const UiDrawList*> lists = ui.BuildDrawLists();
    // Camera canvases are drawn by their camera into its target.
    std::erase_if(lists, [](const UiDrawList* each) {
        // A list without a canvas is kept and drawn in pixels.
        return each->canvas && each->canvas->GetRenderMode() == RenderMode::Camera;
    });
    renderer.Draw(lists, pixels, camera ? &*camera : nullptr);
}

} // namespace Engine

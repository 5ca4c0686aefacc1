/*
 * Opens an SDL window with an OpenGL ES 3.0 context, then binds, clears, reads back and presents
 * what is drawn there. The constructor goes from video subsystem to window to context, undoing the
 * earlier steps by hand when a later one fails, and the destructor ends them in reverse. The GL
 * calls act on the context that the constructor leaves current on its thread. Screenshot passes
 * what ReadPixels returns, with its rows already turned to start at the top, to SavePng.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/base/Errors.h"
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <string>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {
namespace {

[[noreturn]] void Unavailable(std::string_view what) {
    throw IoError(fmt::format("graphics are not available ({}: {}); a display and OpenGL ES 3.0 are needed",
                              what, SDL_GetError()));
}

/// A portrait window of 9:16 that fills most of the usable height of the first display.
glm::ivec2 FitToScreen() {
    // These values stand when the query below fills nothing in. On a usable area of 1920 x 1040
    // the height becomes 936 and the width 526, the fraction being dropped; a narrow display caps
    // the width instead.
    SDL_Rect usable{0, 0, 540, 960};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = usable.h * 9 / 10;
    return {std::min(usable.w, height * 9 / 16), height};
}

void IgnoreLeaks(bool ignore) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer counts these calls, so each disable needs its own enable on the same thread.
    ignore ? __lsan_disable() : __lsan_enable();
#else
    (void)ignore;
#endif
}

/// The graphics driver keeps some of what it allocates while a context is made and ended past its own
/// unloading; the leak check under the sanitizers is for the game's allocations, so it skips those.
struct DriverAllocations {
    // Tying the pair to a scope turns the leak check back on even when the GraphicsDevice
    // constructor leaves by an exception. Copying is deleted because a copy would enable twice for
    // one disable.
    DriverAllocations() { IgnoreLeaks(true); }
    ~DriverAllocations() { IgnoreLeaks(false); }
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

GLuint WarmUpShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Draws one triangle, so that the driver sets up what it keeps for the run (the software
// rasteriser's threads) inside the constructor rather than in the game's first frame.
void WarmUp() {
    // The corners come from gl_VertexID alone, so no vertex buffer is needed: (-1, -1), (1, -1)
    // and (-1, 1), half of the viewport.
    const GLuint vs =
        WarmUpShader(GL_VERTEX_SHADER, "#version 300 es\nvoid main() {\n"
                                       "  gl_Position = vec4(gl_VertexID == 1 ? 1.0 : -1.0,\n"
                                       "                     gl_VertexID == 2 ? 1.0 : -1.0, 0.0, 1.0);\n}\n");
    const GLuint fs =
        WarmUpShader(GL_FRAGMENT_SHADER, "#version 300 es\nprecision mediump float;\n"
                                         "out vec4 colour;\nvoid main() { colour = vec4(0.0); }\n");
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Waits for the draw to be carried out; without it the driver could put the work off until
    // after the constructor returns.
    glFinish();
    // A program in use, or a shader still attached to one, is only marked for deletion. Letting go
    // of the program first, then deleting it before its shaders, frees all three here.
    glUseProgram(0);
    glDeleteProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
}

} // namespace

Rgba8 Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw IndexOutOfRangeError(
            fmt::format("pixel ({}, {}) outside a {} x {} image", x, y, width, height));
    // Rows follow each other without padding: in an image 10 wide, pixel (1, 2) is number 21 and
    // starts at byte 84. The multiplication is done in size_t so that a large image does not
    // overflow an int.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void SavePng(const Image& image, const std::filesystem::path& file) {
    // The surface borrows the image's pixels rather than copying them, so the image must outlive
    // it. SDL asks for a mutable pointer, hence the cast; saving only reads.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw IoError(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    const int result = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0)
        throw IoError(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

GraphicsDevice::GraphicsDevice(const GraphicsOptions& options) {
    const DriverAllocations driver;
    // The hint has to be set before the video subsystem starts, as that is when SDL picks its
    // driver.
    if (options.headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); // the environment variable still wins
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Unavailable("no video device");
    // Without a display the video library falls back to drivers that show nothing: a window there
    // would run unseen for ever.
    const std::string videoDriver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.headless && (videoDriver == "offscreen" || videoDriver == "dummy")) {
        // A constructor that throws gets no destructor call, so each failure from here on has to
        // release what was opened before it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw IoError("graphics are not available (no display); a display and OpenGL ES 3.0 are needed");
    }
    // SDL reads these attributes when it makes the window and the context; setting them later
    // would have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_EnableScreenSaver(); // an idle game is watched, but never at the cost of the screen saver
    const Uint32 flags = SDL_WINDOW_OPENGL |
                         (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_ALLOW_HIGHDPI) |
                         (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    // FitToScreen asks the display for its size, so this must come after the video subsystem has
    // started.
    const glm::ivec2 size = options.width > 0 ? glm::ivec2(options.width, options.height) : FitToScreen();
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, flags);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Unavailable("no window");
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Unavailable("no OpenGL ES 3.0 context");
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // Creating the context also made it current, which both calls rely on. Bind comes first so
    // that WarmUp draws to the window with a full viewport.
    Bind(nullptr);
    WarmUp();
}

GraphicsDevice::~GraphicsDevice() {
    const DriverAllocations driver;
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GraphicsDevice::Size() const {
    glm::ivec2 size;
    // On a high-density display this can be larger than the window size that was asked for.
    // Viewports and pixel reads need this one.
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

std::string GraphicsDevice::RendererName() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

void GraphicsDevice::CountDraw(std::int64_t triangles) {
    ++stats.drawCalls;
    stats.triangles += triangles;
}

void GraphicsDevice::Bind(const RenderTarget* target) {
    // Framebuffer 0 is the window's own. The viewport is separate state that does not follow the
    // framebuffer, so it is set with each bind.
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->DrawFramebuffer() : 0);
    SetViewport({0, 0}, target ? target->Size() : Size());
}

void GraphicsDevice::SetViewport(glm::ivec2 origin, glm::ivec2 size) {
    glViewport(origin.x, origin.y, size.x, size.y);
}

void GraphicsDevice::Clear(glm::vec4 colour) {
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    // glClear obeys the depth mask: if an earlier draw had turned depth writes off, the old depths
    // would survive the clear. The mask stays on afterwards.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Image GraphicsDevice::ReadPixels(const RenderTarget* target) const {
    if (target)
        target->Resolve();
    Image image;
    const glm::ivec2 size = target ? target->Size() : Size();
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target ? target->ReadFramebuffer() : 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // OpenGL's rows start at the bottom; images start at the top.
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows in pairs from the outside in. With 5 rows, 0 changes with 4 and 1 with 3, while
    // row 2 stays in place.
    for (int y = 0; y < size.y / 2; ++y) {
        std::uint8_t* top = &image.rgba[static_cast<std::size_t>(y) * row];
        std::uint8_t* bottom = &image.rgba[static_cast<std::size_t>(size.y - 1 - y) * row];
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return image;
}

void GraphicsDevice::Screenshot(const std::filesystem::path& file, const RenderTarget* target) const {
    SavePng(ReadPixels(target), file);
}

void GraphicsDevice::Finish() { glFinish(); }

void GraphicsDevice::Present() { SDL_GL_SwapWindow(window); }

} // namespace Engine

/*
 * Runs a Dear ImGui context of its own and can turn a finished frame into an image on the CPU. The
 * constructor prepares the context and its font atlas. BeginFrame makes that context current,
 * feeds it the input and opens the window; EndFrame closes the window, produces the draw data and
 * puts the caller's context back. The two must alternate, which inFrame enforces with exceptions.
 * Paint then walks the draw data of the last finished frame and blends each triangle into the
 * image through FillTriangle.
 */
#include "ui/widgets/gui/GuiHost.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>

namespace Torvane::Gui {

namespace {

// Channels run from 0 to 1, and the colour is not multiplied by alpha.
struct Pixel {
    float r, g, b, a;
};

// Uses ImGui's own shift constants because the channel order inside ImU32 is a build option. A
// byte of 128 becomes about 0.502.
Pixel Unpack(ImU32 colour) {
    return {static_cast<float>((colour >> IM_COL32_R_SHIFT) & 0xFF) / 255.0f,
            static_cast<float>((colour >> IM_COL32_G_SHIFT) & 0xFF) / 255.0f,
            static_cast<float>((colour >> IM_COL32_B_SHIFT) & 0xFF) / 255.0f,
            static_cast<float>((colour >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f};
}

/// Fills one triangle of the draw data into `image`, blending over what is there.
void FillTriangle(Engine::Image& image, const ImDrawVert& a, const ImDrawVert& b, const ImDrawVert& c,
                  const ImVec4& clip, const unsigned char* atlas, int atlasWidth, int atlasHeight) {
    // Twice the signed area. The sign is kept on purpose: dividing by it below makes the weights
    // positive inside the triangle for either winding. Corners (0,0), (4,0), (0,4) give 16.
    const float area = (b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) - (b.pos.y - a.pos.y) * (c.pos.x - a.pos.x);
    if (std::abs(area) < 1e-6f)
        return;
    // The loops cover the overlap of image, triangle and clip rectangle, whose x, y are its left
    // and top and z, w its right and bottom. Left and top are inclusive, right and bottom
    // exclusive: corners from x 2.3 to 5.6 give columns 2 to 5. Without an overlap the loops don't
    // run.
    const int left = std::max({0, static_cast<int>(std::floor(std::min({a.pos.x, b.pos.x, c.pos.x}))),
                               static_cast<int>(std::floor(clip.x))});
    const int top = std::max({0, static_cast<int>(std::floor(std::min({a.pos.y, b.pos.y, c.pos.y}))),
                              static_cast<int>(std::floor(clip.y))});
    const int right =
        std::min({image.width, static_cast<int>(std::ceil(std::max({a.pos.x, b.pos.x, c.pos.x}))),
                  static_cast<int>(std::ceil(clip.z))});
    const int bottom =
        std::min({image.height, static_cast<int>(std::ceil(std::max({a.pos.y, b.pos.y, c.pos.y}))),
                  static_cast<int>(std::ceil(clip.w))});
    const Pixel ca = Unpack(a.col), cb = Unpack(b.col), cc = Unpack(c.col);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // Samples at the pixel's centre. In the triangle above, pixel (1,1) is tested at (1.5,
            // 1.5) and gets the weights 0.25, 0.375 and 0.375.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float w0 = ((b.pos.x - px) * (c.pos.y - py) - (b.pos.y - py) * (c.pos.x - px)) / area;
            const float w1 = ((c.pos.x - px) * (a.pos.y - py) - (c.pos.y - py) * (a.pos.x - px)) / area;
            const float w2 = 1 - w0 - w1;
            // One negative weight puts the centre outside. A centre exactly on an edge has a
            // weight of 0 and is filled.
            if (w0 < 0 || w1 < 0 || w2 < 0)
                continue;
            const float u = w0 * a.uv.x + w1 * b.uv.x + w2 * c.uv.x;
            const float v = w0 * a.uv.y + w1 * b.uv.y + w2 * c.uv.y;
            // Takes the nearest texel without filtering. The clamp matters at the far edge: u = 1
            // in an atlas 512 wide would give column 512, one past the end.
            const int tx =
                std::clamp(static_cast<int>(u * static_cast<float>(atlasWidth)), 0, atlasWidth - 1);
            const int ty =
                std::clamp(static_cast<int>(v * static_cast<float>(atlasHeight)), 0, atlasHeight - 1);
            // Four bytes per texel; the cast comes first so that the product is worked out in
            // std::size_t and not in int.
            const unsigned char* texel = atlas + 4 * (static_cast<std::size_t>(ty) * atlasWidth + tx);
            // Vertex colour times texel, channel by channel, with the vertex colours interpolated
            // by the three weights.
            Pixel source{(w0 * ca.r + w1 * cb.r + w2 * cc.r) * texel[0] / 255.0f,
                         (w0 * ca.g + w1 * cb.g + w2 * cc.g) * texel[1] / 255.0f,
                         (w0 * ca.b + w1 * cb.b + w2 * cc.b) * texel[2] / 255.0f,
                         (w0 * ca.a + w1 * cb.a + w2 * cc.a) * texel[3] / 255.0f};
            std::uint8_t* target = &image.rgba[4 * (static_cast<std::size_t>(y) * image.width + x)];
            for (int channel = 0; channel < 3; ++channel) {
                const float s = channel == 0 ? source.r : channel == 1 ? source.g : source.b;
                const float d = static_cast<float>(target[channel]) / 255.0f;
                // Source over destination: white at alpha 0.5 over black gives 127.5, which lround
                // takes to 128.
                target[channel] =
                    static_cast<std::uint8_t>(std::lround(255 * (s * source.a + d * (1 - source.a))));
            }
            const float da = static_cast<float>(target[3]) / 255.0f;
            // Coverage adds up, so an opaque background stays at 255 whatever is drawn on it.
            target[3] = static_cast<std::uint8_t>(std::lround(255 * (source.a + da * (1 - source.a))));
        }
}

} // namespace

// The current context is noted before the new one is created, since CreateContext makes the new
// one current when there was none.
GuiHost::GuiHost(glm::vec2 screenSize) : previous(ImGui::GetCurrentContext()), size(screenSize) {
    context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // Null names leave ImGui without a default settings or log file to write.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = {size.x, size.y};
    io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Called to have the atlas built before the first NewFrame; the pixels themselves are fetched
    // again in Paint.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // Paint doesn't look at texture ids and samples the font atlas for every command.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(1)));
    ImGui::StyleColorsDark();
    ImGui::SetCurrentContext(previous);
}

GuiHost::~GuiHost() {
    ImGui::DestroyContext(context);
    // When both are the same, the saved pointer refers to the context just destroyed and must not
    // be made current.
    if (previous != context)
        ImGui::SetCurrentContext(previous);
}

void GuiHost::BeginFrame(double deltaTime, glm::vec2 pointer, bool pressed) {
    // Checked before any state is touched, so a refused call leaves the open frame as it was.
    if (inFrame)
        throw Engine::InvalidOperationError("A GUI frame is already open");
    // Read anew for each frame, because the caller may have switched contexts since the last one.
    previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {size.x, size.y};
    // ImGui expects time to move forward, so a zero or negative step is replaced by a sixtieth of
    // a second.
    io.DeltaTime = deltaTime > 0 ? static_cast<float>(deltaTime) : 1.0f / 60;
    io.MousePos = {pointer.x, pointer.y};
    io.MouseDown[0] = pressed;
    // Reads the input set above, so those assignments have to come first.
    ImGui::NewFrame();
    // Position and size apply to the next Begin only, hence before it and on every frame.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({size.x, size.y});
    ImGui::Begin("##gui", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
    inFrame = true;
}

void GuiHost::EndFrame() {
    if (!inFrame)
        throw Engine::InvalidOperationError("No GUI frame is open");
    ImGui::End();
    // The draw data made here stays valid until the next NewFrame, which is the span in which
    // Paint can use it.
    ImGui::Render();
    inFrame = false;
    ImGui::SetCurrentContext(previous);
}

// Switches contexts only for the duration of the call. Before the first EndFrame, or while a frame
// is open, there is no valid draw data and the result is plain background.
Engine::Image GuiHost::Paint(Engine::Rgba8 background) const {
    ImGuiContext* current = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context);
    Engine::Image image;
    // Fractions of a screen unit are cut off: a width of 640.5 gives 640 pixels.
    image.width = static_cast<int>(size.x);
    image.height = static_cast<int>(size.y);
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = background.r;
        image.rgba[i + 1] = background.g;
        image.rgba[i + 2] = background.b;
        image.rgba[i + 3] = background.a;
    }
    unsigned char* atlas = nullptr;
    int atlasWidth = 0, atlasHeight = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&atlas, &atlasWidth, &atlasHeight);
    if (const ImDrawData* data = ImGui::GetDrawData(); data && data->Valid)
        for (int l = 0; l < data->CmdListsCount; ++l) {
            // Lists and commands are taken in their stored order, since later triangles must blend
            // over earlier ones.
            const ImDrawList& list = *data->CmdLists[l];
            for (const ImDrawCmd& command : list.CmdBuffer) {
                // Callback commands carry a function instead of triangles.
                if (command.UserCallback)
                    continue;
                // Three indices make a triangle: an ElemCount of 6 gives i = 0 and 3.
                for (unsigned int i = 0; i + 2 < command.ElemCount; i += 3) {
                    const ImDrawIdx* index = list.IdxBuffer.Data + command.IdxOffset + i;
                    // Indices count from the command's own vertex offset, not from the start of
                    // the list's buffer.
                    const ImDrawVert* vertices = list.VtxBuffer.Data + command.VtxOffset;
                    FillTriangle(image, vertices[index[0]], vertices[index[1]], vertices[index[2]],
                                 command.ClipRect, atlas, atlasWidth, atlasHeight);
                }
            }
        }
    ImGui::SetCurrentContext(current);
    return image;
}

} // namespace Torvane::Gui

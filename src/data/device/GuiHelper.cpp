/*
 * Draws text boxes on the GUI's foreground list, either over the whole screen or above a point in
 * the world. Both messages measure their text first, place it from that size, then draw the box
 * and the text on top. The fullscreen one uses a screen rectangle cached at first use, while the
 * other reads the current screen metrics at each call.
 */
#include "data/device/GuiHelper.h"

#include "data/device/ScreenMetrics.h"
#include "engine/app/Application.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/ViewCamera.h"

#include <imgui.h>

namespace Torvane {

namespace {

// The box of the GUI's skin: a dark, mostly opaque panel with a lighter edge.
constexpr ImU32 BoxFill = IM_COL32(20, 20, 20, 200);
constexpr ImU32 BoxEdge = IM_COL32(90, 90, 90, 255);
constexpr ImU32 TextColour = IM_COL32(255, 255, 255, 255);

// The fill goes first, since the list paints in order and would otherwise cover the inner part of
// the edge.
void DrawBox(ImDrawList& list, ImVec2 from, ImVec2 to) {
    list.AddRectFilled(from, to, BoxFill, 3.0f);
    list.AddRect(from, to, BoxEdge, 3.0f);
}

} // namespace

const Engine::FloatRect& GuiHelper::ScreenRect() {
    // Initialised once by the language's rule for local statics, so a later change of resolution
    // or orientation does not alter it.
    static const Engine::FloatRect screenRect = [] {
        const ScreenMetrics& screen = ScreenMetrics::Current();
        return Engine::FloatRect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    }();
    return screenRect;
}

void GuiHelper::RenderGuiFullscreenMessage(const std::string& message, float fontSize) {
    const Engine::FloatRect& screen = ScreenRect();
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    DrawBox(list, {screen.x, screen.y}, {screen.Right(), screen.Top()});
    ImFont* font = ImGui::GetFont();
    const char* begin = message.data();
    const char* end = begin + message.size();
    // The wrap width given here must match the one given to AddText below, or the lines would
    // break elsewhere than measured and the text would sit off centre.
    const ImVec2 size = font->CalcTextSizeA(fontSize, screen.width, screen.width, begin, end);
    const ImVec2 at{screen.x + (screen.width - size.x) * 0.5f, screen.y + (screen.height - size.y) * 0.5f};
    list.AddText(font, fontSize, at, TextColour, begin, end, screen.width);
}

void GuiHelper::RenderGuiMessageAboveObject(const std::string& text, glm::vec3 worldPosition) {
    const auto& cameras =
        Engine::Application::Current().GetServices().FindOrCreate<Engine::WorldRenderables>().cameras;
    if (cameras.empty())
        return;
    const ScreenMetrics& metrics = ScreenMetrics::Current();
    const glm::vec2 screenSize{static_cast<float>(metrics.width), static_cast<float>(metrics.height)};
    const glm::vec3 point = cameras.front()->WorldToScreenPoint(worldPosition, screenSize);
    const char* begin = text.data();
    const char* end = begin + text.size();
    const ImVec2 size = ImGui::CalcTextSize(begin, end);
    // The camera counts up from the lower left; the GUI down from the upper left.
    const ImVec2 from{point.x - size.x * 0.5f, screenSize.y - point.y - size.y};
    // The box's lower edge rests on the point. On a screen 1080 high, a point at 300 from the
    // bottom and text 20 high give a top of 760 and a bottom of 780, which is 1080 - 300.
    const ImVec2 to{from.x + size.x, from.y + size.y};
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    DrawBox(list, from, to);
    list.AddText(from, TextColour, begin, end);
}

} // namespace Torvane

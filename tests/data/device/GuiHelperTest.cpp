/*
 * Checks where GUI messages land by running ImGui frames without a window and measuring the
 * vertices they produce. A test hands its drawing call to Draw, which renders one frame and sorts
 * the vertices by colour into the extent of the dark box and that of the white text. The
 * assertions then compare these extents with screen positions.
 */
#include "data/device/GuiHelper.h"

#include "../DataTestApp.h"
#include "engine/object/SceneObject.h"
#include "engine/world/ViewCamera.h"

#include <imgui.h>

namespace Torvane {
namespace {

// Starts inside out, so the first point taken sets all four sides. A box that took no point keeps
// left greater than right, which the tests read as nothing drawn.
struct Box {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    void Take(ImVec2 point) {
        left = std::min(left, point.x);
        top = std::min(top, point.y);
        right = std::max(right, point.x);
        bottom = std::max(bottom, point.y);
    }
};

/// One GUI frame over the default 540 x 960 screen; what `draw` put on the foreground, as the
/// extent of the box's fill and of the white text.
class GuiHelperTest : public DataTest::AppTest {
protected:
    GuiHelperTest() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr; // no window layout file is left behind
        io.DisplaySize = {540, 960};
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Asking for the texture builds the font atlas, which NewFrame needs and no renderer
        // provides here. The pixels themselves are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~GuiHelperTest() override { ImGui::DestroyContext(); }

    void Draw(const std::function<void()>& draw) {
        ImGui::NewFrame();
        draw();
        ImGui::Render();
        // Cleared on each call, so a second Draw in the same test does not add to the extent of
        // the first.
        fill = {};
        text = {};
        for (int n = 0; n < ImGui::GetDrawData()->CmdListsCount; ++n)
            for (const ImDrawVert& vertex : ImGui::GetDrawData()->CmdLists[n]->VtxBuffer) {
                // The two exact colours are what tells box and text apart. If GuiHelper draws in
                // other colours, these values must follow, or both extents stay empty.
                if (vertex.col == IM_COL32(20, 20, 20, 200))
                    fill.Take(vertex.pos);
                else if (vertex.col == IM_COL32(255, 255, 255, 255))
                    text.Take(vertex.pos);
            }
    }

    Box fill;
    Box text;
};

TEST_F(GuiHelperTest, AFullscreenMessageCoversTheScreenWithItsTextCentred) {
    EXPECT_EQ(GuiHelper::ScreenRect(), (Engine::FloatRect{0, 0, 540, 960}));
    Draw([] { GuiHelper::RenderGuiFullscreenMessage("Saving failed", 40); });
    EXPECT_NEAR(fill.left, 0, 1);
    EXPECT_NEAR(fill.top, 0, 1);
    EXPECT_NEAR(fill.right, 540, 1);
    EXPECT_NEAR(fill.bottom, 960, 1);
    // Proves that some white text was drawn before its centre is judged.
    ASSERT_LT(text.left, text.right);
    // The middle of 540 x 960 is (270, 480). The slack allows for glyphs that do not fill their
    // line evenly.
    EXPECT_NEAR((text.left + text.right) / 2, 270, 6);
    EXPECT_NEAR((text.top + text.bottom) / 2, 480, 12);
    EXPECT_GT(text.right - text.left, 150); // drawn at 40 pixels, not the default 13
}

TEST_F(GuiHelperTest, AMessageSitsAboveWhereItsPointShows) {
    Draw([] { GuiHelper::RenderGuiMessageAboveObject("gate", {0, 0, 0}); });
    EXPECT_GT(fill.left, fill.right); // no camera: nothing drawn

    auto& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::ViewCamera>();
    // The camera stands back along z with the origin in the middle of its view, so the world point
    // shows at (270, 480).
    camera.GetSceneObject().GetTransform().SetPosition({0, 0, -20});
    Draw([] { GuiHelper::RenderGuiMessageAboveObject("gate", {0, 0, 0}); });
    // Measured at the default font size; the box is expected to fit this size without padding.
    const ImVec2 size = ImGui::CalcTextSize("gate");
    EXPECT_NEAR((fill.left + fill.right) / 2, 270, 1);
    EXPECT_NEAR(fill.bottom, 480, 1); // its lower edge at the point
    EXPECT_NEAR(fill.bottom - fill.top, size.y, 1);
    EXPECT_NEAR(fill.right - fill.left, size.x, 1);
    EXPECT_GE(text.left, fill.left - 2);
    EXPECT_LE(text.bottom, fill.bottom + 2);
}

} // namespace
} // namespace Torvane

/*
 * Repaints a small soldier model with skins and checks the colours left in its meshes, then checks
 * the rules for a base's name and how a sign shows it. The skin tests write the model to a content
 * folder, load it by name and let the painter change the loaded asset, so every user of the model
 * sees the new colours. A skin is a list of colour swaps, and a null skin restores the authored
 * colours. The name tests need no content.
 */
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/world/ModelAsset.h"
#include "engine/world/ModelRenderer.h"
#include "game/customisation/CustomizationMenu.h"
#include "game/customisation/SkinPainter.h"
#include "game/world/levels/Sign.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Game::CustomizationData;

// A soldier whose arm swings in a clip: a repaint must not disturb the clip being played.
constexpr const char* SoldierModel = R"(parts:
  - shape: box
    colour: uniform
  - name: arm
    position: [0.3, 0, 0]
    children:
      - shape: box
        size: [0.1, 0.3, 0.1]
        colour: uniform
      - shape: box
        size: [0.1, 0.1, 0.1]
        position: [0, -0.2, 0]
        colour: skin2
clips:
  swing:
    length: 1
    parts:
      arm:
        rotation: {0: [-30, 0, 0], 0.5: [30, 0, 0], 1: [-30, 0, 0]}
)";

class Skins : public ::testing::Test {
protected:
    // The model file is written before the application is pointed at the folder, so it is there
    // when the model is first loaded.
    Skins() {
        folder.Write("models/soldier.yaml", SoldierModel);
        app.UseContent(folder.root);
    }

    // True if a mesh of the loaded soldier has this colour at one or more vertices. Names and hex
    // codes are parsed to the same colour type first, so both can be looked for. Nodes without a
    // mesh, such as ones that just group others, are passed over.
    [[nodiscard]] bool Shows(const char* colour) {
        const Engine::Rgba8 wanted = Engine::ParseColour(colour).value();
        const auto* model = app.GetResources().Load<Engine::ModelAsset>("soldier");
        return std::ranges::any_of(model->Get().nodes, [&](const Engine::ModelNode& node) {
            return node.mesh && std::ranges::find(node.mesh->colours, wanted) != node.mesh->colours.end();
        });
    }

    static CustomizationData::Skin Navy() {
        return {
            "navy", "uniform_navy", {{*Engine::Colour::Parse("uniform"), *Engine::Colour::Parse("#2E4A78")}}};
    }

    // Declared before the application and so destroyed after it, which keeps the folder in place
    // for as long as the application may use it.
    ContentFolder folder{"vantrel-skins"};
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

TEST_F(Skins, ASkinRepaintsOnlyItsColoursAndNoSkinGivesTheModelBack) {
    const CustomizationData::Skin navy = Navy();
    // The list also names a model that does not exist; it must not keep the soldier from being
    // painted.
    Game::SkinPainter::Of(app).Paint(app, {"soldier", "no/such/model"}, &navy);
    EXPECT_TRUE(Shows("#2E4A78"));
    EXPECT_FALSE(Shows("uniform"));
    EXPECT_TRUE(Shows("skin2")) << "colours without a swap stay";
    // A second skin starts from the model as authored, not from the last one.
    const CustomizationData::Skin arctic{
        "arctic", "", {{*Engine::Colour::Parse("uniform"), *Engine::Colour::Parse("#E6ECF2")}}};
    Game::SkinPainter::Of(app).Paint(app, {"soldier"}, &arctic);
    EXPECT_TRUE(Shows("#E6ECF2"));
    EXPECT_FALSE(Shows("#2E4A78"));
    // A null skin means no skin, which brings back the authored uniform colour.
    Game::SkinPainter::Of(app).Paint(app, {"soldier"}, nullptr);
    EXPECT_TRUE(Shows("uniform"));
    EXPECT_FALSE(Shows("#E6ECF2"));
}

TEST_F(Skins, SwapsDoNotChainIntoEachOther) {
    // The second swap starts from the colour the first one ends in. Applied one after the other,
    // they would turn the uniform into skin2 and then into #123456, and no skin2 would be left.
    const CustomizationData::Skin crossed{
        "crossed",
        "",
        {{*Engine::Colour::Parse("uniform"), *Engine::Colour::Parse("skin2")},
         {*Engine::Colour::Parse("skin2"), *Engine::Colour::Parse("#123456")}}};
    Game::SkinPainter::Of(app).Paint(app, {"soldier"}, &crossed);
    EXPECT_TRUE(Shows("skin2")) << "the uniform became skin2 and stayed so";
    EXPECT_TRUE(Shows("#123456"));
    EXPECT_FALSE(Shows("uniform"));
}

TEST_F(Skins, ARendererPlayingAClipOfThePaintedModelGoesOnPlaying) {
    Engine::SceneObject& soldier = Engine::SceneObject::Create("Soldier");
    auto& renderer = soldier.AddComponent<Engine::ModelRenderer>();
    renderer.SetModel(app.GetResources().Load<Engine::ModelAsset>("soldier"));
    renderer.PlayClip("swing");
    // Plays a tenth of the one second clip first, so the repaint meets a renderer in the middle of
    // its motion.
    app.RunFrame(0.1);
    const CustomizationData::Skin navy = Navy();
    Game::SkinPainter::Of(app).Paint(app, {"soldier"}, &navy);
    const Engine::Transform* arm = soldier.GetTransform().Find("arm");
    ASSERT_NE(arm, nullptr);
    const glm::quat before = arm->LocalRotation();
    for (int i = 0; i < 10; ++i)
        app.RunFrame(0.1);
    EXPECT_NE(arm->LocalRotation(), before) << "the arm still swings";
    Engine::RenderList list;
    // Looks at what the renderer would draw and not at the asset, which shows that the renderer
    // took up the repainted meshes.
    renderer.AppendItems(list);
    const bool navyDrawn = std::ranges::any_of(list.items, [](const Engine::RenderItem& item) {
        return std::ranges::find(item.mesh->colours, *Engine::ParseColour("#2E4A78")) !=
               item.mesh->colours.end();
    });
    EXPECT_TRUE(navyDrawn);
}

// Length is counted in UTF-16 units, not bytes or visible characters. Nineteen emoji make 38
// units, so one more letter gives 39 and is kept, while two give 40 and are refused. The accented
// name takes five bytes but counts as three.
TEST(BaseName, KeepsTwoToThirtyNineCharactersAsTheSaveCountsThem) {
    struct Case {
        std::string name;
        bool kept;
    };
    std::string emoji19;
    for (int i = 0; i < 19; ++i)
        emoji19 += "\xF0\x9F\x9A\x80"; // two units each
    for (const Case& each :
         {Case{"", false}, Case{"A", false}, Case{"Ab", true}, Case{std::string(39, 'x'), true},
          Case{std::string(40, 'x'), false}, Case{"\xC3\x89t\xC3\xA9", true}, Case{emoji19 + "x", true},
          Case{emoji19 + "xy", false}})
        EXPECT_EQ(Game::CustomizationMenu::AcceptableName(each.name), each.kept) << each.name;
}

TEST(BaseName, ASignShowsTheNameAsTypedWithoutReadingTags) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SceneObject& board = Engine::SceneObject::Create("Board");
    auto& sign = board.AddComponent<Game::NameSign>();
    Engine::SceneObject& label = Engine::SceneObject::Create("Label");
    // The label must hang below the board before the name is set, as the sign is given no other
    // link to it.
    label.GetTransform().SetParent(&board.GetTransform(), false);
    auto& text = label.AddComponent<Engine::TextLabel>();
    sign.SetName("<b>Eagle</b> Ridge");
    EXPECT_EQ(text.Text(), "<b>Eagle</b> Ridge");
    // With rich text off, the tags a player types are shown as plain characters and do not change
    // the style.
    EXPECT_FALSE(text.RichText());
}

} // namespace

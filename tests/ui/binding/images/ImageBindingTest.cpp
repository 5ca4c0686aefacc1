// Images, flip-books, raw images, materials and particles bound to nodes.

#include "engine/render/Material.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/graphics/UiParticles.h"
#include "engine/world/ModelRenderer.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/images/UiImageBinding.h"
#include "ui/binding/images/UiImageReference.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <cmath>
#include <set>

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// The panel that the fixture loads for each test; a populator finds its node by the identifier
// written beside it. Emission in Paint and Lamp and Alpha in Glow have no value and so start
// unassigned. Twice repeats a shader name on purpose, and no object uses it, so the panel still
// loads. The Lamp object is inactive, which lets a test write to its node before the populator
// starts.
constexpr const char* ImagePanel = R"(nodes:
  Picture: UiDataStorageNodeImage
  Framed: UiDataStorageNodeImage
  Tint: UiDataStorageNodeMaterialValue
  Icon: UiDataStorageNodeImageReference
  Paint:
    class: UiDataStorageNodeMesh
    shaderColourList: [{ shaderName: Tint, value: "#FF0000", used: true }, { shaderName: Emission }]
  Lamp: { class: UiDataStorageNodeMesh, shaderColourList: [{ shaderName: Emission }] }
  Twice:
    class: UiDataStorageNodeMesh
    shaderColourList: [{ shaderName: Tint }, { shaderName: Tint }]
  Tinted: { class: UiDataStorageNodeImage, material: $Tint }
  Book: { class: UiDataStorageNodeImageSequence, spriteArray: [s0, s1, s2, s3, s4, s5, s6, s7] }
  Page: { class: UiDataStorageNodeImageSequence, spriteArray: [s0, s1, s2] }
  Photo: UiDataStorageNodeRawImage
  Glow:
    class: UiDataStorageNodeMaterial
    floatShaderList: [{ shaderName: Glow, value: 2, used: true }, { shaderName: Alpha }]
  Sparks: UiDataStorageNodeParticles
objects:
  - name: Picture
    components:
      UiImage: { sprite: s1, colour: "#FF0000", type: filled, fillAmount: 0.5 }
      UiImagePopulator: { imageData: Picture }
  - name: Framed
    components:
      TorvaneImage: { sprite: s1 }
      UiImagePopulator: { imageData: Framed }
  - name: Tinted
    components:
      UiImage: { sprite: s0 }
      UiImagePopulator: { imageData: Tinted }
  - name: Icon
    components:
      UiImage: { sprite: s0 }
      UiImagePopulator: { imageData: Icon }
  - name: Model
    components:
      ModelRenderer: { tint: "#00FF00" }
      Ui3dMeshPopulator: { meshData: Paint }
  - name: Lamp
    active: false
    components:
      ModelRenderer: {}
      Ui3dMeshPopulator: { meshData: Lamp }
  - name: Book
    components:
      UiImage: { sprite: s0 }
      UiImageSequencePopulator: { imageSequenceData: Book }
  - name: Page
    components:
      UiImage: { sprite: s0 }
      UiManualImageSequencePopulator: { imageSequenceData: Page }
  - name: Photo
    components:
      RawImage: {}
      UiRawImagePopulator: { imageData: Photo }
  - name: Glow
    components:
      UiImage: {}
      UIMaterialPopulator: { graphicsData: Glow }
  - name: Sparks
    components:
      UiParticles: { colour: "#00FF00" }
      UiParticlesPopulator: { particlesData: Sparks }
)";

class ImageBinding : public PanelFixture<> {
protected:
    // The order matters: the files are written before the content folder is taken into use, and
    // the manager is started before the panel is loaded through it. The closing frame lets the
    // populators of the active objects do their first work, so a test starts from a panel that is
    // already showing.
    ImageBinding() {
        folder.Write("panels/images.yaml", ImagePanel);
        // All eight sprites are the same white square; the tests tell them apart by name alone.
        for (int i = 0; i < 8; ++i)
            folder.Write(
                "sprites/s" + std::to_string(i) + ".svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#FFFFFF"/></svg>)");
        // Star and Moon each offer a sprite through a SpriteReference. Plain has none, so it
        // stands for an asset that exists but gives no sprite.
        folder.Write("templates/Star.yaml", "name: Star\ncomponents:\n  SpriteReference: { sprite: s2 }\n");
        folder.Write("templates/Moon.yaml", "name: Moon\ncomponents:\n  SpriteReference: { sprite: s3 }\n");
        folder.Write("templates/Plain.yaml", "name: Plain\ncomponents:\n  RectTransform: {}\n");
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_images");
        Frame();
    }
    template <typename TImage>
    [[nodiscard]] std::string SpriteOf(const std::string& path) const {
        // The object must carry a TImage, since the component is used without a check; only a
        // missing sprite is allowed for, and reads as none.
        const Engine::Sprite* sprite = Find(path).GetComponent<TImage>()->GetSprite();
        return sprite ? sprite->name : "none";
    }
};

} // namespace

TEST_F(ImageBinding, AnImageShowsWhatItsNodeHoldsAndItsAuthoredLookForTheRest) {
    auto& picture = Node<UiDataStorageNodeImage>("Picture");
    auto& image = *Find("Picture").GetComponent<Engine::UiImage>();
    picture.colour.SetValue(Engine::Colour{0, 0, 1, 1}); // observed: shown at once
    EXPECT_EQ(image.GetColour(), (Engine::Colour{0, 0, 1, 1}));
    EXPECT_EQ(SpriteOf<Engine::UiImage>("Picture"), "s1");
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.5f);
    picture.fillAmount.SetValue(0); // a first set to 0 shows too
    picture.disabled.SetValue(true);
    picture.sprite.SetValue("s2");
    EXPECT_FLOAT_EQ(image.FillAmount(), 0);
    EXPECT_FALSE(image.Enabled());
    EXPECT_EQ(SpriteOf<Engine::UiImage>("Picture"), "s2");
    // Unset returns to what the component was authored with, not to the type's default: the fill
    // amount goes back to 0.5 and not to 0, and the colour to red.
    picture.colour.Unset();
    picture.fillAmount.Unset();
    picture.disabled.Unset();
    picture.sprite.Unset();
    EXPECT_EQ(image.GetColour(), (Engine::Colour{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.5f);
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(SpriteOf<Engine::UiImage>("Picture"), "s1");

    // The same populator class also drives a TorvaneImage, so sprite and fill amount are checked
    // on that component too.
    Node<UiDataStorageNodeImage>("Framed").sprite.SetValue("s3");
    Node<UiDataStorageNodeImage>("Framed").fillAmount.SetValue(0.25f);
    EXPECT_EQ(SpriteOf<TorvaneImage>("Framed"), "s3");
    EXPECT_FLOAT_EQ(Find("Framed").GetComponent<TorvaneImage>()->FillAmount(), 0.25f);
}

TEST_F(ImageBinding, AnImagesMaterialComesFromItsNodeOrASharedMaterialTheGameSets) {
    auto& tinted = *Find("Tinted").GetComponent<Engine::UiImage>();
    auto& tint = Node<UiDataStorageNodeMaterialValue>("Tint");
    EXPECT_FALSE(tint.Assigned()) << "made by the game, so unused until it gives one";
    EXPECT_EQ(tinted.GetMaterial(), nullptr);
    const auto glow = std::make_shared<Engine::Material>("Glow", Engine::Material::Shading::Unlit);
    tint.Override(glow); // raises nothing: it shows with the image's next refresh
    // The colour is written only to bring about a refresh, in which the image reads its material
    // again. The Unset further down does the same for the cancelled override.
    Node<UiDataStorageNodeImage>("Tinted").colour.SetValue(Engine::Colour{1, 1, 1, 1});
    EXPECT_EQ(tinted.GetMaterial(), glow.get());
    tint.CancelOverride();
    Node<UiDataStorageNodeImage>("Tinted").colour.Unset();
    EXPECT_EQ(tinted.GetMaterial(), nullptr);

    auto& picture = Node<UiDataStorageNodeImage>("Picture");
    auto& image = *Find("Picture").GetComponent<Engine::UiImage>();
    picture.material.SetValue(glow); // observed: at once
    EXPECT_EQ(image.GetMaterial(), glow.get());
    picture.material.Unset();
    EXPECT_EQ(image.GetMaterial(), nullptr);
}

TEST_F(ImageBinding, ASpriteNamedByItsAssetLoadsOnceAndAFailedLoadCanBeTriedAgain) {
    auto& icon = Node<UiDataStorageNodeImageReference>("Icon");
    icon.SetReference("templates/Star");
    icon.SetReference("templates/Moon"); // the first load is cancelled
    icon.SetReference("templates/Moon");
    // A load takes frames to finish, so the test runs a few before it looks at the result.
    Frames(3);
    EXPECT_FALSE(icon.Loading());
    EXPECT_EQ(SpriteOf<Engine::UiImage>("Icon"), "s3");
    icon.SetReference("templates/Moon");
    EXPECT_FALSE(icon.Loading()) << "the same name again loads nothing";

    struct Case {
        const char* name;
    };
    // Both names end the same way: not loading, reference unassigned, authored s0 back in place. A
    // failed name does not count as the one already shown, so giving it again starts a new load,
    // whereas the repeated Moon above starts none.
    for (const Case& each : {Case{"templates/Missing"}, Case{"templates/Plain"}}) { // nothing; no sprite
        icon.SetReference(each.name);
        Frames(3);
        EXPECT_FALSE(icon.Loading()) << each.name;
        EXPECT_FALSE(icon.ImageReference().Assigned()) << each.name;
        EXPECT_EQ(SpriteOf<Engine::UiImage>("Icon"), "s0") << "the authored sprite again";
        icon.SetReference(each.name);
        EXPECT_TRUE(icon.Loading()) << each.name << " may be tried again";
        // Lets the second attempt end before the next name is given.
        Frames(3);
    }
    icon.SetReference("templates/Star");
    // Comes while Star is still loading. The frames that follow would be enough for Star to
    // arrive, so s0 afterwards shows that the load was really stopped.
    icon.Unset(); // stops the load and forgets both
    Frames(3);
    EXPECT_EQ(SpriteOf<Engine::UiImage>("Icon"), "s0");
}

TEST_F(ImageBinding, AMeshNodeColoursItsModelsOwnMaterialAndKeepsItsColoursForTheRest) {
    auto& model = *Find("Model").GetComponent<Engine::ModelRenderer>();
    const auto colour = [&](const char* property) {
        // The fallback of -1 lies outside the range of a colour, so a property the material does
        // not hold cannot pass for white.
        return model.OwnMaterial()->Colour(property, glm::vec4(-1));
    };
    ASSERT_NE(model.OwnMaterial(), nullptr);
    EXPECT_EQ(colour("Tint"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(colour("Emission"), glm::vec4(1)) << "unassigned: the shader's white it had";
    auto& paint = Node<UiDataStorageNodeMesh>("Paint");
    ASSERT_EQ(paint.ShaderColourMap().size(), 2u);
    // The map keeps the order of shaderColourList, so entry 1 is Emission, which has had no value
    // until now.
    paint.ShaderColourMap()[1].second->SetValue(Engine::Colour{0, 0, 1, 1});
    Frame();
    EXPECT_EQ(colour("Emission"), glm::vec4(0, 0, 1, 1));
    paint.ShaderColourMap()[1].second->Unset();
    Frame();
    EXPECT_EQ(colour("Emission"), glm::vec4(1));
    EXPECT_EQ(model.Tint(), (Engine::Colour{0, 1, 0, 1})) << "the renderer's own tint is its own";
    // The map is built when it is asked for, so the repeated Tint fails here and not while the
    // panel loads.
    EXPECT_THROW((void)Node<UiDataStorageNodeMesh>("Twice").ShaderColourMap(), Engine::DuplicateKeyError);
}

TEST_F(ImageBinding, AMeshColourSetBeforeItsPopulatorStartsGivesWayToTheAuthoredColourWhenUnset) {
    Engine::SceneObject& lamp = Find("Lamp");
    auto& model = *lamp.GetComponent<Engine::ModelRenderer>();
    const glm::vec4 authored(0.25f, 0.25f, 0.25f, 1);
    // Written while the lamp is inactive and its populator has not yet refreshed, so this grey is
    // what the populator must take as the authored colour, although the node already holds blue by
    // then.
    model.GetMaterial().SetColour("Emission", authored);
    auto& emission = *Node<UiDataStorageNodeMesh>("Lamp").ShaderColourMap()[0].second;
    emission.SetValue(Engine::Colour{0, 0, 1, 1}); // given before the populator first refreshes
    lamp.SetActive(true);
    Frame();
    EXPECT_EQ(model.OwnMaterial()->Colour("Emission"), glm::vec4(0, 0, 1, 1));
    // Grey can come back only if the populator noted the material's colour before it first wrote
    // the node's blue over it. Had it noted the colour afterwards, this Unset would leave the lamp
    // blue.
    emission.Unset();
    Frame();
    EXPECT_EQ(model.OwnMaterial()->Colour("Emission"), authored);
    model.GetMaterial().SetColour("Emission", glm::vec4(0, 1, 0, 1)); // changed behind its back
    Frame();
    EXPECT_EQ(model.OwnMaterial()->Colour("Emission"), authored) << "the next refresh restores it";
}

TEST_F(ImageBinding, AMaterialOrTextureCannotBeWrittenInContent) {
    // A material may be given as a reference, as the node Tinted does with $Tint; what must fail
    // is a plain constant in that place.
    Write("panels/bad.yaml", "nodes:\n  Bad: { class: UiDataStorageNodeImage, material: glow }\n");
    try {
        app.GetResources().LoadScene("uiscene_bad");
        ADD_FAILURE() << "a material written as a constant loaded";
    } catch (const std::exception& error) {
        // The error has to lead an author to the spot: the bad entry is on the second line of the
        // file, right after the nodes key.
        EXPECT_NE(std::string(error.what()).find("bad.yaml:2:"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("a material is made by the game"), std::string::npos);
    }
}

TEST_F(ImageBinding, AFlipBookFollowsRealTimeAndAManualOneItsIndexHeldToTheEnds) {
    auto& book = Node<UiDataStorageNodeImageSequence>("Book");
    std::set<std::string> shown;
    for (int frame = 0; frame < 30; ++frame) { // half a second: four turns of the book
        Frame();
        // The page follows from the unscaled clock at 24 pages a second and wraps after eight. At
        // 0.5 seconds, 0.5 * 24 = 12 pages have passed, and 12 mod 8 shows s4.
        const double expected = std::fmod(std::trunc(app.GetTime().unscaledTime * 24), 8);
        EXPECT_EQ(SpriteOf<Engine::UiImage>("Book"), "s" + std::to_string(static_cast<int>(expected)));
        shown.insert(SpriteOf<Engine::UiImage>("Book"));
    }
    EXPECT_EQ(shown.size(), 8u);
    // With speed 0 the first page is expected, whichever page the clock had reached.
    book.speed.SetValue(0);
    Frame();
    EXPECT_EQ(SpriteOf<Engine::UiImage>("Book"), "s0");

    auto& page = Node<UiDataStorageNodeImageSequence>("Page");
    struct Case {
        int index;
        const char* sprite;
    };
    // The index is held to the ends of the three pages and does not wrap: -3 gives s0, and 9 gives
    // the last page, s2, where 9 mod 3 would have given s0.
    for (const Case& each : {Case{-3, "s0"}, Case{1, "s1"}, Case{9, "s2"}}) {
        page.index.SetValue(each.index);
        Frame();
        EXPECT_EQ(SpriteOf<Engine::UiImage>("Page"), each.sprite) << each.index;
    }
}

TEST_F(ImageBinding, RawImagesMaterialsAndParticlesTakeTheirNodesValues) {
    auto texture = std::make_shared<Engine::UiTexture>();
    Node<UiDataStorageNodeRawImage>("Photo").texture.SetValue(texture);
    Frame();
    EXPECT_EQ(Find("Photo").GetComponent<Engine::RawImage>()->Texture(), texture);

    auto& glow = Node<UiDataStorageNodeMaterial>("Glow");
    // The image shows the populator's own copy of the material, and later values are written into
    // that same copy. The pointer is therefore fetched once and still reads the new Alpha at the
    // end.
    const Engine::Material* copy = Find("Glow").GetComponent<UIMaterialPopulator>()->MaterialCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Find("Glow").GetComponent<Engine::UiImage>()->GetMaterial(), copy);
    EXPECT_FLOAT_EQ(copy->Float("Glow"), 2);
    // Getting the fallback back shows that an unassigned float is not written at all, not even as
    // 0.
    EXPECT_FLOAT_EQ(copy->Float("Alpha", -1), -1); // unassigned: left alone
    glow.FindFloat("Alpha")->SetValue(0.5f);
    Frame();
    EXPECT_FLOAT_EQ(copy->Float("Alpha"), 0.5f);

    auto& sparks = *Find("Sparks").GetComponent<Engine::UiParticles>();
    // The node has no colour yet, so the particles keep their authored green until one is set.
    EXPECT_EQ(sparks.GetColour(), (Engine::Colour{0, 1, 0, 1}));
    Node<UiDataStorageNodeParticles>("Sparks").colour.SetValue(Engine::Colour{1, 1, 0, 1});
    Frame();
    EXPECT_EQ(sparks.GetColour(), (Engine::Colour{1, 1, 0, 1}));
}

} // namespace BindingTest

/*
 * Draws small scenes with a real graphics device and checks the pixels, the draw call and triangle
 * counts, and the renderer's own counters. The fixture makes a headless device and a renderer for
 * each test; Draw runs one frame and reads it back, and PixelOf finds where a world point landed
 * in that image. Scenes are RenderLists filled by hand, by AddModel or by the larger Diorama. The
 * last tests look at how shader errors and a missing video driver are reported.
 */
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/base/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/render/ContentForTests.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelLoader.h"
#include "engine/render/ModelPose.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/world/ModelAsset.h"
#include "engine/world/ModelRenderer.h"

#include <GLES3/gl3.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr int width = 540, height = 960;

std::shared_ptr<const Mesh> Shape(const std::function<void(MeshBuilder&)>& build) {
    MeshBuilder builder;
    build(builder);
    return std::make_shared<const Mesh>(builder.Build());
}

// The box is centred on its origin, so a slab placed at height y has its top at y + size.y / 2.
std::shared_ptr<const Mesh> Slab(glm::vec3 size, const char* colour, float bevel = 0.0f) {
    return Shape([&](MeshBuilder& b) {
        b.SetColour(*ParseColour(colour));
        b.Box(size, bevel);
    });
}

// Turns about the object's own vertical axis and then moves it, so the yaw never shifts the
// position.
glm::mat4 At(glm::vec3 position, float yawDegrees = 0.0f) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(yawDegrees),
                       glm::vec3(0, 1, 0));
}

Model LoadContentModel(const char* name) {
    return LoadModel(
        RenderTests::ReadYaml(RenderTests::ContentDir() / "models" / (std::string(name) + ".yaml")));
}

// Each node of a model at rest, as items placed by `placement`.
void AddModel(RenderList& list, const Model& model, const glm::mat4& placement, ShadowMode shadow,
              bool isStatic) {
    // Remembers where the new items start, so that items already in the list keep their own static
    // flag.
    const std::size_t first = list.items.size();
    Engine::AddModel(list, model, placement, shadow);
    for (std::size_t i = first; i < list.items.size(); ++i)
        list.items[i].isStatic = isStatic;
}

// Perceived brightness from 0 to 255. Tests compare ratios of it, so they hold when the exact
// shade changes a little.
float Luma(Rgba8 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Each test gets a new fixture, so the renderer's counters start from zero and no cached shadow
// map is carried over.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        GraphicsOptions options;
        options.width = width;
        options.height = height;
        options.headless = true;
        options.vsync = false;
        device = std::make_unique<GraphicsDevice>(options);
        // The renderer is built on the device, so the device has to come first.
        renderer = std::make_unique<Renderer>(*device);
    }

    Image Draw(const Camera& camera, const RenderList& list) {
        // One whole frame, in the order the device needs: begin, render, read back. The pixels
        // come from the camera's target, or from the device's own image when the target is null.
        device->BeginFrame();
        renderer->Render(camera, list);
        return device->ReadPixels(camera.target);
    }

    // The pixel (from the top left) where `camera` shows the world point `p`.
    static glm::ivec2 PixelOf(const Camera& camera, glm::vec3 p, glm::ivec2 size = {width, height}) {
        // The aspect ratio must be that of the image being read, so a test with its own target has
        // to pass that target's size.
        const glm::vec4 clip =
            camera.Projection(float(size.x) / float(size.y)) * camera.View() * glm::vec4(p, 1);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        // Normalised coordinates run from -1 to 1 with y upwards, while image rows count
        // downwards, so y is flipped. In a 540 x 960 image (0, 0) gives pixel (270, 480), and y =
        // 1 gives row 0.
        return {int((ndc.x * 0.5f + 0.5f) * float(size.x)), int((0.5f - ndc.y * 0.5f) * float(size.y))};
    }

    static Rgba8 PixelAt(const Image& image, glm::ivec2 pixel) { return image.Pixel(pixel.x, pixel.y); }

    // Members are destroyed in reverse order, so with the device declared first the renderer goes
    // before the device it refers to.
    std::unique_ptr<GraphicsDevice> device;
    std::unique_ptr<Renderer> renderer;
};

// A corner of the coast: grass running down to sand and sea, a road with markings, two huts,
// trees, a crate, and recruits on the road.
struct Diorama {
    Model recruit = LoadContentModel("people/recruit");
    Model hut = LoadContentModel("hut");
    Model tree = LoadContentModel("tree");
    RenderList list;
    Camera camera = Camera::Diorama({0.0f, 0.0f, 0.0f}, 50.0f);
    glm::vec3 crate{-1.6f, 0.0f, -2.2f};
    glm::vec3 firstRecruit{1.8f, 0.0f, -1.2f};
    glm::vec3 seaPoint{11.0f, 0.0f, 4.0f};
    glm::vec3 grassPoint{-5.0f, 0.0f, -6.0f};

    Diorama() {
        // Everything added through here is static. Tests address these items by index (the crate
        // is item 7), so the order of the calls below matters.
        const auto add = [&](std::shared_ptr<const Mesh> mesh, const glm::mat4& world, ShadowMode shadow) {
            list.items.push_back({std::move(mesh), world, nullptr, 0, {}, shadow, true});
        };
        // The ground pieces overlap sideways and differ in height, so that no seam shows the clear
        // colour and no two tops fight for the same depth. The grass ends at x = 6 with its top at
        // 0, the sand starts at 5.9 with its top at -0.02, and the sea starts at 9 with its top at
        // -0.2.
        add(Slab({60, 0.4f, 60}, "grass", 0.1f), At({-24, -0.2f, 0}), ShadowMode::None);
        add(Slab({3.4f, 0.3f, 60}, "sand", 0.1f), At({7.6f, -0.17f, 0}), ShadowMode::None);
        add(Slab({40, 0.3f, 60}, "sea"), At({29, -0.35f, 0}), ShadowMode::None);
        add(Slab({60, 0.1f, 2.6f}, "darkgrass", 0.04f), At({-24, -0.04f, 4.4f}), ShadowMode::None);
        // The road's top is at 0.01 + 0.02 = 0.03 and the markings' top is at 0.04, just enough to
        // lie above it.
        add(Slab({2.4f, 0.04f, 60}, "road"), At({1.5f, 0.01f, 0}), ShadowMode::None);
        const auto marking = Shape([](MeshBuilder& b) {
            b.SetColour(*ParseColour("white"));
            b.Box({0.14f, 0.02f, 0.8f});
            // Thirty dashes, 1.8 apart. Placed from z = -26, the last one stands at -26 + 29 * 1.8
            // = 26.2.
            b.Repeat(0, 30, glm::translate(glm::mat4(1.0f), {0, 0, 1.8f}));
        });
        add(marking, At({1.5f, 0.03f, -26}), ShadowMode::None);
        add(Slab({3.2f, 0.12f, 3.2f}, "concrete", 0.04f), At({-3.2f, 0.06f, -3.4f}), ShadowMode::Cast);
        add(Slab({1.0f, 1.0f, 1.0f}, "hazard", 0.08f), At(crate + glm::vec3(0, 0.5f, 0), 15),
            ShadowMode::Cast);
        AddModel(list, hut, At({-3.5f, 0, 2.2f}, 180), ShadowMode::Cast, true);
        AddModel(list, hut, At({4.2f, 0, -3.0f}, -90), ShadowMode::Cast, true);
        for (const glm::vec3 p : {glm::vec3{-1.0f, 0, 4.8f},
                                  {-5.5f, 0, -0.4f},
                                  {5.4f, 0, 2.0f},
                                  {-0.4f, 0, -4.5f},
                                  {4.2f, 0, 4.8f}})
            AddModel(list, tree, At(p, p.x * 40.0f), ShadowMode::Cast, true);
        // A line of recruits 0.9 apart, each second one 0.2 to the side. They are not static and
        // get blob shadows, so they stay out of the cached shadow map.
        for (int i = 0; i < 6; ++i)
            AddModel(list, recruit,
                     At(firstRecruit + glm::vec3(-0.2f * float(i % 2), 0, 0.9f * float(i)), 10),
                     ShadowMode::Blob, false);
        camera.clearColour = glm::vec4(1, 0, 1, 1); // shows wherever the ground fails to reach
    }
};

} // namespace

TEST_F(RenderTest, DioramaIsLitShadedAndFillsTheScreen) {
    Diorama scene;
    RenderTarget screenshot({width, height}, 4); // anti-aliased, as screenshots are
    scene.camera.target = &screenshot;
    const Image image = Draw(scene.camera, scene.list);
    const auto file = std::filesystem::current_path() / "render-diorama.png";
    SavePng(image, file);
    std::cout << "diorama: " << file.string() << "\n";

    // The ground runs past every edge: the clear colour shows nowhere.
    for (int y = 0; y < height; y += 8)
        for (int x = 0; x < width; x += 8)
            ASSERT_NE(image.Pixel(x, y), (Rgba8{255, 0, 255, 255})) << x << ", " << y;
    const Rgba8 sea = PixelAt(image, PixelOf(scene.camera, scene.seaPoint));
    EXPECT_GT(sea.b, sea.g);
    EXPECT_GT(sea.g, sea.r);
    const Rgba8 grass = PixelAt(image, PixelOf(scene.camera, scene.grassPoint));
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);
    // Beside the crate, away from the sun: shade is darker and cooler than sunlit grass.
    const glm::vec3 towardsSun = glm::normalize(renderer->GetLighting().towardsSun);
    const glm::vec3 away = -glm::normalize(glm::vec3(towardsSun.x, 0, towardsSun.z));
    // The crate reaches about 0.5 from its centre, so 0.9 away from the sun lies on the ground in
    // its shadow, and 1.2 towards the sun lies in the open.
    const Rgba8 shade = PixelAt(image, PixelOf(scene.camera, scene.crate + away * 0.9f));
    const Rgba8 sunlit = PixelAt(image, PixelOf(scene.camera, scene.crate - away * 1.2f));
    EXPECT_LT(Luma(shade), 0.8f * Luma(sunlit));
    // Compares blue to red as a ratio, because shade lowers both and only their proportion shows a
    // cooler tint.
    EXPECT_GT(float(shade.b) / float(shade.r), float(sunlit.b) / float(sunlit.r));
}

TEST_F(RenderTest, BlobShadowsDarkenTheGroundUnderPeople) {
    Diorama scene;
    // A point on the ground 0.12 from the feet towards the camera. Dropping the height from the
    // view direction keeps it on the ground, and on the near side the body does not hide it.
    const glm::vec3 nearFeet =
        scene.firstRecruit + glm::normalize(-scene.camera.Forward() * glm::vec3(1, 0, 1)) * 0.12f;
    const Rgba8 withBlob = PixelAt(Draw(scene.camera, scene.list), PixelOf(scene.camera, nearFeet));
    // The recruits themselves stay in the list, so the blobs are the only difference between the
    // two images.
    scene.list.blobs.clear();
    const Rgba8 without = PixelAt(Draw(scene.camera, scene.list), PixelOf(scene.camera, nearFeet));
    EXPECT_LT(Luma(withBlob), 0.85f * Luma(without));
}

TEST_F(RenderTest, StaticShadowsAreDrawnOnceUntilTheStaticSetChanges) {
    Diorama scene;
    (void)Draw(scene.camera, scene.list);
    // The first frame also fills the static shadow map, so it takes more draw calls than the
    // frames that reuse it.
    const int firstDraws = device->Stats().drawCalls;
    (void)Draw(scene.camera, scene.list);
    (void)Draw(scene.camera, scene.list);
    EXPECT_EQ(renderer->StaticShadowRenders(), 1);
    EXPECT_LT(device->Stats().drawCalls, firstDraws);
    // Item 7 is the crate, a static shadow caster. Moving it by 0.5 makes the cached map out of
    // date, and the next frame has to draw the map again.
    scene.list.items[7].world = At(scene.crate + glm::vec3(0.5f, 0.5f, 0));
    (void)Draw(scene.camera, scene.list);
    EXPECT_EQ(renderer->StaticShadowRenders(), 2);
}

TEST_F(RenderTest, RepeatedMeshesAreInstancedAndCounted) {
    // One shared mesh for all the boxes; instancing depends on items pointing to the same mesh.
    const auto box = Slab({1, 1, 1}, "steel");
    const Camera camera = Camera::Diorama({0, 0, 0}, 60.0f);
    RenderList list;
    for (int i = 0; i < 10; ++i)
        list.items.push_back(
            {box, At({float(i % 5) - 2.0f, 0, float(i / 5)}), nullptr, 0, {}, ShadowMode::None});
    (void)Draw(camera, list);
    const FrameStats ten = device->Stats();
    for (int i = 0; i < 10; ++i)
        list.items.push_back(
            {box, At({float(i % 5) - 2.0f, 0, 2.0f + float(i / 5)}), nullptr, 0, {}, ShadowMode::None});
    (void)Draw(camera, list);
    // Twice the boxes cost the same number of draw calls, while triangles are counted per
    // instance: 120, then 240.
    EXPECT_EQ(device->Stats().drawCalls, ten.drawCalls);
    EXPECT_EQ(ten.triangles, 10 * 12);
    EXPECT_EQ(device->Stats().triangles, 20 * 12);
}

// Moving casters go into the shadow map every frame; one whose shadow cannot reach the view is left out.
TEST_F(RenderTest, MovingCastersOutOfViewCastNoShadowWork) {
    const Camera camera = Camera::Diorama({0, 0, 0}, 30.0f);
    RenderList list;
    // The static flag is left out, so both boxes count as moving. Their meshes differ, so they
    // cannot share an instanced draw and each one's cost shows in the count.
    list.items.push_back({Slab({1, 1, 1}, "steel"), At({0, 0, 0}), nullptr, 0, {}, ShadowMode::Cast});
    list.items.push_back({Slab({1, 2, 1}, "signal"), At({300, 0, 300}), nullptr, 0, {}, ShadowMode::Cast});
    (void)Draw(camera, list);
    // The baseline, with the second box 300 units away along both axes, where neither it nor its
    // shadow can be seen.
    const int far = device->Stats().drawCalls;
    list.items[1].world = At({1.5f, 0, 0});
    (void)Draw(camera, list);
    EXPECT_EQ(device->Stats().drawCalls, far + 2) << "in view it costs its own draw and its shadow's";
}

TEST_F(RenderTest, CullsByFrustumAndLayerMask) {
    const auto box = Slab({1, 1, 1}, "signal");
    Camera camera = Camera::Diorama({0, 0, 0}, 30.0f);
    // Clears bit 5, so the camera sees each layer in the mask but that one.
    camera.layerMask = ~(1u << 5);
    RenderList list;
    list.items.push_back({box, At({0, 0, 0}), nullptr, 0, {}, ShadowMode::None});
    list.items.push_back({box, At({0, 0, 0}), nullptr, 5, {}, ShadowMode::None});    // hidden layer
    list.items.push_back({box, At({0, 0, -200}), nullptr, 0, {}, ShadowMode::None}); // behind the camera
    // The mask has one bit per layer, and a shift by 40 would be undefined in C++. The renderer
    // has to reject such a layer before testing its bit.
    list.items.push_back({box, At({0, 0, 0}), nullptr, 40, {}, ShadowMode::None});   // no such layer
    (void)Draw(camera, list);
    // Copied into a vector so that the flags, one for each list item in order, can be compared as
    // a whole.
    const std::vector<std::uint8_t> seen(renderer->Visibility().begin(), renderer->Visibility().end());
    EXPECT_EQ(seen, (std::vector<std::uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(device->Stats().triangles, 12);
}

TEST_F(RenderTest, MaterialCopiesCarryTheirOwnProperties) {
    const auto box = Slab({4, 4, 4}, "hazard");
    const Camera camera = Camera::Diorama({0, 0, 0}, 30.0f);
    // Unlit shading leaves out the light, so the pixels can be compared exactly with the palette.
    // The list holds plain pointers to the materials, which therefore have to outlive the draws.
    Material flat("Flat", Material::Shading::Unlit);
    Material red = flat;
    red.SetColour("Tint", {1, 0, 0, 1});
    RenderList list;
    list.items.push_back({box, At({0, 0, 0}), &flat, 0, {}, ShadowMode::None});
    const glm::ivec2 centre = PixelOf(camera, {0, 0, 0});
    // An unset tint is white and leaves the mesh's own colour as it is.
    EXPECT_EQ(PixelAt(Draw(camera, list), centre), (Rgba8{0xFF, 0xC5, 0x31, 0xFF})); // the palette, unchanged
    list.items[0].material = &red;
    EXPECT_EQ(PixelAt(Draw(camera, list), centre), (Rgba8{0xFF, 0, 0, 0xFF}));
    // Setting the tint on the copy must not reach the material it was copied from.
    EXPECT_EQ(flat.Colour("Tint"), glm::vec4(1.0f));
}

// A renderer's own material is a copy for that renderer: a glow set on it brightens its model and
// not the other renderer's copy of the same model, which draws with the plain material.
TEST_F(RenderTest, ARenderersOwnMaterialChangesItsModelAlone) {
    // Comes before the objects and the asset, and being declared first it also outlives the
    // references to them below.
    Application app{std::make_unique<ManualClock>()};
    Model box;
    box.nodes.push_back(
        {"box", -1, glm::vec3(0), glm::quat(1, 0, 0, 0), glm::vec3(1), Slab({2, 2, 2}, "roof")});
    auto& asset = static_cast<ModelAsset&>(*app.Objects().Adopt(std::make_unique<ModelAsset>()));
    asset.Set(std::move(box));
    // Both renderers are given the same asset, so a change that reached the shared model would
    // show on both boxes.
    const auto place = [&](const char* name, glm::vec3 at) -> ModelRenderer& {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(at);
        auto& renderer = object.AddComponent<ModelRenderer>();
        renderer.SetModel(&asset);
        return renderer;
    };
    ModelRenderer& glowing = place("Glowing", {-3, 1, 0});
    ModelRenderer& plain = place("Plain", {3, 1, 0});
    const Camera camera = Camera::Diorama({0, 0, 0}, 40.0f);
    const auto draw = [&] {
        RenderList list;
        glowing.AppendItems(list);
        plain.AppendItems(list);
        return Draw(camera, list);
    };
    // Taken before GetMaterial is first called, while both boxes still draw with the plain
    // material.
    const Image before = draw();
    // GetMaterial gives this renderer its own copy, and the glow is set on that copy.
    glowing.GetMaterial().SetFloat("Emission", 0.6f);
    const Image after = draw();
    const glm::ivec2 glowingCentre = PixelOf(camera, {-3, 1, 0}), plainCentre = PixelOf(camera, {3, 1, 0});
    EXPECT_GT(Luma(PixelAt(after, glowingCentre)), 1.3f * Luma(PixelAt(before, glowingCentre)));
    // Exact equality, since nothing about the plain box may change.
    EXPECT_EQ(PixelAt(after, plainCentre), PixelAt(before, plainCentre));
    // Nobody asked this renderer for its material, so no copy was made. Asking with OwnMaterial
    // does not make one either.
    EXPECT_EQ(plain.OwnMaterial(), nullptr);
    EXPECT_EQ(glowing.OwnMaterial(), &glowing.GetMaterial());
}

TEST_F(RenderTest, DrawsIntoMultisampledTargets) {
    const auto box = Slab({4, 4, 4}, "roof");
    Material flat("Flat", Material::Shading::Unlit);
    RenderTarget target({200, 100}, 4);
    Camera camera = Camera::Diorama({0, 0, 0}, 30.0f);
    // From here on Draw reads from this target, which makes the image 200 x 100 and not the
    // device's size.
    camera.target = &target;
    RenderList list;
    list.items.push_back({box, At({0, 0, 0}), &flat, 0, {}, ShadowMode::None});
    const Image image = Draw(camera, list);
    ASSERT_EQ(image.width, 200);
    // The box covers the centre completely, so its samples agree and averaging them leaves the
    // palette colour exact.
    EXPECT_EQ(PixelAt(image, PixelOf(camera, {0, 0, 0}, {200, 100})), (Rgba8{0x4A, 0x7F, 0xB5, 0xFF}));
    // The corner lies outside the box and keeps the clear colour.
    EXPECT_EQ(image.Pixel(0, 0), Rgba8::FromVec4(camera.clearColour));
}

TEST_F(RenderTest, ParticlesTrailsAndLinesTakeOneDrawEach) {
    const Camera camera = Camera::Diorama({0, 0, 0}, 30.0f);
    ParticleSettings settings;
    settings.startColour = {1, 0.3f, 0.1f, 1};
    settings.startSize = 1.0f;
    ParticleSystem sparks(settings, 7);
    sparks.Emit(20);
    // The particles move away from where they were emitted, so the test below asks the system for
    // a position instead of assuming one.
    sparks.Update(0.1f);
    Trail trail(1.0f, 0.4f, {1, 1, 1, 1});
    for (int i = 0; i < 10; ++i)
        trail.Update(0.05f, {float(i) * 0.3f - 1.5f, 1.0f, 0.0f});
    RenderList list;
    list.particles.push_back(&sparks);
    list.trails.push_back(&trail);
    list.lines.push_back({{-3, 0, 0}, {3, 0, 0}, {0, 255, 0, 255}});
    const Image image = Draw(camera, list);
    // One call for the 20 particles, one for the trail and one for the line.
    EXPECT_EQ(device->Stats().drawCalls, 3);
    const Rgba8 centre = PixelAt(image, PixelOf(camera, sparks.Particles()[0].position));
    EXPECT_GT(centre.r, centre.b); // a warm spark over the cool clear colour

    Trail far(1.0f, 0.4f, {1, 1, 1, 1}); // far behind the camera: no draw
    for (int i = 0; i < 10; ++i)
        far.Update(0.05f, {float(i) * 0.3f, 1.0f, -300.0f});
    // The first trail stays in the list, so an unchanged count of 3 means the distant one was
    // culled.
    list.trails.push_back(&far);
    (void)Draw(camera, list);
    EXPECT_EQ(device->Stats().drawCalls, 3);
}

TEST_F(RenderTest, MergedStaticMeshesDrawInOneCall) {
    std::vector<RenderItem> items;
    const auto box = Slab({1, 1, 1}, "wall");
    const auto post = Shape([](MeshBuilder& b) { b.Cylinder(0.2f, 2.0f, 8); });
    for (int i = 0; i < 5; ++i) {
        // Box and post differ in mesh but agree in material, layer, shadow mode and static flag,
        // so they can become a single item.
        items.push_back({box, At({float(i), 0, 0}), nullptr, 0, {}, ShadowMode::Cast, true});
        items.push_back({post, At({float(i), 0, 2}), nullptr, 0, {}, ShadowMode::Cast, true});
    }
    RenderList list;
    list.items = MergeStatic(items);
    ASSERT_EQ(list.items.size(), 1u);
    // Five boxes of 12 triangles and five posts of 32 (16 round the side, 8 on each end) make 220.
    EXPECT_EQ(list.items[0].mesh->TriangleCount(), 5 * 12u + 5 * 32u);
    (void)Draw(Camera::Diorama({2, 0, 1}, 40.0f), list);
    EXPECT_EQ(device->Stats().drawCalls, 2); // the static shadow map and the view
}

// People of many kinds, each part a mesh of its own, are merged into one call; the picture is the
// one their parts drawn one kind at a time make.
TEST_F(RenderTest, PeopleOfEveryKindDrawInOneCall) {
    RenderList list;
    const char* const kinds[] = {"people/recruit", "people/civilian_a", "people/soldier", "people/aircrew"};
    for (int k = 0; k < 4; ++k) {
        // The model is gone after each turn of the loop. Its items share ownership of the meshes,
        // so the list can still be drawn.
        const Model person = LoadContentModel(kinds[k]);
        for (int i = 0; i < 5; ++i)
            AddModel(list, person, At({float(i) * 0.8f - 1.6f, 0, float(k) * 0.9f - 1.4f}, float(i * 40)),
                     ShadowMode::Blob, false);
    }
    const Camera camera = Camera::Diorama({0, 0, 0}, 12.0f);
    const Image merged = Draw(camera, list);
    EXPECT_EQ(device->Stats().drawCalls, 2); // everyone's parts, then the blobs under them
    // Kept before the second draw, because the device's statistics describe the latest frame.
    const std::int64_t triangles = device->Stats().triangles;

    // With merging off, the same list is drawn kind by kind, which gives the picture to compare
    // with.
    for (RenderItem& item : list.items)
        item.mergeEachFrame = false;
    const Image apart = Draw(camera, list);
    EXPECT_GT(device->Stats().drawCalls, 20);
    EXPECT_EQ(device->Stats().triangles, triangles);
    int differing = 0, drawn = 0;
    const Rgba8 background = Rgba8::FromVec4(camera.clearColour);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba8 a = merged.Pixel(x, y), b = apart.Pixel(x, y);
            // Counts the pixels that show a person or a blob, so that two empty images cannot pass
            // as equal.
            drawn += b != background;
            // A pixel differs when its red, green and blue are off by more than 12 in total. Small
            // differences from rounding stay below that.
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12;
        }
    EXPECT_GT(drawn, 20000);
    // Fewer than one drawn pixel in 200 may differ: with 20000 drawn, fewer than 100.
    EXPECT_LT(differing, drawn / 200) << "of " << drawn << " pixels drawn";
}

// 500 recruits of about 200 triangles on the diorama's ground: the frame budget of a crowd.
TEST_F(RenderTest, FrameTimeOfAHundredThousandTriangles) {
    Diorama scene;
    RenderList list;
    // Takes over the static scenery alone; the diorama's six recruits and their blobs stay behind.
    for (const RenderItem& item : scene.list.items)
        if (item.isStatic)
            list.items.push_back(item);
    // The crowd stands in 20 rows of 25, and each recruit is turned one degree further than the
    // last.
    for (int i = 0; i < 500; ++i)
        AddModel(list, scene.recruit,
                 At({float(i % 25) * 0.4f - 5.0f, 0, float(i / 25) * 0.5f - 5.0f}, float(i)),
                 ShadowMode::Blob, false);
    // This draw fills the static shadow map and does other first-frame work, which would otherwise
    // count towards the average.
    Camera camera = Camera::Diorama({0, 0, 0}, 90.0f);
    (void)Draw(camera, list);
    // Waits until the GPU is done, so that earlier work does not run into the measured time.
    glFinish();
    constexpr int frames = 20;
    const auto start = std::chrono::steady_clock::now();
    // Calls the device and renderer directly instead of Draw, which would add reading the pixels
    // back to each frame. The glFinish inside the loop makes the time include the GPU's work and
    // not just the issuing of commands.
    for (int i = 0; i < frames; ++i) {
        device->BeginFrame();
        renderer->Render(camera, list);
        glFinish();
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    // The time is printed and not tested, since it depends on the machine. The checks below cover
    // what does not: the amount drawn and the number of calls.
    std::cout << "frame: " << ms << " ms, " << device->Stats().drawCalls << " draw calls, "
              << device->Stats().triangles << " triangles at " << width << " x " << height << " on "
              << device->RendererName() << "\n";
    EXPECT_GE(device->Stats().triangles, 100000);
    EXPECT_LE(device->Stats().drawCalls, 30);
}

TEST_F(RenderTest, ShaderStagesThatDoNotCompileOrLinkAreReportedWithTheDriversLog) {
    const char* vertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
    const char* fragment = "#version 300 es\nprecision mediump float;\nout vec4 colour;\n"
                           "void main() { colour = vec4(1.0); }\n";
    // This stage compiles on its own but reads an input that the vertex stage does not write, so
    // the error appears only at linking.
    const char* unmatched = "#version 300 es\nprecision mediump float;\nin vec4 shade;\nout vec4 colour;\n"
                            "void main() { colour = shade; }\n";
    // The valid pair comes first, to show that the sources reused in the failing cases are not
    // themselves at fault. The caller owns the program and has to delete it.
    const GLuint program = LinkShaderProgram(vertex, fragment);
    EXPECT_NE(program, 0u);
    glDeleteProgram(program);
    struct Case {
        const char* vertex;
        const char* fragment;
        const char* message;
    };
    for (const Case& c :
         {Case{"#version 300 es\nvoid main() { gl_Position = nope; }\n", fragment,
               "a shader does not compile: "},
          Case{vertex, "#version 300 es\nvoid main() { broken }\n", "a shader does not compile: "},
          Case{vertex, unmatched, "a shader program does not link: "}}) {
        try {
            static_cast<void>(LinkShaderProgram(c.vertex, c.fragment));
            ADD_FAILURE() << "linked: " << c.message;
        } catch (const IoError& error) {
            const std::string what = error.what();
            // Finding the message at position 0 means that the text starts with it; the next check
            // asks for something after it, which is the log.
            EXPECT_EQ(what.rfind(c.message, 0), 0u) << what;
            EXPECT_GT(what.size(), std::string(c.message).size()) << "with the driver's log";
        }
    }
    // OpenGL keeps an error until it is read, so this one call covers the whole test: failed
    // compiling and linking must leave none behind.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Does not use the fixture, whose set-up would need a working device before the test begins.
TEST(GraphicsDevice, WithoutADisplayGivesOneClearError) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied at once, because setenv may make the pointer from getenv invalid. After that the
    // pointer serves only to tell whether the variable was set.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        GraphicsDevice device(GraphicsOptions{});
        ADD_FAILURE() << "a device without a video driver";
    } catch (const IoError& error) {
        EXPECT_NE(std::string(error.what()).find("graphics are not available"), std::string::npos);
    }
    // The environment belongs to the whole process, so later tests need it back. A variable that
    // was not set is removed, not left empty.
    if (previous)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

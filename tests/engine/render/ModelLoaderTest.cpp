/*
 * Checks how LoadModel turns a YAML description into nodes, meshes and clips. Most tests load the
 * same small figure and look at one side of the result: which parts are merged into the root, how
 * a mirrored pivot is placed, and how clip keys are ordered. A table of faulty snippets then
 * checks that each error names both the mistake and its place. The last test loads models from the
 * content directory and holds them to limits on size and structure.
 */
#include "engine/render/ModelLoader.h"

#include "engine/base/Errors.h"
#include "engine/render/ContentForTests.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace Engine;
using RenderTests::ParseYaml;

namespace {

// Each part exercises one rule. The first box and its child stand still, the arm is a mirrored
// pivot, the post is repeated, and the lid is moved by the clip alone. The lid's rotation keys are
// written latest first on purpose of the ordering test. The arm's colour is quoted because YAML
// would otherwise read it as a comment.
const char* const figure = R"(
parts:
  - shape: box
    size: [1, 1, 1]
    colour: wall
    children:
      - shape: box
        size: [0.2, 0.2, 0.2]
        position: [0, 1, 0]
  - name: arm
    pivot: true
    mirror: x
    position: [1, 0.5, 0]
    rotation: [0, 0, 90]
    colour: "#112233"
    children:
      - shape: box
        size: [0.6, 0.2, 0.2]
        position: [0.3, 0, 0]
  - name: post
    shape: cylinder
    radius: 0.1
    height: 1
    segments: 6
    position: [-2, 0, 0]
    repeat: {count: 3, offset: [0, 0, 1]}
  - name: lid
    shape: box
    size: [0.5, 0.1, 0.5]
    position: [0, 2, 0]
clips:
  open:
    loop: false
    parts:
      lid:
        rotation: {0.5: [-90, 0, 0], 0: [0, 0, 0]}
        position: {0: [0, 2, 0], 0.25: [0, 2.1, 0]}
)";

// Scales first, then turns, then moves, so a node turns about its own origin and not about the
// model's.
glm::mat4 NodeMatrix(const ModelNode& node) {
    return glm::translate(glm::mat4(1.0f), node.position) * glm::mat4_cast(node.rotation) *
           glm::scale(glm::mat4(1.0f), node.scale);
}

} // namespace

TEST(ModelLoader, MergesStillPartsAndKeepsMovingOnesApart) {
    const Model model = LoadModel(ParseYaml(figure));
    ASSERT_EQ(model.nodes.size(), 4u); // root, arm, arm.mirror, lid
    EXPECT_EQ(model.nodes[1].name, "arm");
    EXPECT_EQ(model.nodes[2].name, "arm.mirror");
    EXPECT_EQ(model.nodes[3].name, "lid"); // moved by a clip, so a pivot without being marked
    // Two boxes and three six-sided posts stand still.
    EXPECT_EQ(model.nodes[0].mesh->TriangleCount(), 12u + 12u + 3u * 24u);
    // The posts stand at z 0, 1 and 2, and the radius adds 0.1.
    EXPECT_NEAR(model.nodes[0].mesh->bounds.max.z, 2.1f, 1e-5); // the third post
    EXPECT_NEAR(model.nodes[0].mesh->bounds.max.y, 1.1f, 1e-5); // the child box sits on top
    // The three 12s are the boxes of the arm, its mirror image and the lid.
    EXPECT_EQ(model.TriangleCount(), 96u + 12u * 3u);
}

TEST(ModelLoader, MirroredPivotsAreMirrorImages) {
    const Model model = LoadModel(ParseYaml(figure));
    const ModelNode& arm = model.nodes[1];
    const ModelNode& mirrored = model.nodes[2];
    EXPECT_EQ(arm.parent, 0);
    EXPECT_NEAR(arm.position.x, 1.0f, 1e-5);
    EXPECT_NEAR(mirrored.position.x, -1.0f, 1e-5);
    // The arm, turned 90 degrees about z, reaches up from its shoulder; its mirror image too.
    for (const ModelNode* node : {&arm, &mirrored}) {
        // The arm's box runs from 0 to 0.6 along x in its own space. The quarter turn makes that 0
        // to 0.6 along y, and the pivot's height of 0.5 lifts the top to 1.1. A mirror image with
        // its rotation left unmirrored would point down instead.
        const Bounds placed = node->mesh->bounds.Transformed(NodeMatrix(*node));
        EXPECT_NEAR(placed.max.y, 0.5f + 0.6f, 1e-4) << node->name;
        EXPECT_NEAR(std::abs(placed.Centre().x), 1.0f, 1e-4) << node->name;
    }
    EXPECT_EQ(arm.mesh->colours.front(), (Rgba8{0x11, 0x22, 0x33, 0xFF}));
}

TEST(ModelLoader, ReadsClipsWithKeysInTimeOrder) {
    const Model model = LoadModel(ParseYaml(figure));
    const ModelClip* clip = model.FindClip("open");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->loop);
    // The length comes from the latest key of any track: rotation ends at 0.5 and position at
    // 0.25.
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    ASSERT_EQ(clip->tracks.size(), 2u);
    EXPECT_EQ(clip->tracks[0].part, "lid");
    EXPECT_EQ(clip->tracks[0].property, ModelProperty::Rotation);
    ASSERT_EQ(clip->tracks[0].keys.size(), 2u);
    // The key at 0 is written after the one at 0.5 and must still come first, with -90 degrees as
    // the later value.
    EXPECT_FLOAT_EQ(clip->tracks[0].keys[0].time, 0.0f);
    EXPECT_FLOAT_EQ(clip->tracks[0].keys[1].value.x, -90.0f);
    EXPECT_EQ(clip->tracks[1].property, ModelProperty::Position);
}

TEST(ModelLoader, ReportsMistakesWithTheirPlace) {
    // Each text is paired with a part of the message it must give. In the unquoted #FF0000 case
    // YAML takes the '#' after a space as the start of a comment, so the colour arrives empty and
    // the loader has to hint at the missing quotes.
    const std::pair<const char*, const char*> cases[] = {
        {"parts:\n  - shape: blob\n", "unknown shape 'blob'"},
        {"parts:\n  - shape: box\n    radius: 1\n", "a box has no 'radius'"},
        {"parts:\n  - shape: box\n    colour: mauve\n", "unknown colour 'mauve'"},
        {"parts:\n  - shape: box\n    colour: #FF0000\n", "needs quotes"},
        {"parts:\n  - shape: box\n    size: [1, 2]\n", "list of 3 numbers"},
        {"parts:\n  - shape: box\n    pivot: true\n", "a pivot needs a name"},
        {"parts:\n  - {name: a, pivot: true}\n  - {name: a, pivot: true}\n", "a second part is called 'a'"},
        {"parts:\n  - shape: box\n    mirror: y\n", "only 'mirror: x'"},
        {"parts: []\nclips:\n  walk:\n    parts:\n      leg:\n        position: {0: [0, 0, 0]}\n",
         "moves 'leg'"},
        {"parts: []\nclips:\n  walk:\n    parts:\n      leg:\n        spin: {0: [0, 0, 0]}\n",
         "unknown property"},
        {"parts: []\ncolour: wall\n", "unknown key 'colour' in a model"},
        {"clips: {}\n", "parts"},
    };
    for (const auto& [text, message] : cases) {
        try {
            (void)LoadModel(ParseYaml(text, "bad.yaml"));
            // Reached only when loading did not throw. An exception other than FormatError is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("bad.yaml:"), std::string::npos) << error.what();
        }
    }
}

TEST(ModelLoader, TheGamesModelsLoad) {
    const Model recruit =
        LoadModel(RenderTests::ReadYaml(RenderTests::ContentDir() / "models/people/recruit.yaml"));
    // The limits keep a recruit near 200 triangles, the figure that the crowd test in
    // RenderTest.cpp counts on.
    EXPECT_GE(recruit.TriangleCount(), 150u);
    EXPECT_LE(recruit.TriangleCount(), 280u);
    // Clips address parts by name, and FindNode gives a negative index for a name that is not
    // there. The mirrored limbs get their ".mirror" names from the loader.
    for (const char* part : {"arm", "arm.mirror", "leg", "leg.mirror", "body"})
        EXPECT_GE(recruit.FindNode(part), 0) << part;
    EXPECT_NE(recruit.FindClip("walk"), nullptr);
    EXPECT_NEAR(recruit.bounds.min.y, 0.0f, 1e-4); // feet on the ground
    for (const char* name : {"hut", "tree"}) {
        const Model model = LoadModel(
            RenderTests::ReadYaml(RenderTests::ContentDir() / "models" / (std::string(name) + ".yaml")));
        // One node means that nothing in the model moves, so it was merged into a single mesh.
        EXPECT_EQ(model.nodes.size(), 1u) << name;
        EXPECT_NEAR(model.bounds.min.y, 0.0f, 1e-4) << name;
    }
}

/*
 * Loads one panel and checks how a transform node and the elements bound to it act on one another:
 * blending of poses, reports by id, following another node, placing by rectangle and scaling by
 * camera. A test changes the node, runs a frame so that the populators apply the change and report
 * back, then reads the element or the node's instances. The fixture has run one frame before a
 * test body starts, so the elements have already reported by then.
 */
#include "engine/world/ViewCamera.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/transforms/UiTransformPopulator.h"

#include <glm/gtc/quaternion.hpp>

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// Coin and Shadow share a node, but Shadow gives no id. Trail has a node and no element, so
// whatever its values become must come from following. Frame is the one element with moveRectangle
// set.
constexpr const char* FlightPanel = R"(nodes:
  Coin: UiDataStorageNodeTransform
  Trail: UiDataStorageNodeTransform
  Frame: UiDataStorageNodeTransform
objects:
  - name: Coin
    components:
      RectTransform: { anchoredPosition: [-200, 300], sizeDelta: [100, 100] }
      UiTransformPopulator: { transformData: Coin, id: coin }
  - name: Shadow
    components:
      RectTransform: { anchoredPosition: [200, 300], sizeDelta: [100, 100] }
      UiTransformPopulator: { transformData: Coin }
  - name: Frame
    components:
      RectTransform: { anchoredPosition: [0, -300], sizeDelta: [100, 100] }
      UiTransformPopulator: { transformData: Frame, id: frame, moveRectangle: true }
)";

class Transforms : public PanelFixture<UiDataStorageNodeTransform> {
protected:
    Transforms() {
        // The panel must be on disk and the content root set before the manager starts, and the
        // manager must run before the panel can be loaded by name.
        folder.Write("panels/flight.yaml", FlightPanel);
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_flight");
        Frame();
    }
    glm::vec3 PositionOf(const std::string& path) const { return Find(path).GetTransform().Position(); }
    float RotationOf(const std::string& path) const {
        // glm gives Euler angles in radians; the z part is the turn in the plane of the screen.
        return glm::degrees(glm::eulerAngles(Find(path).GetTransform().Rotation()).z);
    }
};

} // namespace

TEST_F(Transforms, TheWeightBlendsFromTheElementsOwnPoseToTheAskedOneClampedToZeroToOne) {
    UiDataStorageNodeTransform& coin = Node("Coin");
    // Taken before the node has any value, this is the pose that every blend below starts from.
    const glm::vec3 home = PositionOf("Coin");
    coin.SetScreenPositionWeight(1);
    Frame();
    EXPECT_EQ(PositionOf("Coin"), home) << "an unassigned position leaves the element where it is";

    const glm::vec3 asked = home + glm::vec3(400, -200, 0);
    coin.screenPosition.SetValue(asked);
    coin.rotation.SetValue(40);
    struct Case {
        float weight;
        float share;
    };
    // The cases run up and down on purpose. Each share is measured from home, not from the pose
    // the last case left: 0.25 right after a full blend must give home.x + 100, home.y - 50 and 10
    // degrees.
    for (const Case& each :
         {Case{0.5f, 0.5f}, Case{1, 1}, Case{1.5f, 1}, Case{0.25f, 0.25f}, Case{-1, 0}, Case{0, 0}}) {
        coin.SetScreenPositionWeight(each.weight);
        Frame();
        const glm::vec3 at = PositionOf("Coin");
        EXPECT_NEAR(at.x, home.x + 400 * each.share, 0.01f) << each.weight;
        EXPECT_NEAR(at.y, home.y - 200 * each.share, 0.01f) << each.weight;
        EXPECT_NEAR(RotationOf("Coin"), 40 * each.share, 0.01f) << each.weight;
    }
    EXPECT_EQ(PositionOf("Coin"), home) << "weight 0 puts it back exactly";
}

TEST_F(Transforms, ElementsReportUnderTheirIdWhileEnabledAndLeaveTheMapWhenDestroyed) {
    UiDataStorageNodeTransform& coin = Node("Coin");
    EXPECT_EQ(coin.InstanceCount(), 1) << "the shadow has no id and is never entered";
    EXPECT_TRUE(coin.HasEnabledInstance());
    EXPECT_EQ(coin.FirstInstancePosition(), PositionOf("Coin"));

    Find("Coin").SetActive(false);
    std::string enabled;
    EXPECT_FALSE(coin.TryGetEnabledInstance(enabled));
    // The inactive element keeps its entry: asking by id answers false here, while the same id
    // throws once the element has been destroyed.
    EXPECT_FALSE(coin.GetInstanceEnabled("coin"));
    Find("Coin").SetActive(true);
    Frame();
    EXPECT_TRUE(coin.TryGetEnabledInstance(enabled));
    EXPECT_EQ(enabled, "coin");

    // Destroy needs the following frame to take effect. Shadow is still there afterwards, but
    // without an id it adds nothing to the count.
    app.Destroy(Find("Coin"));
    Frame();
    EXPECT_EQ(coin.InstanceCount(), 0);
    EXPECT_THROW((void)coin.GetInstancePosition("coin"), Engine::KeyNotFoundError);
}

TEST_F(Transforms, AFollowerCopiesTheFollowedInstancePlusItsOffsetAtEachReport) {
    UiDataStorageNodeTransform& trail = Node("Trail");
    // No id is given here, unlike in the second call below; Coin has a single instance to follow.
    trail.FollowOtherElement(Node("Coin"), UiTransformFollowMode::Position, {10, 20, 0});
    EXPECT_TRUE(trail.IsInFollowMode());
    Frame();
    EXPECT_EQ(trail.screenPosition.Value(), PositionOf("Coin") + glm::vec3(10, 20, 0));

    // A second call replaces the first without unfollowing. The mode is now Rectangle, so the
    // offset shifts x by 5 and y by -5.
    trail.FollowOtherElement(Node("Frame"), UiTransformFollowMode::Rectangle, {5, -5, 0}, "frame");
    Frame();
    const Engine::Rect framed = Node("Frame").GetInstanceRectangle("frame");
    EXPECT_EQ(trail.screenRectangle.Value().x, framed.x + 5);
    EXPECT_EQ(trail.screenRectangle.Value().y, framed.y - 5);

    trail.UnfollowOtherElement();
    // The zero rectangle is a marker: if Trail still followed, the next frame would overwrite it
    // with Frame's rectangle and its width.
    trail.screenRectangle.SetValue({});
    Frame();
    EXPECT_EQ(trail.screenRectangle.Value().width, 0) << "no longer following";
}

TEST_F(Transforms, AMovedRectangleOnlyPlacesAndSizesTheElement) {
    UiDataStorageNodeTransform& frame = Node("Frame");
    const glm::vec3 home = PositionOf("Frame");
    // Both values would move or turn an ordinary element. With moveRectangle set they are ignored,
    // and the rectangle assigned below is what counts.
    frame.screenPosition.SetValue(home + glm::vec3(300, 0, 0));
    frame.rotation.SetValue(90);
    Frame();
    EXPECT_EQ(PositionOf("Frame"), home) << "neither moved by position nor rotated";
    EXPECT_NEAR(RotationOf("Frame"), 0, 0.01f);

    frame.screenRectangle.SetValue({100, 200, 300, 150});
    Frame();
    // Reads what the element reported after being placed, not the value just assigned to the node,
    // so the whole way out and back is covered.
    const Engine::Rect shown = frame.GetInstanceRectangle("frame");
    EXPECT_NEAR(shown.x, 100, 0.01f);
    EXPECT_NEAR(shown.y, 200, 0.01f);
    EXPECT_NEAR(shown.width, 300, 0.01f);
    EXPECT_NEAR(shown.height, 150, 0.01f);
}

TEST_F(Transforms, AScaleCameraSizesTheElementByTheWorldLengthOfItsOffset) {
    auto& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::ViewCamera>();
    camera.orthographic = true;
    camera.orthographicSize = 10; // 20 m over 1920 pixels
    UiDataStorageNodeTransform& coin = Node("Coin");
    // The depth of 50 does not affect the result, because an orthographic view has the same metres
    // per pixel at any distance.
    coin.screenPosition.SetValue({540, 960, 50});
    coin.SetScaleCamera(&camera);
    coin.SetScaleOffset({48, 0, 0}); // half a metre
    coin.SetScaleMultiplier(2);
    Frame();
    const glm::vec3 scale = Find("Coin").GetTransform().LocalScale();
    // 48 pixels x 20 m / 1920 pixels = 0.5 m. The expected 4 is the multiplier over that length, 2
    // / 0.5, on x and y, while z stays at 1.
    EXPECT_NEAR(scale.x, 4, 0.01f);
    EXPECT_NEAR(scale.y, 4, 0.01f);
    EXPECT_EQ(scale.z, 1);

    // A zero length cannot be divided by. The scale falls back to 1, and the multiplier of 2,
    // still set, is not applied either.
    coin.SetScaleOffset({0, 0, 0}); // no length at all: plain size
    Frame();
    EXPECT_EQ(Find("Coin").GetTransform().LocalScale(), glm::vec3(1));
}

} // namespace BindingTest

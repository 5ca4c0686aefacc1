/*
 * Tests the refresh rules that populators share, using one that records each step it takes and the
 * count it shows. Make starts it as polling, which refreshes every frame, or as observing, which
 * refreshes inside the write to the node. Both read the node through element values, which give
 * the node's value while it is set and their own default otherwise. Later tests use those element
 * values directly, without a populator.
 */
#include "ui/binding/BindingFixture.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"

namespace BindingTest {

namespace {

class Populators : public BindingFixture {
protected:
    /// A started populator of `values`: polling, or observing.
    CountingPopulator& Make(bool observe, bool failSetup = false) {
        // The fields are filled before the frame because setup runs in that frame and reads them.
        // The steps recorded during setup are then cleared, so each test counts from zero. The
        // scene object owns the populator, and the reference is good until that object is
        // destroyed.
        auto& made = Engine::SceneObject::Create("Counter").AddComponent<CountingPopulator>();
        made.values = values;
        made.observe = observe;
        made.failSetup = failSetup;
        Frame();
        made.steps.clear();
        return made;
    }
    [[nodiscard]] static int Count(const CountingPopulator& populator, const std::string& step) {
        return static_cast<int>(std::count(populator.steps.begin(), populator.steps.end(), step));
    }

    // Each test builds its own fixture and so gets a fresh node with nothing set, which lets one
    // of them destroy it.
    ValuesNode& values = Engine::DataAsset::Create<ValuesNode>();
};

} // namespace

TEST_F(Populators, APopulatorWhoseSetupFailsStaysInert) {
    CountingPopulator& populator = Make(false, true);
    EXPECT_FALSE(populator.WasSetup());
    EXPECT_FALSE(populator.Enabled());
    // Enabling it by hand must not revive it: no step is recorded in the next two frames, and it
    // is not registered for updates.
    populator.SetEnabled(true);
    Frames(2);
    EXPECT_TRUE(populator.steps.empty());
    EXPECT_FALSE(populator.IsRegisteredForUpdate(Torvane::UpdateType::Update));
}

TEST_F(Populators, APollingPopulatorRefreshesEachFrameWhileEnabled) {
    CountingPopulator& populator = Make(false);
    EXPECT_EQ(populator.shownCount, 7); // the authored default while the node value is unassigned
    Frames(2);
    EXPECT_EQ(Count(populator, "refresh"), 2);
    populator.SetEnabled(false);
    Frames(2);
    // Still 2: the frames that passed while it was disabled are not made up for later.
    EXPECT_EQ(Count(populator, "refresh"), 2);
    populator.SetEnabled(true); // refreshes at once, then every frame again
    EXPECT_EQ(Count(populator, "refresh"), 3);
    Frame();
    EXPECT_EQ(Count(populator, "refresh"), 4);
    values.count.SetValue(3);
    Frame();
    EXPECT_EQ(populator.shownCount, 3);
    values.count.Unset(); // back to the authored look, not to the type's default
    Frame();
    EXPECT_EQ(populator.shownCount, 7);
}

TEST_F(Populators, AnObservingPopulatorRefreshesOnChangesSetsAndUnsetsOnly) {
    CountingPopulator& populator = Make(true);
    Frames(3);
    EXPECT_EQ(Count(populator, "refresh"), 0);
    // The node goes from unset to set, so the shown count moves from the default 7 to 0 although
    // the stored number stays the same. No frame runs in this part of the test, as the refresh
    // happens within the write.
    values.count.SetValue(0); // equal to the type's default: no change, but a set
    EXPECT_EQ(populator.shownCount, 0);
    values.count.SetValue(4);
    EXPECT_EQ(populator.shownCount, 4);
    values.count.SetValue(4); // no change, nothing to show
    // Counted after the repeated 4, so that the increase checked below can come from Unset alone.
    const int refreshes = Count(populator, "refresh");
    values.count.Unset();
    EXPECT_EQ(populator.shownCount, 7);
    EXPECT_GT(Count(populator, "refresh"), refreshes);
    populator.SetEnabled(false); // a disabled observer still hears
    values.count.SetValue(9);
    EXPECT_EQ(populator.shownCount, 9);
}

TEST_F(Populators, ANodeUnloadedBeforeItsPopulatorIsNeverTouched) {
    CountingPopulator& observing = Make(true);
    CountingPopulator& polling = Make(false);
    // The node goes at once while both populators are alive, the reverse of the usual order of
    // teardown.
    app.DestroyImmediate(values);
    Frame(); // the polling one reads its default
    EXPECT_EQ(polling.countValue->Value(), 7);
    EXPECT_FALSE(observing.countValue->DataAssigned());
    // Destroying the populators now makes them tear down with their node already gone, and the two
    // frames let the deferred work run. Getting to the end without a crash is the check.
    app.Destroy(observing.GetSceneObject());
    app.Destroy(polling.GetSceneObject());
    Frames(2);
}

TEST_F(Populators, ElementValuesFallBackToTheirDefaultAndUpdateItOnlyWhenItMatters) {
    Torvane::Ui::UiPopulator::IntegerValue element(&values.count, &values, 1);
    EXPECT_EQ(element.Value(), 1);
    // A new element counts as changed, so that its first reader shows it. Reading the flag also
    // clears it, hence the false straight after.
    EXPECT_TRUE(element.AcquireDataChanged());
    EXPECT_FALSE(element.AcquireDataChanged());
    std::vector<std::pair<int, int>> announced;
    element.onDefaultChanged.Subscribe([&](int a, int b) { announced.emplace_back(a, b); });
    // The same default again is no change and raises neither the flag nor the event, which is why
    // `announced` later holds the single pair 1, 2.
    element.UpdateDefault(1);
    EXPECT_FALSE(element.AcquireDataChanged());
    element.UpdateDefault(2);
    EXPECT_EQ(announced, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_TRUE(element.AcquireDataChanged());
    values.count.SetValue(5);
    EXPECT_EQ(element.Value(), 5);
    element.UpdateDefault(3); // the node value wins: not even stored
    // With 5 set on the node, the offered 3 is ignored. Once the node is unset again, the value
    // falls back to 2, the last default that was stored.
    EXPECT_EQ(element.Default(), 2);
    values.count.Unset();
    EXPECT_EQ(element.Value(), 2);
    Torvane::Ui::UiPopulator::IntegerValue detached(nullptr, nullptr, 0);
    // An element with no node value behind it has a default but no source of changes, so asking
    // for its change event throws.
    EXPECT_THROW(detached.onDataValueChanged(), Engine::InvalidOperationError);
}

TEST_F(Populators, AnAnimatedNodeMakesItsPopulatorsAnimateBeforeRefreshing) {
    CountingPopulator& populator = Make(false);
    Frame();
    EXPECT_EQ(populator.steps, (Strings{"refresh"}));
    values.StartAnimator();
    // Cleared after the animator starts, so that the list holds the steps of the next frame alone,
    // in their order.
    populator.steps.clear();
    Frame();
    EXPECT_EQ(populator.steps, (Strings{"animate", "refresh"}));
    values.StopAnimator();
    populator.steps.clear();
    Frame();
    EXPECT_EQ(populator.steps, (Strings{"refresh"}));
}

} // namespace BindingTest

namespace BindingTest {

TEST_F(Populators, TypedElementValuesTakeTheirDefaultsInTheirOwnTerms) {
    struct Converter final : Torvane::ILocalisationConverter {
        [[nodiscard]] std::string Language() const override { return "en"; }
        [[nodiscard]] std::string LanguageCode() const override { return "en"; }
        // The brackets show whether a text went through the converter: a bare key in the result
        // would mean that it did not.
        [[nodiscard]] std::string ConvertLocalisationText(const std::string& key) override {
            return "<" + key + ">";
        }
    } converter;
    // The node's value gets the converter first, since both the default key and the key set later
    // are converted through it.
    values.title.Initialise(&converter);
    Torvane::Ui::UiPopulator::LocalisationValue title(&values.title, &values, "loc_default");
    EXPECT_EQ(title.Value()->Value(), "<loc_default>");
    values.title.SetValue(Torvane::LocalisationString("loc_set"));
    EXPECT_EQ(title.Value()->Value(), "<loc_set>");

    Engine::SceneObject& root = Engine::SceneObject::Create("Root");
    auto& rect = root.AddComponent<Engine::RectTransform>();
    Engine::SceneObject& child = Engine::SceneObject::Create("Icon");
    auto& icon = child.AddComponent<Engine::RectTransform>();
    icon.SetParent(&rect, false);
    // With no node value given, the place is the default transform itself.
    Torvane::Ui::UiPopulator::RectTransformChildValue place(nullptr, nullptr, &rect);
    EXPECT_EQ(place.Value().RectTransform(), &rect);
    const Torvane::Ui::RectTransformChild named(Engine::Ref<Engine::RectTransform>(rect), "Icon");
    EXPECT_EQ(named.RectTransform(), &icon);
    const Torvane::Ui::RectTransformChild missing(Engine::Ref<Engine::RectTransform>(rect), "Nothing");
    // A name that matches no child gives the parent and not null, so callers always have a
    // transform to work with.
    EXPECT_EQ(missing.RectTransform(), &rect);
    const Torvane::Ui::RectTransformChild itself(Engine::Ref<Engine::RectTransform>(rect), "Root");
    EXPECT_EQ(itself.RectTransform(), &rect);
}

} // namespace BindingTest

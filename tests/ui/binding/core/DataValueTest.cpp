/*
 * Drives the bindable values of a ValuesNode: which source a read takes, which events a write
 * raises and in what order, and when the changed mark is handed out. Apart from the last test,
 * which loads a panel from YAML, the tests work on a bare node that is in no storage. A value
 * starts with its changed mark set, so a test that asks about the mark after a write has to take
 * the first one beforehand.
 */
#include "ui/binding/BindingFixture.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"

#include <cmath>

namespace BindingTest {

namespace {

using Torvane::Ui::UiDataStorageNodeIntegerValue;

/// Records the events of an integer value as "assigned a>b", "changed a>b", "set v", "unset".
class IntegerEvents {
public:
    // The four handlers hold a pointer to this recorder and are not unsubscribed here, so the
    // recorder must not be copied or moved, and the value must raise no event after the recorder's
    // scope has ended.
    explicit IntegerEvents(Torvane::Ui::UiDataStorageNode::IntegerValue& value) {
        value.onAssigned.Subscribe([this](int a, int b) { log.push_back(Pair("assigned", a, b)); });
        value.onChanged.Subscribe([this](int a, int b) { log.push_back(Pair("changed", a, b)); });
        value.onSet.Subscribe([this](int v) { log.push_back("set " + std::to_string(v)); });
        value.onUnset.Subscribe([this] { log.push_back("unset"); });
    }
    // Hands over the entries and leaves the log empty, so that each comparison sees just the
    // events since the previous one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

private:
    static std::string Pair(const char* what, int a, int b) {
        return std::string(what) + " " + std::to_string(a) + ">" + std::to_string(b);
    }
    std::vector<std::string> log;
};

class DataValues : public BindingFixture {
protected:
    ValuesNode& node = Engine::DataAsset::Create<ValuesNode>();
};

} // namespace

TEST_F(DataValues, AnUnassignedValueFailsToReadAndIsChangedOnceAtFirst) {
    EXPECT_FALSE(node.count.Assigned());
    try {
        (void)node.count.Value();
        // FAIL returns from the test, so the checks of the changed mark below run only when the
        // read has thrown.
        FAIL() << "read an unassigned value";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(),
                     "Value has not been set. Either use the element's default value or check the "
                     "value of 'Assigned' to see is a value is set");
    }
    EXPECT_TRUE(node.count.AcquireChanged());
    EXPECT_FALSE(node.count.AcquireChanged());
}

// Walks down the three layers with constant 10, reference 20 and run-time value 30. Unset takes
// away just the run-time layer, so 20 shows again, and the constant comes back only when the
// reference is unassigned or gone.
TEST_F(DataValues, ARunTimeValueWinsOverAnAssignedReferenceWhichWinsOverTheConstant) {
    auto& shared = Engine::DataAsset::Create<UiDataStorageNodeIntegerValue>();
    shared.SetAuthored(20, false); // present, not in use
    node.count.referenceValue = shared;
    node.count.SetConstant(10);
    EXPECT_EQ(node.count.Value(), 10);
    shared.SetAuthored(20);
    EXPECT_EQ(node.count.Value(), 20);
    node.count.SetValue(30);
    EXPECT_EQ(node.count.Value(), 30);
    node.count.Unset();
    EXPECT_EQ(node.count.Value(), 20);
    shared.Override(25); // read at once, without an event
    EXPECT_EQ(node.count.Value(), 25);
    shared.CancelOverride();
    EXPECT_EQ(node.count.Value(), 20);
    app.DestroyImmediate(shared); // a destroyed reference counts as absent
    EXPECT_EQ(node.count.Value(), 10);
    // With the run-time value, the reference and now the constant gone, no layer is left to read,
    // so the value counts as unassigned.
    node.count.ClearConstant();
    EXPECT_FALSE(node.count.Assigned());
}

// Each case starts from the state the one before it left, so their order matters. The assigned
// event carries the old and new value, with 0 standing in for an unassigned one; changed follows
// only when the two differ, and set or unset only when the value passes between unassigned and
// assigned.
TEST_F(DataValues, SetsAndUnsetsRaiseTheirEventsInOrder) {
    IntegerEvents events(node.count);
    struct Case {
        std::function<void()> act;
        std::vector<std::string> expected;
        bool changedAfter;
    };
    const std::vector<Case> cases = {
        // The first set to the type's default changes nothing, but is a set.
        {[&] { node.count.SetValue(0); }, {"assigned 0>0", "set 0"}, false},
        {[&] { node.count.SetValue(5); }, {"assigned 0>5", "changed 0>5"}, true},
        {[&] { node.count.SetValue(5); }, {"assigned 5>5"}, false},
        {[&] { node.count.Unset(); }, {"assigned 5>0", "changed 5>0", "unset"}, true},
        {[&] { node.count.Unset(); }, {}, false},
        {[&] { node.count.SetValue(0); }, {"assigned 0>0", "set 0"}, false},
        {[&] { node.count.Unset(); }, {"assigned 0>0", "unset"}, false},
    };
    (void)node.count.AcquireChanged();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].act();
        EXPECT_EQ(events.Take(), cases[i].expected) << "case " << i;
        // Taken in each case, so that a mark left by one cannot count for the next. The mark
        // follows the value and not the assignment: unsetting a 5 leaves it, unsetting a 0 does
        // not, though both raise unset.
        EXPECT_EQ(node.count.AcquireChanged(), cases[i].changedAfter) << "case " << i;
    }
}

// The value is stored before the first event, so the handler already reads true. Its exception
// leaves through SetValue and skips the set event that would have followed, but the write is not
// rolled back.
TEST_F(DataValues, HandlersSeeTheNewValueAndAThrowingHandlerStopsTheLaterSteps) {
    bool sawAssigned = false;
    node.flag.onAssigned.Subscribe([&](bool, bool) {
        sawAssigned = node.flag.Assigned() && node.flag.Value();
        throw Engine::InvalidOperationError("handler failed");
    });
    bool setRaised = false;
    node.flag.onSet.Subscribe([&](bool) { setRaised = true; });
    EXPECT_THROW(node.flag.SetValue(true), Engine::InvalidOperationError);
    EXPECT_TRUE(sawAssigned);
    EXPECT_FALSE(setRaised);
    EXPECT_TRUE(node.flag.CurrentValueSet()); // already stored
}

TEST_F(DataValues, FloatsOfNaNAreEqualAndColoursCompareExactly) {
    node.ratio.SetValue(std::nanf(""));
    (void)node.ratio.AcquireChanged();
    // NaN never equals itself under ==, so a plain comparison would report a change at each
    // repeated write of it.
    node.ratio.SetValue(std::nanf(""));
    EXPECT_FALSE(node.ratio.AcquireChanged());
    node.colour.SetValue({1, 1, 1, 1});
    (void)node.colour.AcquireChanged();
    // This alpha is still a different float from 1, though only by about 0.0000001; a comparison
    // with a tolerance would miss the change.
    node.colour.SetValue({1, 1, 1, 0.9999999f});
    EXPECT_TRUE(node.colour.AcquireChanged());
    node.colour.Unset();
    EXPECT_FALSE(node.colour.Assigned()); // no constant: the default colour is never read
}

TEST_F(DataValues, ALocalisedTextKeepsItsObjectAcrossKeysUntilUnset) {
    std::vector<std::string> log;
    node.title.onChanged.Subscribe([&](const auto&, const auto&) { log.push_back("changed"); });
    node.title.onSet.Subscribe([&](const auto&) { log.push_back("set"); });
    node.title.onAssigned.Subscribe(
        [&](const auto& a, const auto& b) { log.push_back(a == b ? "same" : "other"); });
    node.title.SetValue(Torvane::LocalisationString("loc_a"));
    const auto object = node.title.Value();
    // The new key goes into the object already handed out, so whoever holds it reads loc_b without
    // asking again. Old and new are then the same object, which is why changed is not raised.
    node.title.SetValue(Torvane::LocalisationString("loc_b"));
    EXPECT_EQ(node.title.Value(), object);
    EXPECT_EQ(object->Key(), "loc_b");
    EXPECT_EQ(log, (Strings{"same", "set", "same"}));
    node.title.Unset();
    log.clear();
    // After an Unset the objects before and after differ, so this set raises changed, which the
    // very first set did not.
    node.title.SetValue(Torvane::LocalisationString("loc_c"));
    EXPECT_EQ(log, (Strings{"other", "changed", "set"}));
}

TEST_F(DataValues, ReadFromContentAsAbsentConstantOrSharedReference) {
    folder.Write("shared/Limit.yaml", "class: UiDataStorageNodeIntegerValue\nvalue: 99\n");
    Write("panels/values.yaml", R"(nodes:
  Absent: ValuesNode
  Written:
    class: ValuesNode
    count: 3
    flag: false
    label: "$5 off"
  Shared: { class: ValuesNode, count: $shared/Limit }
)");
    // The scene name uiscene_values leads to panels/values.yaml. Both files are written before
    // this call, since the node Shared refers to shared/Limit.
    Engine::Scene& scene = app.GetResources().LoadScene("uiscene_values");
    auto* storage = scene.Roots().front()->GetComponent<Torvane::Ui::UiDataStorage>();
    ASSERT_NE(storage, nullptr);
    std::map<std::string, ValuesNode*> nodes;
    for (ValuesNode* each : storage->GetDataStorage<ValuesNode>())
        nodes[each->Identifier()] = each;
    // Checked before the lookups below, because operator[] of the map would give a null pointer
    // for a name that is not there.
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_FALSE(nodes["Absent"]->flag.Assigned());
    EXPECT_FALSE(nodes["Absent"]->count.Assigned());
    EXPECT_TRUE(nodes["Written"]->flag.Assigned()); // false is a value, not its absence
    EXPECT_FALSE(nodes["Written"]->flag.Value());
    EXPECT_EQ(nodes["Written"]->count.Value(), 3);
    EXPECT_EQ(nodes["Written"]->label.Value(), "$5 off"); // quoted: a constant
    EXPECT_EQ(nodes["Shared"]->count.Value(), 99);
}

} // namespace BindingTest

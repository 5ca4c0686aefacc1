/*
 * Defines the nodes, panel data and populator that the binding tests use to see which hooks run
 * and in what order. JournalNode writes its lifecycle hooks to one shared journal, while
 * CountingPopulator keeps its own list of steps. The Describe methods list the fields by name for
 * the type system.
 */
#include "ui/binding/BindingTestTypes.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(BindingTest::TestUiManager)
VANTREL_REGISTER(BindingTest::BindingInitialiser)
VANTREL_REGISTER(BindingTest::ValuesNode)
VANTREL_REGISTER(BindingTest::JournalNode)
VANTREL_REGISTER(BindingTest::TestPanelData)
VANTREL_REGISTER(BindingTest::CountingPopulator)

namespace BindingTest {

void BindingInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    AcquireManager<TestUiManager>();
}

void ValuesNode::Describe(Engine::TypeBuilder<ValuesNode>& type) {
    type.Field("flag", &ValuesNode::flag)
        .Field("count", &ValuesNode::count)
        .Field("ratio", &ValuesNode::ratio)
        .Field("label", &ValuesNode::label)
        .Field("colour", &ValuesNode::colour)
        .Field("title", &ValuesNode::title)
        .Field("partner", &ValuesNode::partner);
}

// One list shared by every JournalNode and kept for the whole process, so BindingFixture clears it
// before each test.
std::vector<std::string>& JournalNode::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// An entry is the display name, a colon and the hook, such as "Shop:add" for a node shown as Shop.
void JournalNode::Note(const std::string& hook) const {
    Journal().push_back(GetDisplayName(0, {}) + ":" + hook);
}

// Like the other hooks here, it calls the base first and notes afterwards, so an entry means the
// base step has returned. A null original gives plain "initialise".
void JournalNode::OnInitialise(Torvane::Ui::UiDataStorageNode* original) {
    UiDataStorageNode::OnInitialise(original);
    Note(original ? "initialise from " + original->Identifier() : "initialise");
}

void JournalNode::OnShutdown() {
    UiDataStorageNode::OnShutdown();
    Note("shutdown");
}

void JournalNode::OnAddNode(Torvane::Ui::ReferenceMap& referenceMap) {
    UiDataStorageNode::OnAddNode(referenceMap);
    Note("add");
}

void JournalNode::OnRemoveNode() {
    UiDataStorageNode::OnRemoveNode();
    Note("remove");
}

void TestPanelData::Describe(Engine::TypeBuilder<TestPanelData>& type) {
    type.Field("title", &TestPanelData::title)
        .Field("buy", &TestPanelData::buy)
        .Field("rows", &TestPanelData::rows)
        .Field("spare", &TestPanelData::spare);
}

void CountingPopulator::Describe(Engine::TypeBuilder<CountingPopulator>& type) {
    type.Field("values", &CountingPopulator::values).Field("observe", &CountingPopulator::observe);
}

bool CountingPopulator::Setup() {
    // Noted before the checks, so a refused setup still appears in the steps.
    steps.push_back("setup");
    if (failSetup || !values)
        return false;
    countValue = std::make_unique<IntegerValue>(&values->count, values.Get(), 7);
    return true;
}

void CountingPopulator::Refresh() {
    steps.push_back("refresh");
    // Refresh relies on a successful Setup, which creates countValue. The shown count is copied
    // only when a change is reported, while onRefresh runs on each refresh and sees the updated
    // count.
    if (countValue->AcquireDataChanged())
        shownCount = countValue->Value();
    if (onRefresh)
        onRefresh();
}

} // namespace BindingTest

/*
 * Checks two kinds of value node that work out their answer when read: a text taken from the
 * application's own data and a colour chosen by the current language. The expected texts and the
 * language are asked of the running application, so no particular name or locale is assumed. The
 * colour node is asked directly whether it is assigned, and its colour is read through a
 * ValuesNode that refers to it.
 */
#include "core/config/ApplicationHelper.h"
#include "data/device/DeviceHelper.h"
#include "data/localisation/Locale.h"
#include "data/localisation/TextCase.h"
#include "ui/binding/BindingFixture.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;
using SharedValues = BindingFixture;

// In the colour cases Red is only the node's own authored colour, so reading Red shows that
// neither an entry nor a reference was taken.
const Engine::Colour Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

} // namespace

TEST_F(SharedValues, TheApplicationsTextsComeFromTheAuthoredKindWhateverIsOverridden) {
    auto& asset = MakeAsset();
    auto& version = MakeNode<UiDataStorageNodeConstantStringValue>(asset, "Version");
    version.SetAuthored(UiDataStorageNodeConstantStringValue::ConstantValue::Version);
    version.Override(UiDataStorageNodeConstantStringValue::ConstantValue::ApplicationName);
    EXPECT_EQ(version.AssignedText(),
              Torvane::ApplicationHelper::BundleVersion() + Torvane::ApplicationInfo::BuildNumberSuffix());
    auto& name = MakeNode<UiDataStorageNodeConstantStringValue>(asset, "Name");
    name.SetAuthored(UiDataStorageNodeConstantStringValue::ConstantValue::ApplicationName);
    EXPECT_EQ(name.AssignedText(), Torvane::ApplicationHelper::ProductName());
    // SetAuthored accepts a kind that has no text; the error comes only when the text is read.
    name.SetAuthored(static_cast<UiDataStorageNodeConstantStringValue::ConstantValue>(7));
    EXPECT_THROW((void)name.AssignedText(), Engine::NotSupportedError);
}

TEST_F(SharedValues, ALocalisedColourAnswersByTheLanguageThenItsReferenceThenItself) {
    const std::string language = Torvane::Locale::Language();
    auto& asset = MakeAsset();
    auto& unassigned = MakeNode<UiDataStorageNodeColourValue>(asset, "Unassigned");
    // Stored but not in use, so a lookup that ends here finds nothing, not Green.
    unassigned.SetAuthored(Green, false);
    auto& shared = MakeNode<UiDataStorageNodeColourValue>(asset, "Shared");
    shared.SetAuthored(Blue);

    struct Case {
        const char* what;
        std::vector<UiDataStorageNodeLocalisedColourValue::Entry> entries;
        UiDataStorageNodeColourValue* reference;
        bool overridden;
        bool assigned;
        Engine::Colour colour; // what a bindable value reads, when assigned
    };
    // An entry for the language settles the answer: if it is unused and has no assigned reference,
    // the node is unassigned and its own Red is not tried. An unassigned reference likewise hides
    // Red, and even an override. Case is ignored in the language, and of two matching entries the
    // later one wins, so Green followed by Blue reads Blue.
    const Case cases[] = {
        {"an unused entry for the language", {{language, Green, false, {}}}, nullptr, false, false, {}},
        {"a used entry for the language", {{language, Green, true, {}}}, &shared, false, true, Green},
        {"an entry whose reference is assigned",
         {{language, Green, false, Engine::Ref(shared)}},
         nullptr,
         false,
         true,
         Blue},
        {"no entry, no reference", {{"xx", Green, true, {}}}, nullptr, false, true, Red},
        {"no entry, the reference", {}, &shared, false, true, Blue},
        {"no entry, an unassigned reference", {}, &unassigned, true, false, {}},
        {"two entries in different case",
         {{language, Green, true, {}}, {Torvane::ToUpperInvariant(language), Blue, true, {}}},
         nullptr,
         false,
         true,
         Blue},
    };
    for (const Case& c : cases) {
        auto& node = MakeNode<UiDataStorageNodeLocalisedColourValue>(asset, c.what);
        node.SetAuthored(Red);
        node.entryList = c.entries;
        node.reference = c.reference ? Engine::Ref<UiDataStorageNodeColourValue>(*c.reference)
                                     : Engine::Ref<UiDataStorageNodeColourValue>();
        if (c.overridden)
            node.Override(Green);
        // The entries were put straight into the field, so the step that follows reading from
        // content is run by hand before the node is asked.
        node.OnAfterDeserialize();
        ValuesNode& reader = MakeNode<ValuesNode>(asset, std::string("reader of ") + c.what);
        reader.colour.referenceValue = node;
        EXPECT_EQ(node.Assigned(), c.assigned) << c.what;
        if (c.assigned) {
            EXPECT_EQ(reader.colour.Value(), c.overridden ? Green : c.colour) << c.what;
        }
    }
}

} // namespace BindingTest

// Number texts: rounding, patterns, counting along an animate node, and the common prefix and
// suffix of texts.

#include "core/execution/UpdateTypes.h"
#include "ui/binding/BindingFixture.h"
#include "ui/binding/core/ReferenceMap.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"
#include "ui/binding/text/UiDataStorageNodeNumberText.h"

namespace BindingTest {

namespace {

using Torvane::Ui::UiDataStorageNodeAnimate;
using Torvane::Ui::UiDataStorageNodeNumberCountText;
using Torvane::Ui::UiDataStorageNodeNumberText;
using Rounding = UiDataStorageNodeNumberText::ValueRoundingOption;

// Adds nothing to BindingFixture but a suite name. The tests of rounding and formatting use a bare
// node, while the counting ones need an asset initialised with a running manager, because frames
// move a count along.
class NumberTexts : public BindingFixture {};

} // namespace

// A half goes to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. Rounding to tens applies the
// same rule to the number of tens: 15 is 1.5 tens and gives 20, and 25 is 2.5 tens and gives 20 as
// well. Floor goes down even below zero, from -2.1 to -3.
TEST_F(NumberTexts, RoundingSendsHalvesToTheEvenNeighbour) {
    auto& number = Engine::DataAsset::Create<UiDataStorageNodeNumberText>();
    struct Case {
        Rounding option;
        double in, out;
    };
    for (const Case& each :
         {Case{Rounding::Floor, 2.9, 2}, Case{Rounding::Floor, -2.1, -3}, Case{Rounding::Ceiling, 2.1, 3},
          Case{Rounding::Round, 0.5, 0}, Case{Rounding::Round, 1.5, 2}, Case{Rounding::Round, -1.5, -2},
          Case{Rounding::RoundToNearest10, 15, 20}, Case{Rounding::RoundToNearest10, 25, 20},
          Case{Rounding::None, 2.25, 2.25}}) {
        number.SetRoundingOption(each.option);
        EXPECT_EQ(number.Round(each.in), each.out) << each.in;
    }
}

TEST_F(NumberTexts, PatternsGiveFixedOptionalAndGroupedDigits) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // The pattern "0" also rounds a half to even, 1234.5 to 1234. A "#" digit disappears when it
    // has nothing to show, so 2 under "0.##" has no decimal point either.
    for (const Case& each :
         {Case{1234.5, "", "1234.5"}, Case{1234.5, "0", "1234"}, Case{1234.56, "0.0", "1234.6"},
          Case{2.5, "0.##", "2.5"}, Case{2, "0.##", "2"}, Case{1234567, "#,##0", "1,234,567"},
          Case{-1234.5, "N1", "-1,234.5"}, Case{3.14159, "F2", "3.14"}, Case{999, "N0", "999"}})
        EXPECT_EQ(UiDataStorageNodeNumberText::FormatNumber(each.value, each.pattern), each.text)
            << each.pattern;
}

TEST_F(NumberTexts, PrefixSuffixAndEmptyWhenZero) {
    auto& number = Engine::DataAsset::Create<UiDataStorageNodeNumberText>();
    number.prefix.SetValue("$");
    number.suffix.SetValue("/s");
    number.SetNumber(12.7);
    EXPECT_EQ(number.Format("ignored"), "$12/s");
    number.SetEmptyWhenZero(true);
    // Zero empties the whole result, prefix and suffix included, not just the digits.
    number.SetNumber(0);
    EXPECT_EQ(number.Format(""), "");
    // Bypassing wins over the empty-when-zero option, which is still on here with the number still
    // at 0.
    number.SetBypassFormatting(true);
    EXPECT_EQ(number.Format("as is"), "as is");
}

TEST_F(NumberTexts, ACountFollowsItsAnimateNodeAndEndsExactlyOnItsTarget) {
    auto& asset = MakeAsset();
    auto& animate = MakeNode<UiDataStorageNodeAnimate>(asset, "Roll");
    auto& count = MakeNode<UiDataStorageNodeNumberCountText>(asset, "Coins");
    asset.EndAuthoring();
    TestUiManager& manager = StartManager();
    asset.Initialise(&manager);
    count.SetAnimate(&animate);
    // The start is so large that 100 is lost beside it in a double: 1e20 + (100 - 1e20) gives 0.
    // The last step therefore has to take the target itself, not a blended value.
    count.SetCountValues(1e20, 100);
    animate.SetAnimateState(UiDataStorageNodeAnimate::State::Start);
    animate.SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    EXPECT_EQ(count.RawCurrentValue(), 1e20);
    Frames(30); // half of the one-second count
    EXPECT_GT(count.RawCurrentValue(), 1e19);
    // Seventy frames in all, ten more than the count's second needs.
    Frames(40);
    EXPECT_EQ(count.RawCurrentValue(), 100);
    EXPECT_EQ(count.Format(""), "100");
    asset.Shutdown();
}

// A copy made for a list row, counting when its screen's data shuts down, stops there: its data has
// no UI manager behind it any more, so the count would never end.
TEST_F(NumberTexts, ACopyCountingWhenItsDataShutsDownStopsCounting) {
    auto& asset = MakeAsset();
    auto& original = MakeNode<UiDataStorageNodeNumberText>(asset, "Coins");
    asset.EndAuthoring();
    TestUiManager& manager = StartManager();
    asset.Initialise(&manager);
    Torvane::Ui::ReferenceMap copies;
    auto& copy = static_cast<UiDataStorageNodeNumberText&>(
        asset.AddNode(copies, UiDataStorageNodeNumberText::StaticType(), original, "row"));
    copy.SetCountDuration(1);
    copy.SetTargetNumber(100);
    Frames(30);
    // An assertion, because a copy that was not counting at this point would pass the last check
    // without proving anything.
    ASSERT_GT(copy.Number(), 0);
    ASSERT_LT(copy.Number(), 100);
    asset.Shutdown();
    EXPECT_FALSE(copy.IsRegisteredForUpdate(Torvane::UpdateType::Update));
}

} // namespace BindingTest

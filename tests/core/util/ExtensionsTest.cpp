/*
 * Exercises the small helper families for strings, URIs, collections, numbers, geometry,
 * components, handles and texture formats, mostly with fixed inputs and expected results. The
 * cases lean towards the edges: empty input, values that are not found, rectangles that barely
 * touch and handles already cleared. Shuffling and component searches need an Application alive,
 * so those tests build their own; the other tests stand alone.
 */
#include "core/util/CollectionExtensions.h"
#include "core/util/ComponentExtensions.h"
#include "core/util/GeometryExtensions.h"
#include "core/util/HandleHelper.h"
#include "core/util/ObjectExtensions.h"
#include "core/util/StringExtensions.h"
#include "core/util/TextureFormatHelper.h"
#include "core/util/UriExtensions.h"
#include "engine/app/ManualClock.h"
#include "engine/types/Register.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

namespace ExtensionsTestTypes {
// Two unrelated component types, so that a search by type can both hit and miss.
class Marker : public Engine::Component {
    VANTREL_TYPE(Marker, Engine::Component)
};
class Other : public Engine::Component {
    VANTREL_TYPE(Other, Engine::Component)
};
} // namespace ExtensionsTestTypes

VANTREL_REGISTER(ExtensionsTestTypes::Marker)
VANTREL_REGISTER(ExtensionsTestTypes::Other)

namespace Torvane {
namespace {

using ExtensionsTestTypes::Marker;
using ExtensionsTestTypes::Other;

TEST(StringExtensionsTest, ReplacesCharactersAndSpellsOutCamelCase) {
    EXPECT_EQ(StringExtensions::Replace(
                  "a-b c", [](char c) { return c == '-' || c == ' '; }, '_'),
              "a_b_c");
    // This overload maps each character through the function, where the one above swaps the
    // matching characters for a fixed one.
    EXPECT_EQ(StringExtensions::Replace("abc", [](char c) { return static_cast<char>(c + 1); }), "bcd");
    EXPECT_EQ(StringExtensions::Replace(
                  "", [](char) { return true; }, 'x'),
              "");
    EXPECT_EQ(StringExtensions::ConvertCamelCaseToHumanReadable("maxLevelCount"), "Max Level Count");
    // A space goes before each capital after the first letter, so an acronym is pulled apart.
    EXPECT_EQ(StringExtensions::ConvertCamelCaseToHumanReadable("URL"), "U R L");
    EXPECT_EQ(StringExtensions::ConvertCamelCaseToHumanReadable(""), "");
}

TEST(UriExtensionsTest, FindsAQueryValueByItsWholeName) {
    struct Case {
        const char* uri;
        const char* name;
        bool found;
        const char* value;
    };
    // The cases cover a name that is merely the start of a parameter's name, a parameter with no
    // value, which still counts as found, and a value followed by a fragment. The fragment is cut
    // off, but the escape %20 is returned undecoded.
    for (const Case& c : {Case{"vantrel://survey/complete?a=1&token=xyz", "token", true, "xyz"},
                          Case{"vantrel://survey/complete?a=1&token=xyz", "tok", false, ""},
                          Case{"vantrel://survey/complete?token=", "token", true, ""},
                          Case{"vantrel://survey/complete?token=a%20b#top", "token", true, "a%20b"},
                          Case{"vantrel://survey/complete", "token", false, ""}}) {
        SCOPED_TRACE(std::string(c.uri) + " " + c.name);
        // Starts with a leftover value to show that a miss clears the output instead of leaving it
        // alone.
        std::string value = "stale";
        EXPECT_EQ(UriExtensions::GetQuery(c.uri, c.name, value), c.found);
        EXPECT_EQ(value, c.value);
    }
}

TEST(UriExtensionsTest, AppendingJoinsQueryPartsWithAmpersands) {
    UriBuilder builder{"mailto", "", "support@example.org", ""};
    UriBuilderExtensions::AppendQuery(builder, "subject", "Hello");
    EXPECT_EQ(builder.query, "?subject=Hello");
    // The one-string form takes a finished "name=value" part. The query already has content, so
    // the part is joined with "&".
    UriBuilderExtensions::AppendQuery(builder, "body=Text");
    EXPECT_EQ(builder.ToString(), "mailto:support@example.org?subject=Hello&body=Text");
    // A query holding nothing but "?" counts as empty: the first part follows it directly, without
    // a second "?" or an "&".
    UriBuilder web{"https", "example.org", "survey", "?"};
    UriBuilderExtensions::AppendQuery(web, "token", "1");
    EXPECT_EQ(web.ToString(), "https://example.org/survey?token=1");
}

TEST(CollectionExtensionsTest, LogStringsListEntries) {
    EXPECT_EQ(DictionaryExtensions::ToLogString(std::map<std::string, int>{{"a", 1}, {"b", 2}}),
              "{{a, 1}, {b, 2}}");
    EXPECT_EQ(DictionaryExtensions::ToLogString(std::map<int, std::unique_ptr<int>>{}), "{}");
    std::map<int, std::unique_ptr<int>> missing;
    // The key stays in the text and its null value prints as nothing.
    missing[4] = nullptr;
    EXPECT_EQ(DictionaryExtensions::ToLogString(missing), "{{4, }}");
}

TEST(CollectionExtensionsTest, BinarySearchGivesThePositionOrTheComplementOfWhereItWouldGo) {
    const std::vector<int> values{1, 3, 5};
    const auto compare = [](int key, int element) { return key < element ? -1 : (key > element ? 1 : 0); };
    // A miss returns the bitwise complement of the insertion index: 2 belongs at index 1, and ~1
    // is -2; 9 belongs at index 3, and ~3 is -4. A plain minus sign would not do, because a miss
    // at index 0 would look like a hit there.
    for (auto [key, expected] :
         std::vector<std::pair<int, int>>{{1, 0}, {3, 1}, {5, 2}, {0, -1}, {2, -2}, {4, -3}, {9, -4}})
        EXPECT_EQ(IEnumerableBinarySearch::BinarySearch(values, key, compare), expected) << key;
    EXPECT_EQ(IEnumerableBinarySearch::BinarySearch(std::vector<int>{}, 3, compare), -1);
    // Bounds passed by hand that cross are an error, while the empty list above is an ordinary
    // miss.
    try {
        (void)IEnumerableBinarySearch::BinarySearch(values, 3, 2, 1, compare);
        ADD_FAILURE();
    } catch (const Engine::IndexOutOfRangeError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot perform a binary-search when maxIndex < minIndex, minIndex=2, maxIndex=1");
    }
}

TEST(CollectionExtensionsTest, ShuffleFollowsTheApplicationsSeed) {
    // Shuffle is given no generator and draws from the application's, so each run builds a fresh
    // application and the seed is the one thing that varies.
    const auto shuffled = [](std::uint64_t seed) {
        Engine::Application app{std::make_unique<Engine::ManualClock>()};
        app.SetSeed(seed);
        std::vector<int> items(20);
        std::iota(items.begin(), items.end(), 0);
        MyExtensions::Shuffle(items);
        return items;
    };
    const std::vector<int> first = shuffled(7);
    EXPECT_EQ(shuffled(7), first);
    EXPECT_NE(shuffled(8), first);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.front(), 0);
    EXPECT_EQ(sorted.back(), 19);
    // Twenty items between 0 and 19 with no two equal: the shuffle lost and repeated nothing.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    // Draws from a copy of the generator, which reads the next number without using it up. If
    // shuffling a single item drew anything, the application's own next number would differ.
    const std::uint32_t before = Engine::Random(app.GetRandom()).NextUInt();
    std::vector<int> one{5};
    MyExtensions::Shuffle(one);
    EXPECT_EQ(app.GetRandom().NextUInt(), before);
}

TEST(ObjectExtensionsTest, NumbersAreRecognisedByTheirExactType) {
    // std::any knows just the exact type stored in it, and nothing is converted: a string of
    // digits, a bool and an empty any are not numbers.
    EXPECT_TRUE(ObjectExtensions::IsIntegerNumber(std::any(std::uint8_t{3})));
    EXPECT_TRUE(ObjectExtensions::IsIntegerNumber(std::any(std::int64_t{3})));
    EXPECT_FALSE(ObjectExtensions::IsIntegerNumber(std::any(2.0)));
    EXPECT_TRUE(ObjectExtensions::IsRealNumber(std::any(2.0f)));
    EXPECT_TRUE(ObjectExtensions::IsNumber(std::any(2.0L)));
    EXPECT_FALSE(ObjectExtensions::IsNumber(std::any(std::string("5"))));
    EXPECT_FALSE(ObjectExtensions::IsNumber(std::any(true)));
    EXPECT_FALSE(ObjectExtensions::IsNumber(std::any()));
}

// A type the helpers cannot know about; they work on it through these four fields.
struct TestRect {
    float x = 0, y = 0, width = 0, height = 0;
};

TEST(RectExtensionsTest, CornersCombine) {
    TestRect overlap;
    // Rectangles that share an edge do intersect. The overlap runs from x = max(0, 1) to min(1,
    // 2), so it starts at 1 and has width 0.
    EXPECT_TRUE(RectExtensions::Intersect(TestRect{0, 0, 1, 1}, TestRect{1, 0, 1, 1}, overlap));
    EXPECT_FLOAT_EQ(overlap.x, 1);
    EXPECT_FLOAT_EQ(overlap.width, 0);
    // The output is written even when the answer is false: from x = 3 back to x = 1, a width of -2
    // that gives the size of the gap.
    EXPECT_FALSE(RectExtensions::Intersect(TestRect{0, 0, 1, 1}, TestRect{3, 0, 1, 1}, overlap));
    EXPECT_FLOAT_EQ(overlap.width, -2);
    // Spans both inputs: x from 0 to 3 and y from -1 to 1.
    const TestRect both = RectExtensions::Union(TestRect{0, 0, 1, 1}, TestRect{2, -1, 1, 1});
    EXPECT_FLOAT_EQ(both.y, -1);
    EXPECT_FLOAT_EQ(both.width, 3);
    EXPECT_FLOAT_EQ(both.height, 2);
    const TestRect inverted = RectExtensions::NonInverted(TestRect{2, 2, -1, -1});
    EXPECT_FLOAT_EQ(inverted.x, 2);
    EXPECT_FLOAT_EQ(inverted.width, -1);
    // Grows the rectangle just enough to reach the point: x now runs from 0 to 3 and y from -2 to
    // 1, which makes both sides 3.
    const TestRect grown = RectExtensions::AddPoint(TestRect{0, 0, 1, 1}, {3, -2});
    EXPECT_FLOAT_EQ(grown.width, 3);
    EXPECT_FLOAT_EQ(grown.y, -2);
    EXPECT_FLOAT_EQ(grown.height, 3);
    const TestRect moved = RectExtensions::Offset(TestRect{0, 0, 1, 2}, {5, 6});
    EXPECT_FLOAT_EQ(moved.x, 5);
    EXPECT_FLOAT_EQ(moved.y, 6);
    EXPECT_FLOAT_EQ(moved.height, 2);
}

TEST(VectorExtensionsTest, ProjectionRotationAndRandomPoints) {
    // Projects the point onto the line and does not clamp: (3, 5, 0) · (2, 0, 0) is 6, divided by
    // the squared length 4 gives 1.5. The offset of 5 in y plays no part.
    EXPECT_FLOAT_EQ(Vector3Extensions::InverseLerp({0, 0, 0}, {2, 0, 0}, {3, 5, 0}), 1.5f);
    // With equal ends the line has no length, so the division is 0 by 0.
    EXPECT_TRUE(std::isnan(Vector3Extensions::InverseLerp({1, 1, 1}, {1, 1, 1}, {0, 0, 0})));
    EXPECT_TRUE(Vector3Extensions::Approximately({1, 2, 3}, {1, 2, 3.0000001f}));
    EXPECT_FALSE(Vector3Extensions::Approximately({1, 2, 3}, {1, 2.1f, 3}));
    // Forward is +z when unrotated; a quarter turn about y brings it to +x.
    const glm::vec3 forward =
        QuaternionExtensions::GetForward(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_NEAR(forward.x, 1, 1e-6);
    EXPECT_NEAR(forward.z, 0, 1e-6);

    Engine::Random random(3);
    Engine::Bounds box;
    // Both points have z = 4, so the box is flat and every point drawn from it must lie in that
    // plane.
    box.Include({-1, 10, 4});
    box.Include({1, 12, 4});
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 point = RandomExtensions::insideBounds(random, box);
        EXPECT_GE(point.x, -1);
        EXPECT_LE(point.x, 1);
        EXPECT_GE(point.y, 10);
        EXPECT_LE(point.y, 12);
        EXPECT_FLOAT_EQ(point.z, 4);
    }
    // Two generators with the same seed give the same numbers, so `b` replays what Range took from
    // `a` and shows that x is drawn before y.
    Engine::Random a(9), b(9);
    const glm::vec3 drawn = RandomExtensions::Range(a, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(drawn.x, b.Range(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(drawn.y, b.Range(0.0f, 1.0f));
}

TEST(ComponentExtensionsTest, ParentSearchStartsAboveTheObjectUnlessItIncludesItself) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    auto& top = Engine::SceneObject::Create("top");
    auto& middle = Engine::SceneObject::Create("middle");
    auto& child = Engine::SceneObject::Create("child");
    middle.GetTransform().SetParent(&top.GetTransform());
    child.GetTransform().SetParent(&middle.GetTransform());
    auto& topMarker = top.AddComponent<Marker>();
    auto& childMarker = child.AddComponent<Marker>();
    // The searches start from this component on the child. Including the child finds its own
    // Marker; leaving it out passes over middle, which has none, and finds the one on top. From
    // top there is nothing further up, so the result is null.
    auto& probe = child.AddComponent<Other>();
    EXPECT_TRUE(ComponentExtensions::HasComponent<Marker>(probe));
    EXPECT_FALSE(ComponentExtensions::HasComponent<Other>(topMarker));
    EXPECT_EQ(ComponentExtensions::GetComponentInParent<Marker>(probe, true), &childMarker);
    EXPECT_EQ(ComponentExtensions::GetComponentInParent<Marker>(probe, false), &topMarker);
    EXPECT_EQ(ComponentExtensions::GetComponentInParent<Marker>(topMarker, false), nullptr);
    EXPECT_TRUE(app.Errors().empty());
}

struct Cancellable {
    void Cancel() { ++*count; }
    // The counter lives outside the handle, so it can still be read once the handle is destroyed.
    int* count;
};

TEST(HandleHelperTest, FieldsAreClearedBeforeTheirHandleIsCancelled) {
    int cancels = 0;
    std::unique_ptr<Cancellable> field = std::make_unique<Cancellable>(Cancellable{&cancels});
    // Cancels but leaves the field set, so the next call cancels the same handle again and the
    // count reaches 2. After that the field is null and a further call does nothing.
    HandleHelper::Cancel(field);
    EXPECT_EQ(cancels, 1);
    HandleHelper::CancelAndMakeDefault(field);
    EXPECT_EQ(cancels, 2);
    EXPECT_EQ(field, nullptr);
    HandleHelper::CancelAndMakeDefault(field);
    EXPECT_EQ(cancels, 2);

    struct Reentrant {
        // Looks back at the field that owned this object, to record whether it was already empty
        // when Dispose ran.
        void Dispose() { seenEmpty = (*owner == nullptr); }
        std::shared_ptr<Reentrant>* owner;
        bool seenEmpty = false;
    };
    std::shared_ptr<Reentrant> held = std::make_shared<Reentrant>();
    held->owner = &held;
    // A second owner keeps the object alive after the field is cleared; without it `seenEmpty`
    // could not be read afterwards.
    std::shared_ptr<Reentrant> keep = held;
    DisposableHelper::DisposeAndMakeDefault(held);
    EXPECT_TRUE(keep->seenEmpty);
}

TEST(TextureFormatHelperTest, KnownDepthsAndZeroOutsideTheTable) {
    // Pairs of format number and expected bits. The zeros cover gaps between known formats as well
    // as numbers past either end, such as 72 and -5: an unknown format gives 0, not an error.
    for (auto [format, bits] : std::vector<std::pair<int, int>>{
             {1, 8},  {3, 24}, {4, 32}, {5, 32}, {10, 4}, {12, 8}, {22, 9}, {30, 2},
             {31, 2}, {48, 4}, {53, 4}, {62, 4}, {71, 4}, {6, 0},  {8, 0},  {11, 0},
             {23, 0}, {35, 0}, {40, 0}, {54, 0}, {61, 0}, {0, 0},  {72, 0}, {-5, 0}})
        EXPECT_EQ(TextureFormatHelper::GetBitsPerPixel(format), bits) << format;
}

} // namespace
} // namespace Torvane

/*
 * Checks which described members a reflection query selects, and that AttributeHelper keeps one
 * answer for each query object. The two described types carry different marks and visibilities,
 * and Names turns a result into a list of member names, so that the tests compare both the choice
 * and the order.
 */
#include "data/json/ReflectionQueries.h"

#include <gtest/gtest.h>

namespace Torvane::Reflection {
namespace {

struct Plain {
    int open = 0;
    int skipped = 0;
    int hidden = 0;
    int kept = 0;
    int renamed = 0;
    static void DescribeJson(JsonClass<Plain>& json) {
        json.Field("open", &Plain::open)
            .Field("skipped", &Plain::skipped, SerialiseIgnoreAttribute{})
            .PrivateField("hidden", &Plain::hidden)
            .PrivateField("kept", &Plain::kept, SerialiseIncludeAttribute{})
            .Field("renamed", &Plain::renamed, SerialiseNameAttribute{"r"});
    }
};

struct OptedIn {
    int open = 0;
    int marked = 0;
    int secret = 0;
    static void DescribeJson(JsonClass<OptedIn>& json) {
        json.Attribute(SerialiseOptInAttribute{})
            .Field("open", &OptedIn::open)
            .Field("marked", &OptedIn::marked, SerialiseIncludeAttribute{})
            .PrivateField("secret", &OptedIn::secret, SerialiseIncludeAttribute{});
    }
};

// Keeps the order in which ForeachField visits the fields. It also expects the result to have no
// properties, so each call adds that check to the test using it.
std::vector<std::string> Names(const IReflectionTypeResult& result) {
    std::vector<std::string> names;
    result.ForeachField([&](const MemberDescription& field) { names.push_back(field.name); });
    EXPECT_TRUE(result.Properties().empty());
    return names;
}

using Strings = std::vector<std::string>;

// Plain describes kept before renamed, yet renamed comes first because kept is private. Without a
// mark, a private member is left out of Plain, and so is the public open of OptedIn.
TEST(ReflectionQueries, SerialisableMembersFollowTheMarksPublicOnesFirst) {
    AttributeHelper helper;
    EXPECT_EQ(Names(helper.GetReflectionTypeResult(std::make_shared<SerialisableTypeQuery<Plain>>())),
              (Strings{"open", "renamed", "kept"}));
    EXPECT_EQ(Names(helper.GetReflectionTypeResult(std::make_shared<SerialisableTypeQuery<OptedIn>>())),
              (Strings{"marked", "secret"}));
}

TEST(ReflectionQueries, MarkedMembersAreFoundAmongThoseOfTheGivenVisibility) {
    // A name mark also counts as an include mark, which is why renamed turns up under Include. A
    // mark that no member carries gives an empty result, not a failure.
    const struct {
        MemberMark mark;
        MemberVisibility visibility;
        Strings names;
    } cases[] = {
        {MemberMark::Include, MemberVisibility::All, {"kept", "renamed"}},
        {MemberMark::Include, MemberVisibility::Public, {"renamed"}},
        {MemberMark::Include, MemberVisibility::NonPublic, {"kept"}},
        {MemberMark::Name, MemberVisibility::All, {"renamed"}},
        {MemberMark::Ignore, MemberVisibility::All, {"skipped"}},
        {MemberMark::EnumerationAsString, MemberVisibility::All, {}},
    };
    AttributeHelper helper;
    for (const auto& each : cases) {
        const auto query = std::make_shared<AttributeBindingTypeQuery<Plain>>(each.mark, each.visibility);
        EXPECT_EQ(Names(helper.GetReflectionTypeResult(query)), each.names);
        EXPECT_EQ(helper.GetReflectionTypeResult(query).ObjectType(), std::type_index(typeid(Plain)));
    }
}

TEST(ReflectionQueries, EachQueryObjectIsAnsweredOnceAndAlikeQueriesApart) {
    // Counts how often its answer is worked out; the counter is mutable because Result is const.
    // It selects every member, hence the five fields expected at the end.
    struct Counting final : BaseReflectionTypeQuery<Plain> {
        mutable int asked = 0;
        [[nodiscard]] std::shared_ptr<const IReflectionTypeResult> Result() const override {
            ++asked;
            return Select([](const auto&) { return true; });
        }
    };
    AttributeHelper helper;
    const auto first = std::make_shared<Counting>();
    const auto second = std::make_shared<Counting>();
    // Kept as a reference while another query is answered, so the helper must not move or drop
    // stored results when it adds one.
    const IReflectionTypeResult& answer = helper.GetReflectionTypeResult(first);
    // Addresses are compared, not contents: the same query object gets the stored answer, while a
    // second object of the same type gets its own.
    EXPECT_EQ(&helper.GetReflectionTypeResult(first), &answer);
    EXPECT_NE(&helper.GetReflectionTypeResult(second), &answer);
    EXPECT_EQ(first->asked, 1);
    EXPECT_EQ(second->asked, 1);
    EXPECT_EQ(answer.Fields().size(), 5u);
}

} // namespace
} // namespace Torvane::Reflection

/*
 * Writes small described types to JSON text and reads them back, comparing exact strings, so that
 * key order, number form and letter case are all pinned. The fixture types list their members in
 * DescribeJson, and the marks given there steer which members take part and under which keys. The
 * aircraft types serve the type-name tests, where a handling value passed to both write and read
 * decides whether "$type" is written and obeyed. Failed reads are seen in two forms:
 * DeserialiseObject gives an empty result, while TryDeserialiseObject also carries an error text.
 */
#include "data/json/JsonDotNetHelper.h"

#include "engine/types/Register.h"

#include <gtest/gtest.h>

namespace Torvane {
namespace {

enum class Rank { Cadet, Pilot, Captain };
// The macro is handed the enumerators by name, and Crew's rank is written and read by those names,
// so a new rank belongs in both lines.
VANTREL_ENUM(Rank, Cadet, Pilot, Captain)

class OptedIn {
public:
    // The three defaults differ, so a number in the output tells which member it came from, and
    // after a read it shows which members were left alone.
    int open = 1;
    int hidden = 2;
    int secret = 3;
    static void DescribeJson(JsonClass<OptedIn>& json) {
        // Once the class opts in, a member needs a mark of its own to take part. A name mark is
        // enough: secret is private, yet it is written under "v", while the public open is not.
        json.Attribute(SerialiseOptInAttribute{})
            .Field("open", &OptedIn::open)
            .PrivateField("hidden", &OptedIn::hidden)
            .PrivateField("secret", &OptedIn::secret, SerialiseNameAttribute{"v"});
    }
};

// An aggregate that a test fills by position, so moving or inserting a member shifts the values in
// that braced list.
struct Crew {
    std::string name;
    Rank rank = Rank::Cadet;
    std::optional<double> rating;
    int skipped = 0;
    int kept = 0; // private in spirit, but marked to be written
    std::vector<std::string> tags;
    static void DescribeJson(JsonClass<Crew>& json) {
        // Keys come out in the order of these calls, the private member included: kept lands
        // between rating and tags. The mark on rank turns Rank::Captain into "captain" under the
        // key "grade".
        json.Name("Crew")
            .Field("name", &Crew::name)
            .Field("rank", &Crew::rank, SerialiseEnumerationAsStringAttribute{"grade", true})
            .Field("rating", &Crew::rating)
            .Field("skipped", &Crew::skipped, SerialiseIgnoreAttribute{})
            .PrivateField("kept", &Crew::kept, SerialiseIncludeAttribute{})
            .Field("tags", &Crew::tags);
    }
};

// The virtual destructor lets a unique_ptr to Aircraft destroy a Bomber, and having a virtual
// member makes typeid report the class of the object rather than that of the pointer.
struct Aircraft {
    virtual ~Aircraft() = default;
    int seats = 2;
    // Only declared here, because the body names Bomber, which itself derives from Aircraft; the
    // definition follows once both are complete.
    static void DescribeJson(JsonClass<Aircraft>& json);
};

struct Bomber : Aircraft {
    int bombs = 4;
    static void DescribeJson(JsonClass<Bomber>& json) {
        // The inherited members are taken in before bombs, which gives {"seats":2,"bombs":4} in
        // that order.
        json.Name("Bomber").Inherit<Aircraft>().Field("bombs", &Bomber::bombs);
    }
};

void Aircraft::DescribeJson(JsonClass<Aircraft>& json) {
    // Listing Bomber here is what lets a "$type" of "Bomber" be chosen where an Aircraft is
    // declared. A name that is not listed is refused on reading.
    json.Name("Aircraft").Field("seats", &Aircraft::seats).Subclass<Bomber>();
}

// The bays are declared as Aircraft but may hold a Bomber, so the declared and the actual class
// can differ. That difference is what Auto has to record.
struct Hangar {
    std::vector<std::unique_ptr<Aircraft>> bays;
    static void DescribeJson(JsonClass<Hangar>& json) { json.Name("Hangar").Field("bays", &Hangar::bays); }
};

// Puts the enumeration mark on an int, which has no enumerators to name, so that both directions
// can be seen to fail.
struct MisplacedMark {
    int count = 0;
    static void DescribeJson(JsonClass<MisplacedMark>& json) {
        json.Field("count", &MisplacedMark::count, SerialiseEnumerationAsStringAttribute{});
    }
};

TEST(JsonDotNetHelper, OptInWritesOnlyMarkedMembersUnderTheirNames) {
    EXPECT_EQ(JsonDotNetHelper::SerialiseObject(OptedIn{}), R"({"v":3})");
    // Private members asked for still obey the opt-in.
    EXPECT_EQ(JsonDotNetHelper::SerialiseObject(OptedIn{}, true), R"({"v":3})");
    // Keys of members that did not opt in are passed over rather than refused: the read succeeds,
    // and open and hidden keep their defaults despite the 9s.
    const auto read = JsonDotNetHelper::DeserialiseObject<OptedIn>(R"({"open":9,"hidden":9,"v":7})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->open, 1);
    EXPECT_EQ(read->hidden, 2);
    EXPECT_EQ(read->secret, 7);
}

TEST(JsonDotNetHelper, MarksDecideWhichMembersAndNamesAreUsed) {
    // The ignored member gets 8, a value other than its default, so if it were written the text
    // below would show it.
    Crew crew{"Ada", Rank::Captain, 4.5, 8, 5, {"fast"}};
    const std::string text = JsonDotNetHelper::SerialiseObject(crew);
    EXPECT_EQ(text, R"({"name":"Ada","grade":"captain","rating":4.5,"kept":5,"tags":["fast"]})");
    EXPECT_EQ(JsonDotNetHelper::SerialiseObject(crew, true), text); // "kept" does not appear twice

    // One text covers several cases: a key in other letter case, a rank spelled "Pilot" although
    // writing gives a small first letter, null for an optional, a value for an ignored member, and
    // an unknown key, which does no harm.
    const auto read = JsonDotNetHelper::DeserialiseObject<Crew>(
        R"({"NAME":"Bo","grade":"Pilot","rating":null,"skipped":3,"kept":6,"tags":[],"extra":1})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Bo"); // names match without regard to case
    EXPECT_EQ(read->rank, Rank::Pilot);
    EXPECT_FALSE(read->rating);
    EXPECT_EQ(read->skipped, 0);
    EXPECT_EQ(read->kept, 6);
}

TEST(JsonDotNetHelper, TypeNamesFollowTheHandling) {
    Hangar hangar;
    hangar.bays.push_back(std::make_unique<Aircraft>());
    hangar.bays.push_back(std::make_unique<Bomber>());
    EXPECT_EQ(JsonDotNetHelper::SerialiseObject(hangar, false, JsonTypeHandling::Off),
              R"({"bays":[{"seats":2},{"seats":2,"bombs":4}]})");
    // Auto names an object only where its class differs from the declared one, so the first bay
    // stays plain and the second is named.
    EXPECT_EQ(JsonDotNetHelper::SerialiseObject(hangar, false, JsonTypeHandling::Auto),
              R"({"bays":[{"seats":2},{"$type":"Bomber","seats":2,"bombs":4}]})");
    // On names the root and the list as well. A JSON array has no place for a key, so the list is
    // wrapped in an object with its elements under "$values".
    EXPECT_EQ(
        JsonDotNetHelper::SerialiseObject(hangar, false, JsonTypeHandling::On),
        R"({"$type":"Hangar","bays":{"$type":"List<Aircraft>","$values":[{"$type":"Aircraft","seats":2},)"
        R"({"$type":"Bomber","seats":2,"bombs":4}]}})");

    // Off is not among these, because without names the second bay would come back as an Aircraft.
    for (const auto handling : {JsonTypeHandling::Auto, JsonTypeHandling::On}) {
        const std::string text = JsonDotNetHelper::SerialiseObject(hangar, false, handling);
        const auto read = JsonDotNetHelper::DeserialiseObject<Hangar>(text, false, handling);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->bays.size(), 2u);
        EXPECT_EQ(typeid(*read->bays[0]), typeid(Aircraft));
        // An assertion rather than an expectation, since the cast below is valid only for a
        // Bomber; the size check above guards the indexing in the same way.
        ASSERT_EQ(typeid(*read->bays[1]), typeid(Bomber));
        EXPECT_EQ(static_cast<Bomber&>(*read->bays[1]).bombs, 4);
    }
}

// The name is tried in different places: on an element (a class outside the family, then an
// unlisted name), on the root, and on the list wrapper, where List<Crew> fails even with no
// elements in it.
TEST(JsonDotNetHelper, TypeNamesOnlyPickListedClassesOfTheDeclaredType) {
    // Names that are no subclass of the declared type, or not listed at all, read as none.
    for (const char* text :
         {R"({"bays":[{"$type":"Crew","name":"x"}]})", R"({"bays":[{"$type":"Shell"}]})",
          R"({"$type":"Crew","bays":[]})", R"({"bays":{"$type":"List<Crew>","$values":[]}})"}) {
        const auto result =
            JsonDotNetHelper::TryDeserialiseObject<Hangar>(text, false, JsonTypeHandling::Auto);
        EXPECT_FALSE(result.Ok()) << text;
        EXPECT_NE(result.error.find("is not compatible"), std::string::npos) << result.error;
    }
    // With type handling off a type name picks nothing: the declared class is built.
    const auto plain = JsonDotNetHelper::DeserialiseObject<Hangar>(
        R"({"bays":[{"$type":"Bomber","seats":1}]})", false, JsonTypeHandling::Off);
    ASSERT_TRUE(plain);
    EXPECT_EQ(typeid(*plain->bays[0]), typeid(Aircraft));
}

TEST(JsonDotNetHelper, ReadsThatFailGiveNoneAndSayWhy) {
    // Each pair is a bad text and a word its error must contain; for a wrong kind of value that
    // word is the kind expected, so a number as the name gives "text". The first pair is spelled
    // out so that the type of the list can be deduced from it.
    const auto cases = {std::pair{"{", "parse"},
                        {R"({"name":5})", "text"},
                        {R"([1,2])", "object"},
                        {R"({"tags":"a"})", "array"}};
    for (const auto& [text, reason] : cases) {
        EXPECT_FALSE(JsonDotNetHelper::DeserialiseObject<Crew>(text)) << text;
        const auto result = JsonDotNetHelper::TryDeserialiseObject<Crew>(text);
        EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
    }
    // Three thousand million is above 2147483647, the largest 32-bit int, and the read fails
    // instead of wrapping round. Blanks around a number are accepted.
    EXPECT_FALSE(JsonDotNetHelper::DeserialiseObject<int>("3000000000"));
    EXPECT_EQ(JsonDotNetHelper::DeserialiseObject<int>(" 42 "), 42);
}

TEST(JsonDotNetHelper, NestingIsLimitedBothWays) {
    // The limit is inclusive: 65 nested arrays are refused and 64 are read.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    const auto result = JsonDotNetHelper::TryDeserialiseObject<JsonValue>(deep);
    EXPECT_NE(result.error.find("deeper than 64"), std::string::npos);
    const std::string allowed = std::string(64, '[') + std::string(64, ']');
    EXPECT_TRUE(JsonDotNetHelper::DeserialiseObject<JsonValue>(allowed));

    // One array wrapped 70 times is 71 deep. Writing reports this by throwing, whereas reading
    // gives an empty result with an error.
    JsonValue tower(JsonValue::Array{});
    for (int i = 0; i < 70; ++i)
        tower = JsonValue(JsonValue::Array{tower});
    EXPECT_THROW((void)JsonText::Write(tower), Engine::InvalidOperationError);
}

TEST(JsonDotNetHelper, TextThatIsNotUtf8IsWrittenWithReplacements) {
    // The bytes FF and FE never occur in UTF-8. Each one becomes its own U+FFFD, written as EF BF
    // BD, so the original bytes cannot be had back by reading.
    const std::string text = JsonDotNetHelper::SerialiseObject(std::string("ok\xff\xfe!"));
    EXPECT_EQ(text, "\"ok\xEF\xBF\xBD\xEF\xBF\xBD!\"");
    EXPECT_EQ(JsonDotNetHelper::DeserialiseObject<std::string>(text), "ok\uFFFD\uFFFD!");
}

TEST(JsonDotNetHelper, NumbersKeepTheirValue) {
    // A whole double keeps a ".0", as in -3.0. JSON has no number for infinity, so it is written
    // as a string, and the read has to turn that back into the value.
    const std::vector<double> values{0.1, -3, 1e21, std::numeric_limits<double>::infinity()};
    const std::string text = JsonDotNetHelper::SerialiseObject(values);
    EXPECT_EQ(text, R"([0.1,-3.0,1e+21,"Infinity"])");
    EXPECT_EQ(JsonDotNetHelper::DeserialiseObject<std::vector<double>>(text), values);
    // Widened to double this float would print as 0.10000000149011612, so it must be formatted as
    // a float.
    EXPECT_EQ(JsonDotNetHelper::SerialiseObject(0.1f), "0.1");
    // The magnitude is 2^53 + 1, which a double cannot hold; a detour through double would change
    // the last digit from 3 to 2.
    const std::int64_t big = -9007199254740993;
    EXPECT_EQ(JsonDotNetHelper::DeserialiseObject<std::int64_t>(JsonDotNetHelper::SerialiseObject(big)), big);
}

TEST(JsonDotNetHelper, CollectionsInAnObjectSlotCarryTheirTypeUnderAuto) {
    const std::map<std::string, double> rates{{"a", 1.5}, {"b", 2}};
    CustomContractResolver resolver;
    // With the last argument true even the outermost value is named under Auto, unlike the hangar
    // above. A map is already a JSON object, so "$type" sits beside its keys, while the set below
    // needs "$values".
    const JsonValue slot =
        JsonDotNetHelper::ToJsonValue(rates, resolver, false, JsonTypeHandling::Auto, true);
    EXPECT_EQ(JsonText::Write(slot), R"({"$type":"Dictionary<String,Double>","a":1.5,"b":2.0})");
    using Rates = std::map<std::string, double>;
    using Counts = std::map<std::string, int>;
    EXPECT_EQ(JsonDotNetHelper::FromJsonValue<Rates>(slot, resolver, false, JsonTypeHandling::Auto).value,
              rates);
    EXPECT_FALSE(JsonDotNetHelper::FromJsonValue<Counts>(slot, resolver, false, JsonTypeHandling::Auto).Ok());
    // A std::set is ordered, so 3 and 1 come out as [1,3].
    const std::set<int> ids{3, 1};
    EXPECT_EQ(
        JsonText::Write(JsonDotNetHelper::ToJsonValue(ids, resolver, false, JsonTypeHandling::Auto, true)),
        R"({"$type":"HashSet<Int32>","$values":[1,3]})");
}

TEST(JsonDotNetHelper, AMisplacedEnumerationMarkFailsOnWriteAndRead) {
    // Writing throws, with a message that starts from the member's name; reading turns the same
    // misuse into an empty result.
    try {
        (void)JsonDotNetHelper::SerialiseObject(MisplacedMark{});
        FAIL();
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Cannot convert: count: with StringEnumConverter");
    }
    EXPECT_FALSE(JsonDotNetHelper::DeserialiseObject<MisplacedMark>(R"({"count":1})"));
}

TEST(JsonDotNetHelper, DataObjectResolverLeavesOutEngineMembers) {
    // The resolver drops name and hideFlags by their names although neither has a mark. It does so
    // on reading too, so the "x" in the text below leaves the default "asset" in place.
    struct Named {
        std::string name = "asset";
        std::string hideFlags = "none";
        int value = 3;
        static void DescribeJson(JsonClass<Named>& json) {
            json.Field("name", &Named::name)
                .Field("hideFlags", &Named::hideFlags)
                .Field("value", &Named::value);
        }
    };
    EXPECT_EQ((JsonDotNetHelper::SerialiseObjectWith<DataObjectContractResolver>(
                  Named{}, false, JsonTypeHandling::Off, false)),
              R"({"value":3})");
    const auto read = JsonDotNetHelper::DeserialiseObjectWith<Named, DataObjectContractResolver>(
        R"({"name":"x","value":4})", false, JsonTypeHandling::Off);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "asset");
    EXPECT_EQ(read->value, 4);
}

TEST(JsonDotNetHelper, IndentedOutputUsesTwoBlanks) {
    // The last argument turns on indentation: each element gets its own line, and no line break
    // follows the closing bracket.
    EXPECT_EQ(JsonDotNetHelper::SerialiseObject(std::vector<int>{1}, false, JsonTypeHandling::Off, true),
              "[\n  1\n]");
}

} // namespace
} // namespace Torvane

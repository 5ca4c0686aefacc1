/*
 * Checks the lookup of classes at run time: tables of concrete subclasses, tables of marked
 * classes, creation by name, registered implementations of plain interfaces, and the strings made
 * for debugging. The sample classes are registered at namespace scope, and the order of those
 * registrations decides the order and the ids in the tables. Changing that order, or adding a
 * subclass of Shape, changes the expected lists.
 */
#include "core/reflection/TypeHelper.h"

#include "core/reflection/ClassMarkers.h"
#include "core/reflection/TypeExtensions.h"
#include "engine/object/DataAsset.h"
#include "engine/types/Register.h"

#include <gtest/gtest.h>
#include <map>

namespace ReflectionTestTypes {

// Abstract through its pure Area, so it must never be listed as a concrete implementation or be
// created by name.
class Shape : public Engine::DataAsset {
    VANTREL_TYPE(Shape, Engine::DataAsset)
public:
    virtual double Area() const = 0;
};
class Square : public Shape {
    VANTREL_TYPE(Square, Shape)
public:
    double Area() const override { return 4; }
};
class Circle : public Shape {
    VANTREL_TYPE(Circle, Shape)
public:
    double Area() const override { return 3; }
};
// Can be instantiated, but is a template; it enters a search for implementations only when the
// caller admits templates.
template <typename T>
class Holder : public Shape {
    VANTREL_TYPE(Holder, Shape)
public:
    double Area() const override { return 0; }
};
// Shares DataAsset with the shapes but not Shape, which makes it the case that tables and typed
// creation have to reject.
class Unrelated : public Engine::DataAsset {
    VANTREL_TYPE(Unrelated, Engine::DataAsset)
};

// Has no run-time type information of the engine, so its implementations are found only through
// the explicit registrations below.
class IBackEnd {
public:
    virtual ~IBackEnd() = default;
    virtual std::string Name() const = 0;
};
// Registered ahead of Alpha, so the test can tell name order from registration order.
class Zulu final : public IBackEnd {
public:
    std::string Name() const override { return "zulu"; }
};
class Alpha final : public IBackEnd {
public:
    std::string Name() const override { return "alpha"; }
};
struct Point {
    int x = 1;
};
// Empty types that serve as marks only. Nothing is marked with Unused, which gives the test an
// empty table.
struct Tradeable {};
struct Unused {};

} // namespace ReflectionTestTypes

// Keep this order: the tests expect Shape, Square, Holder<int>, Circle, Unrelated.
VANTREL_REGISTER(ReflectionTestTypes::Shape)
VANTREL_REGISTER(ReflectionTestTypes::Square)
template <>
const Engine::TypeInfo& ReflectionTestTypes::Holder<int>::StaticType() {
    // A function-local static registers the class on the first call only, however often StaticType
    // is asked.
    static const Engine::TypeInfo& info =
        Engine::RegisterType<ReflectionTestTypes::Holder<int>>("ReflectionTestTypes::Holder<int>");
    return info;
}
// Forces that first call during start-up, between Square and Circle. Without it the class would be
// registered whenever a test first used it, and its place in the lists would change.
[[maybe_unused]] static const Engine::TypeInfo& holderType = ReflectionTestTypes::Holder<int>::StaticType();
VANTREL_REGISTER(ReflectionTestTypes::Circle)
VANTREL_REGISTER(ReflectionTestTypes::Unrelated)
TORVANE_CLASS_MARKER(ReflectionTestTypes::Shape, ReflectionTestTypes::Tradeable)
TORVANE_CLASS_MARKER(ReflectionTestTypes::Unrelated, ReflectionTestTypes::Tradeable)
TORVANE_IMPLEMENTATION(ReflectionTestTypes::IBackEnd, ReflectionTestTypes::Zulu)
TORVANE_IMPLEMENTATION(ReflectionTestTypes::IBackEnd, ReflectionTestTypes::Alpha)

namespace Torvane {
namespace {

using namespace ReflectionTestTypes;

std::vector<std::string> Names(const std::vector<const Engine::TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const Engine::TypeInfo* type : types)
        names.push_back(type->Name());
    return names;
}

TEST(TypeHelperTest, ConcreteImplementationsSkipAbstractAndTemplateClasses) {
    // Being abstract excludes a class even when the last argument admits templates.
    EXPECT_FALSE(TypeExtensions::IsConcreteImplementation(Shape::StaticType(), Shape::StaticType(), true));
    EXPECT_TRUE(TypeExtensions::IsConcreteImplementation(Square::StaticType(), Shape::StaticType(), false));
    EXPECT_FALSE(
        TypeExtensions::IsConcreteImplementation(Holder<int>::StaticType(), Shape::StaticType(), false));
    EXPECT_TRUE(
        TypeExtensions::IsConcreteImplementation(Holder<int>::StaticType(), Shape::StaticType(), true));
    EXPECT_FALSE(
        TypeExtensions::IsConcreteImplementation(Unrelated::StaticType(), Shape::StaticType(), false));

    const TypeImplementationHandler& table = TypeHelper::AcquireConcreteClassHandler<Shape>();
    // The table is built once and shared, so the same address must come back.
    EXPECT_EQ(&TypeHelper::AcquireConcreteClassHandler<Shape>(), &table);
    // An id is the position in this list: Square is 0 and Circle is 1. Sorting by name gives a
    // separate order and does not change the ids.
    EXPECT_EQ(Names(table.AllTypes()), (std::vector<std::string>{"Square", "Circle"}));
    EXPECT_EQ(Names(table.AllTypesSortedByName()), (std::vector<std::string>{"Circle", "Square"}));
    EXPECT_EQ(&table.GetType(1), &Circle::StaticType());
    EXPECT_EQ(table.GetId(Square::StaticType()), 0u);
    // Two entries make 1 the highest id, so 2 is the first that is unknown. Unknown ids and
    // unlisted classes throw alike.
    EXPECT_THROW((void)table.GetType(2), Engine::KeyNotFoundError);
    EXPECT_THROW((void)table.GetId(Unrelated::StaticType()), Engine::KeyNotFoundError);
    EXPECT_EQ(
        Names(table.FilterTypes([](const Engine::TypeInfo& type) { return type.Name().starts_with("C"); })),
        (std::vector<std::string>{"Circle"}));
}

TEST(TypeHelperTest, ObjectsAreMadeByClassName) {
    const std::unique_ptr<Shape> circle = TypeHelper::InvokeConstructor<Shape>("ReflectionTestTypes.Circle");
    EXPECT_EQ(circle->Area(), 3);
    // An unknown name is a bad argument. A known class that is abstract, or that does not derive
    // from the requested type, is an invalid operation instead.
    EXPECT_THROW((void)TypeHelper::InvokeConstructor("ReflectionTestTypes.Triangle"), Engine::ArgumentError);
    EXPECT_THROW((void)TypeHelper::InvokeConstructor("ReflectionTestTypes.Shape"),
                 Engine::InvalidOperationError);
    EXPECT_THROW((void)TypeHelper::InvokeConstructor<Shape>("ReflectionTestTypes.Unrelated"),
                 Engine::InvalidOperationError);
}

TEST(TypeHelperTest, RegisteredImplementationsOfAPlainInterfaceComeInNameOrder) {
    const auto found = TypeHelper::ImplementationsOf<IBackEnd>();
    // Stops the test here if the count is wrong, since the next lines index into the list.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].fullName, "ReflectionTestTypes.Alpha");
    // The entry holds a factory, so nothing is constructed until create is called.
    EXPECT_EQ(found[1].create()->Name(), "zulu");
}

TEST(TypeHelperTest, DebugStringsNameTheRunTimeClass) {
    // The short name is enough here, where the test above used the full dotted one. The variable's
    // type is Shape, yet the string must say Square.
    const std::unique_ptr<Shape> square = TypeHelper::InvokeConstructor<Shape>("Square");
    EXPECT_EQ(TypeHelper::GetDebugString(*square), "[Square]");
    const std::unique_ptr<IBackEnd> backEnd = std::make_unique<Zulu>();
    EXPECT_EQ(TypeHelper::GetDebugString(*backEnd), "[Zulu]");
    // Point has no virtual functions, so its static type is all there is to name.
    EXPECT_EQ(TypeHelper::GetDebugString(Point{}), "[Point]");
    // The full name keeps the template arguments and the short one drops them.
    EXPECT_EQ(TypeName::Full<Holder<int>>(), "ReflectionTestTypes.Holder<int>");
    EXPECT_EQ(TypeName::Short<Holder<int>>(), "Holder");
}

TEST(TypeHelperTest, SerialisableDataStringsQuoteTextsAndListCollections) {
    EXPECT_EQ(TypeHelper::GetStringForSerialisableData(std::string("a")), "'a'");
    // Quoting and brackets apply at each level: the text key gets quotes, the inner list its own
    // brackets, and the numbers stay bare.
    EXPECT_EQ(
        TypeHelper::GetStringForSerialisableData(std::map<std::string, std::vector<int>>{{"k", {1, 2}}}),
        "['k': [1, 2]]");
    EXPECT_EQ(TypeHelper::GetStringForSerialisableData(2.5), "2.5");
    EXPECT_EQ(TypeHelper::GetStringForSerialisableData(Point{}), "[Point]");
}

TEST(TypeExtensionsTest, OptInClassesStoreOnlyMarkedMembers) {
    using Marks = TypeExtensions::MemberMarks;
    // The flags are, in order: public, marked for storing, and excluded. Between them the rows
    // cover a public member with and without a mark, an excluded one, and a hidden one with and
    // without a mark.
    const std::vector<Marks> members{{"marked", true, true, false},
                                     {"plain", true, false, false},
                                     {"skipped", true, false, true},
                                     {"hidden", false, false, false},
                                     {"hiddenMarked", false, true, false}};
    const auto names = [](const std::vector<Marks>& selected) {
        std::vector<std::string> result;
        for (const Marks& member : selected)
            result.push_back(member.name);
        return result;
    };
    // With opt-in only the mark counts, so "plain" is left out although it is public, and
    // "hiddenMarked" is stored although it is not.
    EXPECT_EQ(names(TypeExtensions::GetSerialisableMembers(true, members)),
              (std::vector<std::string>{"marked", "hiddenMarked"}));
    // Without opt-in being public is enough as well; "skipped" stays out because exclusion wins
    // over visibility.
    EXPECT_EQ(names(TypeExtensions::GetSerialisableMembers(false, members)),
              (std::vector<std::string>{"marked", "plain", "hiddenMarked"}));
}

} // namespace
} // namespace Torvane

namespace Torvane {
namespace {

TEST(TypeHelperTest, MarkerTablesHoldTheMarkedClassesAndTheirSubclassesInRegistryOrder) {
    using namespace ReflectionTestTypes;
    const TypeImplementationHandler& marked = TypeHelper::AcquireCustomAttributeClassHandler<Tradeable>();
    EXPECT_EQ(&marked, &TypeHelper::AcquireCustomAttributeClassHandler<Tradeable>()) << "made once, kept";
    // A marker table is not built around a base class, so there is no type to report.
    EXPECT_EQ(marked.Type(), nullptr);
    std::vector<std::string> names;
    for (const Engine::TypeInfo* type : marked.AllTypes())
        names.push_back(type->Name());
    // Abstract classes and class templates carry marks as well; only the registry's order counts.
    EXPECT_EQ(names, (std::vector<std::string>{"Shape", "Square", "Holder<int>", "Circle", "Unrelated"}));
    // Goes from class to id and back, which shows that both lookups use the same numbering.
    EXPECT_EQ(marked.GetType(marked.GetId(Circle::StaticType())).Name(), "Circle");
    EXPECT_TRUE(ClassMarkers::Carries<Tradeable>(Square::StaticType())) << "inherited from its base";
    // Marks pass down to subclasses, never up to the base.
    EXPECT_FALSE(ClassMarkers::Carries<Tradeable>(Engine::DataAsset::StaticType()));

    // A mark that no class carries still gives a usable table: empty, with id lookups that throw.
    const TypeImplementationHandler& none = TypeHelper::AcquireCustomAttributeClassHandler<Unused>();
    EXPECT_TRUE(none.AllTypes().empty());
    EXPECT_THROW((void)none.GetId(Square::StaticType()), Engine::KeyNotFoundError);
}

} // namespace
} // namespace Torvane

/*
 * Calls constructors and methods by name or by argument list through TypeHelper, with the
 * arguments held in type-erased values. The macros below enter the members of the test classes
 * into the registry, and the tests then look them up by class, name and exact argument types.
 * Lookups that find nothing give Engine::ArgumentError, while errors thrown by the called code
 * come through unchanged.
 */
#include "core/reflection/TypeHelper.h"
#include "engine/object/DataAsset.h"
#include "engine/types/Register.h"

#include <gtest/gtest.h>

namespace InvocationTestTypes {

class Counter : public Engine::DataAsset {
    VANTREL_TYPE(Counter, Engine::DataAsset)
public:
    Counter() = default;
    Counter(int start, std::string label) : count(start), name(std::move(label)) {}
    // Throws a type that is not an Engine::ArgumentError, so the test can tell a failure inside
    // the constructor from a failed match.
    explicit Counter(double) { throw std::runtime_error("no fractions"); }

    int Add(int amount) { return count += amount; }
    [[nodiscard]] std::string Label(const std::string& prefix) const { return prefix + name; }
    void Reset() { count = 0; }
    static int Twice(int value) { return value * 2; }

    int count = 0;
    std::string name;

protected:
    // Protected, so outside code cannot call it directly; the friend declaration below lets the
    // registry do so.
    explicit Counter(bool) : name("hidden") {}
    friend class Torvane::MemberRegistry;
};
// Has no registered members of its own, so every method called on it by name has to be found
// through Counter.
class LoudCounter final : public Counter {
    VANTREL_TYPE(LoudCounter, Counter)
};
/// A plain class: its methods are found through its own class only.
class Greeter {
public:
    virtual ~Greeter() = default;
    std::string Greet(std::string whom) { return "hello " + whom; }
};

} // namespace InvocationTestTypes

using InvocationTestTypes::Counter;
// Registration makes the classes known by name; the member lines then add what can be invoked. The
// flag of a constructor line tells whether it counts as public: true for the first two, false for
// the bool one at the end.
VANTREL_REGISTER(InvocationTestTypes::Counter)
VANTREL_REGISTER(InvocationTestTypes::LoudCounter)
TORVANE_CONSTRUCTOR(InvocationTestTypes::Counter, true, int, std::string)
TORVANE_CONSTRUCTOR(InvocationTestTypes::Counter, true, double)
TORVANE_METHOD(InvocationTestTypes::Counter, Add)
TORVANE_METHOD(InvocationTestTypes::Counter, Label)
TORVANE_METHOD(InvocationTestTypes::Counter, Reset)
TORVANE_CLASS_METHOD(InvocationTestTypes::Counter, Twice)
TORVANE_METHOD(InvocationTestTypes::Greeter, Greet)
TORVANE_CONSTRUCTOR(InvocationTestTypes::Counter, false, bool)

namespace Torvane {
namespace {

using namespace InvocationTestTypes;
using Args = MemberRegistry::Arguments;

TEST(InvocationTest, ConstructorsAreChosenByTheirArgumentsAndVisibility) {
    // Argument types must match exactly, hence std::string("five"): a bare literal would be stored
    // as a const char pointer.
    const auto made = TypeHelper::InvokeConstructor<Counter>(Args{5, std::string("five")});
    EXPECT_EQ(made->count, 5);
    EXPECT_EQ(made->name, "five");
    const auto byName =
        TypeHelper::InvokeConstructor<Counter>("InvocationTestTypes.Counter", Args{1, std::string("x")});
    EXPECT_EQ(byName->count, 1);
    EXPECT_EQ(TypeHelper::InvokeConstructor<Counter>(Args{})->count, 0); // the class's own constructor
    EXPECT_EQ(TypeHelper::InvokeConstructor<Counter>()->count, 0);

    // A non-public constructor serves only when the mask asks for one.
    EXPECT_THROW((void)TypeHelper::InvokeConstructor(Counter::StaticType(), Args{true}),
                 Engine::ArgumentError);
    // The same arguments as in the refused call above; only the mask differs.
    const auto hidden = TypeHelper::InvokeConstructor(Counter::StaticType(), Args{true},
                                                      BindingFlagConstants::allConstructors);
    EXPECT_EQ(static_cast<Counter&>(*hidden).name, "hidden");

    // No match: wrong types, wrong count, unknown class; an error inside the constructor passes on.
    EXPECT_THROW((void)TypeHelper::InvokeConstructor<Counter>(Args{5L, std::string("x")}),
                 Engine::ArgumentError);
    // The registered constructor takes two arguments, and a missing one is not filled in.
    EXPECT_THROW((void)TypeHelper::InvokeConstructor<Counter>(Args{5}), Engine::ArgumentError);
    EXPECT_THROW((void)TypeHelper::InvokeConstructor("InvocationTestTypes.Nothing", Args{}),
                 Engine::ArgumentError);
    EXPECT_THROW((void)TypeHelper::InvokeConstructor<Counter>(Args{0.5}), std::runtime_error);
    // The named class exists and can be made, but a Counter is not a LoudCounter, so the error is
    // about the result type and not about the arguments.
    EXPECT_THROW((void)TypeHelper::InvokeConstructor<LoudCounter>("InvocationTestTypes.Counter", Args{}),
                 Engine::InvalidOperationError);
}

TEST(InvocationTest, MethodsAreCalledByNameWithTheirArguments) {
    LoudCounter counter;
    Counter& asBase = counter;
    // Methods of a base class serve a subclass, and are reached through any reference to it.
    EXPECT_EQ(std::any_cast<int>(TypeHelper::InvokeMethod(asBase, "Add", Args{3})), 3);
    // Both references name one object, so the count goes on from 3 to 7.
    EXPECT_EQ(std::any_cast<int>(TypeHelper::InvokeMethod(counter, "Add", Args{4})), 7);
    counter.name = "c";
    EXPECT_EQ(std::any_cast<std::string>(TypeHelper::InvokeMethod(counter, "Label", Args{std::string("#")})),
              "#c");
    // A void method gives an empty std::any, so callers must test has_value before casting.
    EXPECT_FALSE(TypeHelper::InvokeMethod(counter, "Reset", Args{}).has_value());
    EXPECT_EQ(counter.count, 0);
    // A static method is reached through an object as well, though it uses nothing of it.
    EXPECT_EQ(std::any_cast<int>(TypeHelper::InvokeMethod(counter, "Twice", Args{21})), 42);

    Greeter greeter;
    EXPECT_EQ(
        std::any_cast<std::string>(TypeHelper::InvokeMethod(greeter, "Greet", Args{std::string("ada")})),
        "hello ada");
    // In turn: a wrong argument type, a missing argument, an unknown name, and a name that differs
    // only in case, since lookup is case-sensitive.
    for (const auto& [name, arguments] :
         {std::pair{"Add", Args{std::string("3")}}, {"Add", Args{}}, {"Missing", Args{}}, {"add", Args{1}}})
        EXPECT_THROW((void)TypeHelper::InvokeMethod(counter, name, arguments), Engine::ArgumentError) << name;
}

} // namespace
} // namespace Torvane

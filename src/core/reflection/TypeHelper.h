#pragma once

#include "core/reflection/MemberRegistry.h"
#include "core/reflection/TypeImplementationHandler.h"
#include "core/reflection/TypeName.h"
#include "core/util/ToText.h"
#include "engine/base/Errors.h"
#include "engine/object/Object.h"
#include "engine/types/ForEach.h"

#include <algorithm>
#include <concepts>
#include <fmt/format.h>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Torvane {

/// One class that implements the interface I, as registered with TORVANE_IMPLEMENTATION.
template <typename I>
struct Implementation {
    std::string fullName;
    std::function<std::unique_ptr<I>()> create;
    int order = 0; // implementations come by this, then by name
};

/// Classes as values: making objects of a class chosen at run time, finding the classes that
/// implement an interface, and printing objects for diagnostics.
///
/// Engine objects are found through the engine's type registry. Plain classes cannot be listed by the
/// language, so those that must be found as implementations of an interface register themselves.
class TypeHelper {
public:
    /// "[" + the short name of the object's run-time class + "]".
    template <typename T>
    [[nodiscard]] static std::string GetDebugString(const T& object) {
        if constexpr (std::derived_from<T, Engine::Object>)
            return "[" + object.Type().Name() + "]";
        else
            return "[" + TypeName::Short(typeid(object)) + "]";
    }

    /// Texts in single quotes, maps as "[key: value, ...]", other sequences as "[a, b]", anything else as
    /// its own text. Used for diagnostics of tables and maps.
    template <typename T>
    [[nodiscard]] static std::string GetStringForSerialisableData(const T& value);

    /// The table of registered classes that can be made and are a `type`; one table per class, kept.
    [[nodiscard]] static const TypeImplementationHandler&
    AcquireConcreteClassHandler(const Engine::TypeInfo& type);
    template <typename T>
    [[nodiscard]] static const TypeImplementationHandler& AcquireConcreteClassHandler() {
        return AcquireConcreteClassHandler(T::StaticType());
    }

    /// The table of registered classes that carry the class marker (TORVANE_CLASS_MARKER), marked
    /// themselves or through a base; one table per marker, kept.
    [[nodiscard]] static const TypeImplementationHandler&
    AcquireCustomAttributeClassHandler(std::type_index marker);
    template <typename Marker>
    [[nodiscard]] static const TypeImplementationHandler& AcquireCustomAttributeClassHandler() {
        return AcquireCustomAttributeClassHandler(typeid(Marker));
    }

    /// A new object of the registered class of that name (short, or qualified with "."); throws
    /// ArgumentError for a name no class has, and InvalidOperationError for an abstract one.
    [[nodiscard]] static std::unique_ptr<Engine::Object> InvokeConstructor(std::string_view fullClassName);
    /// The same, as a TData; throws InvalidOperationError when the class is not one.
    template <typename TData>
    [[nodiscard]] static std::unique_ptr<TData> InvokeConstructor(std::string_view fullClassName) {
        std::unique_ptr<Engine::Object> made = InvokeConstructor(fullClassName);
        if (!dynamic_cast<TData*>(made.get()))
            throw Engine::InvalidOperationError(std::string("Cannot cast ") + std::string(fullClassName) +
                                                " to " + TypeName::Full<TData>());
        return std::unique_ptr<TData>(static_cast<TData*>(made.release()));
    }

    /// A new object of `type` from a constructor offered with TORVANE_CONSTRUCTOR whose parameters
    /// match the arguments, among those the mask allows; without arguments the class's own public
    /// constructor serves too. ArgumentError when none matches; an error of the constructor itself
    /// reaches the caller.
    [[nodiscard]] static std::unique_ptr<Engine::Object>
    InvokeConstructor(const Engine::TypeInfo& type, MemberRegistry::Arguments arguments,
                      int mask = BindingFlagConstants::publicConstructor) {
        return MemberRegistry::Construct(type, std::move(arguments), mask);
    }
    /// The class found by name, made by a public constructor that takes the arguments.
    [[nodiscard]] static std::unique_ptr<Engine::Object>
    InvokeConstructor(std::string_view fullClassName, MemberRegistry::Arguments arguments);
    template <typename TData>
    [[nodiscard]] static std::unique_ptr<TData> InvokeConstructor(std::string_view fullClassName,
                                                                  MemberRegistry::Arguments arguments) {
        return As<TData>(InvokeConstructor(fullClassName, std::move(arguments)), fullClassName);
    }
    /// A TData from its public constructor that takes the arguments.
    template <typename TData>
    [[nodiscard]] static std::unique_ptr<TData> InvokeConstructor(MemberRegistry::Arguments arguments) {
        return As<TData>(InvokeConstructor(TData::StaticType(), std::move(arguments)),
                         TData::StaticType().QualifiedName());
    }
    /// A TData from its public parameterless constructor.
    template <typename TData>
    [[nodiscard]] static std::unique_ptr<TData> InvokeConstructor() {
        return std::make_unique<TData>();
    }
    /// Calls the public method of that name, instance or class-wide, offered with TORVANE_METHOD or
    /// TORVANE_CLASS_METHOD, with the arguments; its result, or an empty value.
    template <typename T>
    static std::any InvokeMethod(T& target, std::string_view methodName,
                                 MemberRegistry::Arguments arguments) {
        return MemberRegistry::Invoke(target, methodName, std::move(arguments));
    }
    /// Every registered implementation of I, ordered by the order they registered with, then by full
    /// class name.
    template <typename I>
    [[nodiscard]] static std::vector<Implementation<I>> ImplementationsOf() {
        std::vector<Implementation<I>> sorted = ImplementationTable<I>();
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return std::tie(a.order, a.fullName) < std::tie(b.order, b.fullName);
        });
        return sorted;
    }
    template <typename I, typename C>
    static bool RegisterImplementation(int order = 0) {
        static_assert(std::derived_from<C, I> && !std::is_abstract_v<C>);
        ImplementationTable<I>().push_back(
            {TypeName::Full<C>(), [] { return std::unique_ptr<I>(new C()); }, order});
        return true;
    }

private:
    template <typename TData>
    static std::unique_ptr<TData> As(std::unique_ptr<Engine::Object> made, std::string_view name) {
        if (!made)
            return {};
        if (!dynamic_cast<TData*>(made.get()))
            throw Engine::InvalidOperationError(std::string("Cannot cast ") + std::string(name) + " to " +
                                                TypeName::Full<TData>());
        return std::unique_ptr<TData>(static_cast<TData*>(made.release()));
    }
    template <typename I>
    static std::vector<Implementation<I>>& ImplementationTable() {
        static std::vector<Implementation<I>> table;
        return table;
    }
};

namespace Detail {
template <typename T>
concept MapLike = requires(const T& value) {
    typename T::key_type;
    typename T::mapped_type;
    std::ranges::begin(value);
};
} // namespace Detail

template <typename T>
std::string TypeHelper::GetStringForSerialisableData(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return "'" + std::string(std::string_view(value)) + "'";
    } else if constexpr (Detail::MapLike<T>) {
        std::vector<std::string> entries;
        for (const auto& [key, item] : value)
            entries.push_back(GetStringForSerialisableData(key) + ": " + GetStringForSerialisableData(item));
        return "[" + fmt::format("{}", fmt::join(entries, ", ")) + "]";
    } else if constexpr (std::ranges::range<T>) {
        std::vector<std::string> items;
        for (const auto& item : value)
            items.push_back(GetStringForSerialisableData(item));
        return "[" + fmt::format("{}", fmt::join(items, ", ")) + "]";
    } else if constexpr (Textual<T>) {
        return ToText(value);
    } else {
        return GetDebugString(value);
    }
}

} // namespace Torvane

/// Lets TypeHelper::ImplementationsOf<Interface>() find Class, at file scope; with an order, before
/// or after the others (which have 0).
#define TORVANE_IMPLEMENTATION_IN_ORDER(Interface, Class, order)                                             \
    [[maybe_unused]] static const bool VANTREL_CONCAT(torvaneImplementation, __LINE__) =                     \
        ::Torvane::TypeHelper::RegisterImplementation<Interface, Class>(order);
/// Lets TypeHelper::ImplementationsOf<Interface>() find Class, at file scope.
#define TORVANE_IMPLEMENTATION(Interface, Class)                                                             \
    [[maybe_unused]] static const bool VANTREL_CONCAT(torvaneImplementation, __LINE__) =                     \
        ::Torvane::TypeHelper::RegisterImplementation<Interface, Class>();

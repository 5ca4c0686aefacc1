#pragma once

#include "core/reflection/TypeName.h"
#include "engine/base/Errors.h"
#include "engine/object/Object.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Torvane {

/// Which constructors a construction by class may use.
struct BindingFlagConstants {
    static constexpr int publicConstructor = 1;
    static constexpr int nonPublicConstructor = 2;
    static constexpr int constructor = publicConstructor | nonPublicConstructor;
    static constexpr int allConstructors = publicConstructor | nonPublicConstructor;
};

/// The constructors and methods that classes offer for calls by name, with their arguments as values.
/// The language cannot list them, so each class registers those it offers (TORVANE_CONSTRUCTOR,
/// TORVANE_METHOD, TORVANE_CLASS_METHOD). Arguments must be of exactly the parameter's class.
class MemberRegistry {
public:
    using Arguments = std::vector<std::any>;

    struct Constructor {
        std::vector<std::type_index> parameters;
        bool isPublic = true;
        std::function<std::unique_ptr<Engine::Object>(Arguments&)> create;
    };
    struct Method {
        std::vector<std::type_index> parameters;
        bool classWide = false;
        std::function<std::any(void* target, Arguments&)> call;
    };

    template <typename C, typename... A>
    static bool RegisterConstructor(bool isPublic) {
        static_assert(std::is_base_of_v<Engine::Object, C>);
        Constructors()[typeid(C)].push_back(
            {{std::type_index(typeid(std::decay_t<A>))...}, isPublic, [](Arguments& arguments) {
                 return Apply<A...>(arguments, [](auto&&... values) -> std::unique_ptr<Engine::Object> {
                     return std::unique_ptr<Engine::Object>(new C(std::forward<decltype(values)>(values)...));
                 });
             }});
        return true;
    }
    template <typename C, typename R, typename... A>
    static bool RegisterMethod(std::string name, R (C::*method)(A...)) {
        return AddMethod<C, R, A...>(std::move(name), [method](void* target, auto&&... values) -> R {
            return (Self<C>(target)->*method)(std::forward<decltype(values)>(values)...);
        });
    }
    template <typename C, typename R, typename... A>
    static bool RegisterMethod(std::string name, R (C::*method)(A...) const) {
        return AddMethod<C, R, A...>(std::move(name), [method](void* target, auto&&... values) -> R {
            return (static_cast<const C*>(Self<C>(target))->*method)(
                std::forward<decltype(values)>(values)...);
        });
    }
    template <typename C, typename R, typename... A>
    static bool RegisterClassMethod(std::string name, R (*function)(A...)) {
        Methods()[{typeid(C), std::move(name)}].push_back(
            {{std::type_index(typeid(std::decay_t<A>))...}, true, [function](void*, Arguments& arguments) {
                 return Apply<A...>(arguments, [function](auto&&... values) {
                     return Wrap<R>([&] { return function(std::forward<decltype(values)>(values)...); });
                 });
             }});
        return true;
    }

    /// The registered constructor of `type` whose parameters match, among those the mask allows;
    /// ArgumentError when there is none. An error of the constructor itself reaches the caller.
    static std::unique_ptr<Engine::Object> Construct(const Engine::TypeInfo& type, Arguments arguments,
                                                     int mask);
    /// Calls the method of that name, instance or class-wide, whose parameters match: for an engine
    /// object, of its class or the nearest base that has one; for another object, of its own class.
    /// The result, or an empty value for a method that gives none. ArgumentError when no registered
    /// method matches; an error of the method itself reaches the caller.
    template <typename T>
    static std::any Invoke(T& target, std::string_view name, Arguments arguments) {
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            Engine::Object& object = target;
            return InvokeOn(object, name, std::move(arguments));
        } else if constexpr (std::is_polymorphic_v<T>) {
            return InvokeOn(typeid(target), dynamic_cast<void*>(&target), name, std::move(arguments));
        } else {
            return InvokeOn(typeid(T), &target, name, std::move(arguments));
        }
    }
    static std::any InvokeOn(Engine::Object& target, std::string_view name, Arguments arguments);
    static std::any InvokeOn(const std::type_info& type, void* target, std::string_view name,
                             Arguments arguments);

private:
    /// Engine objects are passed as `Engine::Object*`, others as a pointer to the whole object.
    template <typename C>
    static C* Self(void* target) {
        if constexpr (std::is_base_of_v<Engine::Object, C>)
            return dynamic_cast<C*>(static_cast<Engine::Object*>(target));
        else
            return static_cast<C*>(target);
    }
    static const Method* Find(std::type_index type, std::string_view name, const Arguments& arguments);

    template <typename C, typename R, typename... A, typename F>
    static bool AddMethod(std::string name, F call) {
        Methods()[{typeid(C), std::move(name)}].push_back(
            {{std::type_index(typeid(std::decay_t<A>))...},
             false,
             [call](void* target, Arguments& arguments) {
                 return Apply<A...>(arguments, [&](auto&&... values) {
                     return Wrap<R>([&] { return call(target, std::forward<decltype(values)>(values)...); });
                 });
             }});
        return true;
    }
    template <typename R, typename F>
    static std::any Wrap(F&& run) {
        if constexpr (std::is_void_v<R>) {
            run();
            return {};
        } else {
            return std::any(run());
        }
    }
    template <typename... A, typename F>
    static auto Apply(Arguments& arguments, F&& run) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return run(std::any_cast<std::decay_t<A>&>(arguments[I])...);
        }
        (std::index_sequence_for<A...>{});
    }
    static bool Matches(const std::vector<std::type_index>& parameters, const Arguments& arguments);

    static std::map<std::type_index, std::vector<Constructor>>& Constructors();
    static std::map<std::pair<std::type_index, std::string>, std::vector<Method>, std::less<>>& Methods();
};

} // namespace Torvane

#define TORVANE_MEMBER_CONCAT_INNER(a, b) a##b
#define TORVANE_MEMBER_CONCAT(a, b) TORVANE_MEMBER_CONCAT_INNER(a, b)
/// Offers a constructor of an engine class for construction by class or name, at file scope:
/// `TORVANE_CONSTRUCTOR(Game::Gate, true, int, std::string)`.
#define TORVANE_CONSTRUCTOR(Class, isPublic, ...)                                                            \
    [[maybe_unused]] static const bool TORVANE_MEMBER_CONCAT(torvaneConstructor, __LINE__) =                 \
        ::Torvane::MemberRegistry::RegisterConstructor<Class __VA_OPT__(, ) __VA_ARGS__>(isPublic);
/// Offers an instance method for calls by name, at file scope: `TORVANE_METHOD(Game::Gate, Open)`.
#define TORVANE_METHOD(Class, Name)                                                                          \
    [[maybe_unused]] static const bool TORVANE_MEMBER_CONCAT(torvaneMethod, __LINE__) =                      \
        ::Torvane::MemberRegistry::RegisterMethod<Class>(#Name, &Class::Name);
/// Offers a class-wide function for calls by name, at file scope.
#define TORVANE_CLASS_METHOD(Class, Name)                                                                    \
    [[maybe_unused]] static const bool TORVANE_MEMBER_CONCAT(torvaneClassMethod, __LINE__) =                 \
        ::Torvane::MemberRegistry::RegisterClassMethod<Class>(#Name, &Class::Name);

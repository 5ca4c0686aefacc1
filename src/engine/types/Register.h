#pragma once

// Included by the source file of each registered class or enumeration.

#include "engine/object/Component.h"
#include "engine/types/Codecs.h"
#include "engine/types/ForEach.h"

#include <concepts>
#include <typeinfo>

namespace Engine {

/// Lists the stored fields of class T, in its `static void Describe(TypeBuilder<T>& type)`.
template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& target) : info(target) {}

    /// A stored field: loaded from content, copied with the object, its references remapped.
    template <typename V, typename C>
    TypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info.AddField({std::move(name), &CodecFor<V>(), [member](void* self) -> void* {
                           return &(static_cast<T*>(static_cast<Object*>(self))->*member);
                       }});
        return *this;
    }

    void DescribeOwnFields() {
        if constexpr (requires { T::Describe(*this); })
            T::Describe(*this);
    }

private:
    TypeInfo& info;
};

/// The engine phases a component class takes part in: those whose hook it overrides.
template <typename T>
constexpr UpdatePhase PhasesOf() {
    if constexpr (!std::derived_from<T, Component>) {
        return UpdatePhase::None;
    } else {
        UpdatePhase phases = UpdatePhase::None;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
            phases = phases | UpdatePhase::Update;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            phases = phases | UpdatePhase::LateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            phases = phases | UpdatePhase::FixedUpdate;
        return phases;
    }
}

template <typename T>
const TypeInfo& RegisterType(const char* cppName) {
    auto info = std::make_unique<TypeInfo>(cppName, &T::Base::StaticType(), typeid(T));
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info->SetFactory([] { return std::unique_ptr<Object>(new T()); });
    TypeBuilder<T> builder(*info);
    builder.DescribeOwnFields();
    info->SetPhases(PhasesOf<T>());
    return TypeRegistry::Instance().Add(std::move(info));
}

template <typename E>
const EnumInfo& RegisterEnum(const char* cppName, std::vector<EnumInfo::Value> values) {
    return TypeRegistry::Instance().AddEnum(
        std::make_unique<EnumInfo>(cppName, typeid(E), std::move(values)));
}

} // namespace Engine

/// Registers a class declared with VANTREL_TYPE. Write it at file scope with the qualified name:
/// `VANTREL_REGISTER(Game::Bus)`.
#define VANTREL_REGISTER(Class)                                                                              \
    const ::Engine::TypeInfo& Class::StaticType() {                                                          \
        static const ::Engine::TypeInfo& info = ::Engine::RegisterType<Class>(#Class);                       \
        return info;                                                                                         \
    }                                                                                                        \
    [[maybe_unused]] static const ::Engine::TypeInfo& VANTREL_CONCAT(vantrelType, __LINE__) =                \
        Class::StaticType();

#define VANTREL_ENUM_ENTRY(Enum, value)                                                                      \
    ::Engine::EnumInfo::Value{#value, static_cast<std::int64_t>(Enum::value)},

/// Registers an enumeration by listing its values once, at file scope:
/// `VANTREL_ENUM(Game::AircraftId, Recon1_Low, AirSup1_Strike)`.
#define VANTREL_ENUM(Enum, ...)                                                                              \
    [[maybe_unused]] static const ::Engine::EnumInfo& VANTREL_CONCAT(vantrelEnum, __LINE__) =                \
        ::Engine::RegisterEnum<Enum>(#Enum, {VANTREL_FOR_EACH(VANTREL_ENUM_ENTRY, Enum, __VA_ARGS__)});

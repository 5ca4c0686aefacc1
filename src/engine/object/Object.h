#pragma once

#include "engine/base/Event.h"
#include "engine/object/ObjectTable.h"
#include "engine/types/TypeInfo.h"

#include <string>

/// Declares a registered class inside its body: `VANTREL_TYPE(Spinner, Engine::Component)`. The
/// class's source file registers it with `VANTREL_REGISTER(Spinner)`. A class lists its stored
/// fields once, in `static void Describe(Engine::TypeBuilder<Spinner>& type)`.
#define VANTREL_TYPE(Class, BaseClass)                                                                       \
public:                                                                                                      \
    using Base = BaseClass;                                                                                  \
    static const ::Engine::TypeInfo& StaticType();                                                           \
    [[nodiscard]] const ::Engine::TypeInfo& Type() const override { return StaticType(); }                   \
                                                                                                             \
private:                                                                                                     \
    friend class ::Engine::TypeBuilder<Class>;

namespace Engine {

template <typename T>
class TypeBuilder;

/// The base of everything the engine owns: scene objects, components, scenes and assets. Engine
/// objects are made by the engine and held by everyone else through `Ref<T>`.
class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static const TypeInfo& StaticType();
    [[nodiscard]] virtual const TypeInfo& Type() const { return StaticType(); }

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    [[nodiscard]] ObjectHandle Handle() const { return handle; }
    /// False from the moment the object is destroyed.
    [[nodiscard]] bool IsAlive() const {
        const ObjectTable* table = ObjectTable::Current();
        return table && table->Find(handle) == this;
    }
    /// A token for subscriptions that should end when this object dies.
    [[nodiscard]] OwnerToken Token() const;

protected:
    Object() = default;

private:
    friend class ObjectTable;
    std::string name;
    ObjectHandle handle;
};

} // namespace Engine

/*
 * Registers the root type, which has no base, and builds tokens that follow an object's life.
 */
#include "engine/object/Object.h"

#include "engine/object/Ref.h"
#include "engine/types/Register.h"

namespace Engine {

const TypeInfo& Object::StaticType() {
    static const TypeInfo& info =
        TypeRegistry::Instance().Add(std::make_unique<TypeInfo>("Engine::Object", nullptr, typeid(Object)));
    return info;
}

OwnerToken Object::Token() const {
    // Captures the handle, not this, so the token can still be asked after the object is freed.
    return OwnerToken([handle = handle] {
        const ObjectTable* table = ObjectTable::Current();
        return table && table->Find(handle) != nullptr;
    });
}

} // namespace Engine

#pragma once

#include "engine/object/Object.h"
#include "engine/types/TypeInfo.h"

#include <stdexcept>
#include <string>

namespace TestSupport {

/// The field that `object`'s type stores under `name`, as a scene file sets it; a test sets up through
/// it what has no setter. A name the type does not store fails the test rather than crashing it.
template <typename T>
T& StoredField(Engine::Object& object, const char* name) {
    const Engine::FieldInfo* field = object.Type().FindField(name);
    if (!field)
        throw std::logic_error(object.Type().Name() + std::string(" stores no field ") + name);
    return *static_cast<T*>(field->address(&object));
}

} // namespace TestSupport

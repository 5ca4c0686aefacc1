#pragma once

#include "core/reflection/TypeName.h"
#include "engine/types/ForEach.h"
#include "engine/types/TypeInfo.h"

#include <string>
#include <typeindex>

namespace Torvane {

/// Marks that whole classes carry, as other languages put attributes on a class: a marker is any
/// C++ type, and a registered class carries it when it or one of its bases was marked with
/// TORVANE_CLASS_MARKER. The table is filled while the program starts and only read afterwards.
class ClassMarkers {
public:
    ClassMarkers() = delete;

    /// Whether `type` or a base of it was marked with `marker`.
    [[nodiscard]] static bool Carries(const Engine::TypeInfo& type, std::type_index marker);
    template <typename Marker>
    [[nodiscard]] static bool Carries(const Engine::TypeInfo& type) {
        return Carries(type, typeid(Marker));
    }
    /// The marker's full name, for messages.
    [[nodiscard]] static std::string NameOf(std::type_index marker);

    template <typename Class, typename Marker>
    static bool Add() {
        Add(Class::StaticType(), typeid(Marker), TypeName::Full<Marker>());
        return true;
    }
    static void Add(const Engine::TypeInfo& type, std::type_index marker, std::string markerName);
};

} // namespace Torvane

/// Marks a registered class, at file scope of its source file.
#define TORVANE_CLASS_MARKER(Class, Marker)                                                                  \
    [[maybe_unused]] static const bool VANTREL_CONCAT(torvaneClassMarker, __LINE__) =                        \
        ::Torvane::ClassMarkers::Add<Class, Marker>();

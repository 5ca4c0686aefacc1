#pragma once

#include "engine/types/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <typeindex>
#include <vector>

namespace Torvane {

/// A numbered table of the registered classes that pass a test. Ids are 0, 1, 2, ... in the type
/// registry's order and never change for the table's life.
class TypeImplementationHandler {
public:
    using Test = std::function<bool(const Engine::TypeInfo&)>;

    /// Every registered class that `test` accepts, for the class, interface or marker `type`.
    TypeImplementationHandler(const Engine::TypeInfo& type, const Test& test);

    /// The classes that can be made and are a `type` (class templates only when `includeGenerics`).
    [[nodiscard]] static TypeImplementationHandler
    CreateForConcreteImplementations(const Engine::TypeInfo& type, bool includeGenerics);
    /// The registered classes that carry the class marker `marker`, themselves or through a base.
    [[nodiscard]] static TypeImplementationHandler CreateForCustomAttribute(std::type_index marker);

    /// The class or interface the table was made for; null for a marker's table.
    [[nodiscard]] const Engine::TypeInfo* Type() const { return type; }
    /// The marker a table made by `CreateForCustomAttribute` was made for.
    [[nodiscard]] const std::optional<std::type_index>& Marker() const { return marker; }
    [[nodiscard]] const std::vector<const Engine::TypeInfo*>& AllTypes() const { return allTypes; }
    /// Ordered by short class name.
    [[nodiscard]] std::vector<const Engine::TypeInfo*> AllTypesSortedByName() const;

    /// Throw KeyNotFoundError for an id or class not in the table.
    [[nodiscard]] const Engine::TypeInfo& GetType(std::uint32_t id) const;
    [[nodiscard]] std::uint32_t GetId(const Engine::TypeInfo& member) const;

    /// The classes that pass `test`, in id order.
    [[nodiscard]] std::vector<const Engine::TypeInfo*> FilterTypes(const Test& test) const;

private:
    TypeImplementationHandler(std::type_index marker, const Test& test);
    void Discover(const Test& test);
    [[nodiscard]] std::string Describe() const;

    const Engine::TypeInfo* type = nullptr;
    std::optional<std::type_index> marker;
    std::vector<const Engine::TypeInfo*> allTypes; // indexed by id
    std::map<const Engine::TypeInfo*, std::uint32_t> idsByType;
};

} // namespace Torvane

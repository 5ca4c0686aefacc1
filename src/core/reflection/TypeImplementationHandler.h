#pragma once

#include "engine/types/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <map>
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

    [[nodiscard]] const Engine::TypeInfo& Type() const { return *type; }
    [[nodiscard]] const std::vector<const Engine::TypeInfo*>& AllTypes() const { return allTypes; }
    /// Ordered by short class name.
    [[nodiscard]] std::vector<const Engine::TypeInfo*> AllTypesSortedByName() const;

    /// Throw KeyNotFoundError for an id or class not in the table.
    [[nodiscard]] const Engine::TypeInfo& GetType(std::uint32_t id) const;
    [[nodiscard]] std::uint32_t GetId(const Engine::TypeInfo& member) const;

    /// The classes that pass `test`, in id order.
    [[nodiscard]] std::vector<const Engine::TypeInfo*> FilterTypes(const Test& test) const;

private:
    const Engine::TypeInfo* type;
    std::vector<const Engine::TypeInfo*> allTypes; // indexed by id
    std::map<const Engine::TypeInfo*, std::uint32_t> idsByType;
};

} // namespace Torvane

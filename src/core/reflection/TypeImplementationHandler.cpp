/*
 * Builds and queries numbered tables of registered classes. Each constructor runs its test over
 * the type registry through Discover, which fills a list indexed by id and a map from class to id;
 * no method here changes them afterwards. Lookups go from id to class by index and from class to
 * id by address, and a miss either way throws an error naming what the table was made for.
 */
#include "core/reflection/TypeImplementationHandler.h"

#include "core/reflection/ClassMarkers.h"
#include "core/reflection/TypeExtensions.h"
#include "core/reflection/TypeName.h"
#include "engine/base/Errors.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <fmt/format.h>

namespace Torvane {

TypeImplementationHandler::TypeImplementationHandler(const Engine::TypeInfo& forType, const Test& test)
    : type(&forType) {
    Discover(test);
}

TypeImplementationHandler::TypeImplementationHandler(std::type_index forMarker, const Test& test)
    : marker(forMarker) {
    Discover(test);
}

TypeImplementationHandler TypeImplementationHandler::CreateForCustomAttribute(std::type_index marker) {
    return TypeImplementationHandler(marker, [marker](const Engine::TypeInfo& candidate) {
        return ClassMarkers::Carries(candidate, marker);
    });
}

// Each constructor sets one of type and marker, so marker holds a value whenever type is null.
std::string TypeImplementationHandler::Describe() const {
    return type ? type->QualifiedName() : "the classes marked " + ClassMarkers::NameOf(*marker);
}

void TypeImplementationHandler::Discover(const Test& test) {
    for (const auto& candidate : Engine::TypeRegistry::Instance().Types()) {
        if (!test(*candidate))
            continue;
        // The id is the list's size before the class is appended, so map and list must be filled
        // together and in this order. If the registry holds A, B, C and the test accepts A and C,
        // they get the ids 0 and 1.
        idsByType.emplace(candidate.get(), static_cast<std::uint32_t>(allTypes.size()));
        allTypes.push_back(candidate.get());
    }
}

TypeImplementationHandler
TypeImplementationHandler::CreateForConcreteImplementations(const Engine::TypeInfo& type,
                                                            bool includeGenerics) {
    // Capturing by reference is enough because the test is called only while the constructor runs
    // and is not stored.
    return TypeImplementationHandler(type, [&](const Engine::TypeInfo& candidate) {
        return TypeExtensions::IsConcreteImplementation(candidate, type, includeGenerics);
    });
}

std::vector<const Engine::TypeInfo*> TypeImplementationHandler::AllTypesSortedByName() const {
    std::vector<const Engine::TypeInfo*> sorted = allTypes;
    // The sort is stable, so names equal apart from case keep their id order. Positions in this
    // copy are not ids.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Engine::TypeInfo* a, const Engine::TypeInfo* b) {
        return Engine::Utf8::CompareIgnoreCase(a->Name(), b->Name()) < 0;
    });
    return sorted;
}

const Engine::TypeInfo& TypeImplementationHandler::GetType(std::uint32_t id) const {
    if (id >= allTypes.size())
        throw Engine::KeyNotFoundError(
            fmt::format("No class has the id {} among the {} of {}", id, allTypes.size(), Describe()));
    return *allTypes[id];
}

std::uint32_t TypeImplementationHandler::GetId(const Engine::TypeInfo& member) const {
    // Looked up by address, so member must be the registry's own object and not a copy of it.
    const auto found = idsByType.find(&member);
    if (found == idsByType.end())
        throw Engine::KeyNotFoundError(
            fmt::format("{} is not among the classes of {}", member.QualifiedName(), Describe()));
    return found->second;
}

std::vector<const Engine::TypeInfo*> TypeImplementationHandler::FilterTypes(const Test& test) const {
    std::vector<const Engine::TypeInfo*> result;
    std::copy_if(allTypes.begin(), allTypes.end(), std::back_inserter(result),
                 [&](const Engine::TypeInfo* candidate) { return test(*candidate); });
    return result;
}

} // namespace Torvane

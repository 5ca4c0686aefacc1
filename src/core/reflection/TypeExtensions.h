#pragma once

#include "engine/types/TypeInfo.h"

#include <string>
#include <vector>

namespace Torvane::TypeExtensions {

/// Whether `type` can be made (it is not abstract and, unless `includeGenerics`, not a class template)
/// and is a `base`.
[[nodiscard]] bool IsConcreteImplementation(const Engine::TypeInfo& type, const Engine::TypeInfo& base,
                                            bool includeGenerics);

/// How one member of a class is marked for storing.
struct MemberMarks {
    std::string name;
    bool isPublic = true;
    bool include = false; // marked to be stored
    bool ignore = false;  // marked never to be stored
};

/// The members that take part in storing, in member order, the selected public ones first: of a class
/// marked opt-in, the public members marked to be stored; of any other, the public members not marked
/// to be ignored; then, in every class, the non-public members marked to be stored.
[[nodiscard]] std::vector<MemberMarks> GetSerialisableMembers(bool classOptIn,
                                                              const std::vector<MemberMarks>& members);

} // namespace Torvane::TypeExtensions

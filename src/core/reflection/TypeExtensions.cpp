#include "core/reflection/TypeExtensions.h"

namespace Torvane::TypeExtensions {

bool IsConcreteImplementation(const Engine::TypeInfo& type, const Engine::TypeInfo& base,
                              bool includeGenerics) {
    const bool generic = type.QualifiedName().find('<') != std::string::npos;
    return type.CanCreate() && (includeGenerics || !generic) && type.IsA(base);
}

std::vector<MemberMarks> GetSerialisableMembers(bool classOptIn, const std::vector<MemberMarks>& members) {
    std::vector<MemberMarks> selected;
    for (const MemberMarks& member : members) {
        if (member.isPublic && (classOptIn ? member.include : !member.ignore))
            selected.push_back(member);
    }
    for (const MemberMarks& member : members) {
        if (!member.isPublic && member.include)
            selected.push_back(member);
    }
    return selected;
}

} // namespace Torvane::TypeExtensions

#include "core/reflection/MemberRegistry.h"

#include "engine/types/TypeInfo.h"

namespace Torvane {

namespace {

std::string Describe(const MemberRegistry::Arguments& arguments) {
    std::string text;
    for (const std::any& each : arguments)
        text += (text.empty() ? "" : ", ") + TypeName::Full(each.type());
    return "(" + text + ")";
}

} // namespace

std::map<std::type_index, std::vector<MemberRegistry::Constructor>>& MemberRegistry::Constructors() {
    static std::map<std::type_index, std::vector<Constructor>> table;
    return table;
}

std::map<std::pair<std::type_index, std::string>, std::vector<MemberRegistry::Method>, std::less<>>&
MemberRegistry::Methods() {
    static std::map<std::pair<std::type_index, std::string>, std::vector<Method>, std::less<>> table;
    return table;
}

bool MemberRegistry::Matches(const std::vector<std::type_index>& parameters, const Arguments& arguments) {
    if (parameters.size() != arguments.size())
        return false;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i] != std::type_index(arguments[i].type()))
            return false;
    return true;
}

std::unique_ptr<Engine::Object> MemberRegistry::Construct(const Engine::TypeInfo& type, Arguments arguments,
                                                          int mask) {
    if (const auto found = Constructors().find(type.CppType()); found != Constructors().end())
        for (const Constructor& each : found->second) {
            const int visibility = each.isPublic ? BindingFlagConstants::publicConstructor
                                                 : BindingFlagConstants::nonPublicConstructor;
            if ((mask & visibility) && Matches(each.parameters, arguments))
                return each.create(arguments);
        }
    if (arguments.empty() && (mask & BindingFlagConstants::publicConstructor) && type.CanCreate())
        return type.Create();
    throw Engine::ArgumentError("No constructor of " + type.QualifiedName() + " takes " +
                                Describe(arguments));
}

const MemberRegistry::Method* MemberRegistry::Find(std::type_index type, std::string_view name,
                                                   const Arguments& arguments) {
    const auto found = Methods().find(std::pair{type, std::string(name)});
    if (found != Methods().end())
        for (const Method& each : found->second)
            if (Matches(each.parameters, arguments))
                return &each;
    return nullptr;
}

std::any MemberRegistry::InvokeOn(Engine::Object& target, std::string_view name, Arguments arguments) {
    for (const Engine::TypeInfo* type = &target.Type(); type; type = type->Base())
        if (const Method* method = Find(type->CppType(), name, arguments))
            return method->call(method->classWide ? nullptr : static_cast<void*>(&target), arguments);
    throw Engine::ArgumentError("No method " + target.Type().QualifiedName() + "." + std::string(name) +
                                " takes " + Describe(arguments));
}

std::any MemberRegistry::InvokeOn(const std::type_info& type, void* target, std::string_view name,
                                  Arguments arguments) {
    if (const Method* method = Find(type, name, arguments))
        return method->call(method->classWide ? nullptr : target, arguments);
    throw Engine::ArgumentError("No method " + TypeName::Full(type) + "." + std::string(name) + " takes " +
                                Describe(arguments));
}

} // namespace Torvane

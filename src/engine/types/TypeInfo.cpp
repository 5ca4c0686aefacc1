/*
 * Holds the run-time descriptions of classes and enumerations and finds them by name or C++ type.
 * Registration builds each description and hands it to the single registry, which owns it from
 * then on and has no way to remove it. Classes link to their base, and the type test and field
 * lookups walk that chain. Searches are linear, and names compare without regard to ASCII case.
 */
#include "engine/types/TypeInfo.h"

#include "engine/base/Errors.h"
#include "engine/object/Object.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Given both ends, std::equal is false for different lengths, so "Bus" does not match
    // "BusStop". The casts matter because std::tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Turns "Game::Bus" into "Game.Bus" and drops spaces, which the macros' stringised names may
// contain.
std::string DottedName(std::string_view cppName) {
    std::string result;
    for (std::size_t i = 0; i < cppName.size(); ++i) {
        // substr shortens at the end of the text, so looking two characters ahead is fine on the
        // last one.
        if (cppName.substr(i, 2) == "::") {
            result += '.';
            ++i;
        } else if (cppName[i] != ' ') {
            result += cppName[i];
        }
    }
    return result;
}

} // namespace

TypeInfo::TypeInfo(std::string qualified, const TypeInfo* baseType, std::type_index type)
    : qualifiedName(DottedName(qualified)), base(baseType), cppType(type) {
    // The short name is what follows the last dot: "Game.Bus" gives "Bus", and a name without a
    // dot is kept whole.
    const auto dot = qualifiedName.rfind('.');
    name = dot == std::string::npos ? qualifiedName : qualifiedName.substr(dot + 1);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Compares addresses, which works because each class has one TypeInfo; a class counts as its
    // own kind.
    for (const TypeInfo* type = this; type; type = type->base)
        if (type == &other)
            return true;
    return false;
}

std::unique_ptr<Object> TypeInfo::Create() const {
    // RegisterType sets a factory only for classes that are not abstract and have a default
    // constructor.
    if (!factory)
        throw InvalidOperationError(fmt::format("{} cannot be created: it is abstract", qualifiedName));
    return factory();
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // Starts at the class itself, so its own field hides a base field of the same name.
    for (const TypeInfo* type = this; type; type = type->base)
        for (const FieldInfo& field : type->fields)
            if (EqualsIgnoringCase(field.name, fieldName))
                return &field;
    return nullptr;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& visit) const {
    // The recursion reaches the root class before any field is visited, giving root-to-derived
    // order.
    if (base)
        base->ForEachField(visit);
    for (const FieldInfo& field : fields)
        visit(field);
}

EnumInfo::EnumInfo(std::string enumName, std::type_index type, std::vector<Value> enumValues)
    : name(DottedName(enumName)), cppType(type), values(std::move(enumValues)) {}

// `result` is written only on success.
bool EnumInfo::TryParse(std::string_view text, std::int64_t& result) const {
    for (const Value& value : values) {
        if (EqualsIgnoringCase(value.name, text)) {
            result = value.value;
            return true;
        }
    }
    return false;
}

std::string EnumInfo::NameOf(std::int64_t value) const {
    // When two names share a value, the one listed first is returned.
    for (const Value& entry : values)
        if (entry.value == value)
            return entry.name;
    return std::to_string(value);
}

TypeRegistry& TypeRegistry::Instance() {
    // Created on first use, so registrations run by static initialisers in other source files find
    // it ready whatever their order.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
    // The vector holds pointers, so its growth moves those and not the descriptions; references
    // returned earlier stay valid.
    types.push_back(std::move(type));
    return *types.back();
}

const EnumInfo& TypeRegistry::AddEnum(std::unique_ptr<EnumInfo> info) {
    enums.push_back(std::move(info));
    return *enums.back();
}

const TypeInfo* TypeRegistry::Find(std::string_view typeName) const {
    const TypeInfo* found = nullptr;
    for (const auto& type : types) {
        // A full name settles the search at once, while a short match is only remembered because a
        // later class may share it.
        if (EqualsIgnoringCase(type->QualifiedName(), typeName))
            return type.get();
        if (!EqualsIgnoringCase(type->Name(), typeName))
            continue;
        // With Game.Bus and Audio.Bus registered, "Bus" throws at the second one, while
        // "audio.bus" finds its class.
        if (found)
            throw ArgumentError(fmt::format("'{}' may mean {} or {}: write the full name", typeName,
                                            found->QualifiedName(), type->QualifiedName()));
        found = type.get();
    }
    return found;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    for (const auto& entry : types)
        if (entry->CppType() == type)
            return entry.get();
    return nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    for (const auto& entry : enums)
        if (entry->CppType() == type)
            return entry.get();
    // ReadEnumValue relies on this null to report an unregistered enumeration.
    return nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view enumName) const {
    for (const auto& entry : enums) {
        const std::string& full = entry->Name();
        const auto dot = full.rfind('.');
        // EnumInfo stores only the dotted name, so the short one is cut out here as a view into
        // `full`.
        const std::string_view shortName =
            dot == std::string::npos ? full : std::string_view(full).substr(dot + 1);
        // The first enumeration that matches wins, even if another shares its short name; class
        // lookup throws in that case.
        if (EqualsIgnoringCase(full, enumName) || EqualsIgnoringCase(shortName, enumName))
            return entry.get();
    }
    return nullptr;
}

} // namespace Engine

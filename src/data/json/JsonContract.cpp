/*
 * Holds the non-template half of the JSON contract code: it decides which members take part and
 * under which JSON names, turns types and enumeration values into text and back, and checks type
 * names found in JSON. ResolveMembers records a contract's opt-in classes in the resolver, then
 * has CreateProperty decide about each considered member; a read looks the results up with
 * FindResolved. The resolver's opt-in set is the state that carries over between calls.
 */
#include "data/json/JsonContract.h"

#include "engine/app/Application.h"
#include "engine/text/NumberFormat.h"
#include "engine/types/TypeInfo.h"

#include <algorithm>
#include <cxxabi.h>

namespace Torvane {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// A non-public member without an include mark is dropped here unless the settings ask for private
// members, so the resolver's hooks never see it.
bool Considered(const Detail::JsonMember& member, const JsonContext& context) {
    return member.isPublic || context.includePrivateVariables || context.resolver.ForceSerialisation(member);
}

} // namespace

JsonProperty CustomContractResolver::CreateProperty(const Detail::JsonMember& member) {
    JsonProperty property;
    property.PropertyName = member.name;
    property.UnderlyingName = member.name;
    property.Public = member.isPublic;
    property.ConverterName = member.converterName;
    property.DeclaringType = member.declaringType;
    // An include mark settles the matter: the ignore mark, ForceIgnoreProperty and opt-in are
    // consulted only for a member that has none and that ForceIncludeProperty does not claim. Both
    // hooks see the declared name, because the renaming below has not happened yet.
    if (member.include == Detail::IncludeMark::None && !ForceIncludeProperty(property)) {
        property.Ignored =
            member.ignore || ForceIgnoreProperty(property) || optInSet.contains(member.declaringType);
        return property;
    }
    if (member.include == Detail::IncludeMark::Name)
        property.PropertyName = member.nameMark;
    if (member.include == Detail::IncludeMark::Enumeration) {
        // A converter has already replaced the member's write function, so the text form could not
        // take effect; the clash throws.
        if (!property.ConverterName.empty())
            throw Engine::InvalidOperationError(
                "Would override custom propery converter: " + property.ConverterName +
                ": because of attribute: "
                "Torvane.SerialiseEnumerationAsStringAttribute");
        if (!member.isEnumeration)
            throw Engine::InvalidOperationError("Cannot convert: " + property.PropertyName +
                                                ": with StringEnumConverter");
        property.EnumerationAsString = true;
        property.LowerCase = member.enumerationMark.LowerCase;
        property.ConverterName = "StringEnumConverter";
        if (!member.enumerationMark.Name.empty())
            property.PropertyName = member.enumerationMark.Name;
    }
    return property;
}

std::vector<Detail::ResolvedMember> Detail::ResolveMembers(const std::vector<JsonMember>& members,
                                                           const std::vector<std::type_index>& optInTypes,
                                                           const JsonContext& context) {
    // Must come before CreateProperty, which tests each member's declaring type against the opt-in
    // set.
    context.resolver.CreateObjectContract(optInTypes);
    std::vector<ResolvedMember> resolved;
    for (const JsonMember& member : members)
        if (Considered(member, context))
            resolved.push_back({&member, context.resolver.CreateProperty(member)});
    return resolved;
}

// An exact match anywhere in the list beats one that differs in case. With members "Id" and "id",
// the JSON name "id" finds the second, while "ID" finds the first listed. Ignored members are
// found as well, so the caller has to test for that.
const Detail::ResolvedMember* Detail::FindResolved(const std::vector<ResolvedMember>& members,
                                                   std::string_view name) {
    for (const ResolvedMember& entry : members)
        if (entry.property.PropertyName == name)
            return &entry;
    for (const ResolvedMember& entry : members)
        if (SameIgnoringCase(entry.property.PropertyName, name))
            return &entry;
    return nullptr;
}

std::string Detail::ClassName(const std::type_info& type) {
    int status = 0;
    // The demangler returns memory from malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Torvane::Detail::JsonMember becomes Torvane.Detail.JsonMember; the search resumes just past
    // the new dot.
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

std::string Detail::EnumerationName(const std::type_info& type) {
    const Engine::EnumInfo* info = Engine::TypeRegistry::Instance().FindEnum(std::type_index(type));
    return info ? info->Name() : ClassName(type);
}

std::string Detail::EnumerationValueName(const std::type_info& type, std::int64_t value) {
    const Engine::EnumInfo* info = Engine::TypeRegistry::Instance().FindEnum(std::type_index(type));
    return info ? info->NameOf(value) : std::to_string(value);
}

// Tries the registered names first and then a plain integer, so "3" is accepted even when the
// enumeration is not registered.
bool Detail::ParseEnumeration(const std::type_info& type, std::string_view text, std::int64_t& value) {
    const Engine::EnumInfo* info = Engine::TypeRegistry::Instance().FindEnum(std::type_index(type));
    return (info && info->TryParse(text, value)) || Engine::TryParseInt64(text, value);
}

bool Detail::ParseInteger(std::string_view text, std::int64_t& value) {
    return Engine::TryParseInt64(text, value);
}

JsonValue Detail::FloatValue(float value) {
    if (!std::isfinite(value))
        return JsonValue(static_cast<double>(value));
    // The shortest text of the float, so that 0.1f is written 0.1.
    double shortest = 0;
    // Widening 0.1f directly would give 0.10000000149011612; parsing its short text gives the
    // double nearest to 0.1 instead.
    return JsonValue(Engine::TryParseDouble(Engine::FormatNumber(value, "R"), shortest)
                         ? shortest
                         : static_cast<double>(value));
}

void Detail::ThrowTypeMismatch(const std::string& found, const std::string& declared) {
    throw JsonReadError("Type specified in JSON '" + found + "' is not compatible with '" + declared + "'.");
}

bool Detail::WritesTypeName(const JsonContext& context, bool exact) {
    return context.typeHandling == JsonTypeHandling::On ||
           (context.typeHandling == JsonTypeHandling::Auto && !exact);
}

void Detail::CheckTypeName(const JsonValue& json, const JsonContext& context, const std::string& declared) {
    if (context.typeHandling == JsonTypeHandling::Off || !json.IsObject())
        return;
    // A missing "$type" is accepted; only a name that differs is refused.
    if (const JsonValue* name = json.Find("$type"); name && name->AsText() != declared)
        ThrowTypeMismatch(name->AsText(), declared);
}

const JsonValue& Detail::Unwrap(const JsonValue& json, const JsonContext& context,
                                const std::string& declared) {
    if (context.typeHandling == JsonTypeHandling::Off || !json.IsObject())
        return json;
    CheckTypeName(json, context, declared);
    const JsonValue* values = json.Find("$values");
    if (!values)
        throw JsonReadError("Expected a \"$values\" member for " + declared);
    return *values;
}

Engine::DataAsset& Detail::CreateDataAsset(const Engine::TypeInfo& type) {
    return Engine::DataAsset::Create(type);
}

// The engine made the asset, so the engine also destroys it.
void Detail::DiscardDataAsset(Engine::DataAsset& asset) {
    Engine::Application::Current().DestroyImmediate(asset);
}

} // namespace Torvane

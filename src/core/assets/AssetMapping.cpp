/*
 * Builds a tree of parameters, assets and aliases from JSON and searches it in both directions. A
 * forward query starts at the root; each parameter looks up its own name in the query, takes the
 * child stored under that value or else the one under the Default key, and the walk goes on until
 * a child has an asset name. A reverse search goes depth first and collects, for each parameter
 * name, the keys that lead to a match. Entry names are lower-cased and compared exactly, so
 * callers must pass lower-case names. The storage class parses its text on first use and hands out
 * the same tree afterwards.
 */
#include "core/assets/AssetMapping.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>

VANTREL_REGISTER(Torvane::AssetMappingStorage)

namespace Torvane {

namespace {

using Json = nlohmann::ordered_json;

// Bounds the recursion while reading. The root is depth 0, so an entry 64 levels below it is still
// read and one at 65 raises a FormatError. Children added in code are not checked against this.
constexpr int MaximumDepth = 64;

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// These texts must match the kinds that Deserialise compares, or a written tree could not be read
// back.
const char* KindOf(const AssetMapping::Entry& entry) {
    if (dynamic_cast<const AssetMapping::Parameter*>(&entry))
        return "parameter";
    if (dynamic_cast<const AssetMapping::Asset*>(&entry))
        return "asset";
    return "alias";
}

// The root is written with typed false, since Deserialise takes the outermost object as a
// parameter without looking at its kind; each child needs "$type". Aliases are written as aliases
// with their target's key as name, not resolved.
Json Write(const AssetMapping::Entry& entry, bool typed) {
    Json object = Json::object();
    if (typed)
        object["$type"] = KindOf(entry);
    object["Name"] = entry.Name();
    if (const auto* parameter = dynamic_cast<const AssetMapping::Parameter*>(&entry)) {
        // An ordered object keeps the children in their stored order, which matters because
        // ReverseStep stops at the first matching asset.
        Json values = Json::object();
        for (const auto& [key, child] : parameter->Children())
            values[key] = Write(*child, true);
        object["Values"] = std::move(values);
    }
    return object;
}

// A missing or null name gives an empty one; a value of another type is an error.
std::string NameOf(const Json& object) {
    const auto name = object.find("Name");
    if (name == object.end() || name->is_null())
        return {};
    if (!name->is_string())
        throw Engine::FormatError("An asset mapping entry's \"Name\" is not a text");
    return name->get<std::string>();
}

// The leading bracket closes the one that both callers open before the path.
std::string NotFoundTail() {
    return "). There must always be an entry in every parameter (if non are applicable, then one called "
           "\"default\" "
           "should be added";
}

} // namespace

// The query.

void AssetMappingQuery::Add(const std::string& key, const std::string& value) {
    // emplace leaves an existing value alone, so a duplicate key throws and the first value stays.
    // Key and value are passed on as given, without lower-casing.
    if (!parameters.emplace(key, value).second)
        throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " + key);
}

bool AssetMappingQuery::TryGetValue(const std::string& key, std::string& value) const {
    const auto found = parameters.find(key);
    if (found == parameters.end())
        return false;
    value = found->second;
    return true;
}

void AssetMappingQuery::ValidateValue(const std::string& value) {
    if (value.empty())
        throw Engine::InvalidOperationError("Cannot have a null or empty parameter value");
}

// The entries.

AssetMapping::Entry::Entry(const std::string& name) : lowerCaseName(Lower(name)) {}

// The key under which the parent holds this entry does not change. An alias finds its target by
// its name, so renaming one points it at another sibling.
void AssetMapping::Entry::Rename(const std::string& name) { lowerCaseName = Lower(name); }

// Takes ownership of the child and keeps the key exactly as given; Deserialise comes here
// directly, while AddChild lower-cases first. The duplicate check runs before anything is changed,
// so a throw leaves the children as they were. The returned reference outlives later insertions,
// because entries are held by pointer.
AssetMapping::Entry& AssetMapping::Parameter::Insert(std::string key, std::unique_ptr<Entry> child) {
    for (const auto& [existing, entry] : children)
        if (existing == key)
            throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " + key);
    child->parent = this;
    children.emplace_back(std::move(key), std::move(child));
    return *children.back().second;
}

AssetMapping::Entry& AssetMapping::Parameter::AddChild(const std::string& value,
                                                       std::unique_ptr<Entry> child) {
    return Insert(Lower(value), std::move(child));
}

// Destroys the entry with all below it; an unknown value does nothing. Aliases to the removed key
// stay behind and throw KeyNotFoundError when they are next resolved.
void AssetMapping::Parameter::RemoveChild(const std::string& value) {
    const std::string key = Lower(value);
    std::erase_if(children, [&key](const auto& each) { return each.first == key; });
}

// Null means either that no child has the key or that the child is an alias and aliases are not
// allowed. The match is exact: a child added as "EN" is stored as "en" and is found only by "en".
AssetMapping::Entry* AssetMapping::Parameter::GetChild(const std::string& lowerCaseKey,
                                                       bool includeAlias) const {
    for (const auto& [key, child] : children)
        if (key == lowerCaseKey)
            return child->GetSelf(includeAlias);
    return nullptr;
}

// The alias's name is the key of a sibling. With "en" an asset and "gb" an alias named "en",
// asking for "gb" gives the "en" asset. Only one step is taken: a sibling that is itself an alias
// is returned unresolved.
AssetMapping::Entry* AssetMapping::Alias::GetSelf(bool allowAlias) {
    if (!allowAlias)
        return nullptr;
    if (Parameter* owner = Parent())
        for (const auto& [key, child] : owner->Children())
            if (key == Name())
                return child.get();
    throw Engine::KeyNotFoundError("The given key '" + Name() + "' was not present in the dictionary.");
}

// The tree.

AssetMapping::AssetMapping() : rootParameter(std::make_unique<Parameter>("Root")) {}

AssetMapping::AssetMapping(const std::string& json) : AssetMapping() { Deserialise(json); }

std::string AssetMapping::Serialise() const {
    // Deserialise reads this text back as a mapping without a root.
    if (!rootParameter)
        return "null";
    return Write(*rootParameter, false).dump(2);
}

// The new tree is complete before rootParameter is replaced, so text that fails to parse or
// validate leaves the current mapping in place.
void AssetMapping::Deserialise(const std::string& json) {
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::exception& error) {
        throw Engine::FormatError(std::string("The asset mapping is not JSON: ") + error.what());
    }
    // Held in a std::function so that the lambda can call itself for nested parameters.
    std::function<std::unique_ptr<Entry>(const Json&, const std::string&, int)> read =
        [&read](const Json& object, const std::string& kind, int depth) -> std::unique_ptr<Entry> {
        if (depth > MaximumDepth)
            throw Engine::FormatError("The asset mapping is nested too deeply");
        if (!object.is_object())
            throw Engine::FormatError("An asset mapping entry is not an object");
        const std::string name = NameOf(object);
        if (kind == "asset")
            return std::make_unique<Asset>(name);
        if (kind == "alias")
            return std::make_unique<Alias>(name);
        if (kind != "parameter")
            throw Engine::FormatError("Unknown asset mapping entry kind \"" + kind + "\"");
        auto parameter = std::make_unique<Parameter>(name);
        // Missing or null "Values" give a parameter without children.
        if (const auto values = object.find("Values"); values != object.end() && !values->is_null()) {
            if (!values->is_object())
                throw Engine::FormatError("An asset mapping parameter's \"Values\" is not an object");
            for (const auto& [key, child] : values->items()) {
                // A child that is not an object is caught here and reported as having no kind, so
                // the object check at the start of the lambda can fail only for the root.
                const auto type = child.is_object() ? child.find("$type") : child.end();
                if (type == child.end() || !type->is_string())
                    throw Engine::FormatError("The asset mapping entry \"" + key + "\" has no kind");
                parameter->Insert(key, read(child, type->get<std::string>(), depth + 1));
            }
        }
        return parameter;
    };
    if (document.is_null()) {
        rootParameter.reset();
        return;
    }
    std::unique_ptr<Entry> root = read(document, "parameter", 0);
    // The cast holds because the kind "parameter" makes the lambda return a Parameter or throw.
    rootParameter.reset(static_cast<Parameter*>(root.release()));
}

// If parameter "lang" has children "en" and Default, a query with lang=fr finds no "fr" and takes
// Default, as does a query without "lang". The result is empty when there is no root, or when the
// chosen entry has no asset name and is not a parameter.
std::optional<std::string> AssetMapping::Query(const AssetMappingQuery& query) const {
    const Parameter* current = rootParameter.get();
    std::string path;
    while (current) {
        std::string value;
        const bool hasValue = query.TryGetValue(current->Name(), value);
        Entry* child = hasValue ? current->GetChild(value, true) : nullptr;
        if (!child)
            child = current->GetChild(Default, true);
        // Extended before the check below, so the error shows the failing step too, for example
        // "/root=/lang=fr".
        path += "/" + current->Name() + "=" + (hasValue ? value : "");
        if (!child)
            throw AssetMappingNotFoundException("Cannot find value for parameter \"" + current->Name() +
                                                "\" (" + path + NotFoundTail());
        if (const std::string* asset = child->AssetName())
            return *asset;
        current = dynamic_cast<const Parameter*>(child);
    }
    return std::nullopt;
}

// Unlike Query, a parameter without a value in the query ends the walk: it is either the desired
// one, whose keys are returned in stored order, Default and aliases included, or an error. The
// query must therefore hold every parameter above the desired one, the root included, and not the
// desired one itself.
std::vector<std::string> AssetMapping::FindAllKeys(const AssetMappingQuery& query,
                                                   const std::string& desiredValue) const {
    std::string path;
    const auto fail = [&]() {
        return AssetMappingNotFoundException("Cannot find parameters for value \"" + desiredValue + "\" (" +
                                             path + NotFoundTail());
    };
    const Parameter* current = rootParameter.get();
    while (current) {
        std::string value;
        if (!query.TryGetValue(current->Name(), value)) {
            if (current->Name() == desiredValue) {
                std::vector<std::string> keys;
                for (const auto& [key, child] : current->Children())
                    keys.push_back(key);
                return keys;
            }
            path += "/" + current->Name() + "=";
            throw fail();
        }
        Entry* child = current->GetChild(value, true);
        if (!child)
            child = current->GetChild(Default, true);
        path += "/" + current->Name() + "=" + value;
        // An asset or a missing child ends the loop, and the throw after it reports the path so
        // far.
        current = child ? dynamic_cast<const Parameter*>(child) : nullptr;
    }
    throw fail();
}

// Returns whether a match lies below. Keys are merged by parameter name over all branches, so the
// result does not tell which keys belong together on one route.
bool AssetMapping::ReverseStep(const Parameter& parameter, const std::string& text, Search kind,
                               bool includeAlias, const AssetMappingQuery* filter, Result& result) {
    bool succeeded = false;
    std::string wanted;
    const bool filtered = filter && filter->TryGetValue(parameter.Name(), wanted);
    for (const auto& [key, child] : parameter.Children()) {
        // A filter narrows only the parameters it names, and by exact key, without Query's
        // fallback to Default.
        if (filtered && key != wanted)
            continue;
        if (const std::string* asset = child->AssetName()) {
            // An empty text matches any asset. A group search compares the name of the parameter
            // that directly holds the asset.
            const bool matches =
                text.empty() || (kind == Search::Group ? parameter.Name() == text : *asset == text);
            if (matches) {
                result[parameter.Name()].insert(key);
                // The first matching asset ends the search of this parameter. With "en" and "fr"
                // both giving the wanted asset, only "en" is recorded, and later children are not
                // entered.
                return true;
            }
            continue;
        }
        // With aliases allowed, an alias to a parameter is searched like its target, so both keys
        // are recorded; one that resolves to an asset adds nothing here.
        const auto* below = dynamic_cast<const Parameter*>(parameter.GetChild(key, includeAlias));
        if (below && ReverseStep(*below, text, kind, includeAlias, filter, result)) {
            result[parameter.Name()].insert(key);
            succeeded = true;
        }
    }
    return succeeded;
}

AssetMapping::Result AssetMapping::Reverse(const std::string& text, Search kind, bool includeAlias,
                                           const AssetMappingQuery* filter) const {
    Result result;
    if (rootParameter)
        ReverseStep(*rootParameter, text, kind, includeAlias, filter, result);
    return result;
}

AssetMapping::Result AssetMapping::ReverseQuery(const std::string& asset, bool includeAlias,
                                                const AssetMappingQuery* filter) const {
    return Reverse(asset, Search::Asset, includeAlias, filter);
}

// Empty when the parameter lies on no route to a match.
std::optional<std::set<std::string>> AssetMapping::ReverseQuery(const std::string& parameter,
                                                                const std::string& asset, bool includeAlias,
                                                                const AssetMappingQuery* filter) const {
    Result result = ReverseQuery(asset, includeAlias, filter);
    const auto found = result.find(parameter);
    if (found == result.end())
        return std::nullopt;
    return std::move(found->second);
}

AssetMapping::Result AssetMapping::ReverseQueryGroup(const std::string& assetGroup, bool includeAlias,
                                                     const AssetMappingQuery* filter) const {
    return Reverse(assetGroup, Search::Group, includeAlias, filter);
}

std::optional<std::set<std::string>> AssetMapping::ReverseQueryGroup(const std::string& parameter,
                                                                     const std::string& assetGroup,
                                                                     bool includeAlias,
                                                                     const AssetMappingQuery* filter) const {
    Result result = ReverseQueryGroup(assetGroup, includeAlias, filter);
    const auto found = result.find(parameter);
    if (found == result.end())
        return std::nullopt;
    return std::move(found->second);
}

// A failed parse leaves the cache empty, so the next call tries again. Once cached, the tree is
// not rebuilt here when the asset changes, yet the asset must still be set on each call.
AssetMapping& AssetMappingStorage::GetAssetMapping() {
    if (!asset)
        throw Engine::InvalidOperationError("TextAsset for the mapping file is null");
    if (!cachedAssetMapping)
        cachedAssetMapping = std::make_unique<AssetMapping>(*asset);
    return *cachedAssetMapping;
}

} // namespace Torvane

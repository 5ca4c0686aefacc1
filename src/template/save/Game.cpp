/*
 * Holds a saved game as an ordered list of keys and values and converts it to and from a JSON
 * document. Parse turns text into entries through ReadValue and the constructor passes them to
 * Set, while Contents goes the other way through WriteValue. The vector of entries keeps the order
 * and the index maps each key to its position there, so every change must keep the two in step.
 * Collections carry a type name from a fixed table, which decides their written form and which
 * elements they may hold.
 */
#include "template/save/Game.h"

#include "data/json/JsonContract.h"
#include "data/json/JsonText.h"
#include "engine/app/Clock.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Template {

using Torvane::JsonValue;

namespace {

// These names are written into saves as $type and matched exactly on reading, so renaming one
// makes existing saves that use it fail to parse. Collections keep pointers into this table.
constexpr std::array<SaveCollectionType, 4> CollectionTypes{{
    {"HashSet<String>", SaveCollectionType::Shape::Sequence, SaveCollectionType::Element::Text},
    {"List<String>", SaveCollectionType::Shape::Sequence, SaveCollectionType::Element::Text},
    {"Dictionary<String,Int32>", SaveCollectionType::Shape::Dictionary, SaveCollectionType::Element::Int32},
    {"Dictionary<String,Double>", SaveCollectionType::Shape::Dictionary, SaveCollectionType::Element::Double},
}};

// Whole numbers come in two kinds, signed and unsigned, and both are checked against the 32-bit
// range: 2147483647 passes and 2147483648 does not. A Real fails even when it has no fraction.
bool IsInt32(const JsonValue& value) {
    if (value.GetKind() == JsonValue::Kind::Integer)
        return value.AsInteger() >= std::numeric_limits<std::int32_t>::min() &&
               value.AsInteger() <= std::numeric_limits<std::int32_t>::max();
    return value.GetKind() == JsonValue::Kind::Unsigned &&
           value.AsUnsigned() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
}

bool IsElement(const JsonValue& value, SaveCollectionType::Element element) {
    switch (element) {
    case SaveCollectionType::Element::Text:
        return value.IsText();
    case SaveCollectionType::Element::Int32:
        return IsInt32(value);
    case SaveCollectionType::Element::Double:
        // JSON has no notation for infinity or NaN, so such a value could not be written back.
        return value.IsNumber() && std::isfinite(value.AsReal());
    }
    return false;
}

/// A member of the document as a value; throws a message for anything the game never writes.
SaveValue ReadValue(const std::string& key, const JsonValue& json) {
    switch (json.GetKind()) {
    case JsonValue::Kind::Boolean:
        return json.AsBoolean();
    case JsonValue::Kind::Integer:
        return json.AsInteger();
    case JsonValue::Kind::Unsigned:
        // Saved integers are held as signed 64-bit, so 9223372036854775807 is the largest
        // accepted; one more would not survive the cast below.
        if (json.AsUnsigned() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw std::runtime_error(key + ": integer out of range");
        return static_cast<std::int64_t>(json.AsUnsigned());
    case JsonValue::Kind::Real:
        if (!std::isfinite(json.AsReal()))
            throw std::runtime_error(key + ": number out of range");
        return json.AsReal();
    case JsonValue::Kind::Text:
        return json.AsText();
    // Only an object can be a collection, and it is read after the switch. A bare array falls to
    // the default and throws, since nothing would name its element type.
    case JsonValue::Kind::Object:
        break;
    default:
        throw std::runtime_error(key + ": a " + JsonValue::KindName(json.GetKind()) +
                                 " is not a saved value");
    }
    const JsonValue* typeName = json.Find("$type");
    const SaveCollectionType* type =
        typeName && typeName->IsText() ? SaveCollectionType::Find(typeName->AsText()) : nullptr;
    if (!type)
        throw std::runtime_error(key + ": not a collection of a known class");
    SaveCollection collection{type, {}};
    if (type->shape == SaveCollectionType::Shape::Sequence) {
        const JsonValue* values = json.Find("$values");
        if (!values || json.AsObject().size() != 2)
            throw std::runtime_error(key + ": a " + std::string(type->name) +
                                     " needs $type and $values only");
        collection.items = *values;
    } else {
        // Dictionary entries sit beside $type in the same object, so
        // {"$type":"Dictionary<String,Int32>","a":1} gives the items {"a":1}.
        collection.items = JsonValue(JsonValue::Object{});
        for (const auto& [name, item] : json.AsObject())
            if (name != "$type")
                collection.items.Add(name, item);
    }
    if (!type->Accepts(collection.items))
        throw std::runtime_error(key + ": elements do not fit " + std::string(type->name));
    return collection;
}

JsonValue WriteValue(const SaveValue& value) {
    return std::visit(
        [](const auto& held) -> JsonValue {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, float>) {
                return Torvane::Detail::FloatValue(held);
            } else if constexpr (std::is_same_v<T, SaveCollection>) {
                // The mirror of ReadValue: a sequence nests its elements under $values, while a
                // dictionary spreads its entries next to $type.
                JsonValue out(JsonValue::Object{});
                out.Add("$type", std::string(held.type->name));
                if (held.type->shape == SaveCollectionType::Shape::Sequence)
                    out.Add("$values", held.items);
                else
                    for (const auto& [name, item] : held.items.AsObject())
                        out.Add(name, item);
                return out;
            } else {
                return JsonValue(held);
            }
        },
        value);
}

} // namespace

const SaveCollectionType* SaveCollectionType::Find(std::string_view name) {
    for (const SaveCollectionType& type : CollectionTypes)
        if (type.name == name)
            return &type;
    return nullptr;
}

bool SaveCollectionType::Accepts(const JsonValue& items) const {
    if (shape == Shape::Sequence) {
        if (!items.IsArray())
            return false;
        for (const JsonValue& item : items.AsArray())
            if (!IsElement(item, element))
                return false;
        return true;
    }
    if (!items.IsObject())
        return false;
    // An entry named $type would collide with the type name in the written object, so it is
    // refused. An empty dictionary is accepted.
    for (const auto& [name, item] : items.AsObject())
        if (name == "$type" || !IsElement(item, element))
            return false;
    return true;
}

Game::Game(std::string_view contents, std::string label, bool isDebug)
    : name(std::move(label)), debug(isDebug) {
    // When parsing fails there are no entries and the game starts empty; the reason is reported
    // only by Parse.
    ParseResult parsed = Parse(contents);
    for (auto& [key, value] : parsed.entries)
        Set(key, std::move(value));
}

void Game::Set(std::string_view key, SaveValue value) {
    // Replacing a value leaves its key where it was, so the written order changes only when keys
    // are added or removed.
    if (auto found = index.find(key); found != index.end()) {
        entries[found->second].second = std::move(value);
        return;
    }
    // The size before the append is the position the new entry will get, so the index has to be
    // updated first.
    index.emplace(std::string(key), entries.size());
    entries.emplace_back(std::string(key), std::move(value));
}

void Game::Remove(std::string_view key) {
    const auto found = index.find(key);
    if (found == index.end())
        return;
    // Copied out because erasing from the index invalidates the iterator.
    const std::size_t at = found->second;
    index.erase(found);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    // Entries behind the gap have moved down by one: removing b from a, b, c takes c from position
    // 2 to 1. This makes removal linear in the number of keys.
    for (auto& [each, place] : index)
        if (place > at)
            --place;
}

void Game::Clear() {
    entries.clear();
    index.clear();
}

const SaveValue* Game::Find(std::string_view key) const {
    const auto found = index.find(key);
    // The pointer leads into the vector of entries, so it must not be kept across a Set that adds
    // a key, a Remove or a Clear.
    return found == index.end() ? nullptr : &entries[found->second].second;
}

std::vector<std::string> Game::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries)
        keys.push_back(entry.first);
    return keys;
}

std::string Game::Contents() const {
    JsonValue document(JsonValue::Object{});
    for (const auto& [key, value] : entries)
        document.Add(key, WriteValue(value));
    return Torvane::JsonText::Write(document);
}

Game::ParseResult Game::Parse(std::string_view contents) {
    Torvane::JsonText::ParseResult parsed = Torvane::JsonText::Parse(contents);
    if (!parsed.Ok())
        return {{}, std::move(parsed.error)};
    if (!parsed.value.IsObject())
        return {{},
                std::string("the document is a ") + JsonValue::KindName(parsed.value.GetKind()) +
                    ", not an object"};
    ParseResult result;
    // ReadValue reports bad members by throwing. The catch turns that into an error result without
    // entries, so one bad member rejects the whole document.
    try {
        for (const auto& [key, json] : parsed.value.AsObject())
            if (!json.IsNull()) // nothing writes null; a stray one reads as a missing key
                result.entries.emplace_back(key, ReadValue(key, json));
    } catch (const std::exception& error) {
        return {{}, error.what()};
    }
    return result;
}

std::string Game::DateName(const Engine::LocalDateTime& time) {
    static constexpr std::array<const char*, 7> Days{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
    static constexpr std::array<const char*, 12> Months{"January",   "February", "March",    "April",
                                                        "May",       "June",     "July",     "August",
                                                        "September", "October",  "November", "December"};
    // Weekdays count from 0 for Sunday but months from 1, so month 3 becomes index 2, March.
    // Values out of range fall back to Sunday and January, which keeps the lookups inside the
    // arrays.
    const int weekday = time.weekday >= 0 && time.weekday < 7 ? time.weekday : 0;
    const int month = time.month >= 1 && time.month <= 12 ? time.month - 1 : 0;
    // Hours and minutes are padded to two digits, so 9 and 7 print as 09:07; the day is not
    // padded.
    return fmt::format("{}, {} {} {} {:02}:{:02}", Days[static_cast<std::size_t>(weekday)], time.day,
                       Months[static_cast<std::size_t>(month)], time.year, time.hour, time.minute);
}

} // namespace Template

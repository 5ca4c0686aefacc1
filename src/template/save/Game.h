#pragma once

#include "data/json/JsonValue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Engine {
struct LocalDateTime;
}

namespace Template {

/// The collection classes a saved game may hold, by the name written in their "$type" member. A
/// document naming any other class is not a document of this game.
struct SaveCollectionType {
    enum class Shape { Sequence, Dictionary };
    enum class Element { Text, Int32, Double };

    std::string_view name;
    Shape shape;
    Element element;

    /// The entry of that name, or null.
    [[nodiscard]] static const SaveCollectionType* Find(std::string_view name);
    /// Whether `items` (an array for a sequence, an object for a dictionary, without "$type") holds
    /// only elements of this class's kind.
    [[nodiscard]] bool Accepts(const Torvane::JsonValue& items) const;
};

/// A collection in a saved game: its class and its elements as JSON, without the "$type" member.
struct SaveCollection {
    const SaveCollectionType* type = nullptr;
    Torvane::JsonValue items;

    bool operator==(const SaveCollection& other) const { return type == other.type && items == other.items; }
};

/// One value of a saved game. The kinds are kept apart, so that 5 and 5.0 differ: after a reload,
/// 32-bit integers come back as 64-bit ones and singles as doubles.
using SaveValue = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string, SaveCollection>;

/// One saved game: a label and a map from key to value that keeps the order of first insertion.
/// Reads and writes are one hash lookup; only `Contents` and `Parse` touch JSON.
class Game {
public:
    /// What reading a contents text gave.
    struct ParseResult {
        std::vector<std::pair<std::string, SaveValue>> entries;
        std::string error; // empty when the text was a document
        [[nodiscard]] bool Ok() const { return error.empty(); }
    };

    Game() = default;
    Game(std::string name, bool debug) : name(std::move(name)), debug(debug) {}
    /// From a contents text; a text that is not a document gives an empty map.
    Game(std::string_view contents, std::string name, bool debug = false);

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    [[nodiscard]] bool Debug() const { return debug; }

    void Set(std::string_view key, SaveValue value);
    void Remove(std::string_view key);
    [[nodiscard]] bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Clear();
    /// The value under `key`, or null.
    [[nodiscard]] const SaveValue* Find(std::string_view key) const;
    [[nodiscard]] std::vector<std::string> Keys() const;
    [[nodiscard]] std::size_t Size() const { return entries.size(); }

    /// The map as one compact JSON object, in insertion order.
    [[nodiscard]] std::string Contents() const;

    /// Reads a contents text strictly: an object of booleans, integers, numbers, texts and
    /// collections of the known classes. Anything else (another JSON value, a member of another
    /// kind, an unknown or ill-formed collection, text that is not JSON or not UTF-8) is an error.
    [[nodiscard]] static ParseResult Parse(std::string_view contents);

    /// The label of a game made now: the local date in long form, a blank, and the short time.
    [[nodiscard]] static std::string DateName(const Engine::LocalDateTime& time);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };

    std::string name;
    bool debug = false;
    std::vector<std::pair<std::string, SaveValue>> entries;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index; // key to its entry
};

} // namespace Template

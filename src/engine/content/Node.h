#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Content {

/// Where a piece of content came from, for error messages: "file:line:column".
struct Location {
    std::shared_ptr<const std::string> file;
    int line = 0;
    int column = 0;

    [[nodiscard]] std::string ToString() const;
    /// A FormatError whose message starts with this location.
    [[noreturn]] void Fail(std::string_view message) const;
};

/// One node of a parsed content file: a scalar, a sequence or a mapping. Mappings keep the order in
/// which their keys were written. Every node knows its location, so that a bad value can be reported
/// with file, line and name.
class Node {
public:
    enum class Kind : std::uint8_t { Null, Scalar, Sequence, Mapping };
    using Entry = std::pair<std::string, Node>;

    Node() = default;
    static Node MakeNull(Location location = {});
    static Node MakeScalar(std::string text, Location location = {});
    static Node MakeSequence(Location location = {});
    static Node MakeMapping(Location location = {});

    [[nodiscard]] Kind GetKind() const { return kind; }
    [[nodiscard]] bool IsNull() const { return kind == Kind::Null; }
    [[nodiscard]] bool IsScalar() const { return kind == Kind::Scalar; }
    [[nodiscard]] bool IsSequence() const { return kind == Kind::Sequence; }
    [[nodiscard]] bool IsMapping() const { return kind == Kind::Mapping; }
    [[nodiscard]] const Location& GetLocation() const { return location; }

    /// The text of a scalar; throws a FormatError naming the location for any other kind.
    [[nodiscard]] const std::string& Text() const;
    /// True when the scalar was written in quotes, so "5" is text and 5 may be a number.
    [[nodiscard]] bool IsQuoted() const { return quoted; }
    void SetQuoted(bool value) { quoted = value; }

    [[nodiscard]] const std::vector<Node>& Items() const { return items; }
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries; }
    [[nodiscard]] std::size_t Size() const;

    /// The value under `key` in a mapping (keys compare exactly), or null when absent.
    [[nodiscard]] const Node* Find(std::string_view key) const;
    /// Like Find, but an absent key is a FormatError that names the key and this node's location.
    [[nodiscard]] const Node& At(std::string_view key) const;

    void Add(Node item);
    void Add(std::string key, Node value);
    /// Sets `key` to `value`, replacing an existing entry in place so that key order is kept.
    void Set(std::string key, Node value);
    void Remove(std::string_view key);

    /// Scalar conversions that report the location on failure.
    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] std::int64_t AsInt() const;
    [[nodiscard]] double AsDouble() const;

    /// A FormatError whose message starts with this node's location.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    Kind kind = Kind::Null;
    bool quoted = false;
    Location location;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

} // namespace Engine::Content

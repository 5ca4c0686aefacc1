/*
 * Implements the content tree and its checked access. Text, Add and the scalar conversions test
 * the node's kind and report a mismatch through Fail, which puts the node's location in front of
 * the message. The factories fix the kind at creation, and Add then keeps items to sequences and
 * entries to mappings, so lookups on another kind simply find nothing.
 */
#include "engine/content/Node.h"

#include "engine/base/Errors.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Engine::Content {

std::string Location::ToString() const {
    const std::string name = file ? *file : std::string("<text>");
    return fmt::format("{}:{}:{}", name, line, column);
}

void Location::Fail(std::string_view message) const {
    throw FormatError(fmt::format("{}: {}", ToString(), message));
}

Node Node::MakeNull(Location location) {
    Node node;
    node.location = std::move(location);
    return node;
}

Node Node::MakeScalar(std::string text, Location location) {
    Node node;
    node.kind = Kind::Scalar;
    node.text = std::move(text);
    node.location = std::move(location);
    return node;
}

Node Node::MakeSequence(Location location) {
    Node node;
    node.kind = Kind::Sequence;
    node.location = std::move(location);
    return node;
}

Node Node::MakeMapping(Location location) {
    Node node;
    node.kind = Kind::Mapping;
    node.location = std::move(location);
    return node;
}

const std::string& Node::Text() const {
    if (kind != Kind::Scalar)
        Fail("expected a single value");
    return text;
}

// Null and scalar nodes have no items, so their size is 0.
std::size_t Node::Size() const { return kind == Kind::Mapping ? entries.size() : items.size(); }

// The pointer refers into the entry list and lasts until entries are added or removed. With
// duplicate keys the first one wins.
const Node* Node::Find(std::string_view key) const {
    for (const auto& [name, value] : entries)
        if (name == key)
            return &value;
    return nullptr;
}

const Node& Node::At(std::string_view key) const {
    if (const Node* found = Find(key))
        return *found;
    Fail(fmt::format("missing '{}'", key));
}

void Node::Add(Node item) {
    if (kind != Kind::Sequence)
        Fail("expected a list");
    items.push_back(std::move(item));
}

// Appends without looking for the key, so a duplicate is kept; Set is the call that replaces.
void Node::Add(std::string key, Node value) {
    if (kind != Kind::Mapping)
        Fail("expected a mapping");
    entries.emplace_back(std::move(key), std::move(value));
}

// On a node that is not a mapping the loop finds nothing, and Add then throws.
void Node::Set(std::string key, Node value) {
    for (auto& [name, existing] : entries) {
        if (name == key) {
            existing = std::move(value);
            return;
        }
    }
    Add(std::move(key), std::move(value));
}

void Node::Remove(std::string_view key) {
    std::erase_if(entries, [key](const Entry& entry) { return entry.first == key; });
}

// Spelling is exact: "True" is refused.
bool Node::AsBool() const {
    const std::string& value = Text();
    if (value == "true" || value == "yes" || value == "on" || value == "1")
        return true;
    if (value == "false" || value == "no" || value == "off" || value == "0")
        return false;
    Fail(fmt::format("'{}' is not true or false", value));
}

std::int64_t Node::AsInt() const {
    const std::string& value = Text();
    std::int64_t result = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    // Both tests are needed: "12px" parses as 12 but stops before the end, while an empty text or
    // a number too large for 64 bits sets the error.
    if (error != std::errc() || end != value.data() + value.size())
        Fail(fmt::format("'{}' is not a whole number", value));
    return result;
}

double Node::AsDouble() const {
    const std::string& value = Text();
    double result = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    // from_chars accepts "inf" and "nan" as numbers, hence the test for a finite result.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(result))
        Fail(fmt::format("'{}' is not a number", value));
    return result;
}

void Node::Fail(std::string_view message) const { location.Fail(message); }

} // namespace Engine::Content

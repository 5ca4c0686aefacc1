/*
 * Writes a Node tree as block-style YAML, two spaces a level, by appending to one string. Mapping
 * and Sequence walk the children and pass them to Value or Item, which call back into them for
 * collections with content and use Inline for the rest. Inline ends the line, so the next entry
 * starts on a fresh one.
 */
#include "engine/content/YamlWriter.h"

#include <fmt/format.h>

namespace Engine::Content {

namespace {

constexpr int IndentStep = 2;

bool IsNullWord(std::string_view text) {
    // Has to match the null words of the YAML reader; a word missing here would be written plain
    // and read back as null.
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

/// Whether `text` reads back as the same text when written without quotes.
bool CanBePlain(std::string_view text) {
    // The null test also catches empty text, so it must come before front() and back().
    if (IsNullWord(text) || text.front() == ' ' || text.back() == ' ' || text.back() == ':')
        return false;
    if (std::string_view("[]{},#&*!|>'\"%@`").find(text.front()) != std::string_view::npos)
        return false;
    // These three characters are indicators only when alone or before a space: `-5` stays plain,
    // `- 5` is quoted.
    const bool indicatorThenSpace = text.size() == 1 || text[1] == ' ';
    if ((text.front() == '-' || text.front() == '?' || text.front() == ':') && indicatorThenSpace)
        return false;
    if (text.starts_with("---") || text.starts_with("..."))
        return false;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    // Plain `a: b` would read as a mapping and `a #b` would lose its end as a comment; `a:b` and
    // `a#b` are unaffected.
    return text.find(": ") == std::string_view::npos && text.find(" #") == std::string_view::npos;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            // Other control bytes become two hex digits, 0x1B giving `\x1b`. The cast keeps UTF-8
            // bytes, negative in a signed char, out of this branch.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
            else
                out += c;
        }
    }
    out += '"';
}

void AppendText(std::string& out, std::string_view text, bool quoted) {
    if (!quoted && CanBePlain(text))
        out += text;
    else
        AppendQuoted(out, text);
}

class Emitter {
public:
    std::string out;

    void Mapping(const Node& node, int indent, bool continuesLine);
    void Sequence(const Node& node, int indent, bool continuesLine);
    void Value(const Node& node, int indent);
    void Item(const Node& node, int indent);
    void Inline(const Node& node);

private:
    static bool IsBlock(const Node& node) {
        return (node.IsMapping() || node.IsSequence()) && node.Size() > 0;
    }
};

void Emitter::Mapping(const Node& node, int indent, bool continuesLine) {
    for (const auto& [key, value] : node.Entries()) {
        if (!continuesLine)
            out.append(static_cast<std::size_t>(indent), ' ');
        // Only the first entry may share the line of a dash; the later ones need their own
        // indentation.
        continuesLine = false;
        AppendText(out, key, key == "<<"); // a plain "<<" would read back as a merge
        out += ':';
        Value(value, indent);
    }
}

void Emitter::Sequence(const Node& node, int indent, bool continuesLine) {
    for (const Node& item : node.Items()) {
        if (!continuesLine)
            out.append(static_cast<std::size_t>(indent), ' ');
        continuesLine = false;
        out += "- ";
        // The dash and its space are as wide as IndentStep, so an item's later lines fall under
        // its first: `- a: 1` is followed by `  b: 2`.
        Item(item, indent + IndentStep);
    }
}

/// A value after "key:".
void Emitter::Value(const Node& node, int indent) {
    if (!IsBlock(node)) {
        out += ' ';
        Inline(node);
        return;
    }
    out += '\n';
    if (node.IsMapping())
        Mapping(node, indent + IndentStep, false);
    else
        Sequence(node, indent + IndentStep, false);
}

/// A value after "- ", whose first line goes on the dash's line.
void Emitter::Item(const Node& node, int indent) {
    if (node.IsMapping() && node.Size() > 0)
        Mapping(node, indent, true);
    else if (node.IsSequence() && node.Size() > 0)
        Sequence(node, indent, true);
    else
        Inline(node);
}

// Callers must pass only nulls, scalars and empty collections, because a collection's contents are
// not looked at here and would be lost.
void Emitter::Inline(const Node& node) {
    switch (node.GetKind()) {
    case Node::Kind::Null:
        out += "null";
        break;
    case Node::Kind::Scalar:
        AppendText(out, node.Text(), node.IsQuoted());
        break;
    case Node::Kind::Sequence:
        out += "[]";
        break;
    case Node::Kind::Mapping:
        out += "{}";
        break;
    }
    out += '\n';
}

} // namespace

std::string YamlWriter::Write(const Node& node) {
    Emitter emitter;
    // The root follows no key, so Item is used: Value would begin with a space or a line break.
    emitter.Item(node, 0);
    return std::move(emitter.out);
}

} // namespace Engine::Content

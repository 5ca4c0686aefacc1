/*
 * Turns UTF-8 text with inline tags into a flat list of characters, each holding an index into a
 * table of distinct styles. The parse loop passes plain stretches through and hands the inside of
 * each pair of angle brackets to a reader, which applies it or refuses it; refused tags stay in
 * the text. The reader keeps a stack of open tags whose top gives the style of the next character,
 * so plain text must be added before the tag after it is applied.
 */
#include "engine/text/TextMarkup.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace Engine {
namespace {

std::optional<std::uint8_t> HexByte(std::string_view two) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so the end check is
    // what refuses "1g", and the size check refuses a lone "f".
    if (error != std::errc{} || end != two.data() + two.size() || two.size() != 2) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

std::string_view Unquote(std::string_view value) {
    // A lone or unmatched quote is left in place, which lets the sprite tag refuse such a name.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "nan" and "inf". Writing the test as !(value > 0) catches NaN, and the
    // upper bound catches infinity.
    if (error != std::errc{} || end != text.data() + text.size() || !(value > 0) || value > 10000) {
        return std::nullopt;
    }
    return value;
}

// Builds the markup while tags open and close, one stack per kind of tag.
class Reader {
public:
    // Style 0 is the default style, and CurrentStyle needs the table to be non-empty before it
    // calls back().
    explicit Reader(Markup& markup) : markup(markup) { markup.styles.emplace_back(); }

    bool Apply(std::string_view tag);
    void Add(char32_t code, std::int16_t sprite = -1) {
        markup.characters.push_back({code, CurrentStyle(), sprite});
    }

private:
    bool Open(std::string_view name, std::string_view value);
    bool Close(std::string_view name);
    std::uint16_t CurrentStyle();

    Markup& markup;
    // The unnamed bottom entry is never closed, so back() is valid even with no tag open.
    std::vector<std::pair<std::string, MarkupStyle>> stack{{"", {}}}; // each tag with the style it left
};

std::uint16_t Reader::CurrentStyle() {
    const MarkupStyle& style = stack.back().second;
    // The newest style is tried first, which spares the search for most runs. After a tag closes,
    // the search finds the earlier entry again: in plain, heavy, plain text the last part goes
    // back to index 0.
    if (!(markup.styles.back() == style)) {
        const auto found = std::find(markup.styles.begin(), markup.styles.end(), style);
        if (found != markup.styles.end()) {
            return static_cast<std::uint16_t>(found - markup.styles.begin());
        }
        markup.styles.push_back(style);
    }
    return static_cast<std::uint16_t>(markup.styles.size() - 1);
}

// Returns false before anything in the markup or the stack has changed, so the caller can still
// show the tag as text.
bool Reader::Apply(std::string_view tag) {
    const std::string lower = Utf8::ToLowerAscii(tag);
    if (lower == "br" || lower == "br/" || lower == "br /") {
        Add(U'\n');
        return true;
    }
    if (!lower.empty() && lower.front() == '/') {
        return Close(std::string_view(lower).substr(1));
    }
    if (lower.starts_with("sprite ") || lower.starts_with("sprite=")) {
        // Taken from the tag as written, not from the lower-cased copy, so the sprite's name keeps
        // its case. The six characters skipped are "sprite", leaving the space or equals sign in
        // front.
        std::string_view rest = std::string_view(tag).substr(6);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        if (Utf8::ToLowerAscii(rest.substr(0, 5)) == "name=") {
            rest.remove_prefix(5);
        } else if (!rest.empty() && rest.front() == '=') {
            rest.remove_prefix(1);
        }
        const std::string_view name = Unquote(rest);
        if (name.empty() || name.find_first_of(" \"'") != std::string_view::npos) {
            return false;
        }
        markup.sprites.emplace_back(name);
        Add(Markup::SpriteCode, static_cast<std::int16_t>(markup.sprites.size() - 1));
        return true;
    }
    const auto equals = lower.find('=');
    return Open(std::string_view(lower).substr(0, equals),
                equals == std::string::npos ? std::string_view{}
                                            : Unquote(std::string_view(tag).substr(equals + 1)));
}

bool Reader::Open(std::string_view name, std::string_view value) {
    MarkupStyle style = stack.back().second;
    if (name == "b" && value.empty()) {
        style.heavy = true;
    } else if (name == "color") {
        const auto colour = ParseColour(value);
        if (!colour) {
            return false;
        }
        style.colour = colour;
    } else if (name == "alpha") {
        // The new alpha replaces the outer one and is not multiplied with it: "#80" gives 128
        // whatever surrounds it.
        const auto alpha = value.size() == 3 && value[0] == '#' ? HexByte(value.substr(1)) : std::nullopt;
        if (!alpha) {
            return false;
        }
        style.alpha = *alpha;
    } else if (name == "size") {
        const bool relative = !value.empty() && value.back() == '%';
        const auto number = ParseNumber(relative ? value.substr(0, value.size() - 1) : value);
        if (!number) {
            return false;
        }
        // Percentages compound with the enclosing tag. 50% inside size 20 gives size 10; 50%
        // inside 50% with no pixel size leaves size at 0 and makes sizeScale 0.25.
        style.size = relative ? stack.back().second.size * *number / 100.0f : *number;
        style.sizeScale = relative ? stack.back().second.sizeScale * *number / 100.0f : 1.0f;
    } else {
        return false;
    }
    stack.emplace_back(std::string(name), style);
    return true;
}

bool Reader::Close(std::string_view name) {
    // The innermost open tag of that kind closes, with any left open inside it.
    for (std::size_t i = stack.size(); i-- > 1;) {
        if (stack[i].first == name) {
            // Returns to the style outside the tag. If a size tag is still open inside a closing
            // b, both go, and a later closing size tag finds nothing to match.
            stack.resize(i);
            return true;
        }
    }
    return false;
}

} // namespace

Markup ParseMarkup(std::string_view utf8, bool tags) {
    Markup markup;
    Reader reader(markup);
    std::size_t plainStart = 0;
    auto flushPlain = [&](std::size_t end) {
        for (char32_t code : Utf8::CodePoints(utf8.substr(plainStart, end - plainStart))) {
            reader.Add(code);
        }
    };
    for (std::size_t i = 0; tags && i < utf8.size(); ++i) {
        if (utf8[i] != '<') {
            continue;
        }
        const auto close = utf8.find_first_of("<>", i + 1);
        // A '<' that meets another '<' before any '>' is plain text, so in "1 < 2 <b>" only the
        // second one starts a tag.
        if (close == std::string_view::npos || utf8[close] == '<') {
            continue;
        }
        // Must come before Apply, since each character takes the style current when it is added.
        // The lambda leaves plainStart alone; it is moved on below.
        flushPlain(i);
        const bool applied = reader.Apply(utf8.substr(i + 1, close - i - 1));
        plainStart = applied ? close + 1 : i;
        if (!applied) {
            // The text of a tag that means nothing is shown as it was written.
            for (char32_t code : Utf8::CodePoints(utf8.substr(i, close + 1 - i))) {
                reader.Add(code);
            }
            plainStart = close + 1;
        }
        i = close;
    }
    flushPlain(utf8.size());
    return markup;
}

} // namespace Engine

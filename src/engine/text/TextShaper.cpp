#include "engine/text/TextShaper.h"

#include <functional>

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// The length of the sequence a lead byte starts, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    return lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
}

// The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
bool SecondByteValid(unsigned char lead, unsigned char second) {
    switch (lead) {
    case 0xE0:
        return second >= 0xA0 && second <= 0xBF;
    case 0xED:
        return second >= 0x80 && second <= 0x9F;
    case 0xF0:
        return second >= 0x90 && second <= 0xBF;
    case 0xF4:
        return second >= 0x80 && second <= 0x8F;
    default:
        return second >= 0x80 && second <= 0xBF;
    }
}

} // namespace

std::u32string TextShaper::Decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = SequenceLength(lead);
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        std::size_t taken = 1;
        for (; length > 0 && taken < static_cast<std::size_t>(length) && i + taken < utf8.size(); ++taken) {
            const auto next = static_cast<unsigned char>(utf8[i + taken]);
            const bool valid = taken == 1 ? SecondByteValid(lead, next) : (next & 0xC0) == 0x80;
            if (!valid) {
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(length > 0 && taken == static_cast<std::size_t>(length) ? code : Replacement);
        i += taken;
    }
    return out;
}

TextShaper::TextShaper(std::size_t capacity) : capacity(capacity) {}

std::size_t TextShaper::KeyHash::operator()(const Key& key) const {
    return std::hash<std::u32string>{}(key.text) ^ (std::hash<const Font*>{}(key.font) * 31);
}

std::shared_ptr<const ShapedRun> TextShaper::Shape(const Font& font, std::u32string_view text) {
    Key key{&font, std::u32string(text)};
    if (auto found = runs.find(key); found != runs.end()) {
        return found->second;
    }
    if (runs.size() >= capacity) {
        runs.clear();
    }
    auto run = std::make_shared<ShapedRun>();
    run->text = key.text;
    run->glyphs = font.Shape(text);
    for (const ShapedGlyph& glyph : run->glyphs) {
        run->advance += glyph.advance;
    }
    ++shapeCount;
    return runs.emplace(std::move(key), std::move(run)).first->second;
}

std::shared_ptr<const ShapedRun> TextShaper::Shape(const Font& font, std::string_view utf8) {
    return Shape(font, std::u32string_view(Decode(utf8)));
}

} // namespace Engine

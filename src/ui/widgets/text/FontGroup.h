#pragma once

#include "core/execution/EngineDataObject.h"
#include "engine/types/Codecs.h"

#include <string>
#include <vector>

namespace Torvane::Ui {

/// One font of a group: a face and the size it was designed for.
struct GroupFont {
    std::string font = "Bold";
    int size = 40;

    friend bool operator==(const GroupFont&, const GroupFont&) = default;
    static void Describe(Engine::RecordBuilder<GroupFont>& record) {
        record.Field("font", &GroupFont::font).Field("size", &GroupFont::size);
    }
};

/// Fonts by size, smallest first, for texts that pick the font that suits the size they fit at.
class FontGroup : public EngineDataObject {
    VANTREL_TYPE(FontGroup, EngineDataObject)
public:
    [[nodiscard]] const std::vector<GroupFont>& Fonts() const { return fontsBySize; }
    void SetFonts(std::vector<GroupFont> value) { fontsBySize = std::move(value); }
    [[nodiscard]] const GroupFont& SmallestFont() const { return fontsBySize.front(); }
    [[nodiscard]] const GroupFont& LargestFont() const { return fontsBySize.back(); }
    /// The smallest font when it is at least `size`; else the font of exactly that size, else the
    /// first larger one, else the largest.
    [[nodiscard]] const GroupFont& GetBestFontForSize(int size) const;

private:
    static void Describe(Engine::TypeBuilder<FontGroup>& type);

    std::vector<GroupFont> fontsBySize;
};

} // namespace Torvane::Ui

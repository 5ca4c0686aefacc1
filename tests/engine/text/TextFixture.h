#pragma once

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaper.h"

#include <gtest/gtest.h>

namespace Engine::Testing {

/// The game's two faces, a shaper and a layout in the body face at 40 px.
class TextFixture : public ::testing::Test {
protected:
    FontCache fonts;
    Font& bold = fonts.Load("Bold", VANTREL_FONT_BOLD);
    Font& black = fonts.Load("Black", VANTREL_FONT_BLACK);
    TextShaper shaper;

    TextLayout MakeLayout(std::string_view text, float size = 40) {
        TextLayout layout(shaper, bold);
        layout.SetHeavyFont(&black);
        layout.SetFontSize(size);
        layout.SetText(text);
        return layout;
    }
};

} // namespace Engine::Testing

#pragma once
#include <string>
#include <vector>

#include "engine/render/TextFit.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A label drawn in the object's rect. The markup of the string is parsed into
// lines of styled runs, which is what the renderer lays out.
class Text : public Graphic {
public:
    enum class Overflow { Wrap, Overflow };

    std::string text;
    std::string font = "DejaVuSans";
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    // Off for text from players or servers, so their names show as typed.
    bool supportRichText = true;
    Overflow horizontalOverflow = Overflow::Wrap;
    Overflow verticalOverflow = Overflow::Wrap;  // Wrap: lines past the bottom are cut
    // For texts whose length is not known when the screen is made (names,
    // numbers, translations): the text is kept inside its rect. bestFit makes it
    // smaller, from fontSize down to minSize, until it fits; what still does not
    // fit is cut at the rect's edges, and with ellipsis the last line shown ends
    // in "…" instead.
    bool bestFit = false;
    int minSize = 10;
    bool ellipsis = false;
    bool fitsItsRect() const { return bestFit || ellipsis; }

    // The parsed lines, re-read whenever the string or the rich-text switch changed.
    const std::vector<TextLine>& lines() const;
    // The string without its markup.
    std::string plainText() const;
    // What a run is drawn in: its tag's colour, or the text's, faded with the
    // text's alpha and the extra alpha (canvas groups, cross-fades) given.
    Color RunColor(const TextRun& run, float extraAlpha = 1) const;
    // The lines as coloured runs, line feeds between them.
    std::vector<GlyphRun> Runs(float extraAlpha = 1) const;
    // The box the text is laid out in, for a rect of so many pixels at a scale
    // of pixels per canvas unit.
    TextBox BoxFor(Vec2 rectPixels, float pixelsPerUnit) const;
    // How the text shows in its rect as it is now, measured in the fonts the
    // renderer draws with: the size it is drawn at, its lines, whether it was cut.
    FittedText Shown(float pixelsPerUnit = 1) const;
    // The size it takes at fontSize: its widest line, and the height of its
    // lines when they wrap at a width (<= 0: only at line feeds). Canvas units.
    Vec2 PreferredSize(float wrapWidth) const;

    static void Fields(FieldList<Text>& f);

private:
    mutable std::vector<TextLine> lines_;
    mutable std::string parsedText_;
    mutable bool parsedRich_ = true;
    mutable bool parsed_ = false;
    // The last preferred size asked for: layout asks every pass.
    struct Preferred {
        std::string text;
        int fontSize = 0;
        bool wrap = false, rich = true;
        float width = -1;
        Vec2 size{0};
    };
    mutable Preferred preferred_;
};

NLOHMANN_JSON_SERIALIZE_ENUM(TextAnchor, {{TextAnchor::UpperLeft, "UpperLeft"},
                                          {TextAnchor::UpperCenter, "UpperCenter"},
                                          {TextAnchor::UpperRight, "UpperRight"},
                                          {TextAnchor::MiddleLeft, "MiddleLeft"},
                                          {TextAnchor::MiddleCenter, "MiddleCenter"},
                                          {TextAnchor::MiddleRight, "MiddleRight"},
                                          {TextAnchor::LowerLeft, "LowerLeft"},
                                          {TextAnchor::LowerCenter, "LowerCenter"},
                                          {TextAnchor::LowerRight, "LowerRight"}})
NLOHMANN_JSON_SERIALIZE_ENUM(FontStyle, {{FontStyle::Normal, "Normal"},
                                         {FontStyle::Bold, "Bold"},
                                         {FontStyle::Italic, "Italic"},
                                         {FontStyle::BoldAndItalic, "BoldAndItalic"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Text::Overflow,
                             {{Text::Overflow::Wrap, "Wrap"}, {Text::Overflow::Overflow, "Overflow"}})

}  // namespace eng

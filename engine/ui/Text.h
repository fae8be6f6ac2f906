#pragma once
#include <string>
#include <vector>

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

    // The parsed lines, re-read whenever the string or the rich-text switch changed.
    const std::vector<TextLine>& lines() const;
    // The string without its markup.
    std::string plainText() const;
    // What a run is drawn in: its tag's colour, or the text's, faded with the
    // text's alpha and the extra alpha (canvas groups, cross-fades) given.
    Color RunColor(const TextRun& run, float extraAlpha = 1) const;

    static void Fields(FieldList<Text>& f);

private:
    mutable std::vector<TextLine> lines_;
    mutable std::string parsedText_;
    mutable bool parsedRich_ = true;
    mutable bool parsed_ = false;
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

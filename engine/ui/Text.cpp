#include "engine/ui/Text.h"

namespace eng {

const std::vector<TextLine>& Text::lines() const {
    if (!parsed_ || parsedText_ != text || parsedRich_ != supportRichText) {
        lines_ = RichText::Parse(text, supportRichText);
        parsedText_ = text;
        parsedRich_ = supportRichText;
        parsed_ = true;
    }
    return lines_;
}

std::string Text::plainText() const {
    std::string out;
    const auto& ls = lines();
    for (size_t i = 0; i < ls.size(); ++i) {
        if (i) out.push_back('\n');
        for (const auto& r : ls[i].runs) out += r.text;
    }
    return out;
}

Color Text::RunColor(const TextRun& run, float extraAlpha) const {
    Color c = run.hasColor ? run.color : color;
    if (run.hasColor) c.a *= color.a;
    c.a *= extraAlpha;
    return c;
}

void Text::Fields(FieldList<Text>& f) {
    GraphicFields(f);
    EW_FIELDS(f, Text, text, font, fontSize, fontStyle, alignment, lineSpacing, supportRichText,
              horizontalOverflow, verticalOverflow);
}

EW_COMPONENT(Text);

}  // namespace eng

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
    f.Add("text", &Text::text)
        .Add("font", &Text::font)
        .Add("fontSize", &Text::fontSize)
        .Add("fontStyle", &Text::fontStyle)
        .Add("alignment", &Text::alignment)
        .Add("lineSpacing", &Text::lineSpacing)
        .Add("supportRichText", &Text::supportRichText)
        .Add("horizontalOverflow", &Text::horizontalOverflow)
        .Add("verticalOverflow", &Text::verticalOverflow);
}

EW_COMPONENT(Text);

}  // namespace eng

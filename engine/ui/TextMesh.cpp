/*
 * Parses a world label's text into lines when asked and keeps them until the text or the rich-text
 * switch differs from the last parse.
 */
#include "engine/ui/TextMesh.h"

namespace eng {

const std::vector<TextLine>& TextMesh::lines() const {
    if (!done_ || parsed_ != text || parsedRich_ != richText) {
        lines_ = RichText::Parse(text, richText);
        parsed_ = text;
        parsedRich_ = richText;
        done_ = true;
    }
    return lines_;
}

void TextMesh::Fields(FieldList<TextMesh>& f) {
    EW_FIELDS(f, TextMesh, text, color, fontSize, characterSize, anchor, richText);
}

EW_COMPONENT(TextMesh);

}  // namespace eng

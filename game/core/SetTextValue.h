#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/STR.h"

// A fixed text of a screen and the string-table key it shows.
struct ID_Text {
    STR key{};
    eng::Ref<eng::Text> text;
};

// A picture per language. Nothing reads it; screens keep it as data.
struct Image_Sprite {
    eng::Ref<eng::Image> image;
    std::string CH;
    std::string EN;
};

// Fills a screen's fixed texts from the string table when it is created,
// "^" (or "*") becoming a line break.
class SetTextValue : public eng::Behaviour {
public:
    std::vector<ID_Text> TextK_V;

    // Prefabs give the pairs as two lists of the same length: the keys, and the
    // paths of their text elements.
    std::vector<int> keys;
    std::vector<eng::Ref<eng::Text>> texts;
    // The texts break at "*" instead (the guide and tutorial texts are written so).
    bool starBreaks = false;

    void OnCreate() override;
    static void Fields(eng::FieldList<SetTextValue>& f) {
        EW_FIELDS(f, SetTextValue, keys, texts, starBreaks);
    }

    // The text of a key with every "^" turned into a line break.
    static std::string Lines(STR key);
    // The same with "*" as the break, the marker of the guide and tutorial texts.
    static std::string StarLines(STR key);
};

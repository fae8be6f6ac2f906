#include "game/core/SetTextValue.h"

#include "game/core/MyGame.h"

EW_COMPONENT(SetTextValue);

namespace {
std::string Broken(STR key, char marker) {
    std::string s = MyGame::GetStrLanguage(key);
    for (char& c : s)
        if (c == marker) c = '\n';
    return s;
}
}  // namespace

std::string SetTextValue::Lines(STR key) {
    return Broken(key, '^');
}

std::string SetTextValue::StarLines(STR key) {
    return Broken(key, '*');
}

void SetTextValue::OnCreate() {
    // Pairs from a prefab join those set in code, in order.
    for (size_t i = 0; i < keys.size() && i < texts.size(); ++i)
        TextK_V.push_back({static_cast<STR>(keys[i]), texts[i]});
    keys.clear();
    texts.clear();
    for (const ID_Text& e : TextK_V) {
        eng::Text* t = e.text.get();
        if (!t) continue;  // an entry without a text element is skipped
        t->text = starBreaks ? StarLines(e.key) : Lines(e.key);
    }
}

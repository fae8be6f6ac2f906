/*
 * Fills the texts and flag of one board line, either for a made-up rival from its row number or
 * for the player from saved values. Place and level of a rival come from RankRules, so they stay
 * the same for a row while the name is random.
 */
#include "game/server/RankItem.h"

#include "engine/core/Random.h"
#include "game/core/PanelKit.h"
#include "game/core/ResourceMananger.h"
#include "game/server/RankRules.h"

EW_COMPONENT(RankItem);

namespace {
using kit::SetText;
}  // namespace

void RankItem::Fields(eng::FieldList<RankItem>& f) {
    EW_FIELDS(f, RankItem, image_Country, image_Rank, text_Name, text_Rank, text_Up, text_Star);
}

void RankItem::SetItemData(int itemIndex, int totalRank) {
    // On a board of 1000 places, row 998 shows place 2 and level 499, read as 34-4.
    SetPlace(RankRules::RowPlace(totalRank, itemIndex));
    SetText(text_Star, RankRules::LevelText(RankRules::RowLevel(totalRank, itemIndex)));
    if (eng::Image* flag = image_Country.get()) flag->sprite = ResourceMananger::GetCountryImage(-1);
    const std::vector<std::string>& names = RankRules::Names();
    // The upper bound is the size of the list, so this relies on Range leaving that bound out.
    SetText(text_Name, names[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(names.size())))]);
}

void RankItem::SetOwn(const std::string& name, int country, int wave, int place) {
    if (eng::Text* t = text_Name.get()) {
        t->supportRichText = false;  // typed by the player
        t->text = name;
    }
    if (eng::Image* flag = image_Country.get()) flag->sprite = ResourceMananger::GetCountryImage(country);
    SetText(text_Star, RankRules::LevelText(wave));
    SetPlace(place);
}

void RankItem::SetPlace(int place) {
    SetText(text_Rank, std::to_string(place));
}

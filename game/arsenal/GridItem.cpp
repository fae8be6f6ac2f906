/*
 * Draws one equipment item: ShowItem turns an id and level into pictures, texts and a tier, and
 * SetInfo writes them to the parts that GetInfoComponent found. Each part is checked before use,
 * so a view that lacks one still shows the rest. Dragging and merging change only the alpha, and
 * the next SetInfo makes the view whole again.
 */
#include "game/arsenal/GridItem.h"

#include "engine/core/GameObject.h"
#include "game/arsenal/EquipItem.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/ResourceMananger.h"

EW_COMPONENT(GridItem);

namespace {
constexpr float kDimmed = 0.5f;
const eng::Color kWhite{1, 1, 1, 1};

eng::Color TierColour(int jie) {
    GameMananger* gm = GameMananger::_instance.get();
    return gm ? gm->IntJieGetColor(jie) : kWhite;
}
}  // namespace

void GridItem::OnStart() {
    GetInfoComponent();
}

void GridItem::SetInfo(const std::string& sprite_Item, const std::string& spirte_Icon, int Level,
                       const std::string& Add, int Id, int jie, int rate) {
    // SetInfo can be called before OnStart, so the parts are looked up here if the picture is
    // still unset.
    if (!Item) GetInfoComponent();
    const eng::Color tier = TierColour(jie);
    if (eng::Image* item = Item.get()) {
        item->sprite = sprite_Item;
        item->color = kWhite;
    }
    if (eng::Image* icon = Icon.get()) {
        icon->sprite = spirte_Icon;
        icon->color = kWhite;
        // Halving needs the reset to native size just before it; without that, each call would
        // shrink the icon further.
        if (icon->SetNativeSize()) icon->transform().rect()->sizeDelta *= 0.5f;
    }
    if (eng::Text* level = text_Level.get()) {
        level->text = std::to_string(Level);
        level->color = tier;
    }
    if (eng::Text* add = text_Add.get()) {
        add->text = Add;
        add->color = tier;
    }
    Jie = jie;
    Rate = rate;
    ItemID = Id;
    ItemLevel = Level;
    for (int i = 0; i < jie && i < static_cast<int>(Stars.size()); ++i)
        if (eng::Image* star = Stars[static_cast<size_t>(i)].get()) star->gameObject()->SetActive(true);
    if (eng::Image* max = Max.get()) max->gameObject()->SetActive(jie == 4 && Level == 100);
    SetAlpha(1);  // a view hidden for a merge's reveal shows again whole
}

std::string GridItem::PictureOf(int id) {
    const EquipData* row = Data::GetEquipData(id);
    return row ? ResourceMananger::GetEquipSprites(row->EquipName) : "";
}

void GridItem::ShowItem(int id, int level) {
    const EquipData* row = Data::GetEquipData(id);
    if (!row) return;
    GameMananger* gm = GameMananger::_instance.get();
    const int kind = EquipItem::KindOf(id);
    // A negative kind must not reach the cast to size_t, so it gives an empty icon name instead.
    const std::string icon = gm && kind >= 0 ? gm->IconSprites[static_cast<size_t>(kind)] : "";
    SetInfo(PictureOf(id), icon, level, EquipItem::BonusText(id, level), id, EquipItem::Jie(id), row->Rate);
}

void GridItem::SetAlpha(float a) {
    auto fade = [a](eng::Graphic* g) {
        if (g) g->color.a = a;
    };
    fade(Item.get());
    fade(Icon.get());
    fade(text_Level.get());
    fade(text_Add.get());
    // SetInfo switches stars and badge on before it calls SetAlpha, so a newly lit star is faded
    // along with the rest.
    for (const auto& star : Stars)
        if (star && star->gameObject()->activeSelf()) fade(star.get());
    if (Max && Max->gameObject()->activeSelf()) fade(Max.get());
}

void GridItem::SetTou() {
    // The picture's alpha stands for the whole view. The exact compare works because 0.5 is stored
    // unchanged.
    if (Item && Item->color.a == kDimmed) return;
    SetAlpha(kDimmed);
}

void GridItem::RecoverColor() {
    if (Item && Item->color.a == 1) return;
    SetAlpha(1);
}

void GridItem::Hide() {
    SetAlpha(0);
}

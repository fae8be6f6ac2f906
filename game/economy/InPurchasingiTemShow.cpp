/*
 * Shows an item's detail card after a press has been held for kHold seconds. SetEquipDetail starts
 * the WaitShow routine, which looks up the item's row, has Fill write it into the card, and places
 * the card beside the pressed point; CloseEquip cancels the wait and hides the card. The member
 * enumerator is nonzero only while a wait is pending. OnStart must have found the card's parts
 * before Fill can write to them.
 */
#include "game/economy/InPurchasingiTemShow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/ui/RectLayout.h"
#include "game/core/Data.h"
#include "game/core/MyGame.h"
#include "game/core/Resource.h"
#include "game/core/ResourceManifest.h"

EW_COMPONENT(InPurchasingiTemShow);

eng::Ref<InPurchasingiTemShow> InPurchasingiTemShow::_instance;

namespace {
// The whole text must be a number: "12" reads, while "" and "12a" give no value.
std::optional<int> WholeNumber(std::string_view s) {
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}
// "r,g,b" on a 0..255 scale; no value when a part does not read.
std::optional<eng::Color> Colour(const std::string& rgb) {
    float c[3];
    size_t from = 0;
    for (int i = 0; i < 3; ++i) {
        // The third part runs to the end of the text, so a fourth number such as "1,2,3,4" leaves
        // "3,4", which does not read as one number.
        const size_t comma = i < 2 ? rgb.find(',', from) : rgb.size();
        if (comma == std::string::npos) return std::nullopt;
        const std::string part = rgb.substr(from, comma - from);
        char* end = nullptr;
        c[i] = std::strtof(part.c_str(), &end);
        if (part.empty() || end != part.c_str() + part.size()) return std::nullopt;
        from = comma + 1;
    }
    // "255,51,0" becomes 1, 0.2, 0, with full opacity.
    return eng::Color{c[0] / 255, c[1] / 255, c[2] / 255, 1};
}
std::string KeyText(int key) {
    // Checked before the cast, so a bad number in the item table gives an empty text instead of an
    // invalid STR.
    if (key < 0 || key >= kStrCount) return "";
    return MyGame::GetStrLanguage(static_cast<STR>(key));
}
// "key:tail" → the key's text followed by the tail; no value when the key does not read.
std::optional<std::string> KeyAndTail(const std::string& des) {
    // Without a colon the whole text is taken as the key and the tail is empty.
    const size_t colon = des.find(':');
    const auto key = WholeNumber(std::string_view(des).substr(0, colon));
    if (!key) return std::nullopt;
    return KeyText(*key) + (colon == std::string::npos ? "" : des.substr(colon + 1));
}
}  // namespace

void InPurchasingiTemShow::Fields(eng::FieldList<InPurchasingiTemShow>& f) {
    EW_FIELDS(f, InPurchasingiTemShow, _EquipDetail, Rect, Canvas);
}

void InPurchasingiTemShow::OnCreate() {
    _instance = this;
}

void InPurchasingiTemShow::OnDestroy() {
    // Cleared only if it still points here, so a newer instance that has taken over is kept.
    if (_instance.get() == this) _instance = nullptr;
}

// Parts are found by child name; one that is missing stays null and Fill skips it. The card is
// hidden afterwards, until a press is held long enough.
void InPurchasingiTemShow::OnStart() {
    eng::GameObject* card = _EquipDetail.get();
    if (!card) return;
    auto part = [card](const char* name) -> eng::GameObject* {
        eng::Transform* t = card->transform().Find(name);
        return t ? t->gameObject() : nullptr;
    };
    if (auto* o = part("EquipIcon")) _Icon = o->GetComponent<eng::Image>();
    if (auto* o = part("Name")) _Name = o->GetComponent<eng::Text>();
    if (auto* o = part("StarGrid")) _Level = o;
    if (auto* o = part("Lv")) _lv = o->GetComponent<eng::Text>();
    if (auto* o = part("Value")) _des = o->GetComponent<eng::Text>();
    card->SetActive(false);
}

void InPurchasingiTemShow::SetEquipDetail(const std::string& itemId, eng::Vec2 screen) {
    // A second press while one is pending replaces it, so no card shows after its release.
    if (enumerator != 0) StopRoutine(enumerator);
    id = itemId;
    enumerator = StartRoutine(WaitShow(screen));
}

// Covers both cases of a release: a card already showing is hidden, and a wait still running is
// stopped so that it cannot show one later.
void InPurchasingiTemShow::CloseEquip() {
    if (eng::GameObject* card = _EquipDetail.get()) card->SetActive(false);
    if (enumerator != 0) StopRoutine(enumerator);
    enumerator = 0;
}

// Shifts the card by half its width toward the middle when there is room: with width 200, an item
// at x 300 gives centre 200 and one at -300 gives -200. An x of 0 is handled like the left side.
eng::Vec2 InPurchasingiTemShow::Place(eng::Vec2 p, float width) {
    const float h = width / 2;
    const float c = p.x > 0 ? p.x - h : p.x + h;
    const float room = kHalfCanvas - std::fabs(c);
    float x = 0;
    if (p.x > 0)
        x = room > h ? p.x - h : h - room;
    else
        x = room > h ? p.x + h : room - h;
    return {x, p.y + kAbove};
}

// Everything is parsed before anything is written, so a row that does not read returns false and
// leaves the card as it was.
bool InPurchasingiTemShow::Fill(const ItemData& row) {
    const std::optional<eng::Color> colour = Colour(row.RGB);
    if (!colour) return false;
    const bool chest = row.Type == "Box";
    std::optional<int> stars = chest ? 0 : WholeNumber(row.Level);
    // Des has two meanings: for a Box it is the string key of the text in the Lv field, for other
    // kinds it is that text itself. A Box has no stars, so its Level is not read.
    std::optional<int> levelKey = chest ? WholeNumber(row.Des) : 0;
    if (!stars || !levelKey) return false;
    std::string des;
    if (row.Type == "Weapon" || row.Type == "Equip") {
        const auto d = KeyAndTail(row.Type == "Weapon" ? row.WeaponDes : row.EquipDes);
        if (!d) return false;
        des = *d;
    }
    if (eng::Text* t = _Name.get()) {
        t->text = KeyText(row.Name);
        t->color = *colour;
    }
    if (eng::Text* t = _lv.get()) t->text = chest ? KeyText(*levelKey) : row.Des;
    if (eng::GameObject* grid = _Level.get())
        for (int i = 0; i < grid->transform().childCount(); ++i)
            grid->transform().GetChild(i)->gameObject()->SetActive(i < *stars);
    // Kinds without a description of their own show none, not the last item's.
    if (eng::Text* t = _des.get()) t->text = des;
    if (eng::Image* icon = _Icon.get()) {
        const std::string* sprite = nullptr;
        if (Resource* r = Resource::Get()) sprite = ResourceManifest::Named(r->itemSprite, row.icon);
        // An icon name that is not in the list clears the picture, so the previous item's icon
        // does not remain.
        icon->sprite = sprite ? *sprite : "";
    }
    return true;
}

eng::Routine InPurchasingiTemShow::WaitShow(eng::Vec2 screen) {
    co_await eng::Wait::Seconds(kHold);
    // The wait is over, so nothing is pending any more; the rest runs without another pause, and
    // CloseEquip then only has to hide the card.
    enumerator = 0;
    const ItemData* row = nullptr;
    for (const ItemData& r : Data::GetItemDatas())
        if (r.ItemName == id) {
            row = &r;
            break;
        }
    if (!row || !Fill(*row)) {
        eng::Log::Error("物品信息无法显示 " + id);
        co_return;
    }
    eng::GameObject* card = _EquipDetail.get();
    eng::GameObject* area = Canvas.get();
    if (!card || !area) co_return;
    eng::Vec2 p{0};
    if (!eng::RectLayout::ScreenPointToLocalPoint(area->transform(), screen, p)) co_return;
    // Without a Rect the width is 0 and Place leaves the card centred on the item's x.
    const float width = Rect.get() ? eng::RectLayout::Size(Rect->transform()).x : 0;
    eng::Vec2 at = Place(p, width);
    // On a wide screen 300 above an item of the top row is past the top edge:
    // the card is held inside the rectangle instead.
    const float top = eng::RectLayout::LocalRect(area->transform()).max().y;
    // The position is the card's centre, hence the half height: with the top edge at 400 and a
    // card 300 high, y goes no higher than 250.
    at.y = std::min(at.y, top - eng::RectLayout::Size(card->transform()).y / 2);
    card->SetActive(true);
    // A card never laid out yet would take its prefab place on its first layout
    // pass; bringing it in step first keeps the place set here.
    eng::RectLayout::Sync(card->transform());
    card->transform().SetLocalPosition(eng::Vec3(at.x, at.y, 0));
}

/*
 * Turns typed text into changes of the running game. OK passes the field's text to Parse, then
 * either shows the refused part as a tip or hands each command to Run. Parse looks for known words
 * anywhere in the text, and the words that need a number share the one NumberOf reads. All checks
 * finish before the first command runs, so one bad word stops the whole text.
 */
#include "game/hub/UIGoldfinger.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/Settings.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/RewardGrant.h"
#include "game/core/SaveManangr.h"
#include "game/core/UIEventListener.h"
#include "game/core/UiMananger.h"

EW_COMPONENT(UIGoldfinger);

namespace {
enum class Needs { Nothing, Amount, Wave, Gun };
struct Word {
    const char* word;
    Needs needs;
};
// Tested in this order; every word the text contains runs.
constexpr Word kWords[] = {{"Gold", Needs::Amount}, {"Dia", Needs::Amount}, {"Invi", Needs::Nothing},
                           {"Wave", Needs::Wave},   {"Gun", Needs::Gun},    {"Equip", Needs::Nothing}};

// Amounts and waves are limited by inclusive ranges, while a gun number is valid only if Data has
// a row for it.
bool Fits(Needs needs, int n) {
    switch (needs) {
        case Needs::Amount:
            return n >= 1 && n <= UIGoldfinger::kMaxAmount;
        case Needs::Wave:
            return n >= 1 && n <= UIGoldfinger::kMaxWave;
        case Needs::Gun:
            return Data::GetGunData(n) != nullptr;
        case Needs::Nothing:
            return true;
    }
    return false;
}
}  // namespace

void UIGoldfinger::Fields(eng::FieldList<UIGoldfinger>& f) {
    EW_FIELDS(f, UIGoldfinger, InputField, _GetButton, _Movenutton);
}

void UIGoldfinger::OnCreate() {
    // Currency and invulnerability on demand belong to developer builds only.
    if (!eng::Settings::GetBool("developer")) eng::Destroy(gameObject());
}

void UIGoldfinger::OnStart() {
    if (eng::GameObject* b = _Movenutton.get())
        UIEventListener::Get(b)->OnClick += [this](eng::GameObject*) { Move(); };
    if (eng::GameObject* b = _GetButton.get())
        UIEventListener::Get(b)->OnClick += [this](eng::GameObject*) { OK(); };
}

// The direction follows from where the field is now, with no stored state. Pressed halfway through
// sliding in, at −450 for example, the field is right of kHiddenX and so goes back out.
void UIGoldfinger::Move() {
    eng::InputField* field = InputField.get();
    if (!field) return;
    eng::Transform& t = field->transform();
    const float x = eng::RectLayout::GetAnchoredPosition(t).x;
    eng::UiTweens::AnchorPosX(t, x <= kHiddenX ? 0 : kHiddenX, 0.4f);
}

// "Gold_500" gives 500. "Gold_", "Gold_5x" and "Gold_5_0" give nothing, because the digits must
// reach the end of the text, and so does a number too large for an int. A minus sign is accepted
// here: "Gold_-5" gives −5, which Fits then turns down.
std::optional<int> UIGoldfinger::NumberOf(const std::string& text) {
    const size_t at = text.find('_');
    if (at == std::string::npos) return std::nullopt;
    const char* first = text.data() + at + 1;
    const char* last = text.data() + text.size();
    int n = 0;
    const auto [end, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return n;
}

// The search is case-sensitive, so "gold_5" matches no word and comes back whole as refused.
// "GunWave_3" yields Wave and then Gun, both with 3, since kWords sets the order and not the text.
UIGoldfinger::Parsed UIGoldfinger::Parse(const std::string& text) {
    Parsed out;
    const std::optional<int> n = NumberOf(text);
    for (const Word& w : kWords) {
        if (text.find(w.word) == std::string::npos) continue;
        if (w.needs == Needs::Nothing) {
            out.commands.push_back({w.word, std::nullopt});
            continue;
        }
        if (!n || !Fits(w.needs, *n)) {
            // Words accepted earlier in the loop are dropped too, so a text never runs in part.
            out.commands.clear();
            out.refused = w.word;
            return out;
        }
        out.commands.push_back({w.word, n});
    }
    if (out.commands.empty()) out.refused = text;
    return out;
}

// The number is dereferenced unchecked for Gold, Dia, Wave and Gun, so commands must come from
// Parse, which gives those words a number in range.
void UIGoldfinger::Run(const Command& c) {
    GameMananger* gm = GameMananger::_instance.get();
    ::SaveManangr* save = ::SaveManangr::Get();
    if (!gm || !save) return;
    const std::string n = c.number ? std::to_string(*c.number) : "";
    if (c.word == "Gold") {
        gm->AddGold(*c.number, 0);
        kit::Tip("金币增加" + n);
    } else if (c.word == "Dia") {
        gm->AddDiamond(*c.number);
        kit::Tip("钻石增加" + n);
    } else if (c.word == "Invi") {
        gm->_IsInvincible = true;
        kit::Tip("开启无敌");
    } else if (c.word == "Wave") {
        save->PlayerInfo().wave = *c.number;
        kit::Tip("关卡切换到_" + n);
    } else if (c.word == "Gun") {
        ::PlayerInfo& p = save->PlayerInfo();
        // Only an owned gun is held: a gun not owned yet is given first, at level 1.
        const bool owned = std::any_of(p.weaponDatas.begin(), p.weaponDatas.end(),
                                       [&](const ClassEnum::WeaponData& w) { return w.id == *c.number; });
        // If the grant fails, HandA keeps the gun held before and no event goes out.
        if (!owned && !RewardGrant::Gun(p, *c.number)) return;
        p.HandA = *c.number;
        // HandA is set before the broadcasts, so a listener that reads it finds the new gun.
        EventManager::Broadcast(UIButtonEvent::ResetWeapon);
        EventManager::Broadcast(UIButtonEvent::FreshMainSceneGunInfo);
        kit::Tip("武器切换到_" + n);
    } else if (c.word == "Equip") {
        UiMananger::Get()->OpenUi(ClassEnum::UIType::UIEquipPanel);
    }
}

void UIGoldfinger::OK() {
    eng::InputField* field = InputField.get();
    if (!field) return;
    const Parsed p = Parse(field->text());
    if (!p.refused.empty()) {
        kit::Tip("指令无效_" + p.refused);
        return;
    }
    for (const Command& c : p.commands) Run(c);
}

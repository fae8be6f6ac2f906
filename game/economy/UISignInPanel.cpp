/*
 * Runs the daily sign-in: one award a day over a cycle of kDays, with items in place of diamonds
 * on two days of the first cycle. OnCreate loads the rows, wires the buttons and collects the
 * tiles once; OnEnable then works out through ComputeCheck whether today can still be signed. The
 * check button and the double video both end in CheckIn, and CanCheck lets only one of them
 * succeed. CheckInTime counts the days signed in the current cycle, so it is also the index of the
 * next award, and _checkInIndex becomes true when the first cycle's gun is given.
 */
#include "game/economy/UISignInPanel.h"

#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/core/DailyRules.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/GunType.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/SaveManangr.h"
#include "game/core/services/ChestLinks.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(UISignInPanel);

namespace {
using kit::Str;
constexpr float kPopInDelay = 1.5f, kPopIn = 0.3f;
const eng::Color kWhite{1, 1, 1, 1};

}  // namespace

void UISignInPanel::Fields(eng::FieldList<UISignInPanel>& f) {
    f.Add("btn_Check", &UISignInPanel::btn_Check)
        .Add("btn_Close", &UISignInPanel::btn_Close)
        .Add("_double_btn", &UISignInPanel::_double_btn)
        .Add("Content", &UISignInPanel::Content)
        .Add("_gunfireCon", &UISignInPanel::_gunfireCon)
        .Add("_double_Text", &UISignInPanel::_double_Text);
}

::PlayerInfo* UISignInPanel::Save() const {
    ::SaveManangr* s = ::SaveManangr::Get();
    // Points at the live record, so changes made through it are changes to the save.
    return s ? &s->PlayerInfo() : nullptr;
}

void UISignInPanel::OnCreate() {
    UIType = ClassEnum::UIType::UISignInPanel;
    Info();
}

void UISignInPanel::Info() {
    signInDatas = Data::SignInData();
    if (eng::Text* t = _double_Text.get()) t->text = Str(STR::Double);
    AddEeve();
    kit::Wire(btn_Check, this, kit::Tap::Guarded, [this] {
        PlayClik();
        CheckIn(1);
    });
    kit::Wire(btn_Close, this, kit::Tap::Free, [this] {
        PlayClik();
        ClosePanel();
    });
    kit::Wire(_double_btn, this, kit::Tap::Guarded, [this] {
        PlayClik();
        double_.Ask();
    });
    EventManager::AddEvent<>(UIButtonEvent::SingInDouble, this, [this] {
        // The video signs the day itself with a doubled amount; it does not add to an earlier
        // sign-in.
        if (double_.TakePayOut()) CheckIn(2);
    });
    // The tiles: in the first cycle the item tiles stand in for days 3 and 7.
    ::PlayerInfo* p = Save();
    const bool firstCycle = p && !p->_checkInIndex;
    eng::GameObject* content = Content.get();
    eng::GameObject* items = _gunfireCon.get();
    kit::Show(items, firstCycle);
    for (int i = 0; content && i < content->transform().childCount(); ++i) {
        eng::GameObject* tile = content->transform().GetChild(i)->gameObject();
        // Index of the item tile for this day, or -1 for a day that keeps its ordinary tile.
        const int item = i == kEffectDay ? 0 : (i == kGunDay ? 1 : -1);
        if (firstCycle && item >= 0 && items && item < items->transform().childCount()) {
            tile->SetActive(false);
            tile = items->transform().GetChild(item)->gameObject();
        }
        // The place in the pool is the day's index, whichever tile was chosen; InfoComponent and
        // DrawMarks rely on this.
        ItemPool.push_back(tile);
    }
    InfoComponent();
}

void UISignInPanel::InfoComponent() {
    ::PlayerInfo* p = Save();
    const bool firstCycle = p && !p->_checkInIndex;
    for (size_t i = 0; i < ItemPool.size(); ++i) {
        eng::GameObject* tile = ItemPool[i].get();
        kit::SetText(tile, "Name", DayName(static_cast<int>(i) + 1));
        // The first cycle's item tiles name what they give, not a day's diamonds they do not pay.
        std::string money = i < signInDatas.size() ? std::to_string(signInDatas[i].Num) : "";
        if (firstCycle && static_cast<int>(i) == kEffectDay) money = Str(STR::EFFECT);
        if (firstCycle && static_cast<int>(i) == kGunDay) {
            const GunData* gun = Data::GetGunRow(kGunId);
            money = gun ? GunTypeName(gun->gunType) : Str(STR::Weapon);
        }
        kit::SetText(tile, "Money", money);
    }
}

std::string UISignInPanel::DayName(int day) {
    // "Day 3" reads as English; the Chinese day word follows its number.
    const std::string n = std::to_string(day);
    return MyGame::Language == "CH" ? n + Str(STR::Day) : Str(STR::Day) + " " + n;
}

void UISignInPanel::OnEnable() {
    ComputeCheck();
}

void UISignInPanel::OnDestroy() {
    UiBasic::OnDestroy();
    EventManager::Removemag(UIButtonEvent::SingInDouble);
}

void UISignInPanel::DrawMarks() {
    ::PlayerInfo* p = Save();
    const int done = p ? p->CheckInTime : 0;
    for (int i = 0; i < static_cast<int>(ItemPool.size()); ++i) {
        eng::GameObject* tile = ItemPool[static_cast<size_t>(i)].get();
        kit::Show(tile, "Right", i < done);
        // Signed days are lit, and so is today's tile while it can be signed. With three days
        // done, tiles 0 to 2 carry the mark and tile 3 is only lit; after signing, tile 3 is
        // marked and tile 4 stays dark.
        kit::Show(tile, "Light", i < done || (CanCheck && i == done));
    }
}

void UISignInPanel::SetButtonFace(bool signedToday) {
    eng::Button* b = btn_Check.get();
    if (!b) return;
    if (auto* face = b->gameObject()->GetComponent<eng::Image>())
        face->color = signedToday ? touColor : kWhite;
    kit::SetText(b->gameObject(), "Text", Str(signedToday ? STR::CHECKED : STR::CHECKIN));
}

void UISignInPanel::ComputeCheck() {
    ::PlayerInfo* p = Save();
    eng::Button* check = btn_Check.get();
    if (!p || !check) return;
    eng::Transform& button = check->transform();
    button.SetLocalScale(eng::Vec3(0));
    // A pop-in left from an earlier opening would otherwise go on changing the scale set here.
    if (eng::Tween* t = _doubleTween.get()) t->Kill(false);
    const std::time_t now = DateText::Now();
    p->LastCheckTime = DailyRules::MarkNotAfter(p->LastCheckTime, now);
    // A new game's 1970 date, like any earlier day, leaves today to sign.
    CanCheck = DailyRules::IsNewDay(p->LastCheckTime, now);
    SetButtonFace(!CanCheck);
    kit::Show(kit::Of(_double_btn), CanCheck);
    if (!CanCheck) {
        button.SetLocalScale(eng::Vec3(kButtonScale));
    } else {
        _doubleTween =
            eng::Tweens::Scale(button, kButtonScale, kPopIn)->SetDelay(kPopInDelay)->SetUpdate(true);
        // The counter restarts only when a new day is open, so after the last sign-in the full row
        // of marks stays up for the rest of that day.
        if (p->CheckInTime >= kDays) p->CheckInTime = 0;  // the last cycle is over
    }
    DrawMarks();
}

// Gives the award first and records the day afterwards. The multiplier applies to diamonds only: a
// row of 20 pays 40 after the video, while the effect and the gun are given once either way.
void UISignInPanel::CheckIn(int multiplier) {
    if (eng::Tween* t = _doubleTween.get()) t->Kill(true);
    ::PlayerInfo* p = Save();
    // Also catches a pay-out that arrives after the day was signed with the button.
    if (!CanCheck || !p) {
        eng::Log::Error("无法签到");
        return;
    }
    const int day = p->CheckInTime;
    // The index comes from the save, so it is checked against both the cycle length and the loaded
    // rows before it is used.
    if (day < 0 || day >= kDays || day >= static_cast<int>(signInDatas.size())) {
        eng::Log::Error("UISignInPanel: no row for sign-in day " + std::to_string(day));
        return;
    }
    const bool firstCycle = !p->_checkInIndex;
    // The award panel grants the item; without it the day stays to sign, so nothing is lost.
    if (firstCycle && day == kEffectDay) {
        if (!INewItemPanel::Show(kEffectId, ClassEnum::TxAwaredType::GunFire)) return;
    } else if (firstCycle && day == kGunDay) {
        if (!INewItemPanel::Show(kGunId, ClassEnum::TxAwaredType::Gun)) return;
        // Set only after the award panel has accepted the gun; from then on both item days pay
        // diamonds.
        p->_checkInIndex = true;
    } else if (GameMananger* gm = GameMananger::_instance.get()) {
        gm->AddDiamond(multiplier * signInDatas[static_cast<size_t>(day)].Num);
    }
    p->CheckInTime += 1;
    // This date is what ComputeCheck compares with the clock, so it closes today on the next
    // opening as well.
    p->LastCheckTime = DateText::Format(DateText::Now());
    SaveManangr::SaveSoon();
    CanCheck = false;
    SetButtonFace(true);
    // A sign-in through the video can come before the button has popped in, so its full size is
    // set here.
    if (eng::Button* b = btn_Check.get()) b->transform().SetLocalScale(eng::Vec3(kButtonScale));
    CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::DailyCheck, {});
    kit::Show(kit::Of(_double_btn), false);
    DrawMarks();
}

void UISignInPanel::ClosePanel() {
    // Stops a pop-in still waiting out its delay; ComputeCheck starts a new one on the next enable
    // if the day is still open.
    if (eng::Tween* t = _doubleTween.get()) t->Kill(false);
    Close();
}

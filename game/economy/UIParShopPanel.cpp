/*
 * Lists the muzzle effects and lets the player unlock, equip and preview them. Info builds one row
 * per effect from a template, then selects the equipped one through Click. Click decides from
 * ownership and the table row what the action button means, SetAction stores that, and ComputeBuy
 * later carries it out. Rows are held by index from 0 while effect ids start at 1, so saved lists,
 * table rows and particle systems are read at id - 1. nowSelect ties the side panel, the button
 * and the preview to one row.
 */
#include "game/economy/UIParShopPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/RectLayout.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/ResourceMananger.h"
#include "game/core/SaveManangr.h"
#include "game/core/UIEventListener.h"
#include "game/core/UiMananger.h"

EW_COMPONENT(UIParShopPanel);

namespace {
constexpr float kTypeIconScale = 1.44f;
constexpr double kScrollDelay = 0.02;

}  // namespace

void UIParShopPanel::Fields(eng::FieldList<UIParShopPanel>& f) {
    EW_FIELDS(f, UIParShopPanel, image_Light, image_Hand, image_Type, btn_Close, btn_Buy, text_Money,
              text_Button, text_Info, Item, Content, ParObj, sprites);
}

void UIParShopPanel::OnCreate() {
    UIType = ClassEnum::UIType::UIParShopPanel;
    Info();
}

void UIParShopPanel::OnEnable() {
    // Enabling can come before the list is built or when building stopped early, and then there is
    // no row to preview or scroll to. On later showings this restarts the preview for the row
    // still selected.
    if (!built_ || nowSelect < 0) return;
    StartPreview();
    ScrollToSelection();
}

// Turns an id that starts at 1 into a table position: id 1 reads entry 0. An id of 0 or one past
// the table gives null, which callers have to check.
const ParticleData* UIParShopPanel::Row(int id) const {
    const auto& rows = Data::ParticleData();
    return id >= 1 && static_cast<size_t>(id) <= rows.size() ? &rows[static_cast<size_t>(id - 1)] : nullptr;
}

// Does no range check of its own. It relies on Info having grown the list to kEffects entries and
// on ids from 1 to kEffects.
bool UIParShopPanel::Owned(int id) const {
    return playerInfo->ParticleUnlock[static_cast<size_t>(id - 1)] == 1;
}

void UIParShopPanel::Info() {
    playerInfo = &SaveManangr::Get()->PlayerInfo();
    // A save with shorter lists is padded with zeros, meaning not owned and no videos watched,
    // while existing entries stay. This has to come before the first Owned call below.
    for (auto* list : {&playerInfo->ParticleUnlock, &playerInfo->ParticleNowTarget})
        if (list->size() < static_cast<size_t>(kEffects)) list->resize(kEffects, 0);
    kit::Wire(btn_Close, this, kit::Tap::Free, [this] { ClosePanel(); });
    kit::Wire(btn_Buy, this, kit::Tap::Guarded, [this] { ComputeBuy(); });
    AddEeve();
    eng::GameObject* tpl = Item.get();
    eng::GameObject* content = Content.get();
    // Leaving here keeps built_ false and nowSelect at -1, so OnEnable and the button actions that
    // need a row do nothing.
    if (!tpl || !content) {
        eng::Log::Error("UIParShopPanel: no row template or list");
        return;
    }
    for (int id = 1; id <= kEffects; ++id) {
        eng::GameObject* o = eng::Instantiate(tpl, content, false);
        o->SetActive(true);
        o->name = std::to_string(id);
        // The listener passes on the tapped object and Click looks its row up, so no pointer into
        // particleObjs is held while the vector is still growing.
        UIEventListener::Get(o)->OnClick += [this](eng::GameObject* tapped) {
            Click(tapped);
            kit::Play(DBMusic::Clik);
        };
        ParticleObj row;
        row.Id = id;
        row.obj = o;
        row.Select = kit::Object(o, "Select");
        row.Bottom = kit::Object(o, "NameBg");
        row.text_Content = kit::Get<eng::Text>(o, "NameBg/Text");
        row.right = kit::Object(o, "Right");
        row.unlockObj = kit::Object(o, "Unlock");
        row.image_Sprite = kit::Get<eng::Image>(o, "Image");
        if (eng::Image* icon = row.image_Sprite.get()) icon->sprite = ResourceMananger::GetParShopSprites(id);
        const bool owned = Owned(id);
        ShowName(row);
        kit::Show(row.Bottom, owned);
        kit::Show(row.unlockObj, !owned);
        kit::Show(row.right, id == playerInfo->ParticleIndex);
        kit::Show(row.Select, false);
        particleObjs.push_back(row);
    }
    // The template is hidden only after the copies are made; each copy was switched on by itself.
    tpl->SetActive(false);
    // Systems are collected in child order, and Preview plays the one at id - 1, so the children
    // must stand in the order of the effect ids. A child without the component still takes up its
    // place.
    if (eng::GameObject* holder = ParObj.get())
        for (int i = 0; i < holder->transform().childCount(); ++i)
            particleSystems.emplace_back(
                holder->transform().GetChild(i)->gameObject()->GetComponent<eng::ParticleSystem>());
    built_ = true;
    const int equipped = playerInfo->ParticleIndex;
    // Equipped effect 7 selects index 6; 0, which means nothing equipped, or an id out of range
    // selects the first row.
    const int first = equipped >= 1 && equipped <= kEffects ? equipped - 1 : 0;
    Click(particleObjs[static_cast<size_t>(first)].obj.get());
    ScrollToSelection();
}

void UIParShopPanel::AddEeve() {
    EventManager::AddEvent(UIButtonEvent::ParShopVideo, this, [this] {
        if (video_.TakePayOut()) VideoCallBack(video_.subject());
    });
}

void UIParShopPanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::ParShopVideo);
}

// Sets the meaning and the caption together, so the button cannot say one thing and do another.
void UIParShopPanel::SetAction(Action a) {
    action = a;
    STR caption = STR::Video;
    switch (a) {
        case Action::Buy:
            caption = STR::BUY;
            break;
        case Action::Equip:
            caption = STR::Equip;
            break;
        case Action::Unload:
            caption = STR::Unload;
            break;
        case Action::Video:
            caption = STR::Video;
            break;
        case Action::SignIn:
            caption = STR::Sign_Get;
            break;
    }
    kit::SetText(text_Button, kit::Str(caption));
}

// Unlocks and saves the effect and updates its list row only. It leaves the side panel alone,
// which lets VideoCallBack use it for a row the player has moved away from.
void UIParShopPanel::MarkOwned(ParticleObj& row) {
    playerInfo->ParticleUnlock[static_cast<size_t>(row.Id - 1)] = 1;
    SaveManangr::SaveSoon();
    ShowName(row);
    kit::Show(row.Bottom, true);
    kit::Show(row.unlockObj, false);
}

void UIParShopPanel::ShowName(ParticleObj& row) {
    kit::SetText(row.text_Content, kit::Str(STR::AlreadyOwned));
}

// For the selected row only, as it also changes the side panel: the price goes away and the button
// turns to Equip.
void UIParShopPanel::ShowOwned(ParticleObj& row) {
    MarkOwned(row);
    kit::Show(text_Money, false);
    kit::Show(image_Type, false);
    SetAction(Action::Equip);
}

void UIParShopPanel::Click(eng::GameObject* tapped) {
    auto it = std::find_if(particleObjs.begin(), particleObjs.end(),
                           [tapped](const ParticleObj& r) { return r.obj.get() == tapped; });
    if (it == particleObjs.end()) return;
    // The old row must lose its mark before nowSelect is overwritten, as its index is known only
    // from there.
    if (nowSelect >= 0) kit::Show(particleObjs[static_cast<size_t>(nowSelect)].Select, false);
    nowSelect = static_cast<int>(it - particleObjs.begin());
    ParticleObj& row = *it;
    kit::Show(row.Select, true);
    const ParticleData* data = Row(row.Id);
    if (Owned(row.Id)) {
        kit::Show(text_Money, false);
        kit::Show(image_Type, false);
        SetAction(row.Id == playerInfo->ParticleIndex ? Action::Unload : Action::Equip);
    } else {
        kit::SetText(text_Money, "");
        // Any type other than gold or diamonds is treated as earned by videos in the branch
        // further down.
        const bool bought = data && (data->Type == "Gold" || data->Type == "Diamond");
        if (row.Id == kSignInEffect) {
            SetAction(Action::SignIn);
        } else if (bought) {
            kit::SetText(text_Money, "X " + std::to_string(data->Target));
            if (eng::Image* img = image_Type.get(); img && sprites.size() >= 3)
                img->sprite = sprites[data->Type == "Gold" ? 0 : 1];
            SetAction(Action::Buy);
        } else if (data) {
            if (eng::Image* img = image_Type.get(); img && sprites.size() >= 3) img->sprite = sprites[2];
            const int watched = playerInfo->ParticleNowTarget[static_cast<size_t>(row.Id - 1)];
            kit::SetText(text_Money,
                         "(" + std::to_string(watched) + "/" + std::to_string(data->Target) + ")");
            SetAction(Action::Video);
            // An effect whose count already meets its target is unlocked on selection, for example
            // 3 watched of 3. Without this it would still ask for one more video.
            if (watched >= data->Target) ShowOwned(row);
        }
        // Read after the branches above, since ShowOwned may just have unlocked the row and shown
        // its name strip. In that case the price and icon must stay hidden.
        const bool nameShown = kit::Shown(row.Bottom);
        kit::Show(text_Money, !nameShown);
        kit::Show(image_Type, !nameShown);
        // The size is first set back to the sprite's own and then enlarged, so the factor does not
        // pile up from tap to tap: a width of 50 becomes 72 each time.
        if (eng::Image* img = image_Type.get(); img && img->SetNativeSize()) {
            eng::RectData& r = img->transform().EnsureRect();
            r.sizeDelta *= kTypeIconScale;
        }
    }
    if (data) kit::SetText(text_Info, kit::Str(STR::Damage) + " + " + std::to_string(data->Power) + "%");
    // Must follow the block above, which shows the icon for every row not owned; the sign-in
    // effect has no price to picture.
    if (row.Id == kSignInEffect) kit::Show(image_Type, false);
    StartPreview();
}

void UIParShopPanel::ComputeBuy() {
    switch (action) {
        case Action::Buy:
            return Buy();
        case Action::Equip:
            return Equip();
        case Action::Unload:
            return Unload();
        case Action::Video:
            // The row index goes along with the request and comes back as the offer's subject, so
            // the video counts for this row even if another is selected by then.
            video_.Ask(nowSelect);
            return;
        case Action::SignIn:
            UiMananger::Get()->OpenUi(ClassEnum::UIType::UISignInPanel);
            return Close();
    }
}

void UIParShopPanel::Buy() {
    if (nowSelect < 0) return;
    const ParticleData* data = Row(particleObjs[static_cast<size_t>(nowSelect)].Id);
    GameMananger* gm = kit::GM();
    if (!data || !gm) return;
    if (data->Type == "Diamond") {
        // Checked before anything is taken. A price of 500 is refused at 499 and accepted at
        // exactly 500, and a refusal leaves currency and ownership unchanged.
        if (playerInfo->diamond < data->Target) return kit::Tip(STR::TiP_DiamondNotEnough);
        gm->AddDiamond(-data->Target);
    } else if (data->Type == "Gold") {
        if (playerInfo->gold < data->Target) return kit::Tip(STR::Tip_MoneyNotEnough);
        gm->AddGold(-data->Target, 0);
    } else {
        return;
    }
    // Ownership comes first because ShowOwned sets the button to Equip; Equip then turns it to
    // Unload, matching the effect now in use.
    BuyComplete();
    Equip();
}

void UIParShopPanel::BuyComplete() {
    if (nowSelect >= 0) ShowOwned(particleObjs[static_cast<size_t>(nowSelect)]);
}

void UIParShopPanel::Equip() {
    if (nowSelect < 0) return;
    ParticleObj& row = particleObjs[static_cast<size_t>(nowSelect)];
    playerInfo->ParticleIndex = row.Id;
    SaveManangr::SaveSoon();
    // Only one effect can be equipped, so every tick is cleared before the new one is shown,
    // without having to know which row had it.
    for (ParticleObj& r : particleObjs) kit::Show(r.right, false);
    kit::Show(row.right, true);
    SetAction(Action::Unload);
    kit::Play(DBMusic::CutGun);
}

void UIParShopPanel::Unload() {
    if (nowSelect < 0) return;
    // No effect has id 0, so after this no row matches as equipped.
    playerInfo->ParticleIndex = 0;
    SaveManangr::SaveSoon();
    SetAction(Action::Equip);
    kit::Show(particleObjs[static_cast<size_t>(nowSelect)].right, false);
    kit::Play(DBMusic::Unlock);
}

void UIParShopPanel::VideoCallBack(int index) {
    if (index < 0 || static_cast<size_t>(index) >= particleObjs.size()) return;
    ParticleObj& row = particleObjs[static_cast<size_t>(index)];
    const ParticleData* data = Row(row.Id);
    // A pay-out for an effect already owned is dropped without raising its count.
    if (!data || Owned(row.Id)) return;
    int& watched = playerInfo->ParticleNowTarget[static_cast<size_t>(row.Id - 1)];
    watched += 1;
    SaveManangr::SaveSoon();
    // The side panel shows another effect once the player has moved on.
    const bool shown = index == nowSelect;
    if (shown)
        kit::SetText(text_Money, "(" + std::to_string(watched) + "/" + std::to_string(data->Target) + ")");
    // With a target of 3, the first two videos only store progress and the third goes on to
    // unlock.
    if (watched < data->Target) return;
    // Equipping here would act on nowSelect, which is a different row, so the effect is only
    // marked as owned.
    if (!shown) return MarkOwned(row);
    ShowOwned(row);
    Equip();
}

void UIParShopPanel::ClosePanel() {
    Close();
}

// ---- the list's place and the preview ----

float UIParShopPanel::ScrollTarget(int index, float contentHeight) {
    // A list shorter than its view does not scroll at all.
    return std::max(0.0f, std::min(static_cast<float>(index) * kRowHeight, contentHeight - kViewHeight));
}

void UIParShopPanel::ScrollToSelection() {
    const int index = nowSelect;
    // The index is fixed now, but the content's height is read when the delayed call runs. With a
    // height of 4600, index 10 scrolls to 2000, while index 22 would want 4400 and is held at 4600
    // - 940 = 3660.
    eng::Tweens::DelayedCall(static_cast<float>(kScrollDelay), [this, index] {
        eng::GameObject* content = Content.get();
        if (!content) return;
        eng::Transform& t = content->transform();
        eng::RectLayout::SetAnchoredPositionY(t, ScrollTarget(index, eng::RectLayout::Size(t).y));
    })->SetTarget(this);
}

void UIParShopPanel::StartPreview() {
    // Ends the running preview first, so two loops never fire at once and the previous effect
    // stops playing.
    StopPreview();
    StartRoutine("Preview", Preview());
}

void UIParShopPanel::StopPreview() {
    StopRoutine("Preview");
    // The routine can be stopped between showing and hiding the hand, so both images are hidden
    // here too.
    kit::Show(image_Hand, false);
    kit::Show(image_Light, false);
    for (auto& ps : particleSystems)
        if (eng::ParticleSystem* p = ps.get()) p->Stop();
}

eng::Routine UIParShopPanel::Preview() {
    // Read once per run. A new selection reaches the preview because Click starts it again.
    const size_t effect =
        nowSelect >= 0 ? static_cast<size_t>(particleObjs[static_cast<size_t>(nowSelect)].Id - 1) : 0;
    co_await eng::Wait::Seconds(0.1);
    // Runs until StopPreview ends it: three shots of 0.08 seconds each, then a pause of 2 seconds.
    while (true) {
        for (int shot = 0; shot < 3; ++shot) {
            co_await eng::Wait::Seconds(0.04);
            kit::Show(image_Hand, true);
            kit::Show(image_Light, true);
            if (effect < particleSystems.size())
                if (eng::ParticleSystem* p = particleSystems[effect].get()) p->Play();
            kit::Play(DBMusic::BulletFly);
            co_await eng::Wait::Seconds(0.04);
            kit::Show(image_Hand, false);
            kit::Show(image_Light, false);
        }
        co_await eng::Wait::Seconds(2);
    }
}

/*
 * Shows one gun with its figures and price, and sells it for gold. Active picks up the id the game
 * manager holds and ShowGun fills the texts from the data table. ShowGun also keeps the id and
 * price in members, and Buy works from these, so what is charged is what was displayed.
 */
#include "game/arsenal/UIUnlockPanel.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/AudioMananger.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/RegistrySprites.h"
#include "game/core/ResourceMananger.h"
#include "game/core/SaveManangr.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(UIUnlockPanel);

namespace {
using kit::SetText;
// The shortest text that reads back as the same float ("13.44", "283.4").
bool Owns(const ::PlayerInfo& p, int id) {
    return std::any_of(p.weaponDatas.begin(), p.weaponDatas.end(),
                       [id](const auto& w) { return w.id == id; });
}
}  // namespace

void UIUnlockPanel::Fields(eng::FieldList<UIUnlockPanel>& f) {
    EW_FIELDS(f, UIUnlockPanel, btn_Close, btn_Yes, text_Name, text_Size, text_Damage, text_Money,
              image_Weapon, LightPar);
}

void UIUnlockPanel::OnCreate() {
    UIType = ClassEnum::UIType::UIUnlockPanel;
}

void UIUnlockPanel::OnStart() {
    playerInfo = &SaveManangr::Get()->PlayerInfo();
    kit::Wire(kit::Get<eng::Button>(btn_Yes.get(), ""), this, kit::Tap::Guarded, [this] { Buy(); });
    kit::Wire(kit::Get<eng::Button>(btn_Close.get(), ""), this, kit::Tap::Free, [this] { PanelClose(); });
}

void UIUnlockPanel::Active() {
    UiBasic::Active();
    const GameMananger* gm = GameMananger::_instance.get();
    const int wanted = gm ? gm->UnlockIndexEquip : 0;
    // Redraws only for a different gun. A failed lookup leaves id unchanged, so the next
    // activation tries that gun again.
    if (wanted != id) ShowGun(wanted);
    if (eng::ParticleSystem* p = LightPar.get()) p->Play();
}

void UIUnlockPanel::ShowGun(int gunId) {
    const ::GunData* row = Data::GetGunRow(gunId);
    if (!row) return;  // logged by the lookup; the panel keeps what it showed
    id = gunId;
    RegistrySprites::Put(image_Weapon.get(), ResourceMananger::GetWeaponIconSprite(row->gunType));
    SetText(text_Name, row->HeroesName);
    SetText(text_Size, std::to_string(row->BulletCount));
    SetText(text_Damage, kit::General(row->Damage));
    money = row->Unlock;
    SetText(text_Money, std::to_string(money));
}

void UIUnlockPanel::Buy() {
    PlayClik();
    if (!playerInfo) playerInfo = &SaveManangr::Get()->PlayerInfo();
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm || id == 0) return;
    // Paying twice for one gun, or for a gun the panel could not show, would take gold for nothing.
    if (Owns(*playerInfo, id)) {
        eng::Log::Error("UIUnlockPanel: gun " + std::to_string(id) + " is owned already");
        Close();
        return;
    }
    // Gold equal to the price is enough: 500 gold buys a gun for 500 and leaves 0. When it falls
    // short, the panel stays open behind the tip.
    if (playerInfo->gold < money) {
        gm->ShowTips(MyGame::GetStrLanguage(STR::Tip_MoneyNotEnough));
        return;
    }
    // Payment and gun both go in before the manual save, so the two are stored together. The
    // broadcast follows, so its listeners run after the purchase is complete.
    gm->AddGold(-money, 0);
    gm->AddGun(CardTypeData{.count = 0, .awaredType = ClassEnum::AwaredType::Weapon, .id = id}, false, false,
               false);
    if (SaveManangr* s = SaveManangr::Get()) s->ManualSave();
    EventManager::Broadcast(UIButtonEvent::BuyGuns, id);
    if (ILogServer* server = CoreServices::LogServerManager()) server->LogStringEvent("解锁枪", "");
    Close();
}

void UIUnlockPanel::PanelClose() {
    PlayClik();
    Close();
}

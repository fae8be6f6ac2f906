// The hub's panel openers and the two sub-panels that slide in over it.
#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/UiMananger.h"
#include "game/core/services/CoreServices.h"
#include "game/hub/UiMainPanel.h"

namespace {
using ClassEnum::UIType;
using kit::GM;
using kit::Show;

constexpr int kAdDiamondAmount = 40;
constexpr float kMove = 0.2f;   // every slide move
constexpr float kLater = 0.1f;  // the second group of moves starts this much later

void Open(UIType t) {
    UiMananger::Get()->OpenUi(t);
}

void Track(AttributionEventType id, bool withDes) {
    IAttributionLink::Pairs pairs;
    if (withDes) {
        const EventData* row = Data::GetEventData(id);
        pairs.push_back({"id", row ? row->Des : ""});
    }
    CoreServices::Attribution().TrackAttributionEvent(id, pairs);
}

void LogEntry(const char* name) {
    if (ILogServer* server = CoreServices::LogServerManager()) server->LogStringEvent(name, "");
}

// A move of a side block to the world place of its marker.
eng::Tween* MoveTo(const eng::Ref<eng::GameObject>& block, const eng::Ref<eng::GameObject>& marker) {
    eng::GameObject* b = block.get();
    eng::GameObject* m = marker.get();
    if (!b || !m) return nullptr;
    return eng::Tweens::Move(b->transform(), m->transform().position(), kMove)->SetTarget(b);
}

void Insert(eng::Sequence* seq, float at, eng::Tween* t) {
    if (t) seq->Insert(at, t);
}
}  // namespace

void HubBase::Setting() {
    Open(UIType::UISettingPanel);
}

void UiMainPanel::BuildGunClick() {
    Track(AttributionEventType::BuildGunBtn, true);
    Open(UIType::UIBuildGunPanel);
}

void UiMainPanel::DiceClick() {
    Open(UIType::UIDicePanel);
    Track(AttributionEventType::DictButton, true);
}

void HubBase::PrizePanel() {
    LogEntry("转盘入口");
    Track(AttributionEventType::PrizeButton, false);
    Open(UIType::UIPrizePanel);
}

void HubBase::MissionPanel() {
    LogEntry("任务入口");
    Track(AttributionEventType::TaskButton, false);
    Open(UIType::UITaskPanel);
}

void HubBase::SignInPanel() {
    Open(UIType::UISignInPanel);
}

void HubBase::ParShopPanel() {
    if (GameMananger* gm = GM()) gm->ShowParRed = false;
    Open(UIType::UIParShopPanel);
}

void UiMainPanel::AddGold() {
    FreshGold();
    OpenStore();
}

void UiMainPanel::AddDiamond() {
    FreshDiamond();
    OpenStore();
}

void UiMainPanel::OpenStore() {
    Open(UIType::UIPurchasePanel);
}

void UiMainPanel::OpenRank() {
    // The rank card shows the local board's record, and opens that board.
    Open(UIType::RankPanel);
}

void UiMainPanel::AddDiamondDown() {
    PlayClik();
    // Without an advertising object the button only clicks.
    if (!CoreServices::AdManager()) return;
    adDiamond_.Ask();
}

void UiMainPanel::GetDiamondCallBack() {
    if (!adDiamond_.TakePayOut()) return;
    if (GameMananger* gm = GM()) gm->AddDiamond(kAdDiamondAmount);
}

void UiMainPanel::ShowBox() {
    if (GameMananger* gm = GM()) gm->boxID = 0;
}

// ---- slides ----

void UiMainPanel::SlideSubPanel(eng::GameObject* panel, Slide how) {
    if (!panel) {
        eng::Log::Error("UiMainPanel: a sub-panel is missing from the hub's layout");
        return;
    }
    // A slide still running (only code can ask while the mask is up) ends first.
    if (eng::Tween* running = slide_.get(); running && running->IsActive()) running->Complete();
    const bool open = how == Slide::Open;
    Show(Mask, true);
    Show(BuildGun, !open);
    Show(Dice, !open);
    Show(zhuanpan, !open);
    if (open)
        if (auto* sub = panel->GetComponent<IHubSubPanel>()) sub->FreshInfo();
    eng::Transform& pt = panel->transform();
    const float outY = -eng::RectLayout::Size(pt).y;
    eng::Sequence* seq = eng::Tweens::NewSequence();
    seq->SetTarget(this);
    // Opening: the side blocks leave first and the panel rises; hiding: the panel drops first.
    const float blocks = open ? 0 : kLater;
    Insert(seq, blocks, MoveTo(btnUpgrade, open ? UpgradeBtnPosTarget : UpgradeBtnPosOri));
    Insert(seq, blocks, MoveTo(btnStore, open ? GetGunBtnPosTarget : GetGunBtnPosOri));
    Insert(seq, blocks, MoveTo(ADDDiamondDown, open ? DiamondBtnPosTarget : DiamondBtnPosOri));
    Insert(seq, kLater, MoveTo(GoStartBtn, open ? StratBtnPosTarget : StratBtnPosOri));
    Insert(seq, open ? kLater : 0,
           eng::UiTweens::AnchorPosY(pt, open ? 0.0f : outY, kMove)->SetTarget(panel));
    eng::Ref<eng::GameObject> mask = Mask;
    seq->OnComplete([mask] { Show(mask, false); });
    slide_ = seq;
}

void UiMainPanel::OpenGetGun() {
    SlideSubPanel(GetGunMgr.get(), Slide::Open);
}

void UiMainPanel::OpenUpgrade() {
    SlideSubPanel(UpgradeMgr.get(), Slide::Open);
}

void UiMainPanel::HideGetGun() {
    ComputeRedPoint();
    SetGunInfo();
    SlideSubPanel(GetGunMgr.get(), Slide::Hide);
}

void UiMainPanel::HideUpgrade() {
    SlideSubPanel(UpgradeMgr.get(), Slide::Hide);
}

/*
 * Settles a finished battle and pays for it. StartUp fixes the result, the factors and the task
 * counters, then the title tween ends by calling TextShow, which turns kills and headshots into
 * moneynum and diamond and brings in the buttons. The collect button and the video pay-out both
 * end in GetAwared, which adds those amounts to the save record and sets paid_. Quitting early
 * takes the same path without the tween. The order matters: GetAwared drops the record pointer, so
 * whatever needs the record must run before it.
 */
#include "game/economy/UIBalancePanel.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "game/core/AudioMananger.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/Saturating.h"
#include "game/core/SaveManangr.h"
#include "game/core/UIEventListener.h"
#include "game/core/UiMananger.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(UIBalancePanel);

namespace {
using kit::AdPlayer;
using kit::Play;
using kit::SetText;
using kit::Show;
using kit::Tip;
constexpr int kGoldKind = 4;          // equipment kind of the gold items (ids 17..20)
constexpr int kRewardGun = 8;         // the gun whose fragments the milestone levels fill
constexpr int kRewardGunCount = 5;    // fragments it is given there
constexpr int kDefaultInterWave = 4;  // interstitials from the level after this one

// What a level without a table row pays: no level gold, no kill pay.
const SceneData& NoLevelRow() {
    // Built on first use and kept for the rest of the run, so sceneData can point at it without
    // owning it.
    static const SceneData row = [] {
        SceneData r;
        r.Gold = 0;
        r.GameType = ClassEnum::GameNpcType::One;
        return r;
    }();
    return row;
}

// The general numeric form of a single-precision value: up to seven
// significant digits, no trailing zeros ("30", "12.5").

// The general numeric form of a single-precision value: up to seven
// significant digits, no trailing zeros ("30", "12.5").
std::string General(float v) {
    char buf[32];
    // From ten million up this form turns scientific: 10000000 comes out as 1e+07.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}
}  // namespace

void UIBalancePanel::Fields(eng::FieldList<UIBalancePanel>& f) {
    EW_FIELDS(f, UIBalancePanel, WinPanel, LosePanel, victory, Failure, _infoBgTran, _buttonConTran,
              _doubleButton, _GetHomeButotn, btn_Get, btn_DoubleGet, text_Kill, text_Head, text_AddKillMoney,
              text_AddHeadMoney, text_VirMoney, text_MoneyToTal, text_DiamondTotal, text_Windiamond,
              go_WinDiamond, resultEffect);
}

void UIBalancePanel::OnCreate() {
    UIType = ClassEnum::UIType::UIBalancePanel;
    // Flattened to zero height here; TitleAnimation later scales Y back to 1, which is what opens
    // the block.
    if (eng::GameObject* info = _infoBgTran.get()) info->transform().SetLocalScale(eng::Vec3(1, 0, 1));
    for (const auto* b : {&_doubleButton, &_GetHomeButotn})
        if (eng::GameObject* o = b->get()) {
            // Both buttons start at zero size and inactive. TextShow activates the double button,
            // ButtonsIn activates the home button, and ButtonsIn grows each to full size.
            o->transform().SetLocalScale(eng::Vec3(0));
            o->SetActive(false);
        }
    Show(_buttonConTran, false);
    kit::Wire(btn_Get, this, kit::Tap::Guarded, [this] { OnceGet(); });
    kit::Wire(btn_DoubleGet, this, kit::Tap::Guarded, [this] { ShowBalanceAd(); });
    AddEeve();
}

void UIBalancePanel::AddEeve() {
    EventManager::AddEvent<int>(UIButtonEvent::BalanceMultiAward, this,
                                [this](int times) { GetMultiAward(times); });
}

void UIBalancePanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::BalanceMultiAward);
}

void UIBalancePanel::OnStart() {
    StartUp();
}

void UIBalancePanel::OnAppQuit() {
    // A null record means StartUp found no game manager, so there is no result to pay.
    if (paid_ || !playerInfo) return;
    // Closed before the figures came up: they are worked out as they would have been shown.
    if (!shown_) TextShow(goldFactor_);
    // TextShow has to come before this: until it runs, moneynum holds only the level gold and
    // diamond is 0.
    GetAwared(1);
    // No frame follows a quit for the usual save to happen in.
    if (SaveManangr* s = SaveManangr::Get()) s->SetPlayerInfo();
}

void UIBalancePanel::GetEquipInfo() {
    // Used as a fraction, not a percentage: TextShow multiplies by 1 plus this, so 0.5 pays half
    // as much again.
    goldEquipAdd = CoreServices::Arsenal().EquipKindTotal(kGoldKind);
}

float UIBalancePanel::HeroGoldFactor() const {
    GameMananger* gm = GameMananger::_instance.get();
    float c = 1;
    if (!gm || gm->gameType != ClassEnum::GameType::Hero) return c;
    int percent = 0, picks = 0;
    // Picks add up rather than compound: 20 percent picked 3 times gives 1 + 0.2 * 3 = 1.6.
    if (CoreServices::HeroChain().GoldSkill(percent, picks))
        c += static_cast<float>(percent) / 100.0f * static_cast<float>(picks);
    return c;
}

void UIBalancePanel::ReportStageEnd() const {
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm || !playerInfo) return;
    const int level = gm->_isselectWave;
    const bool normal = gm->gameType == ClassEnum::GameType::Start;
    // A start time of zero or less counts as not recorded and reports 0 seconds.
    const long seconds = gm->startgametime > 0 ? static_cast<long>(DateText::Now() - gm->startgametime) : 0;
    // The id is a mode label joined to the level; modes other than Start share the second label.
    // For level 5, next_stage_id is 6 after a win and stays 5 after a loss.
    CoreServices::Attribution().TrackAttributionEvent(
        AttributionEventType::stage_end,
        {{"id", std::string(normal ? "简单" : "困难") + std::to_string(level)},
         {"next_stage_id", std::to_string(won_ ? level + 1 : level)},
         {"time", std::to_string(seconds)},
         {"result", won_ ? "3" : "0"},
         {"type", playerInfo->AB}});
}

// The order here is fixed: ReportStageEnd reads playerInfo and won_, and TitleAnimation copies
// goldFactor_, so all three are set before those calls.
void UIBalancePanel::StartUp() {
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm) {
        eng::Log::Error("UIBalancePanel: no game manager; nothing to settle");
        return;
    }
    playerInfo = &SaveManangr::Get()->PlayerInfo();
    ::PlayerInfo& p = *playerInfo;
    won_ = gm->IsFailure;  // true when the battle was won
    sceneData = Data::GetSceneData(p.wave - 1);
    if (!sceneData) {
        eng::Log::Error("UIBalancePanel: no level row " + std::to_string(p.wave - 1) +
                        "; it pays no level gold");
        // sceneData must not stay null: TextShow returns at once on null, and the buttons that
        // lead off this screen would not appear.
        sceneData = &NoLevelRow();
    }
    DiffData = Data::GetDiffData(1);
    // Despite its name, headCount carries the kill count as well as the headshots. The panel keeps
    // its own copy, which GetAwared clears.
    gameData = gm->headCount;

    GetEquipInfo();
    if (p.wave > 10) p._wavecount = SaturatingAdd(p._wavecount, 1);
    goldFactor_ = HeroGoldFactor();
    ReportStageEnd();

    ILogServer* server = CoreServices::LogServerManager();
    if (won_) {
        Play(DBMusic::Victory);
        Show(WinPanel, true);
        Show(LosePanel, false);
        moneynum = sceneData->Gold;
        // True wins are counted in HardNum, and Hard wins in no counter of their own;
        // CompleteLevelNum below goes up in all four modes.
        switch (gm->gameType) {
            case ClassEnum::GameType::Start:
                p.NormalNum = SaturatingAdd(p.NormalNum, 1);
                break;
            case ClassEnum::GameType::Hero:
                p.HeroNum = SaturatingAdd(p.HeroNum, 1);
                break;
            case ClassEnum::GameType::True:
                p.HardNum = SaturatingAdd(p.HardNum, 1);
                break;
            case ClassEnum::GameType::Hard:
                break;
        }
        p.CompleteLevelNum = SaturatingAdd(p.CompleteLevelNum, 1);
        // Set on multiples of 7 and cleared on other waves: 14 sets it, 15 clears it. Once
        // HaveMark is set, this screen leaves the flag alone.
        if (!p.HaveMark) gm->NeedToShowThanks = p.wave % 7 == 0;
        // The limit is tested before the step, so the result can pass it by less than one step:
        // with a limit of 10 and a step of 3, 9 becomes 12 and then stays.
        if (DiffData && gm->InitDiff < DiffData->ALimit) gm->InitDiff += DiffData->Add;
        if (server) server->LogMissionPassEvent("关卡" + std::to_string(p.wave - 1), 3);
        // The count is assigned, not added to, and only if the record already has an entry for
        // this gun.
        if (p.wave == 50 || p.wave == 70 || p.wave == 90 || p.wave == 110)
            for (auto& w : p.weaponDatas)
                if (w.id == kRewardGun) w.count = kRewardGunCount;
        TitleAnimation(victory.get());
    } else {
        Play(DBMusic::Failure);
        Show(WinPanel, false);
        Show(LosePanel, true);
        moneynum = 0;
        if (DiffData) {
            // The step down is followed by a clamp to the floor: with a floor of 5 and a step of
            // 3, 6 drops to 3 and is lifted back to 5.
            if (gm->InitDiff > DiffData->RLimit) gm->InitDiff -= DiffData->Reduce;
            if (gm->InitDiff <= DiffData->RLimit) gm->InitDiff = DiffData->RLimit;
        }
        if (!p.HaveMark) gm->NeedToShowThanks = false;
        if (server) server->LogMissionPassEvent("关卡" + std::to_string(p.wave), 0);
        TitleAnimation(Failure.get());
    }
    if (!DiffData) eng::Log::Error("UIBalancePanel: no difficulty row 1; the difficulty stays");
    if (eng::ParticleSystem* fx = resultEffect.get()) fx->Play();
    // Runs after a loss as well as a win, but only in Start mode and from wave 4 on.
    if (gm->gameType == ClassEnum::GameType::Start && p.wave > 3) CoreServices::Arsenal().AddUpWave();
}

void UIBalancePanel::TitleAnimation(eng::Image* title) {
    // The title swells for 0.2 s and settles for 0.1 s, then the figures block opens for 0.3 s, so
    // TextShow runs about 0.6 s in. A missing title or block only shortens the wait; the callback
    // is appended either way.
    eng::Sequence* seq = eng::Tweens::NewSequence();
    if (title) {
        eng::Transform& t = title->transform();
        t.SetLocalScale(eng::Vec3(0));
        seq->Append(eng::Tweens::Scale(t, 1.44f, 0.2f)->SetEase(eng::Ease::Linear));
        seq->Append(eng::Tweens::Scale(t, 1.0f, 0.1f)->SetEase(eng::Ease::Linear));
    }
    if (eng::GameObject* info = _infoBgTran.get())
        seq->Append(eng::Tweens::ScaleY(info->transform(), 1, 0.3f));
    const float c = goldFactor_;
    seq->AppendCallback([this, c] { TextShow(c); });
    seq->SetTarget(this);
}

void UIBalancePanel::TextShow(float count) {
    if (!playerInfo || !sceneData) return;  // already paid, or nothing to settle
    ::PlayerInfo& p = *playerInfo;
    Show(_buttonConTran, true);
    const int k = gameData.killCount;
    const int h = gameData.headCount;
    SetText(text_Kill, std::to_string(k));
    SetText(text_Head, std::to_string(h));
    // With 12 kills, 3 headshots and a factor of 1.5 the two lines read 180 and 90. The talent and
    // equipment bonuses are not in them; they enter only the total.
    const float killGold = static_cast<float>(10 * k) * count;
    const float headGold = static_cast<float>(20 * h) * count;
    SetText(text_AddKillMoney, "+ " + General(killGold));
    SetText(text_AddHeadMoney, "+ " + General(headGold));
    // Adds to a saved counter on each run, which is one reason OnAppQuit skips this method once
    // shown_ is set.
    p.HeadShotNum = SaturatingAdd(p.HeadShotNum, h);

    // Gold levels pay a flat 60 per kill and per headshot, outside the multipliers below: 12 kills
    // and 3 headshots add 900.
    const int levelKillPay = sceneData->GameType == ClassEnum::GameNpcType::Gold ? 60 * (h + k) : 0;
    // One percent per level of the fifth talent; a shorter list counts as level 0.
    const float talent =
        1.0f + 0.01f * static_cast<float>(p.TalentLevelList.size() > 4 ? p.TalentLevelList[4] : 0);
    const float sum = killGold + static_cast<float>(moneynum) + headGold;
    // moneynum changes meaning here, from level gold to the whole pay, so a second run would
    // multiply the total again. Example: 180 + 130 level gold + 90 = 400, talent level 10 makes it
    // 440, an equipment bonus of 0.5 makes it 660, and a Gold level's 900 brings it to 1560.
    moneynum = SaturatingAdd(levelKillPay, SaturatingInt((1.0f + goldEquipAdd) * (sum * talent)));
    // This line shows the doubled amount and the next one the single pay: 3120 against 1560.
    SetText(text_MoneyToTal, std::to_string(SaturatingMul(2, moneynum)));
    SetText(text_VirMoney, std::to_string(moneynum));

    Show(_doubleButton, true);
    diamond = won_ ? kWinDiamonds : 0;
    if (eng::Text* t = text_DiamondTotal.get()) {
        t->gameObject()->SetActive(won_);
        t->text = std::to_string(2 * diamond);
    }
    if (won_) SetText(text_Windiamond, "+" + std::to_string(diamond));
    Show(go_WinDiamond, won_);
    shown_ = true;

    StartRoutine("ButtonsIn", ButtonsIn(!won_));
}

eng::Routine UIBalancePanel::ButtonsIn(bool lost) {
    if (eng::GameObject* dbl = _doubleButton.get())
        eng::Tweens::Scale(dbl->transform(), 1.0f, 0.1f)->SetEase(eng::Ease::Linear)->SetTarget(dbl);
    // The first 0.1 s covers the double button's growth; the home button follows 1.5 s after that.
    co_await eng::Wait::Seconds(0.1 + 1.5);
    eng::GameObject* home = _GetHomeButotn.get();
    if (!home) co_return;
    home->SetActive(true);
    eng::Tweens::Scale(home->transform(), 1.0f, 0.1f)->SetEase(eng::Ease::Linear)->SetTarget(home);
    co_await eng::Wait::Seconds(0.1);
    // A lost battle is when a stronger gun is worth a try. The offer stops game
    // time, so it waits until this screen is all up; a gun paid for here goes
    // into the next battle.
    if (lost) CoreServices::Arsenal().TrialWeapon(false);
}

void UIBalancePanel::OnceGet() {
    Play(DBMusic::Clik);
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm || paid_) return;
    // Checked before paying, so a failed check leaves the battle unpaid and the button can be
    // pressed again.
    if (!gm->ComputeNetwork()) {
        Tip(STR::Tip_CheckNet);
        return;
    }
    const int threshold =
        playerInfo && playerInfo->WaveStartInner > 0 ? playerInfo->WaveStartInner : kDefaultInterWave;
    // Has to come before GetAwared, which clears playerInfo. With no positive WaveStartInner the
    // threshold is 4, so wave 5 is the first to show an ad.
    if (playerInfo && playerInfo->wave > threshold) gm->ShowIntersAdInHub();
    GetAwared(1);
    BackToHub();
}

void UIBalancePanel::ShowBalanceAd() {
    Play(DBMusic::Clik);
    if (!kit::GM() || paid_) return;
    // Only asks; the payment arrives later through the BalanceMultiAward event and GetMultiAward.
    double_.Ask();
}

void UIBalancePanel::GetMultiAward(int times) {
    // Only the video this screen asked for pays, and only once: a repeated or
    // stray pay-out must not pay the battle again.
    if (paid_ || !double_.TakePayOut()) return;
    GetAward(times);
}

void UIBalancePanel::GetAwared(int coefficient) {
    if (paid_) return;
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm || !playerInfo) return;
    gm->balanceMoney = coefficient * moneynum;
    // Gold and diamonds take the same multiplier: 2 with 1560 gold and 2 diamonds adds 3120 and 4.
    playerInfo->gold = SaturatingAdd(playerInfo->gold, SaturatingMul(coefficient, moneynum));
    playerInfo->diamond = SaturatingAdd(playerInfo->diamond, SaturatingMul(coefficient, diamond));
    paid_ = true;
    SaveManangr::SaveSoon();
    // With these cleared, a title tween still running after an early payment ends in TextShow's
    // first check instead of touching the record.
    playerInfo = nullptr;
    sceneData = nullptr;
    gameData = {};
}

void UIBalancePanel::GetAward(int times) {
    // Returning here also keeps a repeated call from starting a second scene change.
    if (paid_) return;
    GetAwared(times);
    BackToHub();
}

void UIBalancePanel::MainPage() {
    Play(DBMusic::Clik);
    // Unlike OnceGet, this path has no network check and no interstitial.
    GetAward(1);
}

void UIBalancePanel::BackToHub() {
    UiMananger::Get()->CutScene(Constant::StartSceneName);
}

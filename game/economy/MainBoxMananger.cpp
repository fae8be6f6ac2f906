/*
 * Runs the boxes from saved dates instead of running counters: a box's wait is measured from the
 * date it was last taken. MStart must come first, as it binds the scene parts, the save and the
 * pay-out event; until then fixed updates draw nothing. A tap goes through GetAward to a video
 * offer, the pay-out event comes back into AdGetAwared, and that writes the new date and redraws.
 * Info derives the display from the dates, while isOpen remembers whether a box's effect has been
 * started. During the guide the crate can skip the video.
 */
#include "game/economy/MainBoxMananger.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/GuideSteps.h"
#include "game/core/PanelKit.h"
#include "game/core/SaveManangr.h"
#include "game/core/UIEventListener.h"
#include "game/core/services/ChestLinks.h"
#include "game/core/services/GuideLinks.h"

EW_COMPONENT(MainBoxMananger);

namespace {
constexpr const char* kShine = "Material/ShineShader";

using kit::Part;
using kit::Show;
// 0 also stands for "no live guide", which the tap handler tests for.
int GuideStepNow() {
    IGuideStep* g = IGuideStep::Live();
    return g ? g->NovId() : 0;
}
// The guide step that points at the timed crate.
bool CrateStep(int step) {
    return GuideSteps::Is(step, GuideSteps::kClaimTimedCrate);
}
// A missing row gives -1, which the 0 left in _newAwardID after a pay-out does not match.
int SecondAwardId() {
    const NewPlayerWaveAward* row = Data::GetNewPlayerWaveAward(2);
    return row ? row->AwardID : -1;
}
}  // namespace

int MainBoxMananger::GetCd(int i) const {
    switch (i) {
        case 0:
            return _diamond_cd;
        case 1:
            return _box_cd;
        case 2:
            return _gold_cd;
        default:
            return 0;
    }
}

std::time_t MainBoxMananger::Elapsed(int i) const {
    if (!_playerInfo || i < 0 || i >= static_cast<int>(_playerInfo->mianBoxDates.size())) return 0;
    // A date that does not read counts as long ago: the box is ready.
    const std::time_t taken =
        DateText::Parse(_playerInfo->mianBoxDates[static_cast<size_t>(i)].exitTime).value_or(0);
    // A clock set back would make the difference negative; it is held at 0, so the full wait
    // applies.
    return std::max<std::time_t>(0, DateText::Now() - taken);
}

int MainBoxMananger::GoldNow() const {
    // With two gold offers taken this is 600 + 2 * 100 = 800.
    return _start_Gold + (_playerInfo ? _playerInfo->AdGoldTime : 0) * 100;
}

void MainBoxMananger::MStart() {
    // A second start would add the pay-out handler twice and pay twice.
    if (started_) return;
    started_ = true;
    _playerInfo = &SaveManangr::Get()->PlayerInfo();
    // The boxes index this list directly, so a shorter one from the save is filled up to three
    // entries.
    _playerInfo->mianBoxDates.resize(kBoxes);
    const int step = GuideStepNow();
    eng::Transform& root = transform();
    for (int i = 0; i < kBoxes && i < root.childCount(); ++i) {
        eng::Transform& child = *root.GetChild(i);
        BoxComponent& b = dataDic[static_cast<size_t>(i)];
        b._get_button = Part<eng::GameObject>(child, "Bg");
        b._name_text = Part<eng::Text>(child, "Name");
        b._icon_image = Part<eng::GameObject>(child, "Iocn");
        b._Button_con = Part<eng::GameObject>(child, "GetCon");
        b._time_con = Part<eng::GameObject>(child, "TimeCon");
        b._time_text = Part<eng::Text>(child, "TimeCon/Text");
        b._mask = Part<eng::GameObject>(child, "Mask");
        b.mainBoxData = static_cast<MainBoxData>(i);
        // The guide's crate step must find its box ready. The date is moved back by 600 s, beyond
        // the longest default wait of 180 s: a box taken 5 s ago then counts as taken 605 s ago.
        // This touches only a child whose tag matches the step's row, and only while the step is
        // not done.
        if (_playerInfo->wave <= 3 && CrateStep(step)) {
            const NoviceGuideData* row = Data::GetNoviceGuideData(step);
            bool done = false;
            for (const auto& n : _playerInfo->_novDatas)
                if (n.ID == step) done = n.IsNov;
            if (row && !done && child.gameObject()->tag == "Nov" + std::to_string(row->Tag)) {
                std::string& exit = _playerInfo->mianBoxDates[static_cast<size_t>(i)].exitTime;
                exit = DateText::Format(DateText::Parse(exit).value_or(DateText::Now()) - 10 * 60);
            }
        }
        kit::Wire(b._get_button, this, kit::Tap::Guarded, [this, i] {
            if (_playerInfo->wave <= 3 && GuideStepNow() != 0)
                if (IGuideStep* g = IGuideStep::Live()) g->NovExit();
            GetAward(i);
        });
    }
    // The event carries a box index, and its range is checked before it reaches videos_.
    EventManager::AddEvent<int>(UIButtonEvent::MainBoxAwaredAd, this, [this](int i) {
        if (i >= 0 && i < kBoxes && videos_[static_cast<size_t>(i)].TakePayOut()) AdGetAwared(i);
    });
    _isActivate = true;
    Info();
}

void MainBoxMananger::OnFixedUpdate() {
    // Skipping odd frames loses no time, since Info reads the clock and does not count its calls.
    if (_isActivate && eng::Time::frameCount() % 2 == 0) Info();
}

// The time left as mm:ss. With a wait of 120 s and 75 s gone, m is 1 and s is 15, so left is 120 -
// 60 - 15 = 45 and the text is 00:45. During the minute that starts when the wait ends the old
// text stays; after that it is 00:00.
std::string MainBoxMananger::TimerText(int i, const std::string& before) const {
    const std::time_t e = Elapsed(i);
    const long m = static_cast<long>(e / 60), s = static_cast<long>(e % 60);
    const long cdm = GetCd(i) / 60;
    char buf[32];
    if (m > cdm)
        std::snprintf(buf, sizeof buf, "%02d:%02d", 0, 0);
    else if (m < cdm) {
        const long left = cdm * 60 - m * 60 - s;  // a full minute reads 02:00, not 01:60
        std::snprintf(buf, sizeof buf, "%02ld:%02ld", left / 60, left % 60);
    } else
        return before;
    return buf;
}

void MainBoxMananger::Info() {
    for (int i = 0; i < kBoxes; ++i) {
        BoxComponent& b = dataDic[static_cast<size_t>(i)];
        const bool ready = IsReady(i);
        // isOpen catches the change from waiting to ready; without it each redraw would start one
        // more endless pulse.
        if (ready && !b.isOpen) {
            b.isOpen = true;
            StartEffect(i);
        }
        Show(b._time_con, !ready);
        Show(b._mask, !ready);
        Show(b._Button_con, ready);
        if (i == static_cast<int>(MainBoxData::Gold))
            if (eng::Text* t = b._name_text.get()) t->text = std::to_string(GoldNow());
        if (eng::Text* t = b._time_text.get()) t->text = TimerText(i, t->text);
    }
}

void MainBoxMananger::StartEffect(int i) {
    eng::GameObject* icon = dataDic[static_cast<size_t>(i)]._icon_image.get();
    if (!icon) return;
    if (i == static_cast<int>(MainBoxData::Gold)) {
        if (auto* img = icon->GetComponent<eng::Image>()) img->SetMaterial(kShine);
        return;
    }
    // The pulse loops without end, so it is kept in a field for StopPulse to kill.
    eng::Tween* pulse = eng::Tweens::Scale(icon->transform(), 1.8f, 1)
                            ->SetEase(eng::Ease::InOutQuad)
                            ->SetLoops(-1, eng::LoopType::Yoyo)
                            ->SetTarget(icon);
    (i == 0 ? _DiamondT1 : _BoxTweenT2) = pulse;
}

// For the diamond and chest boxes only, as gold shows a material and has no tween. The pulse can
// be at any point of its swing when killed, so the resting scale is set explicitly.
void MainBoxMananger::StopPulse(int i) {
    eng::Ref<eng::Tween>& pulse = i == 0 ? _DiamondT1 : _BoxTweenT2;
    if (eng::Tween* t = pulse.get()) t->Kill();
    pulse = nullptr;
    if (eng::GameObject* icon = dataDic[static_cast<size_t>(i)]._icon_image.get())
        icon->transform().SetLocalScale(eng::Vec3(1.44f));
}

bool MainBoxMananger::GuideChest() const {
    GameMananger* gm = GameMananger::_instance.get();
    return gm && gm->_newAwardID == SecondAwardId();
}

void MainBoxMananger::GetAward(int i) {
    if (CrateStep(GuideStepNow())) EventManager::Broadcast(UIButtonEvent::NextNov);
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm || i < 0 || i >= kBoxes) return;
    // In wave 3 the guide's crate is paid directly, without a video. This stands before the
    // readiness test, but AdGetAwared still checks the wait itself.
    if (_playerInfo->wave == 3 && i == static_cast<int>(MainBoxData::Box) && GuideChest()) {
        AdGetAwared(i);
        gm->_newAwardID = 0;
        return;
    }
    // A video for a box that is not ready would pay nothing: it is not offered.
    if (!IsReady(i)) return;
    videos_[static_cast<size_t>(i)].Ask();
}

void MainBoxMananger::AdGetAwared(int i) {
    if (i < 0 || i >= kBoxes || !_playerInfo) return;
    // A repeated pay-out stops here: the first one has just set the date to now, so hardly any
    // time has elapsed.
    if (Elapsed(i) < GetCd(i)) return;
    GameMananger* gm = GameMananger::_instance.get();
    // The guide's free crate starts its wait as any other: the guide's next step
    // opens the crate's reveal, not a second crate.
    if (i == static_cast<int>(MainBoxData::Box) && GuideChest()) _playerInfo->_mainboxIsGet = true;
    _playerInfo->mianBoxDates[static_cast<size_t>(i)].exitTime = DateText::Format(DateText::Now());
    BoxComponent& b = dataDic[static_cast<size_t>(i)];
    // Lets the next Info that finds the box ready start its effect again.
    b.isOpen = false;
    switch (static_cast<MainBoxData>(i)) {
        case MainBoxData::Gold:
            // Paid before the counter rises: the first offer pays 600 and the second 700.
            if (gm) gm->AddGold(GoldNow(), 0);
            _playerInfo->AdGoldTime += 1;
            if (eng::GameObject* icon = b._icon_image.get())
                if (auto* img = icon->GetComponent<eng::Image>()) img->SetMaterial("");
            break;
        case MainBoxData::Box:
            IChestReveal::OpenChest(kChest, 1);
            StopPulse(i);
            break;
        case MainBoxData::Diamond:
            if (gm) gm->AddDiamond(_diamondcount);
            StopPulse(i);
            break;
    }
    // Cleared only after GuideChest has been asked above, which compares this very value.
    if (gm) gm->_newAwardID = 0;
    Info();
}

void MainBoxMananger::OnDestroy() {
    // The handler is added in MStart alone, so a component that never started has none to remove.
    if (started_) EventManager::Removemag(UIButtonEvent::MainBoxAwaredAd);
}

/*
 * Runs a dice board whose outcome is settled before it is shown. OnRollButtonClick spends the die,
 * moves the saved position, grants the reward and requests a save; then the die's animation ends
 * in RollEnd, which starts the hop routine, and that ends in the reward pop-up or the new board.
 * While _isRolling is set, the saved position is already the landing square, so the hops work from
 * hopFrom_ instead. FreshUI brings the dice count up to date and owns the countdown to the next
 * die. DiceAnimCallback watches the animator and reports when the roll clip has played through.
 */
#include "game/economy/UIDicePanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/AudioMananger.h"
#include "game/core/DailyRules.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateHelp.h"
#include "game/core/PanelKit.h"
#include "game/core/RewardGrant.h"
#include "game/core/SaveManangr.h"
#include "game/core/services/CoreServices.h"
#include "game/core/services/HubLinks.h"

EW_COMPONENT(UIDicePanel);
EW_COMPONENT(DiceAnimCallback);

namespace {
using kit::Play;
using kit::SetText;
using T = ZQ_Dice_BrickType;
using ClassEnum::eRewardType;
constexpr float kHopsPerSecond = 4;  // a hop lasts a quarter second, on unscaled time

int RewardCountOf(T type) {
    const auto& config = DiceBoard::Config();
    auto it = config.find(static_cast<int>(type));
    // A type with no entry in the board's table pays 0.
    return it == config.end() ? 0 : it->second.RewardCount;
}
eRewardType RewardOf(T type) {
    switch (type) {
        case T::Gold:
            return eRewardType::Gold;
        case T::Diamond:
            return eRewardType::Diamond;
        case T::Dice:
            return eRewardType::Dice;
        case T::Wheel:
            return eRewardType::Wheel;
        // Empty would land here too and turn into a ticket, so both callers test for Empty before
        // asking.
        default:
            return eRewardType::AdTicket;
    }
}
}  // namespace

void UIDicePanel::Fields(eng::FieldList<UIDicePanel>& f) {
    f.Add("img_Bricks", &UIDicePanel::img_Bricks)
        .Add("trans_CurrentStep", &UIDicePanel::trans_CurrentStep)
        .Add("btn_Roll", &UIDicePanel::btn_Roll)
        .Add("btn_Ad", &UIDicePanel::btn_Ad)
        .Add("Btn_Close", &UIDicePanel::Btn_Close)
        .Add("txt_GoldCount", &UIDicePanel::txt_GoldCount)
        .Add("txt_DiamondCount", &UIDicePanel::txt_DiamondCount)
        .Add("text_RollNum", &UIDicePanel::text_RollNum)
        .Add("text_CountDown", &UIDicePanel::text_CountDown)
        .Add("text_Next", &UIDicePanel::text_Next)
        .Add("img_Dice", &UIDicePanel::img_Dice)
        .Add("sp_DiceResults", &UIDicePanel::sp_DiceResults)
        .Add("sp_BrickTypes", &UIDicePanel::sp_BrickTypes)
        .Add("sp_oldbrick", &UIDicePanel::sp_oldbrick)
        .Add("upMaxY", &UIDicePanel::upMaxY);
}

::PlayerInfo* UIDicePanel::Save() const {
    ::SaveManangr* s = ::SaveManangr::Get();
    return s ? &s->PlayerInfo() : nullptr;
}

eng::Animator* UIDicePanel::DiceAnimator() const {
    eng::Image* die = img_Dice.get();
    return die ? die->gameObject()->GetComponent<eng::Animator>() : nullptr;
}

void UIDicePanel::OnCreate() {
    UIType = ClassEnum::UIType::UIDicePanel;
    // Kept off between rolls; DiceAnimCallback takes a disabled animator to mean that no roll is
    // on.
    if (eng::Animator* a = DiceAnimator()) a->SetEnabled(false);
    if (::PlayerInfo* p = Save()) {
        // A board of another size or a marker off the board (an older or damaged
        // save) is dealt again rather than read out of range.
        if (static_cast<int>(p->DiceRewardEveryBrick.size()) != squares()) RandomBrickReward();
        if (p->DiceCurrentStep < 0 || p->DiceCurrentStep >= squares()) p->DiceCurrentStep = 0;
        SetBrickSprite();
        PlaceMarker(p->DiceCurrentStep);
    }
    kit::Wire(btn_Roll, this, kit::Tap::Guarded, [this] { OnRollButtonClick(); });
    kit::Wire(Btn_Close, this, kit::Tap::Free, [this] { ClosePanel(); });
    kit::Wire(btn_Ad, this, kit::Tap::Guarded, [this] { OnAdClick(); });
    EventManager::AddEvent<>(UIButtonEvent::AdDice, this, [this] { AdCallBack(); });
}

void UIDicePanel::OnDestroy() {
    UiBasic::OnDestroy();
    EventManager::Removemag(UIButtonEvent::AdDice);
}

void UIDicePanel::Active() {
    UiBasic::Active();
    // The board and the marker as saved (a roll moves them while the panel is open).
    if (::PlayerInfo* p = Save(); p && !_isRolling) {
        // Skipped during a roll because the saved position is already the landing square:
        // redrawing would put the marker there before its hops.
        SetBrickSprite();
        PlaceMarker(p->DiceCurrentStep);
    }
    FreshUI();
}

void UIDicePanel::RandomBrickReward() {
    ::PlayerInfo* p = Save();
    if (!p) return;
    // Changes only the record, not the pictures, so a lap can deal the next board at once and
    // leave the old one on screen until the marker is home.
    p->DiceRewardEveryBrick = DiceBoard::Deal(squares(), GameRandom());
}

void UIDicePanel::SetBrickSprite() {
    ::PlayerInfo* p = Save();
    if (!p) return;
    // Square 0 is the start and keeps its own picture. Both sizes bound the loop, since the saved
    // board and the editor's list can differ in length.
    for (int i = 1; i < squares() && i < static_cast<int>(p->DiceRewardEveryBrick.size()); ++i) {
        eng::Image* img = img_Bricks[static_cast<size_t>(i)].get();
        if (!img) continue;
        const int type = p->DiceRewardEveryBrick[static_cast<size_t>(i)];
        // With the marker on 5, squares 1 to 5 look passed and 6 onward show their rewards. A type
        // without a picture is drawn as passed too.
        if (i > p->DiceCurrentStep && type >= 0 && type < static_cast<int>(sp_BrickTypes.size()))
            img->sprite = sp_BrickTypes[static_cast<size_t>(type)];
        else
            img->sprite = sp_oldbrick;
    }
}

eng::Vec3 UIDicePanel::SquareAt(int square) const {
    if (square < 0 || square >= squares()) return eng::Vec3(0);
    eng::Image* img = img_Bricks[static_cast<size_t>(square)].get();
    return img ? img->transform().localPosition() : eng::Vec3(0);
}

void UIDicePanel::PlaceMarker(int square) {
    // The square's local position is used as the marker's local position, so the two line up only
    // if their parents share one coordinate frame.
    if (eng::GameObject* m = trans_CurrentStep.get()) m->transform().SetLocalPosition(SquareAt(square));
}

void UIDicePanel::FreshUI() {
    ::PlayerInfo* p = Save();
    if (!p) return;
    // Dice earned since the last refresh are worked out from the saved date and the clock, so time
    // spent with the panel closed counts as well.
    const DailyRules::DiceRegen r =
        DailyRules::RegenerateDice(p->DiceCount, p->FullDiceDate, DateText::Now());
    p->DiceCount = r.count;
    p->FullDiceDate = r.fullDate;
    // Any earlier countdown ends before a new one starts, so two of them do not write to the same
    // text.
    StopRoutine("CountDown");
    if (r.countdown) {
        StartRoutine("CountDown", CountDown(r.secondsToNext));
    } else {
        kit::Show(kit::Of(text_Next), false);
        kit::Show(kit::Of(text_CountDown), false);
    }
    SetText(txt_GoldCount, GameStateHelp::INTToK(p->gold));
    SetText(txt_DiamondCount, GameStateHelp::INTToK(p->diamond));
    SetText(text_RollNum, std::to_string(p->DiceCount));
    // The two buttons trade places: at zero dice only the video button shows, otherwise only the
    // roll button.
    kit::Show(kit::Of(btn_Ad), p->DiceCount <= 0);
    kit::Show(kit::Of(btn_Roll), p->DiceCount > 0);
}

eng::Routine UIDicePanel::CountDown(long long remaining) {
    kit::Show(kit::Of(text_Next), true);
    kit::Show(kit::Of(text_CountDown), true);
    for (;;) {
        ::PlayerInfo* p = Save();
        // A missing record or an unreadable date ends the countdown in the same way as a full set
        // of dice.
        const auto full = p ? DateText::Parse(p->FullDiceDate) : std::nullopt;
        if (!full || DateText::Now() >= *full) {
            FreshUI();
            co_return;
        }
        SetText(text_CountDown, DailyRules::MinSec(remaining));
        co_await eng::Wait::Seconds(1);
        remaining -= 1;
        // Zero is shown for a second before the recount: from 5 the text runs 5, 4, 3, 2, 1, 0,
        // and FreshUI follows the sixth wait. FreshUI then starts a new countdown if more dice are
        // due.
        if (remaining < 0) {
            FreshUI();
            co_return;
        }
    }
}

void UIDicePanel::OnRollButtonClick() {
    PlayClik();
    ::PlayerInfo* p = Save();
    if (!p || _isRolling || p->DiceCount <= 0) return;
    const DiceBoard::Step step =
        DiceBoard::RandomStep(p->DiceCurrentStep, p->DiceRewardEveryBrick, GameRandom());
    // No die has been spent at this point, so a board with nothing to land on costs the player
    // nothing and the next tap rolls on the new one.
    if (step.distance <= 0) {
        eng::Log::Error("UIDicePanel: nothing to land on; the board is dealt again");
        RandomBrickReward();
        SetBrickSprite();
        return;
    }
    eng::Animator* anim = DiceAnimator();
    if (anim) anim->SetEnabled(true);
    CoreServices::Attribution().TrackAttributionEvent(
        AttributionEventType::RollDice, {{"id", Data::GetEventDes(AttributionEventType::RollDice)}});
    // Takes the count as it was before the spend, so it must stay above the decrement.
    p->FullDiceDate = DailyRules::DiceDateAfterRoll(p->DiceCount, p->FullDiceDate, DateText::Now());
    p->DiceCount -= 1;
    // The landing is decided and saved with the die spent; the roll and the
    // hops only show it. A lap back to the start deals the next board at once.
    hopFrom_ = p->DiceCurrentStep;
    // On a board of 24 squares, 20 + 4 = 24 is the start again. A lap saves position 0 and grants
    // no reward.
    const int landing = hopFrom_ + step.distance;
    if (landing >= squares()) {
        p->DiceCurrentStep = 0;
        RandomBrickReward();
    } else {
        p->DiceCurrentStep = landing;
        // The reward goes into the record here, before any animation, so closing the game in the
        // middle of a roll does not depend on the hops to deliver it.
        if (step.type != T::Empty) RewardGrant::Amount(*p, RewardOf(step.type), RewardCountOf(step.type));
    }
    SaveManangr::SaveSoon();
    if (anim) anim->SetBool("RollStart", true);
    Play(DBMusic::Dice);
    nextStep_ = step.distance;
    _moveOverReward = step.type;
    // Must be set before RollEnd can run, since RollEnd ignores calls made while no roll is on.
    _isRolling = true;
    // Without an animator there is no clip to wait for: the roll ends at once.
    if (!anim) RollEnd();
}

void UIDicePanel::RollEnd() {
    if (!_isRolling) return;
    if (eng::Animator* anim = DiceAnimator()) {
        anim->SetBool("RollStart", false);
        // Switching the animator off also stops DiceAnimCallback from changing faces, so the
        // result set below stays on the die.
        anim->SetEnabled(false);
    }
    // A distance of 3 shows entry 2. A distance with no picture leaves the last tumbling face in
    // place.
    if (eng::Image* die = img_Dice.get();
        die && nextStep_ >= 1 && nextStep_ <= static_cast<int>(sp_DiceResults.size()))
        die->sprite = sp_DiceResults[static_cast<size_t>(nextStep_ - 1)];
    StartRoutine("Hops", WaitMoveStep());
}

eng::Routine UIDicePanel::WaitMoveStep() {
    ::PlayerInfo* p = Save();
    const int from = hopFrom_;
    const int n = squares();
    eng::GameObject* marker = trans_CurrentStep.get();
    for (int i = 0; i < nextStep_; ++i) {
        Play(DBMusic::DiceMove);
        const int a = from + i;
        // The hop past the last square goes to square 0.
        const int b = a + 1 > n - 1 ? 0 : a + 1;
        const eng::Vec3 pa = SquareAt(a), pb = SquareAt(b);
        float progress = 0;
        for (;;) {
            // Progress is capped at 1 so a slow frame cannot overshoot the square. At 0.05 s per
            // frame each pass adds 0.2, so a hop takes five passes.
            progress = std::min(1.0f, progress + kHopsPerSecond * eng::Time::unscaledDeltaTime());
            // A straight rise and fall that peaks halfway at half of upMaxY: 50 for a value of
            // 100.
            const float arc = upMaxY * (progress <= 0.5f ? progress : 1 - progress);
            if (marker)
                marker->transform().SetLocalPosition(pa + (pb - pa) * progress + eng::Vec3(0, arc, 0));
            if (progress >= 1) break;
            co_await eng::Wait::NextFrame();
        }
        // Marks the square just reached as passed; the start is left out so it keeps its picture.
        if (a + 1 <= n - 1)
            if (eng::Image* img = img_Bricks[static_cast<size_t>(b)].get()) img->sprite = sp_oldbrick;
    }
    if (p && from + nextStep_ >= n) {
        SetBrickSprite();  // the board dealt as the roll began
        FreshUI();
    } else if (p) {
        ShowReward();
    }
    // Cleared last, because until then the flag makes further rolls and the close button do
    // nothing.
    _isRolling = false;
}

void UIDicePanel::ShowReward() {
    if (_moveOverReward == T::Empty) {
        FreshUI();
        return;
    }
    // Granted with the roll; the pop-up shows it, and its video doubles it.
    const int count = RewardCountOf(_moveOverReward);
    // The counters are redrawn by the pop-up's callback, or right here if the offer was not taken
    // up.
    if (!IRewardPopup::OfferGranted(RewardOf(_moveOverReward), count, true, [this] { FreshUI(); })) FreshUI();
}

void UIDicePanel::OnAdClick() {
    PlayClik();
    topUp_.Ask();
}

void UIDicePanel::AdCallBack() {
    // A pay-out this panel did not ask for adds no dice.
    if (!topUp_.TakePayOut()) return;
    ::PlayerInfo* p = Save();
    if (!p) return;
    p->DiceCount += kTopUpDice;
    // The date says when the dice will be full, so the dice gained bring it closer by the time
    // they would have taken: at ten minutes each, 10 dice move it 100 minutes.
    p->FullDiceDate = DailyRules::DiceDateEarlier(p->FullDiceDate, kTopUpDice * DailyRules::kDiceMinutes);
    SaveManangr::SaveSoon();
    FreshUI();
}

void UIDicePanel::ClosePanel() {
    PlayClik();
    // Refused during a roll so that the hops and the reward pop-up can finish; the click still
    // sounds.
    if (_isRolling) return;
    StopRoutine("CountDown");
    EventManager::Broadcast(UIButtonEvent::FreshMainRed);
    Close();
}

// ---- the die ----

void DiceAnimCallback::OnUpdate() {
    auto* anim = gameObject()->GetComponent<eng::Animator>();
    if (!anim || !anim->enabled() || anim->currentStateName() != kRollState) {
        // Leaving the roll state re-arms the trigger, so the next roll can report its end.
        armed_ = true;
        return;
    }
    UIDicePanel* panel = parent.get();
    faceClock_ += eng::Time::unscaledDeltaTime();
    // At 60 frames per second 0.08 s is reached every fifth frame. The frame number picks the
    // face: with six faces, frame 100 shows entry 4 and frame 105 entry 3.
    if (faceClock_ >= kFaceEvery && panel && !panel->sp_DiceResults.empty()) {
        faceClock_ = 0;
        if (auto* img = gameObject()->GetComponent<eng::Image>())
            img->sprite = panel->sp_DiceResults[static_cast<size_t>(eng::Time::frameCount() %
                                                                    panel->sp_DiceResults.size())];
    }
    // A normalized time of 1 means the clip has played once through. Disarming before the call
    // keeps later frames in the same state from ending the roll again.
    if (armed_ && anim->normalizedTime() >= 1) {
        armed_ = false;
        RollEnd();
    }
}

void DiceAnimCallback::RollEnd() {
    if (UIDicePanel* p = parent.get()) p->RollEnd();
}

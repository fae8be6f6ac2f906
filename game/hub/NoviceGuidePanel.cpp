#include "game/hub/NoviceGuidePanel.h"

#include "engine/core/TweenManager.h"
#include "engine/ui/RectLayout.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GuideSteps.h"
#include "game/core/PanelKit.h"
#include "game/core/SaveManangr.h"
#include "game/core/SetTextValue.h"
#include "game/core/Tag.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(NoviceGuidePanel);

eng::Ref<NoviceGuidePanel> NoviceGuidePanel::_instance;

namespace {
using kit::Show;
constexpr const char* kRectMaterial = "Material/RectGuidanceMat";
constexpr const char* kCircleMaterial = "Material/CircleGuidanceMat";
constexpr float kBubbleGap = 20 * NoviceGuidePanel::kUnit;
constexpr float kBubbleFlip = -11 * NoviceGuidePanel::kUnit;

}  // namespace

void NoviceGuidePanel::Fields(eng::FieldList<NoviceGuidePanel>& f) {
    EW_FIELDS(f, NoviceGuidePanel, _Click_sprites, _mask, _Novdes, _novdesCon, _NovComponentCon);
}

void NoviceGuidePanel::OnCreate() {
    _instance = this;
    if (::SaveManangr* s = ::SaveManangr::Get()) _playerinfo = &s->PlayerInfo();
    uIButtonEvents.clear();
    noviceGuideData = nullptr;
    IGuideStep::Install(this);
}

void NoviceGuidePanel::OnDestroy() {
    // Leaving the hub with a step up counts the step as done.
    if (noviceGuideData)
        if (ClassEnum::NovData* d = NovData()) d->IsNov = true;
    if (_instance.get() == this) _instance = eng::Ref<NoviceGuidePanel>();
    if (IGuideStep::Live() == this) IGuideStep::Install(nullptr);
}

ClassEnum::NovData* NoviceGuidePanel::NovData() const {
    if (!_playerinfo || novDataIndex_ < 0 ||
        static_cast<size_t>(novDataIndex_) >= _playerinfo->_novDatas.size())
        return nullptr;
    return &_playerinfo->_novDatas[static_cast<size_t>(novDataIndex_)];
}

void NoviceGuidePanel::OpenNov(int novID) {
    if (!_playerinfo || _playerinfo->_iscloseNov) return;
    const ::NoviceGuideData* current = _novId != 0 ? Data::GetNoviceGuideData(_novId) : nullptr;
    if (current && current->IsNext == 1) {
        NovExit();
        return;
    }
    if (novID == _novId) {
        if (ClassEnum::NovData* d = NovData()) d->IsNov = true;
        waitingRow_ = nullptr;
        Show(_NovComponentCon, false);
        return;
    }
    _novId = novID;
    Info();
}

void NoviceGuidePanel::Info() {
    if (GuideSteps::Is(_novId, GuideSteps::kLookAtNewGun))
        EventManager::Broadcast(UIButtonEvent::SetNovWeaponItemShowPOS);
    noviceGuideData = Data::GetNoviceGuideData(_novId);
    novDataIndex_ = -1;
    if (!noviceGuideData || !_playerinfo) return;
    auto& list = _playerinfo->_novDatas;
    for (size_t i = 0; i < list.size() && novDataIndex_ < 0; ++i)
        if (list[i].ID == _novId) novDataIndex_ = static_cast<int>(i);
    if (novDataIndex_ < 0) {
        // A step added to the tables after the save was made gets its entry now.
        list.push_back({_novId, false});
        novDataIndex_ = static_cast<int>(list.size() - 1);
    }
    if (NovData()->IsNov) return;
    ShowStep(*noviceGuideData);
}

void NoviceGuidePanel::ReportStep(const std::string& id) {
    CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::guide_step,
                                                      {{"id", id}, {"name", noviceGuideData->NovDes}});
}

void NoviceGuidePanel::ShowStep(const ::NoviceGuideData& row) {
    StopHand();
    OnCLickMove();
    if (eng::GameObject* hand = Hand()) hand->SetActive(true);
    ReportStep(std::to_string(_novId));
    Show(_NovComponentCon, true);
    if (eng::Text* t = _Novdes.get()) t->text = SetTextValue::StarLines(static_cast<STR>(row.Des));
    // Shown again only with a hole to tap through.
    if (eng::Image* mask = _mask.get()) mask->gameObject()->SetActive(false);
    eng::GameObject* target = eng::GameObject::FindWithTag(std::string(Tag::Nov) + std::to_string(row.Tag));
    const eng::Rect at = target ? eng::RectLayout::ScreenRect(target->transform()) : eng::Rect{};
    if (target && at.width > 0 && at.height > 0) {
        PlaceOnTarget(row, *target);
        return;
    }
    // Not on screen yet: a panel the same tap opens brings it, or it is still growing in.
    waitingRow_ = &row;
    lastTargetRect_.reset();
}

void NoviceGuidePanel::OnUpdate() {
    if (waitingRow_) PlaceWhenSettled();
}

void NoviceGuidePanel::PlaceWhenSettled() {
    // The step points at a late target once it stands still on screen.
    eng::GameObject* target =
        eng::GameObject::FindWithTag(std::string(Tag::Nov) + std::to_string(waitingRow_->Tag));
    if (!target) return;
    const eng::Rect now = eng::RectLayout::ScreenRect(target->transform());
    const bool settled = lastTargetRect_ && now.width > 0 && now.height > 0 && now.x == lastTargetRect_->x &&
                         now.y == lastTargetRect_->y && now.width == lastTargetRect_->width &&
                         now.height == lastTargetRect_->height;
    lastTargetRect_ = now;
    if (!settled) return;
    const ::NoviceGuideData& row = *waitingRow_;
    waitingRow_ = nullptr;
    // It came up in a panel over the guide: the bubble and the hand go over that panel.
    transform().SetAsLastSibling();
    PlaceOnTarget(row, *target);
}

void NoviceGuidePanel::PlaceOnTarget(const ::NoviceGuideData& row, eng::GameObject& target) {
    StopHand();
    PlaceHand(target);
    OnCLickMove();
    eng::GameObject* bubble = _novdesCon.get();
    if (bubble) {
        bubble->transform().SetLocalPosition(target.transform().localPosition());
        bubble->transform().SetLocalScale(eng::Vec3(0));
    }
    // A target without a picture has no rect to cut a hole for; a mask without
    // a hole would stop every tap, so the step goes without one.
    if (eng::Image* picture = target.GetComponent<eng::Image>()) PlaceMask(row, picture);
    eng::Canvas* canvas = GuidanceController::GuideCanvas();
    if (!bubble || !canvas) return;
    const eng::Vec2 at =
        BubblePlace(GuidanceController::WorldToCanvasPos(*canvas, target.transform().position()));
    eng::Tweens::Scale(bubble->transform(), 1.0f, 1.0f);
    eng::Tweens::LocalJump(bubble->transform(), eng::Vec3(at, 0), 10 * kUnit, 1, 1.0f);
}

bool NoviceGuidePanel::PressRight() const {
    // The timed crates sit at the left edge: that hand presses towards the right.
    return GuideSteps::Is(_novId, GuideSteps::kClaimTimedCrate);
}

eng::Vec2 NoviceGuidePanel::BubblePlace(eng::Vec2 targetCanvas) {
    return {0, targetCanvas.y + (targetCanvas.y > kBubbleFlip ? -kBubbleGap : kBubbleGap)};
}

void NoviceGuidePanel::PlaceMask(const ::NoviceGuideData& row, eng::Image* target) {
    eng::Image* mask = _mask.get();
    if (!mask) return;
    mask->gameObject()->SetActive(true);
    // The hole of an earlier step would go on writing the same parameters.
    if (RectGuidanceController* old = rect.get()) eng::Destroy(old);
    if (CircleGuidanceController* old = circle.get()) eng::Destroy(old);
    GuidanceController* hole = nullptr;
    if (row.NoviceType == ClassEnum::NoviceRectType::Circle) {
        mask->SetMaterial(kCircleMaterial);
        hole = mask->gameObject()->AddComponent<CircleGuidanceController>();
        circle = static_cast<CircleGuidanceController*>(hole);
    } else {
        mask->SetMaterial(kRectMaterial);
        hole = mask->gameObject()->AddComponent<RectGuidanceController>();
        rect = static_cast<RectGuidanceController*>(hole);
    }
    hole->SetTarget(target);
    hole->MAwake();
}

void NoviceGuidePanel::NovExit() {
    if (_novId == 0 || !noviceGuideData) return;
    waitingRow_ = nullptr;
    StopHand();
    if (eng::GameObject* hand = Hand()) hand->SetActive(false);
    ClassEnum::NovData* d = NovData();
    if (d && !d->IsNov) ReportStep(std::to_string(_novId) + ".1");
    if (d) d->IsNov = true;
    if (noviceGuideData->IsNext == 1) {
        ++_novId;
        Info();
    } else {
        Show(_NovComponentCon, false);
    }
}

// ---- the pointing hand ----

eng::GameObject* NoviceGuidePanel::Hand() const {
    const size_t i = static_cast<size_t>(_novId - 1);
    if (_novId < 1 || i >= _Click_sprites.size() || !_Click_sprites[i]) return nullptr;
    return _Click_sprites[i]->gameObject();
}

void NoviceGuidePanel::PlaceHand(eng::GameObject& target) {
    eng::GameObject* hand = Hand();
    eng::Transform* layer = hand ? hand->transform().parent() : nullptr;
    if (!layer) return;
    // The hubs lay themselves out, so a hand is put by its target when its step
    // shows: at rest below and beside it, so that the press lands the fingertip on it.
    eng::Transform& t = hand->transform();
    eng::Vec2 at;
    if (!eng::RectLayout::ScreenPointToLocalPoint(
            *layer, eng::RectLayout::ScreenRect(target.transform()).center(), at))
        return;
    const float dx = PressRight() ? x : -x;
    t.SetLocalPosition(eng::Vec3(at.x - dx - kFingertip.x, at.y - y - kFingertip.y, t.localPosition().z));
    const size_t i = static_cast<size_t>(_novId - 1);
    if (restPos_.size() <= i) restPos_.resize(i + 1);
    restPos_[i] = t.localPosition();
}

void NoviceGuidePanel::OnCLickMove() {
    eng::GameObject* hand = Hand();
    if (!hand) return;
    eng::Transform& t = hand->transform();
    const size_t i = static_cast<size_t>(_novId - 1);
    if (restPos_.size() <= i) restPos_.resize(i + 1);
    if (!restPos_[i]) restPos_[i] = t.localPosition();
    startpos = t.localPosition();
    const float dx = PressRight() ? x : -x;
    _Click_Tween1 =
        eng::Tweens::LocalMove(t, startpos + eng::Vec3(dx, y, 0), 0.4f)->SetEase(eng::Ease::OutCubic);
    _Click_Tween2 = eng::Tweens::Scale(t, 0.45f, 0.4f)->SetEase(eng::Ease::OutCubic);
    eng::Ref<eng::GameObject> keep(hand);
    const eng::Vec3 rest = startpos;
    _Click_Tween2->OnComplete([this, keep, rest] {
        if (!keep) return;
        eng::Transform& h = keep->transform();
        eng::Tweens::LocalMove(h, rest, 0.1f)->SetDelay(0.5f);
        eng::Tweens::Scale(h, 0.5f, 0.1f)->SetDelay(0.5f)->SetEase(eng::Ease::Linear)->OnComplete([this] {
            OnCLickMove();
        });
    });
}

void NoviceGuidePanel::StopHand() {
    // Every tween of the hands, the delayed returns included; a hand stopped
    // mid-press goes back to where it rests, so the next press starts there.
    for (size_t i = 0; i < _Click_sprites.size(); ++i) {
        eng::Image* h = _Click_sprites[i].get();
        if (!h || eng::Tweens::Kill(h->gameObject()) == 0) continue;
        if (i < restPos_.size() && restPos_[i]) h->transform().SetLocalPosition(*restPos_[i]);
        h->transform().SetLocalScale(eng::Vec3(0.5f));
    }
}

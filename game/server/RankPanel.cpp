/*
 * Fades in, then hands over to SetMyData, which compares the saved wave with lastWave and either
 * places the list at once or runs the rank-up. The rank-up is two tweens of equal length plus a
 * list scroll. The saved place and lastWave change when the second tween completes, so a SetMyData
 * call before that starts it again. The name editor works on the same save: it holds the picked
 * flag in _Country, writes name and flag on closing and then calls SetMyData.
 */
#include "game/server/RankPanel.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EventManager.h"
#include "game/core/PanelKit.h"
#include "game/core/ResourceMananger.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiMananger.h"
#include "game/server/RankRules.h"
#include "game/server/UiRankingPanel.h"

EW_COMPONENT(RankPanel);

namespace {
using kit::Show;
constexpr const char* kRowTemplate = "item_Rank";
constexpr const char* kOnlineAsset = "Server/UiRankingPanel";

}  // namespace

void RankPanel::Fields(eng::FieldList<RankPanel>& f) {
    EW_FIELDS(f, RankPanel, rankListView, curve, MyRank, Btn_Close, Btn_SetName, Btn_Close_Name, Btn_OK,
              Btn_Online, Go_SetName, FlagsRoot, Input_Field, text_Input);
}

::PlayerInfo& RankPanel::Save() const {
    return SaveManangr::Get()->PlayerInfo();
}

void RankPanel::OnCreate() {
    UIType = ClassEnum::UIType::RankPanel;
}

void RankPanel::OnStart() {
    // A second run would add every button and toggle listener again, so one tap would act twice.
    if (setUp_) return;
    setUp_ = true;
    if (eng::RecycledList* list = rankListView.get()) {
        list->supportDrag = false;  // only the board moves its list
        // No row count is given here. OnGetItemByIndex sets the limits by returning null outside
        // the board, and it reads totalRank from the save on each request.
        list->InitListView(-1, [this](eng::RecycledList& l, int i) { return OnGetItemByIndex(l, i); });
    }
    InitSetName();
}

void RankPanel::Active() {
    UiBasic::Active();
    if (auto* group = gameObject()->GetComponentInChildren<eng::CanvasGroup>(true)) {
        group->alpha = 0;
        eng::UiTweens::Fade(*group, 1, 0.3f);
    }
    // SetMyData moves the list, which OnStart must have initialised first. Running it at the end
    // of the frame leaves the rest of this frame for that.
    StartRoutine(SetMyDataAtEndOfFrame());
}

eng::Routine RankPanel::SetMyDataAtEndOfFrame() {
    co_await eng::Wait::EndOfFrame();
    SetMyData();
}

void RankPanel::Close() {
    PlayClik();
    EventManager::Broadcast(UIButtonEvent::FreshMainRed);
    UiBasic::Close();
}

eng::GameObject* RankPanel::OnGetItemByIndex(eng::RecycledList& list, int index) {
    const int total = Save().totalRank;
    if (index < 0 || index >= total) return nullptr;
    eng::GameObject* row = list.NewListViewItem(kRowTemplate);
    if (RankItem* item = row ? row->GetComponent<RankItem>() : nullptr) item->SetItemData(index, total);
    return row;
}

void RankPanel::SetMyData() {
    ::PlayerInfo& p = Save();
    RankItem* own = MyRank.get();
    if (own) own->SetOwn(p.PlayerName, p.Country, p.wave, p.NowRank);
    const int total = p.totalRank;
    // With 1000 places a step is half a level, so wave 100 stands 200 places up from the bottom,
    // at place 800.
    const int target = RankRules::PlaceOfWave(total, p.wave);
    eng::RecycledList* list = rankListView.get();
    // Progress is judged by the wave, not the place. On a small board a new wave may round to the
    // same place, and the rank-up then runs with a gain of 0.
    const bool progress = p.wave != p.lastWave;
    if (own) {
        Show(own->image_Rank.get(), progress);
        Show(own->text_Up.get(), progress);
    }
    if (!progress) {
        if (list) list->MovePanelToItemIndex(RankRules::TopRowFor(total, p.NowRank));
        return;
    }
    // tempTime runs from the start of the rank-up and tempTime2 from the last tick, so both must
    // restart with it.
    tempTime = tempTime2 = 0;
    // A rank-up already counting starts over from the stored place.
    if (eng::Tween* t = place_.get()) t->Kill();
    if (eng::Tween* t = gain_.get()) t->Kill();
    // NowRank still holds the old place here, because it is written only on completion. The number
    // is shared by the tween's getter and setter, which go on running after this call returns.
    auto place = std::make_shared<int>(p.NowRank);
    // The tween callbacks look the row up through this reference and skip the text when it is
    // gone.
    eng::Ref<RankItem> ownRef(own);
    eng::Tween* count = eng::Tweens::To([place] { return *place; },
                                        [place, ownRef](const int& v) {
                                            *place = v;
                                            if (RankItem* r = ownRef.get()) r->SetPlace(v);
                                        },
                                        target, kRankUpSeconds);
    place_ = count;
    // Going from place 820 to 800, the place counts 820 down to 800 while this counts 0 up to 20.
    // The gain tween also drives the tick sound, once for each update.
    auto gain = std::make_shared<int>(0);
    const int wave = p.wave;
    eng::Tween* up = eng::Tweens::To([gain] { return *gain; },
                                     [this, gain, ownRef](const int& v) {
                                         *gain = v;
                                         if (RankItem* r = ownRef.get())
                                             if (eng::Text* t = r->text_Up.get())
                                                 t->text = "+" + std::to_string(v);
                                         UpdateListItem();
                                     },
                                     p.NowRank - target, kRankUpSeconds);
    // The place is stored when the count ends, even if the board was closed meanwhile.
    up->OnComplete([target, wave] {
        ::PlayerInfo& info = SaveManangr::Get()->PlayerInfo();
        // Both values are stored together so that the place always belongs to lastWave. The wave
        // is the one read when the count began, so a level won during the count still shows as
        // progress next time.
        info.NowRank = target;
        info.lastWave = wave;
    });
    gain_ = up;
    if (list) {
        // The list first jumps kRollRows short of its goal and then scrolls the rest. For place
        // 800 of 1000 it jumps to row 147 and rolls to row 197, which leaves three rows above the
        // player's place.
        list->MovePanelToItemIndex(RankRules::TopRowFor(total, target, RankRules::kRollRows));
        // The scroll callback gets its own copy of the curve and so does not depend on this panel.
        const eng::AnimationCurve speed = curve;
        list->ScrollToItemIndex(RankRules::TopRowFor(total, target),
                                [speed](float t) { return speed.Evaluate(t); });
    }
}

// Plays the ticks of the rank-up, faster where the curve is higher. A factor of 1 gives a tick
// after more than 0.1 seconds, a factor of 2 after more than 0.05.
void RankPanel::UpdateListItem() {
    const float dt = eng::Time::deltaTime();
    tempTime += dt;
    tempTime2 += dt;
    const float factor = curve.Evaluate(tempTime);
    // The test for a positive factor comes first: it keeps the division from meeting zero, and a
    // curve at or below zero is silent.
    if (factor > 0 && tempTime2 > 0.1f / factor) {
        kit::Play(DBMusic::RandomGun);
        tempTime2 = 0;
    }
}

// ---- the name editor ----

void RankPanel::InitSetName() {
    ::PlayerInfo& p = Save();
    if (eng::Button* b = Btn_Close.get()) b->onClick.AddListener(this, [this] { Close(); });
    // The editor's close button and OK share one handler, so closing the editor stores the name
    // and flag as well.
    if (eng::Button* b = Btn_Close_Name.get()) b->onClick.AddListener(this, [this] { OnCloseNameClick(); });
    if (eng::Button* b = Btn_OK.get()) b->onClick.AddListener(this, [this] { OnCloseNameClick(); });
    if (eng::Button* b = Btn_SetName.get()) b->onClick.AddListener(this, [this] { OnSetNameClick(); });
    if (eng::Button* b = Btn_Online.get()) b->onClick.AddListener(this, [this] { OpenOnline(); });
    if (eng::Text* t = text_Input.get()) {
        t->supportRichText = false;
        t->text = p.PlayerName;
    }
    if (eng::GameObject* root = FlagsRoot.get()) {
        for (int i = 0; i < root->transform().childCount(); ++i) {
            eng::GameObject* child = root->transform().GetChild(i)->gameObject();
            if (eng::Transform* bg = child->transform().Find("Background"))
                if (auto* img = bg->gameObject()->GetComponent<eng::Image>())
                    img->sprite = ResourceMananger::GetCountryImage(i);
            auto* toggle = child->GetComponent<eng::Toggle>();
            if (!toggle) continue;
            // Set without notice, so marking the saved flag is not taken for a tap.
            toggle->SetIsOnWithoutNotify(i == p.Country);
            toggle->onValueChanged.AddListener(this, [this, i](bool on) {
                // The toggle being switched off reports too. Only the one switched on may set the
                // country and click.
                if (!on) return;
                PlayClik();
                _Country = i;
            });
        }
    }
    // _Country is a draft: the save gets it in OnCloseNameClick.
    _Country = p.Country;
    if (eng::GameObject* editor = Go_SetName.get()) editor->SetActive(false);
}

void RankPanel::OnSetNameClick() {
    PlayClik();
    if (eng::GameObject* editor = Go_SetName.get()) editor->SetActive(true);
}

void RankPanel::OnCloseNameClick() {
    PlayClik();
    ::PlayerInfo& p = Save();
    // A name left blank keeps the one the player has: confirming a flag alone must not erase it.
    const std::string typed = Input_Field ? Input_Field->text() : "";
    if (typed.find_first_not_of(" \t") != std::string::npos) p.PlayerName = typed;
    p.Country = _Country;
    if (eng::Text* t = text_Input.get()) t->text = p.PlayerName;
    if (eng::GameObject* editor = Go_SetName.get()) editor->SetActive(false);
    EventManager::Broadcast(UIButtonEvent::FreshMainRed);
    // Redraws the own line with the new name and flag. If a rank-up is still counting, lastWave is
    // not stored yet, so this plays it again from the start.
    SetMyData();
}

void RankPanel::OpenOnline() {
    PlayClik();
    // The server board is created on the first tap and used again later. A failed attempt leaves
    // online_ empty, so the next tap tries again.
    if (!online_) {
        const eng::Prefab prefab = eng::Assets::LoadPrefab(kOnlineAsset);
        eng::GameObject* canvas = UiMananger::Get()->GetCan();
        eng::GameObject* board = prefab.valid() && canvas ? eng::Instantiate(prefab, canvas) : nullptr;
        online_ = board ? board->GetComponent<UiRankingPanel>() : nullptr;
        if (!online_) {
            eng::Log::Error(std::string("未包含此ui对象 ") + kOnlineAsset);
            // An object without the panel component is of no use and would otherwise stay on the
            // canvas.
            if (board) eng::Destroy(board);
            return;
        }
    }
    online_->Active();
}

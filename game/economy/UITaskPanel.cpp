/*
 * Builds one reusable row per task of the table, redraws the rows from the saved claims and the
 * live counters, and pays out tasks and the chest. Three lists work together: missionDatas holds
 * tasks by index, MissionPool holds rows by display position, and _SortedMission maps a position
 * to a task index. FreshInfo sorts that map, redraws the rows and recounts, so it has to run after
 * a claim. A plain claim pays at once, while a video claim asks for the video and pays in the
 * event callback. Claims are marked in PlayerInfo before their animation starts.
 */
#include "game/economy/UITaskPanel.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/SaveManangr.h"
#include "game/core/services/ChestLinks.h"
#include "game/core/services/CoreServices.h"
#include "game/core/services/HubLinks.h"

EW_COMPONENT(UITaskPanel);

namespace {
constexpr float kFadeWait = 0.5f, kFade = 0.5f;
const eng::Color kWhite{1, 1, 1, 1};

using kit::GM;
void Face(eng::GameObject* button, const eng::Color& c) {
    if (auto* img = button ? button->GetComponent<eng::Image>() : nullptr) img->color = c;
}
void TextColour(eng::GameObject* root, const char* path, const eng::Color& c) {
    if (auto* t = kit::Get<eng::Text>(root, path)) t->color = c;
}
}  // namespace

void UITaskPanel::Fields(eng::FieldList<UITaskPanel>& f) {
    f.Add("TaskItem", &UITaskPanel::TaskItem)
        .Add("Content", &UITaskPanel::Content)
        .Add("SpriteGold", &UITaskPanel::SpriteGold)
        .Add("SpriteDiamond", &UITaskPanel::SpriteDiamond)
        .Add("btn_Close", &UITaskPanel::btn_Close)
        .Add("BoxBtns", &UITaskPanel::BoxBtns)
        .Add("BtnBoxReceive", &UITaskPanel::BtnBoxReceive)
        .Add("BtnBoxAd", &UITaskPanel::BtnBoxAd)
        .Add("BoxProcess", &UITaskPanel::BoxProcess)
        .Add("Image_FinalBox", &UITaskPanel::Image_FinalBox);
}

::PlayerInfo* UITaskPanel::Save() const {
    ::SaveManangr* s = ::SaveManangr::Get();
    return s ? &s->PlayerInfo() : nullptr;
}

void UITaskPanel::OnCreate() {
    UIType = ClassEnum::UIType::UITaskPanel;
    Info();
}

// Clones the template once per task, then hides it. A row and its entry in _SortedMission are
// added together, so both lists keep the same length even when a clone fails. Rows are appended
// and not cleared first, so this is meant to run once per panel.
void UITaskPanel::Info() {
    missionDatas = Data::MissionData();
    eng::GameObject* item = TaskItem.get();
    for (size_t i = 0; item && i < missionDatas.size(); ++i) {
        eng::GameObject* row = eng::Instantiate(item, Content.get());
        if (!row) continue;
        row->name = "Task" + std::to_string(i);
        MissionPool.push_back(row);
        _SortedMission.push_back(static_cast<int>(i));
    }
    kit::Show(item, false);
    // Set once the rows exist; until then OnEnable skips its redraw, and the first one comes from
    // InfoComponent below.
    built_ = true;
    InfoComponent();
    AddEeve();
}

void UITaskPanel::InfoComponent() {
    FreshInfo();
}

void UITaskPanel::OnEnable() {
    if (built_) FreshInfo();
}

// Each row's buttons capture the display position, not the task. The handlers look the task up in
// _SortedMission when tapped, so a new sort needs no rewiring.
void UITaskPanel::AddEeve() {
    for (size_t i = 0; i < MissionPool.size(); ++i) {
        eng::GameObject* row = MissionPool[i].get();
        const int position = static_cast<int>(i);
        kit::Wire(kit::Get<eng::Button>(row, "Btns/ReceiveButton"), this, kit::Tap::Guarded,
                  [this, position] { Receive(position); });
        kit::Wire(kit::Get<eng::Button>(row, "Btns/AdButton"), this, kit::Tap::Guarded,
                  [this, position] { DoubleReceive(position); });
    }
    kit::Wire(BtnBoxReceive, this, kit::Tap::Guarded, [this] { ReceiveBox(); });
    kit::Wire(BtnBoxAd, this, kit::Tap::Guarded, [this] { DoubleBox(); });
    kit::Wire(btn_Close, this, kit::Tap::Free, [this] { ClosePanel(); });
    EventManager::AddEvent<>(UIButtonEvent::NormalTaskDouble, this, [this] { TastAdCallBack(); });
    EventManager::AddEvent<>(UIButtonEvent::TaskBoxDouble, this, [this] { DoubleBoxCallBack(); });
}

void UITaskPanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::NormalTaskDouble);
    EventManager::Removemag(UIButtonEvent::TaskBoxDouble);
}

void UITaskPanel::OnDestroy() {
    UiBasic::OnDestroy();
}

// Progress is looked up by the task's Title, so that text is a key as well as a label. Without a
// GameMananger the progress reads as 0.
int UITaskPanel::Counter(const ::MissionData& row) const {
    GameMananger* gm = GM();
    return gm ? gm->GetTaskValue(row.Title) : 0;
}

UITaskPanel::State UITaskPanel::StateOf(int task) const {
    // The claim mark is tested before the counter, so a claimed task stays Claimed whatever its
    // progress is. MissionComplete may be shorter than the task table: a missing entry counts as
    // unclaimed, and so does a missing save.
    const ::PlayerInfo* p = Save();
    if (p && task < static_cast<int>(p->MissionComplete.size()) && p->MissionComplete[task] > 0)
        return State::Claimed;
    const ::MissionData& row = missionDatas[static_cast<size_t>(task)];
    // A task without a target never finishes (0 / 0 is no progress at all).
    return row.Target > 0 && Counter(row) >= row.Target ? State::Finished : State::Unfinished;
}

void UITaskPanel::FreshInfo() {
    // ShowInfo adds to this count row by row and SetBoxValue reads it, so it is reset first and
    // the chest is drawn last. Example: tasks 0 to 3 are Claimed, Unfinished, Finished,
    // Unfinished. The sort gives 2, 1, 3, 0, and the count ends at 2, for tasks 2 and 0.
    _CompletedTask = 0;
    // Stable: tasks of one kind keep the order in which they were last shown.
    std::stable_sort(_SortedMission.begin(), _SortedMission.end(),
                     [this](int a, int b) { return StateOf(a) < StateOf(b); });
    // The row objects stay where they are; a new order is shown by writing another task's data
    // into them.
    for (size_t i = 0; i < MissionPool.size() && i < _SortedMission.size(); ++i) {
        ShowInfo(static_cast<int>(i), _SortedMission[i]);
        kit::Show(MissionPool[i].get(), true);
    }
    SetBoxValue();
}

// Fills the row at a display position with one task's data. The row may have shown a task in
// another state before, so each branch below sets the visibility of Btns and the text colour
// again. Call it through FreshInfo, because it also raises _CompletedTask.
void UITaskPanel::ShowInfo(int position, int task) {
    eng::GameObject* row = MissionPool[static_cast<size_t>(position)].get();
    const ::MissionData& m = missionDatas[static_cast<size_t>(task)];
    if (auto* icon = kit::Get<eng::Image>(row, "Gold")) {
        icon->sprite = m.AwardType == "Gold" ? SpriteGold : SpriteDiamond;
        icon->SetNativeSize();
    }
    kit::SetText(row, "Gold/Money", std::to_string(m.AwardNum));
    // Only these two language codes write the description; with another one the row keeps the text
    // it had.
    if (MyGame::Language == "CH") kit::SetText(row, "Content", m.Chinese);
    if (MyGame::Language == "EN") kit::SetText(row, "Content", m.English);
    kit::SetText(row, "TitleBg/Title", m.Title);
    const int counter = Counter(m);
    // A counter of 3 with a target of 5 gives 0.6. A target of 0 gives an empty bar instead of a
    // division by zero.
    if (auto* slider = kit::Get<eng::Slider>(row, "Slider"))
        slider->SetValue(m.Target > 0 ? static_cast<float>(counter) / static_cast<float>(m.Target) : 0.0f);
    kit::SetText(row, "Slider/Progross",
                 "(" + std::to_string(counter) + "/" + std::to_string(m.Target) + ")");
    const State state = StateOf(task);
    // Mirrors into the manager whether the target is reached. It goes by the counter and not by
    // the state, so a claimed task still gives 1 while its counter is at the target.
    if (GameMananger* gm = GM(); gm && task < static_cast<int>(gm->miss.size()))
        gm->miss[static_cast<size_t>(task)] = m.Target > 0 && counter >= m.Target ? 1 : 0;
    eng::GameObject* receive = kit::Object(row, "Btns/ReceiveButton");
    const bool claimed = state == State::Claimed;
    kit::Show(row, "Btns/AdButton", !claimed);
    kit::SetText(receive, "Text", MyGame::GetStrLanguage(claimed ? STR::Recwived : STR::Receive));
    // touColor has alpha 0, so a claimed row keeps its label but loses the button face. For an
    // unfinished task the white set here is replaced by grey further down.
    Face(receive, claimed ? touColor : kWhite);
    kit::Show(row, "Slider", !claimed);
    // Btns is shown again because this row may last have held an unfinished task, which hides the
    // whole group. The label inside it tells the player that the reward was taken.
    if (claimed) {
        kit::Show(row, "Btns", true);
        TextColour(receive, "Text", text_ColorTou);
        ++_CompletedTask;
    } else if (state == State::Unfinished) {
        Face(receive, btn_Color);
        TextColour(receive, "Text", text_ColorTou);
        kit::Show(row, "Btns", false);
    } else {
        // Finished counts towards the chest just as Claimed does, so the chest can open before the
        // task rewards are collected.
        ++_CompletedTask;
        kit::Show(row, "Btns", true);
        kit::Show(row, "Slider", false);
        TextColour(receive, "Text", text_Color);
    }
}

void UITaskPanel::SetBoxValue() {
    const int n = static_cast<int>(MissionPool.size());
    // With no rows there is no fraction to compute, and the chest area is left as it is.
    if (n == 0) return;
    const float fraction = static_cast<float>(_CompletedTask) / static_cast<float>(n);
    eng::Slider* box = BoxProcess.get();
    if (box) box->SetValue(fraction);
    const ::PlayerInfo* p = Save();
    // The exact comparison works because a whole number divided by itself is exactly 1 in floating
    // point. With 4 of 5 tasks the fraction is 0.8 and the progress bar stays; with 5 of 5 the
    // buttons take its place.
    if (fraction == 1.0f) {
        kit::Show(BoxBtns.get(), true);
        kit::Show(kit::Of(BoxProcess), false);
        // A missing save reads as not opened here; the tap handlers check the save again before
        // they open anything.
        const bool opened = p && p->IsTaskBoxReveived;
        eng::GameObject* receive = kit::Of(BtnBoxReceive);
        kit::Show(kit::Of(BtnBoxAd), !opened);
        kit::SetText(receive, "Text", MyGame::GetStrLanguage(opened ? STR::Recwived : STR::Receive));
        Face(receive, opened ? touColor : kWhite);
        if (!opened) TextColour(receive, "Text", text_Color);
    } else {
        kit::Show(kit::Of(BoxProcess), true);
        kit::SetText(kit::Of(BoxProcess), "Progross",
                     "(" + std::to_string(_CompletedTask) + "/" + std::to_string(n) + ")");
        kit::Show(BoxBtns.get(), false);
    }
}

// More than a test: when clicks are allowed it also calls PlayClik and scales the pressed object.
// The handlers call it before their own state checks, so a tap that is then refused still gets
// this response. When CanClick is false nothing happens at all.
bool UITaskPanel::Clickable(eng::GameObject* pressed) const {
    GameMananger* gm = GM();
    if (!gm || !gm->CanClick) return false;
    const_cast<UITaskPanel*>(this)->PlayClik();
    gm->ItemDoScale(pressed);
    return true;
}

void UITaskPanel::Receive(int position) {
    eng::GameObject* button =
        kit::Object(MissionPool[static_cast<size_t>(position)].get(), "Btns/ReceiveButton");
    if (!Clickable(button)) return;
    const int task = _SortedMission[static_cast<size_t>(position)];
    // GetTaskReward marks the task at once but the row is redrawn after the fade, so a second tap
    // in between still reaches this button. The task is Claimed by then and stops here.
    if (StateOf(task) != State::Finished) return;
    GetTaskReward(button, task, 1);
    Fade(position);
}

void UITaskPanel::DoubleReceive(int position) {
    eng::GameObject* row = MissionPool[static_cast<size_t>(position)].get();
    if (!Clickable(kit::Object(row, "Btns/AdButton"))) return;
    const int task = _SortedMission[static_cast<size_t>(position)];
    if (StateOf(task) != State::Finished) {
        _AdRewardBtn = nullptr;
        _TaskIndex = -1;
        return;
    }
    // The task index is kept rather than the position, because the list may be sorted again before
    // the video pays out. Both fields are set before Ask, so they are ready for the callback.
    _TaskIndex = task;
    _AdRewardBtn = kit::Object(row, "Btns/ReceiveButton");
    taskVideo_.Ask();
}

void UITaskPanel::TastAdCallBack() {
    // Pays once for the video this panel asked for, and only a task still
    // unclaimed: a repeated pay-out must not pay the task again.
    if (!taskVideo_.TakePayOut()) return;
    // Taken and cleared before the checks, so no way out from here leaves an old task pending.
    const int task = _TaskIndex;
    _TaskIndex = -1;
    if (!_AdRewardBtn.get() || task < 0 || task >= static_cast<int>(missionDatas.size())) return;
    if (StateOf(task) != State::Finished) return;
    GetTaskReward(_AdRewardBtn.get(), task, 2);
    // Finds where the task is shown now. With the order 2, 1, 3, 0, task 3 fades the row at
    // position 2.
    for (size_t i = 0; i < _SortedMission.size(); ++i)
        if (_SortedMission[i] == task) Fade(static_cast<int>(i));
}

// Pays the award times the rate, so an AwardNum of 50 at rate 2 gives 100, then marks the task as
// claimed. It doesn't test the state itself: callers must have seen Finished first. Without a save
// or a manager it returns before paying or marking anything.
void UITaskPanel::GetTaskReward(eng::GameObject* button, int task, int rate) {
    ::PlayerInfo* p = Save();
    GameMananger* gm = GM();
    if (!p || !gm) return;
    const ::MissionData& m = missionDatas[static_cast<size_t>(task)];
    if (m.AwardType == "Gold") gm->AddGold(rate * m.AwardNum, 0);
    if (m.AwardType == "Diamonds") gm->AddDiamond(rate * m.AwardNum);
    // Grows the list just far enough and fills it with 0, meaning unclaimed. For task 4 and a list
    // of 2, the size becomes 5 and entries 2 and 3 stay unclaimed.
    if (task >= static_cast<int>(p->MissionComplete.size())) p->MissionComplete.resize(task + 1, 0);
    p->MissionComplete[static_cast<size_t>(task)] = 1;
    SaveManangr::SaveSoon();
    // The row is touched up directly here, since the full redraw waits for the end of Fade.
    kit::SetText(button, "Text", MyGame::GetStrLanguage(STR::Recwived));
    Face(button, touColor);
    if (button && button->transform().parent())
        kit::Show(button->transform().parent()->gameObject(), "AdButton", false);
}

// Waits 0.5 s, fades the row out over 0.5 s, then sorts and redraws while it is invisible, so the
// jump to another task isn't seen on it. A row without a CanvasGroup is redrawn at once.
void UITaskPanel::Fade(int position) {
    eng::GameObject* row = MissionPool[static_cast<size_t>(position)].get();
    auto* group = row ? row->GetComponent<eng::CanvasGroup>() : nullptr;
    if (!group) {
        FreshInfo();
        return;
    }
    // The tween callbacks hold a Ref and test it on each use, because the row may be gone before
    // the fade ends.
    eng::Ref<eng::CanvasGroup> g = group;
    eng::Sequence* seq = eng::Tweens::NewSequence();
    seq->AppendInterval(kFadeWait);
    seq->Append(eng::Tweens::To([g] { return g.get() ? g.get()->alpha : 0.0f; },
                                [g](const float& a) {
                                    if (eng::CanvasGroup* c = g.get()) c->alpha = a;
                                },
                                0.0f, kFade));
    seq->OnComplete([this, g] {
        FreshInfo();
        // The row object is reused for whichever task now has this position, so it must become
        // visible again.
        if (eng::CanvasGroup* c = g.get()) c->alpha = 1;
    });
    seq->SetTarget(row);
}

void UITaskPanel::ReceiveBox() {
    const ::PlayerInfo* p = Save();
    // The number of finished tasks isn't checked here; SetBoxValue shows the chest buttons only at
    // full progress. _isOpenBox blocks another opening while the chest animation runs.
    if (!Clickable(kit::Of(BtnBoxReceive)) || !p || p->IsTaskBoxReveived || _isOpenBox) return;
    OpenBox(1);
}

void UITaskPanel::DoubleBox() {
    const ::PlayerInfo* p = Save();
    if (!Clickable(kit::Of(BtnBoxAd)) || !p || p->IsTaskBoxReveived || _isOpenBox) return;
    boxVideo_.Ask();
}

void UITaskPanel::DoubleBoxCallBack() {
    if (!boxVideo_.TakePayOut()) return;
    const ::PlayerInfo* p = Save();
    // A chest already opened (or opening) is not dealt again by a late pay-out.
    if (!p || p->IsTaskBoxReveived || _isOpenBox) return;
    OpenBox(_FinalBoxDouble);
}

void UITaskPanel::OpenBox(int multiplier) {
    IHubPanel* hub = IHubPanel::Live();
    eng::Image* box = Image_FinalBox.get();
    ::PlayerInfo* p = Save();
    // Tested before the grant, so if the hub, the image or the save is missing the chest stays
    // unopened and can be tried again. An empty grant also returns before the mark is set.
    if (!hub || !box || !p) return;
    // Claimed and granted now, saved together; the flight and the reveal only show it.
    GrantedChest chest = CoreServices::Arsenal().GrantChest(_FinalBoxLevel, multiplier);
    if (chest.empty()) return;
    p->IsTaskBoxReveived = true;
    _isOpenBox = true;
    eng::Transform& t = box->transform();
    box->gameObject()->SetActive(true);
    // Kept so the image can be put back after the flight. Without a middle root the target is the
    // image's own position, so it only grows and shakes in place.
    const eng::Vec3 home = t.localPosition();
    const eng::Vec3 middle = hub->MiddleRoot() ? hub->MiddleRoot()->position() : t.position();
    eng::Ref<eng::Image> ref = box;
    // The shared pointer keeps the cards alive until the sequence ends and lets the callback move
    // them out, which a value captured by a non-mutable lambda would not allow.
    auto shown = std::make_shared<GrantedChest>(std::move(chest));
    eng::Sequence* seq = eng::Tweens::NewSequence();
    seq->Append(eng::Tweens::Move(t, middle, 0.15f)->SetEase(eng::Ease::Linear));
    seq->Append(eng::Tweens::Scale(t, 1.2f, 0.1f)->SetEase(eng::Ease::Linear));
    seq->Append(eng::Tweens::ShakeRotation(t, 0.15f, eng::Vec3(0, 0, -15), 5, 180, false)
                    ->SetEase(eng::Ease::Linear));
    seq->OnComplete([this, ref, home, shown] {
        if (eng::Image* b = ref.get()) {
            b->gameObject()->SetActive(false);
            b->transform().SetLocalPosition(home);
            b->transform().SetLocalScale(eng::Vec3(1));
            b->transform().SetLocalEulerAngles(eng::Vec3(0));
        }
        // The cards are moved out, so this can run once per grant. The flag is cleared next, and
        // SetBoxValue then redraws the buttons in their opened state.
        IChestReveal::Reveal(std::move(*shown));
        _isOpenBox = false;
        SetBoxValue();
    });
    seq->SetTarget(box->gameObject());
}

void UITaskPanel::ClosePanel() {
    PlayClik();
    Close();
}

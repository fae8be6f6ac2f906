#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerInfo.h"
#include "game/core/UiBasic.h"
#include "game/server/RankItem.h"

class UiRankingPanel;

// The local leaderboard: the player's place among made-up rivals, worked out
// from the normal levels reached, with no server. Each opening after progress
// plays the rank-up: the place counts down, "+N" counts up with ticks and the
// list rolls to the new place. A small editor sets the local name and flag,
// and the "online" button leads to the server board.
class RankPanel : public UiBasic {
public:
    static constexpr float kRankUpSeconds = 1.5f;

    eng::Ref<eng::RecycledList> rankListView;
    eng::AnimationCurve curve = eng::AnimationCurve::Constant(0, 1, 1);  // time → speed factor
    eng::Ref<RankItem> MyRank;
    eng::Ref<eng::Button> Btn_Close, Btn_SetName, Btn_Close_Name, Btn_OK, Btn_Online;
    eng::Ref<eng::GameObject> Go_SetName, FlagsRoot;
    eng::Ref<eng::InputField> Input_Field;
    eng::Ref<eng::Text> text_Input;
    float tempTime = 0, tempTime2 = 0;
    int _Country = 0;

    static void Fields(eng::FieldList<RankPanel>& f);

    void OnCreate() override;
    void OnStart() override;
    void Active() override;
    void Close() override;

    eng::GameObject* OnGetItemByIndex(eng::RecycledList& list, int index);
    // The own row, and the rank-up when the player got further since the last one.
    void SetMyData();
    void InitSetName();
    void OnSetNameClick();
    void OnCloseNameClick();
    // Opens the server board (it has no panel type of its own).
    void OpenOnline();

    bool rankingUp() const { return gain_ && gain_->IsActive(); }
    UiRankingPanel* online() const { return online_.get(); }

private:
    void UpdateListItem();
    eng::Routine SetMyDataAtEndOfFrame();
    ::PlayerInfo& Save() const;

    eng::Ref<eng::Tween> place_, gain_;
    eng::Ref<UiRankingPanel> online_;
    bool setUp_ = false;
};

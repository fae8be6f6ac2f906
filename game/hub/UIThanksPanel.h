#pragma once
#include "engine/core/ComponentTypes.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/PlayerInfo.h"
#include "game/core/UiBasic.h"

// Rate-us: asked once per save, whatever the answer. Five stars pay 5000 gold
// through the reward pop-up and then invite the player to the store page; one
// to four stars open a feedback box. The game has no feedback service, so the
// text typed there is only checked for being empty and goes nowhere.
class UIThanksPanel : public UiBasic {
public:
    static constexpr int kFiveStarGold = 5000;
    static constexpr double kThanksSeconds = 2;

    eng::Ref<eng::GameObject> Panel1, Panel2, Panel3, Panel4;
    eng::Ref<eng::Button> btn_14Star, btn_5Star, btn_Later, btn_Close, btn_Mark, btn_Send;
    eng::Ref<eng::InputField> input_Field;
    static void Fields(eng::FieldList<UIThanksPanel>& f);

    ::PlayerInfo* playerInfo = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void Active() override;
    void ClosePanel();
    void Yes();
    void ShowP2();
    void GiveMark();
    void Click14Star();
    void ClickSend();

private:
    eng::Routine Send();
    void ShowPage(int page);
};

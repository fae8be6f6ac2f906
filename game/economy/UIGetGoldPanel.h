#pragma once
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerInfo.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"

// The gold offer of the hub: a growing amount of gold for a rewarded video
// (ad code 19). The amount grows by one step for every gold offer taken
// anywhere (PlayerInfo.AdGoldTime), so it is worked out each time it shows.
class UIGetGoldPanel : public UiBasic {
public:
    static constexpr int kVideoCode = 19;

    int _countBase = 600;
    int _addgoldcount = 100;
    eng::Ref<eng::Text> _goldcount_text, _Des_text, _button_text, _AddDes_Text;
    eng::Ref<eng::Button> _bg_CloseBut, _close, _getbutton;
    eng::Ref<eng::GameObject> _buttonInfo_con;  // the block that slides in
    static void Fields(eng::FieldList<UIGetGoldPanel>& f);

    int _sum = 0;  // the amount on offer
    ::PlayerInfo* playerInfo = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    void AddEeve() override;
    void RemoveEeve() override;
    // The slide-in once the pop-in has ended.
    void WaitInfo() override;
    // Event UIGetGoldPanel: the video paid.
    void GetGold();

private:
    VideoOffer gold_{kVideoCode, false};
};

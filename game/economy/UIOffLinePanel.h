#pragma once
#include <string>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerInfo.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"

// The idle income panel: shows the idle gold that gathers while the game runs
// (GameMananger.awaredCount) and pays it once, or twice for a rewarded video
// (ad code 4, paid by the advertising layer itself); a video of code 5 raises
// the idle income level by one, up to 100.
class UIOffLinePanel : public UiBasic {
public:
    static constexpr int kDoubleCode = 4;
    static constexpr int kLevelUpCode = 5;
    static constexpr int kMaxLevel = 100;

    eng::Ref<eng::Button> btn_Get, btn_Double, btn_Close, btn_LevelUp;
    eng::Ref<eng::Text> text_Money, text_DoubleMoney, text_Money1, text_Money2, text_Level;
    eng::Ref<eng::Image> Image_Box;
    std::vector<std::string> sprite_Box;  // one picture per level mod 5
    static void Fields(eng::FieldList<UIOffLinePanel>& f);

    ::PlayerInfo* playerInfo = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    // Fills the income texts and wires the panel.
    void Info() override;
    void AddEeve() override;
    void RemoveEeve() override;
    void Get();
    void Double();
    void LevelUp();
    // Event GetOfflineReward: the doubled gold was paid; the panel closes.
    void OffLineAddCallBack();
    // Event OfflineLevelUp: the level-up video paid.
    void LevelUpCallBack();
    void ClosePanel();

private:
    // The income per minute of a level's row (60 at level 0 or without a row).
    static float IncomeOf(int level);
    void ShowLevel();
    VideoOffer double_{kDoubleCode, false}, levelUp_{kLevelUpCode, false};
};

#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The pack strip of the store page: the player's gold and diamonds, and one
// buy button per pack row, paired in order.
class UIShoPpurchase : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Button>> buttons;
    eng::Ref<eng::Text> _stroegold_text, _stroeDia_text, _POWER_text;
    static void Fields(eng::FieldList<UIShoPpurchase>& f);

    struct ButtonData {
        eng::Ref<eng::Button> buy_button;
        std::string code;  // the row's product code
    };
    std::vector<ButtonData> buttonDatas;

    void OnStart() override;
    // The counters follow the save while the page is up, whoever changed it.
    void OnUpdate() override;

private:
    void FreshCounters();
    int shownGold_ = -1, shownDiamond_ = -1;
};

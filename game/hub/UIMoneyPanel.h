#pragma once
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiBasic.h"

// The short celebration of a gold or diamond gain: "+amount" pops up over a
// dimmed screen, ten coins (or diamonds) burst out and fly one after another
// into the counter, everything fades and the panel closes itself. After a
// won battle it also decides whether the hub unfolds the chest display.
class UIMoneyPanel : public UiBasic {
public:
    static constexpr int kCoins = 10;

    // ---- scene fields ----
    eng::Ref<eng::Image> Bg;
    eng::Ref<eng::Image> Gold, Diamond;  // templates of the flying coins and diamonds
    eng::Ref<eng::GameObject> OriginalPos, GoldPos, DiamondPos;
    eng::Ref<eng::Text> text_money;

    static void Fields(eng::FieldList<UIMoneyPanel>& f);

    // ---- code fields ----
    std::vector<eng::Ref<eng::Image>> GoldList,
        DiamondList;  // made the first time each kind flies, then reused
    eng::Color color{0, 0, 0, 0.3137255f};

    void Active() override;
    // Picks gold or diamonds, readies the coins and starts the flight.
    void NeedToAdd();
    // Resets one coin and bursts it out of the start point.
    void InitToMove(eng::Image& image);

private:
    eng::Routine waitToEnd(bool gold);
    // What the background fade's end decides about the chest display.
    void Finish();
    eng::Vec3 OriginLocal() const;
};

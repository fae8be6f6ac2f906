#pragma once
#include <array>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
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
    // The three equipment cards (children "LightBg" and "Equip"), where they appear, and the bag they fly to.
    eng::Ref<eng::GameObject> EquipPool, EquipPos, EquipEndPos;

    static void Fields(eng::FieldList<UIMoneyPanel>& f);

    // ---- code fields ----
    // Made the first time each kind flies, then reused.
    std::vector<eng::Ref<eng::Image>> GoldList, DiamondList;
    std::vector<eng::Ref<eng::GameObject>> EquipPoolList;  // the cards, taken on first use
    eng::Color color{0, 0, 0, 0.3137255f};
    std::array<eng::Ref<eng::Tween>, 3> tweens{};  // the light spin of each card
    std::array<eng::Vec3, 3> EEndPos{};

    void Active() override;
    // Picks gold or diamonds, readies the coins and starts the flight.
    void NeedToAdd();
    // Resets one coin and bursts it out of the start point.
    void InitToMove(eng::Image& image);
    // The fly-in of won equipment cards (GameMananger.GiveEquipNum of them) into the bag.
    void AddEquip();
    void ObjInit(eng::GameObject& card);

private:
    eng::Routine waitToEnd(bool gold);
    eng::Routine waitToFlyEquip(int count);
    // What the background fade's end decides about the chest display.
    void Finish();
    eng::Vec3 OriginLocal() const;
    void OnDisable() override;

    // Gold and diamonds gained together fly side by side; the panel fades
    // out once neither is still flying.
    bool goldFlying_ = false, diamondFlying_ = false;
};

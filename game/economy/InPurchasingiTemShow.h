#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ItemData;

// The detail card of the purchase screens' item pictures: shown beside the
// finger once an item has been held for 0.15 s, hidden on release. One card
// serves every picture; a new press fills it anew.
class InPurchasingiTemShow : public eng::Behaviour {
public:
    static eng::Ref<InPurchasingiTemShow> _instance;

    eng::Ref<eng::GameObject> _EquipDetail;  // the card
    eng::Ref<eng::GameObject> Rect;          // its width places the card
    eng::Ref<eng::GameObject> Canvas;        // the pointer is mapped into this rectangle
    static void Fields(eng::FieldList<InPurchasingiTemShow>& f);

    eng::Ref<eng::Image> _Icon;
    eng::Ref<eng::Text> _Name, _lv, _des;
    eng::Ref<eng::GameObject> _Level;  // the stars, as children in order
    std::string id;
    eng::RoutineId enumerator = 0;

    static constexpr double kHold = 0.15;
    static constexpr float kHalfCanvas = 540, kAbove = 300;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    // A press on item `itemId` at screen point `screen`: the card shows after the hold.
    void SetEquipDetail(const std::string& itemId, eng::Vec2 screen);
    void CloseEquip();
    // Where the card's centre goes for a pointer at canvas x (and y), with a card `width` wide.
    static eng::Vec2 Place(eng::Vec2 pointer, float width);

private:
    eng::Routine WaitShow(eng::Vec2 screen);
    // Fills the card from the row; false when the row cannot be shown.
    bool Fill(const ItemData& row);
};

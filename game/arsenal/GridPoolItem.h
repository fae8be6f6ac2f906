#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Image.h"
#include "game/arsenal/EquipBoard.h"
#include "game/arsenal/GridItem.h"

class UIEquipPanel;

// One slot of the equipment board (bag, equipped or trash, by its tag; its
// number is its object's name). It turns the pointer's drags and drops into
// moves on the panel's board and shows what the board did: the item views,
// the "+" marker of an empty equipped slot, the trash's red highlight, the
// merge reveal and the tooltip press.
class GridPoolItem : public eng::Behaviour,
                     public eng::BeginDragHandler,
                     public eng::EndDragHandler,
                     public eng::DragHandler,
                     public eng::DropHandler,
                     public eng::PointerEnterHandler,
                     public eng::PointerExitHandler,
                     public eng::PointerDownHandler,
                     public eng::PointerUpHandler {
public:
    static constexpr float kMergeReveal = 0.28f;
    static constexpr float kTooltipWait = 0.2f;

    eng::Ref<GridItem> gridItem;  // the view of the item here, or none
    int ID = 0;                   // the slot's number (0 for the trash)
    eng::Ref<eng::Image> Add;     // the "+" of an empty equipped slot
    eng::Ref<eng::GameObject> _redTrash;
    bool ChangeMusic = false;  // the running merge's sound has played

    void OnCreate() override;
    void OnDestroy() override;

    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnDrop(eng::PointerEventData& e) override;
    void OnPointerEnter(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;

    // The confirmed destroys of the panel's confirmation.
    void DestroyEquip();
    void DestrpyEquiped();
    // Puts the item view back to the middle of the slot.
    void SetGridItemZero();
    // Shows (white) or hides (transparent) the "+" marker.
    void SetAdd(bool Open);

    EquipBoard::Slot slot() const;
    bool IsTrash() const { return slot().place == EquipBoard::Place::Trash; }
    // Shows the merge result now, if one is waiting on this slot.
    void FinishMerge();
    // The panel is going away: a merge waiting on this slot makes its reports only.
    void DropMerge();

private:
    EquipBoard* Board() const;
    UIEquipPanel* Panel() const;
    static GridPoolItem* SourceOf(const eng::PointerEventData& e);
    void Apply(GridPoolItem& source, const EquipBoard::Outcome& out);
    void Compose(GridPoolItem& source, const EquipMerge::Result& result);
    // onScreen false: the panel is going away, so only the merge's reports are left.
    void Reveal(bool onScreen);
    void ShowDestroyed(const EquipBoard::Outcome& out);
    void TakeView(GridPoolItem& from);
    void SwapViews(GridPoolItem& other);
    void ShowRedTrash(bool on);
    eng::Routine WaitShowProp(int id, int level);
    eng::Routine waitToFresh();
};

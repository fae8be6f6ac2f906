#pragma once
#include "game/arsenal/GridBasic.h"

// The view of one equipment item: a child of the slot that holds it.
class GridItem : public GridBasic {
public:
    void OnStart() override;
    // Shows the item: picture, kind icon at half its size, level and bonus in
    // the tier's colour, the stars of its tier and, for a final item, the max
    // badge. Stars are only ever shown here: a view only gains tiers.
    void SetInfo(const std::string& sprite_Item, const std::string& spirte_Icon, int Level,
                 const std::string& Add, int Id, int jie, int rate) override;
    // SetInfo with what the tables say of item id at a level: its picture by
    // EquipName, its kind icon, its bonus text and Rate. An id without a row
    // shows nothing new.
    void ShowItem(int id, int level);
    // The picture of an item id ("" without a row).
    static std::string PictureOf(int id);
    // Dims the view to half alpha while it is dragged, and back.
    void SetTou();
    void RecoverColor();
    // Makes the whole view invisible (a merge hides its target until the reveal).
    void Hide();

private:
    void SetAlpha(float a);
};

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One line of the local board: a rival's flag, name, place and level; on the
// player's own line also the "up" arrow and the "+N" places gained.
class RankItem : public eng::Behaviour {
public:
    eng::Ref<eng::Image> image_Country, image_Rank;
    eng::Ref<eng::Text> text_Name, text_Rank, text_Up, text_Star;

    static void Fields(eng::FieldList<RankItem>& f);

    // Fills list row itemIndex of a board of totalRank places: its place and
    // level, and a rival drawn anew each time the row comes into view.
    void SetItemData(int itemIndex, int totalRank);
    // The player's own line.
    void SetOwn(const std::string& name, int country, int wave, int place);
    void SetPlace(int place);
};

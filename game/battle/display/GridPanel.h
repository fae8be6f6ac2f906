#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"

// The kill feed: one line per kill, stacked by the layout of gridParent.
class GridPanel : public eng::Behaviour {
public:
    static void Fields(eng::FieldList<GridPanel>& f);
    void ShowKillMsg(const std::string& playerName, const std::string& enemyName, bool isHeadShot);

    eng::Ref<eng::GameObject> gridPrefabs;
    eng::Ref<eng::GameObject> gridParent;
};

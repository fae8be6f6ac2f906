#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// One line of the kill feed: who killed whom, with a head-shot mark. It stays
// for `time` seconds, fades over one and removes itself.
class GridCon : public eng::Behaviour {
public:
    static void Fields(eng::FieldList<GridCon>& f);
    void SetGrid(const std::string& playerName, const std::string& enemyName, bool isHeadShot);

    eng::Ref<eng::Text> playerText;
    eng::Ref<eng::Text> EnemyText;
    eng::Ref<eng::GameObject> headShotImage;
    eng::Ref<eng::CanvasGroup> CanvasGroup;
    float time = 10;
};

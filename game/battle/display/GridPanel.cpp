/*
 * Adds a line to the kill feed by copying the template under gridParent, opening it with a short
 * widening tween and handing the names to its GridCon, which from then on decides how long the
 * line lives.
 */
#include "game/battle/display/GridPanel.h"

#include "engine/core/Prefab.h"
#include "engine/core/TweenManager.h"
#include "game/battle/display/GridCon.h"

EW_COMPONENT(GridPanel);

void GridPanel::Fields(eng::FieldList<GridPanel>& f) {
    EW_FIELDS(f, GridPanel, gridPrefabs, gridParent);
}

void GridPanel::ShowKillMsg(const std::string& playerName, const std::string& enemyName, bool isHeadShot) {
    eng::GameObject* templ = gridPrefabs.get();
    eng::GameObject* parent = gridParent.get();
    if (!templ || !parent) return;
    eng::GameObject* line = eng::Instantiate(templ, parent);
    if (!line) return;
    line->SetActive(true);
    // Starts with zero width but full height, so the line unfolds sideways in 0.1 s.
    line->transform().SetLocalScale(eng::Vec3(0, 1, 1));
    eng::Tweens::ScaleX(line->transform(), 1, 0.1f)->SetEase(eng::Ease::Linear);
    if (GridCon* g = line->GetComponent<GridCon>()) g->SetGrid(playerName, enemyName, isHeadShot);
}

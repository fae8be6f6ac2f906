/*
 * Finds an item view's child parts by path and stores them for subclasses to fill; the base
 * SetInfo draws nothing.
 */
#include "game/arsenal/GridBasic.h"

#include "engine/core/GameObject.h"
#include "game/core/PanelKit.h"

void GridBasic::GetInfoComponent() {
    eng::GameObject* g = gameObject();
    Item = kit::Get<eng::Image>(g, "Item");
    Icon = kit::Get<eng::Image>(g, "InfoBg/Icon");
    text_Level = kit::Get<eng::Text>(g, "InfoBg/Level");
    text_Add = kit::Get<eng::Text>(g, "InfoBg/Add");
    if (eng::Transform* pool = g->transform().Find("StarPool")) {
        // The shorter of Stars and the pool sets the limit: a pool of three children leaves the
        // fourth star unset.
        for (int i = 0; i < static_cast<int>(Stars.size()) && i < pool->childCount(); ++i)
            Stars[static_cast<size_t>(i)] = pool->GetChild(i)->gameObject()->GetComponent<eng::Image>();
    }
    Max = kit::Get<eng::Image>(g, "Max");
}

void GridBasic::SetInfo(const std::string&, const std::string&, int, const std::string&, int, int, int) {}

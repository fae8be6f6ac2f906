#include "game/arsenal/GridBasic.h"

#include "engine/core/GameObject.h"

namespace {
template <class T>
T* Part(eng::GameObject* root, const char* path) {
    eng::Transform* t = root->transform().Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void GridBasic::GetInfoComponent() {
    eng::GameObject* g = gameObject();
    Item = Part<eng::Image>(g, "Item");
    Icon = Part<eng::Image>(g, "InfoBg/Icon");
    text_Level = Part<eng::Text>(g, "InfoBg/Level");
    text_Add = Part<eng::Text>(g, "InfoBg/Add");
    if (eng::Transform* pool = g->transform().Find("StarPool")) {
        for (int i = 0; i < static_cast<int>(Stars.size()) && i < pool->childCount(); ++i)
            Stars[static_cast<size_t>(i)] = pool->GetChild(i)->gameObject()->GetComponent<eng::Image>();
    }
    Max = Part<eng::Image>(g, "Max");
}

void GridBasic::SetInfo(const std::string&, const std::string&, int, const std::string&, int, int, int) {}

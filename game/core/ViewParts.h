#pragma once
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Data.h"

// Small helpers for screen code that keeps its parts as references: the
// object of a part, showing or hiding it, and finding a part by its path.
// A missing part is a null reference, and showing it does nothing.
namespace ViewParts {

template <class T>
eng::GameObject* ObjectOf(const eng::Ref<T>& r) {
    if constexpr (std::is_same_v<T, eng::GameObject>)
        return r.get();
    else
        return r.get() ? r.get()->gameObject() : nullptr;
}

template <class T>
void Show(const eng::Ref<T>& r, bool on) {
    if (eng::GameObject* g = ObjectOf(r)) g->SetActive(on);
}

// The object at `path` under `root`, or its component T.
template <class T>
eng::Ref<T> Part(eng::Transform& root, const char* path) {
    eng::Transform* t = root.Find(path);
    if constexpr (std::is_same_v<T, eng::GameObject>)
        return eng::Ref<T>(t ? t->gameObject() : nullptr);
    else
        return eng::Ref<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}

// The chest table's row of chest level `id`, or null.
inline const BoxData* ChestRow(int id) {
    for (const BoxData& b : Data::boxDatas())
        if (b.ID == id) return &b;
    return nullptr;
}

}  // namespace ViewParts

#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The parts of a screen found by the relative paths the panels name
// ("CountDown/Left"); every lookup is null-safe, so a missing part does
// nothing instead of failing.
class PanelParts {
public:
    static eng::GameObject* Object(eng::GameObject* root, std::string_view path) {
        if (!root) return nullptr;
        if (path.empty()) return root;
        eng::Transform* t = root->transform().Find(path);
        return t ? t->gameObject() : nullptr;
    }
    template <class T>
    static T* Get(eng::GameObject* root, std::string_view path) {
        eng::GameObject* o = Object(root, path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static void Show(eng::GameObject* o, bool on) {
        if (o) o->SetActive(on);
    }
    static void Show(eng::GameObject* root, std::string_view path, bool on) { Show(Object(root, path), on); }
    static void SetText(eng::GameObject* root, std::string_view path, const std::string& text) {
        if (auto* t = Get<eng::Text>(root, path)) t->text = text;
    }
    static void SetSprite(eng::GameObject* root, std::string_view path, const std::string& sprite) {
        if (auto* i = Get<eng::Image>(root, path)) i->sprite = sprite;
    }
    // The object of a component reference, or null.
    template <class T>
    static eng::GameObject* Of(const eng::Ref<T>& c) {
        T* t = c.get();
        return t ? t->gameObject() : nullptr;
    }
};

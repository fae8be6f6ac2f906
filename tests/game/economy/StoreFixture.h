#pragma once
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/support/Taps.h"

namespace economy_test {

// The game booted to the hub, with helpers to put a panel or the store page
// up and to read and press what is on it.
class StoreFixture : public EconomyFixture {
protected:
    // The store page as the second hub places it: a copy of its prefab under
    // the canvas, shown by activating it.
    template <class T>
    T* Place(const std::string& prefab) {
        eng::GameObject* canvas = eng::GameObject::FindWithTag("Canvas");
        eng::GameObject* page = eng::Instantiate(eng::Assets::LoadPrefab(prefab), canvas);
        root_ = page;
        Step();
        return page ? page->GetComponent<T>() : nullptr;
    }
    // A panel of the manager's, opened as the game opens it.
    template <class T>
    T* Open(ClassEnum::UIType type) {
        UiMananger::Get()->OpenUi(type);
        T* p = UiMananger::Get()->GetUibasic<T>(type);
        root_ = p ? p->gameObject() : nullptr;
        Step();
        return p;
    }
    eng::GameObject* Part(const std::string& path) const {
        eng::GameObject* r = root_.get();
        eng::Transform* t = r ? r->transform().Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    std::string TextOf(const std::string& path) const {
        eng::GameObject* o = Part(path);
        auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    bool Shown(const std::string& path) const {
        eng::GameObject* o = Part(path);
        return o && o->activeInHierarchy();
    }
    float RectHeight(const std::string& path) const {
        eng::GameObject* o = Part(path);
        const eng::RectData* r = o ? o->transform().rect() : nullptr;
        return r ? r->sizeDelta.y : -1;
    }
    // Presses the button as a player would, and lets a frame pass.
    void Press(const std::string& path) {
        eng::GameObject* o = Part(path);
        auto* b = o ? o->GetComponent<eng::Button>() : nullptr;
        ASSERT_NE(b, nullptr) << "no button at " << path;
        eng::test::PaceTap([this](double s) { StepSeconds(s); });
        b->Press();
        Step();
    }
    // A rewarded video of the stand-in plays for one real second, then pays.
    void WatchVideo() { StepSeconds(1.3); }
    void At(std::time_t t) { wallClock_.now = t; }

    eng::Ref<eng::GameObject> root_;
};

}  // namespace economy_test

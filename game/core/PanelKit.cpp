/*
 * Carries out the shared screen steps by fetching the manager, part or ad layer anew on each call,
 * so no pointer is kept between calls. A button wired here runs its action through Guarded, which
 * asks MayAct when the tap arrives; handlers wired elsewhere call MayAct themselves.
 */
#include "game/core/PanelKit.h"

#include <charconv>

#include "game/core/AudioMananger.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/TapGuard.h"
#include "game/core/UIEventListener.h"
#include "game/core/services/CoreServices.h"

namespace kit {

GameMananger* GM() {
    return GameMananger::_instance.get();
}

std::string Str(STR key) {
    return MyGame::GetStrLanguage(key);
}

void Tip(STR key) {
    Tip(Str(key));
}

void Tip(const std::string& text) {
    if (GameMananger* gm = GM()) gm->ShowTips(text);
}

void Play(DBMusic id) {
    if (AudioMananger* a = AudioMananger::GetAudioMananger()) a->SoundPlay(id, 1, nullptr, 1);
}

void Click() {
    Play(DBMusic::Clik);
}

void Play(const eng::Ref<eng::ParticleSystem>& fx) {
    if (eng::ParticleSystem* p = fx.get()) p->Play();
}

IAdManager* AdPlayer() {
    IAdManagerHost* host = CoreServices::AdManager();
    return host ? host->AdPlayer() : nullptr;
}

eng::GameObject* Object(eng::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    // An empty path means the root itself, which lets Get and Part ask for a component on the
    // root.
    if (path.empty()) return root;
    eng::Transform* t = root->transform().Find(path);
    return t ? t->gameObject() : nullptr;
}

void SetSprite(eng::GameObject* root, std::string_view path, const std::string& sprite) {
    if (auto* i = Get<eng::Image>(root, path)) i->sprite = sprite;
}

bool MayAct(eng::GameObject* button, Tap kind) {
    if (kind == Tap::Free) return true;
    // A dropped tap returns before the Shut below, so only a tap that acts can close a Leaves
    // button.
    if (!TapGuard::Pass(button)) return false;
    // Shut before acting: leaving may take the button away with its screen.
    if (kind == Tap::Leaves) TapGuard::Shut(button);
    return true;
}

namespace {
std::function<void()> Guarded(eng::GameObject* button, Tap kind, std::function<void()> onTap) {
    if (kind == Tap::Free) return onTap;
    eng::Ref<eng::GameObject> self(button);
    return [self, kind, onTap = std::move(onTap)] {
        if (MayAct(self.get(), kind)) onTap();
    };
}
}  // namespace

void Wire(eng::Button* b, eng::Object* owner, Tap kind, std::function<void()> onTap) {
    // An empty action is turned away here because calling an empty std::function throws.
    if (!b || !onTap) return;
    b->onClick.AddListener(owner, Guarded(b->gameObject(), kind, std::move(onTap)));
}

void Wire(eng::GameObject* target, eng::Object* owner, Tap kind, std::function<void()> onTap) {
    if (!target || !onTap) return;
    eng::Ref<eng::Object> alive(owner);
    // Tells a null owner, which sets no lifetime limit, from an owner that has since gone; alive
    // is false in both cases.
    const bool bound = owner != nullptr;
    UIEventListener::Get(target)->OnClick +=
        [alive, bound, fn = Guarded(target, kind, std::move(onTap))](eng::GameObject*) {
            if (!bound || alive) fn();
        };
}

std::string General(float v) {
    char buf[32];
    // Writes the shortest digits that read back as the same float, in any locale. No terminator is
    // added, so the text ends at r.ptr. Large round values may take exponent form: 1e10 gives
    // 1e+10.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string PackPrice(const std::string& price) {
    return "$" + price;
}

}  // namespace kit

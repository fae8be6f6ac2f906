#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DBMusic.h"
#include "game/core/STR.h"

class GameMananger;
class IAdManager;

// The small steps every screen takes, in one place: the game manager, texts
// of the string table, tips and sounds, showing parts and setting their
// texts, finding parts by path, and wiring buttons through the tap guard.
// Every step is null-safe: a missing part or manager makes it do nothing.
namespace kit {

GameMananger* GM();
std::string Str(STR key);
// A one-line tip.
void Tip(STR key);
void Tip(const std::string& text);
// A one-shot sound at full volume.
void Play(DBMusic id);
// The button click.
void Click();
void Play(const eng::Ref<eng::ParticleSystem>& fx);
// The advertising layer's player; null without an advertising object.
IAdManager* AdPlayer();

// ---- parts: an object, or a component standing for its object ----

inline eng::GameObject* Of(eng::GameObject* g) {
    return g;
}
inline eng::GameObject* Of(eng::Component* c) {
    return c ? c->gameObject() : nullptr;
}
template <class T>
eng::GameObject* Of(const eng::Ref<T>& part) {
    return Of(part.get());
}
template <class P>
void Show(const P& part, bool on) {
    if (eng::GameObject* g = Of(part)) g->SetActive(on);
}
template <class P>
bool Shown(const P& part) {
    eng::GameObject* g = Of(part);
    return g && g->activeSelf();
}
inline void SetText(eng::Text* t, const std::string& s) {
    if (t) t->text = s;
}
inline void SetText(const eng::Ref<eng::Text>& t, const std::string& s) {
    SetText(t.get(), s);
}

// ---- parts found by their relative path ("CountDown/Left") ----

eng::GameObject* Object(eng::GameObject* root, std::string_view path);
inline eng::GameObject* Object(eng::Transform& root, std::string_view path) {
    return Object(root.gameObject(), path);
}
inline eng::GameObject* Object(const eng::Ref<eng::GameObject>& root, std::string_view path) {
    return Object(root.get(), path);
}
template <class T, class Root>
T* Get(Root&& root, std::string_view path) {
    eng::GameObject* o = Object(std::forward<Root>(root), path);
    return o ? o->GetComponent<T>() : nullptr;
}
// The part at path as a reference (the object itself, or its component T).
template <class T>
eng::Ref<T> Part(eng::GameObject* root, std::string_view path) {
    if constexpr (std::is_same_v<T, eng::GameObject>)
        return eng::Ref<T>(Object(root, path));
    else
        return eng::Ref<T>(Get<T>(root, path));
}
template <class T>
eng::Ref<T> Part(eng::Transform& root, std::string_view path) {
    return Part<T>(root.gameObject(), path);
}
inline void Show(eng::GameObject* root, std::string_view path, bool on) {
    Show(Object(root, path), on);
}
inline void SetText(eng::GameObject* root, std::string_view path, const std::string& text) {
    SetText(Get<eng::Text>(root, path), text);
}
void SetSprite(eng::GameObject* root, std::string_view path, const std::string& sprite);

// ---- taps ----

// What a tap on a button may do, for the tap guard (TapGuard.h).
enum class Tap {
    Free,     // shows, selects or closes: every tap acts
    Guarded,  // spends, grants or starts: the rest of a double tap is dropped
    Leaves,   // leaves the screen: as Guarded, then shut until the button shows again
};
// Calls onTap on each tap of the button that its kind lets act, while owner lives.
void Wire(eng::Button* b, eng::Object* owner, Tap kind, std::function<void()> onTap);
inline void Wire(const eng::Ref<eng::Button>& b, eng::Object* owner, Tap kind, std::function<void()> onTap) {
    Wire(b.get(), owner, kind, std::move(onTap));
}
// The same for any object, through its click listener (which also makes its
// picture and text take pointer hits).
void Wire(eng::GameObject* target, eng::Object* owner, Tap kind, std::function<void()> onTap);
inline void Wire(const eng::Ref<eng::GameObject>& target, eng::Object* owner, Tap kind,
                 std::function<void()> onTap) {
    Wire(target.get(), owner, kind, std::move(onTap));
}
// The tap guard of one kind in front of an action, for a handler wired elsewhere:
// true when this tap on button may act.
bool MayAct(eng::GameObject* button, Tap kind);

// A single-precision number in its shortest form, without trailing zeros (60, 72.35).
std::string General(float v);
// A pack's price as the player reads it, from its row ("$0.99").
std::string PackPrice(const std::string& price);

}  // namespace kit

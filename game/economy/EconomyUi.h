#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DBMusic.h"
#include "game/core/STR.h"

class GameMananger;
class IAdManager;

// Small steps the store, pack and offer panels all take: null-safe showing and
// texts, tips and sounds, button wiring, and the checks before a video.
namespace econ {

GameMananger* GM();
std::string Str(STR key);
// A one-line tip of a string-table text.
void Tip(STR key);
void Play(DBMusic id);
void Show(const eng::Ref<eng::GameObject>& o, bool on);
template <class T>
void ShowOf(const eng::Ref<T>& c, bool on) {
    if (T* t = c.get()) t->gameObject()->SetActive(on);
}
template <class T>
bool Shown(const eng::Ref<T>& c) {
    T* t = c.get();
    if constexpr (std::is_same_v<T, eng::GameObject>)
        return t && t->activeSelf();
    else
        return t && t->gameObject()->activeSelf();
}
void SetText(const eng::Ref<eng::Text>& t, const std::string& s);
// The text of the child at `path` under `root`, when there is one.
void SetChildText(eng::Transform& root, const char* path, const std::string& s);
// A pack's price as the player reads it, from its row ("$0.99").
std::string PackPrice(const std::string& price);
// A single-precision number in its shortest form, without trailing zeros (60, 72.35).
std::string General(float v);
// Calls onClick when the button is pressed, while owner lives.
void Wire(const eng::Ref<eng::Button>& b, eng::Object* owner, std::function<void()> onClick);
// The advertising layer's player; null without an advertising object.
IAdManager* AdPlayer();
// A video is ready, else the Ad_Hit tip; then a network, else the
// Tip_CheckNet tip. True when a video may be asked for.
bool VideoReadyAndOnline();

}  // namespace econ

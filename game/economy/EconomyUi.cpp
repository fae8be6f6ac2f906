/*
 * Wraps the calls that the economy panels share, looking up managers and references at each call
 * instead of keeping them. Most helpers quietly do nothing when their target is null, so panels
 * can call them on unset fields.
 */
#include "game/economy/EconomyUi.h"

#include <charconv>

#include "game/core/AudioMananger.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/services/CoreServices.h"

namespace econ {

GameMananger* GM() {
    return GameMananger::_instance.get();
}

std::string Str(STR key) {
    return MyGame::GetStrLanguage(key);
}

void Tip(STR key) {
    if (GameMananger* gm = GM()) gm->ShowTips(Str(key));
}

void Play(DBMusic id) {
    AudioMananger::GetAudioMananger()->SoundPlay(id, 1, nullptr, 1);
}

void Show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (eng::GameObject* g = o.get()) g->SetActive(on);
}

void SetText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (eng::Text* text = t.get()) text->text = s;
}

// Does nothing if the path finds no child or the child has no Text.
void SetChildText(eng::Transform& root, const char* path, const std::string& s) {
    eng::Transform* t = root.Find(path);
    if (auto* text = t ? t->gameObject()->GetComponent<eng::Text>() : nullptr) text->text = s;
}

std::string PackPrice(const std::string& price) {
    return "$" + price;
}

// Writes the fewest digits that read back as the same float, so 72.35f gives 72.35; 32 characters
// are ample for that.
std::string General(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void Wire(const eng::Ref<eng::Button>& b, eng::Object* owner, std::function<void()> onClick) {
    if (eng::Button* button = b.get()) button->onClick.AddListener(owner, std::move(onClick));
}

IAdManager* AdPlayer() {
    IAdManagerHost* host = CoreServices::AdManager();
    return host ? host->AdPlayer() : nullptr;
}

// The video is checked before the network and the first failure returns, so the player sees one
// tip even when both are missing.
bool VideoReadyAndOnline() {
    IAdManager* ads = AdPlayer();
    if (!ads || !ads->getVideo()) {
        Tip(STR::Ad_Hit);
        return false;
    }
    GameMananger* gm = GM();
    if (!gm || !gm->ComputeNetwork()) {
        Tip(STR::Tip_CheckNet);
        return false;
    }
    return true;
}

}  // namespace econ

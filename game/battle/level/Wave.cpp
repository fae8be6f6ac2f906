/*
 * Runs one wave of enemies from setup until the player may move on. m_OnEnable lists and starts
 * the enemies that take part, ActiveWave opens those in the list, and RemoveBasic takes them out
 * one by one. The removal that empties the list schedules OnAcWave, which signals the player's
 * body. All of this works on npcBasics, so m_OnEnable has to run before ActiveWave.
 */
#include "game/battle/level/Wave.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/enemy/Npc.h"
#include "game/battle/level/WaveMnanger.h"
#include "game/core/GameMananger.h"

EW_COMPONENT(Wave);

void Wave::OnCreate() {
    ActiveType = ::ActiveType::Wave;
    npcBasics.clear();
    if (GameMananger* gm = GameMananger::_instance.get()) {
        if (eng::GameObject* fx = gm->GetShotEffects()) {
            fx->transform().SetParent(&transform(), false);
            ByhItPar = fx;
        }
    }
}

int Wave::NumberOf(const std::string& name) {
    // Split at each "e": the second piece is the number.
    const size_t a = name.find('e');
    if (a == std::string::npos) return -1;
    const size_t b = name.find('e', a + 1);
    // In "Wave12" the only "e" is at index 3, so the piece is "12".
    const std::string piece = name.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    int n = -1;
    const auto r = std::from_chars(piece.data(), piece.data() + piece.size(), n);
    // The whole piece must be a number: "Wave3b" gives -1, not 3.
    if (r.ec != std::errc() || r.ptr != piece.data() + piece.size()) return -1;
    return n;
}

void Wave::m_OnEnable() {
    m_Wave = NumberOf(gameObject()->name);
    if (m_Wave < 0)
        eng::Log::Error("Wave: the object name " + gameObject()->name + " carries no wave number");
    GameMananger* gm = GameMananger::_instance.get();
    const bool hard = gm && gm->gameType == ClassEnum::GameType::Hard;
    for (NpcBasic* n : gameObject()->GetComponentsInChildren<NpcBasic>()) {
        auto* npc = dynamic_cast<Npc*>(n);
        if (!npc) continue;
        // Keeps a repeated call from listing and starting the same enemy twice.
        if (std::any_of(npcBasics.begin(), npcBasics.end(),
                        [n](const eng::Ref<NpcBasic>& r) { return r.get() == n; }))
            continue;
        // Outside Hard these enemies never enter the list, so the wave can end without them.
        if (npc->HardMode && !hard) {
            npc->gameObject()->SetActive(false);
            continue;
        }
        npcBasics.push_back(n);
        npc->m_Start();
    }
}

void Wave::ActiveWave() {
    // Copied: an enemy may be counted off while the others open.
    const auto list = npcBasics;
    for (const auto& r : list) {
        if (NpcBasic* n = r.get()) {
            n->gameObject()->SetActive(true);
            n->Open();
        }
    }
}

void Wave::Stop() {
    for (const auto& r : npcBasics)
        if (NpcBasic* n = r.get(); n && n->gameObject()->activeInHierarchy()) n->Stop();
}

void Wave::RemoveBasic(NpcBasic* npc) {
    auto it = std::find_if(npcBasics.begin(), npcBasics.end(),
                           [npc](const eng::Ref<NpcBasic>& r) { return r.get() == npc; });
    // An enemy already removed stops here, so it is not counted off twice and cannot schedule a
    // second end of the wave.
    if (!npc || it == npcBasics.end()) return;
    npcBasics.erase(it);
    if (WaveMnanger* wm = WaveMnanger::_instance.get()) wm->ResetEnemyCountShow(1);
    if (npcBasics.empty()) eng::Tweens::DelayedCall(0.8f, [this] { OnAcWave(); })->SetTarget(this);
}

void Wave::PlayShotEffects(const eng::Vec3& point) {
    eng::GameObject* fx = ByhItPar.get();
    if (!fx) return;
    fx->transform().SetPosition(point);
    if (auto* ps = fx->GetComponent<eng::ParticleSystem>()) ps->Play();
}

void Wave::OnAcWave() {
    WaveMnanger* wm = WaveMnanger::_instance.get();
    // Tested after the delay rather than before it, since the game may be left in the meantime.
    if (wm && wm->IsExitGame()) return;
    if (PlayerMove* body = PlayerMove::playerMove.get()) body->OnActive();
}

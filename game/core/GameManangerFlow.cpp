// The level flow of the game manager: battle start, the end of a battle with
// the section progress, the Hero chain, and the way back to the hub.
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "game/core/Constant.h"
#include "game/core/GameLimits.h"
#include "game/core/GameMananger.h"
#include "game/core/LoadScene.h"
#include "game/core/ModeProgress.h"
#include "game/core/ResourcesPool.h"
#include "game/core/services/CoreServices.h"

namespace {
constexpr int kLevelsPerSection = GameLimits::kSectionLevels;
constexpr int kLastSceneIndex = 135;

// Entry s of a section list, or null (and a log line) when the list is short.
int* Entry(std::vector<int>& list, int s, const char* name) {
    if (s >= 0 && static_cast<size_t>(s) < list.size()) return &list[static_cast<size_t>(s)];
    eng::Log::Error(std::string("GameMananger: ") + name + " has no entry " + std::to_string(s));
    return nullptr;
}
}  // namespace

void GameMananger::InstanceGameData() {
    headCount = ClassEnum::GameData();
    IsFailure = false;
    battleOver_ = false;
    ++battle_;
}

void GameMananger::ContinueBattle() {
    battleOver_ = false;
    ++battle_;
}

void GameMananger::GameOver(bool isFalure) {
    if (battleOver_) {
        // A death in the same second as the last kill must not count the level twice.
        eng::Log::Error(std::string("GameMananger: GameOver(") + (isFalure ? "true" : "false") +
                        ") after the battle had ended is ignored");
        return;
    }
    battleOver_ = true;
    ResourcesPool::Get()->SetBulletParent();
    IsFailure = isFalure;
    IsGameOverExit = isFalure;
    const int battle = battle_;
    // One second of game time, so a paused game holds the result back too.
    eng::Tweens::DelayedCall(1.0f, [this, battle] { GameOverCompleted(battle); })->SetTarget(this);
}

void GameMananger::GameOverCompleted(int battle) {
    if (battle != battle_) return;  // the battle was left meanwhile (Cut)
    const bool won = IsFailure;
    if (won && playerInfo) {
        const int before = playerInfo->wave;
        ApplyBattleResult(*playerInfo, gameType, _isselectWave, isNewWave, SelectedSection);
        // A newly reached level is announced by the hub's banner.
        if (playerInfo->wave > before) IsOpenWave = true;
        ModeProgress::Advance(*playerInfo, gameType, SceneIndex, _isselectWave);
    }
    if (gameType == ClassEnum::GameType::Hero && won && SceneIndex % kLevelsPerSection != 0) {
        HeroChain();
        return;
    }
    eng::World::Get().LoadScene(Constant::BalanceSceneName);
}

void GameMananger::ApplyBattleResult(::PlayerInfo& p, ClassEnum::GameType type, int selectWave, bool newWave,
                                     int& selectedSection) {
    const int s = (selectWave - 1) / kLevelsPerSection;
    if (type == ClassEnum::GameType::Hard) {
        if (static_cast<int>(p.SectionInfo_Hard.size()) <= s) {
            p.SectionInfo_Hard.push_back(1);
            return;
        }
        int* hard = Entry(p.SectionInfo_Hard, s, "SectionInfo_Hard");
        if (!hard) return;
        int* now = Entry(p.SectionInfo_Now, s, "SectionInfo_Now");
        *hard += 1;
        if (now) *now += 1;
        if (*hard > GameLimits::kSectionProgress) *hard = GameLimits::kSectionProgress;
        if (now && *now > GameLimits::kSectionLevels) {
            *now = 1;
            selectedSection += 1;
        }
        return;
    }
    if (type != ClassEnum::GameType::Start) return;  // Hero and True runs keep no section progress
    if (p.wave < GameLimits::kMaxWave && newWave) p.wave += 1;
    if (static_cast<int>(p.SectionInfo_Simple.size()) <= s) {
        p.SectionInfo_Simple.push_back(1);
        p.SectionInfo_Now.push_back(1);
        return;
    }
    int* simple = Entry(p.SectionInfo_Simple, s, "SectionInfo_Simple");
    if (!simple) return;
    *simple += 1;
    if (int* now = Entry(p.SectionInfo_Now, s, "SectionInfo_Now")) *now += 1;
    if (*simple >= GameLimits::kSectionProgress) {
        *simple = GameLimits::kSectionProgress;
        if (newWave) {
            // The next section opens.
            p.SectionInfo_Simple.push_back(1);
            p.SectionInfo_Now.push_back(1);
            p.SectionInfo_Hard.push_back(1);
            selectedSection += 1;
        }
    }
    // Looked up again: the appends above may have moved the list.
    if (static_cast<size_t>(s) < p.SectionInfo_Now.size() &&
        p.SectionInfo_Now[static_cast<size_t>(s)] > GameLimits::kSectionLevels)
        p.SectionInfo_Now[static_cast<size_t>(s)] = 1;
}

void GameMananger::HeroChain() {
    IHeroChainLink& battle = CoreServices::HeroChain();
    if (ClassEnum::HeroData* hero = battle.HeroData()) {
        hero->CurrentHp = battle.PlayerHp();
        const int rounds = battle.RoundsInClip();
        const bool inHand = playerInfo && battle.HandGunId() == playerInfo->HandA;
        hero->WeaponBulletCount = inHand && rounds >= 1 ? static_cast<float>(rounds) : 0;
        hero->bulletcount += 1;
    }
    if (ILogServer* server = CoreServices::LogServerManager()) server->LogStringEvent("进入Hero关卡", "");
    SceneIndex += 1;
    if (SceneIndex > kLastSceneIndex) SceneIndex = eng::Random::Range(0, kLastSceneIndex);
    LoadScene::NotClearDataCutScene(Constant::LoadSceneName);
}

void GameMananger::Cut() {
    // Leaving ends the battle: neither a pending result nor a late GameOver may act.
    battleOver_ = true;
    ++battle_;
    StartRoutine("Cut", CutRoutine());
}

eng::Routine GameMananger::CutRoutine() {
    std::shared_ptr<eng::AsyncOperation> op = eng::World::Get().LoadSceneAsync(Constant::StartSceneName);
    op->allowSceneActivation = false;
    co_await eng::Wait::Until([] { return ResourcesPool::Get()->isRecycle(); });
    op->allowSceneActivation = true;
}

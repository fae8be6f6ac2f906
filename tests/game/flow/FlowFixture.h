#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ScreenOverlay.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Sdk.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Text.h"
#include "game/arsenal/WeaponDataMnanger.h"
#include "game/core/AudioMananger.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/GameMananger.h"
#include "game/core/IOhelper.h"
#include "game/core/LoadScene.h"
#include "game/core/MyGame.h"
#include "game/core/SaveManangr.h"
#include "game/core/SaveRecords.h"
#include "game/core/services/CoreServices.h"
#include "tests/support/PictureFixture.h"
#include "tests/support/WorldFixture.h"

namespace flow {

// Records attribution events instead of looking up tokens.
struct AttributionRecorder : IAttributionLink {
    struct Event {
        AttributionEventType id;
        Pairs pairs;
    };
    std::vector<Event> events;
    int pushAdded = 0;
    void TrackAttributionEvent(AttributionEventType id, const Pairs& pairs) override {
        events.push_back({id, pairs});
    }
    void AddPushMessaging(eng::GameObject&) override { ++pushAdded; }
};

// The real game on a fresh data folder: the boot scene from the content set,
// stepped until the hub scene is up. On the picture fixture it also draws.
template <class Base>
class FlowFixtureOn : public Base {
protected:
    using Base::Step;
    using Base::tempDir;
    using Base::world;
    void SetUp() override {
        eng::Settings::ResetToDefaults();
        eng::Storage::SetDataDir((tempDir() / "data").string());
        eng::Prefs::Reload();
        eng::Assets::SetRoot(EW_ASSET_ROOT);
        // The game's own arsenal, as the program has it from its start (a test may put a fake in its place).
        WeaponDataMnanger::InstallLink();
        Base::SetUp();
    }
    void TearDown() override {
        this->ShutDown();
        CoreServices::Install(static_cast<IAttributionLink*>(nullptr));
        CoreServices::Install(static_cast<IHeroChainLink*>(nullptr));
        CoreServices::Install(static_cast<IArsenalLink*>(nullptr));
        eng::sdk::Install(static_cast<eng::sdk::Advertising*>(nullptr));
        eng::sdk::Install(static_cast<eng::sdk::Vibration*>(nullptr));
        eng::sdk::Install(static_cast<eng::sdk::DeepLinkPlugin*>(nullptr));
        eng::Storage::SetDataDir("");
        eng::Settings::ResetToDefaults();
        eng::Log::SetEnabled(true);
        Data::Reset();
        MyGame::GameDB.reset();
    }

    // Loads the boot scene; with toHub, steps until "StartScene" is active.
    void Boot(bool toHub = true) {
        world().LoadScene("BootScene");
        if (toHub) {
            ASSERT_TRUE(StepUntilScene("StartScene")) << "the hub scene never came up";
        }
    }
    // The hub's part of starting a battle: choose the level, then go to the loading page.
    void StartBattle(ClassEnum::GameType type, int sceneIndex, int selectWave, bool newWave) {
        GameMananger& m = gm();
        m.gameType = type;
        m.SceneIndex = sceneIndex;
        m._isselectWave = selectWave;
        m.isNewWave = newWave;
        m.SelectedSection = (selectWave - 1) / 15;
        LoadScene::CutScene("LoadScene");
    }
    // The save file as written now, read back as a new process would.
    PlayerInfo SavedOnDisk() const {
        PlayerInfo p;
        const std::string text = eng::Storage::ReadAll(eng::Storage::DataDir() + "/VzData").value_or("");
        EXPECT_EQ(SaveManangr::ReadSaveText(text, p), SaveManangr::ReadResult::Ok);
        return p;
    }
    // Quits the running game as a player would (the save is written), then
    // starts it again on the same data folder and boots to the hub.
    void Relaunch() {
        world().AppQuit();
        this->ShutDown();
        Data::Reset();
        MyGame::GameDB.reset();
        this->StartWorld();
        Boot();
    }
    // The process dies (a crash, a power cut): nothing more is written; the
    // game starts again on what the save file holds.
    void Kill() {
        this->ShutDown();
        Data::Reset();
        MyGame::GameDB.reset();
        this->StartWorld();
        Boot();
    }
    // Steps with short real pauses until done() holds (network replies arrive on
    // real time); bounded.
    bool StepUntil(const std::function<bool()>& done, double realSeconds = 5) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Steps until no advert or purchase dialog covers the screen, as a player
    // waits one out before tapping the game again; bounded.
    bool StepUntilUncovered(double maxSeconds = 15) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && eng::ScreenOverlay::TopCovering(); ++i)
            Step();
        return eng::ScreenOverlay::TopCovering() == nullptr;
    }
    bool StepUntilScene(const std::string& name, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && world().activeSceneName() != name; ++i) Step();
        return world().activeSceneName() == name;
    }
    // Writes a save before boot: a new game's values at the wall clock, then the edit.
    template <class F>
    void SeedSave(F edit) {
        PlayerInfo p;
        SaveManangr::NewGameValues(p, this->wallClock_.now);
        edit(p);
        ASSERT_TRUE(IOhelper::SetData(eng::Storage::DataDir(), p));
    }
    // The tips on the canvas now, in drawing order.
    std::vector<eng::GameObject*> ShownTips() const {
        std::vector<eng::GameObject*> out;
        eng::GameObject* canvas = eng::GameObject::FindWithTag("Canvas");
        if (!canvas) return out;
        for (int i = 0; i < canvas->transform().childCount(); ++i) {
            eng::GameObject* c = canvas->transform().GetChild(i)->gameObject();
            if (c->name == "TipsContent" && c->activeSelf()) out.push_back(c);
        }
        return out;
    }
    static std::string TipText(eng::GameObject* tip) {
        eng::Transform* t = tip ? tip->transform().Find("Text") : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<eng::Text>() : nullptr;
        return text ? text->text : "";
    }
    std::string LastTip() const {
        auto tips = ShownTips();
        return tips.empty() ? "" : TipText(tips.back());
    }
    GameMananger& gm() { return *GameMananger::_instance.get(); }
    PlayerInfo& save() { return *gm().playerInfo; }
    std::time_t Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) const {
        return DateText::LocalMidnight(y, mo, d) + h * 3600 + mi * 60 + s;
    }
    // Live copies of a one-shot sound.
    static int Playing(DBMusic id) { return AudioMananger::GetAudioMananger()->LiveCopies(DBMusicName(id)); }
};

using FlowFixture = FlowFixtureOn<eng::test::WorldFixture>;

}  // namespace flow

/*
 * Boots the whole game for the economy tests and puts recorders where its reports go out. The
 * attribution recorder and the Hero run are installed before Boot, the stage report server is
 * published after it on an object that outlives scene changes. A test then drives the game and
 * reads the recorders, or looks up the data rows it needs through the helpers.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/DesktopAdvertising.h"
#include "game/arsenal/WeaponDataMnanger.h"
#include "game/core/EventManager.h"
#include "game/core/UiMananger.h"
#include "game/economy/UIBalancePanel.h"
#include "game/economy/UIRewardPanel.h"
#include "tests/game/flow/FlowFixture.h"

namespace economy_test {

// A game-server client that keeps the stage reports.
struct StageServer : ILogServer {
    std::vector<std::pair<std::string, int>> stages;
    void LogStringEvent(const std::string&, const std::string&) override {}
    void Promote() override {}
    void ModeifiScore() override {}
    void LogMissionPassEvent(const std::string& stage, int value) override {
        stages.emplace_back(stage, value);
    }
};

// A Hero run that may hold the Gold skill.
struct HeroRun : IHeroChainLink {
    // With picks at 0 the run has no Gold skill: GoldSkill returns false and leaves both arguments
    // untouched. A test sets the two numbers to give the run the skill.
    int percent = 0, picks = 0;
    ClassEnum::HeroData* HeroData() override { return nullptr; }
    float PlayerHp() override { return 0; }
    int HandGunId() override { return 0; }
    int RoundsInClip() override { return 0; }
    bool GoldSkill(int& p, int& n) override {
        if (picks == 0) return false;
        p = percent;
        n = picks;
        return true;
    }
};

// The real game booted to the hub with recorders for attribution, the stage
// report and the Hero run; adverts last one real second.
class EconomyFixture : public flow::FlowFixture {
protected:
    void SetUp() override {
        flow::FlowFixture::SetUp();
        // Set before Boot and kept short, because adverts run on real seconds that a test has to
        // step through.
        eng::Settings::Set("ads.video_seconds", "1");
        CoreServices::Install(&attribution_);
        CoreServices::Install(&hero_);
        WeaponDataMnanger::InstallLink();
        Boot();
        eng::GameObject* owner = eng::GameObject::Create("StageServer");
        eng::DontDestroyOnLoad(owner);
        CoreServices::PublishLogServer(owner, &server_);
    }
    eng::DesktopAdvertising& sdk() { return world().GetService<eng::DesktopAdvertising>(); }
    static std::string Str(STR key) { return MyGame::GetStrLanguage(key); }
    // The attribution events of one id, in order.
    std::vector<IAttributionLink::Pairs> Events(AttributionEventType id) const {
        std::vector<IAttributionLink::Pairs> out;
        for (const auto& e : attribution_.events)
            if (e.id == id) out.push_back(e.pairs);
        return out;
    }
    static std::string Des(AttributionEventType id) {
        for (const auto& row : Data::GetEventDatas())
            if (row.EventName == id) return row.Des;
        // A readable marker instead of a throw, so a comparison fails with the cause in its
        // message.
        return "<no row>";
    }
    // Gives a reference that can be written to, so a test may change the row in place. An unknown
    // number throws and ends the test at once; EquipRow does the same.
    static SceneData& LevelRow(int scene) {
        for (SceneData& r : Data::SceneData())
            if (r.Scene == scene) return r;
        throw std::runtime_error("no level row " + std::to_string(scene));
    }
    static EquipData& EquipRow(int id) {
        for (EquipData& e : Data::EquipData())
            if (e.ID == id) return e;
        throw std::runtime_error("no equipment row " + std::to_string(id));
    }

    // Handed out by address, so they are members: they exist before SetUp and last until after
    // TearDown.
    flow::AttributionRecorder attribution_;
    StageServer server_;
    HeroRun hero_;
};

}  // namespace economy_test

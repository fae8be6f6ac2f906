#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Storage.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/MyGame.h"
#include "game/core/SaveManangr.h"
#include "game/core/services/CoreServices.h"
#include "tests/support/WorldFixture.h"

namespace savetest {

// A stand-in game manager for the save moments.
struct FakeGame : ISaveGameLink {
    float gold = 0;
    int offline = 0;
    std::string background;
    int syncs = 0;
    std::vector<std::string> tips;
    float awaredCount() const override { return gold; }
    int Offlineearnings() const override { return offline; }
    // Handed out by reference, so the pause moment is written straight into this string.
    std::string& BackgroundTime() override { return background; }
    void SynBoxData() override { ++syncs; }
    void ShowTips(const std::string& text) override { tips.push_back(text); }
};
// An advertising layer that counts its video loads.
struct FakeAds : IAdManagerHost, IAdManager {
    int loads = 0;
    IAdManager* AdPlayer() override { return this; }
    void synchronousIp() override {}
    bool getVideo() override { return false; }
    void ShowVideo() override {}
    void ShowInterstitial() override {}
    void LoadVideo() override { ++loads; }
};

// A headless world on an empty data folder with the real tables loaded.
class SaveFixture : public eng::test::WorldFixture {
protected:
    void SetUp() override {
        eng::Settings::ResetToDefaults();
        eng::Storage::SetDataDir(tempDir().string());
        eng::Prefs::Reload();
        eng::Assets::SetRoot(EW_ASSET_ROOT);
        eng::GameObject::Create("MyGame")->AddComponent<MyGame>();
        ASSERT_TRUE(MyGame::Loaded());
    }
    void TearDown() override {
        SaveManangr::SetGameLink(nullptr, nullptr);
        CoreServices::PublishAdManager(nullptr, nullptr);
        eng::Storage::SetDataDir("");
        eng::Settings::ResetToDefaults();
        Data::Reset();
        MyGame::GameDB.reset();
    }
    std::string SavePath() const { return tempDir().string() + "/VzData"; }
    std::string FileText() const { return eng::Storage::ReadAll(SavePath()).value_or(""); }
    // Ends the running manager the way a new process would not see it, and starts again.
    SaveManangr* Restart() {
        // The step lets the destroyed manager go before Get() is asked for a new one.
        if (SaveManangr* sm = SaveManangr::Get()) eng::Destroy(sm->gameObject());
        Step(1);
        eng::Prefs::Reload();
        return SaveManangr::Get();
    }
    std::string Now(std::time_t offset = 0) const { return DateText::Format(wallClock_.now + offset); }
};

}  // namespace savetest

// The whole game on a save it cannot write, and on a save at the ends of the int range.
#include <cerrno>
#include <climits>
#include <filesystem>

#include "game/core/IOhelper.h"
#include "game/core/MyGame.h"
#include "tests/game/flow/FlowFixture.h"

namespace flow {
namespace {

class SaveLimits : public FlowFixture {
protected:
    PlayerInfo SavedRecord() {
        PlayerInfo p;
        auto text = IOhelper::GteText(eng::Storage::DataDir());
        EXPECT_TRUE(text && IOhelper::StringToObj(*text, p));
        return p;
    }
};

TEST_F(SaveLimits, TheHubTellsOfASaveThatCannotBeWrittenAtEachSaveMoment) {
    const std::filesystem::path blocked = tempDir() / "blocked";
    ASSERT_TRUE(eng::Storage::WriteAtomic(blocked.string(), "a file where the folder should be"));
    eng::Storage::SetDataDir(blocked.string());
    Boot();
    Step();
    const std::string tip = MyGame::GetStrLanguage(STR::Tip_SaveFailed);
    EXPECT_EQ(LastTip(), tip);
    StepSeconds(2);  // a sentence to read stays
    EXPECT_EQ(LastTip(), tip);
    StepSeconds(1.1);  // then it has risen and gone
    EXPECT_TRUE(ShownTips().empty());
    world().AppPause(true);
    Step();
    EXPECT_EQ(LastTip(), tip);
    EXPECT_TRUE(SaveManangr::Get()->lastWriteFailed());
}

TEST_F(SaveLimits, TheHubTellsOfASaveThatCannotBeRead) {
    SeedSave([](PlayerInfo& p) { p.gold = 4321; });
    const std::string file = eng::Storage::DataDir() + "/VzData";
    const std::string before = eng::Storage::ReadAll(file).value_or("");
    eng::Storage::SetReadFaultHook([file](const std::string& path) { return path == file ? EACCES : 0; });
    Boot();
    Step();
    EXPECT_EQ(LastTip(), MyGame::GetStrLanguage(STR::Tip_SaveUnreadable));
    EXPECT_EQ(save().gold, 500);
    world().AppQuit();
    eng::Storage::SetReadFaultHook({});
    EXPECT_EQ(eng::Storage::ReadAll(file).value_or(""), before);
}

// Rewards on a save whose currencies are at the limit stay at the limit, through
// the mutators, the card grants and the file.
TEST_F(SaveLimits, ASaveAtTheLimitsPlaysThroughARewardWithoutWrapping) {
    SeedSave([](PlayerInfo& p) {
        p.diamond = INT_MAX;
        p.gold = INT_MAX;
        p.fighting = INT_MAX;
        p.GetOnlineAwardTime = INT_MAX;
    });
    Boot();
    gm().AddDiamond(60);
    gm().AddGold(500, 0);
    gm().AddGold(-100, 0);  // spending raises the combat power, which is at its limit too
    EXPECT_EQ(save().diamond, INT_MAX);
    EXPECT_EQ(save().gold, INT_MAX - 100);
    EXPECT_EQ(save().fighting, INT_MAX);
    gm().awaredCount = 6000;
    gm().GetAwared(INT_MAX);  // a claim many times over
    EXPECT_EQ(save().gold, INT_MAX);
    EXPECT_EQ(save().GetOnlineAwardTime, INT_MAX);
    gm().AddGun({.count = 60, .awaredType = ClassEnum::AwaredType::Diamond, .id = 0}, false, false, false);
    EXPECT_EQ(save().diamond, INT_MAX);
    world().AppQuit();
    const PlayerInfo saved = SavedRecord();
    EXPECT_EQ(saved.diamond, INT_MAX);
    EXPECT_EQ(saved.gold, INT_MAX);
}

}  // namespace
}  // namespace flow

/*
 * Checks the player's save from its text form up to the moments at which it is written. The first
 * tests pin the record's member names, their order and how values are spelled. The fixture tests
 * then start the save manager through its first Get(), change the record in memory, trigger a save
 * moment and compare the file on disk. Others put a prepared file in place before a start and
 * check what the load repairs, sets aside or refuses. Order matters throughout: files, settings
 * and preferences must be ready before the Get() or Restart() that reads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/platform/Crypto.h"
#include "engine/platform/JsonRecord.h"
#include "game/core/SaveRecords.h"
#include "game/core/StringEncryption.h"
#include "tests/game/core/SaveFixture.h"

namespace fs = std::filesystem;
using savetest::SaveFixture;

namespace {

// The names are the keys in players' files, odd spellings included. If a member is renamed, a file
// with the old key no longer fills it: the old key is ignored as unknown and the member takes its
// new-game value. A new member needs its name here, at the same position as in the written record,
// and a higher count in the test below.
const char* const kGolden[] = {
    "wave",
    "fighting",
    "gold",
    "tili",
    "diamond",
    "OffLineDate",
    "SectionInfo_Simple",
    "SectionInfo_Hard",
    "SectionInfo_Now",
    "SectionReward",
    "PrizePool",
    "SelectedPrize",
    "BuildStep",
    "NextSetpDate",
    "RefreshTime",
    "DiceCount",
    "FullDiceDate",
    "DiceCurrentStep",
    "DiceRewardEveryBrick",
    "AdTicketCount",
    "DiamondTicketCount",
    "HandA",
    "HandB",
    "weaponLevel",
    "MusicOpen",
    "SoundOpen",
    "ShakeOpen",
    "Sensitivity",
    "LastCheckTime",
    "CheckInTime",
    "_checkInIndex",
    "WeaponLevelDamageList",
    "WeaponLevelBulletList",
    "HelmetLevel",
    "ArmorLevel",
    "IsTaskBoxReveived",
    "CompleteLevelNum",
    "TurnTime",
    "HeadShotNum",
    "UpgradeTime",
    "NormalNum",
    "HardNum",
    "HeroNum",
    "GetOnlineAwardTime",
    "OpenBoxTime",
    "WatchAdTime",
    "UpgradeTalent",
    "MergeEquip",
    "LastFreshMissionTime",
    "_StoreBoxDate",
    "MissionComplete",
    "WeaponUnlock",
    "RecoverTime",
    "HaveMark",
    "DifGold",
    "FreePrizeTime",
    "dateTime",
    "OfflineLevel",
    "ParticleIndex",
    "ParticleUnlock",
    "ParticleNowTarget",
    "TalentLevelList",
    "EquipList",
    "EquipLevelList",
    "GridList",
    "GridLevelList",
    "FirstOpenEquip",
    "EquipPanelStep",
    "RankData",
    "IsModifyPlayerData",
    "FirstFailTutorail",
    "weaponDatas",
    "boxDatas",
    "mianBoxDates",
    "herowave",
    "trueWave",
    "AdGoldTime",
    "DiamondGoldTime",
    "FreeGoldTime",
    "LastSmallBox",
    "HaveOpenBigBox",
    "LastFreeDiamond",
    "LastAdDiamondTime",
    "AdDiamondNum",
    "AdSmallBoxNum",
    "FreeDiamondNum",
    "IsCliksStore",
    "DailyWin",
    "DailyWinWave",
    "IsGetDeepLink",
    "DeepLinkValue",
    "_equipClickHit",
    "_Offlineearnings",
    "_mainGoldcount",
    "_iscloseNov",
    "_mainboxIsGet",
    "_novDatas",
    "_newWaveAwareds",
    "FrizeData",
    "_Open3BoxCount",
    "__ADBoxOpenCount",
    "_Isturnplate",
    "_wavecount",
    "_isOpenMainBox",
    "_purchasingBoxCount",
    "_ISPopStoreiftBag",
    "_CrossPromoteOpenWave",
    "_dbcount",
    "isShowBox",
    "_Belonging",
    "_adcount",
    "totalRank",
    "NowRank",
    "PlayerName",
    "Country",
    "lastWave",
    "AB",
    "WaveStartInner",
};

// Depends on OrderedJson iterating in the order of the text, which is what lets the caller compare
// names by index.
std::vector<std::string> Keys(const eng::OrderedJson& o) {
    std::vector<std::string> k;
    for (auto it = o.begin(); it != o.end(); ++it) k.push_back(it.key());
    return k;
}

TEST(SaveRecord, PinsTheMemberNamesInOrderAndTheNestedRecords) {
    ::PlayerInfo fresh;
    // One element in each list gives the checks below a [0] whose member names can be read.
    fresh.weaponDatas.emplace_back(13, 1, 2);
    fresh._novDatas.push_back({1, false});
    fresh._newWaveAwareds.push_back({1, false});
    // As a double, 0.1f is 0.10000000149011612. The text must say 0.1 all the same, so the writer
    // has to format it as a float.
    fresh.boxDatas[0].Min = 0.1f;
    const auto j = eng::OrderedJson::parse(eng::WriteRecord(fresh));
    const auto keys = Keys(j);
    // Must stop the test on a mismatch: the loop indexes kGolden by the number of keys found, and
    // more than 118 would run past its end.
    ASSERT_EQ(keys.size(), 118u);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], kGolden[i]) << "member " << i + 1;
    using V = std::vector<std::string>;
    EXPECT_EQ(Keys(j["RankData"]), (V{"gameID", "equipmentID", "name", "power", "state", "rank"}));
    EXPECT_EQ(Keys(j["weaponDatas"][0]), (V{"id", "lv", "count", "grade"}));
    EXPECT_EQ(Keys(j["boxDatas"][0]), (V{"Id", "Min", "SecondsTime", "nowTime", "index"}));
    EXPECT_EQ(Keys(j["mianBoxDates"][0]), (V{"exitTime"}));
    EXPECT_EQ(Keys(j["_novDatas"][0]), (V{"ID", "IsNov"}));
    EXPECT_EQ(Keys(j["_newWaveAwareds"][0]), (V{"ID", "IsGet"}));
    EXPECT_EQ(Keys(j["FrizeData"]), (V{"LeftSpinTime", "TodaySpinTime", "LockedDate"}));
    // A fresh record's values that are not zero, and the forms they are written in.
    EXPECT_EQ(j["herowave"], 1);
    EXPECT_EQ(j["trueWave"], 1);
    EXPECT_EQ(j["_CrossPromoteOpenWave"], 12);
    EXPECT_EQ(j["_isOpenMainBox"], true);
    EXPECT_EQ(j["FrizeData"]["LeftSpinTime"], 20);
    EXPECT_EQ(j["FrizeData"]["LockedDate"], "");
    EXPECT_EQ(j["boxDatas"].size(), 3u);
    EXPECT_EQ(j["mianBoxDates"].size(), 3u);
    EXPECT_EQ(j["boxDatas"][1]["nowTime"], "");
    EXPECT_EQ(j["weaponDatas"][0]["count"], 0);  // the gun constructor starts with no fragments
    EXPECT_EQ(j["dateTime"], "");
    // A full date and time has 19 characters: 10 for the date, a space and 8 for the time.
    EXPECT_TRUE(j["_StoreBoxDate"].get<std::string>().size() == 19);
    EXPECT_NE(eng::WriteRecord(fresh).find("\"Min\":0.1,"), std::string::npos);  // shortest float form
    // Parsing and dumping gives back the same bytes, so a test can edit the parsed form and dump
    // it as a save file.
    EXPECT_EQ(eng::WriteRecord(fresh), j.dump());                                // compact: no whitespace
}

// The reply carries its numbers in quotes and they stay strings, so a score of 99 is compared as
// text. Text that is no JSON, such as a gateway's error page, makes the read return false and
// leaves the list empty.
TEST(SaveRecord, RankingReplyReadsLeniently) {
    ClassEnum::RankData reply;
    ASSERT_TRUE(eng::ReadRecord(
        R"({"user_rank_data":{"device_id":"d","name":"me","score":"12","rank":"3","badge":1},)"
        R"("rank_data":[{"device_id":"a","avatar":"x","name":"A","score":"99","extra":[1]}],"page":2})",
        reply));
    EXPECT_EQ(reply.user_rank_data.name, "me");
    EXPECT_EQ(reply.user_rank_data.rank, "3");
    ASSERT_EQ(reply.rank_data.size(), 1u);
    EXPECT_EQ(reply.rank_data[0].score, "99");
    ClassEnum::RankData untouched;
    EXPECT_FALSE(eng::ReadRecord("<html>502</html>", untouched));
    EXPECT_TRUE(untouched.rank_data.empty());
}

TEST_F(SaveFixture, FirstStartWritesTheNewGameAndClearsPreferences) {
    // Both entries must exist before the first Get(), because that call builds the manager, finds
    // no file and starts the new game that clears them.
    eng::Prefs::Set("Rank", 1);
    eng::Prefs::Set("Leftover", 7);
    SaveManangr* sm = SaveManangr::Get();
    ASSERT_NE(sm, nullptr);
    EXPECT_TRUE(fs::exists(SavePath()));
    EXPECT_FALSE(eng::Prefs::Has("Rank"));
    EXPECT_FALSE(eng::Prefs::Has("Leftover"));
    EXPECT_EQ(sm->gameObject()->name, "SaveMananger");
    EXPECT_EQ(sm->gameObject()->scene(), &world().persistentScene());
    EXPECT_EQ(SaveManangr::Get(), sm);

    const ::PlayerInfo& p = sm->PlayerInfo();
    EXPECT_EQ(p.wave, 1);
    EXPECT_EQ(p.gold, 500);
    EXPECT_EQ(p.tili, 10);
    EXPECT_EQ(p.HandA, 13);
    EXPECT_EQ(p.HandB, 13);
    EXPECT_EQ(p.Sensitivity, 10);
    EXPECT_TRUE(p.MusicOpen && p.SoundOpen && p.ShakeOpen);
    EXPECT_EQ(p.DiceCount, 20);
    EXPECT_EQ(p.AdTicketCount, 2);
    EXPECT_EQ(p.SelectedPrize, -1);
    EXPECT_EQ(p.BuildStep, -1);
    EXPECT_EQ(p.PrizePool, (std::vector<int>{2, 3, 12, 10, 4, 17}));
    ASSERT_EQ(p.weaponDatas.size(), 2u);
    EXPECT_EQ(p.weaponDatas[0].id, 13);
    EXPECT_EQ(p.weaponDatas[0].grade, Data::GetGunData(13)->Grade);
    EXPECT_EQ(p.weaponDatas[1].id, 14);
    EXPECT_EQ(p.weaponDatas[1].lv, 1);
    std::vector<int> unlock(20, 0);
    // The flags are indexed by gun id minus one, so gun 13 sets cell 12. Gun 14 is in the gun list
    // above while its own flag, cell 13, is still 0.
    unlock[12] = 1;
    EXPECT_EQ(p.WeaponUnlock, unlock);
    EXPECT_EQ(p.WeaponLevelDamageList, std::vector<int>(20, 0));
    EXPECT_EQ(p.WeaponLevelBulletList, std::vector<int>(20, 0));
    // The expected size is read from the table, so adding missions doesn't break this check.
    EXPECT_EQ(p.MissionComplete.size(), Data::MissionData().size());
    EXPECT_EQ(p.LastCheckTime, "1970/01/01 00:00:00");
    EXPECT_EQ(p.RecoverTime, "1970/01/01 00:00:00");
    EXPECT_EQ(p.LastSmallBox, "2019/10/10 00:00:00");
    EXPECT_EQ(p.LastAdDiamondTime, "2019/10/10 00:00:00");
    // Equality to the second works because the test clock moves only when a test moves it.
    EXPECT_EQ(p.dateTime, Now());
    EXPECT_EQ(p.LastFreshMissionTime, Now());
    ASSERT_EQ(p.boxDatas.size(), 3u);
    for (const auto& b : p.boxDatas)
        EXPECT_TRUE(b.Id == 0 && b.Min == 0 && b.nowTime.empty() && b.index == 0);
    EXPECT_EQ(p.FrizeData.LeftSpinTime, 20);
    EXPECT_EQ(p.FrizeData.TodaySpinTime, 0);
    ASSERT_EQ(p.mianBoxDates.size(), 3u);
    EXPECT_EQ(p.mianBoxDates[0].exitTime, Now());
    // The middle timed reward starts ten minutes in the past, the other two at the present moment.
    EXPECT_EQ(p.mianBoxDates[1].exitTime, Now(-600));
    EXPECT_EQ(p.mianBoxDates[2].exitTime, Now());
    EXPECT_EQ(p.DailyWinWave, 1);
    EXPECT_FALSE(p._iscloseNov);
    EXPECT_EQ(p._novDatas.size(), Data::GetNoviceGuideDatas().size());
    EXPECT_EQ(p._newWaveAwareds.size(), Data::GetSetnewPlayerWaveAwards().size());
    // The rank varies from game to game, so only its range is checked, and then the values that
    // follow from it: rank 130000 gives a total of 130005 and the name Player130000.
    EXPECT_GE(p.NowRank, 130000);
    EXPECT_LE(p.NowRank, 149999);
    EXPECT_EQ(p.totalRank, p.NowRank + 5);
    EXPECT_EQ(p.PlayerName, "Player" + std::to_string(p.NowRank));
    EXPECT_TRUE(p.Country >= 0 && p.Country <= 41);
    EXPECT_TRUE(p.AB == "A" || p.AB == "B");
    EXPECT_EQ(p.RankData.gameID, "VZ");
    // The online profile starts as the local record: one name, one country.
    EXPECT_EQ(p.RankData.name, p.PlayerName);
    EXPECT_EQ(p.RankData.state, RankData::StateOfCountry(p.Country));

    // The file is our cipher text, not JSON in the clear.
    const std::string text = FileText();
    // Base64 has no brace in its alphabet, so a single one would mean that JSON reached the disk.
    EXPECT_EQ(text.find('{'), std::string::npos);
    std::string plain;
    ASSERT_TRUE(StringEncryption::TryDecryptDES(text, "61730948", plain));
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the record's first member.
    EXPECT_EQ(plain.rfind("{\"wave\":1,", 0), 0u);
}

TEST_F(SaveFixture, RestartReadsTheFileBackAndKeepsPreferences) {
    SaveManangr* sm = SaveManangr::Get();
    sm->PlayerInfo().gold = 4321;
    // Quotes need escaping in JSON and the last letter takes two bytes in UTF-8. Both must come
    // through the writer, the cipher and the reader unchanged.
    sm->PlayerInfo().PlayerName = "Ana \"quoted\" \xC3\xA9";
    sm->PlayerInfo().boxDatas[2] = {3, 480.5f, 12.25f, Now(), 3};
    const int rank = sm->PlayerInfo().NowRank;
    // Changing the record alone writes nothing. Without this call the restart would read back the
    // values of the first start.
    sm->ManualSave();
    eng::Prefs::Set("Rank", 1);
    // Taken before the restart, because a Ref turns false when its object is gone, while the plain
    // pointer would be left dangling.
    const eng::Ref<SaveManangr> first(sm);
    SaveManangr* again = Restart();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(first);  // a new manager read the file, not the old one kept alive
    const ::PlayerInfo& p = again->PlayerInfo();
    EXPECT_EQ(p.gold, 4321);
    EXPECT_EQ(p.NowRank, rank);
    EXPECT_EQ(p.PlayerName, "Ana \"quoted\" \xC3\xA9");
    EXPECT_EQ(p.boxDatas[2].Id, 3);
    EXPECT_FLOAT_EQ(p.boxDatas[2].Min, 480.5f);
    EXPECT_EQ(p.boxDatas[2].nowTime, Now());
    EXPECT_TRUE(eng::Prefs::Has("Rank"));  // only a new game clears them
}

// Each case writes an older or edited file as plain JSON, loads it and checks the repair.
TEST_F(SaveFixture, LoadRepairs) {
    const std::string today = Now();
    const std::string yesterday = Now(-24 * 3600);
    // One row of the table: edit changes the JSON of a new game before it is written as the save
    // file, and check looks at the record that the next start made of it.
    struct Case {
        const char* what;
        std::function<void(eng::OrderedJson&)> edit;
        std::function<void(const ::PlayerInfo&)> check;
    };
    const Case cases[] = {
        {"an empty gun list is rebuilt from the unlock flags",
         [](auto& j) {
             j["weaponDatas"] = eng::OrderedJson::array();
             std::vector<int> u(20, 0);
             // Cells 0 and 12 stand for guns 1 and 13, which is the order expected in the rebuilt
             // list.
             u[0] = u[12] = 1;
             j["WeaponUnlock"] = u;
         },
         [](const ::PlayerInfo& p) {
             ASSERT_EQ(p.weaponDatas.size(), 2u);
             EXPECT_EQ(p.weaponDatas[0].id, 1);
             EXPECT_EQ(p.weaponDatas[0].lv, 1);
             EXPECT_EQ(p.weaponDatas[0].grade, Data::GetGunData(1)->Grade);
             EXPECT_EQ(p.weaponDatas[1].id, 13);
         }},
        {"a kept gun list is left alone",
         [](auto& j) {
             // The flags still name only gun 13, so a rebuild would replace gun 5 and lose its
             // level and count.
             j["weaponDatas"] = eng::OrderedJson::parse(R"([{"id":5,"lv":7,"count":3,"grade":1}])");
         },
         [](const ::PlayerInfo& p) {
             ASSERT_EQ(p.weaponDatas.size(), 1u);
             EXPECT_EQ(p.weaponDatas[0].lv, 7);
             EXPECT_EQ(p.weaponDatas[0].count, 3);
         }},
        {"an empty first timed reward resets all three",
         [&](auto& j) {
             // Only the first entry decides. The second holds a readable date and is still
             // overwritten.
             j["mianBoxDates"] = eng::OrderedJson::parse(
                 R"([{"exitTime":""},{"exitTime":"2020/01/01 00:00:00"},{"exitTime":"x"}])");
         },
         [&](const ::PlayerInfo& p) {
             EXPECT_EQ(p.mianBoxDates[0].exitTime, Now());
             EXPECT_EQ(p.mianBoxDates[1].exitTime, Now(-600));
             EXPECT_EQ(p.mianBoxDates[2].exitTime, Now());
         }},
        {"set timed rewards are kept",
         [&](auto& j) { j["mianBoxDates"][1]["exitTime"] = "2020/01/01 00:00:00"; },
         [](const ::PlayerInfo& p) { EXPECT_EQ(p.mianBoxDates[1].exitTime, "2020/01/01 00:00:00"); }},
        {"wave 3 keeps the guide open", [](auto& j) { j["wave"] = 3; },
         [](const ::PlayerInfo& p) { EXPECT_FALSE(p._iscloseNov); }},
        {"wave 4 closes the guide", [](auto& j) { j["wave"] = 4; },
         [](const ::PlayerInfo& p) { EXPECT_TRUE(p._iscloseNov); }},
        {"the daily chain of today keeps its level",
         [&](auto& j) {
             j["DailyWin"] = today;
             j["DailyWinWave"] = 7;
             // The wave differs from the stored daily level, so the result tells which one was
             // taken: 7 for the same day, 12 for another.
             j["wave"] = 12;
         },
         [](const ::PlayerInfo& p) { EXPECT_EQ(p.DailyWinWave, 7); }},
        {"the daily chain of yesterday takes the current level",
         [&](auto& j) {
             j["DailyWin"] = yesterday;
             j["DailyWinWave"] = 7;
             j["wave"] = 12;
         },
         [](const ::PlayerInfo& p) { EXPECT_EQ(p.DailyWinWave, 12); }},
        {"a daily chain date that does not read counts as another day",
         [&](auto& j) {
             // The date is written in another form than the save uses. It must lead to the current
             // level, not to a failed load.
             j["DailyWin"] = "26.12.2026";
             j["DailyWinWave"] = 7;
             j["wave"] = 12;
         },
         [](const ::PlayerInfo& p) { EXPECT_EQ(p.DailyWinWave, 12); }},
        {"empty store dates count from 2019-10-10",
         [](auto& j) {
             // An emptied date and an erased one are repaired alike, while the third, which is
             // set, has to stay.
             j["LastAdDiamondTime"] = "";
             j.erase("LastSmallBox");
             j["LastFreeDiamond"] = "2021/05/05 10:00:00";
         },
         [](const ::PlayerInfo& p) {
             EXPECT_EQ(p.LastAdDiamondTime, "2019/10/10 00:00:00");
             EXPECT_EQ(p.LastSmallBox, "2019/10/10 00:00:00");
             EXPECT_EQ(p.LastFreeDiamond, "2021/05/05 10:00:00");
         }},
        {"the gift-bag flag is reset each load", [](auto& j) { j["_ISPopStoreiftBag"] = true; },
         [](const ::PlayerInfo& p) { EXPECT_FALSE(p._ISPopStoreiftBag); }},
        {"a missing profile starts as the local record", [](auto& j) { j.erase("RankData"); },
         [](const ::PlayerInfo& p) {
             // The profile is rebuilt from the name and country in the same file, so it agrees
             // with the rest of the record.
             EXPECT_EQ(p.RankData.gameID, "VZ");
             EXPECT_EQ(p.RankData.name, p.PlayerName);
             EXPECT_EQ(p.RankData.state, RankData::StateOfCountry(p.Country));
         }},
        {"a kept profile is left alone", [](auto& j) { j["RankData"]["name"] = "Ana"; },
         [](const ::PlayerInfo& p) { EXPECT_EQ(p.RankData.name, "Ana"); }},
        {"short slot arrays are filled up to three",
         [](auto& j) {
             j["boxDatas"] =
                 eng::OrderedJson::parse(R"([{"Id":2,"Min":120,"SecondsTime":5,"nowTime":"","index":1}])");
             j["mianBoxDates"] = eng::OrderedJson::parse(R"([{"exitTime":"2020/01/01 00:00:00"}])");
         },
         [](const ::PlayerInfo& p) {
             ASSERT_EQ(p.boxDatas.size(), 3u);
             EXPECT_EQ(p.boxDatas[0].Id, 2);
             EXPECT_EQ(p.mianBoxDates.size(), 3u);
         }},
        {"empty guide and award lists come from the tables",
         [](auto& j) {
             j["_novDatas"] = eng::OrderedJson::array();
             j["_newWaveAwareds"] = eng::OrderedJson::array();
         },
         [](const ::PlayerInfo& p) {
             ASSERT_EQ(p._novDatas.size(), Data::GetNoviceGuideDatas().size());
             EXPECT_EQ(p._novDatas[0].ID, Data::GetNoviceGuideDatas()[0].ID);
             EXPECT_FALSE(p._novDatas[0].IsNov);
             EXPECT_EQ(p._newWaveAwareds.size(), Data::GetSetnewPlayerWaveAwards().size());
         }},
        {"missing members and wrong kinds take the new-game values, unknown ones are ignored",
         [](auto& j) {
             j.erase("herowave");
             j.erase("_CrossPromoteOpenWave");
             j["NoSuchMember"] = 5;
             // A value of the wrong kind spoils only its own member: gold falls back to 500, not
             // to 0, and the rest of the file still counts.
             j["gold"] = "lots";
         },
         [](const ::PlayerInfo& p) {
             EXPECT_EQ(p.herowave, 1);
             EXPECT_EQ(p._CrossPromoteOpenWave, 12);
             EXPECT_EQ(p.gold, 500);
         }},
    };
    SaveManangr* sm = SaveManangr::Get();
    // The cases start from a real new game, so what an edit leaves alone has a valid value.
    const auto base = eng::OrderedJson::parse(eng::WriteRecord(sm->PlayerInfo()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the edits from adding up.
        eng::OrderedJson j = base;
        c.edit(j);
        ASSERT_TRUE(
            eng::Storage::WriteAtomic(SavePath(), j.dump()));  // plain JSON, as older builds could leave
        // The old manager is destroyed after the edited file is in place, so it must go without
        // saving. Otherwise it would replace the edit before the new manager reads it.
        SaveManangr* loaded = Restart();
        ASSERT_NE(loaded, nullptr);
        c.check(loaded->PlayerInfo());
        EXPECT_FALSE(log_.Contains("could not be read as a record"));
        // Loading alone never writes the file.
        EXPECT_EQ(FileText(), j.dump());
    }
}

TEST_F(SaveFixture, SaveMoments) {
    SaveManangr* sm = SaveManangr::Get();
    savetest::FakeGame game;
    savetest::FakeAds ads;
    auto* gm = eng::GameObject::Create("GameMananger");
    // Both links name the object that owns them, so the manager can tell when the owner is gone.
    SaveManangr::SetGameLink(gm, &game);
    CoreServices::PublishAdManager(gm, &ads);
    // Decodes what is on disk, so that a check on it can't be satisfied by the record in memory.
    auto fileRecord = [&] {
        ::PlayerInfo p;
        EXPECT_EQ(SaveManangr::ReadSaveText(FileText(), p), SaveManangr::ReadResult::Ok);
        return p;
    };

    // Pause: idle gold truncated, the moment noted, the box hook run, the file written.
    game.gold = 12.9f;
    world().AppPause(true);
    EXPECT_EQ(sm->PlayerInfo().DifGold, 12);
    EXPECT_EQ(game.background, Now());
    EXPECT_EQ(game.syncs, 1);
    EXPECT_EQ(fileRecord().DifGold, 12);

    // Resume after exactly ten minutes: no video request, but a write, which like
    // every write carries what the run holds and the moment the player was last here.
    wallClock_.now += 600;
    // Changed in memory only, after the pause wrote the file. Finding 777 on disk proves that the
    // resume wrote again.
    sm->PlayerInfo().gold = 777;
    game.offline = 45;
    world().AppPause(false);
    EXPECT_EQ(ads.loads, 0);
    EXPECT_EQ(fileRecord().gold, 777);
    EXPECT_EQ(fileRecord()._Offlineearnings, 45);
    EXPECT_EQ(fileRecord().dateTime, Now());
    EXPECT_EQ(fileRecord().OffLineDate, Now());
    EXPECT_EQ(game.syncs, 2);
    // A second more and the video is asked for.
    wallClock_.now += 1;
    // There was no second pause, so the absence still counts from the first one: 600 + 1 = 601
    // seconds, just over the limit.
    world().AppPause(false);
    EXPECT_EQ(ads.loads, 1);

    // Focus loss notes the moment and writes nothing.
    const std::string before = FileText();
    // With the clock moved, a write would carry a new moment and change the text, so equal text
    // means that nothing was written.
    wallClock_.now += 30;
    world().AppFocus(false);
    EXPECT_EQ(sm->PlayerInfo().OffLineDate, Now());
    EXPECT_EQ(FileText(), before);
    world().AppFocus(true);
    EXPECT_EQ(FileText(), before);

    // Quit: idle and offline gold and the moment reach the file.
    game.gold = 40.5f;
    game.offline = 321;
    world().AppQuit();
    const ::PlayerInfo q = fileRecord();
    EXPECT_EQ(q.dateTime, Now());
    EXPECT_EQ(q.DifGold, 40);
    EXPECT_EQ(q._Offlineearnings, 321);
    EXPECT_EQ(q.OffLineDate, Now());
    // The box hook ran once for the pause, once for each of the two resumes and once for the quit,
    // which makes 4. The focus changes add none.
    EXPECT_EQ(game.syncs, 4);

    // The manual save.
    sm->PlayerInfo().diamond = 55;
    sm->ManualSave();
    EXPECT_EQ(fileRecord().diamond, 55);
}

// Progress asks for a save; the frame's changes reach the file together, in one write, once the frame's
// updates are done.
TEST_F(SaveFixture, ProgressIsWrittenAtTheEndOfItsFrameOnceForTheWholeFrame) {
    SaveManangr* sm = SaveManangr::Get();
    // Lets anything still pending from the start reach the disk before the file's text is noted.
    Step();
    const std::string before = FileText();
    sm->PlayerInfo().gold = 901;
    // Only files a request. The write itself waits for the end of the frame, which Step() brings.
    SaveManangr::SaveSoon();
    EXPECT_EQ(FileText(), before) << "not in the middle of the frame";
    sm->PlayerInfo().diamond = 17;  // later in the same frame
    SaveManangr::SaveSoon();
    Step();
    ::PlayerInfo p;
    ASSERT_EQ(SaveManangr::ReadSaveText(FileText(), p), SaveManangr::ReadResult::Ok);
    EXPECT_EQ(p.gold, 901);
    EXPECT_EQ(p.diamond, 17);
    // Nothing asked: nothing written.
    const std::string written = FileText();
    wallClock_.now += 5;
    // Both the clock and the gold change, so an unasked write couldn't leave the text as it was.
    sm->PlayerInfo().gold = 1;
    Step();
    EXPECT_EQ(FileText(), written);
}

TEST_F(SaveFixture, SaveMomentsWithoutAGameManager) {
    SaveManangr* sm = SaveManangr::Get();
    savetest::FakeAds ads;
    // The advertising link gets an owner of its own here, as there is no game manager to tie it
    // to.
    auto* owner = eng::GameObject::Create("Ads");
    CoreServices::PublishAdManager(owner, &ads);
    sm->PlayerInfo().DifGold = 9;
    world().AppPause(true);
    // Without a game link there is no idle gold to read. The stored 9 must stay and not be
    // overwritten with 0.
    EXPECT_EQ(sm->PlayerInfo().DifGold, 9);
    wallClock_.now += 3600;
    world().AppPause(false);
    EXPECT_EQ(ads.loads, 1);  // the absence is still measured
    // A link whose owner is gone is not called.
    eng::Destroy(owner);
    Step(1);
    world().AppPause(true);
    wallClock_.now += 3600;
    world().AppPause(false);
    EXPECT_EQ(ads.loads, 1);
}

TEST_F(SaveFixture, CorruptFileIsKeptAsideAndANewGameStarts) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"garbage", "\x01\x02 not a save"},
        {"cut short", "{\"wave\":12,\"gold\":"},
        {"JSON but not a record", "[1,2,3]"},
        {"empty", ""},
        {"a cipher text of another key",
         eng::crypto::EncryptToBase64("{\"wave\":40}", "11111111", std::string(8, '\0'))},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what earlier cases set aside, so the file found below belongs to this case.
        for (const auto& e : fs::directory_iterator(tempDir()))
            if (e.path().filename().string().rfind("VzData.corrupt-", 0) == 0) fs::remove(e.path());
        ASSERT_TRUE(eng::Storage::WriteAtomic(SavePath(), c.text));
        // The name of the file set aside is stamped to the second. The clock moves on by 1, 2, 3
        // seconds and so on, which gives each case a stamp of its own.
        wallClock_.now += 1 + n++;
        // Messages of earlier cases would otherwise satisfy the check for the warning.
        log_.Clear();
        SaveManangr* sm = Restart();
        ASSERT_NE(sm, nullptr);
        EXPECT_EQ(sm->PlayerInfo().wave, 1);
        EXPECT_EQ(sm->PlayerInfo().gold, 500);
        std::tm tm{};
        // The stamp is in local time, so the expected name has to be built the same way and not
        // from UTC.
        localtime_r(&wallClock_.now, &tm);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
        const std::string aside = SavePath() + ".corrupt-" + stamp;
        ASSERT_TRUE(fs::exists(aside)) << aside;
        // The fallback is a question mark because one case is an empty file: with an empty
        // fallback, a file that can't be read would pass for it.
        EXPECT_EQ(eng::Storage::ReadAll(aside).value_or("?"), c.text);
        EXPECT_TRUE(log_.Contains("could not be read as a record"));
        // The new game is on disk and reads back.
        ::PlayerInfo p;
        EXPECT_EQ(SaveManangr::ReadSaveText(FileText(), p), SaveManangr::ReadResult::Ok);
    }
}

TEST_F(SaveFixture, PlainJsonFileLoads) {
    ::PlayerInfo old;
    old.wave = 23;
    old.gold = 99999;
    // With a gun in the list, the load has no reason to rebuild it from the unlock flags.
    old.weaponDatas.emplace_back(16, 4, 4);
    // Has to be on disk before the first Get(), which would otherwise find no file and start a new
    // game.
    ASSERT_TRUE(eng::Storage::WriteAtomic(SavePath(), eng::WriteRecord(old)));
    log_.Clear();
    SaveManangr* sm = SaveManangr::Get();
    EXPECT_EQ(sm->PlayerInfo().wave, 23);
    EXPECT_EQ(sm->PlayerInfo().gold, 99999);
    ASSERT_EQ(sm->PlayerInfo().weaponDatas.size(), 1u);
    EXPECT_EQ(sm->PlayerInfo().weaponDatas[0].id, 16);
    EXPECT_TRUE(log_.Contains("catch"));  // the decryption fell back to the text as it stands
    // The next save moment writes it encrypted.
    sm->ManualSave();
    EXPECT_EQ(FileText().find('{'), std::string::npos);
}

TEST_F(SaveFixture, KeyAndVectorComeFromTheSettings) {
    ASSERT_TRUE(eng::Settings::Set("save.key", "27182818"));
    // The vector is given as hex, 16 digits for the 8 bytes of a cipher block, while the key is
    // used as its 8 characters. Both are set before the first Get(), so the first write already
    // uses them.
    ASSERT_TRUE(eng::Settings::Set("save.iv", "0011223344556677"));
    SaveManangr* sm = SaveManangr::Get();
    sm->PlayerInfo().gold = 31415;
    sm->ManualSave();
    const std::string text = FileText();
    EXPECT_FALSE(
        eng::crypto::DecryptFromBase64(text, "61730948", *eng::crypto::HexDecode("a3f1097c5e2d84b6")));
    auto direct =
        eng::crypto::DecryptFromBase64(text, "27182818", *eng::crypto::HexDecode("0011223344556677"));
    // Decrypting directly with the set key and vector shows that the manager used exactly these,
    // not merely that it can read its own output.
    ASSERT_TRUE(direct.has_value());
    EXPECT_NE(direct->find("\"gold\":31415"), std::string::npos);
    // Another run of the same build reads it back.
    EXPECT_EQ(Restart()->PlayerInfo().gold, 31415);
    // A build with another key cannot read it: the file is kept aside, not lost.
    ASSERT_TRUE(eng::Settings::Set("save.key", "16180339"));
    log_.Clear();
    // The gold of a new game, not 31415, shows that the file wasn't readable with the changed key.
    EXPECT_EQ(Restart()->PlayerInfo().gold, 500);
    EXPECT_TRUE(log_.Contains("could not be read as a record"));
    // Neither key may appear in a message, even though the failed read is logged.
    for (const auto& e : log_.entries()) {
        EXPECT_EQ(e.text.find("27182818"), std::string::npos);
        EXPECT_EQ(e.text.find("16180339"), std::string::npos);
    }
}

TEST_F(SaveFixture, WriteFailureKeepsTheOldFile) {
    SaveManangr* sm = SaveManangr::Get();
    sm->PlayerInfo().gold = 1000;
    ASSERT_TRUE(sm->SetPlayerInfo());
    const std::string before = FileText();
    // Returning false makes a stage fail. The new text gets as far as the rename, the step that
    // would replace the old file, so the old one must still be whole.
    eng::Storage::SetWriteFaultHook(
        [](eng::Storage::WriteStage s) { return s != eng::Storage::WriteStage::Rename; });
    sm->PlayerInfo().gold = 2000;
    EXPECT_FALSE(sm->SetPlayerInfo());
    // The hook is static and would make later writes fail too, so it is removed before the checks
    // that follow.
    eng::Storage::SetWriteFaultHook({});
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(log_.Contains("could not be saved"));
}

TEST_F(SaveFixture, RankPreferences) {
    SaveManangr* sm = SaveManangr::Get();
    EXPECT_FALSE(sm->GetIsInitializeRankData(0));
    EXPECT_FALSE(eng::Prefs::Has("Rnak"));
    EXPECT_FALSE(sm->GetIsInitializeRankData(0));  // 0 never writes "Rnak"
    EXPECT_FALSE(eng::Prefs::Has("Rnak"));
    // Clears both keys, so that the first call with 1 finds no stored "Rank".
    eng::Prefs::DeleteAll();
    // The answer tells whether the key was there before the call: false the first time, which
    // stores it, and true from then on.
    EXPECT_FALSE(sm->GetIsInitializeRankData(1));  // first call only stores "Rank"
    EXPECT_TRUE(sm->GetIsInitializeRankData(1));
    EXPECT_TRUE(sm->GetIsInitializeRankData(1));
    EXPECT_EQ(eng::Prefs::Get("Rank"), 1);
}

TEST_F(SaveFixture, BagHelperFillsTheFirstEmptyCell) {
    ::PlayerInfo& p = SaveManangr::Get()->PlayerInfo();
    // A 0 marks an empty cell, and the two lists share their index: item 9 goes into cell 1 and
    // its level 2 into the same cell of the level list.
    p.GridList = {5, 0, 0};
    p.GridLevelList = {1, 0, 0};
    Data::AddEuqip(9, 2);
    EXPECT_EQ(p.GridList, (std::vector<int>{5, 9, 0}));
    EXPECT_EQ(p.GridLevelList, (std::vector<int>{1, 2, 0}));
    // With no empty cell the item isn't added; the list neither grows nor loses an entry.
    p.GridList = {1, 2};
    Data::AddEuqip(9, 2);
    EXPECT_EQ(p.GridList, (std::vector<int>{1, 2}));
}

}  // namespace

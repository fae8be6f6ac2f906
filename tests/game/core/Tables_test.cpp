/*
 * Reads a small JSON asset into a GameDB and checks the values, the reported problems and the Data
 * lookups that work on the resulting lists. The fixture parses the asset anew for each test and
 * publishes six lists through Data's static pointers; a list it leaves out makes its lookup miss.
 * Further tests pin the numbers of the STR keys, the exchange of event tokens for android ones,
 * and the choice of language from the system's name for it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/Data.h"
#include "game/core/GameDB.h"
#include "game/core/MyGame.h"
#include "game/core/STR.h"
#include "tests/support/WorldFixture.h"

namespace {

// One row per list, with a value of every column kind, written the way the asset writes them.
eng::Json SmallAsset() {
    // The two gun rows share ID 13 on purpose. The second lacks most columns, which feeds the
    // missing-column report, and its different HeroesName shows which row a lookup picked. The
    // tests below compare against these literals, so a value changed here has to be changed there
    // too.
    return eng::Json::parse(R"({
      "strTableCN": ["金币", "宝石"], "strTableEN": ["Coins", "Gems"],
      "gunData": [
        {"ID": 13, "gunType": 100012, "gunProp": 100000, "HeroesName": "XDM", "Damage": 9.5, "Interval": 0.32,
         "BulletCount": 13, "remineBullet": 13, "FirePointNum": 1, "Hand": 1, "Dps": 28, "Number": 1,
         "DamageAdd": 0.4, "BulletAdd": 1.3, "MoneyAdd": 60, "Money": 200, "Unlock": 0, "DamageMoney": 300,
         "DamageMoneyAdd": 80, "ReloadTime": 1.2, "Grade": 1},
        {"ID": 13, "gunType": 100012, "HeroesName": "second XDM row"}],
      "npcNames": [{"ID": 1, "Name": "Viper"}],
      "aniDatas": [{"Name": 1, "MoveSpeed": 3.8, "AniRate": 1.2, "Rate": 1}],
      "sceneDatas": [{"Scene": 5, "elude": 2, "SceneName": "Desert", "Gold": 325, "Diamond": 2, "Hp": 78.4,
         "Attack": 5, "SnipeCount": 1, "GrenadeProbability": 1, "DunPai": 1, "HuoJianPao": 0, "UAV": 0,
         "SceneDesA": 178, "SceneDesB": 179, "SceneType": 1, "Type": 0, "GameType": 2, "WaveTime": 90,
         "RecommendGUN": "12", "RecommendATK": 200, "WaveID": 5}],
      "missionDatas": [{"ID": 3, "Content": "c", "Target": 50, "English": "e", "Chinese": "中", "AwardNum": 400,
         "AwardType": "Gold", "Title": "KILL"}],
      "signInDatas": [{"ID": 1, "Type": "Diamond", "Num": 10}],
      "prizeDatas": [{"ID": 1, "Type": "Ticket", "Num": 1, "Ro": 60}],
      "armorDatas": [{"ID": 1, "ArmorType": "Helmet", "ArmorName": "h", "Hp": 15, "Percentage": 5, "icon": "Helmet",
         "Upgrade": 300, "PriceAdd": 150}],
      "diffDatas": [{"ID": 1, "Init": 1, "Add": 0.05, "Reduce": 0.1, "ALimit": 1.5, "RLimit": 0.7, "LevelUpReduce": 0.05}],
      "offlineDatas": [{"ID": 1, "Income": 60}],
      "particleDatas": [{"ID": 1, "Name": "Muzzle01", "Type": "Gold", "Target": 2000, "Power": 2}],
      "talentDatas": [{"ID": 1, "Name": "Health", "Type": "HP", "Add": 5, "Money": 500, "AddMoney": 250, "LevelLimit": 20}],
      "equipDatas": [{"ID": 7, "EquipName": "Power3", "Bei": 2, "Add": 10, "Max": 10, "Rate": 3}],
      "skillDatas": [{"ID": 7, "Type": 100006, "Probability": "10+5", "Number": "5|10", "Des": "d", "des": "d"}],
      "boxDatas": [{"ID": 2, "des": "Elite", "Probability": 30, "Machinery": "4*8", "Equip": "1*3", "Diamond": "10*20",
         "RewardCount": "3*5", "OpenTime": 120, "AccelerationTime": 30, "DiamondOpenCount": 50, "Boxprobability": 30}],
      "newBehaviourScripts": [{"ID": 1, "AwardID": 1}],
      "noviceGuideDatas": [{"ID": 5, "NoviceType": 1, "IsNext": 1, "AwaredID": 0, "Des": 193, "Tag": 5, "NovDes": "n"}],
      "iOSEvntDatas": [{"ToKen": "ios1", "EventName": 700024}],
      "androidEvntDatas": [{"ToKen": "and1", "EventName": 700024, "TokenIOS": "x"}],
      "eventDatas": [{"ToKen": "ev1", "EventName": 700024, "Des": "TaskButton"}],
      "purchasers": [{"Code": "p1", "Price": "0.99", "PurchasinType": 1, "DiaCount": 100, "SeniorBox": 0,
         "GoldCount": 0, "EquipID": "", "GunID": ""}],
      "iPDatas": [{"CPM0": 12.5, "country_code": "us", "upper_country_code": "US"}],
      "itemDatas": [{"ItemName": "BigBox", "Name": 55, "RGB": "255,190,40", "Level": "0", "Des": "181",
         "WeaponDes": "", "EquipDes": "", "Type": "Box", "icon": "BigBox"}]
    })");
}

class TablesTest : public eng::test::WorldFixture {
protected:
    void SetUp() override {
        // Faults in single rows do not make the read fail: the second gun row is incomplete, yet a
        // database comes back and the problems land in issues_.
        db_ = GameDB::FromJson(SmallAsset(), &issues_);
        ASSERT_NE(db_, nullptr);
        // These assignments share the lists rather than copy them, so db_ and the Data lookups see
        // the same rows.
        Data::gunDatas = db_->gunData;
        Data::SceneDatas = db_->sceneDatas;
        Data::SkillDatas = db_->skillDatas;
        Data::npcNames = db_->npcNames;
        Data::EquipDatas = db_->equipDatas;
        Data::BoxDatas = db_->boxDatas;
    }
    // Data's lists are static and outlive the fixture; without the reset a later test could find
    // rows it never published.
    void TearDown() override { Data::Reset(); }
    TableIssues issues_;
    std::shared_ptr<GameDB> db_;
};

TEST_F(TablesTest, EveryColumnKindReadsInOrder) {
    const GameDB& db = *db_;
    ASSERT_EQ(db.strTableEN.size(), 2u);
    EXPECT_EQ(db.strTableCN[0], "金币");
    const GunData& g = (*db.gunData)[0];
    // Enum columns are stored as numbers in the asset: 100012 reads as XDM and 100000 as pistol.
    EXPECT_EQ(g.gunType, GunType::XDM);
    EXPECT_EQ(g.gunProp, GunProp::pistol);
    EXPECT_EQ(g.HeroesName, "XDM");
    EXPECT_FLOAT_EQ(g.Interval, 0.32f);
    EXPECT_EQ(g.DamageMoneyAdd, 80);
    EXPECT_FLOAT_EQ(g.ReloadTime, 1.2f);
    EXPECT_EQ(g.Grade, 1);
    const SceneData& s = (*db.sceneDatas)[0];
    // Here the asset holds Type 0 and GameType 2, so a zero cell is a real enum value and not a
    // sign of a missing one.
    EXPECT_EQ(s.Type, ClassEnum::Type::ChaiDan);
    EXPECT_EQ(s.GameType, ClassEnum::GameNpcType::One);
    // The asset quotes this number, and the column stays text; RecommendATK beside it is a bare
    // number.
    EXPECT_EQ(s.RecommendGUN, "12");
    EXPECT_EQ(s.WaveID, 5);
    EXPECT_EQ((*db.aniDatas)[0].Name, ClassEnum::MoveType::Run);
    EXPECT_EQ((*db.skillDatas)[0].Type, SkillType::Seckill);
    EXPECT_EQ((*db.noviceGuideDatas)[0].NoviceType, ClassEnum::NoviceRectType::Circle);
    EXPECT_EQ((*db.eventDatas)[0].EventName, AttributionEventType::TaskButton);
    EXPECT_EQ((*db.purchasers)[0].PurchasinType, ClassEnum::PurchasinType::Dia);
    EXPECT_FLOAT_EQ((*db.iPDatas)[0].CPM0, 12.5f);
    EXPECT_EQ((*db.itemDatas)[0].Des, "181");
    EXPECT_FLOAT_EQ((*db.boxDatas)[0].OpenTime, 120.f);
    // The second gun row lacks most columns: each one is reported by name.
    EXPECT_FALSE(issues_.empty());
    // The index in the message is the row's zero-based position in its list, not its ID: both gun
    // rows have ID 13, and [1] is the second.
    EXPECT_NE(std::find(issues_.problems.begin(), issues_.problems.end(),
                        "gunData[1]: column 'Interval' is missing"),
              issues_.problems.end());
}

TEST_F(TablesTest, ReaderNamesWrongKindsAndUnknownColumns) {
    // A separate collector keeps the problems the fixture's own read has already reported out of
    // this check.
    TableIssues issues;
    auto j = SmallAsset();
    // One row carries three different faults: text in a whole-number column, text in a decimal
    // column, and a column the list does not have. The reader has to go on after each fault for
    // the later ones to be reported too.
    j["gunData"] = eng::Json::parse(R"([{"ID": "one", "Interval": "fast", "Colour": 3}])");
    j.erase("iPDatas");
    auto db = GameDB::FromJson(j, &issues);
    ASSERT_NE(db, nullptr);
    auto has = [&](const std::string& s) {
        return std::find(issues.problems.begin(), issues.problems.end(), s) != issues.problems.end();
    };
    EXPECT_TRUE(has("gunData[0]: column 'ID' should be a whole number"));
    EXPECT_TRUE(has("gunData[0]: column 'Interval' should be a number"));
    EXPECT_TRUE(has("gunData[0]: column 'Colour' is not a column of this list"));
    EXPECT_TRUE(has("list 'iPDatas' is missing or is not a list"));
    EXPECT_EQ((*db->gunData)[0].ID, 0);  // a refused cell keeps the zero value
    // An absent list still becomes an empty one, so the pointer can be followed without a null
    // check.
    EXPECT_TRUE(db->iPDatas->empty());
    // A root that is an array instead of an object is refused outright with null, and this call
    // also shows that the problem collector may be left out.
    EXPECT_EQ(GameDB::FromJson(eng::Json::array(), nullptr), nullptr);
}

TEST_F(TablesTest, GunLookupsCopyAndFirstRowWins) {
    auto a = Data::GetGunData(13);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->HeroesName, "XDM");  // the first of two rows with ID 13
    // Changing the returned record must not reach the table. The row has remineBullet 13; a is set
    // to 2, and the second lookup still has to read 13.
    a->remineBullet = 2;
    a->HeroesName = "changed";
    // The overload by gun type finds the same row as ID 13, since that row's gunType is XDM.
    auto b = Data::GetGunData(GunType::XDM);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->remineBullet, 13);
    EXPECT_EQ(b->HeroesName, "XDM");
    EXPECT_EQ((*Data::gunDatas)[0].HeroesName, "XDM");
}

TEST_F(TablesTest, MissesGiveNullAndTheGunMissIsLogged) {
    EXPECT_EQ(Data::GetSceneData(6), nullptr);
    ASSERT_NE(Data::GetSceneData(5), nullptr);
    // Unlike guns, scenes are not copied: the address is that of the list's own first element.
    EXPECT_EQ(Data::GetSceneData(5), &(*Data::SceneDatas)[0]);  // the shared row itself
    // Cleared here so that the count below covers just the two gun misses, one by ID and one by
    // type.
    log_.Clear();
    EXPECT_EQ(Data::GetGunData(99), nullptr);
    EXPECT_EQ(Data::GetGunData(GunType::AWM), nullptr);
    EXPECT_EQ(log_.Count("未包含此枪的信息"), 2);
    EXPECT_EQ(Data::GetEquipData(7)->EquipName, "Power3");
    EXPECT_EQ(Data::GetEquipData(8), nullptr);
    EXPECT_EQ(Data::GetSkillData(SkillType::Seckill)->Number, "5|10");
    EXPECT_EQ(Data::GetSkillData(SkillType::Hp), nullptr);
    EXPECT_EQ(Data::GetMissionData(3), nullptr);  // not published in this fixture
}

TEST_F(TablesTest, NpcNameAndWeaponRecord) {
    // The list holds a single name, so the result is fixed however a name is picked.
    EXPECT_EQ(Data::GetNpcName(), "Viper");
    // This swaps the list Data points to; db_ keeps its own with the one name.
    Data::npcNames = std::make_shared<std::vector<NpcName>>();
    EXPECT_EQ(Data::GetNpcName(), "");  // an empty list is a content error, not a crash
    auto w = Data::AddWeapon(13, 3);
    ASSERT_NE(w, nullptr);
    // The level is the one passed in, while the grade comes from the gun row. Grade 1 also shows
    // that the first row with ID 13 was used, as the second has no Grade and would give 0.
    EXPECT_EQ(w->lv, 3);
    EXPECT_EQ(w->grade, 1);
    EXPECT_EQ(w->count, 0);
    // No gun row has ID 2, so no record is made.
    EXPECT_EQ(Data::AddWeapon(2, 1), nullptr);
}

TEST_F(TablesTest, PropertiesShareTheLists) {
    // Called without an argument these functions read the published list, whatever their names
    // suggest; SceneData with an argument publishes one.
    EXPECT_EQ(&Data::SetGunData(), Data::gunDatas.get());
    Data::SceneData(db_->sceneDatas);
    EXPECT_EQ(&Data::SceneData(), db_->sceneDatas.get());
    Data::Reset();
    EXPECT_TRUE(Data::SceneData().empty());  // never a null list
    // After a reset a lookup misses like any other and does not trip over the absent list.
    EXPECT_EQ(Data::GetSceneData(5), nullptr);
}

// The keys serve as indexes into the string tables, so a key inserted in the middle would shift
// the text of each later one. The listed keys are spread over the range: an insertion before any
// of them changes its number and fails here.
TEST(STR, KeyValues) {
    struct Case {
        STR key;
        int value;
    };
    const Case cases[] = {{STR::COIN, 0},
                          {STR::HP, 69},
                          {STR::Clip, 71},
                          {STR::EquipFull, 76},
                          {STR::GUIDE1, 97},
                          {STR::Damage, 103},
                          {STR::Tip_MoneyNotEnough, 111},
                          {STR::TiP_DiamondNotEnough, 112},
                          {STR::Tip_CheckNet, 116},
                          {STR::CritDamage, 127},
                          {STR::Defence, 128},
                          {STR::Hita, 130},
                          {STR::Hitf, 134},
                          {STR::Hite, 135},
                          {STR::Hito, 141},
                          {STR::Hitp, 142},
                          {STR::Ad_Hit, 157},
                          {STR::Equipped, 165},
                          {STR::Resurgence, 171},
                          {STR::ENEMY, 176},
                          {STR::Wave_Gold, 185},
                          {STR::Download, 197},
                          {STR::Tip_SaveFailed, 210},
                          {STR::Tip_SaveUnreadable, 211},
                          {STR::new_GunEffect, 212}};
    for (const Case& c : cases) EXPECT_EQ(static_cast<int>(c.key), c.value) << c.value;
    // Keys count from 0 and the last one listed is 212, which makes 213 entries. Adding a key at
    // the end means raising this number.
    EXPECT_EQ(kStrCount, 213);
}

class CutEventPlatformTest : public TablesTest {};

TEST_F(CutEventPlatformTest, TokenExchangeCases) {
    // Each row is one case, told in its third column. A row takes the token of the first android
    // row with the same event, so "old" meets and-prize-1 before and-prize-2 and ends with the
    // former.
    auto events = std::make_shared<std::vector<EventData>>(std::vector<EventData>{
        {"ADx1", AttributionEventType::AD_Isresurgence, "kept: holds AD"},
        {"adlow", AttributionEventType::TaskButton, "replaced: lower-case ad does not count"},
        {"old", AttributionEventType::PrizeButton, "replaced by the first android row"},
        {"lonely", AttributionEventType::deeplink, "no android row: kept"},
    });
    auto android = std::make_shared<std::vector<AndroidEvntData>>(std::vector<AndroidEvntData>{
        {"and-task", AttributionEventType::TaskButton, ""},
        {"and-prize-1", AttributionEventType::PrizeButton, ""},
        {"and-prize-2", AttributionEventType::PrizeButton, ""},
        {"and-res", AttributionEventType::AD_Isresurgence, ""},
    });
    // Data shares these lists with the test, and the exchange writes into the rows in place, which
    // is why the results can be read back through events.
    Data::eventDatas = events;
    Data::androidEvntDatas = android;
    log_.Clear();
    MyGame::CutEventPlatform();
    EXPECT_EQ((*events)[0].ToKen, "ADx1");
    EXPECT_EQ((*events)[1].ToKen, "and-task");
    EXPECT_EQ((*events)[2].ToKen, "and-prize-1");
    EXPECT_EQ((*events)[3].ToKen, "lonely");
    // Two rows keep their old token, yet one message is logged: keeping a token is not by itself
    // worth a line.
    EXPECT_EQ(log_.Count("未包含"), 1);
    EXPECT_EQ(MyGame::ToKen(AttributionEventType::deeplink), "");
    // The fixture publishes no iOS list, and the lookup then answers with empty text.
    EXPECT_EQ(MyGame::ToKenIos(AttributionEventType::TaskButton), "");
}

TEST(MyGameLanguage, ChineseNamesPickCH) {
    struct Case {
        const char* system;
        const char* language;
    };
    // The match is case-sensitive: "chinese" falls back to EN. Both script variants share CH, and
    // a name that is not recognised, the empty one included, also gives EN.
    const Case cases[] = {{"ChineseSimplified", "CH"}, {"ChineseTraditional", "CH"},
                          {"Chinese", "CH"},           {"English", "EN"},
                          {"chinese", "EN"},           {"", "EN"}};
    for (const Case& c : cases) EXPECT_EQ(MyGame::LanguageFor(c.system), c.language) << c.system;
}

}  // namespace

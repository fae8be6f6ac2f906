/*
 * Keeps a list of named checks and runs them in turn over one loaded database. The checks share a
 * single problem list and add lines of text to it, so one run reports many faults instead of
 * stopping at the first. The table checks enter the list from a static initialiser at the end of
 * the anonymous namespace. Loading from a resource puts the loader's own problems first and runs
 * the checks only if a database came back.
 */
#include "game/core/ContentValidator.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string_view>

#include "game/core/STR.h"

namespace {

struct Entry {
    std::string name;
    ContentValidator::Check check;
};
// The list is a static inside a function, so it is built on the first call. Register can therefore
// be used from static initialisers in other files, whose order relative to this one is not fixed.
std::vector<Entry>& Checks() {
    static std::vector<Entry> c;
    return c;
}

using Problems = ContentValidator::Problems;

// Whole numbers joined by one separator ("3*5", "5|10", "30+10"); false on anything else.
bool SplitInts(std::string_view s, char sep, std::vector<int>& out) {
    // Clears the output first, so nothing from an earlier call remains. After a failure it can
    // still hold the numbers read so far: "12|x" leaves 12, so callers must test the result before
    // using the list.
    out.clear();
    if (s.empty()) return false;
    size_t start = 0;
    while (true) {
        const size_t end = s.find(sep, start);
        const std::string_view part =
            s.substr(start, end == std::string_view::npos ? s.size() - start : end - start);
        // An empty part refuses "3*" and "*5". Nine digits give at most 999999999, which fits a
        // 32-bit int, while ten could overflow it.
        if (part.empty() || part.size() > 9) return false;
        int v = 0;
        for (char c : part) {
            // Only digits pass, so signs, spaces and decimal points are refused and the numbers
            // are never negative.
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        out.push_back(v);
        // No further separator means this part was the last. For "3*5" the first pass stores 3 and
        // moves start to 2, and the second finds no '*', stores 5 and returns.
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

// Keys count from 0, so the highest valid one is kStrCount - 1.
bool ValidKey(int k) {
    return k >= 0 && k < kStrCount;
}

// Reports each id missing from the range, both ends included. The ids go into a set first, so row
// order does not matter, and duplicates or ids outside the range pass unnoticed: ids 1, 3, 3 and 9
// against 1 to 3 report only 2. The cast to int lets enum columns be used as keys.
template <class Row, class Key>
void RequireIds(const std::vector<Row>& rows, const char* list, const char* column, Key key, int from, int to,
                Problems& p) {
    std::set<int> have;
    for (const Row& r : rows) have.insert(static_cast<int>(key(r)));
    for (int id = from; id <= to; ++id)
        if (!have.count(id))
            p.push_back(std::string(list) + ": no row with " + column + " " + std::to_string(id));
}

std::string At(const char* list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

void CheckStrings(const GameDB& db, Problems& p) {
    auto one = [&](const std::vector<std::string>& t, const char* name) {
        // A wrong count is reported once, and the scan below still goes through the texts that are
        // there.
        if (static_cast<int>(t.size()) != kStrCount)
            p.push_back(std::string(name) + ": holds " + std::to_string(t.size()) + " texts, the game has " +
                        std::to_string(kStrCount) + " keys");
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i].empty()) p.push_back(At(name, i) + ": the text is empty");
    };
    one(db.strTableEN, "strTableEN");
    one(db.strTableCN, "strTableCN");
}

void CheckGuns(const GameDB& db, Problems& p) {
    const auto& rows = *db.gunData;
    RequireIds(
        rows, "gunData", "ID", [](const GunData& r) { return r.ID; }, 1, 20, p);
    for (size_t i = 0; i < rows.size(); ++i) {
        const GunData& g = rows[i];
        const std::string w = At("gunData", i) + " (ID " + std::to_string(g.ID) + ")";
        // The enum value is tied to the row's id: ID 1 needs 100000 and ID 20 needs 100019.
        if (static_cast<int>(g.gunType) != 99999 + g.ID) p.push_back(w + ": gunType must be 99999 + ID");
        const int prop = static_cast<int>(g.gunProp);
        if (prop < 100000 || prop > 100004) p.push_back(w + ": gunProp is not a weapon class");
        if (g.Grade < 1 || g.Grade > 4) p.push_back(w + ": Grade must be 1 to 4");
        // Written as "not above 0" so that a NaN fails too; a test for "<= 0" would let it
        // through.
        if (!(g.Interval > 0) || !(g.ReloadTime > 0) || !(g.Dps > 0))
            p.push_back(w + ": Interval, ReloadTime and Dps must be above 0");
        if (g.BulletCount < 1) p.push_back(w + ": BulletCount must be at least 1");
        if (g.HeroesName.empty()) p.push_back(w + ": HeroesName is empty");
    }
}

void CheckScenes(const GameDB& db, Problems& p) {
    const auto& rows = *db.sceneDatas;
    RequireIds(
        rows, "sceneDatas", "Scene", [](const SceneData& r) { return r.Scene; }, 0, 135, p);
    for (size_t i = 0; i < rows.size(); ++i) {
        const SceneData& s = rows[i];
        const std::string w = At("sceneDatas", i) + " (Scene " + std::to_string(s.Scene) + ")";
        if (s.SceneName.empty()) p.push_back(w + ": SceneName is empty");
        if (!(s.Hp > 0) || !(s.Attack > 0)) p.push_back(w + ": Hp and Attack must be above 0");
        if (s.elude < 0 || s.elude > 9) p.push_back(w + ": elude must be 0 to 9");
        if (!ValidKey(s.SceneDesA) || !ValidKey(s.SceneDesB))
            p.push_back(w + ": SceneDesA/SceneDesB are not text keys");
        const int type = static_cast<int>(s.Type);
        const int npc = static_cast<int>(s.GameType);
        if (type < 0 || type > 2) p.push_back(w + ": Type is not a special-level kind");
        if (npc < 0 || npc > 2) p.push_back(w + ": GameType is not a level kind");
        // Compares two truths, so a mismatch is caught in both directions: SceneType 1 with Type 2
        // is reported, and so is Type 0 or 1 with any other SceneType.
        if ((s.SceneType == 1) != (type == 0 || type == 1))
            p.push_back(w + ": SceneType 1 and a special Type (ChaiDan or ZhiLiao) go together");
        if (s.SceneType == 1 && s.WaveTime <= 0) p.push_back(w + ": a special level needs a WaveTime");
        if (s.RecommendGUN.empty()) p.push_back(w + ": RecommendGUN is empty");
    }
}

void CheckMeta(const GameDB& db, Problems& p) {
    static const char* kTitles[] = {"LEVEL", "TURN",   "KILL",    "UPGRADE", "NORMAL", "HARD",
                                    "HERO",  "ONLINE", "OPENBOX", "WATCHAD", "TALENT", "EQUIP"};
    // Collects the titles in use, since the list is checked both ways: a row with an unknown title
    // is reported inside the loop, and a known title that no row uses is reported after it.
    std::set<std::string> titles;
    for (size_t i = 0; i < db.missionDatas->size(); ++i) {
        const MissionData& m = (*db.missionDatas)[i];
        titles.insert(m.Title);
        const std::string w = At("missionDatas", i) + " (ID " + std::to_string(m.ID) + ")";
        if (std::find(std::begin(kTitles), std::end(kTitles), m.Title) == std::end(kTitles))
            p.push_back(w + ": Title '" + m.Title + "' is not a task counter");
        if (m.AwardType != "Gold" && m.AwardType != "Diamonds")
            p.push_back(w + ": AwardType must be Gold or Diamonds");
        if (m.Target < 1) p.push_back(w + ": Target must be at least 1");
    }
    for (const char* t : kTitles)
        if (!titles.count(t)) p.push_back(std::string("missionDatas: no task with Title ") + t);

    if (db.signInDatas->size() != 7) p.push_back("signInDatas: needs 7 rows, one per sign-in day");
    if (db.prizeDatas->size() != 6) p.push_back("prizeDatas: needs 6 rows, one per wheel slot");
    for (size_t i = 0; i < db.prizeDatas->size(); ++i) {
        const PrizeData& r = (*db.prizeDatas)[i];
        if (r.Type != "Gold" && r.Type != "Diamond" && r.Type != "Ticket")
            p.push_back(At("prizeDatas", i) + ": Type must be Gold, Diamond or Ticket");
    }
    if (db.armorDatas->size() < 2) p.push_back("armorDatas: needs row 0 (helmet) and row 1 (armour)");
    RequireIds(
        *db.diffDatas, "diffDatas", "ID", [](const DiffData& r) { return r.ID; }, 1, 1, p);
    RequireIds(
        *db.offlineDatas, "offlineDatas", "ID", [](const OfflineData& r) { return r.ID; }, 1, 100, p);
    if (db.particleDatas->size() != 23) p.push_back("particleDatas: needs 23 rows");
    // Ties position to id: index 0 must hold ID 1 and index 22 must hold ID 23. Sorting or
    // inserting rows breaks this even when all the ids are present.
    for (size_t i = 0; i < db.particleDatas->size(); ++i)
        if ((*db.particleDatas)[i].ID != static_cast<int>(i) + 1)
            p.push_back(At("particleDatas", i) + ": rows must be in id order (ID " + std::to_string(i + 1) +
                        ")");
    if (db.talentDatas->size() < 6)
        p.push_back("talentDatas: needs 6 rows (health, crit, clip, damage, gold, dodge)");
    RequireIds(
        *db.equipDatas, "equipDatas", "ID", [](const EquipData& r) { return r.ID; }, 1, 24, p);
    if (db.npcNames->empty()) p.push_back("npcNames: needs at least one name");
    RequireIds(
        *db.aniDatas, "aniDatas", "Name", [](const AniData& r) { return r.Name; }, 0, 5, p);
}

void CheckSkillsAndBoxes(const GameDB& db, Problems& p) {
    RequireIds(
        *db.skillDatas, "skillDatas", "Type", [](const SkillData& r) { return r.Type; }, 100000, 100006, p);
    // Scratch list shared by the checks below; SplitInts clears it at each call.
    std::vector<int> v;
    for (size_t i = 0; i < db.skillDatas->size(); ++i) {
        const SkillData& s = (*db.skillDatas)[i];
        const std::string w =
            At("skillDatas", i) + " (Type " + std::to_string(static_cast<int>(s.Type)) + ")";
        // Seckill needs two numbers, so "5" fails for it and "5|10" passes. Other types need one,
        // and extra numbers are accepted.
        const size_t need = s.Type == SkillType::Seckill ? 2 : 1;
        if (!SplitInts(s.Number, '|', v) || v.size() < need)
            p.push_back(w + ": Number must hold " + std::to_string(need) + " whole number(s) joined by '|'");
        if (!SplitInts(s.Probability, '+', v) || v.size() < 2)
            p.push_back(w + ": Probability must hold whole numbers joined by '+'");
    }
    RequireIds(
        *db.boxDatas, "boxDatas", "ID", [](const BoxData& r) { return r.ID; }, 1, 3, p);
    for (size_t i = 0; i < db.boxDatas->size(); ++i) {
        const BoxData& b = (*db.boxDatas)[i];
        const std::string w = At("boxDatas", i) + " (ID " + std::to_string(b.ID) + ")";
        // Pairs each column's name with its text, so one test serves four columns and the message
        // can still say which one failed. The size is tested before v[0] and v[1] are read. "3*5"
        // and "4*4" pass, "5*3" does not.
        for (const auto& [name, text] :
             {std::pair<const char*, const std::string&>{"RewardCount", b.RewardCount},
              {"Machinery", b.Machinery},
              {"Equip", b.Equip},
              {"Diamond", b.Diamond}})
            if (!SplitInts(text, '*', v) || v.size() != 2 || v[0] > v[1])
                p.push_back(w + ": " + name + " must be two whole numbers 'a*b' with a <= b");
        if (!(b.OpenTime > 0)) p.push_back(w + ": OpenTime must be above 0");
    }
}

void CheckGuideAndEvents(const GameDB& db, Problems& p) {
    RequireIds(
        *db.newBehaviourScripts, "newBehaviourScripts", "ID",
        [](const NewPlayerWaveAward& r) { return r.ID; }, 1, 2, p);
    for (const auto& a : *db.newBehaviourScripts)
        if (a.ID == 1 && (a.AwardID < 1 || a.AwardID > 20))
            p.push_back("newBehaviourScripts (ID 1): AwardID must be a gun id");
    RequireIds(
        *db.noviceGuideDatas, "noviceGuideDatas", "ID", [](const NoviceGuideData& r) { return r.ID; }, 1, 6,
        p);
    for (size_t i = 0; i < db.noviceGuideDatas->size(); ++i) {
        const NoviceGuideData& g = (*db.noviceGuideDatas)[i];
        if (!ValidKey(g.Des))
            p.push_back(At("noviceGuideDatas", i) + " (ID " + std::to_string(g.ID) +
                        "): Des is not a text key");
    }
    RequireIds(
        *db.eventDatas, "eventDatas", "EventName", [](const EventData& r) { return r.EventName; }, 700000,
        700072, p);
    // Gathers the platform rows' event ids once, for a quick lookup per event in the loop.
    std::set<int> android;
    for (const auto& a : *db.androidEvntDatas) android.insert(static_cast<int>(a.EventName));
    for (size_t i = 0; i < db.eventDatas->size(); ++i) {
        const EventData& e = (*db.eventDatas)[i];
        const std::string w =
            At("eventDatas", i) + " (EventName " + std::to_string(static_cast<int>(e.EventName)) + ")";
        if (e.ToKen.empty()) p.push_back(w + ": ToKen is empty");
        // A token with "AD" anywhere in it, in capitals, needs no platform row; other events do.
        // An empty token lacks "AD", so it can be reported on both counts.
        if (e.ToKen.find("AD") == std::string::npos && !android.count(static_cast<int>(e.EventName)))
            p.push_back(w + ": no androidEvntDatas row gives this event its platform token");
    }
}

void CheckStore(const GameDB& db, Problems& p) {
    int dia = 0;
    // The comparison adds 1 for a diamond pack and 0 for anything else.
    for (const auto& r : *db.purchasers) dia += r.PurchasinType == ClassEnum::PurchasinType::Dia;
    if (dia < 3) p.push_back("purchasers: needs at least 3 diamond packs (PurchasinType 1)");
    if (db.iPDatas->empty()) p.push_back("iPDatas: needs at least one country");
    for (size_t i = 0; i < db.iPDatas->size(); ++i) {
        const IPData& r = (*db.iPDatas)[i];
        std::string up = r.country_code;
        // toupper is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast to unsigned char first.
        for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (r.country_code.empty() || up != r.upper_country_code)
            p.push_back(At("iPDatas", i) + ": upper_country_code must be country_code in capitals");
    }
    for (size_t i = 0; i < db.itemDatas->size(); ++i) {
        const ItemData& it = (*db.itemDatas)[i];
        const std::string w = At("itemDatas", i) + " (" + it.ItemName + ")";
        if (!ValidKey(it.Name)) p.push_back(w + ": Name is not a text key");
        // Falls back to EquipDes for any type but Weapon, but the text is read only for Weapon and
        // Equip.
        const std::string& des = it.Type == "Weapon" ? it.WeaponDes : it.EquipDes;
        if (it.Type == "Weapon" || it.Type == "Equip") {
            // The part before the colon may list several keys joined by commas. "12,3:text" splits
            // into 12 and 3, and only the first is checked against the text table. The missing
            // colon is tested first, and key[0] is read only after a successful split, which
            // leaves at least one number.
            const size_t colon = des.find(':');
            std::vector<int> key;
            if (colon == std::string::npos || !SplitInts(std::string_view(des).substr(0, colon), ',', key) ||
                !ValidKey(key[0]))
                p.push_back(w + ": " + (it.Type == "Weapon" ? "WeaponDes" : "EquipDes") +
                            " must be a text key, ':' and the text after it");
        } else if (it.Type != "Box") {
            p.push_back(w + ": Type must be Box, Weapon or Equip");
        }
    }
}

// The lambda runs during static initialisation, and the constant exists only to trigger it. The
// order here is the order in which these checks run and are named.
const bool kTableChecks [[maybe_unused]] = [] {
    ContentValidator::Register("tables.strings", [](auto& c, auto& p) { CheckStrings(c.db, p); });
    ContentValidator::Register("tables.guns", [](auto& c, auto& p) { CheckGuns(c.db, p); });
    ContentValidator::Register("tables.scenes", [](auto& c, auto& p) { CheckScenes(c.db, p); });
    ContentValidator::Register("tables.meta", [](auto& c, auto& p) { CheckMeta(c.db, p); });
    ContentValidator::Register("tables.skills_boxes", [](auto& c, auto& p) { CheckSkillsAndBoxes(c.db, p); });
    ContentValidator::Register("tables.guide_events", [](auto& c, auto& p) { CheckGuideAndEvents(c.db, p); });
    ContentValidator::Register("tables.store", [](auto& c, auto& p) { CheckStore(c.db, p); });
    return true;
}();

}  // namespace

// Names are not compared, so registering the same name twice makes both checks run.
bool ContentValidator::Register(std::string name, Check check) {
    Checks().push_back({std::move(name), std::move(check)});
    return true;
}

ContentValidator::Problems ContentValidator::Run(const GameDB& db) {
    Problems p;
    // The context holds a reference to the database, not a copy, so a check must not keep it
    // beyond the call.
    const Context ctx{db};
    for (const Entry& e : Checks()) e.check(ctx, p);
    return p;
}

ContentValidator::Problems ContentValidator::RunOnResource(const std::string& resourcePath) {
    TableIssues issues;
    auto db = GameDB::Load(resourcePath, &issues);
    // Taken after Load has filled it, so what the reader refused comes before the checks'
    // findings. With no database, these lines are the whole result.
    Problems p = std::move(issues.problems);
    if (!db) return p;
    Problems more = Run(*db);
    p.insert(p.end(), more.begin(), more.end());
    return p;
}

// Gives the names in registration order, which is also the order Run follows.
std::vector<std::string> ContentValidator::CheckNames() {
    std::vector<std::string> n;
    for (const Entry& e : Checks()) n.push_back(e.name);
    return n;
}

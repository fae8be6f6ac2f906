// Every button that spends, grants, starts or leaves, tapped twice as fast as
// a player's double tap, leaves the game as one tap does. Each case plays the
// same new game twice from boot: once with one tap, once with two taps at the
// same place of the screen, and compares what each left behind.
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Sdk.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RectLayout.h"
#include "game/arsenal/WeaponDataMnanger.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/display/UICon.h"
#include "game/battle/display/UiResurgencePanel.h"
#include "game/battle/hero/SkillMananger.h"
#include "game/core/IOhelper.h"
#include "game/core/UiBasic.h"
#include "game/economy/UIBalancePanel.h"
#include "game/economy/UIParShopPanel.h"
#include "game/economy/UIRewardPanel.h"
#include "tests/game/economy/daily/DailyFixture.h"
#include "tests/support/CaseName.h"

namespace {

using ClassEnum::UIType;
class DoubleTap;

struct TapCase {
    const char* name;
    // Sets the game up as the player found it and puts the screen up; the
    // button to tap, or null when it is not there.
    std::function<eng::GameObject*(DoubleTap&)> reach;
    double settle = 2.5;              // real seconds for what the tap started to end (a video lasts one)
    int taps = 2;                     // the fast taps the player gives it
    const char* hub = "UiMainPanel";  // the hub the game boots to
    friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }
};

class DoubleTap : public daily_test::DailyFixture, public ::testing::WithParamInterface<TapCase> {
public:
    using Fixture = daily_test::DailyFixture;
    using Fixture::Find;
    using Fixture::gm;
    using Fixture::save;
    using Fixture::StepSeconds;
    void LoadScene(const std::string& name) { world().LoadScene(name); }
    // A panel of the manager's, opened as the game opens it; the part at path in it.
    eng::GameObject* On(UIType panel, const std::string& path) {
        Open<UiBasic>(panel);
        return Part(path);
    }
    // A part of the hub screen.
    eng::GameObject* OnHub(const std::string& path) const { return Find("Canvas/UiMainPanel/" + path); }
    // A part of a copy of a prefab placed under the canvas, as the second hub places its pages.
    eng::GameObject* OnPlaced(const std::string& prefab, const std::string& path) {
        placed_ = eng::Instantiate(eng::Assets::LoadPrefab(prefab), Find("Canvas"));
        StepSeconds(0.2);
        eng::Transform* t = placed_ ? placed_->transform().Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // Into a level through the loading page, as the hub goes there; the battle scene's first frame.
    bool Enter(ClassEnum::GameType type, int level) {
        StartBattle(type, level, level + 1, false);
        const ::SceneData* row = Data::GetSceneData(level);
        if (!row || !StepUntilScene(row->SceneName, 400)) return false;
        StepSeconds(1);
        return true;
    }
    // The settings panel as the battle display opens it; the part at path in it.
    eng::GameObject* BattleSettings(const std::string& path) {
        UiMananger::Get()->CurrntUIType = UIType::UICon;
        return On(UIType::UISettingPanel, "Window/" + path);
    }
    // The player's health to 0 at once.
    static void Kill() {
        if (PlayerMove* body = PlayerMove::playerMove.get()) {
            body->IsResurrectionCd = false;
            body->damage(body->hp + 100000);
        }
    }
    // An earlier tap of the player's, spaced as a player spaces separate taps.
    bool TapFirst(eng::GameObject* g) {
        if (!g || !g->activeInHierarchy()) return false;
        eng::test::PaceTap([this](double s) { StepSeconds(s); });
        TapAt(Centre(g));
        StepSeconds(0.3);
        return true;
    }

protected:
    void SetUp() override {
        Fixture::SetUp();
        WeaponDataMnanger::InstallLink();
        start_ = wallClock_.now;
    }
    void TearDown() override {
        Skill::SkillMananger::Clear();
        Fixture::TearDown();
    }
    static eng::Vec2 Centre(eng::GameObject* g) {
        eng::EventSystem::current().UpdateLayouts();
        return eng::RectLayout::ScreenRect(g->transform()).center();
    }
    static void TapAt(eng::Vec2 at) {
        eng::Input::PointerDown(0, at);
        eng::Input::PointerUp(0, at);
    }
    // A new game from boot, the button reached, tapped `taps` times `gap` real seconds apart (0: all in one
    // frame, as a slow frame delivers them); what the game
    // holds once the taps' work is done. before, when given, gets what it held just before the first tap.
    std::string Play(int taps, double gap, std::string* before = nullptr) {
        const TapCase& c = GetParam();
        Skill::SkillMananger::InstallLink();  // a Hero run's skills and health, new for each game
        Skill::SkillMananger::OnEnable();
        EXPECT_TRUE(eng::Settings::Set("hub", c.hub));
        BootToHub();
        eng::GameObject* button = c.reach(*this);
        EXPECT_TRUE(button && button->activeInHierarchy()) << "the button is not on screen";
        if (!button || !button->activeInHierarchy()) return "";
        eng::test::PaceTap([this](double s) { StepSeconds(s); });
        if (before) *before = Outcome();
        const eng::Vec2 at = Centre(button);
        // Both runs take the same time: one of them only taps fewer times.
        for (int i = 0; i < c.taps; ++i) {
            if (i < taps) TapAt(at);
            if (gap > 0 && i + 1 < c.taps) StepSeconds(gap);
        }
        Step();
        StepSeconds(c.settle);
        return Outcome();
    }
    // The same new game once more, on a data folder of its own.
    void Restart() {
        ShutDown();
        Skill::SkillMananger::Clear();
        Data::Reset();
        MyGame::GameDB.reset();
        eng::Storage::SetDataDir((tempDir() / ("run" + std::to_string(++runs_))).string());
        eng::Prefs::Reload();
        wallClock_.now = start_;
        attribution_.events.clear();
        StartWorld();
    }
    // The save, the videos asked for, the scene, the reports made and the panels up.
    std::string Outcome() {
        std::ostringstream o;
        o << nlohmann::ordered_json::parse(IOhelper::ObjToString(save())).dump(1) << "\n";
        o << "videos asked: " << gm().videoRequest.serial << "\n";
        o << "scene: " << world().activeSceneName() << "\n";
        o << "purchase waiting: " << eng::sdk::Purchases().PendingProduct() << "\n";
        for (const auto& e : attribution_.events) o << "report " << static_cast<int>(e.id) << "\n";
        if (eng::GameObject* canvas = Find("Canvas"))
            for (int i = 0; i < canvas->transform().childCount(); ++i) {
                eng::GameObject* g = canvas->transform().GetChild(i)->gameObject();
                if (g->activeSelf() && g->GetComponent<UiBasic>()) o << "up: " << g->name << "\n";
            }
        return o.str();
    }

    eng::Ref<eng::GameObject> placed_;
    std::time_t start_ = 0;
    int runs_ = 0;
};

// The rest of a double tap comes this long after its first half.
constexpr double kGap = 0.12;

// The lines of two outcomes that differ, for a failure message.
std::string Differences(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string l, r, out;
    while (true) {
        const bool more = static_cast<bool>(std::getline(x, l)),
                   moreToo = static_cast<bool>(std::getline(y, r));
        if (!more && !moreToo) break;
        if (!more) l = "<none>";
        if (!moreToo) r = "<none>";
        if (l != r) out += "  one tap: " + l + "\n  two taps: " + r + "\n";
    }
    return out;
}

TEST_P(DoubleTap, TheRestOfADoubleTapDoesNothing) {
    const int taps = GetParam().taps;
    std::string before;
    const std::string once = Play(1, kGap, &before);
    ASSERT_FALSE(once.empty());
    EXPECT_NE(once, before) << "one tap did nothing: the case shows no guard";
    Restart();
    const std::string quick = Play(taps, kGap);
    EXPECT_TRUE(quick == once) << "taps " << kGap << " s apart\n" << Differences(once, quick);
    Restart();
    const std::string oneFrame = Play(taps, 0);
    EXPECT_TRUE(oneFrame == once) << "taps in one frame\n" << Differences(once, oneFrame);
}

// ---- the cases ----

eng::GameObject* EffectShopBuy(DoubleTap& t) {
    t.save().ParticleUnlock.assign(UIParShopPanel::kEffects, 0);
    t.save().ParticleIndex = 0;  // the first effect, 2000 gold, is selected
    t.save().gold = 2500;
    return t.On(UIType::UIParShopPanel, "Side/Buy");
}

eng::GameObject* SignIn(DoubleTap& t, const char* button) {
    eng::GameObject* b = t.On(UIType::UISignInPanel, button);
    t.StepSeconds(2);  // the buttons pop in after the tiles
    return b;
}

eng::GameObject* OfflineGold(DoubleTap& t, const char* button) {
    t.gm().Offlineearnings = 3000;
    return t.On(UIType::OfflineEarningsPanel, button);
}

eng::GameObject* IdleGold(DoubleTap& t, const char* button) {
    t.gm().MinAddMoney = 0;  // nothing more gathers while the case runs
    t.gm().awaredCount = 123.6f;
    return t.On(UIType::UIOffLinePanel, button);
}

eng::GameObject* Stamina(DoubleTap& t, const char* button) {
    t.save().tili = 0;
    t.save().diamond = 100;
    return t.On(UIType::UIAddTiLiPanel, button);
}

eng::GameObject* RewardPopUp(DoubleTap& t, const char* button) {
    UiMananger::Get()->OpenUi(UIType::UIRewardPanel);
    auto* popup = UiMananger::Get()->GetUibasic<UIRewardPanel>(UIType::UIRewardPanel);
    if (!popup) return nullptr;
    popup->InitReward(ClassEnum::eRewardType::Gold, 500, true, nullptr);
    t.StepSeconds(3);  // the reward comes in, then its buttons
    eng::Transform* b = popup->transform().Find(button);
    return b ? b->gameObject() : nullptr;
}

eng::GameObject* Roulette(DoubleTap& t, const char* button, bool diamondTab, int tickets) {
    t.save().AdTicketCount = tickets;
    t.save().DiamondTicketCount = tickets;
    t.save().diamond = 500;
    if (!t.TapFirst(t.OnHub("btnStore"))) return nullptr;
    if (diamondTab && !t.TapFirst(t.OnHub("GetGunMgr/Tabs/TogDiamond"))) return nullptr;
    return t.OnHub(std::string("GetGunMgr/") + button);
}

eng::GameObject* Talents(DoubleTap& t, const char* button) {
    t.save().gold = 100000;
    if (!t.TapFirst(t.OnHub("btnUpgrade"))) return nullptr;
    return t.OnHub(std::string("UpgradeMgr/") + button);
}

// A part of one of the Hero dialogs of the battle display.
eng::GameObject* HeroPart(eng::Ref<eng::GameObject> UICon::*dialog, const char* path) {
    UICon* ui = UICon::Instance();
    eng::GameObject* root = ui ? (ui->*dialog).get() : nullptr;
    eng::Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

eng::GameObject* HeroLeave(DoubleTap& t) {
    if (!t.Enter(ClassEnum::GameType::Hero, 2)) return nullptr;
    if (!t.TapFirst(t.BattleSettings("btn_MainPage"))) return nullptr;
    return HeroPart(&UICon::HeroExitPanel, "ButtonExit");
}

eng::GameObject* HeroRevive(DoubleTap& t, const char* button) {
    if (!t.Enter(ClassEnum::GameType::Hero, 2)) return nullptr;
    DoubleTap::Kill();
    t.StepSeconds(0.5);  // the dialog pops in
    return HeroPart(&UICon::ResurrectionPanel, button);
}

eng::GameObject* Resurgence(DoubleTap& t, const char* button, double wait) {
    if (!t.Enter(ClassEnum::GameType::Start, 0)) return nullptr;
    DoubleTap::Kill();
    t.StepSeconds(wait);
    eng::GameObject* panel = t.Find("Canvas/UiResurgencePanel");
    eng::Transform* b = panel ? panel->transform().Find(button) : nullptr;
    return b ? b->gameObject() : nullptr;
}

eng::GameObject* Result(DoubleTap& t, eng::Ref<eng::GameObject> UIBalancePanel::*button) {
    t.save().wave = 6;
    t.gm().IsFailure = true;  // won
    t.gm().headCount = {2, 9};
    t.gm()._isselectWave = 5;
    t.LoadScene("BalanceScene");
    t.StepSeconds(3);  // the figures, then both buttons
    eng::GameObject* o = t.Find("Canvas/UIBalancePanel");
    UIBalancePanel* panel = o ? o->GetComponent<UIBalancePanel>() : nullptr;
    return panel ? (panel->*button).get() : nullptr;
}

eng::GameObject* TaskClaim(DoubleTap& t, const char* button) {
    const auto& rows = Data::MissionData();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Title == "KILL") t.save().HeadShotNum = rows[i].Target;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string row = "Scroll/Viewport/Content/Task" + std::to_string(i);
        eng::GameObject* title = t.On(UIType::UITaskPanel, row + "/TitleBg/Title");
        auto* text = title ? title->GetComponent<eng::Text>() : nullptr;
        if (text && text->text == "KILL") return t.On(UIType::UITaskPanel, row + "/Btns/" + button);
    }
    return nullptr;
}

eng::GameObject* BuildGun(DoubleTap& t) {
    if (!t.TapFirst(t.On(UIType::UIBuildGunPanel, "Go_DaySelect/GunListRoot/Gun1"))) return nullptr;
    return t.On(UIType::UIBuildGunPanel, "Go_DaySelect/Btn_SetPrize");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DoubleTap,
    ::testing::Values(
        // The gun-effect shop's BUY turns into Unload under the finger.
        TapCase{"effect shop buy", EffectShopBuy},
        TapCase{"sign-in check-in", [](DoubleTap& t) { return SignIn(t, "btn_Check"); }},
        TapCase{"sign-in double", [](DoubleTap& t) { return SignIn(t, "_double_btn"); }},
        TapCase{"dice roll", [](DoubleTap& t) { return t.On(UIType::UIDicePanel, "Board/Middle/btn_Roll"); },
                6},
        TapCase{"dice video",
                [](DoubleTap& t) {
                    t.save().DiceCount = 0;
                    t.save().FullDiceDate = DateText::Format(DateText::Now() + 200 * 60);
                    return t.On(UIType::UIDicePanel, "Board/Middle/btn_Ad");
                }},
        TapCase{"prize wheel spin",
                [](DoubleTap& t) { return t.On(UIType::UIPrizePanel, "Side/_free_button"); }, 8},
        TapCase{"offline gold collect", [](DoubleTap& t) { return OfflineGold(t, "Window/Get"); }},
        TapCase{"offline gold close pays", [](DoubleTap& t) { return OfflineGold(t, "Window/btn_Close"); }},
        TapCase{"offline gold double", [](DoubleTap& t) { return OfflineGold(t, "Window/Double"); }},
        TapCase{"idle gold collect", [](DoubleTap& t) { return IdleGold(t, "Window/Get"); }},
        TapCase{"idle gold double", [](DoubleTap& t) { return IdleGold(t, "Window/Double"); }},
        TapCase{"idle gold level up", [](DoubleTap& t) { return IdleGold(t, "Window/LevelUp"); }},
        TapCase{"gold offer video",
                [](DoubleTap& t) { return t.On(UIType::UIGetGoldPanel, "ButtonInfo/Get"); }},
        TapCase{"stamina for diamonds", [](DoubleTap& t) { return Stamina(t, "Window/Diamond"); }},
        TapCase{"stamina video", [](DoubleTap& t) { return Stamina(t, "Window/RewardAd"); }},
        TapCase{"pack video diamonds",
                [](DoubleTap& t) { return t.On(UIType::UIPurchasePanel, "Window/AdDiamonds"); }},
        TapCase{"reward pop-up collect", [](DoubleTap& t) { return RewardPopUp(t, "Root/Btn_Get"); }},
        TapCase{"reward pop-up double", [](DoubleTap& t) { return RewardPopUp(t, "Root/Btn_Double"); }},
        TapCase{"store free diamonds",
                [](DoubleTap& t) { return t.OnPlaced("Panels/UIStorePanel", "FreeDiamond/Button"); }},
        TapCase{"store gold",
                [](DoubleTap& t) { return t.OnPlaced("Panels/UIStorePanel", "AdGold/Button"); }},
        TapCase{"hub free diamonds video", [](DoubleTap& t) { return t.OnHub("ADDDiamondDown"); }},
        TapCase{"roulette video spin", [](DoubleTap& t) { return Roulette(t, "Btn_Ad", false, 0); }, 6},
        TapCase{"roulette ticket spin", [](DoubleTap& t) { return Roulette(t, "Btn_TicketAd", false, 1); },
                6},
        TapCase{"roulette diamond ticket spin",
                [](DoubleTap& t) { return Roulette(t, "Btn_TicketDiamond", true, 1); }, 6},
        TapCase{"talent power", [](DoubleTap& t) { return Talents(t, "CardPower/Btn_UpPower"); }},
        TapCase{"talents all by video", [](DoubleTap& t) { return Talents(t, "Btn_UpgradeAll"); }},
        TapCase{"result collect", [](DoubleTap& t) { return Result(t, &UIBalancePanel::btn_Get); }, 3},
        TapCase{"result double", [](DoubleTap& t) { return Result(t, &UIBalancePanel::btn_DoubleGet); }, 3},
        TapCase{"task claim", [](DoubleTap& t) { return TaskClaim(t, "ReceiveButton"); }},
        TapCase{"task double", [](DoubleTap& t) { return TaskClaim(t, "AdButton"); }},
        TapCase{"pack buy", [](DoubleTap& t) { return t.On(UIType::UIPurchasePanel, "Window/Pack2/Buy"); }},
        TapCase{"store pack buy",
                [](DoubleTap& t) { return t.OnPlaced("Panels/UIStorePanel", "Packs/Pack2"); }},
        TapCase{"gift bag buy", [](DoubleTap& t) { return t.On(UIType::UIStoreGiftBags, "Window/Buy"); }},
        TapCase{"rate us five stars",
                [](DoubleTap& t) { return t.On(UIType::UIThanksPanel, "Window/Panel1/Stars/btn_5Star"); }, 4},
        TapCase{"gun build choice", BuildGun},
        TapCase{"hub start", [](DoubleTap& t) { return t.OnHub("GoStartBtn/SlierButton"); }, 4},
        TapCase{"second hub start",
                [](DoubleTap& t) { return t.Find("Canvas/UiMainPanel_Copy/SlierButton"); }, 4, 2,
                "UiMainPanel_Copy"},
        TapCase{"leave a battle",
                [](DoubleTap& t) {
                    return t.Enter(ClassEnum::GameType::Start, 0) ? t.BattleSettings("btn_MainPage")
                                                                  : nullptr;
                },
                4},
        // Leaving a Hero run costs one stamina point, however fast the taps.
        TapCase{"leave a hero run", HeroLeave, 4, 3},
        TapCase{"hero revive video", [](DoubleTap& t) { return HeroRevive(t, "Resurrection"); }},
        TapCase{"hero give up", [](DoubleTap& t) { return HeroRevive(t, "ButtonExit"); }, 4},
        TapCase{"revive video", [](DoubleTap& t) { return Resurgence(t, "Box/_Resurgence_Buttn", 0.5); }},
        TapCase{"revive give up",
                [](DoubleTap& t) {
                    return Resurgence(t, "Box/_GiveUp_Buttn", UiResurgencePanel::kGiveUpDelay + 0.5);
                },
                4}),
    eng::test::NameCase());

}  // namespace

/*
 * Runs the panel manager on two small scenes with prefabs written by the fixture, and follows
 * panels from opening to the loss of their scene. OpenUi makes or reuses the panel of a UIType
 * under the scene's Canvas, GetUibasic finds it while it is registered, and a bound callback
 * reports whether the hubs are to stop, which the tests read from stop_. The manager outlives
 * scene loads while its panels do not, so much of the checking concerns what stays registered.
 */
#include "game/core/UiMananger.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Time.h"
#include "game/core/Resource.h"
#include "tests/game/core/RegistryContent.h"

namespace {

using ClassEnum::UIType;

// A panel that counts what the framework calls on it.
struct CountingPanel : UiBasic {
    // Static, because the panels are made from prefabs by the manager and a count is also read
    // after its panel has been destroyed.
    static inline int waitInfos = 0;
    static inline int removeEeves = 0;
    void WaitInfo() override { ++waitInfos; }
    void RemoveEeve() override { ++removeEeves; }
};
// Registered by name so that the prefabs' "type": "CountingPanel" can be turned into this class.
EW_COMPONENT(CountingPanel);

class UiManangerTest : public registry_test::RegistryContent {
protected:
    UiManangerTest() {
        // Static counts survive a test, so each one starts by zeroing them.
        CountingPanel::waitInfos = CountingPanel::removeEeves = 0;
        const std::string panel = R"(, "components": [{"type": "CountingPanel"}])";
        Model("Panels/UISettingPanel", "UISettingPanel", panel);
        Model("Panels/UIPrizePanel", "UIPrizePanel", panel);
        Model("Panels/RankPanel", "RankPanel", panel);
        Model("Panels/UIThanksPanel", "UIThanksPanel");  // no panel class on it
        Write("Resources/AssetsBundle/Registry.json", R"({"UIPanelObjs": "Panels"})");
        for (const char* scene : {"First", "Second"})
            world().RegisterScene(scene, [] {
                // Each scene brings its own Canvas, found by this tag. Panels hang under it and
                // therefore go when the scene does.
                eng::GameObject::Create("Canvas")->tag = "Canvas";
                eng::GameObject::Create("Registry")->AddComponent<Resource>();
            });
        world().LoadScene("First");
        mgr_ = UiMananger::Get();
        mgr_->onStart();
        UiMananger::BindStopGameActivity(mgr_, [this](bool v) { stop_ = v; });
    }
    UiBasic* Open(UIType t) {
        mgr_->OpenUi(t);
        // Null when the panel could not be opened, which the tests for unusable prefabs rely on.
        return mgr_->GetUibasic(t);
    }
    // The pop-in drives the scale, so x tells its progress: 0 at the start, 1 at rest.
    float Scale(UiBasic* p) { return p->transform().localScale().x; }

    UiMananger* mgr_ = nullptr;
    bool stop_ = false;
};

TEST_F(UiManangerTest, TheManagerIsMadeOnceAndSurvivesSceneLoads) {
    EXPECT_EQ(UiMananger::Get(), mgr_);
    EXPECT_EQ(UiMananger::_instance(), mgr_);
    EXPECT_EQ(mgr_->gameObject()->name, "UIMananger");
    // Living in the persistent scene is what carries the manager through LoadScene.
    EXPECT_EQ(mgr_->gameObject()->scene(), &world().persistentScene());
    mgr_->SetCurretnType(UIType::UICon);
    world().LoadScene("Second");
    Step();
    EXPECT_EQ(UiMananger::Get(), mgr_);
    // Without an argument this reads the type stored above; it has to survive the load along with
    // the manager.
    EXPECT_EQ(mgr_->SetCurretnType(), UIType::UICon);
    mgr_->CutScene("First");
    EXPECT_EQ(world().activeSceneName(), "First");  // at once, not in the background
}

TEST_F(UiManangerTest, OpeningTwiceKeepsOnePanelAndReplaysThePopIn) {
    UiBasic* p = Open(UIType::UISettingPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(stop_);
    EXPECT_EQ(p->UIType, UIType::UISettingPanel);
    EXPECT_EQ(p->can.get(), mgr_->GetCan());
    EXPECT_EQ(p->transform().parent(), &mgr_->GetCan()->transform());
    EXPECT_FLOAT_EQ(Scale(p), 0);
    Step(3);  // 0.05 s of the 0.1 s pop-in
    EXPECT_GT(Scale(p), 0);
    EXPECT_TRUE(p->PoppingIn());

    // Opening an open panel reuses it: same pointer, and still one child under the canvas.
    EXPECT_EQ(Open(UIType::UISettingPanel), p);
    EXPECT_FLOAT_EQ(Scale(p), 0);  // from zero again; the first pop-in was dropped unfinished
    EXPECT_EQ(mgr_->GetCan()->transform().childCount(), 1);
    Step(10);
    EXPECT_FLOAT_EQ(Scale(p), 1);
    // Two opens but one call: WaitInfo belongs to a finished pop-in, and the first was cut short.
    EXPECT_EQ(CountingPanel::waitInfos, 1);
}

TEST_F(UiManangerTest, ThePopInRunsWhileGameTimeIsStopped) {
    // At scale 0 a pop-in that ran on game time would stay at scale 0 for good.
    eng::Time::SetTimeScale(0);
    UiBasic* p = Open(UIType::UIPrizePanel);
    Step(3);
    EXPECT_GT(Scale(p), 1);  // back-out overshoots before it settles
    // Eight steps in all, about 0.13 s, are past the 0.1 s pop-in.
    Step(5);
    EXPECT_FLOAT_EQ(Scale(p), 1);
    EXPECT_EQ(CountingPanel::waitInfos, 1);
}

TEST_F(UiManangerTest, SomePanelsAppearAtOnceAndTheLastOpenedIsOnTop) {
    UiBasic* rank = Open(UIType::RankPanel);
    // Checked with no step in between: this panel has no pop-in, and so no WaitInfo call either.
    EXPECT_FLOAT_EQ(Scale(rank), 1);
    EXPECT_TRUE(rank->gameObject()->activeSelf());
    UiBasic* prize = Open(UIType::UIPrizePanel);
    EXPECT_EQ(prize->transform().GetSiblingIndex(), 1);
    Open(UIType::RankPanel);
    // Later siblings are drawn on top. The rank panel was at 0 under the prize panel, and opening
    // it again moves it to 1, the last place.
    EXPECT_EQ(rank->transform().GetSiblingIndex(), 1);
    Step(10);
    EXPECT_EQ(CountingPanel::waitInfos, 1);  // only the prize panel's pop-in
}

TEST_F(UiManangerTest, CloseHidesAndRunsItsCallbacksOnce) {
    UiBasic* p = Open(UIType::UISettingPanel);
    std::vector<std::string> ran;
    p->GetcloseInserEvent([&] { ran.push_back("first"); });
    p->GetcloseInserEvent([&] {
        ran.push_back("second");
        // Added while the callbacks are running, so it has to wait for the next close. The three
        // closes run two callbacks, then one, then none.
        p->GetcloseInserEvent([&] { ran.push_back("next close"); });
    });
    EXPECT_EQ(p->GetcloseInserEvent().size(), 2u);
    p->Close();
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_FALSE(stop_);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(mgr_->GetUibasic(UIType::UISettingPanel), p);  // hidden panels stay registered
    p->Close();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "next close"}));
    p->Close();
    EXPECT_EQ(ran.size(), 3u);

    // A callback that opens another panel leaves the hubs stopped.
    Open(UIType::UISettingPanel);
    p->GetcloseInserEvent([&] { Open(UIType::UIPrizePanel); });
    p->Close();
    // Close must free the hubs before it runs the callbacks. In the other order it would undo the
    // stop that the newly opened panel has just asked for.
    EXPECT_TRUE(stop_);
}

TEST_F(UiManangerTest, ClosePanelHidesWithoutCallbacksAndFreesTheHubs) {
    UiBasic* p = Open(UIType::UISettingPanel);
    bool called = false;
    p->GetcloseInserEvent([&] { called = true; });
    mgr_->ClosePanel(UIType::UISettingPanel);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    // This is the difference from Close: hiding through the manager does not run the panel's close
    // callbacks.
    EXPECT_FALSE(called);
    EXPECT_FALSE(stop_);
    mgr_->ClosePanel(UIType::UIDicePanel);  // not registered: nothing
}

TEST_F(UiManangerTest, APanelWithoutAUsablePrefabIsNotOpened) {
    struct Row {
        UIType type;
        const char* line;
    };
    // The first type has no prefab among the fixture's content; the second has one, but without a
    // panel component.
    const Row rows[] = {
        {UIType::UITaskPanel, "未包含此ui对象"},
        {UIType::UIThanksPanel, "UiMananger: the prefab UIThanksPanel carries no panel class"}};
    for (const Row& r : rows) {
        log_.Clear();
        // Reset for each row, so a failed open that stopped the hubs would show up in its own row.
        stop_ = false;
        EXPECT_EQ(Open(r.type), nullptr);
        EXPECT_TRUE(log_.Contains(r.line));
        EXPECT_FALSE(stop_);
        EXPECT_EQ(mgr_->GetUibasic(r.type), nullptr);
    }
    Step();
    EXPECT_EQ(mgr_->GetCan()->transform().childCount(), 0);  // the copy without a panel is gone
}

TEST_F(UiManangerTest, APanelIsMadeAgainUnderTheNextScenesCanvas) {
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle and could
    // not be tested.
    eng::Ref<UiBasic> old = Open(UIType::UISettingPanel);
    eng::Ref<eng::GameObject> oldCanvas = mgr_->GetCan();
    world().LoadScene("Second");
    Step();
    EXPECT_EQ(CountingPanel::removeEeves, 1);
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldCanvas);
    // The destroyed panel has unregistered itself; left in place, the entry would keep the next
    // open from making a new one.
    EXPECT_EQ(mgr_->GetUibasic(UIType::UISettingPanel), nullptr);
    UiBasic* fresh = Open(UIType::UISettingPanel);
    ASSERT_NE(fresh, nullptr);
    // The manager must look up the Canvas again, as the one it held went with the first scene.
    EXPECT_EQ(mgr_->GetCan(), eng::GameObject::FindWithTag("Canvas"));
    EXPECT_EQ(fresh->transform().parent(), &mgr_->GetCan()->transform());
}

TEST_F(UiManangerTest, ScenePanelsRegisterOnceAndADuplicateLeavesQuietly) {
    auto* a = eng::GameObject::Create("Hub")->AddComponent<CountingPanel>();
    auto* b = eng::GameObject::Create("Hub2")->AddComponent<CountingPanel>();
    a->UIType = b->UIType = UIType::UiMainPanel;
    mgr_->AddPanel(UIType::UiMainPanel, a);
    // The first registration wins, and this second one is ignored.
    mgr_->AddPanel(UIType::UiMainPanel, b);
    EXPECT_EQ(mgr_->GetUibasic(UIType::UiMainPanel), a);
    // Both panels carry the same type, so unregistering by type alone would throw out a when b
    // goes.
    eng::Destroy(b->gameObject());
    Step();
    EXPECT_EQ(mgr_->GetUibasic(UIType::UiMainPanel), a);
    EXPECT_EQ(mgr_->GetUibasic<CountingPanel>(UIType::UiMainPanel), a);
    mgr_->RemovePanel(UIType::UiMainPanel);
    EXPECT_EQ(mgr_->GetUibasic(UIType::UiMainPanel), nullptr);
}

TEST_F(UiManangerTest, ARegisteredPanelThatIsGoneIsNotOpened) {
    // A panel that was never switched on has no destroy hook to unregister it.
    auto* holder = eng::GameObject::Create("Stale");
    // Switched off before the component is added, so the panel never becomes active.
    holder->SetActive(false);
    auto* p = holder->AddComponent<CountingPanel>();
    mgr_->AddPanel(UIType::UIDicePanel, p);
    eng::Destroy(holder);
    Step();
    log_.Clear();
    // The entry is still there but its panel is gone. OpenUi has to notice that, log the type's
    // name and leave the hubs running.
    mgr_->OpenUi(UIType::UIDicePanel);
    EXPECT_TRUE(log_.Contains("获取面板失败  面板====>UIDicePanel"));
    EXPECT_FALSE(stop_);
}

TEST(UITypeNames, ValuesAndNamesMatch) {
    EXPECT_STREQ(ClassEnum::UITypeName(UIType::UiMainPanel), "UiMainPanel");
    EXPECT_STREQ(ClassEnum::UITypeName(UIType::UiPlayerDataPanel), "UiPlayerDataPanel");
    EXPECT_STREQ(ClassEnum::UITypeName(UIType::Box), "Box");
    EXPECT_STREQ(ClassEnum::UITypeName(UIType::UIPurchasePanel), "UIPurchasePanel");
    // Pins the number of a late entry, so that one inserted before it is noticed.
    EXPECT_EQ(static_cast<int>(UIType::UIPurchasePanel), 32);
    EXPECT_EQ(ClassEnum::UITypeFromName("CardShowPanel"), UIType::CardShowPanel);
    EXPECT_FALSE(ClassEnum::UITypeFromName("UIPlayerDataPanel").has_value());
}

}  // namespace

/*
 * Runs tables of small scripts against the event bus and compares the lines their handlers write,
 * in order, with the expected ones. The bus has a typed channel, keyed by UIButtonEvent and
 * matched on argument types, and a string channel that calls member functions with a std::any. For
 * each case, Run makes two listeners on separate objects, hands them to the script through Env,
 * then checks the lines and the number of logged errors. The bus outlives a single case within a
 * test, so the loops clear its keys between cases.
 */
#include "game/core/EventManager.h"

#include <functional>
#include <string>
#include <vector>

#include "tests/support/WorldFixture.h"

namespace {

using Lines = std::vector<std::string>;

// A handler owner that also serves the string channel.
struct Listener : eng::Behaviour {
    // Points into the Env of the running case and is not owned; Run sets it before the script
    // starts.
    Lines* out = nullptr;
    std::string id;
    void OnMsg(const std::any&) { out->push_back(id + ".msg"); }
    void OnOther(const std::any& data) { out->push_back(id + ".other" + (data.has_value() ? "+data" : "")); }
};

// Handlers capture the Env by reference and it dies when Run returns, so the keys a case used must
// be removed before anything is posted to them again.
struct Env {
    Lines lines;
    Listener* a = nullptr;
    Listener* b = nullptr;
    // Destroys the listener's whole object and steps a frame; Run supplies it because the scripts
    // have no access to the fixture.
    std::function<void(Listener*)> destroy;
    void Say(std::string s) { lines.push_back(std::move(s)); }
};

struct Case {
    const char* name;
    std::function<void(Env&)> run;
    Lines expect;
    // Compared exactly, so a case that leaves it at 0 also proves that nothing was logged as an
    // error.
    int errors = 0;  // log lines at error level the case must produce
};

using K = UIButtonEvent;
using EM = EventManager;

const std::vector<Case>& TypedCases() {
    static const std::vector<Case> cases = {
        {"no arguments",
         [](Env& e) {
             EM::AddEvent(K::PlayerHit, e.a, [&e] { e.Say("hit"); });
             EM::Broadcast(K::PlayerHit);
             EM::Broadcast(K::PlayerHit);
         },
         {"hit", "hit"}},
        {"one, two and three arguments arrive in order",
         [](Env& e) {
             // The argument types are spelled out because they must equal the types given to
             // Broadcast; a lambda alone would not fix them.
             EM::AddEvent<bool>(K::IsHead, e.a, [&e](bool h) { e.Say(h ? "head" : "body"); });
             EM::AddEvent<int>(K::ShowMoveDamage, e.a, [&e](int d) { e.Say("dmg" + std::to_string(d)); });
             EM::AddEvent<float, float>(K::PlayerHp, e.a, [&e](float hp, float r) {
                 e.Say("hp" + std::to_string(static_cast<int>(hp)) + "/" +
                       std::to_string(static_cast<int>(r * 100)));
             });
             EM::AddEvent<bool, int, int>(K::ShowEquipProp, e.a, [&e](bool s, int id, int lv) {
                 e.Say(std::string(s ? "show" : "hide") + std::to_string(id) + "." + std::to_string(lv));
             });
             EM::Broadcast(K::IsHead, true);
             EM::Broadcast(K::ShowMoveDamage, 42);
             // The second value is scaled by 100 before printing, so 80 and 0.5 read "hp80/50".
             EM::Broadcast(K::PlayerHp, 80.0f, 0.5f);
             EM::Broadcast(K::ShowEquipProp, false, 7, 3);
         },
         {"head", "dmg42", "hp80/50", "hide7.3"}},
        {"a handler added twice runs twice, handlers in the order added",
         [](Env& e) {
             // The typed channel keeps duplicates, unlike the string channel, where registering
             // the same handler again replaces the first entry.
             auto h = [&e] { e.Say("gold"); };
             EM::AddEvent(K::FreshMainGold, e.a, h);
             EM::AddEvent(K::FreshMainGold, e.b, [&e] { e.Say("b"); });
             EM::AddEvent(K::FreshMainGold, e.a, h);
             EM::Broadcast(K::FreshMainGold);
         },
         {"gold", "b", "gold"}},
        {"a key with no handler does nothing",
         [](Env& e) {
             EM::AddEvent(K::SetEquipTutorial, e.a, [&e] { e.Say("never"); });
             // Posting to a key without handlers must not create the key either, which HasKey
             // checks below.
             EM::Broadcast(K::BuildGunRed);
             EM::Broadcast(K::ShowMoveDamage, 3);
             e.Say(EM::HasKey(K::BuildGunRed) ? "key made" : "no key");
         },
         {"no key"}},
        {"removing a key drops all its handlers; removing an absent key is harmless",
         [](Env& e) {
             EM::AddEvent(K::FreshMainRed, e.a, [&e] { e.Say("a"); });
             EM::AddEvent(K::FreshMainRed, e.b, [&e] { e.Say("b"); });
             EM::Broadcast(K::FreshMainRed);
             // The first call drops both handlers; the second call and the one for OpenStore meet
             // absent keys and must do nothing.
             EM::Removemag(K::FreshMainRed);
             EM::Removemag(K::FreshMainRed);
             EM::Removemag(K::OpenStore);
             EM::Broadcast(K::FreshMainRed);
             e.Say(std::to_string(EM::HandlerCount(K::FreshMainRed)));
         },
         {"a", "b", "0"}},
        {"removing the key inside a handler lets that broadcast finish",
         [](Env& e) {
             // The first handler removes the key while the broadcast is still running. "second"
             // must still be reached by that broadcast, and the next one finds nothing.
             EM::AddEvent(K::PrizeRed, e.a, [&e] {
                 e.Say("first");
                 EM::Removemag(K::PrizeRed);
             });
             EM::AddEvent(K::PrizeRed, e.b, [&e] { e.Say("second"); });
             EM::Broadcast(K::PrizeRed);
             EM::Broadcast(K::PrizeRed);
         },
         {"first", "second"}},
        {"a handler added during a broadcast runs from the next one",
         [](Env& e) {
             // The first broadcast writes "outer" and adds "late". The second writes "outer" and
             // "late" and adds another "late", which no broadcast reaches.
             EM::AddEvent(K::NextNov, e.a, [&e] {
                 e.Say("outer");
                 EM::AddEvent(K::NextNov, e.b, [&e] { e.Say("late"); });
             });
             EM::Broadcast(K::NextNov);
             e.Say("--");
             EM::Broadcast(K::NextNov);
         },
         {"outer", "--", "outer", "late"}},
        {"a broadcast from a handler runs at once, nested",
         [](Env& e) {
             // The diamond line lands between the two gold lines, which shows that a nested
             // broadcast finishes before the outer handler goes on.
             EM::AddEvent(K::FreshMainGold, e.a, [&e] {
                 e.Say("gold in");
                 EM::Broadcast(K::FreshMainDiamond);
                 e.Say("gold out");
             });
             EM::AddEvent(K::FreshMainDiamond, e.b, [&e] { e.Say("diamond"); });
             EM::Broadcast(K::FreshMainGold);
         },
         {"gold in", "diamond", "gold out"}},
        {"a handler whose owner is destroyed never runs",
         [](Env& e) {
             EM::AddEvent(K::FreshMainGold, e.a, [&e] { e.Say("a"); });
             EM::AddEvent(K::FreshMainGold, e.b, [&e] { e.Say("b"); });
             // After this the count is 1, so the handler of the destroyed owner is not merely
             // skipped but no longer counted.
             e.destroy(e.a);
             EM::Broadcast(K::FreshMainGold);
             e.Say(std::to_string(EM::HandlerCount(K::FreshMainGold)));
         },
         {"b", "1"}},
        {"a handler with no owner lives until its key is removed",
         [](Env& e) {
             // With a null owner no object's destruction ends the handler; only Removemag does.
             EM::AddEvent(K::TiLiCallBack, nullptr, [&e] { e.Say("free"); });
             e.destroy(e.a);
             EM::Broadcast(K::TiLiCallBack);
             EM::Removemag(K::TiLiCallBack);
             EM::Broadcast(K::TiLiCallBack);
         },
         {"free"}},
        {"a handler of another argument list under the key is skipped and logged",
         [](Env& e) {
             // One hub listens to the prize badge with a flag while it is posted bare.
             EM::AddEvent<bool>(K::PrizeRed, e.a, [&e](bool) { e.Say("flag"); });
             EM::AddEvent(K::PrizeRed, e.b, [&e] { e.Say("bare"); });
             // The mismatched handler comes first in the list, so the case also shows that an
             // error does not stop the handlers after it.
             EM::Broadcast(K::PrizeRed);
         },
         {"bare"},
         1},
        {"a broadcast with other argument types runs nothing and logs each handler",
         [](Env& e) {
             EM::AddEvent<float, float>(K::PlayerHp, e.a, [&e](float, float) { e.Say("hp"); });
             EM::AddEvent<float, float>(K::PlayerHp, e.b, [&e](float, float) { e.Say("hp"); });
             // Types must match exactly, with no conversion. Two broadcasts meeting two handlers
             // each give the four expected errors.
             EM::Broadcast(K::PlayerHp, 1.0, 2.0);  // doubles, not floats
             EM::Broadcast(K::PlayerHp, 3);
         },
         {},
         4},
        {"a handler of four arguments can be held but nothing reaches it",
         [](Env& e) {
             // The handler is accepted and counted, but the three-argument broadcast below does
             // not match it and logs the one expected error.
             EM::AddEvent<int, int, int, int>(K::Not, e.a, [&e](int, int, int, int) { e.Say("four"); });
             EM::Broadcast(K::Not, 1, 2, 3);
             e.Say(std::to_string(EM::HandlerCount(K::Not)));
         },
         {"1"},
         1},
        {"an empty handler is refused",
         [](Env& e) {
             // An empty function is turned away when it is added, so the count stays 0 and the
             // broadcast has nothing to call.
             EM::AddEvent(K::AddItem, e.a, EM::MyDele<>());
             EM::Broadcast(K::AddItem);
             e.Say(std::to_string(EM::HandlerCount(K::AddItem)));
         },
         {"0"},
         1},
    };
    return cases;
}

const std::vector<Case>& StringCases() {
    static const std::vector<Case> cases = {
        {"a handler registered twice runs once",
         [](Env& e) {
             EM::Register("btn_HuandanDown", e.a, &Listener::OnMsg);
             EM::Register("btn_HuandanDown", e.a, &Listener::OnMsg);
             EM::Send("btn_HuandanDown");
         },
         {"a.msg"}},
        {"registering again moves the handler to the end",
         [](Env& e) {
             // Registering a again drops its earlier entry and appends a new one, so the order a,
             // b becomes b, a.
             EM::Register("touchDown", e.a, &Listener::OnMsg);
             EM::Register("touchDown", e.b, &Listener::OnMsg);
             EM::Register("touchDown", e.a, &Listener::OnMsg);
             EM::Send("touchDown");
         },
         {"b.msg", "a.msg"}},
        {"another method of the same object is another handler",
         [](Env& e) {
             EM::Register("TouchUp", e.a, &Listener::OnMsg);
             // A handler is identified by object and method together, so this one is added beside
             // OnMsg instead of replacing it.
             EM::Register("TouchUp", e.a, &Listener::OnOther);
             EM::Send("TouchUp", std::any(3));
         },
         {"a.msg", "a.other+data"}},
        {"unregistering every handler leaves the name, and sending does nothing",
         [](Env& e) {
             EM::Register("sightBeadBig", e.a, &Listener::OnMsg);
             EM::Register("sightBeadBig", e.b, &Listener::OnMsg);
             EM::UnRegister("sightBeadBig", e.a, &Listener::OnMsg);
             EM::UnRegister("sightBeadBig", e.b, &Listener::OnMsg);
             // This pair was never registered; taking it off must be harmless.
             EM::UnRegister("sightBeadBig", e.b, &Listener::OnOther);
             EM::Send("sightBeadBig");
             // Removing handlers one by one leaves an empty entry under the name, whereas
             // UnRegisterAll in the next case removes the name itself.
             e.Say(EM::IsRegistered("sightBeadBig") ? "registered" : "gone");
         },
         {"registered"}},
        {"unregistering the whole name removes it",
         [](Env& e) {
             EM::Register("btn_SwappedGunsDown", e.a, &Listener::OnMsg);
             EM::UnRegisterAll("btn_SwappedGunsDown");
             EM::UnRegisterAll("never registered");
             EM::Send("btn_SwappedGunsDown");
             e.Say(EM::IsRegistered("btn_SwappedGunsDown") ? "registered" : "gone");
         },
         {"gone"}},
        {"a handler whose object is destroyed never runs",
         [](Env& e) {
             EM::Register("touchDown", e.a, &Listener::OnMsg);
             EM::Register("touchDown", e.b, &Listener::OnMsg);
             e.destroy(e.b);
             // Sent twice, so that dropping the dead handler is shown not to disturb the living
             // one on the first pass or the next.
             EM::Send("touchDown");
             EM::Send("touchDown");
         },
         {"a.msg", "a.msg"}},
        {"the channels are independent",
         [](Env& e) {
             // Both channels use the name touchDown here; removing the typed key must leave the
             // string handler in place.
             EM::AddEvent(K::touchDown, e.a, [&e] { e.Say("typed"); });
             EM::Register("touchDown", e.b, &Listener::OnMsg);
             EM::Send("touchDown");
             EM::Broadcast(K::touchDown);
             EM::Removemag(K::touchDown);
             EM::Send("touchDown");
         },
         {"b.msg", "typed", "b.msg"}},
    };
    return cases;
}

class EventManagerTest : public eng::test::WorldFixture {
protected:
    void Run(const Case& c) {
        SCOPED_TRACE(c.name);
        Env env;
        auto* ga = eng::GameObject::Create("A");
        auto* gb = eng::GameObject::Create("B");
        env.a = ga->AddComponent<Listener>();
        env.b = gb->AddComponent<Listener>();
        env.a->out = env.b->out = &env.lines;
        env.a->id = "a";
        env.b->id = "b";
        // The step carries the destruction through a frame, so the script continues with the
        // object really gone.
        env.destroy = [this](Listener* l) {
            eng::Destroy(l->gameObject());
            Step();
        };
        // ErrorCount would otherwise include errors logged by earlier cases in the same test.
        log_.Clear();
        c.run(env);
        EXPECT_EQ(env.lines, c.expect);
        EXPECT_EQ(log_.ErrorCount(), c.errors);
    }
};

TEST_F(EventManagerTest, TypedChannel) {
    for (const Case& c : TypedCases()) {
        Run(c);
        // Several cases reuse a key, such as FreshMainGold, and leftover handlers would still
        // refer to the finished case's Env.
        for (int k = 0; k < kUIButtonEventCount; ++k) EM::Removemag(static_cast<UIButtonEvent>(k));
    }
}

TEST_F(EventManagerTest, StringChannel) {
    for (const Case& c : StringCases()) {
        Run(c);
        // Values 0 to 4 run from btn_HuandanDown to touchDown; their names are cleared from the
        // string channel.
        for (int k = 0; k < 5; ++k) EM::UnRegisterAll(UIButtonEventName(static_cast<UIButtonEvent>(k)));
        for (int k = 0; k < kUIButtonEventCount; ++k) EM::Removemag(static_cast<UIButtonEvent>(k));
    }
}

TEST_F(EventManagerTest, ANewWorldStartsWithAnEmptyBus) {
    int runs = 0;
    EM::AddEvent(K::FreshMainGold, nullptr, [&runs] { ++runs; });
    {
        // While the inner world exists the bus is a fresh one. When the block ends, the outer
        // world's bus is in use again with its handler intact, so runs ends at 1 and not 2.
        eng::World other;
        EM::Broadcast(K::FreshMainGold);
        EXPECT_FALSE(EM::HasKey(K::FreshMainGold));
    }
    EM::Broadcast(K::FreshMainGold);
    EXPECT_EQ(runs, 1);
}

TEST(UIButtonEventNames, ValuesAndNamesMatchTheKeyTable) {
    struct Row {
        int value;
        const char* name;
    };
    // Rows spread over the enum catch a key inserted or removed in the middle, because that shifts
    // the values after it.
    const Row rows[] = {{0, "btn_HuandanDown"},
                        {4, "touchDown"},
                        {15, "PrizeRed"},
                        {33, "HeroResurrection"},
                        {51, "Not"},
                        {64, "Isresurgence"},
                        {79, "FreshMainRed"},
                        {80, "PurchaseAdDiamondMainScene"}};
    for (const Row& r : rows) {
        EXPECT_STREQ(UIButtonEventName(static_cast<UIButtonEvent>(r.value)), r.name);
        EXPECT_EQ(UIButtonEventFromName(r.name), static_cast<UIButtonEvent>(r.value));
    }
    // 80 is the last key, so 81 has no name; the lookup by name below is case-sensitive.
    EXPECT_STREQ(UIButtonEventName(static_cast<UIButtonEvent>(81)), "");
    EXPECT_FALSE(UIButtonEventFromName("btn_huandandown").has_value());
}

}  // namespace

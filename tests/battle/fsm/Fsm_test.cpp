// The player's state machine, the gun-action requests and the death sequence.
#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "game/battle/player/DaijiState.h"
#include "game/battle/player/DeadState.h"
#include "game/battle/player/HuandanState.h"
#include "game/battle/player/KaiqiangdanfaState.h"
#include "game/battle/player/SwappedGunsState.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

using T = Transition;
using S = StateID;

// The player's five states without a controller; puts the machine in a state
// by the route a battle takes there.
class MachineTest : public eng::test::WorldFixture {
protected:
    MachineTest() { Rebuild(); }
    // Each call drops the old machine and its states, so every case starts in idle with fresh
    // tables. DaijiState has to be added first, because the first state added becomes the current
    // one and Enter counts on starting from it.
    void Rebuild() {
        machine = std::make_unique<FSMSystem>();
        machine->AddState(std::make_unique<DaijiState>(nullptr));
        machine->AddState(std::make_unique<KaiqiangdanfaState>(nullptr));
        machine->AddState(std::make_unique<HuandanState>(nullptr));
        machine->AddState(std::make_unique<SwappedGunsState>(nullptr));
        machine->AddState(std::make_unique<DeadState>(nullptr));
    }
    // Works only on a freshly built machine, since the routes start from idle and the current
    // state is not looked at. An id other than idle, reload or firing falls through to
    // ToSwappedGuns, so a new starting state needs its own branch here.
    void Enter(S s) {
        // Through the machine's own table: idle reaches every state the gun uses.
        if (s == S::DaijiState) return;
        // Reload is reached by way of firing, though idle also has a direct ToHuandan. This is the
        // one place where firing's own ToHuandan is exercised; the table in TransitionTable has no
        // row for it.
        if (s == S::HuandanState) {
            machine->PerformTransition(T::ToKaiqiangdanfa);
            machine->PerformTransition(T::ToHuandan);
            return;
        }
        machine->PerformTransition(s == S::KaiqiangdanfaState ? T::ToKaiqiangdanfa : T::ToSwappedGuns);
    }
    std::unique_ptr<FSMSystem> machine;
};

// A state that counts its hooks, to show which transitions run them.
struct CountingState : RoleState {
    // The table is handed in, so a test gives the state exactly the transitions it wants to try
    // and no others. The controller is null because the hooks below touch nothing but the
    // counters.
    CountingState(S id, std::initializer_list<std::pair<T, S>> ts) : RoleState(nullptr) {
        stateID = id;
        for (auto [t, s] : ts) AddTransition(t, s);
    }
    void DoBeforeEntering() override { ++entered; }
    void DoBeforeLeaving() override { ++left; }
    int entered = 0, left = 0;
};

// Each row takes one transition from a known state and checks both the resulting id and the log. A
// refused transition must leave the id where it was and say why; a transition of a state to
// itself, such as firing to firing, is accepted silently.
TEST_F(MachineTest, TransitionTable) {
    struct Case {
        S from;
        T trans;
        // Only the id is compared. The state object behind it may lag, as with RunState and
        // DeadState, so a match here does not prove that CurrentState() moved.
        S want;           // currentStateID afterwards
        // A non-empty text is searched for anywhere in the log, and such a row does not look at
        // the error count. An empty one demands that no error was logged at all.
        const char* log;  // "" for none
    };
    const Case cases[] = {
        {S::DaijiState, T::ToKaiqiangdanfa, S::KaiqiangdanfaState, ""},
        {S::DaijiState, T::ToHuandan, S::HuandanState, ""},
        {S::DaijiState, T::ToSwappedGuns, S::SwappedGunsState, ""},
        {S::DaijiState, T::ToDaiji, S::DaijiState, ""},
        {S::KaiqiangdanfaState, T::ToDaiji, S::DaijiState, ""},
        {S::KaiqiangdanfaState, T::ToKaiqiangdanfa, S::KaiqiangdanfaState, ""},
        {S::KaiqiangdanfaState, T::ToSwappedGuns, S::SwappedGunsState, ""},
        {S::HuandanState, T::ToDaiji, S::DaijiState, ""},
        {S::HuandanState, T::ToKaiqiangdanfa, S::HuandanState,
         "FSM ERROR: State HuandanState does not have a target state  for transition ToKaiqiangdanfa"},
        {S::SwappedGunsState, T::ToKaiqiangdanfa, S::KaiqiangdanfaState, ""},
        {S::SwappedGunsState, T::ToHuandan, S::SwappedGunsState,
         "FSM ERROR: State SwappedGunsState does not have a target state  for transition ToHuandan"},
        {S::DaijiState, T::NullTransition, S::DaijiState,
         "FSM ERROR: NullTransition is not allowed for a real transition"},
        // RunState is not in the machine: only the id moves.
        {S::DaijiState, T::ToRun, S::RunState, ""},
        {S::KaiqiangdanfaState, T::ToDead, S::DeadState, "死亡"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(StateIDName(c.from)) + " + " + TransitionName(c.trans));
        // The previous row left the machine in its own end state, from which the routes in Enter
        // would not start correctly.
        Rebuild();
        Enter(c.from);
        // If the route itself failed, the result below would be blamed on the wrong transition, so
        // the table stops here instead.
        ASSERT_EQ(machine->CurrentStateID(), c.from);
        // Drops what earlier rows and Enter logged. Without it the refusal logged by the reload
        // row would still be counted in the next row, swap to firing, which expects zero errors.
        log_.Clear();
        machine->PerformTransition(c.trans);
        EXPECT_EQ(machine->CurrentStateID(), c.want);
        if (*c.log)
            EXPECT_TRUE(log_.Contains(c.log)) << c.log;
        else
            EXPECT_EQ(log_.ErrorCount(), 0);
    }
}

// Death changes the id but not the current state object. The next transition is therefore looked
// up in the table of the state the player died in: firing maps ToDaiji to DaijiState, and the id
// moves off DeadState again. Code that needs to know whether the player is dead cannot rely on
// this id alone.
TEST_F(MachineTest, DeathLeavesTheCurrentStateSoItsTableStillAnswers) {
    Enter(S::KaiqiangdanfaState);
    // Borrowed from the machine, which keeps ownership; it serves to compare identity after the
    // death.
    FSMState* firing = machine->CurrentState();
    machine->PerformTransition(T::ToDead);
    EXPECT_EQ(machine->CurrentStateID(), S::DeadState);
    EXPECT_EQ(machine->CurrentState(), firing);
    machine->PerformTransition(T::ToDaiji);  // a shot routine finishing after death
    EXPECT_EQ(machine->CurrentStateID(), S::DaijiState);
}

// The hooks depend on the transition taken, not on whether the state changes. ToKaiqiangdanfa
// moves from idle to firing and runs neither hook, while ToDaiji from idle to idle runs both.
TEST(FsmHooks, OnlyToDaijiRunsTheLeaveAndEnterHooks) {
    eng::LogCapture log;
    FSMSystem fsm;
    auto idle = std::make_unique<CountingState>(
        S::DaijiState, std::initializer_list<std::pair<T, S>>{{T::ToDaiji, S::DaijiState},
                                                              {T::ToKaiqiangdanfa, S::KaiqiangdanfaState}});
    auto fire = std::make_unique<CountingState>(
        S::KaiqiangdanfaState, std::initializer_list<std::pair<T, S>>{{T::ToDaiji, S::DaijiState}});
    // The raw pointers are taken before the moves below empty the unique_ptrs. They stay valid as
    // long as fsm holds the states.
    CountingState* i = idle.get();
    CountingState* f = fire.get();
    fsm.AddState(std::move(idle));
    EXPECT_EQ(i->entered, 1) << "the first state added is entered";
    fsm.AddState(std::move(fire));
    fsm.PerformTransition(T::ToKaiqiangdanfa);
    EXPECT_EQ(i->left, 0);
    EXPECT_EQ(f->entered, 0);
    fsm.PerformTransition(T::ToDaiji);
    EXPECT_EQ(f->left, 1);
    EXPECT_EQ(i->entered, 2);
    fsm.PerformTransition(T::ToDaiji);  // idle to idle
    EXPECT_EQ(i->left, 1);
    EXPECT_EQ(i->entered, 3);
}

// A refusal logs its reason and leaves the machine or the table as it was. The log is never
// cleared in between, which works because each expected message differs from the ones before it.
TEST(FsmRefusals, StatesAndTransitionsThatAreRefused) {
    eng::LogCapture log;
    FSMSystem fsm;
    fsm.AddState(std::make_unique<DaijiState>(nullptr));
    fsm.AddState(std::make_unique<DaijiState>(nullptr));
    EXPECT_TRUE(log.Contains("DaijiState 状态已被添加过"));
    EXPECT_EQ(fsm.states.size(), 1u);
    fsm.AddState(nullptr);
    EXPECT_TRUE(log.Contains("FSM ERROR: Null reference is not allowed"));
    FSMState& s = *fsm.states[0];
    s.AddTransition(T::NullTransition, S::DaijiState);
    EXPECT_TRUE(log.Contains("FSMState ERROR: NullTransition is not allowed for a real transition"));
    // ToHuandan is already in the idle table at this point, yet the null id must still be reported
    // as such.
    s.AddTransition(T::ToHuandan, S::NullStateID);
    EXPECT_TRUE(log.Contains("FSMState ERROR: NullStateID is not allowed for a real ID"));
    s.AddTransition(T::ToHuandan, S::DeadState);
    EXPECT_TRUE(
        log.Contains("FSMState ERROR: State DaijiState already has transition ToHuandanImpossible to assign "
                     "to another state"));
    // The refused assignment did not overwrite the entry: the target is still HuandanState, not
    // DeadState.
    EXPECT_EQ(s.GetOutputState(T::ToHuandan), S::HuandanState);
    s.DeleteTransition(T::ToHuandan);
    // NullStateID is the answer for a transition that has no entry, so it can never be a real
    // target.
    EXPECT_EQ(s.GetOutputState(T::ToHuandan), S::NullStateID);
    s.DeleteTransition(T::ToHuandan);
    EXPECT_TRUE(log.Contains(
        "FSMState ERROR: Transition ToHuandan passed to DaijiState was not on the state's transition list"));
    // Idle had a transition to this id, but no such state was ever added. Naming an id as a target
    // does not put it in the machine.
    fsm.DeleteState(S::HuandanState);
    EXPECT_TRUE(
        log.Contains("FSM ERROR: Impossible to delete state HuandanState. It was not on the list of states"));
}

class GunActionRequests : public BattleFixture {};

// CutGunAni either applies a request at once or parks it in _waitSate. Any one of four conditions
// parks it: a reload, a swap, an empty clip or a held reload button. A parked request leaves the
// current action untouched, and an applied one leaves nothing waiting.
TEST_F(GunActionRequests, DeferralTable) {
    struct Case {
        const char* what;
        Transition current;
        int rounds;  // in the clip of the gun in hand (gun 1, not HandB)
        bool clickHuanDan;
        Transition request;
        Transition wantCurrent, wantWaiting;
    };
    const Case cases[] = {
        {.what = "idle applies",
         .current = T::NullTransition,
         .rounds = 30,
         .clickHuanDan = false,
         .request = T::ToDaiji,
         .wantCurrent = T::ToDaiji,
         .wantWaiting = T::NullTransition},
        {.what = "run applies",
         .current = T::ToDaiji,
         .rounds = 30,
         .clickHuanDan = false,
         .request = T::ToRun,
         .wantCurrent = T::ToRun,
         .wantWaiting = T::NullTransition},
        {.what = "during a reload: waits",
         .current = T::ToHuandan,
         .rounds = 30,
         .clickHuanDan = false,
         .request = T::ToRun,
         .wantCurrent = T::ToHuandan,
         .wantWaiting = T::ToRun},
        {.what = "during a swap: waits",
         .current = T::ToSwappedGuns,
         .rounds = 30,
         .clickHuanDan = false,
         .request = T::ToDaiji,
         .wantCurrent = T::ToSwappedGuns,
         .wantWaiting = T::ToDaiji},
        {.what = "empty clip: waits",
         .current = T::ToDaiji,
         .rounds = 0,
         .clickHuanDan = false,
         .request = T::ToRun,
         .wantCurrent = T::ToDaiji,
         .wantWaiting = T::ToRun},
        {.what = "reload button held: waits",
         .current = T::ToDaiji,
         .rounds = 30,
         .clickHuanDan = true,
         .request = T::ToRun,
         .wantCurrent = T::ToDaiji,
         .wantWaiting = T::ToRun},
    };
    EnterBattle([](PlayerInfo& p) {
        p.HandA = 1;
        p.HandB = 14;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fields are written directly and no frame is stepped before the call, so the battle's
        // own update cannot change them in between.
        con()._currState = c.current;
        // The swap row leaves ToDaiji waiting and the empty-clip row leaves ToRun. Without this
        // reset the reload-button row, which also expects ToRun, would pass even if nothing had
        // been stored.
        con()._waitSate = T::NullTransition;
        con().ShowGunbullet = c.rounds;
        ui()._isClickHuanDan = c.clickHuanDan;
        con().CutGunAni(c.request);
        EXPECT_EQ(con()._currState, c.wantCurrent);
        EXPECT_EQ(con()._waitSate, c.wantWaiting);
    }
    // The last row leaves the button held.
    ui()._isClickHuanDan = false;
}

TEST_F(GunActionRequests, RunDuringAReloadIsAppliedWhenItEnds) {
    EnterBattle([](PlayerInfo& p) {
        p.HandA = 1;
        p.HandB = 14;
    });
    con().ToIdle();
    // Short but not empty, so that it is the reload and not an empty clip that makes the run
    // request wait.
    con().ShowGunbullet = 3;
    con().ToHuandan();
    Step(3);
    con().ToRun();
    EXPECT_EQ(con()._waitSate, T::ToRun);
    // The bound of 300 frames, 5 s of game time, keeps a reload that never ends from hanging the
    // test.
    for (int i = 0; i < 300 && con().isHuanDan; ++i) Step();
    EXPECT_FALSE(con().isHuanDan);
    EXPECT_EQ(con()._currState, T::ToRun);
    // The animator needs a further frame to act on the trigger.
    Step();
    EXPECT_EQ(con().Anim()->currentStateName(), "Run") << "the run trigger was set when the reload ended";
}

TEST_F(GunActionRequests, DeathTurnsTheViewUpAndEndsTheBattleOnceAfterOneSecond) {
    EnterBattle();
    Step(2);
    con().fsm->PerformTransition(T::ToKaiqiangdanfa);
    con().ToDead();
    EXPECT_TRUE(con().isDead);
    EXPECT_EQ(con().fsm->CurrentStateID(), S::DeadState);
    EXPECT_EQ(log_.Count("死亡"), 1);
    // This wait and the one of 0.15 s below bracket the one-second turn: 0.9 s is too early, 1.05
    // s is enough. The repeated deaths fall between them, so if either restarted the turn, the
    // battle would end near 1.9 s and the check at 1.05 s would fail.
    StepSeconds(0.9);
    EXPECT_FALSE(gm().battleOver()) << "not before the turn completes";
    // A second cause of death meanwhile changes nothing.
    con().ToDead();
    con().Isresurgence(false);
    StepSeconds(0.15);
    EXPECT_TRUE(gm().battleOver());
    EXPECT_FALSE(gm().IsFailure) << "lost";
    EXPECT_EQ(log_.Count("死亡"), 1);
    // This message would show that the end of the battle had been asked for a second time.
    EXPECT_FALSE(log_.Contains("after the battle had ended is ignored"));
    // Looking straight up, with the screen dark.
    EXPECT_NEAR(glm::dot(con().camera->transform().forward(), eng::Vec3(0, 1, 0)), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ui().deadImage->color.a, 1);
    // Touch handling stops.
    const eng::Vec3 before = con().camera->transform().localEulerAngles();
    // The finger goes down and then moves 200 units sideways, with frames between so that both are
    // seen. The angles must stay exactly equal, not merely close.
    eng::Input::PointerDown(0, Centre());
    Step(2);
    eng::Input::PointerMove(0, Centre() + eng::Vec2(200, 0));
    Step(2);
    EXPECT_EQ(con().camera->transform().localEulerAngles(), before);
}

}  // namespace
}  // namespace battle_test

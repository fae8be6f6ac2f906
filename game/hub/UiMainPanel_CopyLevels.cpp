// The second hub's sections, level buttons, mode carousel and battle start.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/Resource.h"
#include "game/core/ResourceMananger.h"
#include "game/core/SeleLevel.h"
#include "game/core/UIEventListener.h"
#include "game/core/services/CoreServices.h"
#include "game/core/services/GuideLinks.h"
#include "game/core/services/HubPieceLinks.h"
#include "game/hub/HubCopyRules.h"
#include "game/hub/UiMainPanel_Copy.h"
#include "game/hub/WaveRecommend.h"

namespace {
constexpr const char* kGoldLevelBadge = "UI/Hub/SpecialGold";
constexpr const char* kDroneLevelBadge = "UI/Hub/SpecialDrone";
using ClassEnum::GameType;
using kit::GM;

// Without a game manager the hub behaves as in the Start mode.
GameType Mode() {
    GameMananger* gm = GM();
    return gm ? gm->gameType : GameType::Start;
}
// The row a level plays, or, past the table's end, the row the first hub would play.
const ::SceneData* SceneRowOf(int level) {
    if (const ::SceneData* row = Data::GetSceneData(level)) return row;
    return Data::GetSceneData(HubRules::SceneRowOfLevel(level));
}
// Shrinks the object to half size and back to full, 0.1 s each way. It ends at scale 1 whatever
// size it had before.
void Pulse(eng::GameObject* g) {
    if (!g) return;
    eng::Transform& t = g->transform();
    eng::Tweens::Scale(t, 0.5f, 0.1f)->SetEase(eng::Ease::Linear)->SetTarget(g)->OnComplete([&t, g] {
        eng::Tweens::Scale(t, 1.0f, 0.1f)->SetEase(eng::Ease::Linear)->SetTarget(g);
    });
}
}  // namespace

// ---- sections and level buttons ----

void UiMainPanel_Copy::GetCection() {
    const GameType mode = Mode();
    if (mode == GameType::Start || mode == GameType::Hero || mode == GameType::True)
        section = maxSection = HubCopyRules::SectionOf(HubCopyRules::Progress(*PlayerInfo, mode));
    else
        maxSection = section;
}

// The newest level of the current mode. Hero gives 0, which puts its level buttons above the
// progress, so none is the newest and ChooseLevel turns their taps away.
int UiMainPanel_Copy::GetWave() {
    const GameType mode = Mode();
    return mode == GameType::Hero ? 0 : HubCopyRules::Progress(*PlayerInfo, mode);
}

// Fills levelArray from the children named 1 to 11, slot 0 being child 1. Run it once: a second
// run would add another marker to each button and another handler to each tap.
void UiMainPanel_Copy::BuildLevelButtons() {
    eng::GameObject* con = levelCon.get();
    if (!con) return;
    for (int i = 0; i < 11; ++i) {
        ClassEnum::LevelComponet& b = levelArray[static_cast<size_t>(i)];
        eng::Transform* t = con->transform().Find(std::to_string(i + 1));
        if (!t) {
            eng::Log::Error("UiMainPanel_Copy: level button " + std::to_string(i + 1) + " is missing");
            // The slot keeps its empty handles, and the other buttons are still built.
            continue;
        }
        if (eng::GameObject* marker = selePrefab.get()) {
            eng::GameObject* copy = eng::Instantiate(marker, t->gameObject());
            if (copy) {
                copy->transform().SetLocalPosition(eng::Vec3(0, 0, 0));
                copy->transform().SetLocalScale(eng::Vec3(1, 1, 1));
                // Each button gets its own marker, hidden until CutLevel or LevelDataReset shows
                // it.
                copy->SetActive(false);
                b.seleLevel = copy->GetComponent<SeleLevel>();
            }
        }
        b.icon = kit::Get<eng::Image>(*t, "Icon");
        b.online = kit::Get<eng::Image>(*t, "onLine");
        b.select = kit::Object(*t, "Select");
        b.num = kit::Get<eng::Text>(*t, "Di/Num");
        b.di = kit::Object(*t, "Di");
        b.scale = kit::Get<eng::Image>(*t, "Select/Scale");
        b.bg = kit::Get<eng::Image>(*t, "Select/Bg");
        b.rotate = kit::Get<eng::Image>(*t, "Select/Rotate");
        b.target = kit::Get<eng::Image>(*t, "Select/Target");
        b.Special = kit::Get<eng::Image>(*t, "Special");
        // LevelDataReset changes this image's sprite but not its visibility, so on the first
        // button it stays hidden.
        if (i == 0) kit::Show(b.online.get() ? b.online->gameObject() : nullptr, false);
        if (eng::Image* icon = b.icon.get())
            UIEventListener::Get(icon->gameObject())->OnClick +=
                [this, i](eng::GameObject*) { ChooseLevel(levelArray[static_cast<size_t>(i)]); };
    }
}

// Redraws everything that depends on the mode and the section, so both must be settled first. The
// result of the lock check is not needed here; the call is made for the lock icons it switches.
void UiMainPanel_Copy::ResetLevel() {
    VerifyTrueIdOpen();
    HeroInfo(section);
    LRButtonStateSet();
    // The background follows the normal progress whatever the mode.
    if (eng::Image* bg = Bg.get()) {
        const ::SceneData* row = SceneRowOf(PlayerInfo->wave);
        // Two lookups: the row of the player's wave names a WaveID, and the row of that one gives
        // the scene whose picture is shown. If either is missing, the old background stays.
        const ::SceneData* shown = row ? SceneRowOf(row->WaveID) : nullptr;
        if (shown) bg->sprite = ResourceMananger::GetSceneSprites(shown->SceneName);
    }
    SetSectionData();
    // Read once and passed on, so the box and the 11 buttons are measured against the same
    // progress.
    const int w = GetWave();
    if (WaveRecommend* box = WaveRecommend::_instance.get()) box->Info(w);
    for (int i = 0; i < 11; ++i) LevelDataReset(i, w);
}

void UiMainPanel_Copy::LevelDataReset(int i, int w) {
    ClassEnum::LevelComponet& b = levelArray[static_cast<size_t>(i)];
    const GameType mode = Mode();
    // One arm of the choice is a temporary, so the result is a copy of the list, kept alive by the
    // reference until the method ends.
    const std::vector<SeleSprite>& looks =
        Resource::Get() ? Resource::Get()->seleSprites : std::vector<SeleSprite>{};
    // Entry 0 dresses the Start mode and entry 1 the True mode. Other modes, or a list too short,
    // leave the sprites as they are.
    const size_t look = mode == GameType::True ? 1 : 0;
    if ((mode == GameType::Start || mode == GameType::True) && look < looks.size()) {
        if (b.scale) b.scale->sprite = looks[look].scale;
        if (b.bg) b.bg->sprite = looks[look].bg;
        if (b.rotate) b.rotate->sprite = looks[look].rotate;
        if (b.target) b.target->sprite = looks[look].target;
    }
    // Set before the rest, because the badge, number, lock and marker below are all worked out
    // from it.
    b.wave = HubCopyRules::LevelOfButton(section, i);
    if (b.online) b.online->sprite = b.wave > w ? "Sprite/E" : "Sprite/F";
    if (eng::Image* special = b.Special.get()) {
        const ::SceneData* row = SceneRowOf(b.wave);
        const ClassEnum::GameNpcType kind = row ? row->GameType : ClassEnum::GameNpcType::One;
        // Kind One has no badge, and a level without a row counts as One, so it hides the badge as
        // well.
        special->gameObject()->SetActive(kind != ClassEnum::GameNpcType::One);
        // Badges of their own: the wide wave banners are unreadable at this size.
        if (kind == ClassEnum::GameNpcType::Gold) special->sprite = kGoldLevelBadge;
        if (kind == ClassEnum::GameNpcType::Helicopter) special->sprite = kDroneLevelBadge;
    }
    if (b.num) b.num->text = std::to_string(b.wave);
    // With progress 7, level 6 gets the tick and level 8 the lock. Level 7 gets neither: its
    // Select group is shown in place of its Di group.
    if (b.wave < w && b.icon) b.icon->sprite = "Sprite/Yes";
    if (b.wave > w && b.icon) b.icon->sprite = "Sprite/Lock";
    const bool newest = b.wave == w;
    if (newest) {
        // Points into levelArray, whose elements stay put. When the newest level lies in another
        // section, no button matches and the old pointer remains.
        seleLevel = &b;
        SelectObjEffect(b.select.get());
    }
    kit::Show(b.select, newest);
    kit::Show(b.di, !newest);
    // Compared by level number, not by button, so after a change of section the marker does not
    // sit on a different level in the same place.
    if (SeleLevel* marker = b.seleLevel.get()) marker->gameObject()->SetActive(b.wave == indexLevel);
}

// With progress 12, a tap on 13 just fills the info box; 12 is chosen as the newest with speed 5,
// and 10 as a replay with speed 9. The level must be an element of levelArray, because CutLevel
// keeps its address.
void UiMainPanel_Copy::ChooseLevel(ClassEnum::LevelComponet& level) {
    if (WaveRecommend* box = WaveRecommend::_instance.get()) box->Info(level.wave);
    if (level.wave > GetWave()) return;  // a locked level
    CutLevel(&level);
    GameMananger* gm = GM();
    // Higher levels have already been turned away, so this is true for the newest level alone.
    const bool newest = level.wave >= GetWave();
    currLevelSpeed = newest ? 5 : 9;
    if (gm) gm->isNewWave = newest;
}

// Moves the marker and records the choice. The old marker goes off before the new one comes on, so
// tapping the same level again leaves it lit. A null level clears the choice, and indexLevel
// becomes 0.
void UiMainPanel_Copy::CutLevel(ClassEnum::LevelComponet* level) {
    if (CurrLevel && CurrLevel->seleLevel) CurrLevel->seleLevel->gameObject()->SetActive(false);
    CurrLevel = level;
    indexLevel = level ? level->wave : 0;
    if (level && level->seleLevel) level->seleLevel->gameObject()->SetActive(true);
}

void UiMainPanel_Copy::SetSectionData() {
    // The heading is redrawn just when the section differs from the one last drawn.
    if (thisscetion == section) return;
    const std::string d = std::to_string(section);
    eng::GameObject* one = ji1.get();
    eng::GameObject* two = ji2.get();
    auto digit = [](eng::GameObject* g, char c) {
        // The sprite name is built from the digit itself, so 7 gives Sprite/7.
        if (auto* img = g ? g->GetComponent<eng::Image>() : nullptr) img->sprite = std::string("Sprite/") + c;
    };
    if (one && two) {
        if (section < 10) {
            two->SetActive(false);
            // A single digit stands in the middle, with the second image switched off.
            one->transform().SetLocalPosition(eng::Vec3(0, one->transform().localPosition().y, 0));
            digit(one, d[0]);
            SetJiSize(one->transform(), d.substr(0, 1));
        } else {
            // Two digits stand half a width either side of the middle: a width of 40 puts them at
            // -20 and 20. The pair covers sections 10 to 99.
            const float half = eng::RectLayout::Size(one->transform()).x / 2;
            two->SetActive(true);
            one->transform().SetLocalPosition(eng::Vec3(-half, one->transform().localPosition().y, 0));
            two->transform().SetLocalPosition(eng::Vec3(half, one->transform().localPosition().y, 0));
            digit(one, d[0]);
            digit(two, d[1]);
            SetJiSize(one->transform(), d.substr(0, 1));
            SetJiSize(two->transform(), d.substr(1, 1));
        }
    }
    if (eng::Text* t = text_Stage.get()) t->text = MyGame::GetStrLanguage(STR::STAGE) + " " + d;
    thisscetion = section;
}

// An arrow for which the rule gives no answer keeps its present state.
void UiMainPanel_Copy::LRButtonStateSet() {
    const HubRules::Arrows a = HubRules::LRButtonStateSet(section, maxSection);
    if (a.R) kit::Show(R, *a.R);
    if (a.L) kit::Show(L, *a.L);
}

// A negative step pulses the left arrow, any other the right one. The section is not clamped here,
// so callers must step just where a section exists.
void UiMainPanel_Copy::StepSection(int by) {
    Pulse(by < 0 ? L.get() : R.get());
    section += by;
    ResetLevel();
    LRButtonStateSet();
}

// ---- the locks and the Hero bar ----

bool UiMainPanel_Copy::VerifyTrueIdOpen() {
    // Switches the two lock icons and tells whether the section is open. The result is true just
    // in the Hero and True modes, so false in the Start mode does not mean a locked section.
    const GameType mode = Mode();
    // The lock is a sibling of the mode's button, so it is looked up from their common parent.
    eng::GameObject* heroLock = heroGame ? kit::Object(*heroGame->transform().parent(), "lock") : nullptr;
    eng::GameObject* trueLock = trueGame ? kit::Object(*trueGame->transform().parent(), "lock") : nullptr;
    const bool open = HubCopyRules::SectionOpen(*PlayerInfo, mode, section);
    kit::Show(heroLock, mode == GameType::Hero && !open);
    kit::Show(trueLock, mode == GameType::True && !open);
    return (mode == GameType::Hero || mode == GameType::True) && open;
}

// Shows how many of the section's 11 levels count as done: 4 gives "( 4/11 )" and a bar filled to
// about 0.36. Outside the Hero mode the bar is left alone.
void UiMainPanel_Copy::HeroInfo(int s) {
    if (Mode() != GameType::Hero) return;
    const int shown = HubCopyRules::HeroShown(*PlayerInfo, s, maxSection);
    if (eng::Text* t = heroSlidertext.get()) t->text = "( " + std::to_string(shown) + "/11 )";
    if (eng::Image* bar = heroScrollbarSlider.get()) bar->SetFillAmount(static_cast<float>(shown) / 11.0f);
}

// ---- battle start ----

int UiMainPanel_Copy::RandomIndex() {
    const GameType mode = Mode();
    // 0 stands for no choice, as after a turn of the carousel; BattleIndex then gets 0 along with
    // the random source.
    const int chosen = CurrLevel ? CurrLevel->wave : 0;
    const int a = HubCopyRules::BattleIndex(*PlayerInfo, mode, chosen,
                                            [](int lo, int hi) { return eng::Random::Range(lo, hi); });
    if (GameMananger* gm = GM()) {
        gm->SceneIndex = a;
        // The chosen level, or the mode's own progress (the True progress in a True start).
        gm->_isselectWave = chosen > 0 ? chosen : std::max(1, GetWave());
    }
    return a;
}

void UiMainPanel_Copy::StartBattle() {
    GameMananger* gm = GM();
    if (!gm || gm->_IsStopGameActivity) return;
    kit::Play(DBMusic::Clik);
    const GameType mode = gm->gameType;
    // A locked section ends here with a tip naming the condition, before SceneIndex or the start
    // time is touched.
    if ((mode == GameType::Hero || mode == GameType::True) &&
        !HubCopyRules::SectionOpen(*PlayerInfo, mode, section)) {
        gm->ShowTips(MyGame::GetStrLanguage(mode == GameType::Hero ? STR::Tip_Lv11Open : STR::Tip_Lv6Open));
        PlayClik();
        return;
    }
    if (!kit::MayAct(SlierButton.get(), kit::Tap::Leaves)) return;
    if (mode == GameType::Hero) {
        RandomIndex();
        // A Hero run starts at the section's first level. Both values replace those RandomIndex
        // has just written, and must be in place before HeroRunStart runs.
        gm->SceneIndex = HubCopyRules::LevelOfButton(section, 0);
        gm->_isselectWave = gm->SceneIndex;
        HeroRunStart::Start();
    } else if (mode != GameType::True) {
        IGuideStep* guide = IGuideStep::Live();
        // In the first two waves a guide still at a step is closed before the battle begins.
        if ((PlayerInfo->wave == 1 || PlayerInfo->wave == 2) && guide && guide->NovId() != 0)
            guide->NovExit();
    }
    if (mode != GameType::Hero) RandomIndex();
    gm->startgametime = DateText::Now();
    // Sent after the index is settled, so the event carries the scene that will be played.
    if (mode == GameType::Start)
        CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::stage_start,
                                                          {{"id", std::to_string(gm->SceneIndex)}});
    PlayClik();
    // Comes last, once the scene, the chosen level and the start time are all set.
    CutGame();
}

// ---- the mode carousel ----

void UiMainPanel_Copy::GameSortInfo() {
    // Wired once: a second set-up must not turn the carousel twice or click twice per tap.
    if (!carouselWired_) {
        carouselWired_ = true;
        kit::Wire(gameL, this, kit::Tap::Free, [this] {
            PlayClik();
            GameButtonSort(1);
        });
        kit::Wire(gameR, this, kit::Tap::Free, [this] {
            PlayClik();
            GameButtonSort(-1);
        });
    }
    eng::Transform* hero = heroGame ? heroGame->transform().parent() : nullptr;
    eng::Transform* start = startGame ? startGame->transform().parent() : nullptr;
    eng::Transform* truth = trueGame ? trueGame->transform().parent() : nullptr;
    if (!hero || !start || !truth) {
        eng::Log::Error("UiMainPanel_Copy: the mode carousel is missing a button");
        return;
    }
    // The Start button's place is taken as the centre for every later turn, so it must be standing
    // there when this runs.
    startpos = start->localPosition();
    gameTypeButton = {GameButtonComponent(hero, GameType::Hero), GameButtonComponent(start, GameType::Start),
                      GameButtonComponent(truth, GameType::True)};
    const GameType saved = Mode();
    // The saved mode is brought to the centre: 1 brings in the left button, -1 the right one, and
    // 0 leaves the order as it is.
    GameButtonSort(saved == GameType::True ? -1 : saved == GameType::Hero ? 1 : 0);
}

// Turns the three mode buttons by one place. With Hero, Start and True from left to right, 1
// brings Hero to the centre, sends Start right and True round to the left; any other value except
// 0 turns the opposite way. 0 just lays the buttons out at once.
void UiMainPanel_Copy::GameButtonSort(int Type) {
    if (gameTypeButton.size() != 3) return;
    // A chosen level belongs to the mode being left, so the choice is dropped before the turn.
    CutLevel(nullptr);
    std::vector<GameButtonComponent*> by;
    for (GameButtonComponent& b : gameTypeButton) by.push_back(&b);
    // By the places the last turn sends them to, so a tap during a turn turns on from its end.
    std::stable_sort(by.begin(), by.end(), [](const GameButtonComponent* a, const GameButtonComponent* b) {
        return a->restX < b->restX;
    });
    const eng::Vec3 left(-excursionValue_X, startpos.y + excursionValue_Y, startpos.z);
    const eng::Vec3 right(excursionValue_X, startpos.y + excursionValue_Y, startpos.z);
    // Read before anything moves: the button arriving at the centre takes over this drawing order.
    const int centreOrder = by[1]->obj->GetSiblingIndex();
    if (Type == 0) {
        MoveCutColor(*by[0], left, 0.5f, 0.7f, 0, 0);
        MoveCutColor(*by[2], right, 0.5f, 0.7f, 0, 0);
        MoveCutColor(*by[1], startpos, 1, 1, 0, 0);
        // The layout call stops here without redrawing sections or levels, so its caller has to
        // see to that.
        return;
    }
    // The last turn is finished at once so that its colour and order steps still run. The new
    // sequence must exist before MoveCutColor, which adds its tweens to it.
    if (Sequence) Sequence->Complete();
    Sequence = eng::Tweens::NewSequence();
    Sequence->SetTarget(this);
    if (Type == 1) {
        MoveCutColor(*by[0], startpos, 1, 1, time, centreOrder);
        MoveCutColor(*by[1], right, 0.5f, 0.7f, time, 0);
        MoveCutColor(*by[2], left, 0.5f, 0.7f, time, 0);
    } else {
        MoveCutColor(*by[0], right, 0.5f, 0.7f, time, 0);
        MoveCutColor(*by[1], left, 0.5f, 0.7f, time, 0);
        MoveCutColor(*by[2], startpos, 1, 1, time, centreOrder);
    }
    // MoveCutColor has already changed the mode, so these read the new one. The section comes
    // first, because ResetLevel draws from it.
    GetCection();
    RandomIndex();
    CutGamePanel();
    ResetLevel();
}

void UiMainPanel_Copy::MoveCutColor(GameButtonComponent& target, eng::Vec3 position, float alpha,
                                    float scaleTo, float duration, int order) {
    eng::Transform* t = target.obj;
    if (!t) return;
    // Recorded before the movement starts, since the next turn sorts by these resting places.
    target.restX = position.x;
    // The turn may still run when the hub is gone (a battle started mid-turn): the
    // settle step holds handles, never the button record or the transform itself.
    eng::Ref<eng::Image> faceRef = target.FaceImage;
    eng::Ref<eng::GameObject> objRef = t->gameObject();
    const eng::Color tint = gameobjButtoColor;
    auto settle = [faceRef, objRef, tint, order] {
        if (eng::Image* face = faceRef.get()) face->color = tint;
        // An order of 0 means the drawing order is left alone.
        if (eng::GameObject* o = objRef.get(); o && order != 0) o->transform().SetSiblingIndex(order);
    };
    // Without a duration everything is applied on the spot and no sequence is needed.
    if (duration <= 0) {
        t->SetLocalPosition(position);
        t->SetLocalScale(eng::Vec3(scaleTo, scaleTo, scaleTo));
        if (eng::CanvasGroup* fade = target.FadeGroup.get()) fade->alpha = alpha;
        settle();
    } else if (eng::Sequence* seq = dynamic_cast<eng::Sequence*>(Sequence.get())) {
        seq->Insert(0, eng::Tweens::LocalMove(*t, position, duration)->SetEase(eng::Ease::Linear));
        seq->Insert(0, eng::Tweens::Scale(*t, scaleTo, duration)->SetEase(eng::Ease::Linear));
        // Colour and drawing order change halfway: in a turn of 0.2 s, at 0.1 s, while the buttons
        // are passing each other.
        eng::Tween* fade = eng::Tweens::DelayedCall(duration / 2, settle);
        if (eng::CanvasGroup* g = target.FadeGroup.get())
            fade =
                eng::UiTweens::Fade(*g, alpha, duration / 2)->SetEase(eng::Ease::Linear)->OnComplete(settle);
        seq->Insert(0, fade);
    }
    // The mode changes at once, whatever the tween still shows.
    if (scaleTo == 1)
        if (GameMananger* gm = GM()) gm->gameType = target.GameType;
}

// Shows the Hero panel or the level panel, which Start and True share, growing it from nothing in
// 0.15 s. An earlier growth is completed first, so the panel it was opening is not left
// part-sized.
void UiMainPanel_Copy::CutGamePanel() {
    if (gameConSeq) gameConSeq->Complete();
    const bool hero = Mode() == GameType::Hero;
    eng::GameObject* shown = hero ? heroCon.get() : levelCon.get();
    kit::Show(levelCon, !hero);
    kit::Show(heroCon, hero);
    if (!shown) return;
    shown->transform().SetLocalScale(eng::Vec3(0, 0, 0));
    gameConSeq =
        eng::Tweens::Scale(shown->transform(), 1.0f, 0.15f)->SetEase(eng::Ease::Linear)->SetTarget(shown);
}

void UiMainPanel_Copy::OpenNewWave() {
    eng::GameObject* banner = _OpenNewWaveTran.get();
    if (!banner) return;
    banner->SetActive(true);
    eng::Transform& t = banner->transform();
    // In from past the left edge, out past the right: measured on the canvas, so
    // no end of the banner stays in sight at any width.
    t.SetLocalPosition(eng::Vec3(0, t.localPosition().y, 0));
    // Both ends are measured while the banner stands at 0, before it is moved to its starting
    // point.
    const float in = OffCanvasX(t, -1), out = OffCanvasX(t, 1);
    t.SetLocalPosition(eng::Vec3(in, t.localPosition().y, 0));
    eng::Ref<eng::GameObject> ref(banner);
    // Half a second in, 3 s at the centre and half a second out, so the banner is gone after about
    // 4 s.
    eng::Tweens::LocalMoveX(t, 0, 0.5f)
        ->SetEase(eng::Ease::Linear)
        ->SetTarget(banner)
        ->OnComplete([ref, out] {
            eng::GameObject* b = ref.get();
            if (!b) return;
            eng::Tweens::LocalMoveX(b->transform(), out, 0.5f)
                ->SetEase(eng::Ease::Linear)
                ->SetDelay(3)
                ->SetTarget(b)
                ->OnComplete([ref] {
                    if (eng::GameObject* g = ref.get()) g->SetActive(false);
                });
        });
}

// Moves the hand up and to the left as it shrinks, waits 0.5 s, brings it back and starts again.
// Nothing in the loop ends it except an empty hand handle or its tweens being stopped.
void UiMainPanel_Copy::OnCLickMove() {
    eng::GameObject* hand = _waveGuide.get();
    if (!hand) return;
    eng::Transform& t = hand->transform();
    // Read afresh in each round, so the hand must be back at rest by then. The return move and the
    // scale that restarts the loop share the same delay and length for that reason.
    waveguidepo = t.localPosition();
    const eng::Vec3 p = waveguidepo;
    eng::Tweens::LocalMove(t, p + eng::Vec3(-33, 33, 0), 0.4f)->SetEase(eng::Ease::OutCubic)->SetTarget(hand);
    eng::Tweens::Scale(t, 0.45f, 0.4f)
        ->SetEase(eng::Ease::OutCubic)
        ->SetTarget(hand)
        ->OnComplete([this, &t, p, hand] {
            eng::Tweens::LocalMove(t, p, 0.1f)->SetEase(eng::Ease::Linear)->SetDelay(0.5f)->SetTarget(hand);
            // The resting size is 0.5, not 1: the press takes the hand from 0.5 down to 0.45.
            eng::Tweens::Scale(t, 0.5f, 0.1f)
                ->SetEase(eng::Ease::Linear)
                ->SetDelay(0.5f)
                ->SetTarget(hand)
                ->OnComplete([this] { OnCLickMove(); });
        });
}

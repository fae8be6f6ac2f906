/*
 * Shows gains as pictures flying across the panel, in two separate sequences. Active prepares the
 * amount text and calls NeedToAdd, which bursts the coins of one currency around OriginalPos and
 * starts waitToEnd to send them on to GoldPos or DiamondPos. Gold and diamonds can fly at once,
 * each with its own list, routine and flag; the kind that ends last fades the background and leads
 * to Finish. AddEquip lays out up to three cards, and waitToFlyEquip carries them to EquipEndPos
 * without closing the panel.
 */
#include "game/hub/UIMoneyPanel.h"

#include <algorithm>

#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/ResourceMananger.h"

EW_COMPONENT(UIMoneyPanel);

namespace {
using kit::GM;
// The burst must stay shorter than the 0.3 second wait in waitToEnd, which kills the coins' tweens
// before sending them off.
constexpr float kBurst = 0.28f;
constexpr float kFlight = 0.5f;
constexpr float kFade = 0.52f;
constexpr double kCoinGap = 0.04;
constexpr float kCardFlight = 0.7f;
constexpr float kCardScale = 1.44f;

// A missing marker counts as the origin. The result is used unconverted as a local position for
// coins and cards, so a marker's parent has to share their local space.
eng::Vec3 LocalOf(const eng::Ref<eng::GameObject>& g) {
    eng::GameObject* o = g.get();
    return o ? o->transform().localPosition() : eng::Vec3(0);
}
}  // namespace

void UIMoneyPanel::Fields(eng::FieldList<UIMoneyPanel>& f) {
    EW_FIELDS(f, UIMoneyPanel, Bg, Gold, Diamond, OriginalPos, GoldPos, DiamondPos, text_money, EquipPool,
              EquipPos, EquipEndPos);
}

eng::Vec3 UIMoneyPanel::OriginLocal() const {
    return LocalOf(OriginalPos);
}

void UIMoneyPanel::Active() {
    UiBasic::Active();  // appears at once: this panel has no pop-in
    // waitToEnd leaves the background and the text faded out, so both get their colour back here
    // or a second showing would stay invisible.
    if (eng::Image* bg = Bg.get()) bg->color = color;
    if (eng::Text* t = text_money.get()) {
        t->transform().SetLocalScale(eng::Vec3(0));
        t->color = eng::Color{1, 1, 1, 1};
        GameMananger* gm = GM();
        t->text = "+" + std::to_string(gm ? gm->NeedShowMoney : 0);
    }
    NeedToAdd();
}

void UIMoneyPanel::NeedToAdd() {
    GameMananger* gm = GM();
    // Any value other than 1, or no game manager, means diamonds.
    const bool gold = gm && gm->WhitchRewardShow == 1;
    std::vector<eng::Ref<eng::Image>>& list = gold ? GoldList : DiamondList;
    eng::Image* templ = (gold ? Gold : Diamond).get();
    // The coins are copied from the template once and reused by later gains, which InitToMove
    // makes possible by resetting them.
    if (list.empty() && templ) {
        for (int i = 0; i < kCoins; ++i) {
            eng::GameObject* copy = eng::Instantiate(templ->gameObject(), gameObject());
            copy->SetActive(true);
            list.push_back(copy->GetComponent<eng::Image>());
        }
    }
    for (auto& coin : list)
        if (eng::Image* img = coin.get()) InitToMove(*img);
    // A second gain of the same kind while its coins still fly starts that
    // kind over from the burst; the other kind flies on.
    const char* name = gold ? "waitToEndGold" : "waitToEndDiamond";
    StopRoutine(name);
    (gold ? goldFlying_ : diamondFlying_) = true;
    StartRoutine(name, waitToEnd(gold));
}

void UIMoneyPanel::OnDisable() {
    // A flag left set by a routine that never reached its end would make the other kind believe
    // coins are still flying, and the panel would stay open.
    goldFlying_ = diamondFlying_ = false;
}

void UIMoneyPanel::InitToMove(eng::Image& image) {
    eng::Transform& t = image.transform();
    // Tweens of an earlier flight must go before the reset, or they would go on shrinking, fading
    // and moving the coin. Kill finds them by the game object, which is why the coin tweens name
    // it as their target.
    eng::Tweens::Kill(image.gameObject());
    image.color = eng::Color{1, 1, 1, 1};
    t.SetLocalScale(eng::Vec3(1));
    const eng::Vec3 from = OriginLocal();
    t.SetLocalPosition(from);
    // With the origin at (0, 0) a coin lands between (−70, −50) and (70, 50).
    const eng::Vec3 to =
        from + eng::Vec3(eng::Random::Range(-70.0f, 70.0f), eng::Random::Range(-50.0f, 50.0f), 0);
    eng::Tweens::LocalMove(t, to, kBurst)->SetTarget(image.gameObject());
}

eng::Routine UIMoneyPanel::waitToEnd(bool gold) {
    if (eng::Text* t = text_money.get())
        eng::Tweens::Scale(t->transform(), 1.0f, kBurst)->SetTarget(t->gameObject());
    co_await eng::Wait::Seconds(0.3);
    const eng::Vec3 end = LocalOf(gold ? GoldPos : DiamondPos);
    // The routine walks its own copy, so a change to the member list during a wait cannot upset
    // the loop.
    const std::vector<eng::Ref<eng::Image>> coins = gold ? GoldList : DiamondList;
    for (const auto& coin : coins) {
        if (eng::Image* img = coin.get()) {
            eng::Transform& t = img->transform();
            eng::GameObject* g = img->gameObject();
            eng::Tweens::Kill(g);
            eng::Tweens::LocalMove(t, end, kFlight)->SetEase(eng::Ease::OutQuad)->SetTarget(g);
            eng::Tweens::Scale(t, 0.0f, kFade)->SetEase(eng::Ease::InQuad)->SetTarget(g);
            eng::UiTweens::Fade(*img, 0.0f, kFade)->SetEase(eng::Ease::InQuad)->SetTarget(g);
        }
        co_await eng::Wait::Seconds(kCoinGap);
    }
    (gold ? goldFlying_ : diamondFlying_) = false;
    // If gold ends while diamonds still fly, gold leaves here and the diamond routine does the
    // closing.
    if (goldFlying_ || diamondFlying_) co_return;  // the other kind closes the panel
    if (eng::Text* t = text_money.get()) eng::UiTweens::Fade(*t, 0.0f, kFade);
    eng::Image* bg = Bg.get();
    if (!bg) {
        Finish();
        co_return;
    }
    eng::Ref<UIMoneyPanel> self = this;
    // This fade starts one kCoinGap after the last coin's and lasts as long, so that coin is gone
    // 0.04 seconds before Finish runs. The callback outlives the routine and therefore looks the
    // panel up again.
    eng::UiTweens::Fade(*bg, 0.0f, kFade)->OnComplete([self] {
        if (UIMoneyPanel* p = self.get()) p->Finish();
    });
}

void UIMoneyPanel::Finish() {
    GameMananger* gm = GM();
    if (gm && gm->IsGameOverExit) {
        // Without player data the wave counts as 0, which is below 4 and so never unfolds the box.
        const int wave = gm->playerInfo ? gm->playerInfo->wave : 0;
        const bool milestoneWave = wave == 10 || wave == 20 || wave == 30;
        if (eng::Random::Range(0, 11) > 5 || milestoneWave || wave < 4)
            gm->IsGameOverExit = false;
        else
            EventManager::Broadcast(UIButtonEvent::UnfoldBox);
    }
    Close();
}

// Undoes what waitToFlyEquip leaves behind: a card shrunk to nothing at the bag with a transparent
// light.
void UIMoneyPanel::ObjInit(eng::GameObject& card) {
    card.transform().SetLocalScale(eng::Vec3(1));
    if (eng::GameObject* light = kit::Object(&card, "LightBg"))
        if (auto* img = light->GetComponent<eng::Image>()) img->color = eng::Color{1, 1, 1, 1};
    card.transform().SetLocalPosition(LocalOf(EquipPos));
}

void UIMoneyPanel::AddEquip() {
    // The light spins loop without end, so those of the previous showing have to be stopped by
    // hand.
    for (auto& t : tweens)
        if (eng::Tween* tw = t.get()) tw->Kill(false);
    if (EquipPoolList.empty())
        if (eng::GameObject* pool = EquipPool.get())
            for (int i = 0; i < pool->transform().childCount() && i < 3; ++i)
                EquipPoolList.push_back(pool->transform().GetChild(i)->gameObject());
    GameMananger* gm = GM();
    // The pool holds three cards: more have nowhere to show.
    const int count = std::min(gm ? gm->GiveEquipNum : 0, static_cast<int>(EquipPoolList.size()));
    const eng::Vec3 at = LocalOf(EquipPos);
    for (int i = 0; i < count; ++i) {
        eng::GameObject* card = EquipPoolList[static_cast<size_t>(i)].get();
        if (!card) continue;
        ObjInit(*card);
        if (eng::GameObject* light = kit::Object(card, "LightBg")) {
            light->transform().SetLocalEulerAngles(eng::Vec3(0));
            eng::Tween* spin = eng::Tweens::LocalRotate(light->transform(), eng::Vec3(0, 0, -10), 0.2f);
            spin->SetEase(eng::Ease::Linear)->SetLoops(-1, eng::LoopType::Incremental)->SetTarget(light);
            tweens[static_cast<size_t>(i)] = spin;
        }
        if (eng::GameObject* equip = kit::Object(card, "Equip"))
            if (auto* img = equip->GetComponent<eng::Image>()) {
                const ::EquipData* row = Data::GetEquipData(gm->GetEquipAndLevel[static_cast<size_t>(i)]);
                img->sprite = row ? ResourceMananger::GetEquipSprites(row->EquipName) : "";
                // The size starts from the sprite's native one each time, so the factor does not
                // build up when a card is reused: 100 by 100 becomes 144 by 144.
                if (img->SetNativeSize())
                    eng::RectLayout::SetSize(
                        equip->transform(),
                        eng::RectLayout::LocalRect(equip->transform()).size() * kCardScale);
            }
        eng::Vec3 end = at;
        // Cards sit 150 apart around x = 0: two at −75 and 75, three at −150, 0 and 150. A single
        // card keeps the x of EquipPos.
        if (count == 2) end.x = -75.0f + 150.0f * static_cast<float>(i);
        if (count == 3) end.x = -150.0f + 150.0f * static_cast<float>(i);
        end.z = 0;
        EEndPos[static_cast<size_t>(i)] = end;
    }
    StartRoutine("waitToFlyEquip", waitToFlyEquip(count));
}

// The cards spread out in 0.2 seconds, rest until 0.5, then shrink into the bag together. The
// count is a parameter, so clearing GiveEquipNum midway does not affect the loops.
eng::Routine UIMoneyPanel::waitToFlyEquip(int count) {
    for (int i = 0; i < count; ++i)
        if (eng::GameObject* card = EquipPoolList[static_cast<size_t>(i)].get()) {
            card->SetActive(true);
            eng::Tweens::LocalMove(card->transform(), EEndPos[static_cast<size_t>(i)], 0.2f)->SetTarget(card);
        }
    co_await eng::Wait::Seconds(0.5);
    const eng::Vec3 bag = LocalOf(EquipEndPos);
    for (int i = 0; i < count; ++i) {
        eng::GameObject* card = EquipPoolList[static_cast<size_t>(i)].get();
        if (!card) continue;
        eng::Tweens::Scale(card->transform(), 0.0f, kCardFlight)->SetEase(eng::Ease::InQuad)->SetTarget(card);
        if (eng::GameObject* light = kit::Object(card, "LightBg"))
            if (auto* img = light->GetComponent<eng::Image>()) eng::UiTweens::Fade(*img, 0.0f, kCardFlight);
        eng::Tweens::LocalMove(card->transform(), bag, kCardFlight)->SetTarget(card);
        kit::Play(DBMusic::FlyDing);
    }
    if (GameMananger* gm = GM()) {
        gm->GiveEquipNum = 0;
        gm->EquipIsFull = false;
    }
    // Waiting out the flight makes the event coincide with the cards' arrival.
    co_await eng::Wait::Seconds(kCardFlight);
    EventManager::Broadcast(UIButtonEvent::ShowGetPar_Equip);
}

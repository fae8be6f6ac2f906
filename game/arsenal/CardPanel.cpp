/*
 * Takes a chest whose cards are already granted and plays its reveal: deal, turn, collect, fly to
 * the hub. ShowGranted either starts the chest or queues it; Start and Begin fill a pool of card
 * objects, and ShowCard deals them. Turn counts the opened cards, and the last one arms both the
 * collect button and a timed wait, which lead to CardMove. The last card's Arrive closes the panel
 * and calls OpenShow, which announces a new gun and moves on to the queue. Card k of the pool
 * shows entry k of data, and revealing_, flying_ and holding_ decide what may start when.
 */
#include "game/arsenal/CardPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/RectLayout.h"
#include "game/arsenal/CardDraw.h"
#include "game/core/AudioMananger.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/GuideSteps.h"
#include "game/core/GunType.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/RegistrySprites.h"
#include "game/core/Resource.h"
#include "game/core/ResourceMananger.h"
#include "game/core/SaveManangr.h"
#include "game/core/UIEventListener.h"
#include "game/core/UiMananger.h"
#include "game/core/services/CoreServices.h"
#include "game/core/services/GuideLinks.h"
#include "game/core/services/HubLinks.h"

EW_COMPONENT(CardPanel);

namespace {
using kit::Play;
using Kind = ClassEnum::AwaredType;
using kit::Part;
using kit::Show;
// Seconds before the first card and between cards; each move takes 0.2 s, so a card sets off while
// the one before it is still moving.
constexpr float kDealGap = 0.1f;
// Seconds from the last card lying face up until the cards collect themselves.
constexpr float kAutoCollect = 2;
constexpr int kPerRow = 4;
// The card icon's box: square for most kinds, two by one for a gun, within the 180-wide card.
const eng::Vec2 kIconBox(100, 100), kGunBox(160, 80);

// The names double as child object names: Begin looks up a card's particle effect under the name
// of its kind, so a changed string here also loses that effect.
const char* KindName(Kind k) {
    switch (k) {
        case Kind::Weapon:
            return "Weapon";
        case Kind::Equip:
            return "Equip";
        case Kind::Diamond:
            return "Diamond";
        case Kind::Gold:
            return "Gold";
    }
    return "";
}
// The first entry of the kind wins. With no entry, or no Resource, the miss is logged and the
// empty name goes on to the image, so the reveal still runs.
std::string CardBack(Kind k) {
    if (Resource* r = Resource::Get())
        for (const CardSprite& c : r->cardSprites)
            if (c.awaredType == k) return c.sprite;
    eng::Log::Error(std::string("未包含此sprite => cardSprites ") + KindName(k));
    return "";
}
std::string ColdDia(int index) {
    Resource* r = Resource::Get();
    // An empty list stands in when there is no Resource, so the lookup has a list to refer to.
    // Info uses index 0 for gold and 1 for diamonds.
    static const std::vector<std::string> none;
    return RegistrySprites::At(r ? r->ColdDiaSprites : none, index, "ColdDiaSprites");
}
}  // namespace

void CardPanel::Fields(eng::FieldList<CardPanel>& f) {
    f.Add("Con", &CardPanel::Con)
        .Add("CloseBtn", &CardPanel::CloseBtn)
        .Add("_text_con", &CardPanel::_text_con)
        .Add("_text", &CardPanel::_text);
}

// ---------------------------------------------------------------- card face

std::string CardPanel::CardData::ParseEquipName(const std::string& name) {
    if (MyGame::Language != "CH") return name;
    static const std::pair<const char*, const char*> words[] = {{"Hp", "头盔"},   {"Power", "弹药"},
                                                                {"Crit", "瞄准"}, {"Clip", "弹夹"},
                                                                {"Gold", "徽章"}, {"Dodge", "军靴"}};
    // The tier digit is dropped: "Hp1" to "Hp4" all give the same word. A name outside these 24
    // combinations, such as "Hp5", comes back unchanged.
    for (const auto& [kind, word] : words)
        for (char tier = '1'; tier <= '4'; ++tier)
            if (name == std::string(kind) + tier) return word;
    return name;
}

// Card objects are reused from reveal to reveal, so each part is written again, even when there is
// nothing to show: a missing table row leaves picture and label empty instead of keeping the last
// card's.
void CardPanel::CardData::Info(const CardTypeData& card) {
    cardTypeData = card;
    isopencard = false;
    eng::Image* i = icon.get();
    if (i) {
        // Undoes the gun shape a previous reveal may have left. The 100 box at scale 1.44 is drawn
        // 144 wide; a gun goes back to scale 1 because 160 times 1.44 would be 230, wider than the
        // card.
        i->transform().SetLocalScale(eng::Vec3(1.44f));
        eng::RectLayout::SetSize(i->transform(), kIconBox);
    }
    RegistrySprites::Put(bg.get(), CardBack(card.awaredType));
    std::string label;
    std::string picture;
    switch (card.awaredType) {
        case Kind::Weapon:
            if (auto row = Data::GetGunData(card.id)) {
                picture = ResourceMananger::GetWeaponIconSprite(row->gunType);
                label = GunTypeName(row->gunType);
            }
            // Gun pictures are twice as wide as high: drawn at that shape, inside the card.
            if (i) {
                i->transform().SetLocalScale(eng::Vec3(1));
                eng::RectLayout::SetSize(i->transform(), kGunBox);
            }
            break;
        case Kind::Equip:
            if (const EquipData* row = Data::GetEquipData(card.id)) {
                picture = ResourceMananger::GetEquipSprites(row->EquipName);
                label = ParseEquipName(row->EquipName);
            } else {
                eng::Log::Error("CardPanel: no equipment row " + std::to_string(card.id));
            }
            break;
        case Kind::Diamond:
            picture = ColdDia(1);
            label = MyGame::GetStrLanguage(STR::DIAMONDS);
            break;
        case Kind::Gold:
            picture = ColdDia(0);
            label = MyGame::GetStrLanguage(STR::COIN);
            break;
    }
    RegistrySprites::Put(i, picture);
    if (eng::Text* t = name.get()) t->text = label;
    if (eng::Text* t = count.get())
        t->text = (card.awaredType == Kind::Weapon ? "  " : "") + std::to_string(card.count);
    Show(fragment, card.awaredType == Kind::Weapon);
}

// ---------------------------------------------------------------- life cycle

void CardPanel::OnCreate() {
    UIType = ClassEnum::UIType::CardShowPanel;
}

void CardPanel::OnEnable() {
    ::PlayerInfo& p = SaveManangr::Get()->PlayerInfo();
    // The hint shows once per player: it needs wave 3 and the flag still down, and the flag goes
    // up as the text is set, so the next enabling hides it.
    const bool hint = !p.isShowBox && p.wave == 3;
    if (hint) {
        if (eng::Text* t = _text.get()) t->text = MyGame::GetStrLanguage(STR::OpenClick);
        p.isShowBox = true;
    }
    Show(_text_con, hint);
}

// Drops the tap handlers while the panel is hidden; Begin hooks up the cards it uses again through
// AddEvent.
void CardPanel::OnDisable() {
    for (CardData& c : cardDatas)
        if (eng::Image* b = c.bg.get()) UIEventListener::Get(b->gameObject())->Clear();
}

// One-time setup, run by Start until it succeeds. OPEN is set only on the last line, so a grid
// without a template leaves it false and the next chest tries again.
void CardPanel::MStart() {
    eng::GameObject* con = Con.get();
    if (!con || con->transform().childCount() == 0) {
        eng::Log::Error("CardPanel: the grid has no template card");
        return;
    }
    // Only the grid's spacing is used; the cards are placed by the deal.
    gridLayout = con->GetComponent<eng::GridLayoutGroup>();
    if (eng::GridLayoutGroup* g = gridLayout.get()) g->SetEnabled(false);
    eng::Transform& tpl = *con->transform().GetChild(0);
    templateCard = tpl.gameObject();
    if (const eng::RectData* r = tpl.rect()) {
        width = r->sizeDelta.x;
        higth = r->sizeDelta.y;
    }
    // The template's place is the first cell of the deal. It must be read before the first Begin,
    // which moves this same object to the centre as card 0 of the pool.
    Tx = tpl.localPosition().x;
    Ty = tpl.localPosition().y;
    if (eng::Transform* fx = transform().Find("Effects"))
        Effects = fx->gameObject()->GetComponent<eng::ParticleSystem>();
    kit::Wire(kit::Of(CloseBtn), this, kit::Tap::Guarded, [this] { ClosePanel(); });
    cardDatas.push_back(GetCardData(tpl));
    PlayerInfo = &SaveManangr::Get()->PlayerInfo();
    OPEN = true;
}

// Collects the parts of one card by child name. par and moveRoot stay null here because they
// depend on the kind, which Begin knows.
CardPanel::CardData CardPanel::GetCardData(eng::Transform& card) {
    CardData d;
    d.obj = card.gameObject();
    d.bg = Part<eng::Image>(card, "Bg");
    d.icon = Part<eng::Image>(card, "Icon");
    d.fragment = Part<eng::GameObject>(card, "Fragment");
    d.name = Part<eng::Text>(card, "Name");
    d.count = Part<eng::Text>(card, "Count");
    d.mask = Part<eng::GameObject>(card, "Mask");
    return d;
}

void CardPanel::AddEvent(size_t index) {
    eng::Image* b = cardDatas[index].bg.get();
    if (!b) return;
    UIEventListener* l = UIEventListener::Get(b->gameObject());
    // A pooled card is hooked up again for each reveal; without the clear its handlers would pile
    // up. The handler keeps the index and not a pointer, since a growing cardDatas can move its
    // elements.
    l->Clear();
    l->OnClick += [this, index](eng::GameObject*) { Turn(index); };
}

// ---------------------------------------------------------------- opening

void CardPanel::CardInfo(int ID, int rate) {
    ShowGranted(CoreServices::Arsenal().GrantChest(ID, rate));
}

void CardPanel::ParadropCardInfo(int /*ID*/) {
    ShowGranted(CoreServices::Arsenal().GrantAirdrop());
}

void CardPanel::ShowGranted(GrantedChest chest) {
    if (chest.empty()) {
        eng::Log::Error("CardPanel: a chest with no cards; nothing to show");
        // An empty chest closes the panel only when no reveal is running; otherwise it would cut
        // off the cards on screen.
        if (!revealing_) Close();
        return;
    }
    if (revealing_ || Held()) {
        // Chests queue in order of arrival and are taken from the front by NextWaiting.
        waiting_.push_back(std::move(chest));
        return;
    }
    Start(std::move(chest));
}

// Not a plain getter: it lowers holding_ once the pop-up is gone or inactive, so a call can
// release the queue.
bool CardPanel::Held() {
    if (!holding_) return false;
    // A pop-up hidden without its close (the panel manager's hide) holds nothing back.
    UiBasic* newGun = UiMananger::Get()->GetUibasic(ClassEnum::UIType::UiNewEquip);
    holding_ = newGun && newGun->gameObject()->activeInHierarchy();
    return holding_;
}

void CardPanel::Start(GrantedChest chest) {
    // The first chest sets up the panel. If that fails, revealing_ has not been raised yet, so
    // later chests are not stuck behind this one.
    if (!OPEN) MStart();
    if (!OPEN) return;  // the cards are granted; only their showing is lost
    if (GameMananger* gm = GameMananger::_instance.get())
        gm->_isOpenBox = false;  // the chest slots' open lock
    // Kept until OpenShow, which announces the gun only after the cards have landed.
    newGun_ = chest.newGun;
    Begin(std::move(chest.cards));
}

void CardPanel::Begin(std::vector<CardTypeData> cards) {
    // Raised first, so that a chest arriving from here on is queued and cannot replace the cards
    // being dealt.
    revealing_ = true;
    flying_ = false;
    Show(CloseBtn, false);
    Play(DBMusic::BoxOpen);
    if (eng::ParticleSystem* fx = Effects.get()) fx->Play();
    count = 0;
    data = std::move(cards);
    IHubPanel* hub = IHubPanel::Live();
    eng::GameObject* con = Con.get();
    for (size_t k = 0; k < data.size(); ++k) {
        // The pool grows to the largest chest shown so far and never shrinks: after a chest of 6,
        // one of 8 adds two copies of the template.
        if (k >= cardDatas.size()) {
            eng::GameObject* copy = eng::Instantiate(templateCard.get(), con);
            if (!copy) break;
            cardDatas.push_back(GetCardData(copy->transform()));
        }
        // Taken only after the pool has grown, because push_back can move the elements and leave
        // an earlier reference dangling.
        CardData& c = cardDatas[k];
        c.Info(data[k]);
        c.IsClose = false;
        AddEvent(k);
        eng::Transform* root = hub ? hub->GetAwaredRoot(data[k].awaredType) : nullptr;
        c.moveRoot = root ? root->gameObject() : nullptr;
        eng::GameObject* card = c.obj.get();
        if (!card) continue;
        eng::Transform* fx = card->transform().Find(KindName(data[k].awaredType));
        c.par = fx ? fx->gameObject()->GetComponent<eng::ParticleSystem>() : nullptr;
        // Scale 0 at the grid's centre keeps the card invisible although it is active; ShowCard
        // then grows it and slides it to its cell.
        card->transform().SetLocalScale(eng::Vec3(0));
        card->transform().SetLocalPosition(eng::Vec3(0));
        // Info has already filled in the face, so the back must cover it before the card becomes
        // active.
        Show(c.mask, true);
        card->SetActive(true);
    }
    // Cards left from a larger chest are hidden: 3 cards after a reveal of 8 turn off pool entries
    // 3 to 7.
    for (size_t k = data.size(); k < cardDatas.size(); ++k) Show(cardDatas[k].obj, false);
    // Ends a deal that may still be running, so that two routines never move the same cards.
    StopRoutine("ShowCard");
    StartRoutine("ShowCard", ShowCard());
}

eng::Routine CardPanel::ShowCard() {
    const eng::Vec2 spacing = gridLayout ? gridLayout->spacing : eng::Vec2(0);
    int x = 0, y = 0;
    bool wrap = false;
    co_await eng::Wait::Seconds(kDealGap);
    for (size_t l = 0; l < data.size() && l < cardDatas.size(); ++l) {
        // The wrap is noted on the fourth card but applied on the fifth, as the fourth still
        // belongs to the old row. Index 3 lands at x 3, y 0; index 4 at x 0, y 1; index 5 at x 1,
        // y 1.
        if (wrap) {
            x = 0;
            y += 1;
            wrap = false;
        }
        if ((l + 1) % kPerRow == 0) wrap = true;
        if (eng::GameObject* card = cardDatas[l].obj.get()) {
            eng::Transform& t = card->transform();
            eng::Tweens::Scale(t, 1.0f, 0.1f)->SetEase(eng::Ease::Linear)->SetTarget(card);
            // Columns step right from the template's place by card width plus spacing, and rows
            // step down, hence the minus. With a width of 180 and a spacing of 20, column 2 lies
            // 400 to the right of Tx.
            const eng::Vec3 to(Tx + (spacing.x + width) * static_cast<float>(x),
                               Ty - (spacing.y + higth) * static_cast<float>(y), 0);
            eng::Tweens::LocalMove(t, to, 0.2f)->SetTarget(card);
        }
        x += 1;
        co_await eng::Wait::Seconds(kDealGap);
    }
}

// ---------------------------------------------------------------- turning

void CardPanel::Turn(size_t index) {
    // The pool can be longer than the reveal, so the index is checked against both lists.
    if (index >= cardDatas.size() || index >= data.size()) return;
    CardData& c = cardDatas[index];
    eng::GameObject* card = c.obj.get();
    // A card counts once: isopencard goes up on the first tap and a second tap ends here. Once the
    // cards fly, taps are ignored too.
    if (c.isopencard || !card || flying_) return;
    c.isopencard = true;
    // The guide's open-the-crate step is done with the first card turned.
    if (IGuideStep* guide = IGuideStep::Live();
        guide && GuideSteps::Is(guide->NovId(), GuideSteps::kOpenCrate))
        guide->NovExit();
    // Counted at the tap, not at the end of the flip; the callback below and CardMove compare it
    // with the number of cards.
    count += 1;
    switch (c.cardTypeData.awaredType) {
        case Kind::Gold:
            Play(DBMusic::level2card);
            break;
        case Kind::Diamond:
            Play(DBMusic::level3card);
            break;
        default:
            Play(DBMusic::OpenCard);
            break;
    }
    if (eng::ParticleSystem* fx = c.par.get()) fx->Play();
    eng::Transform& t = card->transform();
    eng::Sequence* seq = eng::Tweens::NewSequence();
    // The card turns edge-on in 0.1 s, loses its back at the moment neither side can be seen, then
    // turns flat again in another 0.1 s.
    seq->Append(eng::Tweens::LocalRotate(t, eng::Vec3(0, 90, 0), 0.1f)->SetEase(eng::Ease::Linear));
    seq->AppendCallback([this, index] { Show(cardDatas[index].mask, false); });
    seq->Append(eng::Tweens::LocalRotate(t, eng::Vec3(0), 0.1f)->SetEase(eng::Ease::Linear));
    seq->AppendCallback([this, index] {
        if (count < static_cast<int>(data.size())) {
            Show(CloseBtn, false);
            return;
        }
        if (eng::ParticleSystem* fx = cardDatas[index].par.get()) fx->Stop();
        Show(CloseBtn, true);
        // If the last two cards are tapped within one flip, both callbacks find the full count.
        // Killing the earlier wait leaves one, which runs from the later flip.
        if (eng::Tween* w = _closeTween.get()) w->Kill();
        eng::Tween* wait = eng::Tweens::DelayedCall(kAutoCollect, [this] { CardMove(); });
        wait->SetTarget(this);
        _closeTween = wait;
    });
    seq->SetTarget(card);
}

void CardPanel::ClosePanel() {
    if (eng::Tween* w = _closeTween.get()) w->Kill();
    _closeTween = nullptr;
    Show(CloseBtn, false);
    CardMove();
}

// ---------------------------------------------------------------- fly-out and grant

void CardPanel::CardMove() {
    // Only once per reveal: the collect tap and the 2 s wait both lead here.
    if (flying_ || !revealing_ || count < static_cast<int>(data.size())) return;
    // Set before the rest, so that further taps and the other way in are turned away while the
    // cards fly.
    flying_ = true;
    if (eng::Tween* w = _closeTween.get()) w->Kill();
    _closeTween = nullptr;
    Show(CloseBtn, false);
    // Worked out once here, for Arrive's two broadcasts and for the hub call in OpenShow.
    hasEquip_ = hasWeapon_ = false;
    for (const CardTypeData& c : data) {
        hasEquip_ = hasEquip_ || c.awaredType == Kind::Equip;
        hasWeapon_ = hasWeapon_ || c.awaredType == Kind::Weapon;
    }
    const size_t n = std::min(data.size(), cardDatas.size());
    // The flights start together and last equally long (0.2 + 0.5 + 0.1 = 0.8 s), so one card can
    // end the reveal for all. With 6 cards that is index 5; the other five only play their sound.
    if (n > 0) cardDatas[n - 1].IsClose = true;
    for (size_t k = 0; k < n; ++k) {
        eng::GameObject* card = cardDatas[k].obj.get();
        if (!card) continue;
        eng::Transform& t = card->transform();
        eng::GameObject* root = cardDatas[k].moveRoot.get();
        // A hub with no place for the kind: the card flies to the panel's middle.
        const eng::Vec3 to = root ? root->transform().position() : transform().position();
        eng::Sequence* seq = eng::Tweens::NewSequence();
        seq->Append(eng::Tweens::Scale(t, 1.0f / 3.0f, 0.2f)->SetEase(eng::Ease::Linear));
        seq->Append(eng::Tweens::Jump(t, to, 10, 1, 0.5f)->SetEase(eng::Ease::Linear));
        seq->Append(eng::Tweens::Scale(t, 0.0f, 0.1f));
        // The index is checked again in Arrive, where only the card marked IsClose goes beyond the
        // sound.
        seq->AppendCallback([this, k] { Arrive(k); });
        seq->SetTarget(card);
    }
}

void CardPanel::Arrive(size_t index) {
    Play(DBMusic::Buy);
    if (index >= cardDatas.size() || !cardDatas[index].IsClose) return;
    if (hasEquip_) EventManager::Broadcast(UIButtonEvent::ShowGetPar_Equip);
    if (hasWeapon_) EventManager::Broadcast(UIButtonEvent::ShowGetPar_Gun);
    // Must come before OpenShow, which may open this same panel for the next chest; closing
    // afterwards would shut that chest's reveal.
    Close();
    OpenShow();
}

void CardPanel::OpenShow() {
    if (!revealing_) return;
    // The cards were granted when they were drawn; the hub now shows them.
    UiBasic* newGun = nullptr;
    // newGun stays null when there is no new gun or its pop-up did not show, and then the queue
    // has nothing to wait for.
    if (newGun_ != 0 && INewItemPanel::Show(newGun_, ClassEnum::TxAwaredType::Gun))
        newGun = UiMananger::Get()->GetUibasic(ClassEnum::UIType::UiNewEquip);
    if (GameMananger* gm = GameMananger::_instance.get()) gm->ShowCardGrants(hasWeapon_, hasEquip_);
    // Lowered before the queue is tried, since NextWaiting refuses while a reveal is on.
    revealing_ = false;
    flying_ = false;
    if (!newGun || waiting_.empty()) return NextWaiting();
    // The next chest waits for the new gun's pop-up: one pop-up at a time.
    holding_ = true;
    // The handler sits with the pop-up and may run after this panel is gone, so it holds a Ref and
    // checks it instead of capturing this.
    eng::Ref<CardPanel> self(this);
    newGun->GetcloseInserEvent([self] {
        if (CardPanel* p = self.get()) {
            // Lowered by hand first: the pop-up may still be active while it reports its close,
            // and Held would then keep the queue back.
            p->holding_ = false;
            p->NextWaiting();
        }
    });
}

void CardPanel::Finish() {
    revealing_ = false;
    flying_ = false;
    NextWaiting();
}

void CardPanel::NextWaiting() {
    if (revealing_ || Held() || waiting_.empty()) return;
    // Taken off the queue before the panel opens, so that nothing set off by the opening can start
    // the same chest twice.
    GrantedChest next = std::move(waiting_.front());
    waiting_.pop_front();
    // Arrive closed the panel after the last reveal, so it is opened again before the deal. One
    // chest starts per call; the next follows from that chest's own OpenShow.
    UiMananger::Get()->OpenUi(ClassEnum::UIType::CardShowPanel);
    Start(std::move(next));
}

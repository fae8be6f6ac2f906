#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerInfo.h"
#include "game/core/UiBasic.h"
#include "game/core/services/ArsenalLinks.h"
#include "game/core/services/ChestLinks.h"

// The one panel that shows every chest of the game (panel type CardShowPanel):
// it deals the chest's cards face down four to a row, lets the player turn
// each over and flies them to the hub's place for their kind. The cards were
// granted when they were drawn (ChestGrant); a chest that arrives while a
// reveal runs waits for it.
class CardPanel : public UiBasic, public IChestReveal {
public:
    using CardTypeData = ::CardTypeData;

    // The view of one card object of the pool.
    struct CardData {
        eng::Ref<eng::Image> bg;  // also the tap target
        eng::Ref<eng::Image> icon;
        eng::Ref<eng::GameObject> fragment;
        eng::Ref<eng::Text> name;
        eng::Ref<eng::Text> count;
        eng::Ref<eng::GameObject> mask;  // the card's back
        eng::Ref<eng::GameObject> obj;
        eng::Ref<eng::GameObject> moveRoot;  // where it flies; null flies to the panel's middle
        bool IsClose = false;
        eng::Ref<eng::ParticleSystem> par;
        CardTypeData cardTypeData;
        bool isopencard = false;

        // Shows the card's face.
        void Info(const CardTypeData& card);
        // The equipment name shown on a card: the kind's word in Chinese.
        static std::string ParseEquipName(const std::string& name);
    };

    // ---- scene fields ----
    eng::Ref<eng::GameObject> Con;  // the grid; its first child is the template card
    eng::Ref<eng::Image> CloseBtn;  // the collect button
    eng::Ref<eng::GameObject> _text_con;
    eng::Ref<eng::Text> _text;
    static void Fields(eng::FieldList<CardPanel>& f);

    // ---- code fields ----
    eng::Ref<eng::GameObject> templateCard;
    std::vector<CardData> cardDatas;
    std::vector<CardTypeData> data;  // the cards of the reveal, in draw order
    eng::Ref<eng::GridLayoutGroup> gridLayout;
    eng::Ref<eng::ParticleSystem> Effects;
    eng::Ref<eng::Tween> _closeTween;
    ::PlayerInfo* PlayerInfo = nullptr;
    float width = 0, higth = 0;
    float Tx = 0, Ty = 0;
    int count = 0;  // cards turned in this reveal
    bool OPEN = false;

    // ---- IChestReveal ----
    void CardInfo(int ID, int rate) override;
    void ParadropCardInfo(int ID) override;
    void ShowGranted(GrantedChest chest) override;

    // The collect button.
    void ClosePanel();
    // Every card of the reveal flies to its place at once.
    void CardMove();
    // The new-gun display and the grants.
    void OpenShow();
    // A tap on card `index` of the pool.
    void Turn(size_t index);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // A reveal is on (from the deal to the hub's redraw), or a chest waits for one.
    bool Revealing() const override { return revealing_ || !waiting_.empty(); }
    // Chests waiting for the reveal on screen.
    size_t Waiting() const { return waiting_.size(); }

private:
    void Start(GrantedChest chest);
    void MStart();
    CardData GetCardData(eng::Transform& card);
    void AddEvent(size_t index);
    void Begin(std::vector<CardTypeData> cards);
    eng::Routine ShowCard();
    void Arrive(size_t index);
    void Finish();
    void NextWaiting();
    bool Held();

    std::deque<GrantedChest> waiting_;
    int newGun_ = 0;  // the new gun the reveal on screen announces at its end
    bool revealing_ = false;
    bool holding_ = false;  // the next chest waits for the new gun's pop-up to close
    bool flying_ = false;
    bool hasEquip_ = false, hasWeapon_ = false;
};

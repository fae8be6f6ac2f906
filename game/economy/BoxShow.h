#pragma once
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"

class BoxObj;

// The won-chest panel (panel type Box): after a won battle it draws the
// chest's level, shows it and flies it to the first free hub slot; with every
// slot taken it offers to open it at once for a rewarded video (ad code 14).
class BoxShow : public UiBasic {
public:
    static constexpr int kVideoCode = 14;

    eng::Ref<eng::Image> box, m_box, light;
    eng::Ref<eng::GameObject> openboxPanel;
    eng::Ref<eng::Text> diacount;
    eng::Ref<eng::GameObject> OpenText, No, Yes;
    eng::Ref<eng::Image> AD, DIM;
    static void Fields(eng::FieldList<BoxShow>& f);

    int ThisId = 0;

    // The level a draw value 0..99 gives: 3 up to 10, 2 up to 30, else 1.
    static int LevelOf(int a);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void WaitInfo() override;
    void RemoveEeve() override;
    void OpenBoxInfo(int level);
    // The video's pay-out: the chest opens in the card reveal.
    void OpenBox();
    void OnNo();
    void OnYes();

private:
    void AfterGrow();
    void AfterFade();
    BoxObj* FreeSlot() const;
    VideoOffer open_{kVideoCode, false};
};

#pragma once
#include <ctime>
#include <string>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/UIButtonEvent.h"
#include "game/core/VideoOffer.h"
#include "game/core/services/ChestLinks.h"
#include "game/core/services/HubLinks.h"

// One of the hub's three chest slots. A chest placed in it counts down its
// opening time on the wall clock; a video takes minutes off (ad code 100, 200
// or 300 by the slot's name), diamonds open it at once, and a chest whose time
// is up opens for free. Opening flies the chest to the middle of the hub and
// starts the card reveal. The countdown is written back to the slot's save
// record on pause, quit and when the hub goes, with the moment it held.
class BoxObj : public eng::Behaviour, public IChestSlot {
public:
    // ---- scene field ----
    eng::Ref<eng::GameObject> _Mask;  // blocks taps while the chest opens
    static void Fields(eng::FieldList<BoxObj>& f) { f.Add("_Mask", &BoxObj::_Mask); }

    // ---- parts found at set-up ----
    eng::Ref<eng::GameObject> dataCon, openText, openButton, adbutton, diamondButton, obj;
    eng::Ref<eng::Image> icon, Mbox, bg, BG;
    eng::Ref<eng::Slider> Slider;
    eng::Ref<eng::Text> sliderText, diamindCountText, adText;
    eng::Ref<eng::CanvasGroup> Group;

    // ---- state ----
    int ID = 0;  // chest level; 0 is an empty slot
    int diam = 0;
    std::time_t startime = 0;
    float Min = 0, Mxmin = 0, secondsTime = 0;
    int inedx = 0;  // slot number 1..3 in the save
    bool Isbuy = false;
    UIButtonEvent m_uIButtonEvent = UIButtonEvent::Not;
    int name = 0;  // the slot's ad code
    bool isOpen = false;
    eng::Ref<eng::Tween> TimeTween;

    // Keeps the hub and sets the slot up.
    void Info(IHubPanel* hub);
    // Places chest `id` with `min` minutes and `SecondsTime` seconds left in
    // slot `index`; with the record's time of writing it catches up from it.
    void Inatance(int id, float min, int index, float SecondsTime, const std::string& EndTime = "");
    void CutBox(bool Isopen) override;
    void SynBoxData() override;
    static float GetOpenTime(int id);

    void ReduceBoxTime();
    void MinusTime(float t);
    void SetDiam();
    // Grants the chest and clears its record, then flies it to the middle and
    // reveals it; false (nothing granted, nothing cleared) without a chest row.
    bool Open();
    void CutBoxState();

    // The slot's buttons, as their taps run them.
    void OnOpenButton();
    void OnAdButton();
    void OnDiamondButton();
    void OnBg();

    std::string TimeText() const;
    float Progress() const;

    void OnUpdate() override;
    void OnDestroy() override;

private:
    void M_Start();
    void Countdown();
    void Redraw();
    bool Ready() const { return Min <= 0 && secondsTime <= 0; }
    void AfterFlight();

    IHubPanel* Hub() const;
    eng::Ref<eng::Behaviour> hub_;  // the hub handed in by Info
    bool started_ = false;
    GrantedChest pending_;          // granted as the opening began; shown once the chest has flown
    VideoOffer speedUp_{0, false};  // the slot's own code once started
};

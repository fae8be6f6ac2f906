#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arsenal/EquipBoard.h"
#include "game/core/UiBasic.h"

class GridItem;
class GridPoolItem;

// The screen of the equipment board: five equipped slots, the bag of 19 with
// the trash, six bonus totals, the drag icon, the merge halves and particles,
// the item tooltip, the destroy confirmation, the hint shown until the first
// tooltip, and the four-step bag tutorial. The slots hold the item logic
// (through the board); the panel builds the views from the save record and
// reacts to what the slots broadcast. Closing destroys it, so every opening
// builds it afresh.
class UIEquipPanel : public UiBasic {
public:
    static constexpr int kRows = 6;
    static constexpr int kTutorialPages = 4;

    // ---- scene fields ----
    eng::Ref<eng::Image> Bg;  // catches touches only while the tutorial runs
    eng::Ref<eng::GameObject> InfoPool, MainGridPool, GridPool, NewTutorial;
    eng::Ref<eng::Image> image_CloneIcon, Image_Left, Image_Right;
    eng::Ref<eng::ParticleSystem> SellPar;
    std::vector<eng::Ref<eng::ParticleSystem>> ComposePar;  // one per result tier
    std::vector<eng::Ref<eng::Image>> fingerImages;         // one per tutorial step
    std::vector<std::string> sprites;                       // the kind icons, by kind
    eng::Ref<eng::GameObject> EquipProp;
    eng::Ref<eng::Image> EquipIcon, PropTp;
    eng::Ref<eng::Text> EquipName, EquipLv, PropName, PropValue;
    eng::Ref<eng::GameObject> StarGrid;
    eng::Ref<eng::GameObject> DestroyCheck, SureDestroy, CancelDestroy;
    eng::Ref<eng::GameObject> _equipHitText;
    eng::Ref<eng::GameObject> btn_Close;  // posts OutCloseEquipPanel, as the hub's tabs do

    static void Fields(eng::FieldList<UIEquipPanel>& f);

    // ---- code fields ----
    std::vector<eng::Vec3> StartPos, EndPos;
    std::vector<eng::Ref<eng::Text>> InfoTextList;
    std::vector<eng::Ref<eng::GameObject>> MainGridPoolList, GridPoolList, TutorialList;
    ::PlayerInfo* playerInfo = nullptr;
    std::vector<eng::Ref<eng::Image>> leftimages, rightimages;
    eng::Color color_Green{95 / 255.0f, 187 / 255.0f, 50 / 255.0f, 1};
    bool _isEquiped = false;
    eng::Ref<GridPoolItem> _DestroyItem;
    eng::Ref<eng::Tween> Tween1, Tween2;
    std::array<float, kRows> Porp{};
    eng::Ref<eng::Tween> tween_Move;
    std::array<eng::Ref<eng::Tween>, kRows> tweens;

    void OnStart() override;
    void OnDestroy() override;
    void Close() override;
    void Info() override;
    void AddEeve() override;
    void RemoveEeve() override;

    // The rules of this opening's board (null before the panel is built).
    EquipBoard* Board() const { return board_.get(); }

    void AddItem();
    void ResetGold();
    void SetItemInfo(GridPoolItem& slot, int index, bool equipped);
    void ShowEquipAdd(bool outUse);
    void DoColorChange(int row);
    void SetIconSprite(const std::string& sprite);
    void SetIconClonePos();
    void CloseIconSprite();
    void SetLeftRight(const std::string& left, const std::string& right, eng::Vec3 at);
    void ShowParticle(int index, eng::Vec3 at);
    void ComputeStep(bool Open);
    void ShowSellPar();
    void ShowEquipProp(bool isshow, int id, int level);
    void ShowEquipCheck(GridPoolItem* slot, bool isEquiped);
    void SureDestroyClick();
    void CancelDestroyClick();
    // The first tooltip of the player's life retires the hint for good.
    void RetireHint();

    // The name shown for an EquipName: its Chinese name when the language is "CH".
    static std::string ParseEquipName(const std::string& name);
    // The bonus name of a kind; "" for any other value.
    static std::string ParsePropName(int kind);
    // The total row an EquipName counts towards (0 hp, 1 crit, 2 clip, 3 damage, 4 gold, 5 dodge); −1 for
    // none.
    static int RowOf(const std::string& equipName);
    // "+3.5%": a bonus as the tooltip writes it (a plain number, up to 7 significant digits).
    static std::string PlainPercent(float value);

private:
    void StartHint();
    void Collect();
    GridItem* MakeView(eng::GameObject& slot);
    eng::Image* Half(std::vector<eng::Ref<eng::Image>>& pool, eng::Image* templ);
    void PlayHalf(eng::Image& half, const std::string& sprite, eng::Vec3 at, float dx);
    void StartTutorialIfAble();
    void CatchTouches(bool on);
    eng::Routine waitToSetTween(int i);
    void StopFinger();

    std::unique_ptr<EquipBoard> board_;
};

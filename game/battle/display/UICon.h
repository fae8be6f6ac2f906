#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Camera.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleSeams.h"
#include "game/core/ClassEnum.h"
#include "game/core/UiBasic.h"

class TextMove;
class GridPanel;
class CdTime;
struct SceneData;

class PlayerInfo;

// The battle display: health, ammunition, crosshair, the target's health
// bar, screen flashes and the reload, swap and settings buttons. One lives in
// every battle scene and publishes itself in instance.
class UICon : public UiBasic {
public:
    static eng::Ref<UICon> instance;
    static UICon* Instance() { return instance.get(); }

    void OnCreate() override;
    void OnStart() override;
    void RemoveEeve() override;
    static void Fields(eng::FieldList<UICon>& f);

    void GetEquipInfo();
    void HeroResetUiShow();
    void ShowPalyerHp(float hp, float ration);
    void ShowReduceText(int damage);
    eng::Text* NewMoveText(int damage);
    void PlayerHit();
    void ShowHpTip(float a);
    void UpDataBulletCount(int remine, int all);
    void SightBeadBig(const std::any& = {});
    void TouchUp(const std::any& = {});
    void TouchDown(const std::any& = {});
    void OpenHitNpcSinght(bool isopen);
    void OpenHitNpcSinght();
    void KillNpcImageCutRed(bool isRed);
    void CloseHitNpcSinght();
    void sightBeadImageMovez() {}
    void CloseHitNpcKillNpc();
    void HpShow(INpcTarget* npcBasic, float dir, bool Islower, bool IsShow);
    eng::Vec3 SliderUpdateReset(INpcTarget* npcBasic, eng::GameObject* target, bool Islower, float Y);
    void Openflicker();
    void HitSpnieShow();
    void HitSpnieShow2();
    void ShowSniperImage(bool isOpen);
    eng::GameObject* GetShootRect() const { return ShootRect.get(); }
    // Hero mode skill display refresh (the Hero display fills it in).
    void ResetSkillUiShow();  // the Hero part, in hero/HeroBattleDisplay.cpp

    // ---- the level: opening, enemy counter and pointer, gold and award
    // counters, medals, floating numbers and the kill feed ----
    void OnFixedUpdate() override;
    void PopPanel();
    void SetEmemyText(int max, int min);
    void NpcPointTo();
    void ShowGoldWaveAwared(int count);
    void ResetAward();
    void MedalSequenceTween(bool isHeadShot);
    void HpMove(float damage, eng::Vec3 pos, bool isGold, bool ishead);
    void TestShowKillMsg(bool isHead);
    void ShowKillMsg(const std::string& playerName, const std::string& enemyName, bool isHeadShot);
    // The cooldown badges: an elite's charge timer and position, each frame
    // while it charges (rocket carriers on HuoJianTime, other elites on
    // SpinCdTime); an elite's death hides both.
    void SpineTime(float time, eng::Vec3 vector3);
    void HuoJianPaoTime(float time, eng::Vec3 vector3);
    void CloseTime();
    // The Hero award: 10 a kill and 10 more a head shot, 30 % more with the
    // Gold skill, in whole numbers.
    static int AwardSum(const ClassEnum::GameData& d, bool goldSkill);
    // The pointer's angle in degrees towards (px, py) from the arrow at (x0, y0).
    static float PointerAngle(float px, float py, float x0, float y0);
    // The local x that puts the level banner just past the canvas's right
    // edge (right) or just before its left edge.
    static float BannerOffCanvasX(const eng::Transform& banner, bool right);
    // The numbers the gold and award counters show.
    int goldShown() const { return goldShown_; }
    int goldDisplayed() const { return goldDisplayed_; }
    int awardShown() const { return awardShown_; }

    // The bar scale for an aim-over at this distance.
    static float BarScale(float dir);
    // The ammunition text.
    static std::string BulletText(int remine, int all);

    // ---- fields (editor references come from the battle display prefab) ----
    PlayerInfo* playerInfo = nullptr;
    eng::Ref<eng::GameObject> btn_Huandan;
    eng::Ref<eng::GameObject> btn_SwappedGuns;
    eng::Ref<eng::GameObject> medalShow;
    eng::Ref<eng::GameObject> _GoldWaveTran;
    eng::Ref<eng::GameObject> _specailWaveg_obj;
    eng::Ref<eng::GameObject> HeroExitPanel;
    eng::Ref<eng::GameObject> skillConObj;
    eng::Ref<eng::GameObject> skillButonConObj;
    eng::Ref<eng::GameObject> setting;
    eng::Ref<eng::Image> sightBeadImage;
    eng::Ref<eng::Image> _SightHitNpc_image;
    eng::Ref<eng::Image> _SightKillNpc_image;
    eng::Ref<eng::Image> deadImage;
    eng::Ref<eng::Image> headGoldShow_Image;
    eng::Ref<eng::Image> _wavehitImage;
    eng::Ref<eng::Image> _enemyCountSlider;
    eng::Ref<eng::Image> hitSpnie;
    eng::Ref<eng::Image> shanguang;
    eng::Ref<eng::Image> image_Sniper;
    eng::Ref<eng::Image> playerHitImage;
    eng::Ref<eng::Image> pointToIamge;
    eng::Ref<eng::Image> notHeadShotImage;
    eng::Ref<eng::Image> headShotImage;
    eng::Ref<eng::Image> _HpzTip_image;
    eng::Ref<eng::ParticleSystem> HitEffects;
    eng::Ref<eng::Slider> HpSlider;
    eng::Ref<eng::Slider> GrayHpSlider;
    eng::Ref<eng::Slider> playerHpSlider;
    eng::Ref<eng::Slider> playerHpSlider2;
    std::vector<eng::Ref<eng::Slider>> HeroSlider;
    eng::Ref<eng::CanvasGroup> HpCanvasGroup;
    eng::Ref<eng::GameObject> pointoIamge;
    eng::Ref<eng::GameObject> rect;
    eng::Ref<eng::GameObject> ShootRect;
    eng::Ref<eng::Text> _headcount_text;
    eng::Ref<eng::Text> bulletcount;
    eng::Ref<eng::Text> gorldCountText;
    eng::Ref<eng::Text> heroSliderText;
    eng::Ref<eng::Text> _enemyCountText;
    eng::Ref<eng::Text> enemy_text;
    eng::Ref<eng::Text> text_MoveText;
    eng::Ref<eng::Text> HpText;
    eng::Ref<eng::Text> tex_BulletCount;
    eng::Ref<eng::Text> _waveHit_Text;
    eng::Ref<eng::GameObject> _TipBg;
    eng::Ref<eng::GameObject> ResurrectionPanel;
    eng::Ref<eng::GameObject> _waveHit_Tran;
    eng::Ref<eng::GameObject> _headcounttext_con;
    eng::Ref<eng::GameObject> buttoncon;
    eng::Ref<eng::GameObject> skillIconCon;
    eng::Ref<eng::GameObject> levelsliderCon;
    eng::Ref<eng::GameObject> WordPool;
    eng::Ref<eng::Camera> uiCamera;
    int showHp = 0;
    bool _isClickHuanDan = false;
    ClassEnum::HeroData* heroData = nullptr;
    eng::Ref<eng::Tween> _SightHitNpcTween;
    eng::Ref<eng::Tween> Sequence;
    eng::Ref<eng::GameObject> npcBasic;  // the object of the enemy whose bar is shown
    float value = 0;
    eng::Ref<eng::Tween> npcSequence;
    eng::Ref<eng::Tween> Tween;
    eng::Ref<eng::Tween> playerHitTween;
    eng::Ref<eng::Tween> HitSpnieTween;
    eng::Ref<eng::Tween> HitSpnieTween2;
    float hpEquipAdd = 0;
    std::vector<eng::Ref<eng::Text>> MoveTexts;
    eng::Color color_Green{0.25882354f, 1, 0.3019608f, 1};
    eng::Color color_Red{1, 1, 1, 1};
    const ::SceneData* scenadata = nullptr;
    eng::Ref<eng::Text> _GoldWaveText;
    eng::Ref<eng::Tween> _enemyCountTween;
    eng::Ref<eng::Tween> ResetAwardTween;
    eng::Ref<eng::Tween> sequence;
    std::vector<eng::Ref<TextMove>> textMoves;
    eng::Ref<eng::GameObject> hpshowPre;
    eng::Ref<GridPanel> gridPanel;
    eng::Ref<CdTime> SpinCdTime;
    eng::Ref<CdTime> HuoJianTime;

private:
    eng::Routine WaveBanner(ClassEnum::GameNpcType kind);
    INpcTarget* BarEnemy() const;
    void WireButtons();
    void RegisterLevelEvents();

    // The counters keep their own number rather than parse their text back.
    int goldShown_ = 0;      // the total paid
    int goldDisplayed_ = 0;  // the number on the counter now
    int awardShown_ = 0;
    eng::Ref<eng::Tween> goldTween_;
    eng::Ref<eng::Tween> pointerFade_;
    float pointerFadeTo_ = -1;
};

/*
 * Prepares an enemy in two stages. m_Start finds its parts, works out damage and health from the
 * level tables and leaves it hidden; Open later mounts the weapon, registers it as a target, shows
 * it and starts it moving through Active. The order matters: mounting needs the hand node found in
 * the first stage, and an elite's shot damage is derived from the damage set there. The small
 * helpers at the end let callers use clips without checking for a missing player.
 */
#include "game/battle/enemy/Npc.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/enemy/Weapon.h"
#include "game/battle/level/Wave.h"
#include "game/battle/level/WaveMnanger.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/Resource.h"
#include "game/core/ResourceMananger.h"

EW_COMPONENT(Npc);

namespace {

const char* kRightHand =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 R Clavicle/Bip001 R UpperArm/"
    "Bip001 R Forearm/Bip001 R Hand/Bone001";
const char* kLeftHand =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 L Clavicle/Bip001 L UpperArm/"
    "Bip001 L Forearm/Bip001 L Hand";

// The rifle's finishes (the first three of the gun materials).
const eng::Color kRifleColours[3] = {
    {0.18f, 0.18f, 0.18f, 1}, {0.32f, 0.26f, 0.18f, 1}, {0.24f, 0.28f, 0.22f, 1}};

// A null root or a path that does not exist gives null, so lookups can be chained without checks
// between them.
eng::GameObject* Child(eng::GameObject* root, const char* path) {
    eng::Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Position, angles and scale are local to the parent, so a mounted model follows the hand or body
// it hangs from. Null means that nothing was mounted.
eng::GameObject* Place(const eng::Prefab& model, eng::GameObject* parent, eng::Vec3 pos, eng::Vec3 euler,
                       float scale) {
    if (!model.valid() || !parent) return nullptr;
    eng::GameObject* o = eng::Instantiate(model, parent);
    if (!o) return nullptr;
    o->transform().SetLocalPosition(pos);
    o->transform().SetLocalEulerAngles(euler);
    o->transform().SetLocalScale(eng::Vec3(scale));
    return o;
}

}  // namespace

void Npc::m_Start() {
    // Comes first because it resets weaponType and BulletType to the plain rifle. Another weapon
    // has to be chosen after m_Start and before Open, which mounts it.
    OnGetCommpont();
    GameMananger* gm = GameMananger::_instance.get();
    const int level = gm ? gm->SceneIndex : 0;
    const bool hard = gm && gm->gameType == ClassEnum::GameType::Hard;
    if (auto* box = gameObject()->GetComponent<eng::BoxCollider>()) {
        boxCollider = box;
        box->size.x = 0.22f;
    }
    if (eng::Transform* head = transform().Find("Head")) {
        if (auto* s = head->gameObject()->GetComponent<eng::SphereCollider>()) {
            HeadBoxCollider = s;
            s->isTrigger = false;
        }
    }
    SceneData = Data::GetSceneData(level);
    // Without a table row the attack is 0, and the health below falls back to 1.
    const float attack = SceneData ? SceneData->Attack : 0;
    nPCData = ClassEnum::NPCData(attack * (gm ? gm->InitDiff : 1), 0.5f);
    // Hard mode replaces the table's damage instead of scaling it: level 10 gives 10 * 1.5 + 14 =
    // 29.
    if (hard) nPCData.damage = static_cast<float>(level) * 1.5f + 14;
    isDie = false;
    if (eng::Transform* p = transform().parent()) m_Wave = p->gameObject()->GetComponent<Wave>();
    if (boxCollider) boxCollider->SetEnabled(true);
    // Replaying an early level once far ahead is paid at the newest level's strength.
    const ::SceneData* healthRow = SceneData;
    const int newest = gm && gm->playerInfo ? gm->playerInfo->wave : 0;
    // With newest level 40, level 15 takes its health from row 40, while level 20 keeps its own
    // because 20 is not below 40 / 2. Only health is raised; the attack above stays with the level
    // played.
    if (level < newest && level < newest / 2)
        if (const ::SceneData* r = Data::GetSceneData(newest)) healthRow = r;
    hp = m_hp = (healthRow ? healthRow->Hp : 1) * (hard ? 1.5f : 1.0f);
    index = 0;
    bulletSpeedTime = 0.05f;
    // Stays hidden until Open.
    gameObject()->SetActive(false);
}

void Npc::OnGetCommpont() {
    weaponType = ClassEnum::WeaponType::One;
    BulletType = ClassEnum::BulletType::Bullet;
    // The skeleton is taken by position, as the second child, so the order of the model's children
    // matters.
    if (transform().childCount() > 1) boneRoot = transform().GetChild(1)->gameObject();
    auto* src = gameObject()->AddComponent<eng::AudioSource>();
    src->playOnAwake = false;
    src->clip = ResourceMananger::GetAudioClip(DBMusic::BulletFly);
    src->spatialBlend = 1;
    audioSource = src;
    // LatfTran gets the node on the right-hand path and RTran the one on the left-hand path. The
    // grenade and the hand-held weapons hang from LatfTran.
    LatfTran = Child(gameObject(), kRightHand);
    RTran = Child(gameObject(), kLeftHand);
    Resource* registry = Resource::Get();
    if (registry && LatfTran) {
        // The grenade is made once, shrunk to 0.08 and kept hidden in the hand. Without the
        // registry or the hand node shoulei stays null.
        if (eng::GameObject* g = Place(registry->shoulei, LatfTran.get(), eng::Vec3(0), eng::Vec3(0), 1)) {
            g->transform().SetLocalScale(eng::Vec3(0.08f));
            if (eng::GameObject* smoke = Child(g, "烟雾弹"))
                yanwu = smoke->GetComponent<eng::ParticleSystem>();
            g->SetActive(false);
            shoulei = g;
        }
    }
    animation = gameObject()->GetComponent<eng::Animation>();
    if (!animation) eng::Log::Error("Npc " + gameObject()->name + ": the model has no clip player");
}

void Npc::Open() {
    // Must run before the shadow is made: for a drone carrier it switches off the mesh renderers
    // already under the enemy, and the shadow has to stay visible.
    WeaponEquipRoot();
    eng::GameObject* shadow = eng::GameObject::Create("Shadow", gameObject());
    // The quad is turned flat and lifted 0.04 so that it does not coincide with the ground. Its
    // scale of 0.35 is also the size ScaleShadow shrinks back to.
    shadow->transform().SetLocalPosition(eng::Vec3(0, 0.04f, 0));
    shadow->transform().SetLocalEulerAngles(eng::Vec3(90, 0, 0));
    auto* r = shadow->AddComponent<eng::MeshRenderer>();
    r->mesh = eng::MeshKind::Quad;
    r->color = eng::Color{0, 0, 0, 0.45f};
    shadow->transform().SetLocalScale(eng::Vec3(0.35f));
    shadowSprite = shadow;
    if (WaveMnanger* wm = WaveMnanger::_instance.get()) wm->AddTrgetObj(gameObject());
    gameObject()->SetActive(true);
    IsAttack = false;
    SetAniSpeed();
    Active();
    AniAddEvent();
    // Elites fire single shots, so cd and damage are set for them alone; common enemies take their
    // damage straight from nPCData. With a base damage of 30 a rocket costs 15 every cycle and an
    // aimed shot 10.
    if (NpcType == ClassEnum::NpcType::Elite) {
        if (weaponType == ClassEnum::WeaponType::Huojian) {
            cd = 5;
            damage = nPCData.damage * 0.5f;
        } else {
            cd = 3;
            damage = nPCData.damage / 3;
        }
    }
}

void Npc::WeaponEquipRoot() {
    Resource* registry = Resource::Get();
    eng::GameObject* bone = LatfTran.get();
    DefaultAK47 = Child(bone, "AK47");
    if (DefaultAK47 && registry) {
        if (eng::GameObject* eff =
                Place(registry->EnemyShootEff, DefaultAK47.get(), eng::Vec3(-0.164f, -0.454f, 0.038f),
                      eng::Vec3(-198, -96, 83), 0.35f))
            EnemyShootEff = eff->GetComponent<eng::ParticleSystem>();
        if (auto* m = DefaultAK47->GetComponent<eng::MeshRenderer>())
            m->color = kRifleColours[eng::Random::Range(0, 3)];
    }
    eng::GameObject* rifleMuzzle = Child(DefaultAK47.get(), "BulletPos");
    eng::GameObject* model = nullptr;
    switch (weaponType) {
        case ClassEnum::WeaponType::DunPai:
            // The shield is carried along with the rifle, which stays visible and provides the
            // muzzle.
            model = registry ? Place(registry->dunpai, bone, eng::Vec3(-0.066f, -0.452f, -0.076f),
                                     eng::Vec3(-21, -83, 351), 0.6f)
                             : nullptr;
            bulletPos = rifleMuzzle;
            if (eng::GameObject* fx = Child(bulletPos.get(), "MuzzleFlashEffect"))
                ShotEffects = fx->GetComponent<eng::ParticleSystem>();
            break;
        case ClassEnum::WeaponType::Huojian:
            model = registry ? Place(registry->huojian, bone, eng::Vec3(-0.185f, -0.213f, 0.006f),
                                     eng::Vec3(209, 91, 92), 7)
                             : nullptr;
            // Rockets leave from the launcher's own muzzle, and the rifle in the same hand is
            // hidden.
            bulletPos = Child(model, "BulletPos");
            if (DefaultAK47) DefaultAK47->SetActive(false);
            break;
        case ClassEnum::WeaponType::UAV: {
            // The carrier itself is not drawn: only its drone flies.
            for (auto* m : gameObject()->GetComponentsInChildren<eng::MeshRenderer>(true))
                m->SetEnabled(false);
            // Placed after the renderers were switched off, so the drone itself is drawn. It hangs
            // from the enemy's root, 2.5 above it, not from the hand.
            model = registry ? Place(registry->wurenji, gameObject(), eng::Vec3(0, 2.5f, 0), eng::Vec3(0), 2)
                             : nullptr;
            bulletPos = Child(model, "无人机/Mesh/BulletPos");
            if (eng::GameObject* part = Child(model, "无人机"))
                if (auto* w = part->GetComponent<::Weapon>()) w->IsFily = true;
            if (eng::GameObject* fx = Child(model, "无人机/Mesh/MuzzleFlashEffect"))
                ShotEffects = fx->GetComponent<eng::ParticleSystem>();
            if (DefaultAK47) DefaultAK47->SetActive(false);
            if (boxCollider) boxCollider->SetEnabled(false);
            // The hidden carrier's head must not be shot either: its drone is the target.
            if (HeadBoxCollider) HeadBoxCollider->SetEnabled(false);
            break;
        }
        default:
            bulletPos = rifleMuzzle;
            break;
    }
    if (!bulletPos) bulletPos = gameObject();  // a model without a muzzle fires from the enemy itself
    // Stays null for the plain rifle, which is part of the model and not mounted here.
    weapon = model;
}

void Npc::SetAniSpeed() {
    if (!animation) return;
    auto row = [](ClassEnum::MoveType t) -> const AniData* {
        for (const AniData& a : Data::SetAniData())
            if (a.Name == t) return &a;
        return nullptr;
    };
    for (const auto& s : animation->states()) {
        const std::string& n = s->name();
        const AniData* a = nullptr;
        // Names are matched by case-sensitive substring: Jumpxh takes the Jump row, while
        // huojianmove matches none of the three and keeps its speed.
        if (n.find("Walk") != std::string::npos) a = row(ClassEnum::MoveType::Walk);
        if (n.find("Run") != std::string::npos) a = row(ClassEnum::MoveType::Run);
        if (n.find("Jump") != std::string::npos) a = row(ClassEnum::MoveType::Jump);
        if (a) s->speed = a->AniRate * a->Rate;
        if (n.find("Idelsquat") != std::string::npos || n.find("dunxiazhanqi") != std::string::npos) {
            s->speed = 1.2f;
            return;
        }
        if (n.find("Die") != std::string::npos || n.find("Baotousiwang") != std::string::npos)
            s->speed = 0.6f;
    }
}

void Npc::AniAddEvent() {
    // Only grenade throwers need the event. It fires halfway through the clip, so a 2 s throw
    // releases the grenade after 1 s. Every call adds another event, so one call per enemy is
    // enough.
    if (!IsfragOut || !animation) return;
    eng::AnimationState* s = animation->GetState("ShouLei");
    if (!s) return;
    eng::AnimationEvent e;
    e.time = s->length() * 0.5f;
    e.functionName = "ShouLeiMove";
    e.callback = [this](const eng::AnimationEvent&) { ShouLeiMove(0); };
    s->AddEvent(std::move(e));
}

bool Npc::PlayClip(const std::string& name) {
    if (name.empty() || !animation) return false;
    return animation->Play(name);
}

// A missing clip has length 0, so a wait based on it ends at once.
float Npc::ClipLength(const std::string& name) {
    eng::AnimationState* s = animation ? animation->GetState(name) : nullptr;
    return s ? s->length() : 0;
}

bool Npc::AnyClipPlaying() const {
    return animation && animation->isPlaying();
}

void Npc::OnDestroy() {
    // Covers an enemy destroyed without being killed; for a killed one Damge has already asked for
    // the removal.
    if (WaveMnanger* wm = WaveMnanger::_instance.get()) wm->RemoveTrgetObj(gameObject());
}

/*
 * Lends bullets and rockets to shots from two free lists and takes them back. bulletDic also keeps
 * what Refill made, so projectiles in flight can be found and called home. A request takes the
 * first live entry and refills the list only when there is none.
 */
#include "game/core/ResourcesPool.h"

#include <algorithm>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "game/core/Resource.h"

EW_COMPONENT(ResourcesPool);

namespace {
eng::Ref<ResourcesPool> g_instance;

bool Holds(const std::vector<eng::Ref<eng::GameObject>>& list, const eng::GameObject* obj) {
    return std::any_of(list.begin(), list.end(), [obj](const auto& r) { return r.get() == obj; });
}

// Kills the tweens that move the projectile (targeted on the object or on one
// of its components) and switches it off, which ends the routines of its
// behaviours.
void StopFlight(eng::GameObject* obj) {
    eng::Tweens::Kill(obj);
    for (const auto& c : obj->components()) eng::Tweens::Kill(c.get());
    obj->SetActive(false);
}
}  // namespace

ResourcesPool* ResourcesPool::Get() {
    if (ResourcesPool* p = g_instance.get()) return p;
    auto* obj = eng::GameObject::Create("ResourcesPool");
    auto* p = obj->AddComponent<ResourcesPool>();
    // Until this line runs, a nested Get would find no pool and make a second one.
    g_instance = p;
    return p;
}

void ResourcesPool::OnCreate() {
    eng::DontDestroyOnLoad(gameObject());
    if (Resource* r = Resource::Get()) {
        bulletpreffb = r->bulletPrefab;
        HuoJianBulletPfb = r->HuoJianPrefab;
    } else {
        eng::Log::Error("ResourcesPool: there is no resource registry to take the projectile models from");
    }
    bulletDic[ClassEnum::BulletType::Bullet];
    bulletDic[ClassEnum::BulletType::HuoJian];
}

std::vector<eng::Ref<eng::GameObject>>* ResourcesPool::FreeList(ClassEnum::BulletType t) {
    switch (t) {
        case ClassEnum::BulletType::Bullet:
            return &bulletList;
        case ClassEnum::BulletType::HuoJian:
            return &HuoJianBulletList;
    }
    // Reached only by a value outside the two cases; callers test for null before using the list.
    return nullptr;
}

const eng::Prefab& ResourcesPool::Model(ClassEnum::BulletType t) const {
    return t == ClassEnum::BulletType::HuoJian ? HuoJianBulletPfb : bulletpreffb;
}

void ResourcesPool::Refill(ClassEnum::BulletType t) {
    auto* free = FreeList(t);
    if (!free) return;
    const eng::Prefab& model = Model(t);
    if (!model.valid()) {
        eng::Log::Error("ResourcesPool: no model for this projectile type");
        return;
    }
    auto& made = bulletDic[t];
    for (int i = 0; i < kRefill; ++i) {
        eng::GameObject* obj = eng::Instantiate(model, gameObject(), true);
        // Projectiles made before a failed copy stay in the pool.
        if (!obj) return;
        obj->SetActive(false);
        free->push_back(obj);
        if (!Holds(made, obj)) made.push_back(obj);
    }
}

void ResourcesPool::PreLoadPredab() {
    Refill(ClassEnum::BulletType::Bullet);
}
void ResourcesPool::PreLoadHuoJianListPredab() {
    Refill(ClassEnum::BulletType::HuoJian);
}

// Skips dead entries: from {dead, A, B} it returns A and leaves {dead, B}. It returns right after
// the erase, which invalidates the iterator.
eng::GameObject* ResourcesPool::TakeFirstLive(std::vector<eng::Ref<eng::GameObject>>& list) {
    // Destroyed entries before the one taken stay; RemoveDes... drops them.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (eng::GameObject* obj = it->get(); obj && !obj->destroyPending()) {
            list.erase(it);
            return obj;
        }
    }
    return nullptr;
}

eng::GameObject* ResourcesPool::GetBullet(ClassEnum::BulletType bulletType) {
    auto* free = FreeList(bulletType);
    if (!free) return nullptr;
    if (eng::GameObject* obj = TakeFirstLive(*free)) return obj;
    // An empty list gets ten and lends one, leaving nine; if the refill fails, the result is null.
    // Refilled objects are inactive, and nothing here switches them on.
    Refill(bulletType);
    return TakeFirstLive(*free);
}

// The object is stored as it stands: stopping and hiding it is up to the caller, and bulletType
// must be the type it was taken as.
void ResourcesPool::AddBulletObj(eng::GameObject* obj, ClassEnum::BulletType bulletType) {
    auto* free = FreeList(bulletType);
    if (!free || !obj || Holds(*free, obj)) return;
    free->push_back(obj);
}

void ResourcesPool::SetBulletParent() {
    for (auto& [type, made] : bulletDic) {
        auto* free = FreeList(type);
        for (auto& ref : made) {
            eng::GameObject* obj = ref.get();
            if (!obj || obj->destroyPending()) continue;
            StopFlight(obj);
            // The pool outlives scene changes, so a projectile under it is not destroyed with the
            // battle scene.
            obj->transform().SetParent(&transform(), true);
            // Projectiles already waiting are in bulletDic too, so without this test they would be
            // listed twice.
            if (free && !Holds(*free, obj)) free->push_back(obj);
        }
    }
    IsRecycle = true;
}

void ResourcesPool::DropDestroyed(std::vector<eng::Ref<eng::GameObject>>& list) {
    // Going backwards, an erase shifts only entries already checked.
    for (size_t i = list.size(); i-- > 0;)
        if (!list[i] || list[i]->destroyPending()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    if (list.empty()) list = {};
}

// Only the free list is pruned; bulletDic keeps its dead entries, which SetBulletParent skips.
void ResourcesPool::RemoveDesBullet() {
    DropDestroyed(bulletList);
}
void ResourcesPool::RemoveDesHuoJianList() {
    DropDestroyed(HuoJianBulletList);
}

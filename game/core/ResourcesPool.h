#pragma once
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/core/BulletType.h"

// The pool of bullets and rockets (the object-pool pattern): shots take a
// projectile, fly it and hand it back, so no object is made or destroyed per
// shot. It lives for the whole run and grows ten at a time.
class ResourcesPool : public eng::Behaviour {
public:
    static constexpr int kRefill = 10;

    // The single pool, made on a persistent object "ResourcesPool" on first use.
    static ResourcesPool* Get();

    void OnCreate() override;

    // A free projectile of the type, taken off its free list (null for another type).
    eng::GameObject* GetBullet(ClassEnum::BulletType bulletType);
    // Puts a projectile back at the end of its type's free list. One that is
    // already free is not added again: two shots would fly the same object.
    void AddBulletObj(eng::GameObject* obj, ClassEnum::BulletType bulletType);
    // Calls every projectile home before the battle scene goes: each one still
    // existing is stopped, hidden, put under the pool and on its free list.
    void SetBulletParent();
    // Drop destroyed projectiles from the free lists.
    void RemoveDesBullet();
    void RemoveDesHuoJianList();
    // Make ten more bullets (rockets).
    void PreLoadPredab();
    void PreLoadHuoJianListPredab();

    bool isRecycle() const { return IsRecycle; }
    void isRecycle(bool v) { IsRecycle = v; }

    eng::Prefab bulletpreffb;
    eng::Prefab HuoJianBulletPfb;
    std::vector<eng::Ref<eng::GameObject>> bulletList;
    std::vector<eng::Ref<eng::GameObject>> HuoJianBulletList;
    std::map<ClassEnum::BulletType, std::vector<eng::Ref<eng::GameObject>>> bulletDic;
    bool IsRecycle = false;

private:
    std::vector<eng::Ref<eng::GameObject>>* FreeList(ClassEnum::BulletType t);
    const eng::Prefab& Model(ClassEnum::BulletType t) const;
    void Refill(ClassEnum::BulletType t);
    eng::GameObject* TakeFirstLive(std::vector<eng::Ref<eng::GameObject>>& list);
    static void DropDestroyed(std::vector<eng::Ref<eng::GameObject>>& list);
};

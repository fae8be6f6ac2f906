/*
 * Places the player at the start of the level's path and then deals out the posts in list order.
 * OnCreate publishes the instance and rewinds the index before its early returns, so GetPath can
 * be used even when no player was placed. The index is the only record of progress along the path.
 */
#include "game/battle/level/PathPosMananger.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "game/core/Resource.h"

EW_COMPONENT(PathPosMananger);

eng::Ref<PathPosMananger> PathPosMananger::_instance;

void PathPosMananger::OnCreate() {
    _instance = this;
    index = 0;
    if (!isopen) return;
    Resource* registry = Resource::Get();
    if (!registry || !registry->playerpefab.valid()) {
        eng::Log::Error("PathPosMananger: the registry has no player template (playerpefab)");
        return;
    }
    eng::Transform* spawn = transform().Find("1");
    eng::GameObject* p = eng::Instantiate(registry->playerpefab, gameObject());
    if (!p) return;
    if (spawn) {
        p->transform().SetLocalPosition(spawn->localPosition());
        p->transform().SetRotation(spawn->rotation());
    } else {
        eng::Log::Error("PathPosMananger: the player model has no spawn point \"1\"");
    }
    p->transform().SetLocalScale(Scale);
    p->SetActive(true);
    player_ = p;
}

void PathPosMananger::OnDestroy() {
    // Another holder may already have taken over the pointer, so only its current owner clears it.
    if (_instance.get() == this) _instance = nullptr;
}

PathRedact* PathPosMananger::GetPath() {
    if (index >= static_cast<int>(pathRedacts.size())) return nullptr;
    PathRedact* post = pathRedacts[static_cast<size_t>(index)].get();
    if (post) ++index;
    return post;
}

void PathPosMananger::AddPath(PathRedact* post) {
    if (!post) return;
    // A post already on the path is ignored, so it is not visited twice.
    for (const auto& r : pathRedacts)
        if (r.get() == post) return;
    pathRedacts.push_back(post);
}

#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Math.h"
#include "game/battle/level/PathRedact.h"

// The holder of the player's path, at the root of the level's "Player" model.
// When created it places the player template at the spawn child "1"; the body
// then asks it for one post after another.
class PathPosMananger : public eng::Behaviour {
public:
    static eng::Ref<PathPosMananger> _instance;

    int index = 0;
    std::vector<eng::Ref<PathRedact>> pathRedacts;
    eng::Vec3 Scale{1, 1, 1};
    bool isopen = true;

    static void Fields(eng::FieldList<PathPosMananger>& f) {
        EW_FIELDS(f, PathPosMananger, pathRedacts, Scale, isopen);
    }

    void OnCreate() override;
    void OnDestroy() override;

    // The next post, or null once every post has been handed out. An empty
    // slot is handed out as null and not passed, so the player stays.
    PathRedact* GetPath();
    void AddPath(PathRedact* post);

    // The player object placed at the spawn point (null when none was placed).
    eng::GameObject* player() const { return player_.get(); }

private:
    eng::Ref<eng::GameObject> player_;
};

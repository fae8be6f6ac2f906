#pragma once
// A battle scene rendered to pixels: the battle fixture on the offscreen
// renderer, with ground and a visible enemy. EW_PICTURE_DIR keeps the pictures.
#include <string>

#include "engine/render/MeshRenderer.h"
#include "tests/battle/BattleFixture.h"
#include "tests/support/PictureFixture.h"

namespace battle_test {

class BattlePictureFixture : public BattleFixtureOn<eng::test::PictureFixture> {
protected:
    void Shot(const std::string& name) {
        Render();
        EXPECT_TRUE(this->SaveShot(name));
    }
    // Some ground and an enemy that can be seen.
    void Dress() {
        eng::GameObject* ground = eng::GameObject::Create("Ground");
        ground->transform().SetLocalScale(eng::Vec3(60, 1, 80));
        ground->transform().SetPosition(eng::Vec3(0, -0.5f, 20));
        ground->AddComponent<eng::MeshRenderer>()->color = {0.79f, 0.66f, 0.42f, 1};
        enemy->gameObject()->AddComponent<eng::MeshRenderer>()->color = {0.35f, 0.4f, 0.3f, 1};
        enemy->transform().SetLocalScale(eng::Vec3(1.5f, 5, 1));
        enemy->gameObject()->GetComponent<eng::BoxCollider>()->size = eng::Vec3(1);
    }
};

}  // namespace battle_test

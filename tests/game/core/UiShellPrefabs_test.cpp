/*
 * Loads the shipped UI prefabs into a live world and checks that they can be used: first the
 * canvas and two small content prefabs part by part, then a panel for each type listed in the
 * Resource registry. The canvas is made first because the content is placed under it, and the
 * registry is attached before UiMananger starts. Both tests read the error count of log_, so a
 * logged error fails them even when the objects look right.
 */
#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Resource.h"
#include "game/core/ResourceMananger.h"
#include "game/core/UiMananger.h"
#include "tests/game/core/RegistryContent.h"

namespace {

using ClassEnum::UIType;

class UiShellPrefabs : public registry_test::ShippedContent {};

TEST_F(UiShellPrefabs, TheCanvasTipAndPowerPrefabsHaveTheirNamedParts) {
    eng::GameObject* canvas = eng::Instantiate(eng::Assets::LoadPrefab("UI/Canvas"));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->tag, "Canvas");
    EXPECT_EQ(eng::Canvas::Main(), canvas->GetComponent<eng::Canvas>());

    struct Part {
        const char* prefab;
        const char* path;  // "" is the root
        // True asks for an Image with a sprite that can be sized, false asks for a Text.
        bool image;
    };
    const Part parts[] = {{"UI/TipsContent", "", true},        {"UI/TipsContent", "Text", false},
                          {"UI/PowerContent", "", true},       {"UI/PowerContent", "Text", false},
                          {"UI/PowerContent", "Power", false}, {"UI/PowerContent", "Power/Image", true}};
    for (const Part& p : parts) {
        SCOPED_TRACE(std::string(p.prefab) + " " + p.path);
        eng::GameObject* root = eng::Instantiate(eng::Assets::LoadPrefab(p.prefab), canvas);
        ASSERT_NE(root, nullptr);
        eng::Transform* t = *p.path ? root->transform().Find(p.path) : &root->transform();
        ASSERT_NE(t, nullptr);
        if (p.image) {
            auto* img = t->gameObject()->GetComponent<eng::Image>();
            ASSERT_NE(img, nullptr);
            EXPECT_TRUE(eng::Image::SpriteSize(img->sprite).has_value()) << img->sprite;
        } else {
            EXPECT_NE(t->gameObject()->GetComponent<eng::Text>(), nullptr);
        }
    }
    EXPECT_EQ(log_.ErrorCount(), 0);
}

// Every panel type the shipped content has a prefab for opens under the
// shipped canvas without an error.
TEST_F(UiShellPrefabs, EveryShippedPanelOpens) {
    eng::Instantiate(eng::Assets::LoadPrefab("UI/Canvas"));
    auto* reg = eng::GameObject::Create("Registry");
    auto r = std::make_unique<Resource>();
    // The plain pointer is taken before Attach moves the ownership to the game object.
    Resource* registry = r.get();
    reg->Attach(std::move(r));
    UiMananger* ui = UiMananger::Get();
    ui->onStart();
    int opened = 0;
    for (int i = 0; i < ClassEnum::kUITypeCount; ++i) {
        const auto t = static_cast<UIType>(i);
        if (!registry->UIdic.count(t)) continue;
        SCOPED_TRACE(ClassEnum::UITypeName(t));
        // Cleared for each panel, so an error is reported under the panel that caused it.
        log_.Clear();
        ui->OpenUi(t);
        Step(10);
        ASSERT_NE(ui->GetUibasic(t), nullptr);
        EXPECT_EQ(log_.ErrorCount(), 0);
        ++opened;
    }
    // Also fails if UIdic holds a key outside the range the loop walks.
    EXPECT_EQ(opened, static_cast<int>(registry->UIdic.size()));
}

}  // namespace

/*
 * Helpers for guide tests on a booted hub: they reach the guide layer and its mask, read back the
 * recorded guide_step reports and turn hub parts into screen positions. guide() and mask()
 * dereference what they find, so the hub has to be booted first. The screen helpers update the
 * layouts before measuring.
 */
#pragma once
#include <string>
#include <vector>

#include "game/hub/NoviceGuidePanel.h"
#include "tests/hub/HubFixture.h"

namespace hub {

// The real hub with its guide layer, a step opened as the hubs open them.
class GuideFixture : public HubFixture {
protected:
    static constexpr const char* kMask = "Canvas/NoviceGuidePanel/NovComponentCon/Mask";

    NoviceGuidePanel& guide() { return *NoviceGuidePanel::_instance.get(); }
    eng::Image& mask() { return *Find(kMask)->GetComponent<eng::Image>(); }
    bool LayerShown() { return Shown("Canvas/NoviceGuidePanel/NovComponentCon"); }
    // The guide_step reports so far, as "id/name".
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        // A guide_step event counts just when it holds exactly id and name in this order; one of
        // another shape is left out and shows up as a missing report.
        for (const auto& e : attribution_.events)
            if (e.id == AttributionEventType::guide_step && e.pairs.size() == 2 && e.pairs[0].first == "id" &&
                e.pairs[1].first == "name")
                out.push_back(e.pairs[0].second + "/" + e.pairs[1].second);
        return out;
    }
    ClassEnum::NovData& Entry(int id) {
        for (auto& d : save()._novDatas)
            if (d.ID == id) return d;
        // The caller needs a reference that outlives the call, so after recording the failure the
        // test goes on with this shared dummy.
        static ClassEnum::NovData none;
        ADD_FAILURE() << "no save entry for step " << id;
        return none;
    }
    eng::Vec2 ScreenCentre(const std::string& hubPath) {
        eng::EventSystem::current().UpdateLayouts();
        return eng::RectLayout::ScreenRect(HubPart(hubPath)->transform()).center();
    }
    eng::Rect ScreenRectOf(const std::string& hubPath) {
        eng::EventSystem::current().UpdateLayouts();
        return eng::RectLayout::ScreenRect(HubPart(hubPath)->transform());
    }
    // What a tap at a screen point would hit.
    eng::GameObject* HitAt(eng::Vec2 p) {
        eng::EventSystem::current().UpdateLayouts();
        return eng::EventSystem::current().Raycast(p);
    }
};

}  // namespace hub

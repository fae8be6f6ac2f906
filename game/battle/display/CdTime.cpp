#include "game/battle/display/CdTime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/battle/display/WorldToDisplay.h"
#include "game/core/Resource.h"

EW_COMPONENT(CdTime);

void CdTime::Fields(eng::FieldList<CdTime>& f) {
    EW_FIELDS(f, CdTime, cdText, uicamear, cd);
}

void CdTime::OnStart() {
    TakeParts();
}

void CdTime::TakeParts() {
    // An enemy may call before the badge's own first frame; the parts are
    // taken once, whichever comes first.
    if (started_) return;
    started_ = true;
    SpnieState = ClassEnum::State::One;
    if (eng::Transform* t = transform().Find("Image")) cdImage = t->gameObject()->GetComponent<eng::Image>();
    spnieImage = gameObject()->GetComponent<eng::Image>();
    eng::Transform* up = transform().parent();
    eng::Canvas* canvas = up ? up->gameObject()->GetComponentInParent<eng::Canvas>() : nullptr;
    rect = canvas ? canvas->gameObject() : nullptr;
}

std::string CdTime::CdText(float left) {
    const long tenths = std::lround(left * 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void CdTime::ShowSprite(bool exit) {
    eng::Image* img = spnieImage.get();
    Resource* r = Resource::Get();
    if (img && r) img->sprite = exit ? r->spnieExit : r->spnieStart;
}

void CdTime::Snipe(float time, eng::Vec3 vector3) {
    TakeParts();
    switch (SpnieState) {
        case ClassEnum::State::One:
            transform().SetLocalScale(eng::Vec3(1));
            SpnieState = ClassEnum::State::Start;
            break;
        case ClassEnum::State::Start: {
            const float left = cd - time;
            if (eng::Text* t = cdText.get()) t->text = CdText(std::clamp(left, 0.0f, kRingSeconds));
            if (eng::Image* ring = cdImage.get())
                ring->SetFillAmount(std::clamp(left / kRingSeconds, 0.0f, 1.0f));
            if (time >= cd) SpnieState = ClassEnum::State::Update;
            break;
        }
        case ClassEnum::State::Update: {
            ShowSprite(true);
            // The enemy calls once a frame, but the shrink is paced by the
            // physics step, as the badge has always done.
            const eng::Vec3 s = transform().localScale();
            transform().SetLocalScale(s - s * (eng::Time::fixedDeltaTime() * 5));
            if (time >= cd + 1) SpnieState = ClassEnum::State::Exit;
            break;
        }
        case ClassEnum::State::Exit:
            ShowSprite(false);
            SpnieState = ClassEnum::State::One;
            break;
    }
    transform().SetLocalPosition(WorldPosRectPos(vector3));
}

eng::Vec3 CdTime::WorldPosRectPos(eng::Vec3 woldPos) {
    eng::Vec3 local(0);
    WorldToDisplay(woldPos + eng::Vec3(0, 2, 0), rect.get(), local);
    return local;
}

void CdTime::Close() {
    TakeParts();
    transform().SetLocalScale(eng::Vec3(0));
    // Back at rest with its charging picture, or the next elite's charge
    // would count down unseen until this cycle had run out.
    SpnieState = ClassEnum::State::One;
    ShowSprite(false);
}

/*
 * Fills one kill-feed line and then runs its life on tweens. SetGrid finds the line's own parts,
 * writes the names, and starts a countdown on the time field; when that ends the group fades out
 * and the object is destroyed. The callbacks hold a Ref to the line and test it, so they do
 * nothing once the line is gone.
 */
#include "game/battle/display/GridCon.h"

#include "engine/core/GameObject.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/UiTweens.h"

EW_COMPONENT(GridCon);

void GridCon::Fields(eng::FieldList<GridCon>& f) {
    EW_FIELDS(f, GridCon, playerText, EnemyText, headShotImage, time);
}

void GridCon::SetGrid(const std::string& playerName, const std::string& enemyName, bool isHeadShot) {
    CanvasGroup = gameObject()->GetComponent<eng::CanvasGroup>();
    // A line is a copy of the template: it names its own parts.
    if (eng::Transform* t = transform().Find("playerText"))
        playerText = t->gameObject()->GetComponent<eng::Text>();
    if (eng::Transform* t = transform().Find("EnemyText"))
        EnemyText = t->gameObject()->GetComponent<eng::Text>();
    if (eng::Transform* t = transform().Find("headShotImage")) headShotImage = t->gameObject();
    if (eng::Text* t = playerText.get()) t->text = playerName;
    if (eng::Text* t = EnemyText.get()) t->text = enemyName;
    if (eng::GameObject* h = headShotImage.get()) h->SetActive(isHeadShot);
    eng::Ref<GridCon> self(this);
    // The field is its own timer: it runs linearly from its present value to 0 over that same
    // number of seconds, so 10 gives a ten-second stay.
    eng::Tweens::To([self] { return self ? self->time : 0.0f; },
                    [self](const float& v) {
                        if (self) self->time = v;
                    },
                    0.0f, time)
        ->SetEase(eng::Ease::Linear)
        ->SetTarget(this)
        ->OnComplete([self] {
            if (!self) return;
            eng::CanvasGroup* g = self->CanvasGroup.get();
            // With no CanvasGroup there is nothing to fade, so the line goes at once instead of
            // staying for good.
            if (!g) {
                eng::Destroy(self->gameObject());
                return;
            }
            eng::UiTweens::Fade(*g, 0, 1.0f)
                ->SetEase(eng::Ease::Linear)
                ->SetTarget(self.get())
                ->OnComplete([self] {
                    if (self) eng::Destroy(self->gameObject());
                });
        });
}

#pragma once
#include <functional>
#include <string>

#include "engine/core/ScreenOverlay.h"
#include "engine/core/World.h"
#include "engine/platform/Sdk.h"

namespace eng {

// In-app purchase stand-in: Buy shows a confirm overlay until the player
// answers (the window sends Enter and Escape to Confirm and Decline); the
// answer is reported on the next frame, a completion by its product code. No
// money changes hands on the desktop.
class DesktopPurchases : public Service, public sdk::InAppPurchase, public ScreenOverlay {
public:
    DesktopPurchases();
    void SetListener(std::function<void(const std::string&)> completed,
                     std::function<void(const std::string&, const std::string&)> failed) override;
    void Buy(const std::string& productCode) override;
    std::string PendingProduct() const override { return pending_; }
    void Confirm() override;
    void Decline() override;
    void DrawOverlay(OverlayPainter& painter) override;

private:
    void Fail(const std::string& code, const std::string& reason);
    std::function<void(const std::string&)> completed_;
    std::function<void(const std::string&, const std::string&)> failed_;
    std::string pending_;
};

}  // namespace eng

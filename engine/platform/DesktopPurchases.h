#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ScreenOverlay.h"
#include "engine/core/World.h"
#include "engine/platform/Sdk.h"

namespace eng {

// In-app purchase stand-in: Buy shows a confirm overlay until the player
// answers (Enter confirms, Escape declines; while it waits it takes every key
// and tap); the answer is reported on the next frame, a completion by its
// product code. No money changes hands on the desktop. A completion stays on
// the books until the game consumes it.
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
    bool Covers() const override { return !pending_.empty(); }
    void OnKey(Key key) override;
    void Consume(const std::string& productCode) override;
    // Completed purchases not yet consumed, oldest first.
    const std::vector<std::string>& Unconsumed() const { return unconsumed_; }
    // Every consumed product code, in order.
    const std::vector<std::string>& Consumed() const { return consumed_; }

private:
    void Fail(const std::string& code, const std::string& reason);
    std::function<void(const std::string&)> completed_;
    std::function<void(const std::string&, const std::string&)> failed_;
    void Deliver(const std::string& code);
    std::string pending_;
    std::vector<std::string> unconsumed_, consumed_;
};

}  // namespace eng

/*
 * Runs a pretend purchase around a single pending product code. Buy stores the code, which brings
 * up the dialog; Enter or Escape clears it through Confirm or Decline, and the answer reaches the
 * listener through MainThreadQueue instead of from inside the call. A confirmed code waits in
 * unconsumed_ until Consume moves it to consumed_.
 */
#include "engine/platform/DesktopPurchases.h"

#include <algorithm>

#include "engine/platform/MainThreadQueue.h"

namespace eng {
namespace {
constexpr int kOverlayLayer = 10;
}  // namespace

DesktopPurchases::DesktopPurchases() : ScreenOverlay(kOverlayLayer) {}

void DesktopPurchases::DrawOverlay(OverlayPainter& painter) {
    if (pending_.empty()) return;
    DrawDialog(painter, "Buy " + pending_ + "?", "Enter: buy    Escape: cancel");
}

void DesktopPurchases::OnKey(Key key) {
    if (key == Key::Return) Confirm();
    if (key == Key::Escape) Decline();
}

void DesktopPurchases::SetListener(std::function<void(const std::string&)> completed,
                                   std::function<void(const std::string&, const std::string&)> failed) {
    completed_ = std::move(completed);
    failed_ = std::move(failed);
    // What an earlier listener never consumed is reported again.
    for (const std::string& code : unconsumed_) Deliver(code);
}

void DesktopPurchases::Deliver(const std::string& code) {
    World::Get().GetService<MainThreadQueue>().Post([this, code] {
        // With no listener set the call is skipped, but the code stays in unconsumed_ for a later
        // SetListener to report.
        if (completed_) completed_(code);
    });
}

void DesktopPurchases::Consume(const std::string& productCode) {
    // Only the oldest matching entry goes, so a product bought twice needs two Consume calls; an
    // unknown code is ignored.
    auto it = std::find(unconsumed_.begin(), unconsumed_.end(), productCode);
    if (it == unconsumed_.end()) return;
    unconsumed_.erase(it);
    consumed_.push_back(productCode);
}

void DesktopPurchases::Fail(const std::string& code, const std::string& reason) {
    World::Get().GetService<MainThreadQueue>().Post([this, code, reason] {
        if (failed_) failed_(code, reason);
    });
}

void DesktopPurchases::Buy(const std::string& productCode) {
    if (productCode.empty()) return Fail(productCode, "no product code");
    // Only the new request is refused; the earlier one stays pending.
    if (!pending_.empty()) return Fail(productCode, "another purchase is waiting for an answer");
    pending_ = productCode;
}

void DesktopPurchases::Confirm() {
    if (pending_.empty()) return;
    const std::string code = std::exchange(pending_, {});
    unconsumed_.push_back(code);
    Deliver(code);
}

void DesktopPurchases::Decline() {
    if (pending_.empty()) return;
    Fail(std::exchange(pending_, {}), "cancelled by the player");
}

}  // namespace eng

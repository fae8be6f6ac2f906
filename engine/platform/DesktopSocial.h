#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Sdk.h"

namespace eng {

// Social-network stand-in: remembers what it was told and writes purchase
// reports to social.log in the data folder.
class DesktopSocial : public Service, public sdk::SocialNetwork {
public:
    struct Purchase {
        float amount = 0;
        std::string currency;
        std::map<std::string, std::string> params;
    };
    void Init() override { initialized_ = true; }
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override { ++activations_; }
    void LogPurchase(float amount, const std::string& currency,
                     const std::map<std::string, std::string>& params) override;

    int activations() const { return activations_; }
    const std::vector<Purchase>& purchases() const { return purchases_; }

private:
    bool initialized_ = false;
    int activations_ = 0;
    std::vector<Purchase> purchases_;
};

}  // namespace eng

#pragma once
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Sdk.h"

namespace eng {

// Deep-link plugin stand-in: the link is the setting deeplink (given on the
// command line as --set deeplink=...). Each Start answers on the next frame
// by sending "ReceiveURI" with the link to the named object.
class DesktopDeepLink : public Service, public sdk::DeepLinkPlugin {
public:
    void Start(const std::string& objectName) override;
    int answers() const { return answers_; }

private:
    int answers_ = 0;
};

}  // namespace eng

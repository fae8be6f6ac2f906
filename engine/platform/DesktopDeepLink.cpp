/*
 * Answers a deep-link request from the main-thread queue by messaging a named object.
 */
#include "engine/platform/DesktopDeepLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Settings.h"

namespace eng {

void DesktopDeepLink::Start(const std::string& objectName) {
    World::Get().GetService<MainThreadQueue>().Post([this, objectName] {
        // Counted even if no object is found. The name and the link are both looked up on
        // delivery, not when Start is called.
        ++answers_;
        GameObject* target = GameObject::Find(objectName);
        if (!target) {
            Log::Warning("deep link: no object named '" + objectName + "' to answer");
            return;
        }
        target->SendMessage("ReceiveURI", Settings::GetString("deeplink"));
    });
}

}  // namespace eng

#pragma once
#include <string>

#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Storage.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {

// A world whose data folder is the test's temp folder, on default settings.
class PlatformFixture : public WorldFixture {
protected:
    PlatformFixture() {
        Settings::ResetToDefaults();
        Storage::SetDataDir((tempDir() / "data").string());
        Storage::SetWriteFaultHook({});
        Prefs::Reload();
    }
    ~PlatformFixture() override {
        Storage::SetWriteFaultHook({});
        Storage::SetDataDir("");
        Settings::ResetToDefaults();
    }
    std::string Path(const std::string& name) const { return (tempDir() / name).string(); }
    // true when no log line holds the text (used to prove secrets stay out).
    bool LogFreeOf(const std::string& text) const {
        for (const auto& e : log_.entries())
            if (e.text.find(text) != std::string::npos) return false;
        return true;
    }
};

}  // namespace eng::test

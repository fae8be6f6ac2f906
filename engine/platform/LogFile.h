#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

// Copies every log message to a file (the setting log_file, or --log), for
// players and developers to send in. It sees messages even while the game
// has switched the console log off.
class LogFile {
public:
    // Starts writing to path (appending); "" stops. false when it cannot be opened.
    static bool Open(const std::string& path);
    static void Close();
    // Opens the file named by the setting log_file, if any.
    static bool OpenFromSettings();
    static const std::string& path();
    // Writes messages logged before the file was open (the settings' own
    // warnings come before the setting that names the file is known).
    static void Replay(const std::vector<LogCapture::Entry>& earlier);
};

}  // namespace eng

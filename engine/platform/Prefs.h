#pragma once
#include <string>

namespace eng {

// Integer preferences kept outside the save, in prefs.json of the data
// folder. Every change is written at once, atomically, so a crash never
// loses or half-writes them. The file is read on first use and again
// whenever the data folder has changed since.
class Prefs {
public:
    static bool Has(const std::string& key);
    static int Get(const std::string& key, int def = 0);
    static void Set(const std::string& key, int v);
    static void Delete(const std::string& key);
    static void DeleteAll();
    // Re-reads the file (after the data folder changed, or another writer).
    static void Reload();
    static std::string FilePath();
};

}  // namespace eng

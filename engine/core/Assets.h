#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonTypes.h"
#include "engine/core/Prefab.h"

namespace eng {

// The game's packaged content under one root folder:
//   Resources/<path>.<ext>   named resources ("AssetsBundle/Data" → .json)
//   AssetBundles/<name>      bundles, Scenes/<name>.json   scenes.
class Assets {
public:
    // The content folder in use: at first "assets" beside the executable, else
    // "assets" in the working folder, until a program sets its own.
    static const std::string& Root();
    static void SetRoot(std::string root);

    // Where a program's content lies: "assets" beside the executable (a build
    // tree, an unpacked archive), else `installed`, which is taken relative to
    // the executable's folder unless it is absolute (an installed tree, where
    // it reads like "../share/<program>/assets"). "" when neither is a folder.
    static std::string FindRoot(const std::string& exeDir, const std::string& installed);
    // The folder of the running executable, or "" when the system will not say.
    static std::string ExecutableDir();

    static std::optional<std::string> ReadText(const std::string& absolutePath);
    // Parsed once and cached; a parse error is logged and gives null.
    static std::shared_ptr<const Json> LoadJsonFile(const std::string& absolutePath);
    // A named resource's JSON ("AssetsBundle/Data" → Resources/AssetsBundle/Data.json).
    static std::shared_ptr<const Json> LoadResourceJson(const std::string& resourcePath);
    static Prefab LoadPrefab(const std::string& resourcePath);
    // The file of a named resource with one of the extensions, or "" when absent.
    static std::string FindResourceFile(const std::string& resourcePath,
                                        const std::vector<std::string>& exts);
    // Names (without extension) of the resources in a folder, sorted.
    static std::vector<std::string> ListResources(const std::string& folder);
    static void ClearCache();
    // Starts reading and parsing these resources' JSON on a worker thread, so that their
    // first load waits only for what is not done yet. What a load finds (or misses,
    // or cannot parse) and logs is the same as without it.
    static void Prefetch(const std::vector<std::string>& resourcePaths);
    // Lets go of the parsed files nothing holds any more (a scene's objects are made from
    // them and keep what they need): the cache is for the loads of one scene, not the run.
    static void ReleaseUnused();

    // A piece of content (a "sound", "sprite", "prefab") that is missing or will
    // not load: logged once by name at warning level, however often it is asked for.
    static void ReportMissing(const std::string& kind, const std::string& name);

    // A relative resource path must stay inside the content folder.
    static bool SafeRelative(const std::string& path);
};

}  // namespace eng

// Checks the game's content set with the game's own loaders.
//   validate_content [--assets DIR] [--resource PATH]
// Prints one line per problem and exits 1 when there is any.
#include <cstdio>
#include <string>

#include "engine/core/Assets.h"
#include "game/core/ContentValidator.h"

int main(int argc, char** argv) {
    std::string resource = GameDB::kResourcePath;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) {
            eng::Assets::SetRoot(argv[++i]);
        } else if (a == "--resource" && i + 1 < argc) {
            resource = argv[++i];
        } else {
            std::fprintf(stderr, "usage: validate_content [--assets DIR] [--resource PATH]\n");
            return 2;
        }
    }
    const auto problems = ContentValidator::RunOnResource(resource);
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    if (!problems.empty()) {
        std::printf("content check failed: %zu problem(s) in %s\n", problems.size(),
                    eng::Assets::Root().c_str());
        return 1;
    }
    std::printf("content OK: %zu checks passed on %s\n", ContentValidator::CheckNames().size(),
                eng::Assets::Root().c_str());
    return 0;
}

// Every test program reads the source tree's content unless a test points the
// root elsewhere: test programs live in the build tree, where no content is.
#include "engine/core/Assets.h"

namespace {
const bool kSourceAssets = [] {
    eng::Assets::SetRoot(EW_ASSET_ROOT);
    return true;
}();
}  // namespace

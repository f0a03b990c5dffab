/*
 * Hands back the source folder path that the build compiled in.
 */
#include "engine/core/SourceTree.h"

namespace tl {

std::filesystem::path SourceTree::Root() { return TL_SOURCE_DIR; }

}  // namespace tl

/*
 * Removes the callback from the LocalInit it joined; a repeated call finds token 0 and does
 * nothing.
 */
#include "localization/LocalRefresh.h"

namespace tl {

void LocalRefresh::Leave() {
    if (LocalInit* li = joined_.get(); li && token_) li->RemoveRefresh(token_);
    token_ = 0;
    joined_.Reset();
}

}  // namespace tl

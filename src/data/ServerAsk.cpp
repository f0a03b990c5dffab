#include "data/ServerAsk.h"

namespace tl {

ServerAsk& ServerAsk::Single() {
    static ServerAsk ask;
    return ask;
}

}  // namespace tl

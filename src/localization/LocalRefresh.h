#pragma once
// LocalRefresh: a localized component's place in LocalInit's redraw notifications. Joined when the
// component is enabled and left when it is disabled; a call that outlives its component does nothing.
#include "engine/core/Ref.h"
#include "localization/LocalInit.h"

namespace tl {

class LocalRefresh {
public:
    // Runs (owner->*redraw)() after every language change until Leave; false, joining nothing, when
    // there is no LocalInit yet.
    template <class T>
    bool Join(T* owner, void (T::*redraw)()) {
        LocalInit* li = LocalInit::Instance.get();
        if (!li) return false;
        token_ = li->AddRefresh([me = Ref<T>(owner), redraw] {
            if (me) (me.get()->*redraw)();
        });
        joined_ = li;
        return true;
    }
    void Leave();

private:
    int token_ = 0;
    Ref<LocalInit> joined_;
};

}  // namespace tl

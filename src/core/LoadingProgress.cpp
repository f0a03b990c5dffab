#include "core/LoadingProgress.h"

namespace tl {

void LoadingProgress::SetValue(float v) { value = v; }

void LoadingProgress::SetText(const std::string& t) { text = t; }

}  // namespace tl

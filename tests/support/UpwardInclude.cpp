// Must not compile: the fishing library sees its own headers and its lower layers', not the screens'
// (the test layer_build_check builds this file and expects the include to be refused).
#include "screens/MainView.h"

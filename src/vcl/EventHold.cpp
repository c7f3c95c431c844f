/*
 * Holds the one installed event hook; installing another replaces it.
 */
#include "vcl/EventHold.h"

namespace vcl {
namespace {
EventHold* installed = nullptr;
}

void HoldEvents(EventHold* hold) {
    installed = hold;
}

EventHold* EventHoldInstalled() {
    return installed;
}

} // namespace vcl

/*
 * Computes the raw target for a key, then clamps it into the list, so steps past either end stop
 * there.
 */
#include "framework/ui/ListKeys.h"

#include <algorithm>

namespace fw {

int ListKeyTarget(ListKey key, int current, int count, int page) {
    if (count <= 0) return -1;
    int to = current;
    switch (key) {
    case ListKey::Previous: to = current < 0 ? 0 : current - 1; break;
    case ListKey::Next: to = current + 1; break;
    case ListKey::First: to = 0; break;
    case ListKey::Last: to = count - 1; break;
    case ListKey::PageUp: to = current < 0 ? 0 : current - page; break;
    // With nothing selected, page 10 and 5 items, 10 is clamped to 4.
    case ListKey::PageDown: to = current < 0 ? page : current + page; break;
    }
    return std::clamp(to, 0, count - 1);
}

}  // namespace fw

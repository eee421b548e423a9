#pragma once
// Where the keys that step through a list move its selection: the same
// rule for a closed drop-down list (the step is a pick) and its open popup
// (the step moves the highlight).

namespace fw {

enum class ListKey { Previous, Next, First, Last, PageUp, PageDown };

// The index key moves to in a list of count items from current (-1 when
// nothing is selected: the first step down lands on the first item, a page
// down on item page); page is how many items a page key moves. Always an
// index of the list; -1 for an empty list.
int ListKeyTarget(ListKey key, int current, int count, int page);

}  // namespace fw

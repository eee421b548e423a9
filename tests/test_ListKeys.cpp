// The keys that step through a drop-down list, closed or open.
#include <gtest/gtest.h>

#include "framework/ui/ListKeys.h"

namespace {

using fw::ListKey;

// Current and Expected are zero-based rows; -1 means no row, and it stays -1 when Count is 0.
struct Step {
    ListKey Key;
    int Current;
    int Count;
    int Expected;
};

TEST(ListKeys, StepWithinTheListFromTheSelectionOrFromNothing) {
    constexpr int page = 7;  // an 8-row list pages by 7
    // Page steps are clamped to the list: 838 + 7 = 845 becomes 841, and 3 - 7 becomes 0. With
    // nothing selected, PageDown counts from row 0 and lands on 7, while Next lands on row 0
    // itself.
    const Step steps[] = {
        {ListKey::Next, 3, 842, 4},          {ListKey::Previous, 3, 842, 2},
        {ListKey::Next, -1, 842, 0},         {ListKey::Previous, -1, 842, 0},
        {ListKey::Previous, 0, 842, 0},      {ListKey::Next, 841, 842, 841},
        {ListKey::PageDown, 0, 842, 7},      {ListKey::PageDown, -1, 842, 7},
        {ListKey::PageDown, 838, 842, 841},  {ListKey::PageUp, 10, 842, 3},
        {ListKey::PageUp, 3, 842, 0},        {ListKey::PageUp, -1, 842, 0},
        {ListKey::First, 500, 842, 0},       {ListKey::Last, 5, 842, 841},
        {ListKey::Last, -1, 842, 841},       {ListKey::PageDown, -1, 3, 2},
        {ListKey::Next, 0, 1, 0},            {ListKey::Next, -1, 0, -1},
        {ListKey::Last, -1, 0, -1},
    };
    // The streamed text names the failing row, since all rows share one expectation.
    for (const Step& step : steps)
        EXPECT_EQ(fw::ListKeyTarget(step.Key, step.Current, step.Count, page), step.Expected)
            << "key " << static_cast<int>(step.Key) << " from " << step.Current << " of " << step.Count;
}

}  // namespace

/*
 * Replaces the lines and calls Changed() only when they differ.
 */
#include "framework/ui/Memo.h"

namespace fw {

void Memo::SetLines(std::vector<String> lines) {
    if (lines_ == lines) return;
    lines_ = std::move(lines);
    Changed();
}

}  // namespace fw

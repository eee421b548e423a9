#include "framework/Memo.h"

#include "framework/DescriptionValues.h"

namespace fw {

namespace {

constexpr int kMaximumLines = 10000;

}  // namespace

bool Memo::ApplyProperty(const String& key, const std::vector<String>& values) {
    if (key == "lines") {
        // A count no window could show is a fault of the description, not
        // something to allocate.
        int count = DescriptionInteger(values, 0);
        if (count < 0 || count > kMaximumLines)
            throw DescriptionError("line count outside 0 to 10000: " + values[0]);
        Lines.assign(count, String());
        return true;
    }
    if (key.starts_with("line.")) {
        int index = DescriptionInteger({key.substr(5)}, 0);
        if (index < 0 || index >= static_cast<int>(Lines.size()))
            throw DescriptionError("line number outside the memo: " + key);
        Lines[index] = DescriptionText(values, 0);
        return true;
    }
    return false;
}

}  // namespace fw

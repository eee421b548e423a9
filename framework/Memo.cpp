#include "framework/Memo.h"

#include "framework/DescriptionValues.h"

namespace fw {

bool Memo::ApplyProperty(const String& key, const std::vector<String>& values) {
    if (key == "lines") {
        Lines.assign(DescriptionInteger(values, 0), String());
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

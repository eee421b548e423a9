#pragma once
// A refusal or failure of vokta-roster. Its message is terminal text (UTF-8)
// and goes to standard error; the tool then exits with status 2.
#include <stdexcept>
#include <string>

namespace cli {

class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace cli

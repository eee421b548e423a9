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

// message, then ": reason" when there is one: a component's message with
// the system's reason its failure carries (fw::Exception::Reason, ErrReason).
inline std::string WithReason(const std::string& message, const std::string& reason) {
    return reason.empty() ? message : message + ": " + reason;
}

}  // namespace cli

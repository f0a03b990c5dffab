#pragma once
// NotSupportedError: raised by a platform bridge for an operation its platform cannot do; the advertising
// front catches it and answers a rewarded request's failure callback with its text.
#include <stdexcept>
#include <string>

namespace tl {

class NotSupportedError : public std::logic_error {
public:
    explicit NotSupportedError(const std::string& what) : std::logic_error(what + " is not supported") {}
};

}  // namespace tl

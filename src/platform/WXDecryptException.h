#pragma once
// WXDecryptException: every failure of WeChat's user-data decryption (WXBizDataCrypt). The message never
// says which step failed, so callers cannot tell bad data from a wrong key; the cause is kept as the
// inner error.
#include <exception>
#include <stdexcept>
#include <string>

namespace tl {

class WXDecryptException : public std::runtime_error {
public:
    WXDecryptException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    const std::exception_ptr& inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace tl

#pragma once

#include <string>

namespace TB::Base {

// Hashes for request signatures.
class TBBaseCryptoHelper {
public:
    // The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits; empty, with
    // an error logged, when the digest is unavailable.
    static std::string MD5Hash(const std::string& text);
};

}  // namespace TB::Base

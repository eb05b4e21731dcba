/*
 * Turns text into an MD5 digest through OpenSSL's one-call EVP interface, then spells the bytes
 * out as hexadecimal text.
 */
#include "TBFramework/TBBase/Native/TBBaseCryptoHelper.h"

#include <openssl/evp.h>

#include "TBFramework/TBBase/TBLogger.h"

namespace TB::Base {

std::string TBBaseCryptoHelper::MD5Hash(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // OpenSSL can refuse MD5, for instance under a restricted provider setup, so the result is
    // checked before the digest is read.
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        TBLogger::LogError("TBBaseCryptoHelper", "MD5 is not available");
        return {};
    }
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0x3f gives '3', then 'f', and a byte below 16 keeps its leading
        // zero.
        hex.push_back(hexDigits[digest[i] >> 4]);
        hex.push_back(hexDigits[digest[i] & 0x0f]);
    }
    return hex;
}

}  // namespace TB::Base

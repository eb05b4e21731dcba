// Deep-link access-point names and content-sharing links as another app leaves them, and the
// content names that become cache file names.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/AppContentSharing/TBAppContentSharing.h"
#include "TBFramework/TBBase/AppContentSharing/TBAppContentSharingDeepLinker.h"
#include "engine/text/Base64.h"
#include "engine/text/Utf.h"

// The same text goes through every decoder in turn, and a refusal by one does not end the run, so
// the later checks see refused links as well.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    using TB::Base::AppContentSharing::TBAppContentSharing;
    using TB::Base::AppContentSharing::TBAppContentSharingDeepLinker;
    const auto text = quillora::fuzz::Text(data, size);

    TBAppContentSharingDeepLinker::SharingRequest request;
    std::string error;
    if (TBAppContentSharingDeepLinker::TryDecodeLink(text, "com.tobrik.quillora", request, error)) {
        Require(engine::Utf::IsValid(request.content) && engine::Utf::IsValid(request.contentName),
                "decoded texts are valid UTF-8");
    } else {
        Require(!error.empty(), "a refused link says why");
    }

    std::string decoded;
    if (TBAppContentSharingDeepLinker::TryDecodeValue(text, decoded, error))
        Require(engine::Utf::IsValid(decoded), "a decoded value is valid UTF-8");
    // Encoding back to the same text means one spelling per value. "QQ==" and "QR==" both carry
    // the byte for "A", but "A" encodes to "QQ==", so the decoder has to refuse "QR==".
    if (const auto bytes = engine::Base64::Decode(text))
        Require(engine::Base64::Encode(*bytes) == text, "strict Base64 reads back as itself");

    const std::string name = TBAppContentSharing::SafeFileName(std::string(text));
    // The limit counts bytes, so 120 holds 40 characters of three bytes each. A long name has to
    // be cut between characters to pass the UTF-8 check below as well.
    Require(!name.empty() && name.size() <= 120, "a file name is never empty or long");
    Require(name.find('/') == std::string::npos && name.find('\\') == std::string::npos, "a file name has no separator");
    // Calling front() needs a non-empty string, which the length check above has already
    // established.
    Require(name.front() != '.', "a file name is never hidden, \".\" or \"..\"");
    Require(engine::Utf::IsValid(name), "a file name is valid UTF-8");
    (void)engine::Utf::LogExcerpt(text);
    return 0;
}

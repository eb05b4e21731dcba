#include "TBFramework/TBBase/Networking/TBWebRequestLogger.h"

#include <string>

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/diagnostics/SecretMask.h"
#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

std::string Tag(std::string_view tag) { return "<color=teal>" + std::string(tag) + "</color>"; }

// Lines of the HTTP component carry addresses and answers from outside: no secret, no control
// bytes, and no more than a bounded prefix (with the full length) of a long text reach the log.
// Secrets are masked before the cut, which could leave half a secret the log's own masking no
// longer recognises.
std::string Bounded(std::string_view message) {
    return engine::Utf::LogExcerpt(engine::SecretMask::Apply(message), TBWebRequestLogger::MaxMessageLength);
}

}  // namespace

void TBWebRequestLogger::Log(std::string_view tag, std::string_view message) {
    TBLogger::Log(Tag(tag), Bounded(message));
}

void TBWebRequestLogger::LogError(std::string_view tag, std::string_view message) {
    TBLogger::LogError(Tag(tag), "<color=red>" + Bounded(message) + "</color>");
}

}  // namespace TB::Base

/*
 * Runs a download that its owner drives by polling isDone, the one place where time is counted and
 * a timed-out attempt is replaced.
 */
#include "TBFramework/common/ExtendedWWW.h"

#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"

namespace TBCommon {

ExtendedWWW::ExtendedWWW(std::string url) : url(std::move(url)) { StartDownload(); }

ExtendedWWW::~ExtendedWWW() = default;

void ExtendedWWW::StartDownload() {
    www = engine::WebRequest::Get(url);
    www->Send();
}

bool ExtendedWWW::isDone() {
    timeSpent += engine::Time::deltaTime();
    if (www && www->isDone()) {
        error = www->error();
        return true;
    }
    // Tested after completion, so a request that finishes in its last frame still counts. With
    // maxRetries 8, the ninth time-out ends the download; a request that finishes with an error is
    // not retried.
    if (timeSpent > timeOut) {
        if (www) www->Abort();
        www.reset();
        if (retries >= maxRetries) {
            error = "Timed out";
            return true;
        }
        timeSpent = 0.0f;
        ++retries;
        StartDownload();
    }
    return false;
}

std::span<const uint8_t> ExtendedWWW::Bytes() const {
    if (www && www->isDone()) return www->data();
    return {};
}

}  // namespace TBCommon

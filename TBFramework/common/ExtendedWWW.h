#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {
class WebRequest;
}

namespace TBCommon {

// A download polled once per frame, with a time-out per attempt and retries: at most
// maxRetries + 1 attempts of timeOut seconds of game time each. Main thread only.
class ExtendedWWW {
public:
    explicit ExtendedWWW(std::string url);
    ~ExtendedWWW();
    ExtendedWWW(const ExtendedWWW&) = delete;
    ExtendedWWW& operator=(const ExtendedWWW&) = delete;

    // Call once per frame. True when the download has finished (Error tells how) or the last
    // attempt has timed out (Error "Timed out").
    bool isDone();
    // Empty on success.
    const std::string& Error() const { return error; }
    // The downloaded bytes (a view of the download's body); empty before it has finished.
    std::span<const uint8_t> Bytes() const;

    std::shared_ptr<engine::WebRequest> www;
    float timeSpent = 0.0f;
    std::string error;
    float timeOut = 3.0f;
    int32_t maxRetries = 8;
    int32_t retries = 0;
    std::string url;

private:
    void StartDownload();
};

}  // namespace TBCommon

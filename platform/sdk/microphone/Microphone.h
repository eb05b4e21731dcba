#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/microphone/CaptureClip.h"

namespace sdk::microphone {

// The device's microphones, as the app's recording uses them: each device records into a
// capture clip of its own from Start until End. An empty device name is the system's default
// device. The backend is chosen in sdk::Backends. Main thread only.
class Microphone {
public:
    virtual ~Microphone() = default;

    // The devices' names, in the system's order.
    virtual std::vector<std::string> devices() = 0;
    // The frequencies the device records at; 0 and 0 when it takes any (and for no such device).
    virtual void GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) = 0;
    // Starts the device recording `lengthSeconds` seconds at `frequency` into a new clip, in a
    // loop or until it is full; a device that is recording already starts again. Null, with the
    // reason logged, when it cannot record.
    virtual std::shared_ptr<CaptureClip> Start(const std::string& device, bool loop, int lengthSeconds, int frequency) = 0;
    virtual bool IsRecording(const std::string& device) = 0;
    // The frame of its clip the device writes next; 0 when it is not recording.
    virtual int GetPosition(const std::string& device) = 0;
    // Stops the recording; the clip keeps what was written.
    virtual void End(const std::string& device) = 0;

protected:
    // False (logged) for a length or frequency no clip can hold.
    static bool CanRecord(int lengthSeconds, int frequency);
    // Runs `work` in every audio phase of the running Runtime, once per `attached` token: the
    // token expires with that Runtime, and the next call attaches to the one running then.
    static void AttachToFrame(std::weak_ptr<void>& attached, std::function<void()> work);
};

}  // namespace sdk::microphone

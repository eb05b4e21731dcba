#pragma once

#include <string>

namespace TB::Base::Utilities::DeepLinker {

// An access point a link from outside the app can name. The deep linker makes one instance of
// every implementation (the implementation registry) and triggers the one whose AccessPoint the
// native side left in the preferences.
class ITBDeepLinker {
public:
    virtual ~ITBDeepLinker() = default;

    // The name the native layer writes; matched ignoring case.
    virtual std::string AccessPoint() const = 0;
    virtual void OnAccessPointTriggered() = 0;

    // A tester's access point: a link from outside runs it only while test mode is on.
    virtual bool IsTestAccessPoint() const { return false; }
};

}  // namespace TB::Base::Utilities::DeepLinker

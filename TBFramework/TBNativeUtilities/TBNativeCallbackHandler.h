#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::NativeUtilities {

// The scene object a native helper answers by object and method name: a success and a failure
// method, each with one text, raised as OnSuccess and OnFailed. Kept across scene loads.
class TBNativeCallbackHandler : public engine::Behaviour {
public:
    engine::Event<std::string> OnSuccess;
    engine::Event<std::string> OnFailed;

    // A new hidden object named `objectName`, or, when that is empty, `typeName` + "_" + a number
    // of its own, so several helpers never share one.
    static TBNativeCallbackHandler* Create(const std::string& objectName, const std::string& typeName, const std::string& successMethod,
                                           const std::string& failureMethod);

    const std::string& ObjectName() const;
};

}  // namespace TB::NativeUtilities

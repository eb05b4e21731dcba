#pragma once

namespace TB::QL::Utils {

// A component that keeps a rest pose to return to (a lesson's drag item): a helper that moves it
// for good tells it to take its new place as its rest pose.
class IRestPose {
public:
    virtual ~IRestPose() = default;
    virtual void ResetOriginPos() = 0;
};

}  // namespace TB::QL::Utils

#pragma once

#include "app/activities/Activity.h"

namespace TB::QL::Lesson {

// The least base of a lesson's ending activities: an activity whose finish may run steps of its
// own (the endings issue completes it with the ending's animation, rewards and done flag).
class EndingActivity : public Core::Activity {
public:
    // The ending's own finish steps, after the common finish; none in the least base.
    virtual void DoEndingFinish() {}

protected:
    void Initialize() override {}
    void DoStart() override {
        DoFinish();
        DoEndingFinish();
    }
    void DoToggleEnable(bool) override {}
};

}  // namespace TB::QL::Lesson

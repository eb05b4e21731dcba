#pragma once

namespace TB::QL {

// The main hub's one-shot flags that the screens before it raise: the hub reads each at its next
// start and clears it. They live here, below the lesson and the hub, so the lesson can set them
// without reaching into the hub. Main thread only.
struct MainHubFlags {
    // The tutorial lesson was passed: the hub plays its UI entrance animation once.
    static bool ShouldPlayShowMainHubUIAnimation;
    // A lesson was completed outside the tutorial: the hub shows its after-lesson hint once.
    static bool ShouldShowHintAfterLessonDone;
    // Raised by the start scene's first entry outside the tutorial and by the end of a feeding:
    // the hub's next guide check offers its referral popup once.
    static bool ShouldShowMainHubHint;
};

}  // namespace TB::QL

#pragma once

#include <string>
#include <vector>

#include "app/qa/LessonActivityAutoHandler.h"

namespace TB::QL::ContentTester {

// The auto-handlers of the scene activities that no lesson family plays (choosing a card,
// hanging and turning pictures, digging, tapping everything once), chosen by
// LessonActivityAutoHandler after the practice and challenge handlers. Scene activities that play
// by themselves (cut scenes, pop-ups, the teaching board, karaoke) get none. Main thread only.
class SceneAutoHandler {
public:
    // Empty when no scene handler plays the activity.
    static engine::Routine Dispatch(Core::Activity* activity, HandlerFlags& flags);
    static std::string HandlerName(Core::Activity* activity);

    // Degrees an item standing at `z` must turn (the short way, negative clockwise) to settle on
    // one of the attach angles, aiming half the snap range inside it on the side that does not
    // wrap past 360; 0 without angles.
    static float SnapTurn(float z, const std::vector<float>& attachAngles);
};

}  // namespace TB::QL::ContentTester

#pragma once

#include <string>

#include "app/core/AreaLink.h"

namespace TB::QL::SVGCharacter {

// What a traced stroke asks of the lesson area (see AreaLink): whether a lesson's utilities
// exist, and playing a sound through their general sound player. Outside a lesson there are none
// and nothing plays.
struct WritingLinks {
    static inline AreaLink<bool()> InLesson{"lesson", [] { return false; }};
    // False when there is no general sound player.
    static inline AreaLink<bool(const std::string& name)> PlayGeneralSound{"lesson", [](const std::string&) {
                                                                               return false;
                                                                           }};
};

}  // namespace TB::QL::SVGCharacter

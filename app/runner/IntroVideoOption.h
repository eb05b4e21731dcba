#pragma once

namespace TB::QL {

// --intro-video: the start module plays its intro video (with its sound) instead of the static
// logo, as a build whose runtime data switches the video on does.
class IntroVideoOption {
public:
    // Switches the video on in the runtime data as the start scene's starter registers, before
    // its player decides; once per run.
    static void Apply();
};

}  // namespace TB::QL

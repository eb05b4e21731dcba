#pragma once

namespace TB::Base {

struct RotationChangeExtraConfig;

// Which orientations automatic rotation may take once a turn has reached its family (the two
// landscapes or the two portraits). Copies the screen's four switches when it is made.
class TBBaseOrientationSchemeBase {
public:
    TBBaseOrientationSchemeBase();
    virtual ~TBBaseOrientationSchemeBase() = default;

    bool AutoRotatePortrait;
    bool AutoRotatePortraitUpsideDown;
    bool AutoRotatePortraitLandscapeLeft;
    bool AutoRotatePortraitLandscapeRight;

    // In landscape only the landscape switches may be on (as the scheme has them), else only
    // the portrait ones. The base scheme does not use the config.
    virtual void UpdateAutoRotationSettings(bool isLandscape, const RotationChangeExtraConfig* config);
};

}  // namespace TB::Base

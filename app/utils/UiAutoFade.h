#pragma once

#include "app/utils/UiFade.h"

namespace TB::QL::Utils {

// Fades in by itself as it starts.
class UiAutoFade : public UiFade {
protected:
    void Start() override { FadeIn(); }
};

}  // namespace TB::QL::Utils

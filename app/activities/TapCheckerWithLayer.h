#pragma once

#include <string>

#include "app/activities/TapChecker.h"

namespace TB::QL::Core {

// A tap checker cast against a layer of its own naming.
class TapCheckerWithLayer : public TapChecker {
public:
    std::string layerName;

protected:
    // Engine layers have no names yet and every raycast camera casts against all of them, so the
    // named layer is where the checker already is.
    void SetLayer() override {}

private:
    ENGINE_DERIVED_FIELDS(TapChecker, layerName)
};

}  // namespace TB::QL::Core

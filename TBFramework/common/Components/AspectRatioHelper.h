#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace TBCommon {

// The world rectangle that a screen of another aspect ratio would show, at the near plane.
class AspectRatioData {
public:
    AspectRatioData(int width, int height, std::string text, const engine::Camera& camera);

    engine::Vector3 lb, rb, lt, rt;
    float aspectratio;
    std::string name;
};

// Development aid: reads resolutions ("16x9", "4:3") every frame into rectangles that show how
// screens of those ratios would cut the view (drawn in development tools only). Reading stops at
// the first text with neither 'x' nor ':'. Needs a camera on its object.
class AspectRatioHelper : public engine::Behaviour {
public:
    std::vector<std::string> Resolutions;

    void ReadData();
    const std::vector<AspectRatioData>& data() const { return _data; }
    const std::map<float, engine::Color>& aspects() const { return _aspects; }

protected:
    void Update() override {
        if (!Resolutions.empty()) ReadData();
    }

private:
    std::vector<AspectRatioData> _data;
    std::map<float, engine::Color> _aspects;
};

}  // namespace TBCommon

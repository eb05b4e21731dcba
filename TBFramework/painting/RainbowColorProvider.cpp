#include "TBFramework/painting/RainbowColorProvider.h"

#include <cmath>

#include "TBFramework/painting/HSBColorModel.h"

namespace TB::Painting {

engine::Color RainbowColorProvider::GetRainbowColors(float timeAdd) {
    _position += timeAdd;
    // Exactly 1 is kept: it is the same red as 0.
    if (_position > 1.0f) _position = std::fmod(_position, 1.0f);
    if (_position < 0.0f) _position = 0.0f;
    return HSBColorModel::FromAhsb(255, _position * 360.0f, 1.0f, 0.5f);
}

}  // namespace TB::Painting

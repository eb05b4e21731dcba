/*
 * Readies a brush for drawing: copies its stamp as bytes and works out the custom colour bytes and
 * channel flags from the settings. Both Initialize forms take the same steps, one finding the
 * stamp by name, the other getting it from the caller. SetCustomColor and SetChannelMask keep the
 * derived values in step when settings change later.
 */
#include "TBFramework/painting/PaintProperties.h"

#include "engine/diagnostics/Debug.h"
#include "engine/graphics/TextureCache.h"
#include "TBFramework/painting/PaintingUtils.h"

namespace TB::Painting {

void PaintProperties::Initialize() {
    ApplyStampTexture();
    // A Fill brush has its custom colour switched on here even if the setting was off.
    if (_useCustomColor || _drawingType == DrawingType::Fill) SetCustomColor(true, _customColor);
    _initialized = true;
    SetChannelMask(_channelMask);
}

void PaintProperties::Initialize(const engine::Texture2D& stamp) {
    SetUpStamp(stamp);
    if (_useCustomColor || _drawingType == DrawingType::Fill) SetCustomColor(true, _customColor);
    _initialized = true;
    SetChannelMask(_channelMask);
}

void PaintProperties::ApplyStampTexture() {
    const auto stamp = _stampTexture.empty() ? nullptr : engine::TextureCache::Find(_stampTexture);
    if (!stamp) {
        // The brush keeps whatever stamp it had (none for a new one).
        engine::Debug::LogError("No stamp specified :(");
        return;
    }
    SetUpStamp(*stamp);
}

void PaintProperties::SetUpStamp(const engine::Texture2D& newStamp) {
    // An unnamed texture still replaces the pixels but leaves the old name.
    if (!newStamp.name().empty()) _stampTexture = newStamp.name();
    _stampWidth = newStamp.width();
    _stampHeight = newStamp.height();
    const auto raw = newStamp.GetRawTextureData();
    _stampPixels.assign(raw.begin(), raw.end());
}

void PaintProperties::SetCustomColor(bool useCustomColor, std::optional<engine::Color> color) {
    _useCustomColor = useCustomColor;
    if (color) {
        _customColor = *color;
        ApplyCustomColor();
    }
}

void PaintProperties::ApplyCustomColor() {
    // 1.0 gives 256, one more than a byte holds, hence the clamp; 0.5 gives 128.
    CustomR = Utils::ClampByte(_customColor.r * 256.0f);
    CustomG = Utils::ClampByte(_customColor.g * 256.0f);
    CustomB = Utils::ClampByte(_customColor.b * 256.0f);
    CustomA = Utils::ClampByte(_customColor.a * 256.0f);
}

void PaintProperties::SetChannelMask(int mask) {
    _channelMask = mask;
    // A mask of 5 (1 + 4) turns on red and blue alone.
    DrawRed = (mask & static_cast<int>(ChannelMask::R)) != 0;
    DrawGreen = (mask & static_cast<int>(ChannelMask::G)) != 0;
    DrawBlue = (mask & static_cast<int>(ChannelMask::B)) != 0;
    DrawAlpha = (mask & static_cast<int>(ChannelMask::A)) != 0;
}

void PaintProperties::OnDestroy() {
    _stampPixels.clear();
    // Clearing alone would keep the memory reserved.
    _stampPixels.shrink_to_fit();
}

}  // namespace TB::Painting

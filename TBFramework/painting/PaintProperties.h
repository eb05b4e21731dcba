/*
 * Keeps a brush's settings beside the values derived from them: stamp bytes, custom colour bytes
 * and channel flags. Initialize derives them, and the setters for colour and mask renew them
 * afterwards. Writing _customColor or _channelMask directly leaves the derived values stale until
 * the matching method runs.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/text/EnumNames.h"

namespace TB::Painting {

enum class DrawingType { DrawOver = 0, CutOut = 1, Restore = 2, Stamp = 3, Rainbow = 4, Fill = 5 };

// Bit flags of the channels a brush paints.
enum class ChannelMask { R = 1, G = 2, B = 4, A = 8 };

// One brush: what a stamp does (paint, cut out, restore, stamp once, rainbow, fill), its
// picture and colour. The stamp picture is kept as raw RGBA bytes, read once. Main thread only.
class PaintProperties : public engine::Behaviour {
public:
    DrawingType _drawingType = DrawingType::DrawOver;
    // The brush picture, by texture name.
    std::string _stampTexture;
    bool _drawLine = true;
    bool _alphaBlend = true;
    bool _drawOnEmpty = true;
    bool _useCustomColor = false;
    engine::Color _customColor;
    // All four ChannelMask bits: 1 + 2 + 4 + 8.
    int _channelMask = 15;

    void Initialize();
    void Initialize(const engine::Texture2D& stamp);
    void ApplyStampTexture();
    void SetUpStamp(const engine::Texture2D& newStamp);
    // Without a colour just the switch changes; the stored colour and its bytes stay.
    void SetCustomColor(bool useCustomColor, std::optional<engine::Color> color = std::nullopt);
    void ApplyCustomColor();
    void SetChannelMask(int mask);

    DrawingType GetDrawingType() const { return _drawingType; }
    void SetDrawingType(DrawingType type) { _drawingType = type; }
    bool DrawLine() const { return _drawLine; }
    void SetDrawLine(bool value) { _drawLine = value; }
    bool AlphaBlend() const { return _alphaBlend; }
    void SetAlphaBlend(bool value) { _alphaBlend = value; }
    bool DrawOnEmpty() const { return _drawOnEmpty; }
    void SetDrawOnEmpty(bool value) { _drawOnEmpty = value; }
    bool UseCustomColor() const { return _useCustomColor; }
    const engine::Color& CustomColor() const { return _customColor; }
    bool Initialized() const { return _initialized; }

    const std::vector<std::uint8_t>& StampPixels() const { return _stampPixels; }
    int StampWidth() const { return _stampWidth; }
    int StampHeight() const { return _stampHeight; }

    // Zero until ApplyCustomColor runs, whatever _customColor holds.
    std::uint8_t CustomR = 0, CustomG = 0, CustomB = 0, CustomA = 0;
    bool DrawRed = true, DrawGreen = true, DrawBlue = true, DrawAlpha = true;

protected:
    void OnDestroy() override;

private:
    // Empty until a stamp is set up, and again after OnDestroy.
    std::vector<std::uint8_t> _stampPixels;
    int _stampWidth = 0;
    int _stampHeight = 0;
    // Set even when the stamp wasn't found, so it doesn't promise that StampPixels holds anything.
    bool _initialized = false;

    // Just the settings are listed; the stamp bytes, colour bytes and channel flags are left out,
    // as they can be worked out again from these.
    ENGINE_FIELDS(_drawingType, _stampTexture, _drawLine, _alphaBlend, _drawOnEmpty, _useCustomColor, _customColor,
                  _channelMask)
};

ENGINE_ENUM_NAMES(DrawingType, DrawOver, CutOut, Restore, Stamp, Rainbow, Fill)

}  // namespace TB::Painting


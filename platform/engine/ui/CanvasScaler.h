#pragma once

#include "engine/core/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/text/EnumNames.h"

namespace engine::ui {

class Canvas;

// Sets its root canvas's scale factor from the screen, once per UI pass.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode uiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode);
    // ConstantPixelSize.
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    // ScaleWithScreenSize: the layout's design size, and how width and height weigh.
    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // 0: match the width, 1: the height, in between a blend on a logarithmic scale.
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    // ConstantPhysicalSize.
    Unit physicalUnit() const { return _physicalUnit; }
    void SetPhysicalUnit(Unit unit);
    float fallbackScreenDPI() const { return _fallbackScreenDPI; }
    void SetFallbackScreenDPI(float dpi);
    float defaultSpriteDPI() const { return _defaultSpriteDPI; }
    void SetDefaultSpriteDPI(float dpi);
    float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value);

    // The scale factor for a canvas of this many pixels.
    float ScaleFactorFor(Vector2 pixelSize) const;
    // Canvas reference pixels per unit that goes with it.
    float ReferencePixelsPerUnitFor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
    Unit _physicalUnit = Unit::Points;
    float _fallbackScreenDPI = 96.0f;
    float _defaultSpriteDPI = 96.0f;
    float _referencePixelsPerUnit = 100.0f;

    ENGINE_FIELDS(_uiScaleMode, _scaleFactor, _referenceResolution, _screenMatchMode, _matchWidthOrHeight, _physicalUnit, _fallbackScreenDPI, _defaultSpriteDPI, _referencePixelsPerUnit)
};

ENGINE_ENUM_NAMES(CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize)
ENGINE_ENUM_NAMES(CanvasScaler::ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)
ENGINE_ENUM_NAMES(CanvasScaler::Unit, Centimeters, Millimeters, Inches, Points, Picas)

}  // namespace engine::ui

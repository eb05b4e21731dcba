/*
 * Computes a canvas's scale factor and reference pixels per unit from its pixel size, the screen's
 * DPI and the chosen mode. Setters store a value and ask UISystem for a refit through Changed; the
 * factor itself is only returned here, apart from the reset in OnDisable.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

// How many of the unit make one inch, so that dividing a DPI by it gives pixels per unit.
float UnitsPerInch(CanvasScaler::Unit unit) {
    switch (unit) {
        case CanvasScaler::Unit::Centimeters: return 2.54f;
        case CanvasScaler::Unit::Millimeters: return 25.4f;
        case CanvasScaler::Unit::Inches: return 1.0f;
        case CanvasScaler::Unit::Points: return 72.0f;
        case CanvasScaler::Unit::Picas: return 6.0f;
    }
    return 1.0f;
}

}  // namespace

void CanvasScaler::Changed() {
    // Settings changed while inactive are still picked up, because OnEnable calls this again.
    if (IsActive()) UISystem::MarkCanvasesToRefit();
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    _uiScaleMode = mode;
    Changed();
}
void CanvasScaler::SetScaleFactor(float factor) {
    // Keeps the factor above zero: 0, negatives and NaN all become 0.01.
    _scaleFactor = factor > 0.0f ? factor : 0.01f;
    Changed();
}
void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    _referenceResolution = resolution;
    Changed();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    _screenMatchMode = mode;
    Changed();
}
void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _matchWidthOrHeight = match < 0.0f ? 0.0f : (match > 1.0f ? 1.0f : match);
    Changed();
}
void CanvasScaler::SetPhysicalUnit(Unit unit) {
    _physicalUnit = unit;
    Changed();
}
void CanvasScaler::SetFallbackScreenDPI(float dpi) {
    _fallbackScreenDPI = dpi;
    Changed();
}
void CanvasScaler::SetDefaultSpriteDPI(float dpi) {
    _defaultSpriteDPI = dpi;
    Changed();
}
void CanvasScaler::SetReferencePixelsPerUnit(float value) {
    _referencePixelsPerUnit = value;
    Changed();
}

float CanvasScaler::ScaleFactorFor(Vector2 pixelSize) const {
    switch (_uiScaleMode) {
        case ScaleMode::ConstantPixelSize: return _scaleFactor;
        case ScaleMode::ScaleWithScreenSize: {
            if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f) return 1.0f;
            const float byWidth = pixelSize.x / _referenceResolution.x;
            const float byHeight = pixelSize.y / _referenceResolution.y;
            switch (_screenMatchMode) {
                // For a reference of 800 by 600 on 1600 by 900 pixels the ratios are 2 and 1.5.
                // Expand takes 1.5, so the canvas is never smaller than the reference; Shrink
                // takes 2, so it is never larger.
                case ScreenMatchMode::Expand: return byWidth < byHeight ? byWidth : byHeight;
                case ScreenMatchMode::Shrink: return byWidth > byHeight ? byWidth : byHeight;
                case ScreenMatchMode::MatchWidthOrHeight:
                    // Blended in log space, so a screen twice as wide and half as high at 0.5 keeps 1.
                    if (byWidth <= 0.0f || byHeight <= 0.0f) return 1.0f;
                    // Ratios of 2 and 1.5 at a match of 0.5 give about 1.73, their geometric mean.
                    return std::exp2(std::log2(byWidth) * (1.0f - _matchWidthOrHeight) +
                                     std::log2(byHeight) * _matchWidthOrHeight);
            }
            return 1.0f;
        }
        case ScaleMode::ConstantPhysicalSize: {
            // The fallback serves when the screen reports no positive DPI. At 96 DPI in points the
            // factor is 96 / 72, about 1.33.
            const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : _fallbackScreenDPI;
            return dpi / UnitsPerInch(_physicalUnit);
        }
    }
    return 1.0f;
}

float CanvasScaler::ReferencePixelsPerUnitFor() const {
    if (_uiScaleMode != ScaleMode::ConstantPhysicalSize || _defaultSpriteDPI <= 0.0f) return _referencePixelsPerUnit;
    // With the defaults in points this is 100 * 72 / 96 = 75, which times the 1.33 scale at 96 DPI
    // comes back to 100 screen pixels.
    return _referencePixelsPerUnit * UnitsPerInch(_physicalUnit) / _defaultSpriteDPI;
}

void CanvasScaler::OnEnable() { Changed(); }

void CanvasScaler::OnDisable() {
    // Called directly rather than through Changed, so the refit does not depend on what IsActive
    // answers during disabling.
    UISystem::MarkCanvasesToRefit();
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1.0f);
}

}  // namespace engine::ui

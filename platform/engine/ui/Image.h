#pragma once

#include "engine/core/Fields.h"
#include <string>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/Sprite.h"
#include "engine/text/EnumNames.h"

namespace engine::ui {

// A picture (a sprite by resource name, or a plain colour without one) over its rect, tinted by
// its colour. Filled images show only a fillAmount part of the rect, from the fill origin.
class Image : public MaskableGraphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial ones count
    // corners or edges from the bottom-left, as their fill method has them.

    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string resourceName);
    // Shown in place of the sprite while set (selectables swap sprites this way); empty: none.
    const std::string& overrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(std::string resourceName);
    const std::string& activeSprite() const { return _overrideSprite.empty() ? _sprite : _overrideSprite; }

    Type type() const { return _type; }
    void SetType(Type type);
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    // Clamped to [0, 1].
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value);
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    // Sizes the rect to the sprite's own size.
    void SetNativeSize() override;

    ILayoutElement* AsLayoutElement() override { return this; }
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override { return PreferredSize().x; }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override { return PreferredSize().y; }
    float flexibleHeight() const override { return -1.0f; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    // The sprite's size in canvas units.
    Vector2 PreferredSize() const;

    std::string _sprite;
    std::string _overrideSprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    float _pixelsPerUnitMultiplier = 1.0f;

    ENGINE_DERIVED_FIELDS(MaskableGraphic, _sprite, _type, _preserveAspect, _fillCenter, _fillMethod, _fillAmount, _fillClockwise, _fillOrigin, _pixelsPerUnitMultiplier)
};

ENGINE_ENUM_NAMES(Image::Type, Simple, Sliced, Tiled, Filled)
ENGINE_ENUM_NAMES(Image::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

}  // namespace engine::ui

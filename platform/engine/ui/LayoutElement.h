#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

// Overrides what the layout asks of its object (-1: no override), at priority 1 over the
// object's own elements (a text's or image's preferred size); or keeps the object out of its
// parent's layout group altogether.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value);
    float minWidth() const override { return _minWidth; }
    void SetMinWidth(float value);
    float minHeight() const override { return _minHeight; }
    void SetMinHeight(float value);
    float preferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value);
    float preferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value);
    float flexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value);
    float flexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value);
    int layoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int value);

    ILayoutElement* AsLayoutElement() override { return this; }
    ILayoutIgnorer* AsLayoutIgnorer() override { return this; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Set(float& field, float value);
    void SetDirty();

    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;

    ENGINE_FIELDS(_ignoreLayout, _minWidth, _minHeight, _preferredWidth, _preferredHeight, _flexibleWidth, _flexibleHeight, _layoutPriority)
};

}  // namespace engine::ui

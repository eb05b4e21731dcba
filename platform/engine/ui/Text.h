#pragma once

#include "engine/core/Fields.h"
#include <string>
#include <string_view>

#include "engine/ui/FontStyle.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextGenerator.h"

namespace engine::ui {

// A label: its text laid out in its rect (see TextGenerator for rich text, wrapping and
// truncation), one quad per visible glyph. As a layout element it prefers the width of its
// widest unwrapped line and the height of its text wrapped at its current width.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    const std::string& text() const { return _text; }
    virtual void SetText(std::string value);

    // The font by resource name; its FontMetrics measure the glyphs.
    const std::string& font() const { return _font; }
    void SetFont(std::string name);
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return _richText; }
    void SetSupportRichText(bool value);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool alignByGeometry() const { return _alignByGeometry; }
    void SetAlignByGeometry(bool value) { _alignByGeometry = value; }
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return _bestFitMin; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return _bestFitMax; }
    void SetResizeTextMaxSize(int size);

    // The settings its text is laid out with, in a rect of this size.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    // The layout of its last mesh.
    const TextGenerator& cachedTextGenerator() const { return _generator; }

    ILayoutElement* AsLayoutElement() override { return this; }
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    // Lays out `text` (in place of this label's own, for subclasses that draw a text of their
    // own making) into the mesh.
    void PopulateGlyphs(std::string_view text, VertexHelper& vh);

private:
    void Changed();

    std::string _text;
    std::string _font;
    int _fontSize = 14;
    FontStyle _fontStyle = FontStyle::Normal;
    float _lineSpacing = 1.0f;
    bool _richText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _alignByGeometry = false;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    int _bestFitMin = 10;
    int _bestFitMax = 40;
    TextGenerator _generator;
    // Measuring is the costly part of layout: kept until the text or its settings change.
    mutable bool _preferredWidthKnown = false;
    mutable float _preferredWidth = 0.0f;
    mutable bool _preferredHeightKnown = false;
    mutable float _preferredHeightAt = 0.0f;  // the width it was measured at
    mutable float _preferredHeight = 0.0f;

    ENGINE_DERIVED_FIELDS(MaskableGraphic, _text, _font, _fontSize, _fontStyle, _lineSpacing, _richText, _alignment, _alignByGeometry, _horizontalOverflow, _verticalOverflow, _bestFit, _bestFitMin, _bestFitMax)
};

}  // namespace engine::ui

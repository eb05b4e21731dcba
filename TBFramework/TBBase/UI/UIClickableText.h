#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Text.h"

namespace TB::Base {

// A rich-text label with tappable links written as <a href=target>label</a> and inline picture
// placeholders (<quad name=N size=S width=W />). Each link label is drawn in the hyperlink
// colour (optionally bold); a tap inside the boxes its glyphs landed in raises OnLinkClicked
// with the link's target, quotes and all. Indexes count UTF-16 units, four vertices per drawn
// glyph. Main thread only.
class UIClickableText : public engine::ui::Text, public engine::ui::IPointerClickHandler {
public:
    struct HrefInfo {
        int startIndex = 0;  // of the label: a character index while the text is made, then a vertex index
        int endIndex = 0;
        std::string name;  // the target
        std::vector<engine::Rect> boxes;  // in the text's local space, one per line the label covers
    };

    engine::Event<std::string> OnLinkClicked;

    engine::Color32 hyperlinkColor{255, 255, 255, 255};
    bool boldHyperlinks = false;

    // Carriage returns are dropped; writing empty over empty does nothing.
    void SetText(std::string value) override;
    // The next tap measures the links again first.
    void ReEnable() { shouldReEnable = true; }

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    // For diagnostics and tests.
    const std::vector<HrefInfo>& hrefInfos() const { return m_HrefInfos; }
    const std::string& outputText() const { return m_OutputText; }
    const std::vector<int>& imagesVertexIndex() const { return m_ImagesVertexIndex; }

protected:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

private:
    // The label renderer's text: the markup with each link label coloured (and bold).
    std::string MakeOutputText();

    bool isCreating_m_HrefInfos = true;
    bool shouldReEnable = false;
    bool hasGeneratedMesh = false;
    std::vector<int> m_ImagesVertexIndex;
    std::string previousText;
    std::vector<HrefInfo> m_HrefInfos;
    std::string m_OutputText;
    bool usesNewRendering = false;
};

}  // namespace TB::Base

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IMeshModifier.h"

namespace TB::Account::UI {

// Widens (or narrows) the space between the letters of the text on its object, in hundredths of
// the font size per letter, keeping each line's alignment; rich-text tags take no space when
// useRichText is set and the text reads rich text. Every character counts as a letter, spaces
// included (the engine draws no quad for a space, but the letters after it move as if it had
// one). A mesh that does not match the text's last layout (it is being laid out anew) is left
// alone. Main thread only.
class TBAccountTextLetterSpacing : public engine::Behaviour, public engine::ui::IMeshModifier {
public:
    static constexpr const char* SupportedTagRegexPattersn =
        "<b>|</b>|<i>|</i>|<size=.*?>|</size>|<color=.*?>|</color>|<material=.*?>|</material>";

    bool useRichText = true;

    float spacing() const { return m_spacing; }
    void SetSpacing(float value);
    void ModifyMesh(engine::ui::VertexHelper& vh) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    float m_spacing = 0.0f;
};

}  // namespace TB::Account::UI

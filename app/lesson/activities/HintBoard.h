#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/activities/TapChecker.h"
#include "app/lesson/activities/IHintBoardUser.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/vector/VectorGraphic.h"

namespace engine {
class TextMesh;
class Transform;
namespace vector {
class VectorRenderer;
}
}  // namespace engine

namespace TB::QL::Lesson {

// A board that slides into view for one holder at a time with a text in which bracketed words
// ("[苹果]") that have an icon are drawn as that icon, in slots placed along the text; taps on
// the shown board go to its holder. Main thread only.
class HintBoard : public engine::Behaviour {
public:
    static constexpr const char* ICON_PATTERN = "\\[[\\u4e00-\\u9fa5]+\\]";
    struct HintIcon {
        std::string Text;
        engine::AssetRef SVG;
    };
    // A match of the icon pattern: its text and its character index in the text searched.
    struct IconMatch {
        std::string text;
        int index = 0;
    };

    float characterOffset = 0.8f;
    engine::Ref<engine::Transform> visual;
    engine::Ref<engine::TextMesh> textRender;
    engine::Ref<Core::TapChecker> tapChecker;
    std::vector<HintIcon> icons;
    std::vector<engine::Ref<engine::vector::VectorRenderer>> iconRenders;

    static std::vector<IconMatch> FindIconMatches(std::string_view text);

    void Initialize();
    void Show(IHintBoardUser* user);
    void Hide(IHintBoardUser* user);
    void ToggleTap(bool on);
    void SetText(const std::string& text);
    bool FindIcon(const std::string& text, std::shared_ptr<const engine::vector::VectorGraphic>& graphic) const;
    void SetIconAt(int index, std::shared_ptr<const engine::vector::VectorGraphic> graphic);
    void HideAllIconRenders();
    IHintBoardUser* CurrentUser() const { return currentUser; }
    int UsedIconCount() const { return currentIconID; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleTap(const Core::TapInfo& info);
    void Slide(float y);

    float yOffset = 0.0f;
    IHintBoardUser* currentUser = nullptr;
    int currentIconID = 0;
    bool _initialized = false;

    ENGINE_FIELDS(characterOffset, visual, textRender, tapChecker, icons, iconRenders)
};

ENGINE_JSON_RECORD(HintBoard::HintIcon, Text, SVG)

}  // namespace TB::QL::Lesson

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/Popup/QLPopupBase.h"

namespace engine::ui {
class Text;
}

namespace TB::QL::Core {

// The app's own offer of a newer version, with the backend's texts: a title, the message laid
// out in lines of at most 22 characters with a star before each paragraph, and a confirm and a
// cancel button (no cancel when the update is required). Confirm answers true; cancel, the back
// key and a deep link false.
class UpdatePopup : public Common::Popup::QLPopupBase {
public:
    static constexpr int MaxLineLength = 22;
    // How far the message block moves left for a longest line of MaxLineLength characters.
    static constexpr float MaxBlockShift = -660.0f;
    // The star picture's object under each line.
    static constexpr const char* StarName = "Star";

    struct UpdatePopupData {
        std::string Title;
        std::string MainText;
        std::string ConfirmButtonText;
        std::string CancelButtonText;
        bool DisableCancelButton = false;
    };

    // One display line; HasStar: it starts a paragraph.
    struct LineData {
        std::string Text;
        bool HasStar = false;
    };

    // Set on the template.
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> confirmButtonText;
    engine::Ref<engine::ui::Text> cancelButtonText;
    // The layout block that stacks the lines.
    engine::Ref<engine::RectTransform> mainText;
    // The template line: a text with its star picture; the first line is this one. Further
    // lines are made from the template at lineTemplate.
    engine::Ref<engine::ui::Text> mainTextLine;
    std::string lineTemplate;
    engine::Ref<engine::GameObject> cancelButtonObject;

    // The message's lines: paragraphs at each backslash followed by "n" (as the backend writes
    // line breaks), each cut front to back into lines of at most MaxLineLength characters
    // (UTF-16 units, never splitting a character); empty paragraphs give none.
    static std::vector<LineData> CutLines(std::string_view text);

    Common::Popup::QLPopupType PopupType() const override { return Common::Popup::QLPopupType::Move; }
    // `param` is an UpdatePopupData.
    void Initialize(const std::any& param) override;
    void DoLogic(std::function<void(bool confirm)> answer) override { _callback = std::move(answer); }

    void SetupLayout(const UpdatePopupData& data);
    void SetMainText(const std::string& text);
    // The line objects in order, the template's first.
    const std::vector<engine::Ref<engine::ui::Text>>& Lines() const { return _lines; }

protected:
    void OnConfirmButtonTap() override;
    void OnCancelButtonTap() override;

private:
    std::function<void(bool)> _callback;
    std::vector<engine::Ref<engine::ui::Text>> _lines;
};

}  // namespace TB::QL::Core

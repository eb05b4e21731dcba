#pragma once

#include <string>
#include <vector>

#include "app/activities/TapChecker.h"
#include "app/lesson/SkipButtonBase.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson {

// The world-space skip button of the lesson scene: taps come from its tap checkers, and the
// notice's text is written when the notice slides out.
class UISkipButton : public SkipButtonBase {
public:
    std::vector<engine::Ref<Core::TapChecker>> TapCheckers;
    engine::Ref<engine::TextMesh> PopupText;

    // The built-in template of the lesson scene's button (Build at the origin).
    static constexpr const char* TemplatePath = "Lesson/SkipButton";

    // A complete button below `parent` at its local `position`: icon, tap object and notice.
    static UISkipButton* Build(engine::Transform* parent, const engine::Vector3& position);

    void SetupText(const std::string& noticeText) override { _noticeText = noticeText; }
    const std::string& NoticeText() const { return _noticeText; }
    // The tap checker on TapObject (the content auto-tester taps it).
    Core::TapChecker* GetTapChecker() const;

protected:
    void InitializeTrigger() override;
    void BeforeShowNotice() override;

private:
    std::string _noticeText;

    ENGINE_DERIVED_FIELDS(SkipButtonBase, TapCheckers, PopupText, _noticeText)
};

}  // namespace TB::QL::Lesson

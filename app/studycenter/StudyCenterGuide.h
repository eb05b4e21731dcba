#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace TB::QL {

// One page of the study center's first-visit guide: a bubble, a button and an optional voice-over.
class StudyCenterGuidePage : public engine::Behaviour {
public:
    std::string _pageVo;
    engine::Ref<engine::ui::Button> _confirmButton;
    engine::Ref<engine::Transform> _dialogue;

    void Initialize(std::function<void()> action);
    void StartPageLogic(const std::function<void()>& done);
    void ToggleButtonEnable(bool on);
    void HideDialogueAndButton(std::function<void()> done);

protected:
    void OnDestroy() override;
};

// The spoken tour over the study center on a child's first visit: a mask fades in, the pages show
// one after another, each switching the window to the tab it talks about, then the mask fades out
// and the window returns to its first tab. It stores nothing itself.
class StudyCenterGuide : public engine::Behaviour {
public:
    static constexpr float MaskAlpha = 0.75f;
    std::vector<engine::Ref<StudyCenterGuidePage>> _pageList;
    engine::Ref<engine::ui::Image> _mask;
    std::string _endVo;

    void Initialize(std::function<void(int)> changeTab);
    void StartGuide();
    void ToggleMask(bool on, std::function<void()> done);
    void ChangePage(int index, std::function<void()> done);
    void CloseAllPages();
    void EndGuide();

protected:
    void OnDestroy() override;

private:
    std::function<void(int)> _studyCenterChangeTabCallback;
};

}  // namespace TB::QL

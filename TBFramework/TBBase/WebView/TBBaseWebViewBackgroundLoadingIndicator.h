#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

namespace TB::Base {
class TBBaseTask;
}

namespace TB::Base::WebView::Core {

// The text shown behind the web view until its first page starts: the loading text without its
// dots, with one to three dots cycling every TimeBetweenDots seconds of real time.
class TBBaseWebViewBackgroundLoadingIndicator : public engine::Behaviour {
public:
    static constexpr int NumberOfDots = 3;
    static constexpr float TimeBetweenDots = 0.35f;

    engine::Ref<engine::ui::Text> _loadingText;

    ~TBBaseWebViewBackgroundLoadingIndicator() override;

    void Show(const std::string& text);
    void Hide();
    bool IsShowing() const;

protected:
    void OnDestroy() override;

private:
    engine::Routine Animate();

    std::string _baseText;
    std::shared_ptr<TBBaseTask> _animationTask;
};

}  // namespace TB::Base::WebView::Core

#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

namespace TB::Account::UI {

// A panel's inline error box: a message and an error code for ShowDuration seconds of game time,
// then it hides itself. A second Show does not restart the time: the box closes ShowDuration
// after the first one, calling the newest callback. Main thread only.
class TBAccountUIErrorPopupComponent : public engine::Behaviour {
public:
    static constexpr float ShowDuration = 2.3f;

    engine::Ref<engine::ui::Text> _messageText;
    engine::Ref<engine::ui::Text> _errorCodeText;

    void Show(const std::string& message, const std::string& errorCode, std::function<void()> onClose = {});
    // Calls the kept callback, empties both labels and hides the box.
    void Close();

private:
    engine::Routine CloseLater();

    std::function<void()> _onCloseCallback;
};

}  // namespace TB::Account::UI

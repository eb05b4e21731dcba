/*
 * Feeds a queue of texts to the UI, one per focused input field. A poll in the late-update phase
 * finds the focused field, waits until it has been seen twice in a row, resolves any placeholder
 * in the front text through AccountLoginRun, and then injects the text as input. Placeholder
 * answers come through callbacks, and the reading flag stops the poll until they arrive.
 */
#include "app/runner/TypeOption.h"

#include <cstdio>
#include <deque>

#include "app/runner/AccountLoginRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace TB::QL {
namespace {

constexpr std::string_view SmsOpen = "{sms ";

void Say(const std::string& text) {
    std::printf("%s%s\n", TypeOption::LogTag, text.c_str());
    // Flushed at once so the line shows up even when stdout is a buffered file or pipe.
    std::fflush(stdout);
}

// The focused text field, or null.
engine::ui::InputField* Focused() {
    for (auto* field : engine::GameObject::FindObjectsOfType<engine::ui::InputField>())
        if (field->isFocused()) return field;
    return nullptr;
}

}  // namespace

struct TypeOption::State : std::enable_shared_from_this<State> {
    std::deque<std::string> texts;
    engine::PhaseWorkId work;
    // Stays set after typing, so the next text waits for a different field even if this one loses
    // the focus and regains it. 0 stands for none.
    int typedInto = 0;     // the field the last text went to
    int waitingOn = 0;     // the field that holds the focus, seen a frame ago
    bool reading = false;  // an SMS code is being read
    // Time of the last SMS read for the front text; negative means none yet, so the first read
    // isn't delayed.
    double readAt = -1.0;

    void Poll() {
        if (texts.empty() || reading) return;
        auto* field = Focused();
        const int id = field ? field->gameObject()->GetInstanceID() : 0;
        if (!field || id == typedInto) {
            waitingOn = 0;
            return;
        }
        // If field 5 is first seen with the focus at one poll, the text goes in at the next poll
        // that still finds 5; a change of focus in between starts the wait again.
        if (id != waitingOn) {
            waitingOn = id;
            return;
        }
        const std::string& text = texts.front();
        if (text.find("{new ") != std::string::npos) {
            reading = true;
            std::weak_ptr<State> weak = shared_from_this();
            AccountLoginRun::FillNewAccountNames(text, [weak](std::string filled) {
                auto self = weak.lock();
                if (!self) return;
                self->reading = false;
                if (filled.empty()) return Say("the development backend named no new account yet");
                // The filled text replaces the front one, so the names are fetched once and a
                // later poll carries on with it, including any SMS placeholder.
                self->texts.front() = filled;
            });
            return;
        }
        const size_t open = text.find(SmsOpen);
        const size_t close = open == std::string::npos ? std::string::npos : text.find('}', open);
        // Text without a complete SMS placeholder is typed as it stands.
        if (close == std::string::npos) return Type(field->gameObject()->name(), id, text);
        const double now = engine::Time::unscaledTimeAsDouble();
        // At most one read a second: after an empty answer to a read at 12.0, a poll at 12.5
        // returns and one at 13.0 asks again. Unscaled time keeps this independent of the game's
        // time scale.
        if (readAt >= 0.0 && now - readAt < 1.0) return;
        readAt = now;
        reading = true;
        // For "{sms 555}" open is 0 and close is 8, so 8 - 0 - 5 = 3 characters give "555".
        const std::string phone = text.substr(open + SmsOpen.size(), close - open - SmsOpen.size());
        std::weak_ptr<State> weak = shared_from_this();
        const std::string name = field->gameObject()->name();
        AccountLoginRun::ReadSmsCode(phone, [weak, open, close, phone, name, id](std::string code) {
            auto self = weak.lock();
            if (!self) return;
            self->reading = false;
            if (code.empty()) return Say("no SMS code is waiting for " + AccountLoginRun::Masked(phone) + " yet");
            // Still the text that open and close were measured in, because nothing is typed or
            // replaced while reading is set.
            std::string filled = self->texts.front();
            filled.replace(open, close - open + 1, code);
            self->Type(name, id, filled);
        });
    }

    void Type(const std::string& fieldName, int id, const std::string& text) {
        Say(std::to_string(engine::Utf::CodePointCount(text)) + " characters into " + fieldName);
        engine::Input::InjectText(text);
        // Comes after the last use of text, which may refer to this very element.
        texts.pop_front();
        typedInto = id;
        waitingOn = 0;
        readAt = -1.0;
    }
};

TypeOption::TypeOption(std::vector<std::string> texts) : _state(std::make_shared<State>()) {
    _state->texts.assign(texts.begin(), texts.end());
    if (auto* runtime = engine::Runtime::Current()) {
        std::weak_ptr<State> weak = _state;
        // Captures the state weakly, so the phase work doesn't keep it alive.
        _state->work = runtime->AddPhaseWork(engine::FramePhase::LateUpdate, [weak] {
            if (auto state = weak.lock()) state->Poll();
        });
    }
}

TypeOption::~TypeOption() {
    if (auto* runtime = engine::Runtime::Current(); runtime && _state->work) runtime->RemovePhaseWork(_state->work);
}

size_t TypeOption::left() const { return _state->texts.size(); }

}  // namespace TB::QL

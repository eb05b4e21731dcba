#include "app/core/InputBlocker.h"

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

#include "TBFramework/common/Input/TBInput.h"
#include "app/core/QLLogger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/TypeName.h"
#include "engine/text/Format.h"

namespace TB::QL::Core {
namespace {

struct BlockerEntry {
    IInputBlocker* blocker = nullptr;
    // Set for blockers that are engine objects: cleared once the object is destroyed.
    std::shared_ptr<engine::detail::Anchor> anchor;
    bool Gone() const { return anchor && !anchor->object; }
};

struct BlockerState {
    bool allowTap = true;
    bool allowSwap = true;
    std::vector<BlockerEntry> blockers;
    std::vector<const void*> keyboardBlockers;
    engine::Coroutine toggleInputTask;
};

BlockerState& State() {
    static BlockerState state;
    static const engine::StaticStateReset reset("TB::QL::Core::InputBlocker", [] { State() = BlockerState{}; });
    return state;
}

// Entries of blockers destroyed without removing themselves; answers whether there were any.
bool DropDestroyedBlockers() {
    return std::erase_if(State().blockers, [](const BlockerEntry& entry) { return entry.Gone(); }) > 0;
}

std::vector<BlockerEntry>::iterator FindBlocker(IInputBlocker* blocker) {
    auto& list = State().blockers;
    return std::find_if(list.begin(), list.end(), [blocker](const BlockerEntry& entry) { return entry.blocker == blocker; });
}

// The switch tasks run on a host of their own, kept across scene loads, that no general cancel
// stops: the scene loader cancels every delayed call while it changes scenes, and a switch-on
// lost there would leave touches off for good.
class InputBlockerTaskHost : public engine::Behaviour {};

// None without a frame loop (a blocker given back after the world has gone): there are no
// touches to switch then, and nowhere to run the switch.
engine::Component* TaskHost() {
    static engine::Ref<InputBlockerTaskHost> host;
    static const engine::StaticStateReset reset("TB::QL::InputBlocker.TaskHost", [] { host = {}; });
    if (!host && !engine::Runtime::Current()) return nullptr;
    if (!host) {
        auto* object = engine::GameObject::Create("InputBlockerTasks");
        engine::DontDestroyOnLoad(object);
        host = object->AddComponent<InputBlockerTaskHost>();
    }
    return host.get();
}

engine::Routine SwitchInput(bool enable) {
    if (enable) {
        co_await engine::WaitForSeconds(InputBlocker::EnableDelay);
        TBCommon::TBInput::Instance()->EnableInput();
    } else {
        TBCommon::TBInput::Instance()->DisableInput();
    }
}

engine::Routine RemoveKeyboardBlockerNextFrame(const void* owner) {
    co_await engine::NextFrame();
    auto& list = State().keyboardBlockers;
    if (auto it = std::find(list.begin(), list.end(), owner); it != list.end()) list.erase(it);
}

}  // namespace

void InputBlocker::AddBlocker(IInputBlocker* blocker) {
    // Destroyed entries go first: a new blocker may live where a destroyed one did.
    const bool dropped = DropDestroyedBlockers();
    if (!blocker || FindBlocker(blocker) != State().blockers.end()) {
        if (dropped) UpdateState("Remove destroyed blockers");
        return;
    }
    BlockerEntry entry{blocker, nullptr};
    if (auto* object = dynamic_cast<engine::Object*>(blocker)) entry.anchor = object->GetAnchor();
    State().blockers.push_back(std::move(entry));
    UpdateState("Add " + engine::ShortTypeName(typeid(*blocker)));
}

void InputBlocker::RemoveBlocker(IInputBlocker* blocker) {
    // A blocker that removes itself while it is being destroyed may already count as gone.
    const bool dropped = DropDestroyedBlockers();
    auto it = FindBlocker(blocker);
    if (!blocker || it == State().blockers.end()) {
        if (dropped) UpdateState("Remove destroyed blockers");
        return;
    }
    State().blockers.erase(it);
    const std::string note = "Remove " + engine::ShortTypeName(typeid(*blocker));
    UpdateState(note);
}

bool InputBlocker::AllowTap() { return State().allowTap; }
bool InputBlocker::AllowSwap() { return State().allowSwap; }
int InputBlocker::BlockerCount() { return static_cast<int>(State().blockers.size()); }

void InputBlocker::AddKeyboardBlocker(const void* owner) {
    auto& list = State().keyboardBlockers;
    if (!owner || std::find(list.begin(), list.end(), owner) != list.end()) return;
    list.push_back(owner);
}

void InputBlocker::RemoveKeyboardBlocker(const void* owner) {
    auto& list = State().keyboardBlockers;
    if (!owner || std::find(list.begin(), list.end(), owner) == list.end()) return;
    if (auto* host = TaskHost()) {
        host->StartCoroutine(RemoveKeyboardBlockerNextFrame(owner));
    } else {
        std::erase(list, owner);
    }
}

bool InputBlocker::AllowKeyboard() { return State().keyboardBlockers.empty(); }

void InputBlocker::UpdateState(const std::string& note) {
    auto& state = State();
    bool allowTap = true;
    state.allowSwap = true;
    for (const auto& entry : state.blockers) {
        if (entry.blocker->BlockTap()) allowTap = false;
        if (entry.blocker->BlockSwap()) state.allowSwap = false;
    }
    if (allowTap != state.allowTap) {
        state.allowTap = allowTap;
        ToggleInput(allowTap);
    }
    if (!QLLogger::LogEnabled()) return;
    std::string text = engine::Format("{0}, allowTap is {1}, allowSwap is {2}, blockers count is {3}. ", note,
                                      state.allowTap, state.allowSwap, static_cast<int>(state.blockers.size())) +
                       "\n";
    if (!state.blockers.empty()) {
        text += "Blockers are:";
        for (const auto& entry : state.blockers) text += engine::TypeName(typeid(*entry.blocker)) + "\n";
    }
    QLLogger::Log("InputBlocker", text, QLLogger::Type::Log);
}

void InputBlocker::ToggleInput(bool enable) {
    auto* host = TaskHost();
    if (!host) return;
    auto& state = State();
    if (state.toggleInputTask.IsRunning()) host->StopCoroutine(state.toggleInputTask);
    state.toggleInputTask = host->StartCoroutine(SwitchInput(enable));
}

}  // namespace TB::QL::Core

/*
 * Passes clipboard reads and writes to whichever backend the slot holds, with an in-memory string
 * as the fallback. A refused write is logged here, so callers need only check the result.
 */
#include "engine/ui/GUIUtility.h"

#include <utility>

#include "engine/core/BackendSlot.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace engine {
namespace {

class ProcessClipboard final : public ClipboardBackend {
public:
    std::string Text() override { return _text; }
    bool SetText(const std::string& utf8) override {
        _text = utf8;
        return true;
    }

private:
    std::string _text;
};

// Both statics are created on first use, the slot first, because the reset refers to it. The reset
// returns the clipboard to its initial state along with the engine's other static state.
BackendSlot<ClipboardBackend>& Slot() {
    static BackendSlot<ClipboardBackend> slot(&MakeBackend<ClipboardBackend, ProcessClipboard>);
    static const StaticStateReset reset("engine::GUIUtility", [] { slot.Reset(); });
    return slot;
}

}  // namespace

std::string GUIUtility::systemCopyBuffer() { return Slot().Get()->Text(); }

bool GUIUtility::SetSystemCopyBuffer(const std::string& utf8) {
    if (Slot().Get()->SetText(utf8)) return true;
    Debug::LogWarning("GUIUtility: the clipboard refused the text");
    return false;
}

void GUIUtility::InstallClipboard(std::shared_ptr<ClipboardBackend> backend) { Slot().Install(std::move(backend)); }

}  // namespace engine

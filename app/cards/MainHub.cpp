/*
 * Keeps the hub's input gate and sound table in function-local statics that are made on demand and
 * dropped by a StaticStateReset callback. SetSFX destroys the table that SFX returned before, so
 * no reference from SFX may be kept across it. The other functions hold no state: they choose the
 * first module and lay out a name.
 */
#include "app/cards/MainHub.h"

#include <vector>

#include "app/cards/MainHubInputBlocker.h"
#include "app/cards/MainHubSFX.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"

namespace TB::QL::Cards {
namespace {

std::unique_ptr<MainHubSFX>& SFXSlot() {
    static std::unique_ptr<MainHubSFX> sfx;
    static const engine::StaticStateReset reset("TB::QL::Cards::MainHub::SFX", [] { sfx.reset(); });
    return sfx;
}

}  // namespace

const char* ToString(ModuleType type) {
    switch (type) {
        case ModuleType::QRCode: return "QRCode";
        case ModuleType::MiniGame: return "MiniGame";
        case ModuleType::Trophy: return "Trophy";
    }
    return "Unknown";
}

MainHubInputBlocker& MainHub::InputBlocker() {
    static std::unique_ptr<MainHubInputBlocker> blocker;
    static const engine::StaticStateReset reset("TB::QL::Cards::MainHub::InputBlocker", [] { blocker.reset(); });
    if (!blocker) blocker = std::make_unique<MainHubInputBlocker>(InputBlockerMaxNumber);
    return *blocker;
}

bool MainHub::IsAllowToInteract() { return !InputBlocker().IsBlocked(); }

MainHubSFX& MainHub::SFX() {
    auto& sfx = SFXSlot();
    // A table without a player stands in until SetSFX: its PlaySound returns early, so callers
    // need no null check.
    if (!sfx) sfx = std::make_unique<MainHubSFX>(nullptr);
    return *sfx;
}

void MainHub::SetSFX(std::unique_ptr<MainHubSFX> sfx) { SFXSlot() = std::move(sfx); }

ModuleType MainHub::FirstModuleFor(MainHubStartAction::ActionType action, MiniGameContext miniGameContext) {
    using Action = MainHubStartAction::ActionType;
    if (action == Action::CharacterLibrary) return ModuleType::Trophy;
    // The menu action in a context other than Normal falls through to QRCode.
    if (action == Action::MiniGameMenu && miniGameContext == MiniGameContext::Normal) return ModuleType::MiniGame;
    return ModuleType::QRCode;
}

std::string MainHub::LayoutChildName(std::string_view name) {
    // Lengths count code points, not bytes, so a Chinese character counts as one and is not cut in
    // half.
    const std::vector<char32_t> points = engine::Utf::CodePoints(name);
    auto join = [&points](std::size_t from, std::size_t count) {
        std::string text;
        for (std::size_t i = from; i < from + count && i < points.size(); ++i) text += engine::Utf::FromCodePoint(points[i]);
        return text;
    };
    if (points.size() <= 5) return std::string(name);
    if (points.size() <= 10) return join(0, 5) + "\n" + join(5, points.size() - 5);
    // "ABCDEFGHIJKL" becomes "ABCDE" over "FGHI...".
    return join(0, 5) + "\n" + join(5, 4) + "...";
}

}  // namespace TB::QL::Cards

/*
 * Defines the hub's flags and registers the reset that lowers them again.
 */
#include "app/core/MainHubFlags.h"

#include "engine/core/StaticState.h"

namespace TB::QL {

bool MainHubFlags::ShouldPlayShowMainHubUIAnimation = false;
bool MainHubFlags::ShouldShowHintAfterLessonDone = false;
bool MainHubFlags::ShouldShowMainHubHint = false;

namespace {
// A new flag needs a line here too, or a raised one outlives the reset.
const engine::StaticStateReset reset("TB::QL::MainHubFlags", [] {
    MainHubFlags::ShouldPlayShowMainHubUIAnimation = false;
    MainHubFlags::ShouldShowHintAfterLessonDone = false;
    MainHubFlags::ShouldShowMainHubHint = false;
});
}  // namespace

}  // namespace TB::QL

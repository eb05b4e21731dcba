/*
 * Hands out small integer ids as input locks and takes them back; input stays blocked while at
 * least one id is in the list.
 */
#include "app/cards/MainHubInputBlocker.h"

#include <algorithm>

#include "app/core/QLLogger.h"
#include "engine/text/Format.h"

namespace TB::QL::Cards {
namespace {
constexpr const char* LogHeader = "MainHubInputBlocker";
}

MainHubInputBlocker::MainHubInputBlocker(int maxNumber) : _maxNumber(maxNumber) {
    QLLogger::Log(LogHeader, engine::Format("initialize with max number {0}.", _maxNumber));
}

int MainHubInputBlocker::AddBlocker() {
    // The search starts at 0, so a freed id comes back first: with 0, 1 and 2 held and 1 released,
    // the next call returns 1.
    for (int id = 0; id < _maxNumber; ++id) {
        if (std::find(_blockerList.begin(), _blockerList.end(), id) == _blockerList.end()) {
            _blockerList.push_back(id);
            return id;
        }
    }
    QLLogger::Log(LogHeader, engine::Format("blockers reach max number {0}.", _maxNumber));
    return -1;
}

void MainHubInputBlocker::RemoveBlocker(int id) {
    if (const auto it = std::find(_blockerList.begin(), _blockerList.end(), id); it != _blockerList.end())
        _blockerList.erase(it);
}

}  // namespace TB::QL::Cards

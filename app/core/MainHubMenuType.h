#pragma once

#include <cstdint>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventBase.h"

namespace TB::QL {

// The hub's menus and module windows.
enum class MainHubMenuType : int32_t {
    Album = 0,
    CharacterLibrary = 1,
    DailyTask = 2,
    FeedNubo = 3,
    GradeRead = 4,
    MiniGame = 5,
    PhaseSelect = 6,
    StudyCenter = 7,
    Pinyin = 8,
    Ocr = 9,
    Main = 10,
};

// Published on the framework bus when a hub menu opens (true) or closes (false).
class MainHubMenuChangeEvent : public Base::EventAggregator::TBBaseEventBase<MainHubMenuType, bool> {};

// Asks the window of that module to close; a module whose window is not open ignores it.
class CloseModuleWindowEvent : public Base::EventAggregator::TBBaseEventBase<MainHubMenuType> {};

}  // namespace TB::QL

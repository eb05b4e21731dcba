/*
 * Puts the menu change event ahead of each module's own start and stop, with true for opening and
 * false for closing. The callback is moved on to the module's own logic and not called here, so
 * the module decides when it runs.
 */
#include "app/hub/MainHubModule.h"

#include <utility>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"

namespace TB::QL::MainHub {

using Base::EventAggregator::TBBaseEventAggregator;

const char* ToString(MainHubMenuType type) {
    switch (type) {
        case MainHubMenuType::Album: return "Album";
        case MainHubMenuType::CharacterLibrary: return "CharacterLibrary";
        case MainHubMenuType::DailyTask: return "DailyTask";
        case MainHubMenuType::FeedNubo: return "FeedNubo";
        case MainHubMenuType::GradeRead: return "GradeRead";
        case MainHubMenuType::MiniGame: return "MiniGame";
        case MainHubMenuType::PhaseSelect: return "PhaseSelect";
        case MainHubMenuType::StudyCenter: return "StudyCenter";
        case MainHubMenuType::Pinyin: return "Pinyin";
        case MainHubMenuType::Ocr: return "Ocr";
        case MainHubMenuType::Main: return "Main";
    }
    // A value without a case above ends here, so the caller gets a printable name and never null.
    return "Unknown";
}

void MainHubModule::StartModule(std::function<void(bool)> callback) {
    TBBaseEventAggregator::GetEvent<MainHubMenuChangeEvent>().Publish(ModuleType(), true);
    DoStartLogic(std::move(callback));
}

void MainHubModule::StopModule(std::function<void()> finishCallback) {
    TBBaseEventAggregator::GetEvent<MainHubMenuChangeEvent>().Publish(ModuleType(), false);
    DoStopLogic(std::move(finishCallback));
}

}  // namespace TB::QL::MainHub

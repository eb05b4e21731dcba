/*
 * Plugs the cards edition into the shared layers of the app. FillLinks puts the edition's
 * functions into link slots owned by the shell, the lessons and the data layer, which can then
 * call them without including cards code. RegisterTypes makes the edition's components known to
 * the type registry by name. Practice events take a detour through a helper that first works out
 * which character was practised and from where.
 */
#include "app/cards/CardsRegistry.h"

#include "app/cards/CardsAnalytics.h"
#include "app/cards/CardsCharacterLibrary.h"
#include "app/cards/CardsPartHelper.h"
#include "app/cards/MainHub.h"
#include "app/cards/MainHubInputBlocker.h"
#include "app/data/DataLinks.h"
#include "app/lesson/LessonLinks.h"
#include "app/shell/ShellLinks.h"
#include "app/cards/ToggleTabGroup.h"
#include "app/cards/TrophyPage.h"
#include "app/cards/TrophyModuleManager.h"
#include "app/data/RuntimeDataManager.h"
#include "app/core/MainHubStartAction.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Cards {
namespace {

// The practice's card: the scanned one (its record before the practice rides on the hub start
// action) or the library's (the trophy manager keeps it).
void LogPractice(bool finished) {
    using DataManagement::RuntimeDataManager;
    auto& action = RuntimeDataManager::MainHubStartAction;
    std::optional<DataManagement::CharacterData> before;
    std::string accessPoint;
    DataManagement::CharacterData scanned;
    // Both the action and a readable record are needed here; otherwise the library case is tried
    // next.
    if (action.HasAction(MainHubStartAction::ActionType::QRCodePractice) && action.GetParam(scanned)) {
        before = scanned;
        accessPoint = "QRCodeUI";
    } else if (action.HasAction(MainHubStartAction::ActionType::CharacterLibrary)) {
        before = TrophyModuleManager::Instance().LastEnterPracticeCharacterData;
        accessPoint = "CharacterLibrary";
    }
    // A practice started in some other way has no earlier record to compare with, so nothing is
    // logged.
    if (!before) return;
    // Stays 0 when no child's records are loaded. Otherwise it is the proficiency after the
    // practice, while before still holds the old one.
    int now = 0;
    if (const auto* records = RuntimeDataManager::CurrentCharactersData()) records->GetProficiency(before->characterID, now);
    // The two events order their arguments differently: the end takes the id, the old and the new
    // proficiency, the quit takes the new proficiency ahead of the id.
    if (finished) CardsAnalytics::LogPracticeEnd(accessPoint, before->characterID, before->proficiency, now);
    else CardsAnalytics::LogPracticeQuit(accessPoint, now, before->characterID);
}

}  // namespace

void CardsRegistry::FillLinks() {
    using Common::ShellLinks;
    ShellLinks::LogWelfareCenterJump.Fill(
        [](int index, const std::string& url) { CardsAnalytics::LogWelfareCenterJump(index, url); });
    ShellLinks::LogWelfareCenter.Fill(&CardsAnalytics::LogWelfareCenter);
    ShellLinks::LogMyCenter.Fill(&CardsAnalytics::LogMyCenter);
    ShellLinks::LogGameStart.Fill(&CardsAnalytics::LogGameStart);
    ShellLinks::LogGameQuit.Fill(&CardsAnalytics::LogGameQuit);
    ShellLinks::LogGameEnd.Fill(&CardsAnalytics::LogGameEnd);
    // Quit and end share one helper; the flag bound here picks the event.
    ShellLinks::LogPracticeQuit.Fill([] { LogPractice(false); });
    ShellLinks::LogPracticeEnd.Fill([] { LogPractice(true); });
    ShellLinks::LogCameraPromotionShow.Fill(&CardsAnalytics::LogCameraPromotionShow);
    ShellLinks::LogCameraPromotionAllowed.Fill(&CardsAnalytics::LogCameraPromotionAllowed);
    Lesson::LessonLinks::LogLessonEnd.Fill(&CardsAnalytics::LogLessonEnd);
    Lesson::LessonLinks::LogLessonQuit.Fill(&CardsAnalytics::LogLessonQuit);
    ShellLinks::ChapterByCharacterId.Fill(&CardsPartHelper::GetChapterByCharacterId);
    ShellLinks::CardHubAllowsInteraction.Fill(&MainHub::IsAllowToInteract);
    // The id returned here is what the caller has to give back through RemoveCardHubBlocker, or
    // the hub stays blocked.
    ShellLinks::AddCardHubBlocker.Fill([] { return MainHub::InputBlocker().AddBlocker(); });
    ShellLinks::RemoveCardHubBlocker.Fill([](int id) { MainHub::InputBlocker().RemoveBlocker(id); });
    // The helper reports two numbers, but the data layer asks for the learned count alone, so the
    // total is dropped.
    DataManagement::DataLinks::LearnedCardCharacters.Fill([](const DataManagement::CharactersData& records) {
        int total = 0;
        int learned = 0;
        CardsPartHelper().GetAllCharacterLearnedData(records, total, learned);
        return learned;
    });
}

void CardsRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    // The string is the key a type is registered under and is independent of the C++ name, so
    // renaming a class does not rename its entry. It has to match the name used in the prefab
    // files.
    TypeRegistry::Register<ToggleTab>("ToggleTab");
    TypeRegistry::Register<ToggleTabGroup>("ToggleTabGroup");
    TypeRegistry::Register<Card>("Card");
    TypeRegistry::Register<ChapterGrid>("ChapterGrid");
    TypeRegistry::Register<CardsGridLayout>("CardsGridLayout");
    TypeRegistry::Register<CardDetails>("CardDetails");
    TypeRegistry::Register<CardsCharacterLibrary>("CardsCharacterLibrary");
    TypeRegistry::Register<TrophyChapterProgressUI>("TrophyChapterProgressUI");
    TypeRegistry::Register<TrophyPageController>("TrophyPageController");
}

}  // namespace TB::QL::Cards

/*
 * Opens and closes the trophy page, opens the card library as a popup, and answers progress
 * queries from the current character records. The queries pass those records to a temporary
 * CardsPartHelper and keep no result, so callers ask again when progress may have changed.
 */
#include "app/cards/TrophyModuleManager.h"

#include <memory>
#include <utility>

#include "app/cards/CardsAnalytics.h"
#include "app/cards/CardsCharacterLibrary.h"
#include "app/cards/TrophyPage.h"
#include "app/core/QLLogger.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/text/Format.h"

namespace TB::QL::Cards {

TrophyModuleManager& TrophyModuleManager::Instance() {
    static std::unique_ptr<TrophyModuleManager> instance;
    // Registered once, on the first call. The reset destroys the manager and the check below
    // builds a new one on the next call, so a reference from Instance must not be kept across a
    // reset.
    static const engine::StaticStateReset reset("TB::QL::Cards::TrophyModuleManager", [] { instance.reset(); });
    if (!instance) instance = std::make_unique<TrophyModuleManager>();
    return *instance;
}

TrophyPageController* TrophyModuleManager::TrophyPage() const { return _trophyPage.get(); }

void TrophyModuleManager::ShowTrophyPage(engine::Transform* parent) {
    // One page at a time: while a page is held, a second call changes nothing, not even its parent
    // or selected part.
    if (_trophyPage) return;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(TrophyPageLoadPath);
    if (!prefab) {
        QLLogger::Log("TrophyModuleManager", std::string("no trophy page at ") + TrophyPageLoadPath, QLLogger::Type::Error);
        return;
    }
    engine::GameObject* page = prefab->Instantiate(parent);
    _trophyPage = page->GetComponent<TrophyPageController>();
    if (_trophyPage) _trophyPage->Setup(CardsPartHelper::CardsPart::Part1);
}

void TrophyModuleManager::CloseTrophyPage() {
    if (_trophyPage) engine::Destroy(_trophyPage->gameObject());
    // Clearing the reference lets the next ShowTrophyPage build a new page.
    _trophyPage = nullptr;
}

void TrophyModuleManager::OpenCharacterLibrary(const std::string& accessPoint, int characterId, std::function<void()> closeCallback) {
    int total = 0;
    int learned = 0;
    // The helper fills both counts, but the analytics entry takes just the learned one.
    CardsPartHelper().GetAllCharacterLearnedData(total, learned);
    CardsAnalytics::LogHubCharacterLibrary(accessPoint, learned, GetTotalChapterLearnedState());
    QLLogger::Log("TrophyModuleManager", engine::Format("open the card library from {0} on {1}", accessPoint, characterId));
    // The record is copied into the popup's data here and cleared at the end, so it serves a
    // single opening. Clearing it before this line would open the library without it.
    CardsCharacterLibrary::Data data{characterId, LastEnterPracticeCharacterData};
    Common::Popup::QLPopupManager::ShowPopup<CardsCharacterLibrary>(std::any(std::move(data)), std::move(closeCallback), 80);
    LastEnterPracticeCharacterData.reset();
}

void TrophyModuleManager::GetCharacterLearnedDataByPhase(CardsPartHelper::CardsPart part, int& characterCount, int& learnedCount) const {
    // Zeroed first, so that without current records the caller reads 0 and 0, not what its
    // variables held before.
    characterCount = learnedCount = 0;
    if (const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData())
        CardsPartHelper().GetCharacterLearnedDataByPhase(*records, part, characterCount, learnedCount);
}

void TrophyModuleManager::GetCharacterLearnedDataByChapter(int chapter, int& characterCount, int& learnedCount,
                                                           int& graspedCount) const {
    // As with the phase query, absent records give zeros in all three outputs.
    characterCount = learnedCount = graspedCount = 0;
    if (const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData())
        CardsPartHelper().GetCharacterLearnedDataByChapter(*records, chapter, characterCount, learnedCount, graspedCount);
}

std::vector<int> TrophyModuleManager::GetTotalChapterLearnedState() const {
    const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData();
    // Without records the list is empty, not a list of zeros, so callers can't assume an entry for
    // each chapter.
    return records ? CardsPartHelper().GetTotalChapterLearnedState(*records) : std::vector<int>{};
}

std::string TrophyModuleManager::ChapterIconPath(int chapter) {
    return engine::Format("{0}{1:d2}", IconPath, chapter);
}

// The icon becomes a child of `parent`. The result is null when the chapter has no prefab, which
// callers must check before using it.
engine::GameObject* TrophyModuleManager::GenerateChapterIcon(int chapter, engine::Transform* parent) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(ChapterIconPath(chapter));
    if (!prefab) {
        QLLogger::Log("TrophyModuleManager", "no chapter icon at " + ChapterIconPath(chapter), QLLogger::Type::Error);
        return nullptr;
    }
    return prefab->Instantiate(parent);
}

}  // namespace TB::QL::Cards

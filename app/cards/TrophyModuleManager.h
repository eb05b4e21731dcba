#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/cards/CardsPartHelper.h"
#include "app/data/CharactersData.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::Cards {

class TrophyPageController;

// The trophy module's manager, for the process: the trophy page, the card library's openings and
// the chapters' completion. Main thread only.
class TrophyModuleManager {
public:
    static constexpr const char* TrophyPageLoadPath = "MainHub/Trophy/TrophyPage";
    static constexpr const char* IconPath = "MainHub/Trophy/ChapterIcon/Chapter";

    static TrophyModuleManager& Instance();

    // The record of the character the child last left the library for; the next opening takes it.
    std::optional<DataManagement::CharacterData> LastEnterPracticeCharacterData;

    void ShowTrophyPage(engine::Transform* parent);
    void CloseTrophyPage();
    TrophyPageController* TrophyPage() const;

    // Logs "Hub_Dict" and opens the library on the character (-1: none).
    void OpenCharacterLibrary(const std::string& accessPoint, int characterId, std::function<void()> closeCallback);

    void GetCharacterLearnedDataByPhase(CardsPartHelper::CardsPart part, int& characterCount, int& learnedCount) const;
    void GetCharacterLearnedDataByChapter(int chapter, int& characterCount, int& learnedCount, int& graspedCount) const;
    std::vector<int> GetTotalChapterLearnedState() const;
    // "MainHub/Trophy/ChapterIcon/Chapter07" for chapter 7.
    static std::string ChapterIconPath(int chapter);
    static engine::GameObject* GenerateChapterIcon(int chapter, engine::Transform* parent);

private:
    engine::Ref<TrophyPageController> _trophyPage;
};

}  // namespace TB::QL::Cards

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace TB::QL::Cards {

// Makes sure the cards edition's explanation packs (the chapter review content a card's lesson
// and practice run through) and its mini-game pack are on the device before the child enters
// them, through the app's door with the access point "StartScene"; gives the lesson road the
// pack of a lesson; and asks for the camera permission card scanning needs. The checks run on
// their own and return at once; callers set and clear the dialog texts around them. Main thread
// only.
class CardsAccessibilityChecker {
public:
    enum class CheckType { MiniGame = 0, Character = 1 };
    static constexpr const char* AccessPoint = "StartScene";
    static constexpr int LessonsPerChapter = 7;

    void Check(CheckType type, std::function<void(bool)> callback, std::optional<int> characterId = std::nullopt) const;
    void CheckMiniGameAssets(std::function<void(bool)> callback) const;
    void CheckCharacterAssets(std::optional<int> characterId, std::function<void(bool)> callback) const;
    void CheckAllAssets(std::function<void(bool)> callback) const;
    // Every explanation pack recorded as downloaded (true for none).
    bool CheckIsAllAssetsDownloaded() const;
    std::vector<std::string> AllGetPrepareAssetsPath() const;
    std::vector<std::string> GetPrepareAssetsPathByCharacterId(int characterId) const;
    // The review pack of chapter (lessonId - 1) / 7 + 1.
    std::vector<std::string> GetPrepareAssetsPathByLessonId(int lessonId) const;
    void ShowAllAssetsDownloadedPopup(std::function<void()> callback) const;
    void CheckCameraPermission(std::function<void(bool)> callback) const;
};

}  // namespace TB::QL::Cards

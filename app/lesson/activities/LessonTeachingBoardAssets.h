#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Lesson {

class LessonTeachingBoard;

// The teaching board's pages: it rides up and down with the board (OnBoardMove) and slides one
// page in from above while the current one leaves downwards. Page -1 is no page. Main thread only.
class LessonTeachingBoardAssets : public engine::Behaviour {
public:
    static constexpr float AssetStartY = 11;
    static constexpr float AssetShowY = 0;
    static constexpr float AssetHideY = -11;
    static constexpr float MoveDuration = 0.4f;
    static constexpr int HidePageFlag = -1;

    std::vector<engine::Ref<engine::GameObject>> boardPages;

    int CurrentPageIndex() const { return currentPageIndex; }

    void Initialize();
    void MoveBoardAssets(float height, float duration);
    void UpdatePagesPosition();
    void Reset();
    void ShowPage(int page, bool showImmediately, bool hideImmediate, std::function<void()> callback);
    void ShowNextPage(bool showImmediately, bool hideImmediate, std::function<void()> callback);
    int ClampPageIndex(int index) const;
    void SwitchToPage(int page, bool showImmediate, bool hideImmediate, std::function<void()> callback);
    void InsertPages(int index, const std::vector<engine::GameObject*>& pages);
    void RemovePages(const std::vector<engine::GameObject*>& pages);

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();
    void CallBackLater(std::function<void()> callback);

    int currentPageIndex = -1;
    engine::Ref<LessonTeachingBoard> _board;

    ENGINE_FIELDS(boardPages)
};

}  // namespace TB::QL::Lesson

/*
 * Declares the scene references of the review and the state its routines share. SetConfigs creates
 * the pages and wires their events, Load then fills them, and Clear gives the loaded pictures
 * back. From then on each page's ready event moves the review forward through MoveToActivity.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/lesson/modularized/PhotoAttachActivity.h"
#include "app/lesson/modularized/PhotoFinishActivity.h"
#include "app/lesson/modularized/ReviewBase.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Modularized {

// The photo review: one page per reviewed character, each with the picture of a word holding
// it; the pages slide in one after another and the closing board gathers their photos. Main
// thread only.
class PhotoReview : public ReviewBase {
public:
    using Callback = std::function<void()>;

    // Template and first page in one; without it SetConfigs creates no page.
    PhotoAttachActivity* activityReference = nullptr;
    PhotoFinishActivity* finishActivity = nullptr;
    // Pages wait here, are worked on at showPosition and leave towards outPosition. A null marker
    // skips the moves that need it.
    engine::Transform* hidePosition = nullptr;
    engine::Transform* showPosition = nullptr;
    engine::Transform* outPosition = nullptr;
    // Sounds by name.
    std::string tobrikFirstTimeVO;
    // One is drawn at random before the first page comes in; an empty list means no wait.
    std::vector<std::string> startVO;

    void SetConfigs(int chapter, const std::map<int, std::string>& configs) override;
    engine::Task<void> Load() override;
    void Clear() override;

    void PlayTobrikVO(Callback callback);
    void MoveToActivity(int index, Callback callback);

    const std::vector<engine::Ref<PhotoAttachActivity>>& Activities() const { return _activities; }
    const std::vector<engine::GameObject*>& WordsCache() const { return wordsCache; }

private:
    void HandleActivityReadyToStart(PhotoAttachActivity* page);
    engine::Task<void> LoadAssetsForActivity(PhotoAttachActivity* page, int characterId, std::string wordText);
    engine::Routine StartRoutine(int index);
    engine::Routine VoiceRoutine(std::string sound, Callback callback);
    engine::Routine SlideRoutine(PhotoAttachActivity* page, Callback callback);
    void Slide(PhotoAttachActivity* page);
    void MovePage(PhotoAttachActivity* page, engine::Transform* to, Callback callback);

    // Pictures for Clear to release; entries may be null.
    std::vector<engine::GameObject*> wordsCache;
    // This list and the next two are parallel: index i gives a page, its character id and its
    // word.
    std::vector<engine::Ref<PhotoAttachActivity>> _activities;
    std::vector<int> _charactersList;
    std::vector<std::string> _wordsList;
    int _chapter = 0;
    bool _boardHandled = false;

    ENGINE_FIELDS(activityReference, finishActivity, hidePosition, showPosition, outPosition, tobrikFirstTimeVO, startVO)
};

}  // namespace TB::QL::Lesson::Modularized

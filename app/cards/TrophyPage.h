/*
 * Declares two behaviours for a page of chapters: an entry that holds its own widgets, chapter
 * number and tap callback, and a controller that holds an entry prefab and a pool of entries of
 * the same type. The entry's callback takes an int, the same shape as the controller's chapter tap
 * handler. Both keep their widgets in references and give other code raw pointers, so callers
 * reach the widgets without owning them.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "app/cards/ToggleTabGroup.h"
#include "app/cards/CardsPartHelper.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace TB::QL::Cards {


// One chapter of the trophy row: its icon, counts, cup and the line from the previous chapter.
class TrophyChapterProgressUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> frame1;
    engine::Ref<engine::ui::Image> frame2;
    engine::Ref<engine::GameObject> objectToDisable;
    engine::Ref<engine::GameObject> line;
    engine::Ref<engine::GameObject> dotLine;

    void Setup(int chapter, int firstChapter, std::function<void(int)> tapCallback);
    int Chapter() const { return _chapter; }
    bool CupFilled() const;
    // The pointer is borrowed from the reference at the time of the call; test it for null, since
    // the field starts unassigned.
    engine::ui::Text* LearnedText() const { return _learnedProgressText.get(); }
    engine::ui::Text* GraspedText() const { return _graspedProgressText.get(); }

private:
    engine::Ref<engine::GameObject> _unFinishCup;
    engine::Ref<engine::GameObject> _finishCup;
    engine::Ref<engine::Transform> _chapterIconParent;
    engine::Ref<engine::ui::Text> _chapterNumberText;
    engine::Ref<engine::ui::Text> _learnedProgressText;
    engine::Ref<engine::ui::Text> _graspedProgressText;
    engine::Ref<engine::ui::Button> _button;
    std::function<void(int)> _tapCallback;
    // Chapter() returns this 0 on an entry that has not yet been given a chapter.
    int _chapter = 0;
    engine::Color _gray{0.8f, 0.8f, 0.8f, 1.0f};

    // Names the twelve reference members; the callback, the chapter and the gray stay out. A
    // member renamed above must be renamed here too.
    ENGINE_FIELDS(frame1, frame2, objectToDisable, line, dotLine, _unFinishCup, _finishCup, _chapterIconParent,
                  _chapterNumberText, _learnedProgressText, _graspedProgressText, _button)
};

// The trophy module's page: the level tabs, the chapters of the level and the library button.
class TrophyPageController : public engine::Behaviour {
public:
    void Setup(CardsPartHelper::CardsPart part);
    void SetupPartButtons(CardsPartHelper::CardsPart firstPart);
    void RefreshPart(int index);
    void HandleOnChapterTap(int chapter);
    void ShowCharacterLibrary(const std::string& accessPoint, int characterId);
    void HandleOnButtonTap();

    int CurrentIndex() const { return _currentIndex; }
    int StartCharacterId() const { return _startCharacterId; }
    // The vector is the caller's own copy, but the entries in it are not: don't delete them or
    // keep them for long.
    std::vector<TrophyChapterProgressUI*> ActiveEntries() const;
    engine::ui::Text* ProgressText() const { return _progressText.get(); }
    engine::ui::Button* LibraryButton() const { return _characterLibraryButton.get(); }
    ToggleTabGroup* Tabs() const { return _toggleTabGroup.get(); }

private:
    engine::Ref<TrophyChapterProgressUI> _trophyChapterProgressUIPrefab;
    engine::Ref<engine::Transform> _trophyChapterGroup;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::ui::Button> _characterLibraryButton;
    engine::Ref<ToggleTabGroup> _toggleTabGroup;
    engine::Ref<engine::ui::Text> _progressText;
    // Not named in the field list below, unlike the prefab, so it starts empty.
    std::vector<engine::Ref<TrophyChapterProgressUI>> _instancePool;
    int _currentIndex = 0;
    int _startCharacterId = 1;

    ENGINE_FIELDS(_trophyChapterProgressUIPrefab, _trophyChapterGroup, _scrollRect, _characterLibraryButton, _toggleTabGroup,
                  _progressText)
};

}  // namespace TB::QL::Cards

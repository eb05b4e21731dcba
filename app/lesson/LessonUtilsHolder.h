#pragma once

#include <functional>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/TimelineMonoBehaviour.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/LessonTeachingBoardAssets.h"
#include "app/shell/Transition/CameraTransitionType.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

// A sector's access point to the lesson services: the sector hands it the scene's LessonUtils
// before its activities start, and activities and timeline events play sounds, change
// backgrounds and move the camera through it. Event parameters come from content: every parser
// here answers a value or an error, never an exception. Main thread only.
class LessonUtilsHolder : public Core::TimelineMonoBehaviour {
public:
    static constexpr const char* CHANGE_BACKGROUDN_EVENT = "ChangeBackground";

    // The hosting sector's own player (set on the template).
    engine::Ref<TBCommon::SoundPlayer> lessonSectorSoundPlayer;
    // The sector's teaching-board pages, when it has any.
    engine::Ref<LessonTeachingBoardAssets> teachingBoardAssets;

    TBCommon::SoundPlayer* LessonSectorSoundPlayer() const { return lessonSectorSoundPlayer.get(); }
    LessonUtils* Utils() const { return _utils.get(); }

    void SetUtils(LessonUtils* utils);

    // The page set's operations; without one a callback comes at once.
    void SwapTeachingBoardAssetsPage(int page, bool showImmediately, bool hideImmediate, std::function<void()> callback);
    void SwapTeachingBoardAssetsToNextPage(bool showImmediately, bool hideImmediate, std::function<void()> callback);
    void InsertTeachingBoardPages(int index, const std::vector<engine::GameObject*>& pages);
    void RemoveTeachingBoardPages(const std::vector<engine::GameObject*>& pages);
    void ResetTeachingBoardAssets();
    void SetTeachingBoardAssets(LessonTeachingBoardAssets* assets);
    LessonTeachingBoardAssets* TeachingBoardAssets() const { return teachingBoardAssets.get(); }

    // Unless forcePlay, nothing while the sector's player already plays that name.
    void PlaySound(const std::string& name, engine::Transform* parent, bool forcePlay);
    void StopSound(const std::string& name);
    // "transitionin" / "transitionout" (any case) cover or uncover; any other text names a
    // background (or is its number). False, with the reason logged, for a text that names none:
    // nothing has been covered or switched then.
    bool ChangeBackground(const std::string& type, Common::CameraTransitionType transitionType);

    void OnStart(const std::string& eventName, const std::string& eventParam) override;
    void OnEvaluate(const std::string& eventName, const std::string& eventParam, float lerp) override;

    // "1.5,-2,6,0.8": the first three numbers are the position (missing ones 0), the fourth the
    // duration (0 when missing).
    struct PositionEvent {
        engine::Vector3 position;
        float duration = 0;
    };
    static PositionEvent ParseStringToPosition(std::string_view text);
    // The same, then the vibrato (fifth number, truncated; 10) and the randomness (sixth; 90).
    struct ShakeEvent {
        engine::Vector3 strength;
        float duration = 0;
        int vibrato = 10;
        float randomness = 90;
    };
    static ShakeEvent ParseStringToShake(std::string_view text);
    // "2|true": pieces split at blanks, commas, full-width commas and bars; the page index and an
    // optional hide flag. No piece at all gives page -1, not hiding. None, with `error` set, when
    // the index is no whole number or the flag no truth value.
    struct PageEvent {
        int pageIndex = -1;
        bool hide = false;
    };
    static std::optional<PageEvent> ParseStringToTeachBoardData(std::string_view text, std::string& error);

    ENGINE_DERIVED_FIELDS(Core::TimelineMonoBehaviour, lessonSectorSoundPlayer, teachingBoardAssets)

private:
    engine::Ref<LessonUtils> _utils;
};

}  // namespace TB::QL::Lesson

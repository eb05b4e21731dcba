/*
 * Turns a pair of lesson records into a confirmation popup with a title and two cards. Initialize
 * checks the parameter, then TitleFor words the title and BuildCard fills both card slots. The
 * same two kind tests choose the title's wording and the card's prefab, so a new lesson kind has
 * to be placed in one of them to get either. DoLogic stores the answer callback that the two
 * button taps call.
 */
#include "app/shell/Popup/ChangeProgressPopup.h"

#include "app/core/QLLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace TB::QL::Common::Popup {
namespace {

bool IsMainLesson(LessonType type) {
    return type == LessonType::Lesson || type == LessonType::LessonAdvance || type == LessonType::LessonModularized;
}

bool IsComprehensiveLesson(LessonType type) {
    return type == LessonType::Comprehensive || type == LessonType::ComprehensiveModularized;
}

}  // namespace

// A main lesson with index 3 gives "您即将跳转至第3关开始学习", a comprehensive one "您即将跳转至拓展关3开始学习". Other
// kinds leave the name empty, so the two fixed halves join directly.
std::string ChangeProgressPopup::TitleFor(const LessonConfigs& jumpLesson) {
    const LessonType type = jumpLesson.MyLessonInfo.MyLessonType;
    const int index = jumpLesson.MyLessonInfo.LessonIndex;
    std::string lesson;
    if (IsMainLesson(type)) lesson = engine::Format("第{0}关", index);
    else if (IsComprehensiveLesson(type)) lesson = engine::Format("拓展关{0}", index);
    return "您即将跳转至" + lesson + "开始学习";
}

void ChangeProgressPopup::Initialize(const std::any& param) {
    QLMaskPopupBase::Initialize(param);
    // The pointer form of any_cast gives null on another type instead of throwing, so a wrong
    // parameter ends in a log line with title and cards left untouched.
    const auto* params = std::any_cast<ChangeProgressPopupParams>(&param);
    if (!params) {
        QLLogger::Log("ChangeProgressPopup", "Try parse param fail", QLLogger::Type::Error);
        return;
    }
    _params = *params;
    if (_title) _title->SetText(TitleFor(_params.JumpCardLessonConfigs));
    BuildCard(_currentCardTransform.get(), _params.CurrentCardLessonConfigs, true);
    BuildCard(_jumpCardTransform.get(), _params.JumpCardLessonConfigs, false);
}

void ChangeProgressPopup::BuildCard(engine::Transform* parent, const LessonConfigs& lesson, bool showTips) const {
    const LessonType type = lesson.MyLessonInfo.MyLessonType;
    const std::string* path = IsMainLesson(type)            ? &_mainLessonCardTemplate
                              : IsComprehensiveLesson(type) ? &_comprehensiveLessonCardTemplate
                                                            : nullptr;
    // A kind in neither group has no template, so its slot stays empty.
    if (!path || !parent) return;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(*path);
    engine::GameObject* card = prefab ? prefab->Instantiate(parent) : nullptr;
    if (!card) return;
    card->transform()->SetLocalPosition(engine::Vector3::zero());
    card->transform()->SetLocalScale(engine::Vector3(0.7f, 0.7f, 0.7f));
    // Tips are on for the current lesson's card and off for the jump target's; both get an empty
    // tap handler.
    if (auto* startPoint = card->GetComponent<IStartPointCard>()) startPoint->Initialize(lesson.ID, {}, showTips);
}

void ChangeProgressPopup::OnConfirmButtonTap() {
    if (_callback) _callback(true);
}

void ChangeProgressPopup::OnCancelButtonTap() {
    if (_callback) _callback(false);
}

}  // namespace TB::QL::Common::Popup

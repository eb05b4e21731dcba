/*
 * Counts finished canvases down to the end of a painting exercise. Initialize sets how many
 * correct ones are needed and hands the canvases and jam items their callbacks; DoStart then opens
 * them through StartArea, at once or after EnableDelay. A finished canvas comes back through
 * OnFinishDrawing, which reports it and may call DoFinish. From there m_Finishing blocks repeats
 * while the finish triggers start and the reward and EndDelay pass, and then the base class
 * finishes.
 */
#include "app/lesson/activities/GeneralDrawingActivity.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

GeneralDrawingActivity::GeneralDrawingActivity() {
    hintVOInterval = 15;
    interactHintInterval = 5;
}

void GeneralDrawingActivity::SetChallengeCallback(CharacterCallback characterCallback, QuestionCallback questionCallback) {
    challenge.Set(std::move(characterCallback), std::move(questionCallback));
}

std::vector<DrawingArea*> GeneralDrawingActivity::GetCorrectAreas() const {
    std::vector<DrawingArea*> areas;
    for (const auto& area : DrawingCanvases)
        if (area && area->IsCorrect) areas.push_back(area.get());
    return areas;
}

std::vector<DrawingArea*> GeneralDrawingActivity::GetWrongAreas() const {
    std::vector<DrawingArea*> areas;
    for (const auto& area : DrawingCanvases)
        if (area && !area->IsCorrect) areas.push_back(area.get());
    return areas;
}

void GeneralDrawingActivity::Initialize() {
    GeneralInteractActivity::Initialize();
    for (const auto* list : {&OnStart, &OnFinish})
        for (const auto& trigger : *list)
            if (trigger) trigger->DoInitialize();
    const int correct = static_cast<int>(GetCorrectAreas().size());
    // With 3 correct canvases, the default -1 or a setting of 5 becomes 3, while 2 stays 2.
    if (MaxCorrectCount < 1 || MaxCorrectCount > correct) MaxCorrectCount = correct;
    m_LeftCanvas = MaxCorrectCount;
    m_Finishing = false;
    engine::Ref<GeneralDrawingActivity> self(this);
    auto wrong = [self] { if (self) self->OnDragWrong(); };
    for (const auto& item : JamItems)
        if (item) item->Init(wrong);
    for (const auto& area : DrawingCanvases)
        if (area) area->Init(WaitCanvasInteractFinish, wrong, [self](bool isCorrect) { if (self) self->OnFinishDrawing(isCorrect); });
}

void GeneralDrawingActivity::DoStart() {
    // Skips GeneralInteractActivity::DoStart, which would run EnableHintAtDoStart as well, so the
    // hint voice could be asked for twice.
    CharacterActivity::DoStart();
    challenge.NewRun();
    EnableHintAtDoStart();
    for (const auto& trigger : OnStart)
        if (trigger) trigger->StartInteract(nullptr);
    if (PlayHintVOOnStart && !HintVO.empty() && hintVO.empty()) Core::ActivitySoundManager::PlaySound(HintVO);
    if (EnableDelay <= 0) {
        StartArea();
    } else {
        engine::Ref<GeneralDrawingActivity> self(this);
        DelayInvoker::Invoke(this, EnableDelay, [self] { if (self) self->StartArea(); });
    }
}

void GeneralDrawingActivity::StartArea() {
    for (const auto& item : JamItems)
        if (item) item->DoStart();
    // Old statistics go first, because their destructors unregister from the painting. The new
    // list keeps a null entry for a null canvas, so its indexes match DrawingCanvases.
    m_Statistics.clear();
    for (const auto& area : DrawingCanvases) m_Statistics.push_back(area ? area->DoStart() : nullptr);
}

void GeneralDrawingActivity::OnDragWrong() {
    if (!PlayWrongVO) return;
    auto* utils = Utils();
    if (OverrideWrongVO.empty()) {
        if (utils) utils->PlayWrongFeedback(true);
        return;
    }
    if (utils) utils->PlayWrongFeedback(false);
    Core::ActivitySoundManager::PlaySound(OverrideWrongVO);
}

void GeneralDrawingActivity::OnFinishDrawing(bool isCorrect) {
    challenge.ReportCharacter(CurrentCharacter ? *CurrentCharacter : character, isCorrect);
    // Canvases done after the activity ended (more correct ones than it needed) change nothing:
    // the activity finishes, and rewards, once.
    if (m_Finishing) return;
    if (isCorrect) {
        // With m_LeftCanvas at 2, the first correct canvas leaves 1 and returns, and the second
        // reaches 0 and finishes.
        if (--m_LeftCanvas > 0) return;
        DoFinish();
        challenge.ReportQuestion(true);
    } else if (PlayType == InteractPlayType::Once) {
        DoFinish();
        challenge.ReportQuestion(false);
    }
}

bool GeneralDrawingActivity::ShouldPlayReward() const {
    // With one correct canvas still to do, m_LeftCanvas is 1, and a wrong canvas ends the activity
    // without a reward.
    if (PlayType == InteractPlayType::Once) return PlayReward && m_LeftCanvas < 1;
    return PlayReward;
}

void GeneralDrawingActivity::DoFinish() {
    if (m_Finishing) return;
    // Set before the brushes and triggers run, so a DoFinish call they cause returns at once.
    m_Finishing = true;
    for (const auto& area : DrawingCanvases) {
        if (!area) continue;
        for (const auto& brush : area->DrawingBrushes)
            if (brush) brush->DoFinish();
    }
    for (const auto& trigger : OnFinish)
        if (trigger) trigger->StartInteract(nullptr);
    auto* utils = ShouldPlayReward() ? Utils() : nullptr;
    if (!utils) {
        EndAfterReward();
        return;
    }
    Note("plays its Big reward");
    engine::Ref<GeneralDrawingActivity> self(this);
    utils->PlayReward(LessonUtils::RewardFXType::Big, [self] { if (self) self->EndAfterReward(); });
}

void GeneralDrawingActivity::EndAfterReward() {
    if (EndDelay <= 0) {
        GeneralInteractActivity::DoFinish();
        return;
    }
    engine::Ref<GeneralDrawingActivity> self(this);
    // The base version is named outright: a plain DoFinish() would come back to this class and
    // return at the m_Finishing check, leaving the activity open.
    DelayInvoker::Invoke(this, EndDelay, [self] { if (self) self->GeneralInteractActivity::DoFinish(); });
}

}  // namespace TB::QL::Lesson

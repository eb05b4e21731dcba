/*
 * Declares the component that ties a drawing template's scene references to the lesson's injection
 * interfaces. The number of DrawingElements sets how many characters are shown, and CorrectCount
 * splits them into correct and jam. Both counts are settings that the injection itself adjusts, so
 * their values afterwards can differ from those configured.
 */
#pragma once

#include <vector>

#include "app/activities/CharacterCard.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/lesson/activities/DrawingArea.h"
#include "app/lesson/ILessonCharacterInjector.h"
#include "app/lesson/InjectAsset.h"
#include "app/lesson/LessonAssetInjector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

class GeneralDrawingActivity;

// Fills a drawing activity's template: `CorrectCount` canvases show a correct character (the
// lesson character without a correct set), the others jam characters, shuffled. Main thread
// only.
class DrawingInjector : public engine::Behaviour, public ILessonCharacterInjector, public ILessonAssetInjectorOverrider {
public:
    // One place to draw in. Its canvas carries the right-or-wrong mark, which also decides which
    // kind of asset AssetInjector gets.
    struct DrawingElement {
        engine::Ref<DrawingArea> DrawingCanvas;
        engine::Ref<engine::Transform> Visual;
        engine::Ref<SVGCharacter::SVGCharacterCreator> AnswerSVGCharacter;
        engine::Ref<CharacterCard> AnswerCard;
        std::vector<engine::Ref<engine::Component>> CharacterSetups;
        engine::Ref<LessonAssetInjector> AssetInjector;
    };

    engine::Ref<CharacterCard> QuestionCard;
    engine::Ref<SVGCharacter::SVGCharacterCreator> QuestionSVGCharacter;
    std::vector<DrawingElement> DrawingElements;
    int CorrectCount = 1;
    // How many correct drawings the activity asks for. Below 1 or above CorrectCount, Inject
    // replaces it with CorrectCount.
    int NeedCorrectCount = -1;
    bool SwitchElementPosition = false;

    engine::Task<void> Inject(const Character* character, const Characters& correctCharacters,
                              const Characters& jamCharacters) override;
    // Clamps CorrectCount to the canvases (at least 1) and answers it.
    int GetCorrectCharacterCount() override;
    // The elements left over after the correct ones, never below 0; calling it clamps CorrectCount
    // too.
    int GetJamCharacterCount() override;
    void OverrideInject(const std::vector<InjectAsset>& correctAssets, const std::vector<InjectAsset>& jamAssets) override;

private:
    GeneralDrawingActivity* DrawingActivity();

    // Found on the same object at first use and kept; not listed in the fields below.
    GeneralDrawingActivity* m_DrawingActivity = nullptr;

    ENGINE_FIELDS(QuestionCard, QuestionSVGCharacter, DrawingElements, CorrectCount, NeedCorrectCount, SwitchElementPosition)
};

ENGINE_JSON_RECORD(DrawingInjector::DrawingElement, DrawingCanvas, Visual, AnswerSVGCharacter, AnswerCard, CharacterSetups,
                   AssetInjector)

}  // namespace TB::QL::Lesson

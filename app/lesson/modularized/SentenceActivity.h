#pragma once

#include <string>
#include <vector>

#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/activities/LightUpSentenceBehaviour.h"
#include "app/lesson/modularized/LessonModularizedAssetsDataHolder.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/lesson/modularized/SentenceArea.h"
#include "app/lesson/modularized/SentenceChangePage.h"
#include "app/lesson/modularized/SentenceItem.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson::Modularized {

// A page of the mini-reading book: a sentence with blanks and a row of cards to drag into
// them. The page is built by SetAssets from the character's sentence row; an inactive page (not
// prepared) finishes at once. After every blank is filled the blanks turn red and the page turns,
// or on the last page the big reward plays. Main thread only.
class SentenceActivity : public GeneralAttachActivity {
public:
    static constexpr float LineSpaceFactor = 1.16f;
    // The hint voices by practice type.
    static constexpr const char* PinyinHintVO = "QL_VO_Island03_General_08_Tobrik";
    static constexpr const char* GeneralHintVO = "QL_VO_Island03_General_07_Tobrik";

    struct LineData {
        std::string lineText;
        std::vector<SentenceArea*> areas;
        int lineIndex = 0;
        int lineNumberCount = 0;
    };

    SentenceArea* areaReference = nullptr;
    SentenceItem* itemReference = nullptr;
    engine::Transform* areasParent = nullptr;
    engine::Transform* itemsParent = nullptr;
    engine::TextMesh* sentenceText = nullptr;
    // The object the page picture is drawn under.
    engine::GameObject* background = nullptr;
    engine::Transform* speakerVisual = nullptr;
    // Reads the sentence and lights it up; its speaker replays it.
    LightUpSentenceBehaviour* lightUpSentenceBehaviour = nullptr;
    // The page turn to the next sentence; without one the page only goes.
    SentenceChangePage* changePage = nullptr;

    void SetAssets(const Character& character, bool turnPage, const LessonModularizedSentenceAssetsData& assets,
                   const LessonModularizedSentenceExcelData& sentence);
    void SetActive(bool active) { _isActive = active; }
    bool IsActive() const { return _isActive; }
    void ToggleVisual(bool on);

    bool IsMainActivityProperty() const override { return true; }

    SentencePracticeType Type() const { return type; }
    bool TurnsPage() const { return _turnPage; }
    const std::vector<SentenceItem*>& Items() const { return _items; }
    const std::vector<SentenceArea*>& SentenceAreas() const { return _areas; }

    // The line breaking: a line holds 17 characters (a digit half of one), a blank is never cut
    // by a line end, and the first line pulls closing marks onto itself.
    static std::vector<LineData> CalculateLineData(const std::string& text, const std::vector<SentenceArea*>& blanks);
    // Pads each blank's characters with a space on either side and places the blank over its
    // span; answers the padded line.
    static std::string ProcessLineData(const LineData& line, float cw, float gw, float sw, int lineCount, float spacing);
    // The padded line as shown: each blank's characters left to the blank's own cells.
    static std::string HideBlanks(const std::string& processed, const std::vector<SentenceArea*>& blanks);
    static float CardScale(const LessonModularizedSentenceExcelData& sentence);
    // Slot i of m evenly over 7 units, centred.
    static float SlotX(int index, int count);
    // The width the text mesh draws the probe at, in world units.
    static float GetWidthByText(const engine::TextMesh* mesh, const std::string& probe);
    // The world width of the first renderer at or below the object (0 without one).
    static float RenderedWidth(const engine::GameObject* object);

protected:
    void Initialize() override;
    void DoStart() override;
    void DoFinish() override;
    void PlayHintVO() override;
    virtual engine::Routine EndActivityFlow(float delay, bool turnPage);

private:
    void SetupSentenceAndAreaPosition(const std::string& text);
    void SetupItemsPosition();
    engine::Routine StartFlow();
    void ToggleSpeaker(bool on);
    void TurnPage();
    void OnSpeakerTap();

    SentencePracticeType type = SentencePracticeType::Character;
    bool _isActive = false;
    bool _turnPage = false;
    bool _ending = false;
    bool _reading = false;
    bool _speakerSubscribed = false;
    std::vector<SentenceItem*> _items;
    std::vector<SentenceArea*> _areas;
    std::string _sentence;
    std::string _vo;

    ENGINE_DERIVED_FIELDS(GeneralAttachActivity, areaReference, itemReference, areasParent, itemsParent, sentenceText, background,
                          speakerVisual, lightUpSentenceBehaviour, changePage)
};

}  // namespace TB::QL::Lesson::Modularized

#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine

namespace TB::QL::Lesson {

class GeneralAttachActivity;
class LessonAttachArea;
class LessonDragItem;

// An author's helper for a sentence-attach scene: from a sentence with gaps ("@1@" takes word 1)
// and its words it makes one area per gap and one drag item per word, lays out their character
// cells, lets each area take only its word's item and hands the rest to the activity as
// distractors. Run by hand while a scene is prepared; nothing calls it in play. Main thread only.
class AttachGameHelper : public engine::Behaviour {
public:
    engine::Ref<GeneralAttachActivity> attachActivity;
    std::string sentence = "小猫@1@在草地上@0@。";
    std::vector<std::string> words;
    std::vector<engine::Ref<LessonDragItem>> itemList;
    std::vector<engine::Ref<LessonAttachArea>> areaList;
    engine::Ref<engine::TextMesh> sentenceTextMesh;
    float areaWidthX = 1.0f, areaGapX = 0.1f, itemWidthX = 1.0f, itemGapX = 0.1f;
    engine::Ref<engine::Transform> t1, t2;

    // The word indexes of the gaps, in order ("@1@…@0@" gives 1, 0).
    static std::vector<int> GapWords(const std::string& sentence);
    // Local x of cell `index` of `count` cells of width `width` with `gap` between, centred.
    static float CellX(int index, int count, float width, float gap);

    void Init();
    void SetData();
    void setText();

private:
    // Lays out the character cells of `object` for `word`; with `withText` each shows its character.
    void LayOut(engine::Transform* object, const std::string& word, float width, float gap, bool withText);

    ENGINE_FIELDS(attachActivity, sentence, words, itemList, areaList, sentenceTextMesh, areaWidthX, areaGapX, itemWidthX,
                  itemGapX, t1, t2)
};

}  // namespace TB::QL::Lesson

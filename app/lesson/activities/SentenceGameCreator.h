#pragma once

#include <string>
#include <vector>

#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine

// Builds one sentence game in a content scene: its blanks ("AttachGroup") and word cards
// ("DragGroup") from the word lists, each card with one cell per character, and the layout of a
// one- or two-line sentence. Run by content tools, never by a running lesson. Main thread only.
class SentenceGameCreator : public engine::Behaviour {
public:
    engine::Ref<TB::QL::Lesson::GeneralAttachActivity> theAttachActivity;
    engine::Ref<engine::TextMesh> theTextMesh;
    engine::Ref<engine::Transform> SentencePhoto;
    engine::Ref<engine::Transform> Background;
    std::string sentence = "Nubo1对小鸟2说：“早上好3！”";
    std::vector<std::string> wordList;
    std::vector<std::string> jamList;
    float gridWidth = 1.4f;
    float cardWidth = 1.4f;
    std::vector<engine::Ref<TB::QL::Lesson::LessonDragItem>> jamCompList;
    std::vector<engine::Ref<engine::Transform>> areas;
    std::vector<engine::Ref<engine::Transform>> dragItems;
    std::vector<engine::Ref<engine::Transform>> jamItems;
    std::string suffix = "。。。";
    int suffixLength = 0;
    std::string sampleText1 = "早上好";
    std::string sampleText2 = "小鸟在树上唱歌";
    std::string sampleText3 = "Nubo和小鸟一起在花园里快乐地唱歌跳舞";
    // The fitting width of the "ShowText" sample.
    static constexpr float ShowTextWidth = 460.0f;

    // Fills the blanks and cards from the word lists and hands them to the attach activity;
    // false (logged) when the game lacks its groups or a card to copy.
    bool init();
    // The layout of a sentence of `lines` lines (1 or 2).
    bool getAllCompnent(int lines);
    bool getAllCompnent1Line() { return getAllCompnent(1); }
    bool getAllCompnent2Line() { return getAllCompnent(2); }
    void setDragItemData(TB::QL::Lesson::LessonDragItem* card, int index);
    void setAreaData(TB::QL::Lesson::LessonAttachArea* blank, int index);
    // Text fitting, in pixels at the sentence mesh's font size (its font's advances; 0 without a
    // mesh). Init measures the suffix; a stripped text keeps its last character when that
    // overshoots the width by no more than leaving it out would fall short.
    float CalculateLengthOfText(const std::string& text) const;
    void Init();
    std::string StripLength(const std::string& text, float maximum) const;
    std::string StripLengthWithSuffix(const std::string& text, float maximum) const;
    // The sentence mesh shows the third sample fitted to ShowTextWidth with the suffix.
    void ShowText();
    // Logs the sentence's width and where that width lies in the world through the main camera.
    void create1();
    // The cells of a card or blank: its children, resized to `count` from copies of the first.
    static std::vector<engine::Transform*> ResizeCells(engine::Transform* holder, int count, float width);

private:
    bool FindGroups(std::vector<TB::QL::Lesson::LessonAttachArea*>& blanks, std::vector<TB::QL::Lesson::LessonDragItem*>& cards);

    ENGINE_FIELDS(theAttachActivity, theTextMesh, SentencePhoto, Background, sentence, wordList, jamList, gridWidth, cardWidth,
                  areas, dragItems, jamItems, suffix, sampleText1, sampleText2, sampleText3)
};

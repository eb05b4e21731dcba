#pragma once

#include <string>
#include <vector>

#include "app/activities/SVGCharacterCreator.h"
#include "app/lesson/activities/LightUpSentenceBehaviour.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Lesson {

// One page of the mini reading book: a picture and a sentence in which each occurrence of the
// lesson character becomes a gap with a red card over it ("@" before an occurrence keeps it as
// text; a written backslash-n breaks the line). Each card's red face ("Grid_Red") appears by its
// own delay behaviour, timed to when the reading reaches its character, and flies off by its
// "RotateFly" chain once the sentence has been read. Main thread only.
class MiniPage : public engine::Behaviour {
public:
    // A card's place, the displayed index it appears at, and its line (0 or 1).
    struct CardPlace {
        engine::Vector3 position;
        int appearIndex = 0;
        int line = 0;
    };

    // Three places, by page number.
    std::vector<engine::Vector3> lightCardInitPos;
    // The object the picture is drawn under.
    engine::GameObject* pic = nullptr;
    engine::TextMesh* text = nullptr;
    // Reads the page's sentence and lights it up.
    LightUpSentenceBehaviour* playVO = nullptr;
    engine::Transform* pageVisual = nullptr;
    engine::Transform* pageLightCard = nullptr;
    engine::Transform* visualLightCard = nullptr;
    engine::Transform* sentence = nullptr;
    engine::GameObject* redCardPref = nullptr;
    // The page's vector characters, drawn with the lesson character's glyph.
    std::vector<SVGCharacter::SVGCharacterCreator*> CharacterCreaters;
    float twoCardsOffset = 0;
    float twoCardsMutiple = 0;

    engine::AssetRef picAsset;
    std::string textStr;
    int pageNum = 0;
    std::string soundClip;
    std::string cardChar;
    int sentenceLength = 1;
    int line1Length = 0;
    int line2Length = 0;
    std::vector<engine::GameObject*> cards;
    // The red face of each card ("Grid_Red"), in card order.
    std::vector<engine::GameObject*> redCards;
    std::vector<float> redCardsAppearTime;
    std::vector<int> ignoreIndex;

    void SetCharacterVisualName(const std::string& name) { _characterVisualName = name; }
    const std::string& CharacterVisualName() const { return _characterVisualName; }

    // Lays the page out over frames: picture, text, the glyphs of its vector characters one after
    // the other, the text's gaps with their cards, the red cards' timing and the light card.
    engine::Routine Init();
    // Each red card's appearance is timed to its character's reading, and the sentence's end sets
    // every card flying; what a flight sets off besides (sounds, the light card) goes once per
    // page, with the first card.
    void InitRedCards();
    // The red cards' appearance, started with the page.
    void RedCardsAppear();

    // The raw text's "@" marks as positions of the text without them (the line break still two
    // characters).
    static std::vector<int> SetIgnoreChar(const std::string& raw);
    // The raw text as shown: the written line break made real and every "@" removed.
    static std::string DisplayText(const std::string& raw);
    // Where the cards of the shown text go, k being the text's size unit; the j-th card of a
    // line is then moved right by offset × (0.5 + j × multiple) × k.
    static std::vector<CardPlace> LayoutCards(const std::string& displayed, const std::string& cardChar, const std::vector<int>& ignore,
                                              float k, float lineSpacing, float offset, float multiple);
    // The shown text with every carded occurrence replaced by seven spaces.
    static std::string CreateSpace(const std::string& displayed, const std::string& cardChar, const std::vector<int>& ignore);
    // When the card of the character at shown index t lights up.
    static float RedCardDelay(float t, float characterInterval) { return t * characterInterval + t * 0.02f + 1.3f; }
    // Which of the three light-card places a page number takes.
    static int LightCardSlot(int page);

private:
    std::string _characterVisualName;

    void LayOut();

    ENGINE_FIELDS(lightCardInitPos, pic, text, playVO, pageVisual, pageLightCard, visualLightCard, sentence, redCardPref,
                  CharacterCreaters, twoCardsOffset, twoCardsMutiple)
};

}  // namespace TB::QL::Lesson

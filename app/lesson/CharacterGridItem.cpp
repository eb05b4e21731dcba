/*
 * Shows one character in a cell and switches its colour between off and on, either at once or by a
 * tween. SetCharacter should come before ShowOn, which speaks the stored character.
 */
#include "app/lesson/CharacterGridItem.h"

#include "app/utils/DelayInvoker.h"

namespace TB::QL::Lesson {

engine::Routine CharacterGridItem::ShowGlyph(engine::Ref<Creator> creator, std::string visualName) {
    if (!creator) co_return;
    engine::Routine setup = creator->Setup(std::move(visualName), "", true, {});
    co_await std::move(setup);
}

void CharacterGridItem::SetCharacter(const Character& character) {
    TheCharacter = character;
    // The routine runs on the shared invoker and takes its arguments by value, so it does not
    // depend on this cell while it waits.
    if (SVGCharacter) DelayInvoker::Instance()->StartCoroutine(ShowGlyph(SVGCharacter, character.VisualAsset));
}

void CharacterGridItem::ChangeColor(const engine::Color& color, bool playTween) {
    if (!SVGCharacter) return;
    if (playTween) {
        SVGCharacter->StartColorTweener(SVGCharacter->CharacterColor(), color, TweenTime);
    } else {
        SVGCharacter->UpdateCharacterColor(color);
    }
}

void CharacterGridItem::ShowOff(bool playTween) { ChangeColor(OffColor, playTween); }

void CharacterGridItem::ShowOn(bool playTween) {
    // An ID of 0 is treated as no character, so nothing is spoken.
    if (playTween && TheCharacter.ID != 0) TheCharacter.PlaySound();
    ChangeColor(OnColor, playTween);
}

}  // namespace TB::QL::Lesson

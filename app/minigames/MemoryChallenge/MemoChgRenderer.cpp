/*
 * Moves a card through its states by one stored angle, which setRotate writes together with the
 * node's rotation and the side that is active. CorShowOpen and CorShowClose both go through Turn,
 * which starts from the current angle, and ResetCard puts the turned and scaled parts back on init
 * and reload. The routines wait for as long as their tweens run, so a caller that awaits one goes
 * on when the motion is due to end.
 */
#include "app/minigames/MemoryChallenge/MemoChgRenderer.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/data/Character.h"
#include "app/utils/MathTools.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Minigame {

bool MemoChgRenderer::IsMatched(const MemoChgRenderer* other) const {
    // Characters are compared by ID, not by pointer; a card without a character matches nothing,
    // not even another empty one.
    return other && choiceData.Character && other->choiceData.Character && choiceData.Character->ID == other->choiceData.Character->ID;
}

void MemoChgRenderer::SetData(const ChoiceData& data) {
    ChoiceRenderer::SetData(data);
    if (data.Character) gameObject()->SetName(data.Character->CharacterName);
}

void MemoChgRenderer::DoInit() {
    ChoiceRenderer::DoInit();
    ResetCard();
}

void MemoChgRenderer::DoReload() {
    ChoiceRenderer::DoReload();
    ResetCard();
}

void MemoChgRenderer::DoStart() {
    if (svgCharacterTextMesh && choiceData.Character) svgCharacterTextMesh->SetText(choiceData.Character->CharacterName);
}

void MemoChgRenderer::ResetCard() {
    // Tweens on this node are killed before its scale goes back to one; a shrink from CorShowMatch
    // still running would write over it.
    if (rotateNode) tween::Kill(rotateNode.get());
    setRotate(0.0f);
    if (FX_Success) FX_Success->SetActive(false);
    if (rotateNode) rotateNode->SetLocalScale(engine::Vector3::one());
    if (checkMark) {
        tween::Kill(checkMark.get());
        checkMark->SetLocalScale(Utils::MathTools::MinScaleVec3);
    }
}

void MemoChgRenderer::setRotate(float angle) {
    // The sides swap at 90, where the card is edge-on. An opening eases in and gets there late:
    // 0.707 squared is 0.5, so about 0.35 s into the 0.5 s turn.
    if (upSide) upSide->SetActive(angle >= 90.0f);
    if (downSide) downSide->SetActive(angle < 90.0f);
    if (rotateNode) rotateNode->SetLocalEulerAngles({0.0f, angle, 0.0f});
    _angle = angle;
}

float MemoChgRenderer::getRoatet() const { return _angle; }

engine::Routine MemoChgRenderer::Turn(float angle) {
    if (PlayTurnOverSoundCallback) PlayTurnOverSoundCallback();
    const engine::Ref<MemoChgRenderer> self(this);
    auto turning = tween::To([self] { return self ? self->getRoatet() : 0.0f; },
                             [self](float value) {
                                 if (self) self->setRotate(value);
                             },
                             angle, TurnTime)
                       .SetEase(tween::Ease::InQuad);
    if (rotateNode) Utils::TweenerDestroyHelper::Record(rotateNode->gameObject(), turning);
    co_await engine::WaitForSeconds(TurnTime);
}

engine::Routine MemoChgRenderer::CorShowOpen() { return Turn(180.0f); }
engine::Routine MemoChgRenderer::CorShowClose() { return Turn(0.0f); }

engine::Routine MemoChgRenderer::CorShowMatch() {
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_TapRight");
    if (FX_Success) FX_Success->SetActive(true);
    if (checkMark) {
        checkMark->SetLocalScale(Utils::MathTools::MinScaleVec3);
        Utils::TweenerDestroyHelper::Record(checkMark->gameObject(), tween::Scale(checkMark.get(), 1.0f, 0.5f).SetEase(tween::Ease::OutBack));
    }
    // The check mark gets its half second before the shrink starts, so the whole routine takes 1
    // s.
    co_await engine::WaitForSeconds(0.5f);
    if (rotateNode) Utils::TweenerDestroyHelper::Record(rotateNode->gameObject(), tween::Scale(rotateNode.get(), 0.0f, 0.5f).SetEase(tween::Ease::InBack));
    co_await engine::WaitForSeconds(0.5f);
}

}  // namespace TB::QL::Minigame

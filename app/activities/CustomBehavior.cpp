/*
 * Runs a list of small typed actions and keeps count of those still open. RunActions sets the
 * counter to the list size, then passes entries to ExecuteAction, directly or through a delayed
 * coroutine. ExecuteAction looks up what the action works on, starts the effect and arranges a
 * call to CountDownAction, either in the same call or from the end of a tween, a sound's length or
 * another listener's report. The call that brings the counter to zero passes control on through
 * DoMyInteractFinish. Numbers and words in Param are picked out by position, so their order
 * matters and the text between them does not.
 */
#include "app/activities/CustomBehavior.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "TBFramework/common/SoundInfo.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/BehaviourLinks.h"
#include "app/activities/SVGAnimator.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/utils/CommonUtils.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Core {

namespace {

using Utils::CommonUtils;
using Utils::TweenerDestroyHelper;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The n-th match of "-?\d+(\.\d+)?", scanned by hand: a regular expression engine recurses per
// character and a long parameter would exhaust the stack.
std::string NumberAt(const std::string& text, int n) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    // Here index counts matches, not characters: in "1.5, -20" match 0 is "1.5" and match 1 is
    // "-20".
    for (int index = 0; i < size; ++index) {
        while (i < size && !IsDigit(text[i]) && !(text[i] == '-' && i + 1 < size && IsDigit(text[i + 1]))) ++i;
        if (i >= size) break;
        const std::size_t start = i;
        // The skipping loop stops on a minus only when a digit follows, so stepping over it lands
        // on a digit. "3-5" therefore reads as "3" and then "-5".
        if (text[i] == '-') ++i;
        while (i < size && IsDigit(text[i])) ++i;
        // A dot belongs to the number only with a digit after it: "5." gives "5", and "1.2.3"
        // gives "1.2" and then "3".
        if (i + 1 < size && text[i] == '.' && IsDigit(text[i + 1])) {
            ++i;
            while (i < size && IsDigit(text[i])) ++i;
        }
        if (index == n) return text.substr(start, i - start);
    }
    // Reached when the text holds too few numbers; callers read the empty string as "not there".
    return {};
}

// The n-th run of Latin letters.
std::string WordAt(const std::string& text, int n) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    // Anything but a letter ends a word, digits and underscores included: "fade_in2" holds "fade"
    // and "in".
    for (int index = 0; i < size; ++index) {
        while (i < size && !IsLetter(text[i])) ++i;
        if (i >= size) break;
        const std::size_t start = i;
        while (i < size && IsLetter(text[i])) ++i;
        if (index == n) return text.substr(start, i - start);
    }
    return {};
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// The names returned are those of CustomAction's fields, so a type that starts reading another
// field in ExecuteAction needs its entry here changed too. None yields an empty list.
std::vector<std::string> CustomBehavior::GetParamArrForActionType(CustomActionType type) {
    switch (type) {
        case CustomActionType::MoveTo: return {Param_Target, Param_Target2, Param_Param};
        case CustomActionType::RefAction: return {Param_RefAction};
        case CustomActionType::PlaySound: return {Param_TheSoundInfo};
        case CustomActionType::Poof:
        case CustomActionType::SetActive:
        case CustomActionType::RotateZAxisAdd:
        case CustomActionType::RotateZTo:
        case CustomActionType::ScaleXY:
        case CustomActionType::ChangeAlpha:
        case CustomActionType::PlayAnimation:
        case CustomActionType::ScaleX:
        case CustomActionType::ScaleY:
        case CustomActionType::SetSorting:
        case CustomActionType::RotateXTo:
        case CustomActionType::RotateYTo:
        case CustomActionType::SvgAnimatorNextFrame: return {Param_Target, Param_Param};
        case CustomActionType::None: break;
    }
    return {};
}

// The fallback covers a negative n, a missing number and one that does not fit a float. With "30
// 0.25", n = 0 gives 30, n = 1 gives 0.25 and n = 2 gives the fallback.
float CustomBehavior::ParamNumber(const std::string& param, int n, float fallback) {
    const std::string text = n < 0 ? std::string() : NumberAt(param, n);
    if (text.empty()) return fallback;
    float value = fallback;
    // from_chars ignores the locale, so the decimal separator is a dot on any device.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : fallback;  // out of float range: the default
}

std::string CustomBehavior::ParamWord(const std::string& param, int n) { return n < 0 ? std::string() : WordAt(param, n); }

// Listeners named by RefAction actions are not part of finishListeners, so the base call does not
// reach them through this node and they are prepared here. A RefAction set on an action of another
// type is ignored.
void CustomBehavior::DoInitialize() {
    FinishListener::DoInitialize();
    delayCors.clear();
    for (const auto& action : ActionList)
        if (action.ActionType == CustomActionType::RefAction && action.RefAction) action.RefAction->DoInitialize();
}

void CustomBehavior::RunActions() {
    // Set before the loop because immediate actions count down while it still runs. With two
    // immediate actions and one delayed by 2 seconds, the counter goes from 3 to 1 inside the loop
    // and reaches 0 after the wait.
    leftActionCount = static_cast<int>(ActionList.size());
    // With no actions nothing would ever call CountDownAction, so the end is reported here.
    if (ActionList.empty()) {
        DoMyInteractFinish();
        return;
    }
    // A copy: an action may start a chain that edits the list.
    const auto actions = ActionList;
    for (const auto& action : actions) {
        if (action.Delay > 0.0f) {
            // The handle is kept so that BreakBehaviour can stop the wait.
            delayCors.push_back(StartCoroutine(DelayedAction(action)));
        } else {
            ExecuteAction(action);
        }
    }
}

// Takes the action by value: the coroutine outlives the list copy in RunActions, and a reference
// would dangle after the wait.
engine::Routine CustomBehavior::DelayedAction(CustomAction action) {
    co_await engine::WaitForSeconds(action.Delay);
    ExecuteAction(action);
}

void CustomBehavior::CountDownAction() {
    // A completion that arrives when nothing is open is dropped, so it can neither push the
    // counter below zero nor pass control on again.
    if (leftActionCount <= 0) return;
    if (--leftActionCount == 0) DoMyInteractFinish();
}

void CustomBehavior::ExecuteAction(const CustomAction& action) {
    // Completions may come long after this call returns, so they hold a Ref and test it instead of
    // using a bare this.
    engine::Ref<CustomBehavior> self(this);
    auto done = [self] {
        if (self) self->CountDownAction();
    };
    // A missing target leaves all three pointers null. The cases test for that and still count the
    // action as done, so one empty reference does not hold up the chain.
    engine::Component* target = action.Target.get();
    engine::GameObject* object = target ? target->gameObject() : nullptr;
    engine::Transform* transform = object ? object->transform() : nullptr;
    const std::string& param = action.Param;
    // Captures param by reference, which is fine only while this call runs; done is handed to
    // tweens and callbacks and therefore captures by value.
    const auto number = [&param](int n, float fallback) { return ParamNumber(param, n, fallback); };
    // Turns go on after the action has counted as done.
    const auto rotate = [&](const engine::Vector3& end, tween::RotateMode mode) {
        // Number 0 is the angle and number 1 the duration, 0.5 when left out. done is not given to
        // Record, so the chain may move on while the object still turns.
        if (transform) TweenerDestroyHelper::Record(object, tween::LocalRotate(transform, end, number(1, 0.5f), mode));
        done();
    };
    // The tween is already built when it gets here, which is why the scale cases test transform
    // themselves before making one.
    const auto scale = [&](tween::Tween tween) {
        if (!transform) return done();
        TweenerDestroyHelper::Record(object, tween, done);
    };

    // Cases that end later return without calling done, having handed it to whatever ends them;
    // the others call it before leaving.
    switch (action.ActionType) {
        case CustomActionType::Poof: {
            if (!object) return done();
            const std::string word = Lower(ParamWord(param, 0));
            // An object scaled to exactly zero counts as hidden even while active, so "hide" makes
            // no smoke for it.
            const bool visible = object->activeInHierarchy() && transform->localScale() != engine::Vector3::zero();
            if (word == "hide") {
                if (visible) {
                    BehaviourLinks::PlaySmokeEffectAt(transform->position());
                    object->SetActive(false);
                }
            } else if (word == "show") {
                if (!visible) {
                    BehaviourLinks::PlaySmokeEffectAt(transform->position());
                    object->SetActive(true);
                }
            } else {
                // Any other word, or none, gives the smoke alone and leaves the object's state as
                // it is.
                BehaviourLinks::PlaySmokeEffectAt(transform->position());
            }
            return done();
        }
        case CustomActionType::SetActive:
            // Only the word "true", in any letter case, switches the object on. An empty text, "1"
            // or "yes" switches it off.
            if (object) object->SetActive(Lower(ParamWord(param, 0)) == "true");
            return done();
        case CustomActionType::RotateZAxisAdd:
            return rotate({0.0f, 0.0f, number(0, 0.0f)}, tween::RotateMode::LocalAxisAdd);
        // The end value covers all three axes, so turning to an angle on one axis also brings the
        // other two to zero; the same holds for the X and Y cases below.
        case CustomActionType::RotateZTo: return rotate({0.0f, 0.0f, number(0, 0.0f)}, tween::RotateMode::Fast);
        case CustomActionType::RotateXTo: return rotate({number(0, 0.0f), 0.0f, 0.0f}, tween::RotateMode::Fast);
        case CustomActionType::RotateYTo: return rotate({0.0f, number(0, 0.0f), 0.0f}, tween::RotateMode::Fast);
        case CustomActionType::MoveTo: {
            engine::Component* destination = action.Target2.get();
            if (!transform || !destination) return done();
            // The goal comes from Target2, so number 0 is the duration here. The destination's
            // position is read once at the start, and later movement of it is not followed.
            TweenerDestroyHelper::Record(
                object, tween::Move(transform, destination->transform()->position(), number(0, 0.5f)), done);
            return;
        }
        case CustomActionType::RefAction:
            if (!action.RefAction) return done();
            // The action stays open until the started listener reports. One that drops its
            // callback, as ExchangeDragItemBehaviour does, would keep this behaviour from
            // finishing.
            action.RefAction->StartInteract([done](FinishListener*) { done(); });
            return;
        case CustomActionType::ScaleXY: {
            // "1.2 0.3" scales x and y to 1.2 over 0.3 and brings z to 1; an empty text shrinks
            // the object to zero over 0.5.
            const float v = number(0, 0.0f);
            if (!transform) return done();
            return scale(tween::Scale(transform, engine::Vector3(v, v, 1.0f), number(1, 0.5f)));
        }
        case CustomActionType::ScaleX:
            if (!transform) return done();
            return scale(tween::ScaleX(transform, number(0, 0.0f), number(1, 0.5f)));
        case CustomActionType::ScaleY:
            if (!transform) return done();
            return scale(tween::ScaleY(transform, number(0, 0.0f), number(1, 0.5f)));
        case CustomActionType::ChangeAlpha: {
            if (!object) return done();
            const float alpha = number(0, 0.0f);
            const float duration = number(1, 0.5f);
            // The renderer is preferred, and a character creator on the same object is used only
            // without one. Both branches start from the current colour and replace just the alpha,
            // which is 0, a fade out, when no number is given.
            if (auto* renderer = object->GetComponent<engine::vector::VectorRenderer>()) {
                engine::Color colour = renderer->color();
                colour.a = alpha;
                CommonUtils::TweenColor(renderer, colour, duration, true, done);
            } else if (auto* creator = object->GetComponent<SVGCharacter::SVGCharacterCreator>()) {
                engine::Color colour = creator->CharacterColor();
                const engine::Color start = colour;
                colour.a = alpha;
                tween::Tween(creator->StartColorTweener(start, colour, duration).id()).OnComplete(done);
            } else {
                done();
            }
            return;
        }
        case CustomActionType::PlayAnimation:
            // These are not alternatives: each kind of animator found on the object is started.
            // Param is passed whole as a name, not split into words, and the action counts as done
            // without waiting for the animation to end.
            if (object) {
                if (auto* animator = object->GetComponent<SVGAnimator>()) {
                    if (param.empty()) {
                        animator->Play(true);
                    } else {
                        animator->Play(param, false);
                    }
                }
                if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(param);
                if (auto* animation = object->GetComponent<engine::Animation>()) animation->Play(param);
                BehaviourLinks::PlayLessonAnimalAnimation(object, param);
            }
            return done();
        case CustomActionType::SetSorting:
            // The cast cuts off the fraction, so "2.9" sets order 2; without a number the order
            // becomes 0.
            if (object)
                if (auto* group = object->GetComponent<engine::SortingGroup>())
                    group->SetSortingOrder(static_cast<int>(number(0, 0.0f)));
            return done();
        case CustomActionType::SvgAnimatorNextFrame:
            if (object)
                if (auto* animator = object->GetComponent<SVGAnimator>()) {
                    if (param.empty()) {
                        animator->GotoNextFrame();
                    } else {
                        animator->GotoNextFrame(param);
                    }
                }
            return done();
        case CustomActionType::PlaySound: {
            std::shared_ptr<TBCommon::SoundInfo> sound;
            if (!action.TheSoundInfo.empty()) sound = TBCommon::SoundInfo::Load(action.TheSoundInfo.path);
            if (!sound) {
                // A missing sound is logged but still counted, so the chain goes on in silence.
                engine::Debug::LogError("SoundInfo is null in CustomBehavior on" + gameObject()->name());
                return done();
            }
            ActivitySoundManager::PlaySound(sound->name);
            // The length of the first clip decides how long the action stays open. With no clip,
            // or a null first one, the delay is 0.
            const float length = !sound->audioClips.empty() && sound->audioClips.front() ? sound->audioClips.front()->length() : 0.0f;
            CommonUtils::DelayCall(this, done, length);
            return;
        }
        case CustomActionType::None: break;
    }
    // Reached by None, which must count as well because RunActions included it in the total.
    done();
}

// Stops the delayed actions that have not begun yet. The emptied handles stay in the list until
// DoInitialize clears it.
void CustomBehavior::BreakBehaviour() {
    InteractBehaviourTrigger::BreakBehaviour();
    for (auto& routine : delayCors) {
        if (routine.IsRunning()) StopCoroutine(routine);
        routine = {};
    }
}

}  // namespace TB::QL::Core

/*
 * Turns named timeline events with text parameters into calls on the services a sector shares.
 * OnStart picks a branch by event name, has a parser read the parameter where one is needed, and
 * passes the result to the LessonUtils stored by SetUtils, to the sector's page set or to the
 * activity sound hub. Malformed numbers and flags end in a fallback value or a logged error, not a
 * throw. Until SetUtils has stored a LessonUtils, camera, mask, mascot and background events do
 * nothing, while sounds and page swaps still work.
 */
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonUtilsHolder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/core/QLLogger.h"
#include "app/data/RegularExpressionHelper.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonBackgroundLoader.h"
#include "app/lesson/LessonUtils.h"
#include "app/shell/Transition/DarkMask.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {
namespace {

constexpr const char* LogHeader = "LessonUtilsHolder";

// Folds ASCII letters only, so the bytes of multi-byte characters pass through unchanged and the
// result does not depend on the locale.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// Only `text` is folded, so `part` must be given in lower case.
bool Contains(std::string_view text, std::string_view part) { return Lower(text).find(part) != std::string::npos; }

// Pieces between blanks, commas, full-width commas and bars; empty pieces dropped.
std::vector<std::string_view> PagePieces(std::string_view text) {
    // Takes several bytes in UTF-8, so it is matched as a string and skipped by its full size, not
    // tested as one char.
    static constexpr std::string_view FullWidthComma = "，";
    // The pieces are views into the caller's text and are valid only as long as that text is.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Ends the current piece at `end` and starts the next one behind the separator. For "2,|true"
    // the comma yields "2", the bar finds start equal to end and adds nothing, and the final cut
    // yields "true".
    auto cut = [&](std::size_t end, std::size_t width) {
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + width;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == ',' || c == '|') {
            cut(i, 1);
            i += 1;
        } else if (text.substr(i).starts_with(FullWidthComma)) {
            cut(i, FullWidthComma.size());
            i += FullWidthComma.size();
        } else {
            i += 1;
        }
    }
    // The last piece has no separator after it, so it is closed here.
    cut(text.size(), 0);
    return pieces;
}

// A run of digits too long for a float reads as infinity; no camera goes there.
bool Finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// The whole piece must be a number: "2.5" and "2x" stop early and are refused, as is a value
// beyond int's range. from_chars takes a minus but no plus, so a leading plus is removed first and
// "+2" reads as 2.
std::optional<int> WholeNumber(std::string_view piece) {
    if (piece.starts_with('+')) piece.remove_prefix(1);
    int value = 0;
    const auto* end = piece.data() + piece.size();
    const auto [last, error] = std::from_chars(piece.data(), end, value);
    if (piece.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

}  // namespace

// Also initialises a page set that came with the template; one assigned later is initialised by
// SetTeachingBoardAssets.
void LessonUtilsHolder::SetUtils(LessonUtils* utils) {
    _utils = utils;
    if (teachingBoardAssets) teachingBoardAssets->Initialize();
}

void LessonUtilsHolder::SwapTeachingBoardAssetsPage(int page, bool showImmediately, bool hideImmediate,
                                                    std::function<void()> callback) {
    // The callback runs before this call returns, so a flow that waits for the swap goes on in a
    // sector without pages.
    if (!teachingBoardAssets) {
        if (callback) callback();
        return;
    }
    teachingBoardAssets->ShowPage(page, showImmediately, hideImmediate, std::move(callback));
}

void LessonUtilsHolder::SwapTeachingBoardAssetsToNextPage(bool showImmediately, bool hideImmediate,
                                                          std::function<void()> callback) {
    if (!teachingBoardAssets) {
        if (callback) callback();
        return;
    }
    teachingBoardAssets->ShowNextPage(showImmediately, hideImmediate, std::move(callback));
}

void LessonUtilsHolder::InsertTeachingBoardPages(int index, const std::vector<engine::GameObject*>& pages) {
    if (teachingBoardAssets) teachingBoardAssets->InsertPages(index, pages);
}

void LessonUtilsHolder::RemoveTeachingBoardPages(const std::vector<engine::GameObject*>& pages) {
    if (teachingBoardAssets) teachingBoardAssets->RemovePages(pages);
}

void LessonUtilsHolder::ResetTeachingBoardAssets() {
    if (teachingBoardAssets) teachingBoardAssets->Reset();
}

// Null is accepted and leaves the holder without pages, after which swaps only call back.
void LessonUtilsHolder::SetTeachingBoardAssets(LessonTeachingBoardAssets* assets) {
    teachingBoardAssets = assets;
    if (assets) assets->Initialize();
}

// The check asks the sector's own player, but the sound is started through the hub. Without a
// sector player nothing is checked and each call reaches the hub.
void LessonUtilsHolder::PlaySound(const std::string& name, engine::Transform* parent, bool forcePlay) {
    if (!forcePlay && lessonSectorSoundPlayer && lessonSectorSoundPlayer->IsSoundPlaying(name)) return;
    Core::ActivitySoundManager::PlaySound(name, parent);
}

void LessonUtilsHolder::StopSound(const std::string& name) { Core::ActivitySoundManager::StopSound(name); }

bool LessonUtilsHolder::ChangeBackground(const std::string& type, Common::CameraTransitionType transitionType) {
    // A missing loader counts as success before the text is looked at, so false means only that
    // the text names no background.
    if (!_utils || !_utils->BackgroundLoader()) return true;
    auto* loader = _utils->BackgroundLoader();
    // The folded copy serves the two transition words, which are tested before any background
    // name; the parser and the log get the text as written.
    const auto lower = Lower(type);
    if (lower == "transitionin") {
        loader->TransitionIn(transitionType);
        return true;
    }
    if (lower == "transitionout") {
        loader->TransitionOut();
        return true;
    }
    const auto background = ParseLessonBackgroundType(type);
    if (!background) {
        QLLogger::Log(LogHeader, "\"" + type + "\" names no lesson background", QLLogger::Type::Error);
        return false;
    }
    loader->SwitchToBackground(*background, transitionType, true);
    return true;
}

// An event name that matches no branch is ignored without a log.
void LessonUtilsHolder::OnStart(const std::string& eventName, const std::string& eventParam) {
    if (eventName == "PlaySound") {
        PlaySound(eventParam, transform(), false);
    } else if (eventName == "ChangeBackground") {
        // The result can be dropped because a failure has already been logged.
        ChangeBackground(eventParam, Common::CameraTransitionType::ZoomIn);
    } else if (eventName == "PlayTobrikAnimation" || eventName == "PlayNuboAnimation") {
        // Without utilities the holder is null for both mascots, and a holder may have no animal
        // yet, so both are tested before playing.
        auto* holder = !_utils ? nullptr : eventName == "PlayTobrikAnimation" ? _utils->TobrikHolder() : _utils->NuboHolder();
        if (holder && holder->Animal()) holder->Animal()->PlayAnimation(eventParam);
    } else if (eventName == "MoveCamera") {
        if (!_utils) return;
        const auto event = ParseStringToPosition(eventParam);
        // Tested before the camera is touched: a single infinite value drops the whole move, even
        // if the other numbers are good.
        if (!Finite({event.position.x, event.position.y, event.position.z, event.duration})) {
            QLLogger::Log(LogHeader, "MoveCamera: \"" + eventParam + "\" holds a number out of range", QLLogger::Type::Error);
            return;
        }
        // "1,2,6,0.8" moves to (1, 2) at size 6 in 0.8 seconds. "1,2" leaves size and duration at
        // 0, and MoveCamera takes that size as its default of 5.
        _utils->MoveCamera(event.position, event.duration, {}, tween::Ease::InOutQuad);
    } else if (eventName == "ShowDarkMash") {
        if (!_utils || !_utils->Mask()) return;
        // Any text without "show" hides the mask, the empty one included.
        if (Contains(eventParam, "show")) {
            _utils->Mask()->Show();
        } else {
            _utils->Mask()->Hide();
        }
    } else if (eventName == "SwapTeachingBoardPage") {
        std::string error;
        const auto page = ParseStringToTeachBoardData(eventParam, error);
        // On a parse error the current page stays as it is.
        if (!page) {
            QLLogger::Log(LogHeader, "SwapTeachingBoardPage: " + error, QLLogger::Type::Error);
            return;
        }
        // The parsed flag becomes hideImmediate, while showing is never immediate from an event:
        // "2|true" asks for page 2 with false, then true.
        SwapTeachingBoardAssetsPage(page->pageIndex, false, page->hide, {});
    } else if (eventName == "MoveTeachingBoard") {
        auto* board = _utils ? _utils->TeachingBoard() : nullptr;
        if (!board) return;
        if (Contains(eventParam, "show")) {
            board->Show({}, true);
        } else {
            board->Hide({});
        }
    } else if (eventName == "PlayShutterEffect") {
        if (_utils) _utils->PlayShutterEffect(true);
    } else if (eventName == "ShakeCamera") {
        if (!_utils) return;
        const auto event = ParseStringToShake(eventParam);
        // Vibrato is left out because the parser has already clamped it to an int.
        if (!Finite({event.strength.x, event.strength.y, event.strength.z, event.duration, event.randomness})) {
            QLLogger::Log(LogHeader, "ShakeCamera: \"" + eventParam + "\" holds a number out of range", QLLogger::Type::Error);
            return;
        }
        _utils->ShakeCamera(event.duration, event.strength, event.vibrato, event.randomness);
    }
}

// Called with a progress value rather than once; the loader applies it to whichever background is
// current.
void LessonUtilsHolder::OnEvaluate(const std::string& eventName, const std::string& /*eventParam*/, float lerp) {
    if (eventName == "ChangeBackgroundLerp" && _utils && _utils->BackgroundLoader()) {
        _utils->BackgroundLoader()->ChangeCurrentBackgroundLerp(lerp);
    }
}

LessonUtilsHolder::PositionEvent LessonUtilsHolder::ParseStringToPosition(std::string_view text) {
    const auto numbers = RegularExpressionHelper::GetFloatArray(text);
    // Reads by index with a fallback, so a short or empty text is no error.
    auto at = [&numbers](std::size_t i, float fallback) { return i < numbers.size() ? numbers[i] : fallback; };
    return {{at(0, 0), at(1, 0), at(2, 0)}, at(3, 0)};
}

LessonUtilsHolder::ShakeEvent LessonUtilsHolder::ParseStringToShake(std::string_view text) {
    const auto numbers = RegularExpressionHelper::GetFloatArray(text);
    auto at = [&numbers](std::size_t i, float fallback) { return i < numbers.size() ? numbers[i] : fallback; };
    ShakeEvent event{{at(0, 0), at(1, 0), at(2, 0)}, at(3, 0)};
    // A vibrato beyond int's range (a long run of digits) is clamped, not converted out of range.
    const double vibrato = std::clamp(static_cast<double>(at(4, 10)), double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max()));
    // The clamp is done in double, which holds both int limits exactly; as a float the upper limit
    // would round to 2147483648, which no int can hold. An infinite fifth number thus becomes
    // 2147483647, and 4.9 becomes 4.
    event.vibrato = static_cast<int>(vibrato);
    event.randomness = at(5, 90);
    return event;
}

// `error` is written only on failure. Pieces after the second are ignored.
std::optional<LessonUtilsHolder::PageEvent> LessonUtilsHolder::ParseStringToTeachBoardData(std::string_view text,
                                                                                           std::string& error) {
    const auto pieces = PagePieces(text);
    PageEvent event;
    if (pieces.empty()) return event;
    const auto page = WholeNumber(pieces[0]);
    if (!page) {
        error = "the page \"" + std::string(pieces[0]) + "\" is no whole number";
        return std::nullopt;
    }
    event.pageIndex = *page;
    if (pieces.size() > 1) {
        // Folded first, so "True" and "FALSE" are accepted; "1" or "yes" is an error.
        const auto flag = Lower(pieces[1]);
        if (flag != "true" && flag != "false") {
            error = "the hide flag \"" + std::string(pieces[1]) + "\" is no truth value";
            return std::nullopt;
        }
        event.hide = flag == "true";
    }
    return event;
}

}  // namespace TB::QL::Lesson

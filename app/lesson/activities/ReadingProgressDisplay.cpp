/*
 * Recolours the meshes of a sentence step by step: DoPlay starts the Play coroutine, which takes a
 * snapshot of each mesh's text, then rewrites a mesh for each coloured character and waits by tag
 * or by interval. When the last character is done it calls DoMyInteractFinish to hand on control;
 * BreakBehaviour stops it before that.
 */
#include "app/lesson/activities/ReadingProgressDisplay.h"

#include <algorithm>
#include <memory>

#include "app/activities/ActivitySoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/graphics/TextMesh.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"

namespace TB::QL::Lesson {
namespace {

std::string Join(const std::vector<char32_t>& text, std::size_t from, std::size_t to) {
    std::string joined;
    for (std::size_t i = from; i < to && i < text.size(); ++i) joined += engine::Utf::FromCodePoint(text[i]);
    return joined;
}

}  // namespace

bool ReadingProgressDisplay::IsPunctuation(char32_t character) {
    return std::find(std::begin(punctuationList), std::end(punctuationList), character) != std::end(punctuationList);
}

std::string ReadingProgressDisplay::ColouredText(const std::string& colour, const std::vector<char32_t>& text, std::size_t count) {
    return engine::Format(colorFormat, colour, Join(text, 0, count)) + Join(text, count, text.size());
}

void ReadingProgressDisplay::init() {
    charList.clear();
    for (auto* mesh : textList) {
        if (!mesh) continue;
        for (char32_t c : engine::Utf::CodePoints(mesh->text()))
            if (IsColoured(c)) charList.push_back(engine::Utf::FromCodePoint(c));
    }
}

float ReadingProgressDisplay::Interval(int colouredCount) const {
    // A 3 second voice over 12 coloured characters gives 0.25 seconds each; the check on the count
    // also keeps the division below from a zero divisor.
    if (readingTagging || voiceSentence.empty() || colouredCount <= 0) return defaultIntervalTime;
    std::shared_ptr<engine::AudioClip> clip;
    if (!Core::ActivitySoundManager::GetAudioClip(voiceSentence, clip) || !clip) return defaultIntervalTime;
    return clip->length() / static_cast<float>(colouredCount);
}

void ReadingProgressDisplay::DoPlay() {
    // A second play would otherwise recolour the same meshes alongside the first.
    StopCoroutine(playCoroutine);
    playCoroutine = StartCoroutine(Play());
}

engine::Routine ReadingProgressDisplay::Play() {
    // Each mesh is coloured over the text it had when the play began.
    std::vector<std::pair<engine::TextMesh*, std::vector<char32_t>>> meshes;
    int coloured = 0;
    for (auto* mesh : textList) {
        if (!mesh) continue;
        meshes.emplace_back(mesh, engine::Utf::CodePoints(mesh->text()));
        coloured += static_cast<int>(std::count_if(meshes.back().second.begin(), meshes.back().second.end(), IsColoured));
    }
    co_await engine::WaitForSeconds(delay);
    // Tags count from the start of the play, so the delay is already used up: after a delay of 1,
    // a tag of 0.5 causes no wait.
    float elapsed = delay;
    const float interval = Interval(coloured);
    const std::vector<float>* times = readingTagging && !readingTagging->times.empty() ? &readingTagging->times : nullptr;
    std::size_t k = 0;
    for (auto& [mesh, text] : meshes) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!IsColoured(text[i])) continue;
            // The count runs over the full text, punctuation included: in "a, b" the steps are 1
            // and 4, so the comma and space turn with b.
            mesh->SetText(ColouredText(color, text, i + 1));
            // The colour is set before the wait, so tag k ends character k's turn; characters
            // beyond the last tag turn without a wait.
            if (times) {
                // Deadlines from the play's start: a late frame does not delay the next character.
                if (k < times->size()) {
                    while (elapsed < (*times)[k]) {
                        co_await engine::NextFrame();
                        elapsed += engine::Time::deltaTime();
                    }
                }
            } else {
                co_await engine::WaitForSeconds(interval);
            }
            ++k;
        }
    }
    DoMyInteractFinish();
}

void ReadingProgressDisplay::BreakBehaviour() {
    TapInteractListener::BreakBehaviour();
    StopCoroutine(playCoroutine);
}

}  // namespace TB::QL::Lesson

/*
 * Builds and runs one sentence page. SetAssets makes a blank and a card per sentence item plus the
 * jam cards, breaks the sentence into lines, lays the blanks over their spans and deals the cards
 * into random slots. DoStart then reads the sentence, shows the cards and only afterwards enables
 * dragging. DoFinish starts the closing flow, and that flow reports the finish. Positions and
 * lengths in the text are counted in UTF-16 units throughout, so the blanks, their cells and the
 * line breaks agree.
 */
#include "app/lesson/modularized/SentenceActivity.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/activities/ActivitySoundManager.h"
#include "app/data/Character.h"
#include "app/data/RegularExpressionHelper.h"
#include "app/lesson/activities/LightUpSentenceBehaviour.h"
#include "app/lesson/activities/PagePicture.h"
#include "app/lesson/modularized/SentenceArea.h"
#include "app/lesson/modularized/SentenceItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/text/Utf.h"
#include "engine/ui/FontMetrics.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson::Modularized {
namespace {

using engine::Utf;

int Length(const std::string& text) { return Utf::Utf16Length(text); }

}  // namespace

// Shrinks the cards when a word sentence has more than 9 characters on its cards, jam cards
// included: 12 characters give 9 / 12 = 0.75. Fewer characters, or another practice type, whose
// total stays 0, give exactly 1.
float SentenceActivity::CardScale(const LessonModularizedSentenceExcelData& sentence) {
    int total = 0;
    if (sentence.sentencePracticeType == SentencePracticeType::Word) {
        for (const auto& text : sentence.sentenceItems) total += Length(text);
        for (const auto& text : sentence.sentenceJamItems) total += Length(text);
    }
    return 9.0f / static_cast<float>(std::max(total, 9));
}

// With 3 slots the step is 7 / 2 = 3.5, so they stand at -3.5, 0 and 3.5. A single slot stands at
// 0, which also keeps the division by count - 1 away from zero.
float SentenceActivity::SlotX(int index, int count) {
    if (count <= 1) return 0.0f;
    return 7.0f / static_cast<float>(count - 1) * (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f);
}

// Adds up font advances at the mesh's line height instead of measuring a renderer, so a text can
// be measured before it is put on the mesh. The absolute scale keeps the width positive under a
// mirrored parent.
float SentenceActivity::GetWidthByText(const engine::TextMesh* mesh, const std::string& probe) {
    if (!mesh) return 0.0f;
    const auto& metrics = engine::ui::FontMetrics::Default();
    const float size = mesh->lineHeight();
    float width = 0.0f;
    for (char32_t c : Utf::CodePoints(probe)) width += metrics.Advance(c, size, engine::ui::FontStyle::Normal);
    return width * std::abs(mesh->transform()->lossyScale().x);
}

float SentenceActivity::RenderedWidth(const engine::GameObject* object) {
    if (!object) return 0.0f;
    const auto* renderer = object->GetComponentInChildren<engine::Renderer>(true);
    return renderer ? renderer->bounds().size().x : 0.0f;
}

// Works in two passes: first it finds where each blank starts in the sentence, then it cuts lines
// from left to right, giving each line the blanks that fit whole. The cursor over the blanks only
// moves forward, so they must come in sentence order, as SetAssets creates them. A text of at most
// one unit yields no lines.
std::vector<SentenceActivity::LineData> SentenceActivity::CalculateLineData(const std::string& text,
                                                                            const std::vector<SentenceArea*>& blanks) {
    const std::u16string t = Utf::ToUtf16(text);
    const int length = static_cast<int>(t.size());
    struct Blank {
        SentenceArea* area;
        int position;
        int length;
    };
    std::vector<Blank> placed;
    for (SentenceArea* area : blanks) {
        const int position = Utf::Utf16IndexOf(text, area->GetText());
        if (position < 0) {
            // A blank that is not in the sentence stands nowhere; the others keep their places.
            engine::Debug::LogError("SentenceActivity: can't find '" + area->GetText() + "' on sentence '" + text + "'.");
            continue;
        }
        placed.push_back({area, position, area->GetGridCount()});
    }
    std::vector<LineData> lines;
    if (length <= 1) return lines;
    int start = 0;
    std::size_t cursor = 0;
    int lineIndex = 0;
    int end = 0;
    do {
        // Near the end of the text the window is shorter than 17, so the digit count never reads
        // past the last unit.
        const int window = std::min(17, length - start);
        int digits = 0;
        for (int i = start; i < start + window; ++i)
            if (RegularExpressionHelper::JudgeIsNumber(t[static_cast<std::size_t>(i)])) ++digits;
        // The end is the index of the line's last unit, not one past it. Without digits a line
        // from 0 ends at 16 and holds 17 units; with 3 digits it ends at 17.5 cut to 17 and holds
        // 18.
        end = static_cast<int>(static_cast<float>(start) + 16.0f + 0.5f * static_cast<float>(digits));
        LineData line;
        line.lineIndex = lineIndex;
        while (cursor < placed.size()) {
            const Blank& blank = placed[cursor];
            // The blank starts after this line; the cursor stays on it for a later one.
            if (end < blank.position) break;
            if (end < blank.position + blank.length - 1) {
                // A blank longer than a whole line still goes on a line of its own: ending the
                // line before it would never move on.
                if (blank.position <= start) {
                    end = blank.position + blank.length - 1;
                    line.areas.push_back(blank.area);
                    ++cursor;
                } else {
                    // Ends the line just before a blank that would be cut. A blank of 4 units at
                    // 15 reaches 18, past an end of 16, so this line ends at 14 and the blank
                    // opens the next one.
                    end = blank.position - 1;
                }
                break;
            }
            line.areas.push_back(blank.area);
            ++cursor;
        }
        while (end < length - 1 && end <= 17 && RegularExpressionHelper::IsPunctuation(t[static_cast<std::size_t>(end + 1)])) ++end;
        // The end may lie past the text: 10 units give 16, pulled back to 9. That makes this the
        // last line, because the loop runs on only while the end is before the last unit.
        end = std::clamp(end, 0, length - 1);
        line.lineText = Utf::FromUtf16(t.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start + 1)));
        lines.push_back(std::move(line));
        start = end + 1;
        ++lineIndex;
    } while (end < length - 1);
    return lines;
}

// Finds each blank twice: in the original line for its position and in the growing padded copy for
// the replacement. The blank's x is measured from the line's left end;
// SetupSentenceAndAreaPosition moves it to the centred line afterwards.
std::string SentenceActivity::ProcessLineData(const LineData& line, float cw, float gw, float sw, int lineCount, float spacing) {
    std::u16string changed = Utf::ToUtf16(line.lineText);
    int earlier = 0;
    for (SentenceArea* area : line.areas) {
        const std::u16string blank = Utf::ToUtf16(area->GetText());
        const int b = Utf::Utf16IndexOf(line.lineText, area->GetText());
        const auto q = changed.find(blank);
        const int n = static_cast<int>(blank.size());
        // Each character of an earlier blank has added two spaces to the left of this one.
        const int s = 2 * earlier;
        if (b < 0 || q == std::u16string::npos) continue;
        std::u16string padded;
        for (char16_t c : blank) {
            padded += u' ';
            padded += c;
            padded += u' ';
        }
        changed.replace(q, blank.size(), padded);
        // Lines are stacked around 0 with the first on top: three lines stand at +1, 0 and -1
        // times the spacing.
        const float y = (static_cast<float>(lineCount - 1) / 2.0f - static_cast<float>(line.lineIndex)) * spacing;
        // The x is the blank's middle. For a 2-character blank at index 3 after an earlier blank
        // of 1 character, it is 3 cw for the text before, gw for half of its own two cells, and 2
        // sw for the earlier padding.
        area->transform()->SetLocalPosition({static_cast<float>(b) * cw + static_cast<float>(n) * gw / 2.0f + static_cast<float>(s) * sw, y, 0});
        earlier += n;
    }
    return Utf::FromUtf16(changed);
}

// May be called again for another sentence: the old copies are destroyed first. The blanks need
// their text before the sentence is laid out, and the cards must all exist before they are dealt
// into slots, so the two layout calls come last.
void SentenceActivity::SetAssets(const Character& shown, bool turnPage, const LessonModularizedSentenceAssetsData& assets,
                                 const LessonModularizedSentenceExcelData& sentence) {
    character = shown;
    type = sentence.sentencePracticeType;
    SetHintVO(type == SentencePracticeType::Pinyin ? PinyinHintVO : GeneralHintVO);
    _turnPage = turnPage;
    if (_turnPage && changePage) changePage->Initialize();
    _sentence = sentence.sentenceText;
    _vo = assets.vo;
    if (lightUpSentenceBehaviour) lightUpSentenceBehaviour->SetVO(_vo);
    // The templates stay hidden: a template that woke would hand its copies a drag plane
    // without its plane. Each copy is shown instead.
    if (areaReference) areaReference->gameObject()->SetActive(false);
    if (itemReference) itemReference->gameObject()->SetActive(false);
    for (auto* item : _items)
        if (item) engine::Destroy(item->gameObject());
    for (auto* area : _areas)
        if (area) engine::Destroy(area->gameObject());
    _items.clear();
    _areas.clear();

    const float scale = CardScale(sentence);
    std::vector<LessonAttachArea*> blanks;
    if (areaReference && itemReference) {
        for (const auto& text : sentence.sentenceItems) {
            auto* area = engine::Instantiate(areaReference, areasParent ? areasParent : areaReference->transform()->parent());
            auto* item = engine::Instantiate(itemReference, itemsParent ? itemsParent : itemReference->transform()->parent());
            area->gameObject()->SetActive(true);
            item->gameObject()->SetActive(true);
            area->gameObject()->SetName("Blank(" + text + ")");
            item->gameObject()->SetName("Card(" + text + ")");
            item->SetText(text, type, scale);
            // Each blank accepts just the card made from the same sentence item.
            area->SetAllowItems({item}, 1);
            area->SetupText(character.CharacterName, text, type);
            // Points at this activity's own copy of the character, not at the argument, which may
            // be gone after the call.
            area->CurrentCharacter = &character;
            _areas.push_back(area);
            _items.push_back(item);
            blanks.push_back(area);
        }
        // Counted before the jam cards join the list, so only cards that belong in a blank have to
        // be attached.
        leftAttachItemCount = static_cast<int>(_items.size());
        std::vector<LessonDragItem*> jams;
        for (const auto& text : sentence.sentenceJamItems) {
            auto* item = engine::Instantiate(itemReference, itemsParent ? itemsParent : itemReference->transform()->parent());
            item->gameObject()->SetActive(true);
            item->gameObject()->SetName("Jam(" + text + ")");
            item->SetText(text, type, scale);
            jams.push_back(item);
            _items.push_back(item);
        }
        SetAreas(blanks);
        SetJamItems(jams);
    }
    PagePicture::Show(background, assets.background, 100.0f / 4.0f, 2);
    SetupSentenceAndAreaPosition(_sentence);
    SetupItemsPosition();
}

// Measures one full-width character and one space, then for each line pads it, places its blanks
// and hides their characters. The left edge is taken from the padded line, since that is the text
// whose width the blanks' positions assume.
void SentenceActivity::SetupSentenceAndAreaPosition(const std::string& text) {
    const float cw = GetWidthByText(sentenceText, "正");
    const float sw = GetWidthByText(sentenceText, " ");
    // A blank's character takes its own width and a space on each side.
    const float gw = cw + 2.0f * sw;
    const float spacing = cw * LineSpaceFactor;
    std::vector<SentenceArea*> blanks(_areas.begin(), _areas.end());
    const auto lines = CalculateLineData(text, blanks);
    std::string joined;
    for (const auto& line : lines) {
        const std::string processed = ProcessLineData(line, cw, gw, sw, static_cast<int>(lines.size()), spacing);
        // The text mesh centres each line on itself; the blanks count from the line's left end.
        const float left = -GetWidthByText(sentenceText, processed) / 2.0f;
        for (SentenceArea* area : line.areas) {
            auto position = area->transform()->localPosition();
            position.x += left;
            area->transform()->SetLocalPosition(position);
        }
        if (!joined.empty()) joined += "\n";
        joined += HideBlanks(processed, line.areas);
    }
    if (sentenceText) sentenceText->SetText(joined);
    if (lightUpSentenceBehaviour) lightUpSentenceBehaviour->ResetOriginalText();
}

std::string SentenceActivity::HideBlanks(const std::string& processed, const std::vector<SentenceArea*>& blanks) {
    // The blank's own cells show its characters once filled; the sentence keeps their room with
    // ideographic spaces, as wide as a character.
    std::u16string line = Utf::ToUtf16(processed);
    // Searches for the same space-character-space pattern that ProcessLineData wrote. A blank
    // whose pattern is not in the line is passed over.
    for (SentenceArea* area : blanks) {
        std::u16string padded;
        for (char16_t c : Utf::ToUtf16(area->GetText())) padded += std::u16string{u' ', c, u' '};
        const auto at = line.find(padded);
        if (at == std::u16string::npos) continue;
        // Each character sits in the middle of a group of three, so a 2-character blank has them
        // at offsets 1 and 4. The spaces around them stay, which keeps the line's length
        // unchanged.
        for (std::size_t i = 1; i < padded.size(); i += 3) line[at + i] = u'\u3000';
    }
    return Utf::FromUtf16(line);
}

// Gives every card a slot of its own: a drawn slot leaves the list, and there are as many slots as
// cards, so the list is never empty at a draw. Only x changes; the height stays that of the copied
// card.
void SentenceActivity::SetupItemsPosition() {
    const int count = static_cast<int>(_items.size());
    std::vector<float> slots;
    for (int i = 0; i < count; ++i) slots.push_back(SlotX(i, count));
    for (SentenceItem* item : _items) {
        const int pick = engine::Random::Range(0, static_cast<int>(slots.size()));
        auto position = item->transform()->localPosition();
        position.x = slots[static_cast<std::size_t>(pick)];
        item->transform()->SetLocalPosition(position);
        slots.erase(slots.begin() + pick);
    }
    // Puts the list in screen order, so StartFlow, which delays each card by its index, brings
    // them in from left to right.
    std::stable_sort(_items.begin(), _items.end(),
                     [](SentenceItem* a, SentenceItem* b) { return a->transform()->position().x < b->transform()->position().x; });
}

void SentenceActivity::ToggleVisual(bool on) { gameObject()->SetActive(on); }

void SentenceActivity::Initialize() {
    GeneralAttachActivity::Initialize();
    if (_isActive)
        for (auto* item : _items) item->Hide();
}

// An inactive page goes straight to DoFinish, which then skips the closing flow. An active page
// starts with input off and with cards and speaker hidden; StartFlow turns them on when the
// reading is over.
void SentenceActivity::DoStart() {
    // Lets a page that has already ended once run its closing flow again.
    _ending = false;
    if (!_isActive) {
        currentState = State::Hint;
        DoFinish();
        return;
    }
    DoToggleEnable(false);
    ToggleVisual(true);
    for (auto* item : _items) item->Hide();
    if (speakerVisual) speakerVisual->SetLocalScale(engine::Vector3::zero());
    Note("sentence " + _sentence + ", " + std::to_string(_areas.size()) + " to fill, " + std::to_string(_items.size()) + " cards");
    StartCoroutine(StartFlow());
}

// Runs in order: the reading, the cards' entrance, the speaker, then dragging. The base class's
// start comes last, so its own logic doesn't begin while cards are still coming in.
engine::Routine SentenceActivity::StartFlow() {
    // The sentence is read first; the cards come when it ends.
    if (lightUpSentenceBehaviour) {
        // Shared with the callback, which may still hold the flag after this routine is gone.
        auto read = std::make_shared<bool>(false);
        lightUpSentenceBehaviour->DoInitialize();
        lightUpSentenceBehaviour->StartInteract([read](Core::FinishListener*) { *read = true; });
        // A reader destroyed mid-sentence reports nothing: go on without it.
        engine::Ref<LightUpSentenceBehaviour> reader(lightUpSentenceBehaviour);
        while (!*read && reader) co_await engine::NextFrame();
    } else if (!_vo.empty()) {
        // Holds back the hint voice while the plain recording plays; if no clip can be had, the
        // flow goes on without waiting.
        _reading = true;
        Core::ActivitySoundManager::PlaySound(_vo);
        std::shared_ptr<engine::AudioClip> clip;
        if (Core::ActivitySoundManager::GetAudioClip(_vo, clip) && clip) co_await engine::WaitForSeconds(clip->length());
        _reading = false;
    }
    auto shown = std::make_shared<std::size_t>(0);
    // Cards start 0.1 seconds apart, the fourth at 0.3, and each counts itself when shown. With no
    // cards the wait below ends at once.
    for (std::size_t i = 0; i < _items.size(); ++i) _items[i]->Show(0.3f, static_cast<float>(i) * 0.1f, [shown] { ++*shown; });
    while (*shown < _items.size()) co_await engine::NextFrame();
    // Subscribes once even if the page is started again; otherwise one tap would call the handler
    // several times.
    if (lightUpSentenceBehaviour && !_speakerSubscribed) {
        _speakerSubscribed = true;
        lightUpSentenceBehaviour->OnSpeakerTap.Add(engine::Bind(this, &SentenceActivity::OnSpeakerTap));
    }
    ToggleSpeaker(true);
    DoToggleEnable(true);
    GeneralAttachActivity::DoStart();
    Note("cards ready");
}

void SentenceActivity::ToggleSpeaker(bool on) {
    if (!speakerVisual) return;
    // Drops a scale still in progress, so a quick hide after a show doesn't leave both running.
    tween::Kill(speakerVisual);
    tween::Scale(speakerVisual, on ? 1.0f : 0.0f, 0.25f).SetEase(on ? tween::Ease::OutBounce : tween::Ease::InQuad);
}

void SentenceActivity::TurnPage() {
    if (!changePage) return;
    // The next page starts under the turning sheet; nothing waits for it to land.
    changePage->PlayChangePage(nullptr);
    Core::ActivitySoundManager::PlaySound("Books_PageTurn");
}

// The tap replays the sentence, so a hint still being spoken has to make way.
void SentenceActivity::OnSpeakerTap() { StopHintVO(); }

void SentenceActivity::PlayHintVO() {
    // The sentence's own reading is never talked over.
    if (_reading) return;
    // Covers the reading at the start as well as a later replay, neither of which sets the flag
    // checked above.
    if (lightUpSentenceBehaviour && lightUpSentenceBehaviour->IsPlaying()) return;
    GeneralAttachActivity::PlayHintVO();
}

// For an active page this only begins the ending; the finish is passed on when EndActivityFlow is
// done. Calls that arrive meanwhile are dropped, so the flow and its reward run once per start.
void SentenceActivity::DoFinish() {
    if (!_isActive) {
        GeneralInteractActivity::DoFinish();
        return;
    }
    if (_ending) return;
    _ending = true;
    ToggleSpeaker(false);
    DoToggleEnable(false);
    // Silences the sentence before the flow plays the character's sound.
    if (lightUpSentenceBehaviour) lightUpSentenceBehaviour->Stop();
    StartCoroutine(EndActivityFlow(0.8f, _turnPage));
}

// The waits before the page turn or reward add up to 0.3 + 0.3 + the delay, 1.4 seconds with the
// 0.8 that DoFinish passes, plus the length of the character's clip if there is one.
engine::Routine SentenceActivity::EndActivityFlow(float delay, bool turnPage) {
    co_await engine::WaitForSeconds(0.3f);
    if (type == SentencePracticeType::Character) character.PlaySound();
    for (auto* area : _areas) area->SetCharacterColor(SentenceArea::ColorType::Red);
    if (auto clip = character.GetAudioClip()) co_await engine::WaitForSeconds(clip->length());
    co_await engine::WaitForSeconds(0.3f);
    co_await engine::WaitForSeconds(delay);
    if (turnPage) {
        Note("turns the page");
        TurnPage();
    } else if (LessonUtils* utils = Utils()) {
        Note("ends the book with the big reward");
        utils->PlayReward(LessonUtils::RewardFXType::Big, {});
        // Leaves the reward about 1.5 seconds of frame time before the page disappears.
        for (float left = 1.5f; left > 0.0f; left -= engine::Time::deltaTime()) co_await engine::NextFrame();
    }
    // The page stays visible through every wait above and is hidden just before the finish is
    // reported.
    ToggleVisual(false);
    GeneralInteractActivity::DoFinish();
}

}  // namespace TB::QL::Lesson::Modularized

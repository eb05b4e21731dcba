/*
 * Turns a page's raw sentence into text with gaps, red cards over the gaps and a delay per card
 * that follows the voice. Init drives it: the reader gets its voice, the vector characters are set
 * up, then LayOut and InitRedCards run in that order, because the character interval InitRedCards
 * reads is worked out at the end of LayOut. The static helpers count in UTF-16 units and share one
 * index scheme: ignore positions leave out "@" but count the line break as two units, so code
 * walking the shown text adds one after the break. RedCardsAppear relies on the delays set by
 * InitRedCards.
 */
#include "app/lesson/activities/MiniPage.h"

#include <algorithm>

#include "app/activities/DelayBehaviour.h"
#include "app/activities/MoveBehaviour.h"
#include "app/lesson/activities/LightUpSentenceBehaviour.h"
#include "app/lesson/activities/PagePicture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/TextMesh.h"
#include "engine/text/Utf.h"

namespace TB::QL::Lesson {
namespace {

using engine::Utf;

constexpr char16_t Mark = u'@';
const std::u16string WrittenBreak = u"\\n";
// Seven spaces; the correction of 6 per gap in CreateSpace depends on this length.
const std::u16string Gap = u"       ";

bool Ignored(const std::vector<int>& ignore, int index) { return std::find(ignore.begin(), ignore.end(), index) != ignore.end(); }

}  // namespace

// Each mark's index is lowered by the number of marks before it, which gives the place its
// following character has once the marks are gone: "@AB@A" has marks at 0 and 3 and returns 0 and
// 2.
std::vector<int> MiniPage::SetIgnoreChar(const std::string& raw) {
    const std::u16string t = Utf::ToUtf16(raw);
    std::vector<int> ignore;
    int marks = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] == Mark) ignore.push_back(static_cast<int>(i) - marks++);
    return ignore;
}

std::string MiniPage::DisplayText(const std::string& raw) {
    std::u16string t = Utf::ToUtf16(raw);
    // Breaks are replaced before the marks are erased, so a mark between the backslash and the n
    // keeps the pair from becoming a line break.
    for (auto at = t.find(WrittenBreak); at != std::u16string::npos; at = t.find(WrittenBreak, at + 1)) t.replace(at, WrittenBreak.size(), u"\n");
    std::erase(t, Mark);
    return Utf::FromUtf16(t);
}

std::vector<MiniPage::CardPlace> MiniPage::LayoutCards(const std::string& displayed, const std::string& cardChar, const std::vector<int>& ignore,
                                                       float k, float lineSpacing, float offset, float multiple) {
    const std::u16string t = Utf::ToUtf16(displayed);
    const std::u16string c = Utf::ToUtf16(cardChar);
    std::vector<CardPlace> places;
    // An empty string would match at every index, so it gives no cards.
    if (c.empty()) return places;
    const auto isCard = [&](std::size_t i) { return t.compare(i, c.size(), c) == 0; };
    const auto lineBreak = t.find(u'\n');
    // The spacing is a divisor below, so zero counts as 1.
    const float spacing = lineSpacing != 0 ? lineSpacing : 1.0f;
    if (lineBreak == std::u16string::npos) {
        // Column 6.5 is the middle at x = 0: with k = 1, index 0 lands at -6.5 and index 13 at
        // 6.5.
        for (std::size_t i = 0; i < t.size(); ++i)
            if (isCard(i) && !Ignored(ignore, static_cast<int>(i)))
                places.push_back({{(static_cast<float>(i) - 6.5f) * k, 0, 0}, static_cast<int>(i), 0});
    } else {
        // With a break the lines sit 0.4 above and below the middle, divided by the spacing, and
        // the second line counts its columns from 0 again.
        const int line1 = static_cast<int>(lineBreak);
        for (int i = 0; i < line1; ++i)
            if (isCard(static_cast<std::size_t>(i)) && !Ignored(ignore, i))
                places.push_back({{(static_cast<float>(i) - 6.5f) * k, 0.4f / spacing, 0}, i, 0});
        // The raw text wrote the line break as two characters: one more than the shown index.
        for (int d = line1 + 1; d < static_cast<int>(t.size()); ++d)
            if (isCard(static_cast<std::size_t>(d)) && !Ignored(ignore, d + 1))
                places.push_back({{(static_cast<float>(d - line1 - 1) - 6.5f) * k, -0.4f / spacing, 0}, d, 1});
    }
    // Cards are counted per line. With offset 0.2, multiple 2 and k = 1, a line's first card moves
    // right by 0.1 and its second by 0.5.
    int j[2] = {0, 0};
    for (auto& place : places) place.position.x += offset * (0.5f + static_cast<float>(j[place.line]++) * multiple) * k;
    return places;
}

std::string MiniPage::CreateSpace(const std::string& displayed, const std::string& cardChar, const std::vector<int>& ignore) {
    std::u16string t = Utf::ToUtf16(displayed);
    const std::u16string c = Utf::ToUtf16(cardChar);
    if (c.empty()) return displayed;
    int afterBreak = 0;
    int replaced = 0;
    for (std::size_t x = 0; x < t.size(); ++x) {
        if (t[x] == u'\n') {
            afterBreak = 1;
            continue;
        }
        if (t.compare(x, c.size(), c) != 0) continue;
        // Brings x back to the ignore list's index: less 6 for each gap made, where one unit
        // became seven, plus 1 after the break. In "AxA" the second A stands at 8 once the first
        // is a gap, and 8 - 6 = 2.
        if (Ignored(ignore, static_cast<int>(x) + afterBreak - 6 * replaced)) continue;
        t.replace(x, c.size(), Gap);
        ++replaced;
        // Jumps to the gap's last space; the loop's own step then leaves the gap.
        x += Gap.size() - 1;
    }
    return Utf::FromUtf16(t);
}

// Pages 1, 2 and 3 take slots 0, 1 and 2; a number outside takes the nearest end, so 0 gives 0 and
// 5 gives 2.
int MiniPage::LightCardSlot(int page) { return std::clamp(page - 1, 0, 2); }

engine::Routine MiniPage::Init() {
    // The page can be destroyed while a creator is being set up, so this reference is tested after
    // each wait before a member is touched again.
    engine::Ref<MiniPage> self(this);
    cards.clear();
    redCards.clear();
    redCardsAppearTime.clear();
    ignoreIndex.clear();
    if (!picAsset.empty()) PagePicture::Show(pic, picAsset, 100.0f / 4.0f, 0);
    if (text) text->SetText(textStr);
    // Must come before LayOut, which has the reader time its characters by this voice's length.
    if (playVO) playVO->SetVO(soundClip);
    // Walks a copy, so a change to the member list during a wait can't upset the loop.
    for (SVGCharacter::SVGCharacterCreator* creator : std::vector<SVGCharacter::SVGCharacterCreator*>(CharacterCreaters)) {
        if (!creator) continue;
        auto setup = creator->Setup(_characterVisualName, "", true, creator->ClearWhenMissing());
        co_await setup;
        if (!self) co_return;
    }
    LayOut();
    InitRedCards();
    const auto slot = static_cast<std::size_t>(LightCardSlot(pageNum));
    if (pageLightCard && slot < lightCardInitPos.size()) pageLightCard->SetLocalPosition(lightCardInitPos[slot]);
}

void MiniPage::LayOut() {
    ignoreIndex = SetIgnoreChar(textStr);
    const std::string displayed = DisplayText(textStr);
    const std::u16string shown = Utf::ToUtf16(displayed);
    const auto lineBreak = shown.find(u'\n');
    if (lineBreak == std::u16string::npos) {
        sentenceLength = 1;
        line1Length = static_cast<int>(shown.size());
    } else {
        sentenceLength = 2;
        line1Length = static_cast<int>(lineBreak);
        line2Length = static_cast<int>(shown.size()) - line1Length - 2;
    }
    // The size unit is 1 at character size 0.20835, or without a text mesh; a mesh twice that size
    // doubles the cards' distances.
    const float k = (text ? text->characterSize() : 0.20835f) / 0.20835f;
    // Our text meshes have no line spacing of their own: one line height apart.
    for (const CardPlace& place : LayoutCards(displayed, cardChar, ignoreIndex, k, 1.0f, twoCardsOffset, twoCardsMutiple)) {
        engine::GameObject* card = nullptr;
        // The first card is redCardPref itself; only later ones are copies, placed under the
        // sentence or, without one, under the original's parent.
        if (redCardPref) card = cards.empty() ? redCardPref : engine::Instantiate(redCardPref, sentence ? sentence : redCardPref->transform()->parent());
        if (card) {
            card->transform()->SetLocalPosition(place.position);
            cards.push_back(card);
        }
        redCardsAppearTime.push_back(static_cast<float>(place.appearIndex));
    }
    // A sentence without the character has no card to show.
    if (redCardPref && cards.empty()) redCardPref->SetActive(false);
    // The gapped text has to be in the mesh before GetCharInitMessage, which counts the mesh's
    // current text.
    if (text) text->SetText(CreateSpace(displayed, cardChar, ignoreIndex));
    if (playVO) playVO->GetCharInitMessage();
}

void MiniPage::InitRedCards() {
    redCards.clear();
    for (engine::GameObject* card : cards) {
        engine::Transform* red = card->transform()->Find("Grid_Red");
        if (red) {
            redCards.push_back(red->gameObject());
        } else {
            engine::Debug::LogError("MiniPage: the card " + card->name() + " of page " + std::to_string(pageNum) + " has no Grid_Red.");
        }
    }
    const float interval = playVO ? playVO->CharacterInterval() : 0.0f;
    // Emptied first, so that running this again doesn't leave a card's flight listed twice.
    if (playVO) playVO->finishListeners.clear();
    for (std::size_t i = 0; i < redCards.size(); ++i) {
        engine::GameObject* red = redCards[i];
        engine::Transform* fly = red->transform()->Find("RotateFly");
        auto* flyDelay = fly ? fly->gameObject()->GetComponent<Core::DelayBehaviour>() : nullptr;
        auto* flyMove = fly ? fly->gameObject()->GetComponent<Core::MoveBehaviour>() : nullptr;
        if (playVO && flyDelay) playVO->finishListeners.emplace_back(flyDelay);
        if (auto* appear = red->GetComponent<Core::DelayBehaviour>()) {
            const float t = i < redCardsAppearTime.size() ? redCardsAppearTime[i] : 0.0f;
            // A card at index 4 with an interval of 0.25 s waits 1.0 + 0.08 + 1.3 = 2.38 s from
            // RedCardsAppear.
            appear->SetDelay(RedCardDelay(t, interval));
            appear->DoInitialize();
        }
        if (i == 0) continue;
        // The flight's shared effects belong to the first card: the others end in a stand-in.
        auto* none = engine::GameObject::Create("None", red->transform())->AddComponent<Core::DelayBehaviour>();
        // The entries are overwritten, not erased, so the other listeners keep their index; a
        // shorter list is left as it is.
        if (flyMove && flyMove->finishListeners.size() > 1) flyMove->finishListeners[1] = engine::Ref<Core::FinishListener>(none);
        if (flyDelay && flyDelay->finishListeners.size() > 2) flyDelay->finishListeners[2] = engine::Ref<Core::FinishListener>(none);
    }
}

// The delays are all started together; a larger index has a longer delay, so the cards show in
// reading order.
void MiniPage::RedCardsAppear() {
    for (engine::GameObject* red : redCards)
        if (auto* appear = red ? red->GetComponent<Core::DelayBehaviour>() : nullptr) appear->StartInteract({});
}

}  // namespace TB::QL::Lesson

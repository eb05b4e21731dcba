/*
 * Fills one row view with a week label and characters. Setup passes the work to Apply through a
 * zero-delay deferred call. The view is reused for other data, so Apply sets the label and each
 * card both ways, on or off.
 */
#include "app/hub/CharacterLibrary/LibraryGridRow.h"

#include <utility>

#include "app/data/Character.h"
#include "app/hub/CharacterLibrary/LibraryGridHelper.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using TB::QL::Character;
using TB::QL::CharacterLibrary::CharacterGrid;
using TB::QL::CharacterLibrary::LibraryGridHelper;

void LibraryGridRow::Setup(int weekNumber, std::vector<const Character*> characters, CharacterGrid::TapCallback tapCallback) {
    // The row may be destroyed before the deferred call runs; the Ref then tests false and nothing
    // is applied.
    engine::Ref<LibraryGridRow> self(this);
    DelayInvoker::Invoke(nullptr, 0.0f, [self, weekNumber, characters = std::move(characters), tapCallback = std::move(tapCallback)] {
        if (self) self->Apply(weekNumber, characters, tapCallback);
    });
}

void LibraryGridRow::Apply(int weekNumber, const std::vector<const Character*>& characters,
                           const CharacterGrid::TapCallback& tapCallback) {
    if (weekNumber < 1) {
        for (auto& begin : _chapterBegins)
            if (begin) begin->SetActive(false);
    } else {
        if (_chapterLabel) _chapterLabel->SetText(engine::Format("第{0}章", weekNumber));
        // Ten colour pairs repeat: week 1 uses index 0, week 10 index 9 and week 11 index 0 again.
        const size_t index = static_cast<size_t>((weekNumber - 1) % 10);
        engine::Color background, font;
        if (_chapterImage && engine::Color::TryParseHtmlString(WeekLabelColors[index], background)) _chapterImage->SetColor(background);
        if (_chapterLabel && engine::Color::TryParseHtmlString(WeekLabelFontColors[index], font)) _chapterLabel->SetColor(font);
        for (auto& begin : _chapterBegins)
            if (begin) begin->SetActive(true);
    }
    for (size_t i = 0; i < _characterCards.size(); ++i) {
        auto& card = _characterCards[i];
        if (!card) continue;
        // Cards past the list are hidden, such as the last two in a labelled row of three
        // characters. A null character inside the list still shows, as an Empty cell.
        if (i < characters.size()) {
            const Character* character = characters[i];
            card->Setup(character, character ? LibraryGridHelper::CheckCharacterGridType(character->ID) : CharacterGrid::Type::Empty,
                        tapCallback);
            card->gameObject()->SetActive(true);
        } else {
            card->gameObject()->SetActive(false);
        }
    }
}

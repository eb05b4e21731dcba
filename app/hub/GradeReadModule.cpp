/*
 * Builds a page that is then only switched on and off. PlacePage creates it inactive, and start
 * and stop flip its visibility together with _running. The page's button does not hide the page
 * itself: it goes through OnPageBack to the request stored by Setup, and the page disappears when
 * DoStopLogic runs. PlacePage and Setup share no state, so either may come first, but both must
 * precede a useful tap.
 */
#include "app/hub/GradeReadModule.h"

#include <string>
#include <utility>

#include "app/shell/Popup/QLPopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::MainHub {
namespace {

using Common::Popup::QLPopupTemplates;
using engine::Color;
using engine::ui::UINode;

const Color Sky(0.74f, 0.88f, 0.98f, 1.0f);
const Color Ink(0.16f, 0.16f, 0.2f, 1.0f);
const Color TitleInk(0.55f, 0.3f, 0.08f, 1.0f);

// An open book drawn with the popups' card picture: two pages and a spine.
void AddBook(const UINode& card) {
    UINode book = card.Child("Book").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Position({0.0f, -330.0f}).Size({360.0f, 220.0f});
    book.Child("Cover").Stretch().AddImage(Color(0.95f, 0.55f, 0.3f, 1.0f), QLPopupTemplates::ButtonPicture)->SetRaycastTarget(false);
    // Each page is 164 wide and centred 88 from the middle, so they cover -170 to -6 and 6 to 170;
    // the 12 left between them show the cover as the spine.
    for (const float x : {-88.0f, 88.0f}) {
        UINode page = book.Child(x < 0.0f ? "LeftPage" : "RightPage").Position({x, 8.0f}).Size({164.0f, 190.0f});
        page.AddImage(Color(1.0f, 0.98f, 0.92f, 1.0f), QLPopupTemplates::CardPicture)->SetRaycastTarget(false);
        // The three bars stand at y 45, 0 and -45 of the page.
        for (int line = 0; line < 3; ++line) {
            UINode text = page.Child("Line" + std::to_string(line)).Position({0.0f, 45.0f - 45.0f * static_cast<float>(line)}).Size({110.0f, 14.0f});
            text.AddImage(Color(0.75f, 0.82f, 0.9f, 1.0f))->SetRaycastTarget(false);
        }
    }
}

}  // namespace

void GradeReadModule::PlacePage(const UINode& canvas) {
    // Over the hub's screen: its backdrop takes the taps meant for the hub beneath it.
    UINode page = canvas.Child(PageName).Stretch();
    page.AddImage(Sky);
    UINode card = page.Child("Card").Size({1100.0f, 820.0f});
    card.AddImage(Color::white(), QLPopupTemplates::CardPicture);
    // Anchored to both top corners, so a width of 0 means the card's full width.
    card.Child("Title").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -50.0f}).Size({0.0f, 130.0f})
        .AddText(Title, 96)
        ->SetColor(TitleInk);
    AddBook(card);
    auto* message = card.Child("Message").Position({0.0f, -110.0f}).Size({960.0f, 200.0f}).AddText(Message, 56);
    message->SetColor(Ink);
    message->SetRaycastTarget(false);
    auto* back = QLPopupTemplates::AddButton(card, "BackButton", BackLabel, {0.0f, 110.0f}, QLPopupTemplates::ConfirmColor);
    QLPopupTemplates::ButtonLabel(back)->SetFontSize(44);
    engine::Ref<GradeReadModule> self(this);
    back->onClick().AddListener(engine::Delegate<void()>([self] {
        // The listener does nothing once the module is gone.
        if (self) self->OnPageBack();
    }));
    // Hidden until DoStartLogic shows it, with everything beneath it already built.
    page.Active(false);
    _page = page.gameObject();
}

engine::Routine GradeReadModule::Setup(std::function<void()> onRequireToClose) {
    _onRequireToClose = std::move(onRequireToClose);
    co_await engine::NextFrame();
}

void GradeReadModule::DoStartLogic(std::function<void(bool)> callback) {
    _running = true;
    if (_page) _page->SetActive(true);
    if (callback) callback(true);
}

void GradeReadModule::DoStopLogic(std::function<void()> finishCallback) {
    // Cleared before the callback runs, so a tap on the page's button from here on asks for
    // nothing.
    _running = false;
    if (_page) _page->SetActive(false);
    if (finishCallback) finishCallback();
}

void GradeReadModule::OnPageBack() {
    // A tap during the hub's switch away is not a second request.
    if (_running && _onRequireToClose) _onRequireToClose();
}

}  // namespace TB::QL::MainHub

/*
 * Runs the about-us page: it finds the page's parts by path, fills in the app version and turns
 * button taps into events that others subscribe to. Parts missing from the layout are skipped, so
 * each lookup is checked before use. The version popup is part of the same object and is opened
 * and closed by switching it active or inactive. Create runs Initialize, which wires the buttons,
 * before it hands the page out.
 */
#include "TBFramework/TBMyCenter/AboutUs/AboutUsOverlay.h"

#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBMyCenter/AboutUs/AboutUsVersionInfoPopup.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::MyCenter::AboutUs {
namespace {

// This path ends in a slash and takes a part's name directly; PopupPath does not, so the popup's
// parts are appended with a leading slash.
constexpr const char* PagePath = "Canvas/Page/";
constexpr const char* PopupPath = "Canvas/Page/VersionPopup";
// The paw's look once backend data has arrived.
const engine::Color BackendDataReceivedColor(0.98f, 0.62f, 0.2f, 1.0f);

// Empty text counts as blank too, since the search then finds nothing and returns npos.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

AboutUsOverlay* AboutUsOverlay::Create() {
    auto* object = Instantiate(LandscapeName, PortraitName, ClassName);
    // Callers must expect null when the page's object could not be made.
    if (!object) return nullptr;
    auto* page = object->AddComponent<AboutUsOverlay>();
    page->Initialize();
    return page;
}

void AboutUsOverlay::Initialize() {
    InitializePage();
    // Read once here and reused each time the popup's text is built.
    _landscape = IsLandscape();
    const auto bind = [this](const char* name, engine::Event<>& event) {
        if (auto* button = Part<engine::ui::Button>(std::string(PagePath) + name)) {
            // The listener refers to the event itself, not to a copy, so handlers added after
            // Initialize are called too. The event must live as long as the button can be tapped.
            button->onClick().AddListener(engine::Delegate<void()>(this, [&event] { event.Invoke(); }));
        }
    };
    bind("BrandIntroductionButton", OnBrandIntroductionButtonPressed);
    bind("WriteReviewButton", OnWriteReviewButtonPressed);
    bind("NewsletterButton", OnNewsLetterButtonPressed);
    // Stays hidden until SetAppIconImage brings a path that is not blank.
    if (auto* icon = Part<engine::ui::Image>(std::string(PagePath) + "AppIcon")) icon->gameObject()->SetActive(false);
    const std::string version = engine::Application::version();
    if (auto* text = Part<engine::ui::Text>(std::string(PagePath) + "VersionButton/VersionValue")) text->SetText(version);
    if (auto* title = Part<engine::ui::Text>(std::string(PopupPath) + "/Panel/TitleValue")) title->SetText(version);
    if (auto* button = Part<engine::ui::Button>(std::string(PagePath) + "VersionButton")) {
        button->onClick().AddListener(engine::Delegate<void()>(this, [this] { ShowVersionPopup(); }));
    }
    if (auto* popup = gameObject()->transform()->Find(PopupPath)) {
        // Each button found under the popup closes it, so one added to that part of the layout
        // does the same.
        for (auto* close : popup->gameObject()->GetComponentsInChildren<engine::ui::Button>(true)) {
            close->onClick().AddListener(engine::Delegate<void()>(this, [this] { HideVersionPopup(); }));
        }
        popup->gameObject()->SetActive(false);
    }
}

void AboutUsOverlay::Show() {
    TBMyCenterServicePage::Show();
    auto* icon = Part<engine::ui::Image>(std::string(PagePath) + "AppIcon");
    // Hide empties the picture, so it is set again from the remembered path at each showing.
    if (icon && !Blank(_iconResourcesPath)) icon->SetSprite(_iconResourcesPath);
}

void AboutUsOverlay::Hide() {
    // Closed along with the page, so that the next Show does not bring the page back with the
    // popup open.
    HideVersionPopup();
    // The icon's picture is let go while the page is away.
    if (auto* icon = Part<engine::ui::Image>(std::string(PagePath) + "AppIcon")) icon->SetSprite("");
    TBMyCenterServicePage::Hide();
}

// Remembers the path and shows or hides the icon; the picture itself is set in Show, so the path
// should be given before the page is shown.
void AboutUsOverlay::SetAppIconImage(const std::string& path) {
    _iconResourcesPath = path;
    if (auto* icon = Part<engine::ui::Image>(std::string(PagePath) + "AppIcon")) icon->gameObject()->SetActive(!Blank(path));
}

void AboutUsOverlay::ToggleNewsLetterButton(bool visible) {
    if (auto* button = gameObject()->transform()->Find(std::string(PagePath) + "NewsletterButton")) button->gameObject()->SetActive(visible);
}

bool AboutUsOverlay::IsNewsletterButtonShown() const {
    auto* button = gameObject()->transform()->Find(std::string(PagePath) + "NewsletterButton");
    // This is the button's own switch, so it can be true while the page itself is hidden.
    return button && button->gameObject()->activeSelf();
}

void AboutUsOverlay::SetBackendDataIndicatorStateToReceived() {
    if (auto* paw = Part<engine::ui::Image>(std::string(PopupPath) + "/Panel/Paw")) paw->SetColor(BackendDataReceivedColor);
}

bool AboutUsOverlay::IsVersionPopupShowing() const {
    auto* popup = gameObject()->transform()->Find(PopupPath);
    return popup && popup->gameObject()->activeSelf();
}

void AboutUsOverlay::ShowVersionPopup() {
    auto* popup = gameObject()->transform()->Find(PopupPath);
    if (!popup) return;
    if (auto* content = Part<engine::ui::Text>(std::string(PopupPath) + "/Panel/ContentValue")) {
        // Built afresh at each opening, so the text reflects the runtime data of that moment, and
        // set before the popup becomes visible.
        content->SetText(AboutUsVersionInfoPopup::BuildContent(Base::TBBase::RuntimeCoreDataIfAny(), _landscape));
    }
    popup->gameObject()->SetActive(true);
}

void AboutUsOverlay::HideVersionPopup() {
    if (auto* popup = gameObject()->transform()->Find(PopupPath)) popup->gameObject()->SetActive(false);
}

std::string AboutUsOverlay::VersionPopupContent() const {
    auto* content = Part<engine::ui::Text>(std::string(PopupPath) + "/Panel/ContentValue");
    // Gives an empty string when the layout has no content text. Before the first opening it is
    // whatever text the layout holds.
    return content ? content->text() : std::string();
}

// With the popup open, one press closes it and a second press hides the page.
void AboutUsOverlay::OnBackKey() {
    // The back key closes the version popup before the page.
    if (IsVersionPopupShowing()) {
        HideVersionPopup();
    } else {
        Hide();
    }
}

}  // namespace TB::MyCenter::AboutUs

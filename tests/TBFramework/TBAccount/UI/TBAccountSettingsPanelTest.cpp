/*
 * Drives the account settings panel through the kid cards it builds from profile data, and checks
 * their order, their selection look and the taps they report. A test opens the panel, hands
 * CreateProfileCards a list of kids, then finds each card again by the kid's id.
 * SetSelectedProfile decides which card looks selected, and the tests call CenterSelectedProfile
 * after it before they read the order of the row.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "AccountUITestSupport.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelAccountSettings.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelAccountSettingsProfileCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using namespace TB::Account::UI;
using TB::Account::API::KidProfileData;
using ::testing::ElementsAre;

class TBAccountSettingsPanelTest : public TB::Account::UI::testing::ShippedPanelsTest {
protected:
    TBAccountUIPanelAccountSettings* OpenSettings() {
        // The two names are the events to listen for: a tap arrives in raised as the name and the
        // kid's id, such as "EditKid 13".
        panel = Open(TBAccountUIPanelAccountSettings::ClassName, {"EditKid", "SelectKid"});
        return View<TBAccountUIPanelAccountSettings>();
    }
    static KidProfileData Kid(int64_t id, std::string name, int age, std::string gender) {
        KidProfileData kid;
        kid.id = id;
        kid.name = std::move(name);
        kid.age = age;
        kid.gender = std::move(gender);
        return kid;
    }
    static std::vector<std::string> RowOrder(TBAccountUIPanelAccountSettings* view) {
        std::vector<std::string> names;
        // The order is read from the children of the row itself, left to right by index, so it
        // shows where the cards really stand and not the order of the list that made them.
        auto* row = view->FindPart("Kids")->transform();
        for (int i = 0; i < row->childCount(); ++i) names.push_back(row->GetChild(i)->gameObject()->name());
        return names;
    }
    std::shared_ptr<TBAccountStandInPanel> panel;
};

TEST_F(TBAccountSettingsPanelTest, CardsShowEachKidInOrderAndTheSelectedOneStandsSecond) {
    auto* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    view->CreateProfileCards({Kid(11, "A", 5, "M"), Kid(12, "B", 0, "F"), Kid(13, "C", 7, "F")}, false);
    EXPECT_THAT(RowOrder(view), ElementsAre("ProfileCard11", "ProfileCard12", "ProfileCard13"));

    auto* b = view->Card(12);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->_nameText->text(), "B");
    // Age 0 is shown as a number, not treated as a missing age.
    EXPECT_EQ(b->_ageText->text(), "Age: 0");
    EXPECT_EQ(b->_kidIDText->text(), "ID: 12");

    // 13 is selected first so that choosing 12 has a card to put back to normal.
    view->SetSelectedProfile(13);
    view->SetSelectedProfile(12);
    view->CenterSelectedProfile();
    // 12 already stands at index 1, so centring leaves the row as it was. The pointers b and c are
    // used across selecting and centring, which therefore must not rebuild the cards.
    EXPECT_THAT(RowOrder(view), ElementsAre("ProfileCard11", "ProfileCard12", "ProfileCard13"));
    EXPECT_TRUE(b->_editProfileButton->gameObject()->activeSelf()) << "the selected card's pen shows";
    EXPECT_FALSE(b->_selectButton->interactable());
    EXPECT_TRUE(b->_selectedIndicator->activeSelf());
    auto* c = view->Card(13);
    EXPECT_FALSE(c->_editProfileButton->gameObject()->activeSelf()) << "the one selected before is back to normal";
    EXPECT_TRUE(c->_selectButton->interactable());
    EXPECT_FALSE(c->_selectedIndicator->activeSelf());

    view->SetSelectedProfile(13);
    view->CenterSelectedProfile();
    // 13 moves from index 2 to index 1 and pushes 12 to the end, while 11 keeps the first place.
    EXPECT_THAT(RowOrder(view), ElementsAre("ProfileCard11", "ProfileCard13", "ProfileCard12"));

    // The taps reach the step with the kid's id.
    c->_editProfileButton->Press();
    view->Card(11)->_selectButton->Press();
    EXPECT_THAT(raised, ElementsAre("EditKid 13", "SelectKid 11"));
}

TEST_F(TBAccountSettingsPanelTest, ABlankNameKeepsTheTemplatesAndOnlyAnExactGenderShowsAPicture) {
    auto* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    // Both the empty name and the one of two spaces fall back to the template's "Kid". A
    // lower-case "m" matches neither picture, just like an empty gender.
    const struct {
        std::string name, gender;
        const char* shownName;
        bool boy, girl;
    } cases[] = {
        {"Mia", "F", "Mia", false, true}, {"", "M", "Kid", true, false}, {"  ", "m", "Kid", false, false}, {"Leo", "", "Leo", false, false},
    };
    std::vector<KidProfileData> kids;
    for (size_t i = 0; i < std::size(cases); ++i) kids.push_back(Kid(static_cast<int64_t>(100 + i), cases[i].name, 4, cases[i].gender));
    view->CreateProfileCards(kids, true);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        auto* card = view->Card(static_cast<int64_t>(100 + i));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->_nameText->text(), cases[i].shownName);
        EXPECT_EQ(card->_boyIcon->activeSelf(), cases[i].boy);
        EXPECT_EQ(card->_girlIcon->activeSelf(), cases[i].girl);
        EXPECT_FALSE(card->_editProfileButton->gameObject()->activeSelf());
    }
}

TEST_F(TBAccountSettingsPanelTest, AnUnknownKidOrNewCardsLeaveNoCardSelected) {
    auto* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    view->CreateProfileCards({Kid(1, "A", 3, "M"), Kid(2, "B", 4, "F")}, false);
    view->SetSelectedProfile(1);
    // No card has the id 99, so the call clears the selection instead of leaving it on kid 1.
    view->SetSelectedProfile(99);
    EXPECT_EQ(view->SelectedCard(), nullptr);
    EXPECT_FALSE(view->Card(1)->_selectedIndicator->activeSelf());

    view->SetSelectedProfile(2);
    view->CreateProfileCards({Kid(3, "C", 5, "F")}, false);
    // A frame passes before the row is read, so old cards whose removal waits for the end of the
    // frame are gone by then.
    Step();
    EXPECT_EQ(view->SelectedCard(), nullptr);
    EXPECT_EQ(view->Card(2), nullptr);
    EXPECT_THAT(RowOrder(view), ElementsAre("ProfileCard3"));
    view->CenterSelectedProfile();  // nothing selected: nothing moves
    EXPECT_THAT(RowOrder(view), ElementsAre("ProfileCard3"));
}

}  // namespace

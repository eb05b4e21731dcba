/*
 * Checks two text functions of the version popup: the short code made from a module's key, and the
 * version listing built from runtime data.
 */
#include "TBFramework/TBMyCenter/AboutUs/AboutUsVersionInfoPopup.h"

#include <gtest/gtest.h>

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"

namespace {

using TB::MyCenter::AboutUs::AboutUsVersionInfoPopup;

TEST(AboutUsVersionInfoTest, ModuleIdentifiers) {
    // A leading TB is dropped, then capitals and digits are kept: TBCrossPromotion3 gives CP3.
    // Where only one capital would remain, the first three letters are taken, so TBUpdater gives
    // Upd. TB alone gives an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"TBMyCenter", "MC"},  {"TBCrossPromotion3", "CP3"}, {"TBAnalytics", "Ana"},        {"TBGameSettings", "GS"},
        {"TBWeChat", "WC"},    {"TBUpdater", "Upd"},         {"TBPushNotifications", "PN"}, {"Plain", "Pla"},
        {"TB", ""},            {"TBX1", "X1"},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(AboutUsVersionInfoPopup::GetModuleIdentifier(key), expected) << key;
}

TEST(AboutUsVersionInfoTest, TheVersionTextInBothOrientations) {
    TB::Base::TBBaseRuntimeCoreData data;
    data.buildInformationData.platform = "googleplay";
    data.buildInformationData.engineVersion = "2022.3";
    data.baseInformationData.version = "5.1";
    data.gameInformationData.reviewMode = true;
    data.myCenterInformationData.enabled = true;
    data.myCenterInformationData.version = "2.0.1";
    data.updaterInformationData.enabled = true;
    data.updaterInformationData.version = "1.4";
    data.updaterInformationData.cmsDataVersion = "cms-9";
    const std::string head = "Platform - googleplay  |  UV - 2022.3  |  RM - T  |  Base - 5.1\n\n";
    // Only the two modules enabled above are listed. With false the data version gets its own
    // line; with true it follows a bar on the same line. MC has none and shows five dashes.
    EXPECT_EQ(AboutUsVersionInfoPopup::BuildContent(data, false),
              head + "Upd - 1.4\n<size=45><color=#A2A2A2>cms-9</color></size>\n\nMC - 2.0.1\n<size=45><color=#A2A2A2>-----</color></size>\n\n");
    EXPECT_EQ(AboutUsVersionInfoPopup::BuildContent(data, true),
              head + "Upd - 1.4 <size=45><color=#A2A2A2>| cms-9</color></size>\n\nMC - 2.0.1 <size=45><color=#A2A2A2>| -----</color></size>\n\n");
}

}  // namespace

/*
 * Checks the rules that turn a section into the list of icons to show, with no download involved.
 * Records made by Icon go through CP3DataUtils::GetIconDatasToProcess, first in backend order and
 * then randomised, and Shown flattens each outcome into short strings that compare easily. The
 * other tests cover the cache file names derived from picture addresses, the reading of a section
 * from JSON, and stored text surviving a restart.
 */
#include "TBFramework/TBCrossPromotion3/CP3Data.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"

namespace TB::CrossPromotion3 {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAre;

class CP3DataTest : public engine::testing::EngineTest {};

CP3IconData Icon(std::string id, std::string type, std::string badge = "", bool premium = false) {
    CP3IconData icon;
    icon.appBundleId = std::move(id);
    icon.featureType = std::move(type);
    icon.featureLabelText = std::move(badge);
    icon.isPremiumApp = premium;
    // Uses icon.appBundleId because id has already been moved from.
    icon.iconDownloadUrl = "https://cdn.example/icons/" + icon.appBundleId + ".png";
    return icon;
}

// "id:badge" per selected icon, in order.
std::vector<std::string> Shown(const std::vector<CP3IconData>& icons) {
    std::vector<std::string> shown;
    for (const auto& icon : icons) shown.push_back(icon.appBundleId + ":" + icon.featureLabelText);
    return shown;
}

TEST_F(CP3DataTest, WhichIconsShowAndWithWhichBadge) {
    // notInstalled lists the ids missing from the device; an id left out of it counts as
    // installed.
    struct Case {
        const char* name;
        std::vector<CP3IconData> records;
        std::set<std::string> notInstalled;
        int maxIcons;
        std::vector<std::string> shown;
    };
    // All ten have the type None, so they are eligible only because their case lists them as not
    // installed. A limit of 4 then keeps a0 to a3.
    const std::vector<CP3IconData> ten = [] {
        std::vector<CP3IconData> all;
        for (int i = 0; i < 10; ++i) all.push_back(Icon("a" + std::to_string(i), "None"));
        return all;
    }();
    // In the first case everything is installed: New and None drop out, and a sale counts only for
    // an app that is not premium, so sale stays and paid-sale goes. The second case passes the
    // same paid-sale, new and plain records because their apps are not installed.
    const Case cases[] = {
        {"installed apps show only when featured for it",
         {Icon("always", "AlwaysShow", "Top"), Icon("update", "Update", "New version"), Icon("sale", "Sale", "-50%"),
          Icon("paid-sale", "Sale", "-30%", true), Icon("new", "New", "New"), Icon("plain", "None"), Icon("blank", "")},
         {},
         10,
         {"always:Top", "update:New version", "sale:-50%"}},
        {"an app not installed always shows",
         {Icon("paid-sale", "Sale", "-30%", true), Icon("new", "New", "New"), Icon("plain", "None")},
         {"paid-sale", "new", "plain"},
         10,
         {"paid-sale:-30%", "new:New", "plain:"}},
        {"the first of ten in backend order", ten, {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"}, 4, {"a0:", "a1:", "a2:", "a3:"}},
        {"a second record of one app is skipped",
         {Icon("dup", "AlwaysShow", "first"), Icon("dup", "AlwaysShow", "second"), Icon("other", "Update", "u")},
         {},
         10,
         {"dup:first", "other:u"}},
        {"no icons asked for", {Icon("always", "AlwaysShow", "Top")}, {}, 0, {}},
        {"nothing eligible", {Icon("plain", "None")}, {}, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The false turns randomising off, so the order can be compared element by element.
        EXPECT_THAT(Shown(CP3DataUtils::GetIconDatasToProcess(c.records, c.maxIcons, false, c.notInstalled)), ElementsAreArray(c.shown));
    }
    EXPECT_TRUE(log().Contains("Skipping a second icon for dup."));
}

TEST_F(CP3DataTest, RandomisedSelectionsPutTheFeaturedFirst) {
    // These are the ids not installed, so every record in both calls below is eligible and only
    // the choice and order are tested.
    const std::set<std::string> none = {"sale", "new", "n1", "n2", "n3", "f1", "f2", "f3"};
    std::set<std::string> fillersSeen;
    // Sale and new fill the first two of four places in each run, and two of the three fillers
    // take the rest. With an even draw a filler misses one run with chance 1/3, so missing all 30
    // is practically impossible.
    for (int run = 0; run < 30; ++run) {
        const auto shown = Shown(CP3DataUtils::GetIconDatasToProcess(
            {Icon("sale", "Sale", "S"), Icon("n1", "None"), Icon("new", "New", "N"), Icon("n2", "None"), Icon("n3", "None")}, 4, true, none));
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(shown[0], "sale:S");
        EXPECT_EQ(shown[1], "new:N");
        EXPECT_NE(shown[2], shown[3]);
        fillersSeen.insert(shown[2]);
        fillersSeen.insert(shown[3]);
    }
    EXPECT_THAT(fillersSeen, UnorderedElementsAre("n1:", "n2:", "n3:")) << "every filler gets its turn";

    // Three featured records compete for two places, so which two win is left open and only the
    // filler is ruled out.
    const auto two = Shown(CP3DataUtils::GetIconDatasToProcess(
        {Icon("f1", "New", "1"), Icon("f2", "Sale", "2"), Icon("f3", "Update", "3"), Icon("n1", "None")}, 2, true, none));
    ASSERT_EQ(two.size(), 2u);
    for (const auto& icon : two) EXPECT_NE(icon, "n1:") << "no filler when the featured ones are too many";
}

TEST_F(CP3DataTest, CacheFileNamesStayInTheCacheAndDifferPerAddress) {
    const std::string a = CP3DataUtils::CacheFileName("https://cdn.example/a/icon.png");
    const std::string b = CP3DataUtils::CacheFileName("https://cdn.example/b/icon.png");
    EXPECT_NE(a, b) << "two addresses ending alike never share a file";
    // The same address must give the same name each time, or a stored picture could not be found
    // again.
    EXPECT_EQ(a, CP3DataUtils::CacheFileName("https://cdn.example/a/icon.png"));
    // A 16-character prefix comes before the dash and the last part of the address. Both addresses
    // end in icon.png, so the prefix is what tells them apart.
    EXPECT_EQ(a.substr(16), "-icon.png");
    // Endings such as "..", a bare slash, backslashes or encoded slashes must still give one plain
    // file name with something after the prefix, so the file cannot land in another folder.
    for (const char* url : {"https://cdn.example/..", "https://cdn.example/", "..\\..\\evil.png", "https://x/a%2F..%2Fb.png?v=1", ""}) {
        const std::string name = CP3DataUtils::CacheFileName(url);
        SCOPED_TRACE(url);
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_EQ(name.find('\\'), std::string::npos);
        EXPECT_NE(name, "..");
        EXPECT_GT(name.size(), 16u);
    }
    // The query is dropped before the name is taken, so ?size=2 leaves no trace in the readable
    // part.
    EXPECT_EQ(CP3DataUtils::CacheFileName("https://x/pic.png?size=2").substr(16), "-pic.png");
}

TEST_F(CP3DataTest, TheSectionReadsIntoItsRecords) {
    CP3Data data;
    ASSERT_TRUE(engine::Json::FromJson(
        R"({"panelConfigData":{"numberOfIconsToShow":3,"randomizeIcons":true},"iconDatas":[{"appBundleId":"com.x","featureType":"Sale","featureLabelText":"-50%","isPremiumApp":true,"iconDownloadUrl":"u","appStoreUrl":"s"}]})",
        data));
    EXPECT_EQ(data.panelConfigData.numberOfIconsToShow, 3);
    ASSERT_EQ(data.iconDatas.size(), 1u);
    EXPECT_EQ(data.iconDatas[0].featureLabelText, "-50%");
    EXPECT_TRUE(data.iconDatas[0].isPremiumApp);
    // The text is not a real section, which shows that it is stored and returned as it stands.
    // Reading after Restart proves that it came from storage.
    CP3DataPersistence::WriteCPDataFromBackend("{\"a\":1}");
    Restart();
    EXPECT_EQ(CP3DataPersistence::ReadCPDataFromCache(), "{\"a\":1}");
}

}  // namespace
}  // namespace TB::CrossPromotion3

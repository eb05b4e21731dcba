/*
 * Packs files into bundle bytes, saves them under the test's data path and opens them again
 * through ContentBundle, checking the file list, the reads and the refusals. Open, Read and
 * Sha256OfFile report failure by their result and put the reason in a caller's string, so the
 * tests check the result first. Damaged bundles are built by hand, which makes these tests depend
 * on the exact byte layout.
 */
#include "engine/addressables/ContentBundle.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>

#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::ContentBundle;

class ContentBundleTest : public engine::testing::EngineTest {
protected:
    std::filesystem::path Save(const std::string& bytes) {
        const auto path = dataPath() / "test.bundle";
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(engine::AtomicFile::Write(path, bytes));
        return path;
    }
};

TEST_F(ContentBundleTest, FilesGoInAndComeOutByPathWithoutReadingTheOthers) {
    const std::string big(100000, 'b');
    const auto path = Save(ContentBundle::Write({{"Lesson/A.prefab.json", "{\"root\": {}}"}, {"Pictures/B.svg", big}, {"Empty.txt", ""}}));
    std::string error;
    auto bundle = ContentBundle::Open(path, error);
    ASSERT_TRUE(bundle) << error;
    // The list comes back sorted by path, not in the order given to Write, where Empty.txt was
    // last.
    EXPECT_EQ(bundle->Files(), (std::vector<std::string>{"Empty.txt", "Lesson/A.prefab.json", "Pictures/B.svg"}));
    std::string bytes;
    ASSERT_TRUE(bundle->Read("Pictures/B.svg", bytes, error, 1u << 20)) << error;
    EXPECT_EQ(bytes, big);
    ASSERT_TRUE(bundle->Read("Empty.txt", bytes, error, 1u << 20));
    EXPECT_EQ(bytes, "");
    // The last argument caps the size: 100000 bytes pass under 1u << 20 (1048576) but not under
    // 1000.
    EXPECT_FALSE(bundle->Read("Pictures/B.svg", bytes, error, 1000));
    EXPECT_EQ(error, "the file 'Pictures/B.svg' is larger than 1000 bytes");
    EXPECT_FALSE(bundle->Read("Lesson/C.prefab.json", bytes, error, 1u << 20));
    EXPECT_EQ(error, "the bundle holds no file 'Lesson/C.prefab.json'");
}

TEST_F(ContentBundleTest, WhatIsNotAWholeBundleIsRefused) {
    const std::string good = ContentBundle::Write({{"A.txt", "hello"}});
    // Builds a bundle around any index text: the magic, version 1 and the index length as
    // little-endian 32-bit numbers, the index, then five bytes of file data. Offsets in the index
    // count from the start of that data.
    auto index = [](const std::string& json) {
        std::string bytes(ContentBundle::Magic);
        const auto put = [&](std::uint32_t value) {
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        put(1);
        put(static_cast<std::uint32_t>(json.size()));
        return bytes + json + "hello";
    };
    // Each case gets past the checks before the one it names. "NOTABUNDLE123456" has the header's
    // full 16 bytes, so only its start is wrong; 20 bytes of a good bundle leave the header and 4
    // bytes of index; size 6 at offset 0 overruns the 5 bytes of "hello". The version case passes
    // its length, 8, since a plain literal would end at the first zero byte.
    const struct {
        std::string bytes;
        const char* error;
    } cases[] = {
        {"QLBUND", "not a content bundle: it is shorter than its header"},
        {"NOTABUNDLE123456", "not a content bundle: it does not start with QLBUNDLE"},
        {std::string(ContentBundle::Magic) + std::string("\x02\0\0\0\0\0\0\0", 8), "a content bundle of version 2, not 1"},
        {good.substr(0, 20), "a content bundle whose index runs past its end"},
        {index("[1, 2]"), "a content bundle whose index lists no files"},
        {index(R"({"files": [{"path": "A.txt", "offset": 0, "size": 6}]})"), "a content bundle whose file 'A.txt' lies outside it"},
        {index(R"({"files": [{"path": "../A.txt", "offset": 0, "size": 5}]})"), "a content bundle whose file '../A.txt' lies outside it"},
        {index(R"({"files": [{"path": "A.txt", "offset": 0, "size": 1}, {"path": "A.txt", "offset": 1, "size": 1}]})"),
         "a content bundle that holds 'A.txt' twice"},
        {index(R"({"files": [{"path": "A.txt", "offset": -1, "size": 1}]})"), "a content bundle whose index holds a broken entry"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ContentBundle::Open(Save(c.bytes), error));
        EXPECT_THAT(error, ::testing::StartsWith(c.error));
    }
}

TEST_F(ContentBundleTest, HashesAreTheSha256OfTheBytes) {
    EXPECT_EQ(ContentBundle::Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(ContentBundle::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string large(300000, 'q');
    std::string hash, error;
    ASSERT_TRUE(ContentBundle::Sha256OfFile(Save(large), hash, error));
    EXPECT_EQ(hash, ContentBundle::Sha256(large));
    EXPECT_FALSE(ContentBundle::Sha256OfFile(dataPath() / "missing.bundle", hash, error));
}

}  // namespace

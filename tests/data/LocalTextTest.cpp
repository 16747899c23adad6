// Language texts, in-place replacement and the string helpers.
#include <gtest/gtest.h>

#include <set>

#include "TableTestSupport.h"
#include "data/LocalLanguage.h"
#include "data/Md5.h"
#include "data/RandomString.h"
#include "data/StringUtil.h"
#include "engine/base/Random.h"

namespace {

class LocalText : public ::testing::Test {
protected:
    // The fixture tables are loaded anew for each test, so a text converted by one test starts out
    // unconverted in the next.
    void SetUp() override { ASSERT_EQ(fixtures::useFixtureTables(), 1); }
};

TEST_F(LocalText, BackslashNBecomesALineBreakOnce) {
    const char* first = localLanguage(9001);  // stored as the four characters a \ n b
    EXPECT_STREQ(first, "a\nb");
    const char* second = localLanguage(9001);
    // This compares addresses, while STREQ compares the characters. The second call has to hand
    // out the same storage, with its text unchanged by having been asked for twice.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(second, "a\nb");
    EXPECT_STREQ(localLanguage(9002), "第一行\n第二行\n第三行");
    EXPECT_STREQ(localLanguage(27), "L27 %s %d");
}

TEST_F(LocalText, MissingIdsGiveAStableFallback) {
    const char* missing = localLanguage(4242);
    EXPECT_STREQ(missing, "待本地化4242");
    // The fallback for one id keeps its address too, so a caller may hold the pointer across a
    // repeated lookup.
    EXPECT_EQ(localLanguage(4242), missing);
    EXPECT_STREQ(localLanguage(-1), "待本地化-1");
    // 99999 is not taken modulo 65536: the fixture has a text 34463 that must not answer.
    EXPECT_STREQ(localLanguage(34463), "L34463");
    EXPECT_STREQ(localLanguage(99999), "待本地化99999");
}

TEST(StrReplaceB, ReplacesInPlaceWithoutGrowing) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    // In the "aaaa" case the first match gives "baa"; the scan goes on at index 1, finds "aa"
    // there and ends with "bb".
    const Case cases[] = {
        {"a\\nb\\nc", "\\n", "\n", "a\nb\nc"},
        {"xxabxxab", "ab", "c", "xxcxxc"},
        {"aaaa", "aa", "b", "bb"},  // scanning resumes after the written text
        {"abc", "abc", "", ""},
        {"abc", "x", "y", "abc"},
        {"abc", "b", "XY", "abc"},  // longer replacement: refused, the text is unchanged
        {"abc", "", "", "abc"},     // empty pattern: nothing to replace
    };
    for (const Case& c : cases) {
        char buffer[32] = {};
        std::strcpy(buffer, c.text);
        // For "abc" the terminator is at index 3 and the marker at index 4, so a write past the
        // old end of the text shows up even when the text itself compares equal.
        buffer[std::strlen(c.text) + 1] = '#';  // a byte beyond the text that must stay untouched
        StrReplaceB(buffer, c.from, c.to);
        EXPECT_STREQ(buffer, c.expected) << c.text << " / " << c.from;
        EXPECT_EQ(buffer[std::strlen(c.text) + 1], '#');
    }
}

TEST(StringUtil, Split) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> expected;
    };
    // A separator at the end adds no empty part. One at the start of the remaining text is kept as
    // text: "a##b" is cut at its first #, and the rest, "#b", starts with the separator and stays
    // whole.
    const Case cases[] = {
        {"1#2#3", "#", {"1", "2", "3"}},
        {"1#2#", "#", {"1", "2"}},
        {"#1", "#", {"#1"}},
        {"a##b", "#", {"a", "#b"}},
        {"", "#", {}},
        {"abc", "#", {"abc"}},
        {"1#5000:117#2", ":", {"1#5000", "117#2"}},
    };
    StringUtil* strings = StringUtil::sharedStrUtil();
    for (const Case& c : cases) {
        EXPECT_EQ(strings->split(c.text, c.separator), c.expected) << c.text;
    }
    EXPECT_EQ(StringUtil::sharedStrUtil(), strings);
}

TEST(StringUtil, IntegersAsText) {
    StringUtil* strings = StringUtil::sharedStrUtil();
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign would be
    // applied only after the literal.
    EXPECT_EQ(strings->transIntToCCStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(strings->transIntToStr(5017), "5017");
}

TEST(Md5, UppercaseHexOfTheBytes) {
    EXPECT_EQ(md5_Cpp(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(md5_Cpp("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(md5_Cpp("The quick brown fox jumps over the lazy dog"), "9E107D9D372BB6826BD81D3542A419D6");
    // The explicit length keeps the zero byte and the b after it, so the digest must cover all
    // three bytes and not stop at the zero.
    EXPECT_EQ(md5_Cpp(std::string("a\0b", 3)), "70350F6027BCE3713F6B76473084309B");
}

TEST(RandomString, DrawsFromTheGameAlphabet) {
    EXPECT_EQ(getRandomString(0), "");
    engine::Random::seed(20240601);
    // 4000 draws over 62 characters give each about 64 chances, and the fixed seed makes the
    // outcome the same on every run.
    const std::string text = getRandomString(4000);
    ASSERT_EQ(text.size(), 4000u);
    const std::set<char> used(text.begin(), text.end());
    std::set<char> alphabet;
    for (char c = '0'; c <= '9'; ++c) alphabet.insert(c);
    // The letter o gives way to ! and O to a full stop, which keeps the alphabet at 10 + 26 + 26 =
    // 62 characters.
    for (char c = 'a'; c <= 'z'; ++c) alphabet.insert(c == 'o' ? '!' : c);
    for (char c = 'A'; c <= 'Z'; ++c) alphabet.insert(c == 'O' ? '.' : c);
    EXPECT_EQ(used, alphabet);

    // Character i is alphabet[r % 62] of the i-th number drawn: '!' sits at 24, '.' at 50.
    engine::Random::seed(7);
    const std::string drawn = getRandomString(200);
    // Seeding again with 7 replays the numbers behind drawn, which works only while
    // getRandomString takes exactly one number per character, in order.
    engine::Random::seed(7);
    for (char c : drawn) {
        const uint32_t r = engine::Random::next() % 62;
        // The ranges meet at 9 and 10 and at 35 and 36: 9 gives '9', 10 gives 'a', 35 gives 'z',
        // 36 gives 'A' and 61 gives 'Z'.
        char expected = static_cast<char>(r < 10 ? '0' + r : r < 36 ? 'a' + (r - 10) : 'A' + (r - 36));
        expected = expected == 'o' ? '!' : expected == 'O' ? '.' : expected;
        EXPECT_EQ(c, expected) << r;
    }
}

}  // namespace

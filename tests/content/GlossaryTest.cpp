// docs/GLOSSARY.md glosses every pinyin stem of the game library's file names: each word of a
// file name that reads as pinyin syllables (two or more) has a row, unless it is an English word
// that happens to read so.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ContentFixture.h"

namespace {

namespace fs = std::filesystem;

// Each piece but the last ends in a space, because adjacent literals are joined and two syllables
// would otherwise merge into one. The letter ü is written v, as in "lv" and "nve". The longest
// entries, such as "zhuang", have six letters, and the search window in readsAsPinyin() relies on
// that.
const char* const kSyllables =
    "a ai an ang ao ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu ca cai can cang cao ce cen "
    "ceng cha chai chan chang chao che chen cheng chi chong chou chu chua chuai chuan chuang chui chun chuo ci "
    "cong cou cu cuan cui cun cuo da dai dan dang dao de dei den deng di dia dian diao die ding diu dong dou du "
    "duan dui dun duo e ei en eng er fa fan fang fei fen feng fo fou fu ga gai gan gang gao ge gei gen geng gong "
    "gou gu gua guai guan guang gui gun guo ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang "
    "hui hun huo ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun ka kai kan kang kao ke kei ken "
    "keng kong kou ku kua kuai kuan kuang kui kun kuo la lai lan lang lao le lei leng li lia lian liang liao lie "
    "lin ling liu long lou lu luan lun luo lv lve ma mai man mang mao me mei men meng mi mian miao mie min ming "
    "miu mo mou mu na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nou nu nuan nuo "
    "nv nve o ou pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu qi qia qian qiang qiao qie "
    "qin qing qiong qiu qu quan que qun ran rang rao re ren reng ri rong rou ru rua ruan rui run ruo sa sai san "
    "sang sao se sen seng sha shai shan shang shao she shei shen sheng shi shou shu shua shuai shuan shuang shui "
    "shun shuo si song sou su suan sui sun suo ta tai tan tang tao te teng ti tian tiao tie ting tong tou tu "
    "tuan tui tun tuo wa wai wan wang wei wen weng wo wu xi xia xian xiang xiao xie xin xing xiong xiu xu xuan "
    "xue xun ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun za zai zan zang zao ze zei zen zeng zha "
    "zhai zhan zhang zhao zhe zhei zhen zheng zhi zhong zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong "
    "zou zu zuan zui zun zuo";

// English words of file names that also read as pinyin.
const std::set<std::string> kEnglish = {"base",  "change", "damage",   "data", "delegate", "game",
                                        "guide", "info",   "language", "line", "main",     "make",
                                        "name",  "page",   "rename",   "sale", "time",     "timeline"};

// Whether `word` (lower case) splits into two or more pinyin syllables.
bool readsAsPinyin(const std::string& word) {
    // Built on the first call and kept, since the function runs for many words.
    static const std::set<std::string> syllables = [] {
        std::set<std::string> all;
        std::istringstream in(kSyllables);
        for (std::string s; in >> s;) all.insert(s);
        return all;
    }();
    // fewest[i]: the fewest syllables that spell word[0, i), or -1.
    std::vector<int> fewest(word.size() + 1, -1);
    // The empty prefix needs no syllables. Without this seed no split could start.
    fewest[0] = 0;
    // Going through the ends in rising order means that every shorter prefix is settled before it
    // is built on.
    for (size_t end = 1; end <= word.size(); ++end) {
        // Looks back six letters at most: for end 8, start runs from 2 to 7. The test on end keeps
        // the unsigned subtraction from wrapping for short prefixes. A syllable longer than six
        // letters would need a wider window.
        for (size_t start = end > 6 ? end - 6 : 0; start < end; ++start) {
            // A syllable only counts if the letters before it can be spelled too. In "hero", "he"
            // is found, but neither "r" nor "ro" is a syllable, so the whole word stays at -1.
            if (fewest[start] < 0 || syllables.count(word.substr(start, end - start)) == 0) continue;
            const int count = fewest[start] + 1;
            if (fewest[end] < 0 || count > fewest[end]) fewest[end] = count;
        }
    }
    // The entry for the full length covers the entire word. A word that cannot be spelled holds -1
    // and fails the same comparison; "jitan" gets 2 from ji and tan.
    return fewest[word.size()] >= 2;
}

// The words of a CamelCase name, lower case ("BJitanLayer" -> b, jitan, layer).
std::vector<std::string> wordsOf(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    for (char c : name) {
        // The casts matter because a plain char may be negative for non-ASCII bytes, which is
        // undefined for these functions. A run of capitals yields one-letter words.
        if (std::isupper(static_cast<unsigned char>(c)) || !std::isalpha(static_cast<unsigned char>(c))) {
            if (!word.empty()) words.push_back(word);
            word.clear();
            // Digits and signs end a word and are dropped, while a capital falls through and
            // becomes the first letter of the next word.
            if (!std::isalpha(static_cast<unsigned char>(c))) continue;
        }
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The last word has no boundary after it to push it.
    if (!word.empty()) words.push_back(word);
    return words;
}

// The pinyin stems of file names that `glossed` lacks, with a file that uses each.
std::vector<std::string> missingStems(const std::vector<std::string>& fileStems, const std::set<std::string>& glossed) {
    // The set sorts the result and drops repeats, such as a header and a source file with the same
    // stem. A word used in two differently named files is still listed once for each.
    std::set<std::string> missing;
    for (const std::string& file : fileStems) {
        for (const std::string& word : wordsOf(file)) {
            if (kEnglish.count(word) == 0 && readsAsPinyin(word) && glossed.count(word) == 0) {
                missing.insert(word + " (" + file + ")");
            }
        }
    }
    return {missing.begin(), missing.end()};
}

// The first column of the glossary's table.
std::set<std::string> glossedStems() {
    std::set<std::string> stems;
    std::ifstream in(content_test::sourceDir() + "/docs/GLOSSARY.md");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| ", 0) != 0) continue;
        // The search starts past the opening bar. For "| jitan | altar |" end is 7, and the five
        // characters from 2 give "jitan". The match is case-sensitive, so stems must be in lower
        // case to meet the words from wordsOf().
        const size_t end = line.find(" |", 2);
        if (end != std::string::npos) stems.insert(line.substr(2, end - 2));
    }
    return stems;
}

TEST(Glossary, EveryPinyinStemOfAFileNameIsGlossed) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(content_test::sourceDir() + "/Classes")) {
        if (entry.is_regular_file()) files.push_back(entry.path().stem().string());
    }
    const std::set<std::string> glossed = glossedStems();
    // A glossary that cannot be opened yields an empty set; stopping here gives that reason
    // instead of a long list of lacking stems.
    ASSERT_GT(glossed.size(), 10u) << "docs/GLOSSARY.md has no table";
    std::string lacking;
    for (const std::string& stem : missingStems(files, glossed)) lacking += "  " + stem + "\n";
    EXPECT_TRUE(lacking.empty()) << "docs/GLOSSARY.md lacks these stems:\n" << lacking;
}

TEST(Glossary, TheCheckTellsPinyinFromEnglish) {
    // "time" and "data" would read as pinyin but are in kEnglish, "zhuangbei" is passed as
    // glossed, and "net", "hero" and "layer" cannot be spelled. That leaves two stems, in sorted
    // order rather than input order.
    EXPECT_EQ(missingStems({"BJitanLayer", "NetTime", "ZhuangbeiHechengLayer", "HeroData"}, {"zhuangbei"}),
              (std::vector<std::string>{"hecheng (ZhuangbeiHechengLayer)", "jitan (BJitanLayer)"}));
    for (const char* word : {"layer", "list", "hero", "notice", "loading", "rules"}) {
        EXPECT_FALSE(readsAsPinyin(word)) << word;
    }
    // "xiulianing" shows why all splits are tried: taking the longest syllable each time gives
    // xiu, lian and a leftover "ing", while xiu, lia, ning works.
    for (const char* word : {"xiulianing", "ziyuandian", "yongheng", "kuangchang"}) {
        EXPECT_TRUE(readsAsPinyin(word)) << word;
    }
}

}  // namespace

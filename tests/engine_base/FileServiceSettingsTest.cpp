/*
 * Exercises asset lookup and decryption, atomic writes and the persistence of settings against
 * real files in temporary directories. FileService and Settings are reached through process-wide
 * instances, so a search path, key or writable directory set in one test is still in force in the
 * next unless it is put back. The fixture undoes search paths and decryption, while the Settings
 * tests reset the writable directory by hand at their ends. Those tests choose where settings live
 * by switching FileService's writable directory, because stored values follow that directory. The
 * cipher is checked on its own first, since the decryption test builds its input with it.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileService.h"
#include "engine/io/Settings.h"
#include "engine/io/Xxtea.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using test_support::TempDir;

// The parent directories come first because an output stream does not create them. The stream is a
// temporary, so it is flushed and closed at the end of its statement and the bytes are on disk
// when the helper returns.
void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A missing file gives an empty string here, not a failure, so callers compare with text that is
// not empty.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// gtest calls TearDown even when an ASSERT ends a test body early, so the shared search paths and
// asset key do not leak into later tests.
class FileServiceTest : public ::testing::Test {
protected:
    void TearDown() override {
        auto& files = engine::FileService::instance();
        files.setSearchPaths({});
        files.setAssetDecryption("", "");
    }
};

TEST(Xxtea, RoundTripsEveryLengthAndRejectsDamage) {
    // The cipher works on 32-bit words, so the lengths fall on both sides of a word boundary:
    // nothing, less than one word, exactly one, one byte more, and 31, which leaves three bytes
    // over.
    for (size_t length : {0u, 1u, 3u, 4u, 5u, 31u, 1000u}) {
        std::vector<uint8_t> plain(length);
        for (size_t i = 0; i < length; ++i) plain[i] = static_cast<uint8_t>(i * 7 + 1);
        const auto cipher = engine::xxtea::encrypt(plain.data(), plain.size(), "some-key");
        const auto back = engine::xxtea::decrypt(cipher.data(), cipher.size(), "some-key");
        ASSERT_TRUE(back.has_value()) << length;
        EXPECT_EQ(*back, plain);
    }
    // Six bytes are not a whole number of 32-bit words, so decrypt has to answer with no value
    // instead of a shortened result.
    const uint8_t odd[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(engine::xxtea::decrypt(odd, sizeof odd, "k").has_value());
}

// A known answer pins the cipher itself: a round trip passes with any consistent mistake.
TEST(Xxtea, EncryptsTheKnownVectorAndDecryptsItBack) {
    const std::string plain = "Brenmarch test vector";
    const std::string key = "ostvik#bren2026";
    const auto cipher = engine::xxtea::encrypt(reinterpret_cast<const uint8_t*>(plain.data()), plain.size(), key);
    std::string hex;
    // Each byte gives its high half first, so 0xe5 becomes "e5". The 21 bytes of text come out as
    // 56 digits, or 28 bytes: seven words, where the text alone would fill six.
    for (uint8_t byte : cipher) {
        static const char kDigits[] = "0123456789abcdef";
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    EXPECT_EQ(hex, "11e539d03c64626f448db159373c16d5efae31cfada4450734bea36d");
    const auto back = engine::xxtea::decrypt(cipher.data(), cipher.size(), key);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(std::string(back->begin(), back->end()), plain);
}

TEST_F(FileServiceTest, FrontSearchPathWinsAndMissingFilesReadAsNothing) {
    TempDir shipped, downloaded;
    writeFile(shipped / "data/a.txt", "shipped");
    writeFile(shipped / "data/b.txt", "only shipped");
    writeFile(downloaded / "data/a.txt", "downloaded");

    auto& files = engine::FileService::instance();
    files.setSearchPaths({shipped.path()});
    // With true the new directory goes before the existing ones, so its a.txt hides the shipped
    // one. It has no b.txt, and that lookup falls through to the next directory.
    files.addSearchPath(downloaded.path(), true);
    EXPECT_EQ(files.readText("data/a.txt").value_or(""), "downloaded");
    EXPECT_EQ(files.readText("data/b.txt").value_or(""), "only shipped");
    EXPECT_EQ(files.searchPaths().front(), downloaded.path());

    files.addSearchPath(downloaded.path());  // moved to the back, not doubled
    EXPECT_EQ(files.searchPaths().size(), 2u);
    EXPECT_EQ(files.readText("data/a.txt").value_or(""), "shipped");

    EXPECT_FALSE(files.readAll("data/none.txt").has_value());
    EXPECT_NE(files.lastError().find("data/none.txt"), std::string::npos);
    EXPECT_TRUE(files.fullPath("data").empty());  // directories are not files
    // The system would read "data/b.txt", but the name is another one.
    const std::string withNul("data/b.txt\0.png", 15);
    EXPECT_FALSE(files.exists(withNul));
    EXPECT_FALSE(files.readAll(withNul).has_value());
    // An absolute path with a trailing NUL is refused as well, although the same path without it
    // names a file that exists.
    EXPECT_FALSE(files.exists((shipped / "data/b.txt").string() + std::string(1, '\0')));
}

TEST_F(FileServiceTest, SignedAssetsAreDecryptedAndBadOnesRefused) {
    TempDir root;
    const std::string plain = "hello table";
    const auto cipher = engine::xxtea::encrypt(reinterpret_cast<const uint8_t*>(plain.data()), plain.size(), "k1");
    // The signature stands unencrypted in front of the cipher bytes, which is how a signed file is
    // told from a plain one.
    writeFile(root / "good.bin", "SIGN" + std::string(cipher.begin(), cipher.end()));
    // Three bytes after the signature cannot be a whole cipher text, so the read fails instead of
    // handing back the raw bytes.
    writeFile(root / "bad.bin", "SIGNxyz");
    writeFile(root / "plain.bin", plain);

    auto& files = engine::FileService::instance();
    files.setSearchPaths({root.path()});
    files.setAssetDecryption("SIGN", "k1");
    EXPECT_EQ(files.readText("good.bin").value_or(""), plain);
    // A file without the signature comes back unchanged even while decryption is switched on.
    EXPECT_EQ(files.readText("plain.bin").value_or(""), plain);
    EXPECT_FALSE(files.readAll("bad.bin").has_value());
    EXPECT_NE(files.lastError().find("decrypt"), std::string::npos);
}

TEST_F(FileServiceTest, AtomicWriteReplacesAndLeavesNoTemporary) {
    TempDir root;
    auto& files = engine::FileService::instance();
    const std::string target = (root / "f.txt").string();
    ASSERT_TRUE(files.writeFileAtomic(target, std::string("one")));
    ASSERT_TRUE(files.writeFileAtomic(target, std::string("two")));
    EXPECT_EQ(readFile(target), "two");
    // Two writes must leave one directory entry, the target itself; a temporary left behind would
    // raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(root.path()), fs::directory_iterator()), 1);
    // The write does not create missing parent directories, it reports failure.
    EXPECT_FALSE(files.writeFileAtomic((root / "missing-dir/f.txt").string(), std::string("x")));
}

TEST(Settings, ValuesPersistThroughFlushAndFollowTheWritableDirectory) {
    TempDir first, second;
    auto& files = engine::FileService::instance();
    auto& settings = engine::Settings::instance();
    files.setWritablePath(first.path());
    settings.setInt("deltaTime", -42);
    settings.setBool("mt", true);
    settings.setString("duihuanma", "引号'和\"");
    ASSERT_TRUE(settings.flush());

    // The second directory holds no settings file, so the values of the first vanish from view and
    // getInt answers with the fallback 7.
    files.setWritablePath(second.path());
    EXPECT_FALSE(settings.has("mt"));
    EXPECT_EQ(settings.getInt("deltaTime", 7), 7);

    // Going back reads the flushed file again, which also shows that quotes and text outside ASCII
    // survive the JSON form.
    files.setWritablePath(first.path());
    EXPECT_EQ(settings.getInt("deltaTime"), -42);
    EXPECT_TRUE(settings.getBool("mt"));
    EXPECT_EQ(settings.getString("duihuanma"), "引号'和\"");
    EXPECT_EQ(settings.getString("mt", "fallback"), "fallback");  // wrong type reads as the default
    // Three values were set, so reading "mt" with the wrong type neither added nor removed a key.
    EXPECT_EQ(settings.keys().size(), 3u);
    files.setWritablePath("./");
}

// A relative writable directory is the one below the current directory, not one looked up
// through the asset search paths: the settings written there are read back.
TEST(Settings, ARelativeWritableDirectoryKeepsItsSettings) {
    TempDir work, shipped;
    auto& files = engine::FileService::instance();
    auto& settings = engine::Settings::instance();
    const fs::path previous = fs::current_path();
    fs::current_path(work.path());
    files.setSearchPaths({shipped.path()});
    files.setWritablePath("save/./slot");
    // The path is made absolute against the current directory, loses its "." step and gains a
    // trailing slash.
    EXPECT_EQ(files.writablePath(), (fs::path(work.path()) / "save/slot/").lexically_normal().string());
    settings.setInt("deltaTime", -42);
    ASSERT_TRUE(settings.flush());

    // Moving away and back makes Settings load from disk again. The search path points at an empty
    // directory, so a lookup through it would miss the file and getInt would not give -42.
    files.setWritablePath(shipped.path());
    files.setWritablePath("save/slot");
    EXPECT_EQ(settings.getInt("deltaTime"), -42);
    EXPECT_TRUE(fs::exists(fs::path(work.path()) / "save/slot/settings.json"));
    // The current directory is restored first because "./" below is resolved against it.
    fs::current_path(previous);
    files.setSearchPaths({});
    files.setWritablePath("./");
}

// A killed write leaves settings.json.tmp.<pid>; the next start removes it.
TEST(Settings, UnfinishedWritesOfKilledProcessesAreRemovedOnLoad) {
    TempDir dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _exit leaves the child without running the exit handlers or flushing the output buffers
        // it inherited from the test runner.
        _exit(0);
    }
    // A finished child keeps its process id until it is waited for, so without this step the id
    // would still look like a living process.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);  // a process that no longer runs
    const std::string base = (dir / engine::Settings::kFileName).string();
    // A file with this process's own id counts as a leftover too: no write is in progress here, so
    // it must come from an earlier process that had the same number.
    const std::vector<std::string> leftovers = {base + ".tmp." + std::to_string(child),
                                                base + ".tmp." + std::to_string(getpid())};
    // These must survive: the parent may still be writing its file, "notapid" is no process
    // number, and ".unreadable" marks a file that was kept on purpose.
    const std::vector<std::string> kept = {base + ".tmp." + std::to_string(getppid()),  // still runs
                                           base + ".tmp.notapid", base + ".unreadable"};
    for (const auto& files : {leftovers, kept}) {
        for (const std::string& file : files) writeFile(file, "{\"mt\": tr");
    }
    writeFile(dir / engine::Settings::kFileName, "{\"mt\": false}");

    engine::FileService::instance().setWritablePath(dir.path());
    engine::Settings::instance().reload();
    // The fallback is the opposite of the stored value, so false can only have come from the file.
    EXPECT_FALSE(engine::Settings::instance().getBool("mt", true));
    for (const std::string& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    for (const std::string& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
    engine::FileService::instance().setWritablePath("./");
}

TEST(Settings, AnUnreadableFileIsReportedAndKeptAside) {
    TempDir dir;
    writeFile(dir / engine::Settings::kFileName, "{not json");
    std::vector<std::string> lines;
    engine::Log::setEcho(false);
    // The sink keeps a reference to the local vector, so it has to be removed before that vector
    // goes away.
    const int sink = engine::Log::addSink([&](const std::string& line) { lines.push_back(line); });

    auto& files = engine::FileService::instance();
    auto& settings = engine::Settings::instance();
    files.setWritablePath(dir.path());
    EXPECT_EQ(settings.getInt("mt", 5), 5);
    settings.setBool("mt", false);
    // Saving still works after a failed load, because the damaged text was moved to another name
    // and is not overwritten.
    EXPECT_TRUE(settings.flush());

    engine::Log::removeSink(sink);
    engine::Log::setEcho(true);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("settings.json"), std::string::npos);
    EXPECT_EQ(readFile(dir / "settings.json.unreadable"), "{not json");
    // Reading from disk again shows that the new file is valid; the fallback true would give the
    // failure away.
    settings.reload();
    EXPECT_FALSE(settings.getBool("mt", true));
    files.setWritablePath("./");
}

}  // namespace

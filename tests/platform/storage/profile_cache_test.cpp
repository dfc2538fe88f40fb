/*
 * Checks that reading a settings value follows changes to the file and its folder, although parsed
 * content is kept between reads. The tests write, read, change something and read again, so each
 * step depends on what the earlier reads left in the cache. Two fixtures replace the clock, and
 * one of them the file status too, to set how recent a change looks. The last tests cover the size
 * limit, files that are not regular, and the parser on its own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <time.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <scrivet/platform/storage/profile.h>

using namespace scrivet;

namespace {
class ProfileCacheTest : public testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) /
                                ("scrivet_profile_cache_" + std::to_string(std::random_device{}()));
    // Built from dir, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    std::string file = (dir / "settings.ini").string();

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Truncating rewrites the same file in place, so its inode stays the same and cannot reveal
    // the change.
    void Write(const std::string& text) const { std::ofstream(file, std::ios::binary | std::ios::trunc) << text; }

    // Makes the file look long unchanged, as a settings file usually is.
    void Age() const
    {
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }

    // A result of "none" is the default, so it stands for a missing file, section or key alike.
    std::string Read(const std::string& key = "k") const
    {
        std::array<char, 256> buffer{};
        const int count = GetPrivateProfileString("s", key, "none", buffer.data(), 256, file);
        return std::string(buffer.data(), static_cast<std::size_t>(count));
    }
};

TEST_F(ProfileCacheTest, AChangeOfTheSameSizeRightAfterAReadIsSeen)
{
    Write("[s]\nk=aaa\n");
    EXPECT_EQ(Read(), "aaa");
    // Both texts are 10 bytes long, so the size cannot tell them apart.
    Write("[s]\nk=bbb\n");
    EXPECT_EQ(Read(), "bbb");
}

TEST_F(ProfileCacheTest, AChangeToALongUnchangedFileIsSeenEvenWithItsOldTime)
{
    Write("[s]\nk=aaa\n");
    Age();
    const auto old = std::filesystem::last_write_time(file);
    EXPECT_EQ(Read(), "aaa");
    // The second read finds the file unchanged, so the rewrite below meets content that has
    // already been used again.
    EXPECT_EQ(Read(), "aaa");
    Write("[s]\nk=bbb\n");
    // Puts the modification time back. The system's own change time cannot be set this way and
    // still moves on.
    std::filesystem::last_write_time(file, old);
    EXPECT_EQ(Read(), "bbb");
    std::filesystem::remove(file);
    EXPECT_EQ(Read(), "none");
}

// A file system whose time stamps do not move while the test rewrites the file,
// and a clock the test sets.
class CoarseStampTest : public ProfileCacheTest {
protected:
    static constexpr int64_t Second = 1000000000;
    static constexpr int64_t Stamp = 1700000000 * Second;
    int64_t now = Stamp;

    void SetUp() override
    {
        ProfileCacheTest::SetUp();
        // File identity and both stamps are constant here; just the size is real. A rewrite of the
        // same length therefore looks like no change at all, and the clock decides whether the
        // bytes are compared.
        SetProfileCacheSeams(
            [](const std::string& name, TProfileFileStatus& status) {
                struct stat info {};
                if (stat(name.c_str(), &info) != 0) return false;
                status = {true, 1, 2, info.st_size, Stamp, Stamp};
                return true;
            },
            [this] { return now; });
    }
    void TearDown() override
    {
        // The clock function holds a pointer to this fixture, so it must be taken out before the
        // fixture is destroyed.
        SetProfileCacheSeams({}, {});
        ProfileCacheTest::TearDown();
    }
};

TEST_F(CoarseStampTest, ARewriteKeepingSizeAndStampIsSeenWhileTheStampIsRecent)
{
    now = Stamp + Second;
    Write("[s]\nk=aaa\n");
    EXPECT_EQ(Read(), "aaa");
    Write("[s]\nk=bbb\n");
    EXPECT_EQ(Read(), "bbb") << "within the stamp's tick";
    // The limit is two seconds and belongs to the recent side: at exactly 2 s the bytes are still
    // compared, one nanosecond later a read settles the file.
    now = Stamp + 2 * Second;
    Write("[s]\nk=ccc\n");
    EXPECT_EQ(Read(), "ccc") << "exactly a tick after the stamp, a later change may still share it";
    now = Stamp + 2 * Second + 1;
    Write("[s]\nk=ddd\n");
    EXPECT_EQ(Read(), "ddd") << "read while it was recent, so its bytes are compared once more";
    Write("[s]\nk=eee\n");
    EXPECT_EQ(Read(), "ddd") << "settled: the stamp alone tells, and no real change keeps it this late";
}

TEST_F(CoarseStampTest, ASettledFileWhoseSizeAloneChangedIsReadAgain)
{
    now = Stamp + 10 * Second;
    Write("[s]\nk=aaa\n");
    EXPECT_EQ(Read(), "aaa");
    EXPECT_EQ(Read(), "aaa");
    // The same identity and times: only the size tells.
    Write("[s]\nk=longer\n");
    EXPECT_EQ(Read(), "longer");
}

// The spelling found for a name no file has exactly is kept while its folder is
// unchanged; with a clock an hour ahead every folder looks long unchanged, so
// only the folder's own status can tell that a name came, went or changed.
class SettledFolderTest : public ProfileCacheTest {
protected:
    void SetUp() override
    {
        ProfileCacheTest::SetUp();
        SetProfileCacheSeams({}, [] {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            return (static_cast<int64_t>(now.tv_sec) + 3600) * 1000000000 + now.tv_nsec;
        });
    }
    void TearDown() override
    {
        SetProfileCacheSeams({}, {});
        ProfileCacheTest::TearDown();
    }
    void WriteAs(const std::string& leaf, const std::string& text)
    {
        std::ofstream(dir / leaf, std::ios::binary | std::ios::trunc) << text;
        Stamp();
    }
    // The kernel's time stamps move in ticks; a folder changed twice within
    // one would keep its stamp, so each change here is given a later second.
    void Stamp()
    {
        // The test makes five such changes, so the stamp runs a few seconds ahead of real time and
        // stays well behind the fixture's clock, which is an hour ahead.
        std::filesystem::last_write_time(dir, std::filesystem::file_time_type::clock::now() +
                                                  std::chrono::seconds(++changes_));
    }

private:
    int changes_ = 0;
};

TEST_F(SettledFolderTest, ANameSpelledOtherwiseFollowsTheFolder)
{
    // The name asked for is settings.ini, which no file here has exactly. The second read repeats
    // the miss, so that a remembered miss is also put to the test.
    EXPECT_EQ(Read(), "none");
    EXPECT_EQ(Read(), "none");
    WriteAs("Settings.INI", "[s]\nk=first\n");
    EXPECT_EQ(Read(), "first") << "a file that came under another spelling";
    // Written without Stamp on purpose: the folder keeps its time, and the change must be noticed
    // from the file itself.
    std::ofstream(dir / "Settings.INI", std::ios::binary | std::ios::trunc) << "[s]\nk=second\n";
    EXPECT_EQ(Read(), "second") << "the file found changed in place";
    std::filesystem::rename(dir / "Settings.INI", dir / "SETTINGS.ini");
    Stamp();
    EXPECT_EQ(Read(), "second") << "renamed to a third spelling";
    WriteAs("settings.Ini", "[s]\nk=third\n");
    EXPECT_EQ(Read(), "none") << "two spellings: neither is chosen";
    std::filesystem::remove(dir / "SETTINGS.ini");
    Stamp();
    EXPECT_EQ(Read(), "third");
    std::filesystem::remove(dir / "settings.Ini");
    Stamp();
    EXPECT_EQ(Read(), "none");
}

TEST_F(ProfileCacheTest, AFilePastTheSizeLimitReadsAsMissing)
{
    // The last line is a comment, so the padding belongs to it and k stays readable. A file of
    // exactly the limit is read, one byte more makes it count as missing.
    std::string text = "[s]\nk=v\n;";
    text.resize(MaxProfileFileSize, 'x');
    Write(text);
    EXPECT_EQ(Read(), "v");
    Write(text + "x");
    EXPECT_EQ(Read(), "none");
}

TEST_F(ProfileCacheTest, OnlyARegularFileIsRead)
{
    // Opening a pipe for reading blocks until a writer comes, so a reader that did not check the
    // file type would hang here.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(Read(), "none") << "a pipe would wait for a writer";
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_EQ(Read(), "none");
}

struct ParseCase {
    const char* text;
    const char* section;
    const char* key;
    const char* expected;  // nullptr: missing
};

// GoogleTest finds this by the parameter's type and prints section and key for a case instead of
// its raw bytes.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.section << "/" << c.key; }

class ProfileText : public testing::TestWithParam<ParseCase> {};

TEST_P(ProfileText, FindsWhatTheFileReaderFinds)
{
    const ParseCase& c = GetParam();
    const TProfile profile(c.text);
    // A null pointer means missing, which keeps it apart from a key with an empty value.
    const std::string* found = profile.Find(c.section, c.key);
    if (c.expected)
        EXPECT_EQ(found ? *found : "(missing)", c.expected);
    else
        EXPECT_EQ(found, nullptr);
}

// In the third case j stands in the second [s], and just the first section of a name counts, so it
// is missing. The last case accepts a header without its closing bracket and passes over comments
// and a k without an equals sign, which leaves 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileText,
    testing::Values(ParseCase{"\xEF\xBB\xBF[S]\r\nK = \" v \"\r\n", "s", "k", " v "},
                    ParseCase{"k=outside\n[s]\n", "s", "k", nullptr},
                    ParseCase{"[s]\nk=1\n[t]\n[s]\nk=2\nj=3\n", "s", "j", nullptr},
                    ParseCase{"[s]\nk=1\nk=2\n", "s", "k", "1"},
                    ParseCase{"[ s \n;k=1\n#k=2\nk\nk=3", "s", "k", "3"}));
}  // namespace

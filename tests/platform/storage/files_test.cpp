/*
 * Checks how a file name is matched to what is on disk, using real files in a temporary folder. An
 * exact spelling wins, otherwise a single match that differs in letter case is taken, and two such
 * matches count as none. The lookup, the existence check and opening must agree on this. Further
 * tests cover how long a kept folder listing is used and when a file's recorded state differs.
 */
#include <scrivet/platform/storage/files.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace scrivet;

namespace {

// Each case gets a folder of its own: tests run in parallel processes.
class FilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("files_") + info->name() + "_" + std::to_string(std::random_device{}());
        // A slash, as in the names of parameterised tests, would make nested folders out of one
        // name.
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = std::filesystem::path(testing::TempDir()) / name;
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        // With an error code, remove_all reports a failed cleanup there instead of throwing out of
        // the fixture.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& content) const
    {
        // The temporary stream is closed at the end of the statement, so the content is on disk
        // before the next lookup.
        std::ofstream(Path(name), std::ios::binary) << content;
    }

    std::filesystem::path dir_;
};

// One folder content and one name looked up in it. A name in files that ends in a slash becomes a
// folder, the others become files.
struct LookupCase {
    const char* title;
    std::vector<std::string> files;
    std::string asked;
    std::string found;  // empty: missing
};

TEST_F(FilesTest, ANameNotSpelledExactlyFindsItsOneMatch)
{
    const LookupCase cases[] = {
        {"exact name", {"photo.bmp"}, "photo.bmp", "photo.bmp"},
        {"other case, one match", {"photo.bmp"}, "PHOTO.BMP", "photo.bmp"},
        {"mixed case on disk", {"Dravento.Ini"}, "DRAVENTO.INI", "Dravento.Ini"},
        {"exact name wins over other spellings", {"Sound", "sound", "SOUND"}, "sound", "sound"},
        {"two matches are missing", {"Photo.bmp", "photo.BMP"}, "PHOTO.BMP", ""},
        {"no match", {"photo.bmp"}, "picture.bmp", ""},
        {"only letters ignore case", {"photo-1.bmp"}, "PHOTO_1.BMP", ""},
        {"a folder is no file", {"sub/"}, "SUB", ""},
        {"Z and z are one letter", {"zebra.bmp"}, "ZEBRA.BMP", "zebra.bmp"},
        {"names differing only in Z and z are two spellings", {"aZ.bmp", "az.bmp"}, "AZ.BMP", ""},
    };
    // Alone, and with the folder's listing kept as a page keeps it.
    for (const bool kept : {false, true})
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(std::string(c.title) + (kept ? ", listing kept" : ""));
        // The scope ends with each round, so no listing is carried into the next case, which fills
        // the same folder with other names.
        std::optional<TFolderListingScope> scope;
        if (kept) scope.emplace();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        for (const std::string& file : c.files) {
            if (file.ends_with('/')) std::filesystem::create_directory(Path(file));
            else Write(file, file);
        }
        const std::string expected = c.found.empty() ? "" : Path(c.found);
        EXPECT_EQ(ResolveFileName(Path(c.asked)), expected);
        // The state is the found file's, and untouched when none is found.
        TFileState state{.size = -1};
        // No real file has a size of -1, so a state written to by a failed lookup would show.
        EXPECT_EQ(ResolveFileName(Path(c.asked), state), expected);
        if (c.found.empty()) {
            EXPECT_EQ(state, (TFileState{.size = -1}));
        } else {
            struct stat info {};
            ASSERT_EQ(stat(expected.c_str(), &info), 0);
            EXPECT_EQ(state.inode, info.st_ino);
            EXPECT_EQ(state.device, info.st_dev);
            EXPECT_EQ(state.size, static_cast<int64_t>(c.found.size()));
        }
        EXPECT_EQ(FileExists(Path(c.asked)), !c.found.empty());
        std::ifstream opened = OpenFile(Path(c.asked));
        EXPECT_EQ(opened.is_open(), !c.found.empty());
        // A stream that was never asked to open anything is not open and yet tests as true, so
        // both answers are checked.
        EXPECT_EQ(static_cast<bool>(opened), !c.found.empty());
        if (opened) {
            std::string content;
            std::getline(opened, content);
            EXPECT_EQ(content, c.found);
        }
    }
}

TEST_F(FilesTest, AKeptListingServesUntilItsLastScopeEnds)
{
    Write("one.bmp", "x");
    // Held in an optional so that the test can end the outer scope at a chosen point with reset.
    std::optional<TFolderListingScope> outer(std::in_place);
    {
        // This lookup makes the listing; the end of the inner scope must not drop it while the
        // outer one lives.
        TFolderListingScope inner;
        EXPECT_EQ(ResolveFileName(Path("ONE.BMP")), Path("one.bmp"));
        Write("two.bmp", "x");
    }
    EXPECT_EQ(ResolveFileName(Path("TWO.BMP")), "") << "listed before it was written";
    EXPECT_EQ(ResolveFileName(Path("two.bmp")), Path("two.bmp")) << "the exact name is always looked at";
    std::filesystem::remove(Path("one.bmp"));
    EXPECT_EQ(ResolveFileName(Path("ONE.BMP")), "") << "a match is looked at before it is given";
    outer.reset();
    // With the last scope gone the folder is looked at afresh, and two.bmp is found under the
    // other spelling.
    EXPECT_EQ(ResolveFileName(Path("TWO.BMP")), Path("two.bmp"));
}

TEST_F(FilesTest, AFileWrittenAnewOrReplacedIsFoundInAnotherState)
{
    Write("photo.bmp", "first");
    TFileState first, again;
    ResolveFileName(Path("photo.bmp"), first);
    ResolveFileName(Path("PHOTO.BMP"), again);
    EXPECT_EQ(again, first) << "another spelling finds the same file as it is";
    // Writing in place grows the file from 5 to 12 bytes, so the states differ even if the time
    // stamp has not moved.
    Write("photo.bmp", "written anew");
    TFileState rewritten;
    ResolveFileName(Path("photo.bmp"), rewritten);
    EXPECT_NE(rewritten, first);
    // The new file is made while photo.bmp still exists, so the two have different inodes, and the
    // rename carries the new inode over to the old name.
    Write("other.bmp", "first");
    std::filesystem::rename(Path("other.bmp"), Path("photo.bmp"));
    TFileState replaced;
    ResolveFileName(Path("photo.bmp"), replaced);
    EXPECT_NE(replaced, rewritten);
    EXPECT_NE(replaced.inode, first.inode);
}

TEST_F(FilesTest, TheFolderPartIsUsedAsWritten)
{
    std::filesystem::create_directories(dir_ / "pictures");
    Write("pictures/photo.bmp", "x");
    EXPECT_TRUE(FileExists(Path("pictures/PHOTO.bmp")));
    EXPECT_FALSE(FileExists(Path("PICTURES/photo.bmp")));
}

TEST_F(FilesTest, RelativeNamesAreTakenFromTheCurrentFolder)
{
    Write("Glyph", "x");
    // The current folder belongs to the whole process. It is put back before TearDown removes the
    // test's folder; the checks in between are EXPECT, which do not leave the test early.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    // The name comes back relative as it was asked, with just its spelling corrected.
    EXPECT_EQ(ResolveFileName("glyph"), "Glyph");
    EXPECT_EQ(ResolveFileName("GLYPH"), "Glyph");
    EXPECT_EQ(ResolveFileName(""), "");
    std::filesystem::current_path(before);
}

}  // namespace

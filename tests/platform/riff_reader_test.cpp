// The RIFF chunk reader: descents search, reads stay inside the chunk entered, ascents move to the
// next chunk of the parent.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "tests/platform/wave_test_files.h"

namespace {

using namespace wave_test;
using platform::FourCC;

// Keeps one open file at a time. TearDown also runs when nothing was opened, so CloseRiffFile gets
// a null pointer then.
class RiffReader : public ::testing::Test {
protected:
    // Replaces file_ without closing the previous one, so a test that opens twice must close the
    // first file itself. Both would also use the same path.
    platform::RiffFile* Open(const Bytes& bytes) {
        const std::string path = dir_.File("file.riff");
        WriteFile(path, bytes);
        file_ = platform::OpenRiffFile(path.c_str());
        return file_;
    }
    void TearDown() override { platform::CloseRiffFile(file_); }
    TempDir dir_;
    platform::RiffFile* file_ = nullptr;
};

TEST_F(RiffReader, ReadsStopAtTheEndOfTheChunkEntered) {
    platform::RiffFile* file = Open(RiffFile({{"abcd", {1, 2, 3}}, {"efgh", {9, 9, 9, 9}}}));
    ASSERT_NE(file, nullptr);
    platform::RiffChunk riff, chunk;
    // The RIFF chunk has to be entered first, because it is the parent that the later searches are
    // confined to.
    ASSERT_TRUE(platform::DescendIntoRiff(file, FourCC("WAVE"), &riff));
    EXPECT_EQ(riff.id, FourCC("RIFF"));
    EXPECT_EQ(riff.form_type, FourCC("WAVE"));
    ASSERT_TRUE(platform::DescendIntoChunk(file, riff, FourCC("abcd"), &chunk));
    EXPECT_EQ(chunk.size, 3u);
    EXPECT_EQ(platform::RiffBytesAvailable(file), 3u);
    uint8_t buffer[8] = {};
    // The buffer has room for 8 bytes, but the chunk holds 3, so the read is cut short and the
    // next one returns 0.
    EXPECT_EQ(platform::ReadRiff(file, buffer, sizeof buffer), 3u);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(buffer[2], 3);
    EXPECT_EQ(platform::ReadRiff(file, buffer, sizeof buffer), 0u);
    // Ascending passes the pad byte after the odd chunk; the next search finds the chunk after it.
    ASSERT_TRUE(platform::AscendFromChunk(file, chunk));
    ASSERT_TRUE(platform::DescendIntoChunk(file, riff, FourCC("efgh"), &chunk));
    EXPECT_EQ(platform::ReadRiff(file, buffer, sizeof buffer), 4u);
    EXPECT_EQ(buffer[3], 9);
}

TEST_F(RiffReader, AChunkWhoseSizeLiesReadsOnlyWhatTheFileHas) {
    // The third field replaces the size written in the chunk's header: it claims 5000 bytes where
    // 4 follow.
    platform::RiffFile* file = Open(RiffFile({{"data", {1, 2, 3, 4}, 5000}}));
    ASSERT_NE(file, nullptr);
    platform::RiffChunk riff, chunk;
    ASSERT_TRUE(platform::DescendIntoRiff(file, FourCC("WAVE"), &riff));
    ASSERT_TRUE(platform::DescendIntoChunk(file, riff, FourCC("data"), &chunk));
    EXPECT_EQ(chunk.size, 5000u);
    // The header's size is reported as written, while the bytes available are limited by the file.
    EXPECT_EQ(platform::RiffBytesAvailable(file), 4u);
    uint8_t buffer[16];
    EXPECT_EQ(platform::ReadRiff(file, buffer, sizeof buffer), 4u);
}

TEST_F(RiffReader, SearchesFailWhenNothingMatches) {
    // Form types are four characters, hence the trailing space. The file is valid RIFF, so only
    // the form can make the search fail.
    platform::RiffFile* file = Open(RiffFile({{"abcd", {1, 2}}}, "AVI "));
    ASSERT_NE(file, nullptr);
    platform::RiffChunk riff, chunk;
    EXPECT_FALSE(platform::DescendIntoRiff(file, FourCC("WAVE"), &riff));
    platform::CloseRiffFile(file);
    // Cleared so that TearDown cannot close the same file a second time if the test ends before
    // the next open.
    file_ = nullptr;
    file = Open(RiffFile({{"abcd", {1, 2}}}));
    ASSERT_TRUE(platform::DescendIntoRiff(file, FourCC("WAVE"), &riff));
    EXPECT_FALSE(platform::DescendIntoChunk(file, riff, FourCC("data"), &chunk));
}

TEST_F(RiffReader, OpeningAMissingFileOrADirectoryFails) {
    EXPECT_EQ(platform::OpenRiffFile(dir_.File("missing").c_str()), nullptr);
    EXPECT_EQ(platform::OpenRiffFile(dir_.path().c_str()), nullptr);
    EXPECT_EQ(platform::OpenRiffFile(nullptr), nullptr);
}

}  // namespace

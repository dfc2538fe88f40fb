/*
 * Takes blocks from the pool, fills them to their full size and hands them back with the size they
 * were asked for, which Release needs again. The tests check that live blocks never share memory,
 * that a released pooled block is the next one given out, and that a long run of objects makes the
 * pool map more memory. Where the pool poisons released blocks, a death test also touches one
 * after its release. The pool is reached through static calls, so its state carries over from one
 * test to the next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include <scrivet/platform/core/small_object_pool.h>

using namespace scrivet;

namespace {
TEST(SmallObjectPool, BlocksAreDistinctWritableAndReused)
{
    for (std::size_t size : {1u, 16u, 17u, 128u, 256u, 257u, 4096u}) {
        std::vector<void*> blocks;
        std::set<void*> seen;
        for (int i = 0; i < 5000; ++i) {
            void* p = SmallObjectPool::Allocate(size);
            // Every block stays held while the next ones are taken, so a repeated address means
            // the pool gave out a block still in use.
            std::memset(p, 0xAB, size);
            EXPECT_TRUE(seen.insert(p).second) << "size " << size;
            blocks.push_back(p);
        }
        void* last = blocks.back();
        SmallObjectPool::Release(last, size);
        // In the pooled branch the same address comes back and is already the last entry of
        // blocks. Past LargestPooled the address may differ, so the entry is replaced; either way
        // the loop below releases each live block once.
        if (size <= SmallObjectPool::LargestPooled)
            EXPECT_EQ(SmallObjectPool::Allocate(size), last) << "a freed block is the next one handed out";
        else
            blocks.back() = SmallObjectPool::Allocate(size);
        for (void* p : blocks) SmallObjectPool::Release(p, size);
    }
}

// A page of labels runs through the growing blocks into the largest ones; every
// object stays whole while its neighbours are written.
TEST(SmallObjectPool, ObjectsPastTheFirstLargestBlockStayApartAndWhole)
{
    constexpr std::size_t size = 240;
    constexpr int count = 30000;  // about 7 MB: past the growing blocks, across many filled stretches
    const std::size_t mappedBefore = SmallObjectPool::BytesMapped();
    std::vector<unsigned char*> objects;
    for (int i = 0; i < count; ++i) {
        auto* p = static_cast<unsigned char*>(SmallObjectPool::Allocate(size));
        // Neighbours get different bytes: object 255 is filled with 255 and object 256 with 0.
        std::memset(p, i & 0xFF, size);
        objects.push_back(p);
    }
    // Checked only once all are written, so a later object that overlaps the first or last byte of
    // an earlier one shows.
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(objects[static_cast<size_t>(i)][0], i & 0xFF) << i;
        ASSERT_EQ(objects[static_cast<size_t>(i)][size - 1], i & 0xFF) << i;
    }
    EXPECT_GT(SmallObjectPool::BytesMapped(), mappedBefore);
    for (unsigned char* p : objects) SmallObjectPool::Release(p, size);
}
}  // namespace

#ifdef SCRIVET_POOL_POISONS
namespace {
TEST(SmallObjectPoolDeathTest, AReleasedBlockIsPoisoned)
{
    // In this style the child process runs the test binary afresh instead of going on from a fork,
    // which suits a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // volatile keeps the compiler from dropping the write to the released block, which has no
    // visible effect otherwise.
    auto* p = static_cast<volatile char*>(SmallObjectPool::Allocate(64));
    p[10] = 1;
    SmallObjectPool::Release(const_cast<char*>(p), 64);
    EXPECT_DEATH(p[10] = 2, "use-after-poison");
    // The second release happens in the death test's child process, so this process still has the
    // block free once and the next Allocate returns it.
    EXPECT_DEATH(SmallObjectPool::Release(const_cast<char*>(p), 64), "use-after-poison");
    void* again = SmallObjectPool::Allocate(64);
    EXPECT_EQ(again, const_cast<char*>(p));
    SmallObjectPool::Release(again, 64);
}
}  // namespace
#endif

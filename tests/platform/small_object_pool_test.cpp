/*
 * Holds 5,000 blocks of one size at a time, fills them and gives them back, for sizes on both
 * sides of 16 and 256.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "platform/small_object_pool.h"

namespace {
TEST(SmallObjectPool, BlocksAreDistinctWritableAndReused)
{
    for (std::size_t size : {1u, 16u, 17u, 128u, 256u, 257u, 4096u}) {
        std::vector<void*> blocks;
        std::set<void*> seen;
        for (int i = 0; i < 5000; ++i) {
            void* p = SmallObjectPool::Allocate(size);
            std::memset(p, 0xAB, size);
            EXPECT_TRUE(seen.insert(p).second) << "size " << size;
            blocks.push_back(p);
        }
        void* last = blocks.back();
        SmallObjectPool::Release(last, size);
        // Both branches leave the last entry of blocks held again, so the loop below releases each
        // block once, with the size it was taken with.
        if (size <= SmallObjectPool::LargestPooled)
            EXPECT_EQ(SmallObjectPool::Allocate(size), last) << "a freed block is the next one handed out";
        else
            blocks.back() = SmallObjectPool::Allocate(size);
        for (void* p : blocks) SmallObjectPool::Release(p, size);
    }
}
}  // namespace

/*
 * Checks that a chunk allocator hands out aligned chunks that neither repeat nor overlap, and that
 * it keeps just one region once all chunks are back. stamp writes a pattern built from a tag and
 * intact reads it back, so the two must sample the same words. The first test churns chunks
 * through shuffled returns; the second counts regions and then gives back pointers that must be
 * ignored.
 */
#include "engine/core/chunk_source.h"
#include "engine/core/pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

namespace {

using eng::detail::ChunkSource;
using eng::detail::k_chunk_bytes;

// Fills a chunk with a pattern of its own, so a chunk handed out twice or overlapping another
// shows up as a broken pattern.
void stamp(void* chunk, std::uint32_t tag) {
    // Samples words 512 apart, which is 2 KiB, plus the last word, which holds the inverted tag.
    // With tag 5, word 512 holds 517.
    auto* words = static_cast<std::uint32_t*>(chunk);
    for (std::size_t i = 0; i < k_chunk_bytes / sizeof(std::uint32_t); i += 512) words[i] = tag + static_cast<std::uint32_t>(i);
    words[k_chunk_bytes / sizeof(std::uint32_t) - 1] = ~tag;
}

bool intact(const void* chunk, std::uint32_t tag) {
    const auto* words = static_cast<const std::uint32_t*>(chunk);
    for (std::size_t i = 0; i < k_chunk_bytes / sizeof(std::uint32_t); i += 512) {
        if (words[i] != tag + static_cast<std::uint32_t>(i)) return false;
    }
    return words[k_chunk_bytes / sizeof(std::uint32_t) - 1] == ~tag;
}

TEST(ChunkSourceTest, ChunksOutAreDistinctAlignedAndKeepTheirBytesAcrossReuse) {
    ChunkSource source;
    struct Out {
        void* chunk;
        std::uint32_t tag;
    };
    std::vector<Out> out;
    std::uint32_t next_tag = 1;
    // A failed ASSERT in here leaves only the lambda, not the test.
    const auto take = [&](std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            void* c = source.take();
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(c) % eng::detail::k_chunk_align, 0u);
            stamp(c, next_tag);
            out.push_back({c, next_tag++});
        }
    };
    // More than three regions' worth, then half given back in a shuffled order and taken again.
    take(200);
    std::mt19937 rng(7);
    std::shuffle(out.begin(), out.end(), rng);
    for (std::size_t i = 0; i < 100; ++i) source.give(out[i].chunk);
    out.erase(out.begin(), out.begin() + 100);
    // 100 chunks went back, so 130 need at least 30 beyond those; 230 are then out.
    take(130);
    std::set<std::uintptr_t> starts;
    for (const Out& o : out) {
        EXPECT_TRUE(intact(o.chunk, o.tag)) << "chunk " << o.tag << " was overwritten";
        starts.insert(reinterpret_cast<std::uintptr_t>(o.chunk));
    }
    ASSERT_EQ(starts.size(), out.size()) << "a chunk was handed out twice";
    // The set is sorted, so comparing neighbours is enough to rule out an overlap between any
    // pair.
    for (auto it = starts.begin(); std::next(it) != starts.end(); ++it) {
        EXPECT_GE(*std::next(it) - *it, k_chunk_bytes) << "two chunks overlap";
    }
}

TEST(ChunkSourceTest, OneEmptyRegionIsKeptAndTheOthersGoBack) {
    ChunkSource source;
    const std::size_t per_region = ChunkSource::k_region / k_chunk_bytes;
    std::vector<void*> out;
    for (std::size_t i = 0; i < 3 * per_region; ++i) out.push_back(source.take());
    EXPECT_EQ(source.region_count(), 3u);
    for (void* c : out) source.give(c);
    EXPECT_EQ(source.region_count(), 1u);
    // A chunk given twice, or one the source never handed out, changes nothing.
    void* c = source.take();
    source.give(c);
    source.give(c);
    int outside = 0;
    source.give(&outside);
    std::set<void*> again;
    // Had the second give listed the chunk twice, a repeat would leave this set smaller than
    // per_region.
    for (std::size_t i = 0; i < per_region; ++i) again.insert(source.take());
    EXPECT_EQ(again.size(), per_region);
    EXPECT_EQ(source.region_count(), 1u);
}

}  // namespace

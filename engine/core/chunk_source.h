#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace eng::detail {

// Chunks of k_chunk_bytes (pool.h) cut from regions of 2 MiB aligned to their size, which the
// system may back with one huge page each. The region used last is drawn on first, so a world's
// chunks stay close together. A region whose chunks all came back is kept for the next user while
// it is the only empty one; any other empty region goes back to the system. Thread-safe.
class ChunkSource {
public:
    static constexpr std::size_t k_region = 2 * 1024 * 1024;

    ChunkSource() = default;
    ~ChunkSource();  // returns every region, chunks still out included
    ChunkSource(const ChunkSource&) = delete;
    ChunkSource& operator=(const ChunkSource&) = delete;

    void* take();
    // A chunk this source did not hand out is ignored.
    void give(void* chunk) noexcept;
    std::size_t region_count() const;

private:
    struct Region {
        std::uintptr_t base;
        std::uint64_t free;  // bit i: chunk i is free
    };
    std::size_t map_region();
    // The region of that base, or where one of that base would go.
    std::vector<Region>::iterator place_of(std::uintptr_t base);

    mutable std::mutex m_mutex;
    std::vector<Region> m_regions;  // by base address
    std::size_t m_hint = 0;
};

}  // namespace eng::detail

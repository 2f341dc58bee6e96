/*
 * Supplies the pools with fixed-size chunks, cut from large mapped regions that are aligned to
 * their own size. Each region keeps a 64-bit mask with a set bit per free chunk, and the region
 * list stays sorted by base address so that a returned chunk's region is found by binary search.
 * take() and give() hold the mutex while they use place_of() and map_region(), which do not lock
 * themselves. With checked pools, take_chunk() and give_chunk() go to the heap instead.
 */
#include "engine/core/pool.h"

#include "engine/core/chunk_source.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <mutex>

namespace eng::detail {
namespace {

constexpr std::size_t k_region = ChunkSource::k_region;
constexpr std::size_t k_per_region = k_region / k_chunk_bytes;
static_assert(k_per_region == 64, "a region's free chunks are one 64-bit mask");
constexpr std::uint64_t k_all_free = ~std::uint64_t{0};

// Never destroyed: a world may go away during the process's own shutdown.
ChunkSource& source() {
    static ChunkSource* const s = new ChunkSource;
    return *s;
}

}  // namespace

ChunkSource::~ChunkSource() {
    for (const Region& r : m_regions) ::munmap(reinterpret_cast<void*>(r.base), k_region);
}

void* ChunkSource::take() {
    std::lock_guard lock(m_mutex);
    // The hint is the region served last. Once it is full or out of range, the scan picks the
    // lowest-addressed region with a free chunk, and a new one is mapped only if there is none.
    if (m_hint >= m_regions.size() || m_regions[m_hint].free == 0) {
        m_hint = m_regions.size();
        for (std::size_t i = 0; i < m_regions.size(); ++i) {
            if (m_regions[i].free != 0) {
                m_hint = i;
                break;
            }
        }
        if (m_hint == m_regions.size()) m_hint = map_region();
    }
    Region& r = m_regions[m_hint];
    const int i = std::countr_zero(r.free);
    // Clears the lowest set bit, the one just found: a mask ending in 1100 gives i = 2 and becomes
    // 1000.
    r.free &= r.free - 1;
    return reinterpret_cast<void*>(r.base + static_cast<std::size_t>(i) * k_chunk_bytes);
}

void ChunkSource::give(void* chunk) noexcept {
    std::lock_guard lock(m_mutex);
    const auto address = reinterpret_cast<std::uintptr_t>(chunk);
    // Region alignment makes this mask yield the base. A chunk 0x18000 bytes past it is then
    // number 3, as chunks are 0x8000 bytes.
    const std::uintptr_t base = address & ~(std::uintptr_t{k_region} - 1);
    const auto it = place_of(base);
    if (it == m_regions.end() || it->base != base || (address - base) % k_chunk_bytes != 0) return;
    const std::uint64_t bit = std::uint64_t{1} << ((address - base) / k_chunk_bytes);
    if ((it->free & bit) != 0) return;  // given twice
    it->free |= bit;
    if (it->free != k_all_free) return;
    // The count includes the region just emptied, so one wholly free region stays mapped for the
    // next take().
    const auto empty = std::count_if(m_regions.begin(), m_regions.end(),
                                     [](const Region& r) { return r.free == k_all_free; });
    if (empty < 2) return;
    ::munmap(reinterpret_cast<void*>(it->base), k_region);
    m_regions.erase(it);
    // Erasing shifts the later indices, so the old hint could name a different region.
    m_hint = 0;
}

std::size_t ChunkSource::region_count() const {
    std::lock_guard lock(m_mutex);
    return m_regions.size();
}

std::vector<ChunkSource::Region>::iterator ChunkSource::place_of(std::uintptr_t base) {
    return std::lower_bound(m_regions.begin(), m_regions.end(), base,
                            [](const Region& r, std::uintptr_t b) { return r.base < b; });
}

std::size_t ChunkSource::map_region() {
    // Twice the size always contains one aligned region. With 2 MiB regions and a start at 3 MiB,
    // base is 4 MiB, and the ends at 3-4 and 6-7 MiB are unmapped.
    void* raw = ::mmap(nullptr, 2 * k_region, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t base = (start + k_region - 1) & ~(std::uintptr_t{k_region} - 1);
    if (base > start) ::munmap(raw, base - start);
    const std::uintptr_t end = start + 2 * k_region;
    if (end > base + k_region) ::munmap(reinterpret_cast<void*>(base + k_region), end - (base + k_region));
#ifdef MADV_HUGEPAGE
    ::madvise(reinterpret_cast<void*>(base), k_region, MADV_HUGEPAGE);  // a hint; refused is fine
#endif
    const auto at = place_of(base);
    const auto placed = m_regions.insert(at, Region{base, k_all_free});
    return static_cast<std::size_t>(placed - m_regions.begin());
}

void* take_chunk() {
    // Under AddressSanitizer each chunk is its own heap block, so the checker sees it.
    if constexpr (k_pools_checked) return ::operator new(k_chunk_bytes, std::align_val_t{k_chunk_align});
    return source().take();
}

void give_chunk(void* chunk) noexcept {
    if (chunk == nullptr) return;
    if constexpr (k_pools_checked) {
        ::operator delete(chunk, std::align_val_t{k_chunk_align});
        return;
    }
    source().give(chunk);
}

}  // namespace eng::detail

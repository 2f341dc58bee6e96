#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENG_POOLS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENG_POOLS_CHECKED 1
#endif
#endif
#ifdef ENG_POOLS_CHECKED
#include <sanitizer/asan_interface.h>
#endif

namespace eng::detail {

// Under AddressSanitizer the pools hand out no freed memory again, so a use after free is
// reported as it is with the plain allocator instead of reading a later record.
#ifdef ENG_POOLS_CHECKED
inline constexpr bool k_pools_checked = true;
#else
inline constexpr bool k_pools_checked = false;
#endif

// The pools' memory comes in chunks of this size from one process-wide ChunkSource
// (chunk_source.h), whose large regions the system may back with huge pages: a large world's
// records then sit on few pages, so walking them does not miss the address cache every few
// records. Under AddressSanitizer each chunk is a heap block of its own.
inline constexpr std::size_t k_chunk_bytes = 32 * 1024;
inline constexpr std::size_t k_chunk_align = 64;  // a cache line
void* take_chunk();
void give_chunk(void* chunk) noexcept;

// Records of one type in chunks: taking and giving one back is a few pointer moves, a freed cell is
// reused by the next record, and the chunks go together when the slab does (with the destructors of
// the records still held). Pointers stay valid until the record is destroyed.
template <class T>
class Slab {
public:
    Slab() = default;
    Slab(const Slab&) = delete;
    Slab& operator=(const Slab&) = delete;
    ~Slab() {
        clear();
        for (Cell* chunk : m_chunks) give_chunk(chunk);
    }

    template <class... Args>
    T* make(Args&&... args) {
        Cell* c = take();
        T* t;
        try {
            t = ::new (static_cast<void*>(c->bytes)) T(std::forward<Args>(args)...);
        } catch (...) {
            give_back(c);
            throw;
        }
        c->live = true;
        return t;
    }

    void destroy(T* t) {
        Cell* c = cell_of(t);
        c->live = false;
        t->~T();
        give_back(c);
    }

    // Destroys every record still held, in the order of the cells; the memory stays for reuse.
    void clear() {
        for (Cell* chunk : m_chunks) {
            for (std::size_t i = 0; i < k_cells; ++i) {
                Cell& c = chunk[i];
                if (c.live) destroy(reinterpret_cast<T*>(c.bytes));
            }
        }
    }

private:
    struct Cell {
        alignas(T) unsigned char bytes[sizeof(T)];
        Cell* next_free = nullptr;
        bool live = false;
    };
    static constexpr std::size_t k_cells = k_chunk_bytes / sizeof(Cell);
    static_assert(k_cells > 0 && alignof(Cell) <= k_chunk_align, "a slab record must fit a chunk");

    static Cell* cell_of(T* t) { return reinterpret_cast<Cell*>(reinterpret_cast<unsigned char*>(t) - offsetof(Cell, bytes)); }

    Cell* take() {
        if (m_free != nullptr) return std::exchange(m_free, m_free->next_free);
        if (m_chunks.empty() || m_bumped == k_cells) {
            m_chunks.reserve(m_chunks.size() + 1);
            void* memory = take_chunk();
            Cell* cells = static_cast<Cell*>(memory);
            for (std::size_t i = 0; i < k_cells; ++i) ::new (static_cast<void*>(cells + i)) Cell;
            m_chunks.push_back(cells);
            m_bumped = 0;
        }
        return &m_chunks.back()[m_bumped++];
    }
    void give_back(Cell* c) {
#ifdef ENG_POOLS_CHECKED
        ASAN_POISON_MEMORY_REGION(c->bytes, sizeof(c->bytes));
#else
        c->next_free = m_free;
        m_free = c;
#endif
    }

    std::vector<Cell*> m_chunks;  // each k_cells cells, from take_chunk
    std::size_t m_bumped = 0;  // cells of the last chunk handed out so far
    Cell* m_free = nullptr;
};

// Memory for a world's objects and components and their small lists, by size class: blocks of one
// class are cut from shared chunks and reused through a free list, so destroying many objects costs
// a pointer push each instead of the allocator's bookkeeping, and the chunks go back together when
// the pool goes. Sizes above k_max_block, and stricter alignments, come from operator new.
class BlockPool {
public:
    static constexpr std::size_t k_granule = alignof(std::max_align_t);
    static constexpr std::size_t k_max_block = 512;

    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool() = default;

    static constexpr bool pooled(std::size_t size, std::size_t align = k_granule) {
        return !k_pools_checked && size != 0 && size <= k_max_block && align <= k_granule;
    }

    void* allocate(std::size_t size, std::size_t align = k_granule) {
        if (!pooled(size, align)) return align <= k_granule ? ::operator new(size) : ::operator new(size, std::align_val_t{align});
        Class& k = m_classes[class_of(size)];
        if (k.free != nullptr) return std::exchange(k.free, k.free->next);
        const std::size_t block = (class_of(size) + 1) * k_granule;
        if (k.left < block) {
            m_chunks.reserve(m_chunks.size() + 1);
            m_chunks.push_back(Chunk(static_cast<std::byte*>(take_chunk())));
            k.bump = m_chunks.back().get();
            k.left = k_chunk;
        }
        void* out = k.bump;
        k.bump += block;
        k.left -= block;
        return out;
    }

    void deallocate(void* p, std::size_t size, std::size_t align = k_granule) noexcept {
        if (p == nullptr) return;
        if (!pooled(size, align)) {
            if (align <= k_granule) {
                ::operator delete(p);
            } else {
                ::operator delete(p, std::align_val_t{align});
            }
            return;
        }
        Class& k = m_classes[class_of(size)];
        k.free = ::new (p) FreeBlock{k.free};
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Class {
        FreeBlock* free = nullptr;
        std::byte* bump = nullptr;
        std::size_t left = 0;
    };
    // Chunks start on a cache line, so a block whose size is a multiple of one spans no extra line.
    static constexpr std::size_t k_chunk = k_chunk_bytes;
    struct FreeChunk {
        void operator()(std::byte* chunk) const noexcept { give_chunk(chunk); }
    };
    using Chunk = std::unique_ptr<std::byte[], FreeChunk>;
    static constexpr std::size_t class_of(std::size_t size) { return (size - 1) / k_granule; }

    Class m_classes[k_max_block / k_granule];
    std::vector<Chunk> m_chunks;
};

// A standard allocator drawing on a BlockPool; the pool must outlive the container.
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    explicit PoolAllocator(BlockPool& pool) noexcept : m_pool(&pool) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) noexcept : m_pool(other.pool()) {}  // NOLINT: rebinding

    T* allocate(std::size_t n) { return static_cast<T*>(m_pool->allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { m_pool->deallocate(p, n * sizeof(T), alignof(T)); }

    BlockPool* pool() const noexcept { return m_pool; }
    template <class U>
    friend bool operator==(const PoolAllocator& a, const PoolAllocator<U>& b) noexcept {
        return a.pool() == b.pool();
    }

private:
    BlockPool* m_pool;
};

}  // namespace eng::detail

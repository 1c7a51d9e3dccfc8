#pragma once
// Memory for the nodes of a loaded table's maps: handed out in order from blocks of 64 KB and
// given back all at once with the arena. A table of thousands of rows then costs a few block
// allocations instead of one heap allocation per row; blocks that size come from the heap's
// reused memory rather than fresh pages. Not thread-safe: one loader fills it, then it is only
// read.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <vector>

class TableArena : public std::pmr::memory_resource {
public:
    static constexpr size_t kBlockSize = 64 * 1024;

    TableArena() = default;
    TableArena(const TableArena&) = delete;
    TableArena& operator=(const TableArena&) = delete;

private:
    void* do_allocate(size_t bytes, size_t align) override {
        size_t pad = padFor(align);
        if (!m_at || pad + bytes > m_left) {
            const size_t size = std::max(kBlockSize, bytes + align);
            m_blocks.push_back(std::make_unique_for_overwrite<unsigned char[]>(size));
            m_at = m_blocks.back().get();
            m_left = size;
            pad = padFor(align);
        }
        void* p = m_at + pad;
        m_at += pad + bytes;
        m_left -= pad + bytes;
        return p;
    }
    // Everything is given back with the arena.
    void do_deallocate(void*, size_t, size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    size_t padFor(size_t align) const {
        const size_t misaligned = reinterpret_cast<uintptr_t>(m_at) % align;
        return misaligned ? align - misaligned : 0;
    }

    std::vector<std::unique_ptr<unsigned char[]>> m_blocks;
    unsigned char* m_at = nullptr;
    size_t m_left = 0;
};

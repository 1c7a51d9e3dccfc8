/*
 * Adding sets one bit and querying tests it; a tag out of range trips the assert, or without
 * asserts is ignored and reads as absent.
 */
#pragma once
// A small set of tags 0..MaxTag kept as bits.

#include <cassert>
#include <cstdint>
#include <type_traits>

template <int MaxTag>
class TTag {
    static_assert(MaxTag >= 0 && MaxTag < 64, "tags must fit one word");

public:
    void AddTag(int _tag) {
        assert(_tag >= 0 && _tag <= MaxTag && "_tag <= MaxTag");
        if (_tag < 0 || _tag > MaxTag) return;
        // The cast widens the shift: with MaxTag 40, a plain int 1 could not reach bit 40.
        m_bits |= Bits(1) << _tag;
    }
    bool QueryTag(int _tag) const {
        assert(_tag >= 0 && _tag <= MaxTag && "_tag <= MaxTag");
        if (_tag < 0 || _tag > MaxTag) return false;
        return (m_bits >> _tag) & 1u;
    }

private:
    using Bits = std::conditional_t<(MaxTag < 16), uint16_t, uint64_t>;
    Bits m_bits = 0;
};

/*
 * Serialises a SceneSpec as a length-prefixed name, the walk grid and two optional blocks, with
 * integers as four little-endian bytes and grid cells as single bytes.
 */
#include "support/SceneFileWriter.h"

#include <cstdint>

namespace testsupport {

namespace {
void putInt(std::string& out, int v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}
}  // namespace

std::string writeSceneFile(const SceneSpec& spec) {
    std::string out;
    putInt(out, static_cast<int>(spec.sceneName.size()));
    out += spec.sceneName;
    const int h = static_cast<int>(spec.rows.size());
    // The first row sets the width for the whole grid, so no row may be shorter; without rows the
    // grid is 0 by 0.
    const int w = h ? static_cast<int>(spec.rows[0].size()) : 0;
    putInt(out, w);
    putInt(out, h);
    // Cells go out column by column, each from the top: rows "#." and "~." give 1, 2, 0, 0.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const char c = spec.rows[y][x];
            out.push_back(static_cast<char>(c == '#' ? 1 : c == '~' ? 2 : 0));
        }
    }
    // Switching a block off leaves out its count too, whereas an enabled empty block still writes
    // a zero count.
    if (spec.withObjectBlock) {
        putInt(out, static_cast<int>(spec.objects.size()));
        for (const auto& o : spec.objects) {
            putInt(out, o.kind);
            putInt(out, o.dataId);
            putInt(out, o.x);
            putInt(out, o.yFromTop);
            putInt(out, static_cast<int>(o.params.size()));
            for (int p : o.params) putInt(out, p);
        }
    }
    if (spec.withStationBlock) {
        putInt(out, static_cast<int>(spec.stations.size()));
        for (const auto& s : spec.stations) {
            putInt(out, s.id);
            putInt(out, s.x);
            putInt(out, s.yFromTop);
            putInt(out, static_cast<int>(s.reach.size()));
            for (int r : s.reach) putInt(out, r);
        }
    }
    return out;
}

}  // namespace testsupport

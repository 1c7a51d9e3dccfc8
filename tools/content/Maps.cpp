// Maps: the scene file "Map/Map<n>.scn", the background tiles "Map/<res>/<i>_<j>.wen" and the
// overview picture "Minimap/<minimap>.wen", all from one readable source (see docs/content.md).
#include <cstdint>
#include <map>

#include "Commands.h"
#include "support/ImageWriter.h"
#include "support/SceneFileWriter.h"

namespace content {

namespace {

constexpr int kCell = 32;
constexpr int kTile = 256;
// 256 / 32 gives 8 cells a side, the unit in which cmdMap() requires both sides of a map to be
// divisible.
constexpr int kCellsPerTile = kTile / kCell;
constexpr int kMinimapCell = 8;  // a quarter of a 32-pixel cell
// Bounds the memory of the overview picture, which is built in one piece: 512 cells give 4096
// pixels a side, and at 4 bytes a pixel that is 64 MiB.
constexpr int kMaxCells = 512;

// The name becomes part of an output path, so slashes and dots are refused along with the empty
// name; "../x" cannot lead out of the output root.
bool plainName(const std::string& s) {
    return !s.empty() &&
           s.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") ==
               std::string::npos;
}

struct Ground {
    char walk = '.';  // '.' open, '#' blocked, '~' transparent (open, the figure drawn dimmed)
    uint8_t r = 0, g = 0, b = 0;
};

// Names for the kinds used most plainly in a source; readObject() also takes a bare number. The 8
// of "transport" is tested there by value, so the two must change together.
const std::map<std::string, int> kKinds = {{"npc", 2},        {"monster", 3}, {"transport", 8},
                                           {"collection", 9}, {"pile", 10},   {"sceneObject", 16}};

// Hashes a position with wrapping unsigned arithmetic. There is no state and no random source, so
// the same map gives the same pixels on each build and in whatever order the tiles are drawn.
uint32_t noise(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Clamps instead of letting the cast wrap: 250 + 8 gives 255, where a bare cast would give 2 and
// put a dark speck into a bright area.
uint8_t shade(int v, int delta) {
    v += delta;
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// One pixel of the ground picture at world pixel (px, py), y from the top.
void groundPixel(const std::vector<std::string>& rows, const std::map<char, Ground>& legend, int px, int py,
                 uint8_t* out) {
    // The pixel must lie inside the map and its letter in the legend, which cmdMap() checks before
    // it draws. Pixel 70 is in cell 2 at offset 6.
    const int cx = px / kCell, cy = py / kCell;
    const Ground& g = legend.at(rows[static_cast<size_t>(cy)][static_cast<size_t>(cx)]);
    const int lx = px % kCell, ly = py % kCell;
    // Dividing by 4 gives each block of 4 x 4 pixels one value. The remainder is 0 to 16, so the
    // brightness moves by -8 to 8. World coordinates go in, not tile ones, so the grain runs on
    // across tile borders.
    int d = static_cast<int>(noise(static_cast<uint32_t>(px / 4), static_cast<uint32_t>(py / 4), 7) % 17) - 8;
    // Each blocked cell shows two courses of stone, 16 pixels high. The upright joint is at lx 0
    // in the upper course and at lx 16 in the lower, since 16 + 16 is divisible by 32, which
    // staggers the stones like a wall.
    if (g.walk == '#') {
        // Blocks of stone with dark joints.
        const bool joint = ly % 16 == 0 || (lx + (ly / 16) * 16) % 32 == 0;
        if (joint) d -= 50;
    } else if (lx == 0 || ly == 0) {
        d -= 6;  // a faint grid so movement is visible
    }
    out[0] = shade(g.r, d);
    out[1] = shade(g.g, d);
    out[2] = shade(g.b, d);
    out[3] = 255;
}

// Fills `legend` and returns false after the first mistake, which has then been reported. A key is
// measured in bytes, so a letter that takes several bytes in UTF-8 is refused; a map row is
// likewise read one byte per cell.
bool readLegend(const Source& src, const Json::Value& j, std::map<char, Ground>& legend) {
    if (!j.isObject()) return src.fail(j, "\"legend\" must be an object of one-letter keys");
    for (const auto& key : j.getMemberNames()) {
        const Json::Value& e = j[key];
        if (key.size() != 1) return src.fail(e, "legend key \"" + key + "\" must be one letter");
        Ground g;
        std::string walk;
        uint32_t c = 0;
        if (!src.getString(e, "walk", walk) || !src.getColor(e, "color", c)) return false;
        if (walk == "open") {
            g.walk = '.';
        } else if (walk == "blocked") {
            g.walk = '#';
        } else if (walk == "transparent") {
            g.walk = '~';
        } else {
            return src.fail(e["walk"], "\"walk\" must be \"open\", \"blocked\" or \"transparent\"");
        }
        // Red is in the top byte and the lowest byte is not used: 0x80604000 gives 0x80, 0x60 and
        // 0x40.
        g.r = static_cast<uint8_t>(c >> 24);
        g.g = static_cast<uint8_t>(c >> 16);
        g.b = static_cast<uint8_t>(c >> 8);
        legend[key[0]] = g;
    }
    return true;
}

// Needs at least one row, rows of equal length and a legend entry for each letter, so cmdMap()
// calls it only after those checks.
bool readObject(const Source& src, const Json::Value& j, const std::vector<std::string>& rows,
                const std::map<char, Ground>& legend, testsupport::SceneObjectSpec& o) {
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    if (!j.isObject()) return src.fail(j, "an object must be an object");
    const Json::Value& kind = j["kind"];
    if (kind.isString()) {
        auto it = kKinds.find(kind.asString());
        if (it == kKinds.end()) return src.fail(kind, "unknown object kind \"" + kind.asString() + "\"");
        o.kind = it->second;
    } else if (!src.getInt(j, "kind", o.kind)) {
        return false;
    }
    int x = 0, y = 0;
    if (!src.getInt(j, "id", o.dataId) || !src.getInt(j, "x", x) || !src.getInt(j, "y", y)) return false;
    // Has to come before the lookup below, where a negative x or y would turn into a huge index.
    if (x < 0 || y < 0 || x >= w || y >= h)
        return src.fail(j, "cell (" + std::to_string(x) + "," + std::to_string(y) + ") is outside the map");
    if (legend.at(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]).walk == '#')
        return src.fail(j, "cell (" + std::to_string(x) + "," + std::to_string(y) + ") is blocked");
    // Objects stand in the middle of their cell; the file keeps pixels, y from the top.
    o.x = x * kCell + kCell / 2;
    o.yFromTop = y * kCell + kCell / 2;
    // A transport's first four parameters are its target map, the target point in pixels and a
    // level that may be left out and is then 0. A target of map 5, cell (2,4) gives 5, 80, 144, 0.
    if (o.kind == 8) {
        int to = 0, tx = 0, ty = 0, level = 0;
        if (!src.getInt(j, "to", to) || !src.getInt(j, "toX", tx) || !src.getInt(j, "toY", ty) ||
            !src.getInt(j, "level", level, false))
            return false;
        o.params = {to, tx * kCell + kCell / 2, ty * kCell + kCell / 2, level};
    }
    // Comes after the transport's own four values, so extra ones are appended and do not move
    // them. A source without "params" gives a null value here and the loop does nothing.
    for (const auto& p : j["params"]) {
        if (!p.isIntegral()) return src.fail(p, "a parameter must be an integer");
        o.params.push_back(p.asInt());
    }
    return true;
}

}  // namespace

// Each source is checked in full before its first file is written, so a mistake leaves no
// half-written map. Sources earlier in the list have been written by then.
int cmdMap(const Args& a) {
    Outputs outputs(a.out);
    for (const auto& path : a.sources) {
        Source src;
        if (!src.load(path)) return 1;
        const Json::Value& root = src.root();
        int id = 0;
        std::string res, minimap;
        testsupport::SceneSpec spec;
        if (!src.getInt(root, "id", id) || !src.getString(root, "res", res) ||
            !src.getString(root, "minimap", minimap) ||
            !src.getString(root, "sceneName", spec.sceneName, false))
            return 1;
        for (const auto* name : {&res, &minimap}) {
            if (!plainName(*name)) {
                // Comparing addresses tells which of the two names is being checked, so the
                // message points at the right key.
                src.fail(root[name == &res ? "res" : "minimap"],
                         "\"" + *name + "\" must be a plain file name");
                return 1;
            }
        }
        if (id <= 0) {
            src.fail(root["id"], "a map id is a positive number");
            return 1;
        }
        // Read before the rows, because each of their letters is looked up in it.
        std::map<char, Ground> legend;
        if (!readLegend(src, root["legend"], legend)) return 1;
        const Json::Value& jrows = root["rows"];
        if (!jrows.isArray() || jrows.empty()) {
            src.fail(root, "\"rows\" must be a list of texts, the top row first");
            return 1;
        }
        std::vector<std::string> rows;
        for (const auto& r : jrows) {
            if (!r.isString()) {
                src.fail(r, "a row must be a text");
                return 1;
            }
            const std::string row = r.asString();
            // The width of the first row is used for the whole map, so a shorter row would be read
            // past its end.
            if (!rows.empty() && row.size() != rows[0].size()) {
                src.fail(r, "row of " + std::to_string(row.size()) + " cells; the first row has " +
                                std::to_string(rows[0].size()));
                return 1;
            }
            for (char c : row)
                if (!legend.count(c)) {
                    src.fail(r, std::string("letter '") + c + "' is not in the legend");
                    return 1;
                }
            rows.push_back(row);
        }
        const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
        if (w > kMaxCells || h > kMaxCells) {
            src.fail(jrows, "a map has at most " + std::to_string(kMaxCells) + " cells a side");
            return 1;
        }
        // Tiles are written whole, so a side of 20 cells, 4 over two tiles, is refused rather than
        // cut or padded.
        if (w % kCellsPerTile || h % kCellsPerTile) {
            src.fail(jrows, "the map must be a whole number of 8 x 8 cell tiles (it is " + std::to_string(w) +
                                " x " + std::to_string(h) + ")");
            return 1;
        }
        // The scene file gets only the walk marks '.', '#' and '~'. Two letters that differ just
        // in colour become the same there and are told apart only in the pictures.
        for (const auto& row : rows) {
            std::string walk;
            for (char c : row) walk.push_back(legend[c].walk);
            spec.rows.push_back(walk);
        }
        for (const auto& jo : root["objects"]) {
            testsupport::SceneObjectSpec o;
            if (!readObject(src, jo, rows, legend, o)) return 1;
            spec.objects.push_back(o);
        }
        if (!outputs.write("Map/Map" + std::to_string(id) + ".scn", testsupport::writeSceneFile(spec)))
            return 1;

        // One buffer serves all tiles, as each tile overwrites every pixel of it.
        std::vector<uint8_t> pixels(static_cast<size_t>(kTile) * kTile * 4);
        for (int i = 0; i < w / kCellsPerTile; ++i) {
            for (int j = 0; j < h / kCellsPerTile; ++j) {
                for (int y = 0; y < kTile; ++y)
                    for (int x = 0; x < kTile; ++x)
                        groundPixel(rows, legend, i * kTile + x, j * kTile + y,
                                    &pixels[(static_cast<size_t>(y) * kTile + x) * 4]);
                // The column comes first, then the row counted from the top: "1_0" shows world
                // pixels 256 to 511 across and 0 to 255 down.
                const std::string name =
                    "Map/" + res + "/" + std::to_string(i) + "_" + std::to_string(j) + ".wen";
                if (!outputs.write(name, testsupport::encodeJpeg(kTile, kTile, pixels, 85))) return 1;
            }
        }
        const int mw = w * kMinimapCell, mh = h * kMinimapCell;
        std::vector<uint8_t> mini(static_cast<size_t>(mw) * mh * 4);
        // Takes every fourth world pixel each way instead of averaging. Since the grain is
        // constant over 4 x 4 pixels, each sample stands for exactly one grain block.
        for (int y = 0; y < mh; ++y)
            for (int x = 0; x < mw; ++x)
                groundPixel(rows, legend, x * kCell / kMinimapCell, y * kCell / kMinimapCell,
                            &mini[(static_cast<size_t>(y) * mw + x) * 4]);
        if (!outputs.write("Minimap/" + minimap + ".wen", testsupport::encodeJpeg(mw, mh, mini, 85)))
            return 1;
    }
    // Written last, once all sources have passed; each failure above returns 1 before reaching it.
    return outputs.writeStamp(a.stamp) ? 0 : 1;
}

}  // namespace content

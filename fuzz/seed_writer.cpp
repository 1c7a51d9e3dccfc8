// Writes the seed corpus of every fuzz target, fuzz/corpus/<target>/, with the writers the
// tests and the sample content use, so that each target starts from files its readers take:
//
//   build-fuzz/fuzz/fuzz_write_seeds fuzz/corpus
//
// Each seed starts with the selector byte its target reads first, where it reads one. The
// files are small and kept in the repository; run this again when a format changes.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "TableWriter.h"
#include "protocol/player.h"
#include "support/FontWriter.h"
#include "support/ImageWriter.h"
#include "support/PlistWriter.h"
#include "support/RecordSamples.h"
#include "support/SceneFileWriter.h"
#include "support/SoundWriter.h"
#include "support/SpriteWriter.h"
#include "support/UpdateFixtures.h"

namespace {

namespace fs = std::filesystem;
using namespace testsupport;

std::string g_root;
int g_written = 0;

bool put(const std::string& target, const std::string& name, const std::string& bytes) {
    const fs::path dir = fs::path(g_root) / target;
    std::error_code error;
    fs::create_directories(dir, error);
    FILE* f = std::fopen((dir / name).c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ++g_written;
    return std::fclose(f) == 0 && ok;
}

std::string with(char selector, const std::string& bytes) {
    return std::string(1, selector) + bytes;
}

std::vector<uint8_t> checker(int w, int h) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t v = ((x + y) & 1) ? 255 : 30;
            rgba.insert(rgba.end(), {v, static_cast<uint8_t>(255 - v), 90, 200});
        }
    return rgba;
}

BSpriteDesc smallSprite() {
    BSpriteDesc d;
    BModule image;
    image.w = 8;
    image.h = 8;
    BModule marker;
    marker.type = 5;
    d.modules = {image, marker};
    BFrame frame;
    frame.fmodules = {{0, 1, 2, 0}, {1, 3, 4, 0}};
    frame.box = {0, 0, 8, 8};
    frame.rects = {{0, 0, 4, 4}};
    d.frames = {frame, frame};
    d.anims = {BAnim{{{0, 2, 0, 0, 0}, {1, 1, 1, -1, 1}}}};
    return d;
}

bool fonts() {
    const FontSpec font = gridFont("AVbc1", 6, 8, 7, 10);
    return put("fonts", "fnt", with(0, encodeFnt(font))) &&
           put("fonts", "sprite-font", with(1, writeBSprite(smallSprite())));
}

bool sprite() {
    BSpriteDesc plain = smallSprite();
    plain.flags = 0;
    // Both frames claim 65,535 modules (16-bit counts) of a table of four, marker included,
    // and the animation runs over them: every walk must end at the table's end, and fast.
    BSpriteDesc claims = smallSprite();
    claims.flags |= 0x800;
    for (BFrame& f : claims.frames) f.claimedModules = 65535;
    return put("sprite", "sprite16", writeBSprite(smallSprite())) &&
           put("sprite", "sprite8", writeBSprite(plain)) &&
           put("sprite", "claims-modules", writeBSprite(claims));
}

bool particle() {
    const std::map<std::string, double> numbers = {
        {"maxParticles", 20},         {"duration", -1},       {"emitterType", 0}, {"particleLifespan", 1.5},
        {"startParticleSize", 8},     {"speed", 30},          {"angle", 90},      {"angleVariance", 20},
        {"startColorRed", 1},         {"startColorAlpha", 1}, {"gravityy", -10},  {"blendFuncSource", 770},
        {"blendFuncDestination", 771}};
    const std::string png = encodePng(4, 4, checker(4, 4));
    return put("particle", "gzip-png",
               encodeParticlePlist(numbers,
                                   {{"textureFileName", "spark.png"},
                                    {"textureImageData", encodeEmbeddedPicture(png, PictureWrap::Gzip)}})) &&
           put("particle", "zlib-png",
               encodeParticlePlist(numbers,
                                   {{"textureImageData", encodeEmbeddedPicture(png, PictureWrap::Zlib)}})) &&
           put("particle", "plain",
               encodeParticlePlist({{"maxParticles", 3}}, {{"textureFileName", "a.png"}}));
}

bool scene() {
    SceneSpec s;
    s.rows = {"......", ".##~..", "....#.", "~~...."};
    s.objects = {{1, 3, 2, 1, {4, 5}}, {2, 7, 4, 3, {}}};
    s.stations = {{1, 1, 1, {2}}, {2, 4, 2, {1}}};
    SceneSpec bare;
    bare.rows = {".#", ".."};
    bare.withObjectBlock = false;
    bare.withStationBlock = false;
    return put("scene", "scene", writeSceneFile(s)) && put("scene", "bare", writeSceneFile(bare));
}

bool sound() {
    return put("sound", "mono", toneSpd(440, 0.05, 0.5)) &&
           put("sound", "stereo", toneSpd(220, 0.05, 0.3, 2, 11025));
}

bool tables() {
    namespace tw = tablewriter;
    tw::Group group{"item",
                    {{"item",
                      {"id", "name", "level"},
                      {{1001, std::string("Sword"), 3}, {1002, std::string("Shield"), 5}}},
                     {"drop", {"id", "item"}, {{1, 1001}}}}};
    std::string str, bin;
    if (!tw::encodeGroup(group, str, bin)) return false;
    const std::string length = {static_cast<char>(str.size() & 0xFF), static_cast<char>(str.size() >> 8)};
    std::string pool;
    if (!tw::encodeTextPool({"Notice", "%d of %s", "T3"}, pool)) return false;
    return put("tables", "group", with(0, length + str + bin)) &&
           put("tables", "strings", with(1, tw::encodeDataStringPool({"Sword", "Shield", ""}))) &&
           put("tables", "texts", with(2, pool));
}

bool updateFiles() {
    const std::vector<PackFile> files = {{"UI/", "a.ui", "layout", ""},
                                         {"Data/", "t.bin", std::string(40, 't'), ""}};
    VersionFile version;
    PackageEntry patch;
    patch.from = "1.0";
    patch.to = "1.1";
    patch.url = "http://127.0.0.1:1/p.zip";
    patch.size = 10;
    version.patches = {patch};
    LocalVersion local;
    local.versionUrl = "http://127.0.0.1:1/version.xml";
    return put("update_files", "package", with(0, writePackage(files))) &&
           put("update_files", "base-package", with(4, writePackage(files))) &&
           put("update_files", "file-map", with(1, writeFileMap(files))) &&
           put("update_files", "version", with(2, version.toXml())) &&
           put("update_files", "local-version", with(3, local.toXml()));
}

bool poolText() {
    return put("pool_text", "format", with(0, "%d %s %.1f %lld %c %s %u %%")) &&
           put("pool_text", "gbk", with(1, "\xc4\xe3\xba\xc3 abc")) &&
           put("pool_text", "utf8", with(2, "\xe4\xbd\xa0\xe5\xa5\xbd")) &&
           put("pool_text", "sex", with(3, "a {he}[she] b [x{y}z]")) &&
           put("pool_text", "name", with(4, "Wanderer"));
}

// The messages to the client, as the record samples fill them: for fuzz_net one per file in
// its dispatch mode, and for fuzz_world runs of up to 64 [u16 id][u16 length][body], once with
// the samples' values, once with every field at its type's minimum and once with every field
// at its maximum and every list three long. The largest runs leave out the character list and
// the choice's result: each sends the client back to the lobby, and entering the world again
// takes longer than the rest of the run (the other two fills play them).
bool messages() {
    enum class Fill { Samples, Minimum, Maximum };
    const auto leavesTheWorld = [](int id) { return id == 856 || id == 858; };
    bool ok = true;
    const auto& all = samples::allRecords();
    for (const Fill fill : {Fill::Samples, Fill::Minimum, Fill::Maximum}) {
        std::string run;
        int inRun = 0, runs = 0, single = 0;
        const std::string stem = fill == Fill::Minimum   ? "min-run-"
                                 : fill == Fill::Maximum ? "max-run-"
                                                         : "run-";
        for (const auto& r : all) {
            if (!r.id || r.direction == samples::Direction::ToServer) continue;
            if (fill == Fill::Maximum && leavesTheWorld(r.id)) continue;
            const std::string body = fill == Fill::Minimum   ? r.minimum()
                                     : fill == Fill::Maximum ? r.maximum()
                                                             : r.run().bytes;
            if (body.size() > 0xFFFF) continue;
            const char id[2] = {static_cast<char>(r.id & 0xFF), static_cast<char>(r.id >> 8)};
            const char length[2] = {static_cast<char>(body.size() & 0xFF),
                                    static_cast<char>(body.size() >> 8)};
            // fuzz_net: one message in every tenth file is enough to start every dispatcher from.
            if (fill == Fill::Samples && single++ % 10 == 0)
                ok = put("net", "msg-" + std::to_string(r.id), with(1, std::string(id, 2) + body)) && ok;
            run += std::string(id, 2) + std::string(length, 2) + body;
            if (++inRun == 64) {
                ok = put("world", stem + std::to_string(runs++), run) && ok;
                run.clear();
                inRun = 0;
            }
        }
        if (!run.empty()) ok = put("world", stem + std::to_string(runs), run) && ok;
    }
    return ok;
}

// A message as the dispatch takes it: [u16 id][body].
template <class R>
std::string message(const R& record) {
    std::vector<char> buf(65536);
    pk::Writer w(buf.data(), buf.data() + buf.size());
    if (!write(w, record) || w.failed()) return {};
    const char id[2] = {static_cast<char>(R::kId & 0xFF), static_cast<char>(R::kId >> 8)};
    return std::string(id, 2) + std::string(buf.data(), static_cast<size_t>(w.written()));
}

std::string u16(size_t n) {
    const char b[2] = {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF)};
    return std::string(b, 2);
}

// Inputs that once ran a server number past the int range: two mining reports whose gains
// pass it (fuzz_net, held and replayed: [u16 length][message]...), and a hero whose rename
// count stands at the limit taking one more rename (fuzz_world: [u16 id][u16 length][body]...).
bool overflows() {
    pk::GS2U_UpdateMineInfo mine;
    mine.state = 1;
    mine.mineCount = 1;
    mine.exp = 2000000000;
    const std::string report = message(mine);
    pk::PlayerBaseInfo base;
    base.playerId = 1;
    base.name = "Fuzz";
    base.renameCount = std::numeric_limits<int32_t>::max();
    pk::GS2U_UseRenameItemAck rename;
    rename.result = 1;
    std::string run;
    for (const std::string& m : {message(base), message(rename), message(rename)})
        run += m.substr(0, 2) + u16(m.size() - 2) + m.substr(2);
    return !report.empty() &&
           put("net", "mine-exp-sum", with(2, u16(report.size()) + report + u16(report.size()) + report)) &&
           put("world", "rename-count-limit", run);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_write_seeds CORPUS_FOLDER\n");
        return 2;
    }
    g_root = argv[1];
    const bool ok = fonts() && sprite() && particle() && scene() && sound() && tables() && updateFiles() &&
                    poolText() && messages() && overflows();
    std::printf("%d seeds written under %s\n", g_written, g_root.c_str());
    return ok ? 0 : 1;
}

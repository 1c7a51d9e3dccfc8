// imagegen: draws the content's pictures, image packs and bitmap fonts from a JSON description.
//
//   imagegen SOURCE.json OUT_DIR [--fonts DIR] [--depfile FILE --stamp FILE]
//
// Kinds of source (the "kind" member):
//   "pictures": {"pictures": [{"file": "Origin/wen/health.wen", "width": W, "height": H, "draw": [...]}]}
//               single pictures; ".png" is written as PNG, any other name as a CCZ-wrapped PVR.
//   "pack":     {"file": "ImageCenter/Update", "width": 512, "include": ["shared.json"],
//                "frames": [{"name": "box.png", "width": 64, "height": 64, "nine": [l, t, r, b], "draw":
//                [...]}]}
//               one atlas "<file>.pvr.ccz" with its frame table "<file>.bui"; a frame with "nine"
//               also gets the nine-patch file "UI/<name without its last three characters>txt".
//   "frames":   {"frames": [...]} only, for "include" from packs.
//   "font":     {"file": "Font/ms_font.fnt", "atlas": "ms_font.png", "face": "DejaVuSans.ttf", "size": 20,
//                "ranges": [[32, 126]], "chars": "extra characters", "padding": 1}
//   "fonts":    {"atlas": "Font/BattleFont.pvr.ccz", "padding": 1, "width": 512, "fonts": [{"file":
//                "Font/1.fnt", "face", "size", "ranges", "chars"}, ...]}
//               several descriptors whose glyphs share one atlas (the battle fonts' one texture).
// Shapes of a "draw" list: {"shape": "rect", x, y, w, h, "radius", "color", "to", "dir": "v"|"h",
// "border", "borderColor"}, {"shape": "circle", cx, cy, r, ...}, {"shape": "polygon", "points": [[x, y],
// ...], "color"}, {"shape": "text", x, y, "text", "size", "color", "face", "align": "left"|"center"|"right",
// "outline", "outlineColor"} (x is the left edge, the centre or the right edge; y the top of the line).
// A mistake stops with "<file>:<line>: <message>" and status 1.

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Canvas.h"
#include "JsonSource.h"
#include "support/FontWriter.h"
#include "support/ImageWriter.h"
#include "support/PackWriter.h"

namespace fs = std::filesystem;
using imagegen::Canvas;
using imagegen::Rgba;

namespace {

using Source = jsonsource::Document;

// Raised for the first mistake; main prints it.
struct Failure {
    std::string where;
    std::string message;
};

// One object serves one run: run() loads the source, picks the routine for its kind, and that
// routine validates, draws and writes as it goes. The bool methods return false on the first
// mistake with m_error already filled in, so callers just pass the false upwards and add no
// message of their own.
class Build {
public:
    Build(std::string outDir, std::string fontDir) : m_out(std::move(outDir)), m_fonts(std::move(fontDir)) {}

    bool run(const std::string& path);
    const std::string& error() const { return m_error; }
    const std::set<std::string>& inputs() const { return m_inputs; }

private:
    bool load(const std::string& path, Source& src);
    bool fail(const Source& src, const Json::Value& at, const std::string& message);

    // The lookup helpers share one contract: a missing member yields the fallback or, when
    // required, a failure placed at the enclosing object, since there is no value whose position
    // could be reported. A member that is present with the wrong type fails at its own position,
    // even when it is optional.
    bool number(const Source& src, const Json::Value& obj, const char* key, float& out, bool required,
                float fallback = 0.f);
    bool integer(const Source& src, const Json::Value& obj, const char* key, int& out, bool required,
                 int fallback = 0, int min = 0, int max = 1 << 20);
    bool color(const Source& src, const Json::Value& obj, const char* key, Rgba& out, bool required,
               const char* fallback = "#ffffff");
    bool string(const Source& src, const Json::Value& obj, const char* key, std::string& out, bool required);
    bool checkKeys(const Source& src, const Json::Value& obj, std::initializer_list<const char*> keys);

    bool draw(const Source& src, const Json::Value& list, Canvas& canvas);
    bool shape(const Source& src, const Json::Value& s, Canvas& canvas);
    bool pictures(const Source& src);
    bool pack(const Source& src);
    bool frames(const Source& src, const Json::Value& list,
                std::vector<std::pair<const Json::Value*, const Source*>>& out);
    // A glyph's descriptor entry together with its bitmap. The bitmap must survive until
    // writeFonts() has settled the size of the atlas, because the glyphs can be pasted only after
    // that.
    struct FontGlyph {
        testsupport::FontGlyph g;
        std::unique_ptr<Canvas> c;
    };
    bool fontGlyphs(const Source& src, const Json::Value& obj, int padding, testsupport::FontSpec& spec,
                    std::vector<FontGlyph>& glyphs);
    bool writeFonts(const Source& src, const std::string& atlasPath, int width,
                    std::vector<std::pair<std::string, testsupport::FontSpec>>& specs,
                    std::vector<std::vector<FontGlyph>>& glyphs);
    bool font(const Source& src);
    bool fontSet(const Source& src);

    bool safeName(const Source& src, const Json::Value& at, const std::string& name);
    bool write(const Source& src, const Json::Value& at, const std::string& rel, const std::string& bytes);

    std::string m_out;
    imagegen::Fonts m_fonts;
    // The first message recorded wins, see fail(). Source loading writes here directly.
    std::string m_error;
    // Every path handed to load(), the main source as well as included files; main() turns it into
    // the dependency list. Being a set, it lists a file once even if a pack includes it twice.
    std::set<std::string> m_inputs;
    // Owns the included documents for the life of the build. pack() holds raw pointers to these
    // documents and to JSON values inside them, so they have to stay at fixed addresses while this
    // vector grows; that is why they sit behind unique_ptr.
    std::vector<std::unique_ptr<Source>> m_included;
};

bool Build::load(const std::string& path, Source& src) {
    // Recorded before the file is read, so the set does not depend on whether loading succeeds.
    m_inputs.insert(path);
    if (!src.load(path, m_error)) return false;
    // The root must be an object because the code that follows looks members up in it by name.
    if (!src.root().isObject()) return fail(src, src.root(), "the source is not a JSON object");
    return true;
}

bool Build::fail(const Source& src, const Json::Value& at, const std::string& message) {
    // Keeps an earlier message, so a failure reported deeper down is not replaced by a more
    // general one on the way out. Code that really wants to replace the message has to assign
    // m_error itself, as pack() does.
    if (m_error.empty()) m_error = src.where(at, message);
    return false;
}

// Rejects members outside the given list, so that a misspelt optional member such as "raduis" is
// an error and does not silently become the fallback. A new member must therefore be added to the
// list of its object as well as read.
bool Build::checkKeys(const Source& src, const Json::Value& obj, std::initializer_list<const char*> keys) {
    for (const std::string& name : obj.getMemberNames()) {
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return name == k; }))
            return fail(src, obj[name], "unknown member \"" + name + "\"");
    }
    return true;
}

bool Build::number(const Source& src, const Json::Value& obj, const char* key, float& out, bool required,
                   float fallback) {
    if (!obj.isMember(key)) {
        if (required) return fail(src, obj, std::string("missing \"") + key + "\"");
        out = fallback;
        return true;
    }
    const Json::Value& v = obj[key];
    if (!v.isNumeric()) return fail(src, v, std::string("\"") + key + "\" must be a number");
    out = v.asFloat();
    return true;
}

bool Build::integer(const Source& src, const Json::Value& obj, const char* key, int& out, bool required,
                    int fallback, int min, int max) {
    if (!obj.isMember(key)) {
        if (required) return fail(src, obj, std::string("missing \"") + key + "\"");
        out = fallback;
        return true;
    }
    const Json::Value& v = obj[key];
    if (!v.isInt()) return fail(src, v, std::string("\"") + key + "\" must be an integer");
    out = v.asInt();
    // The range applies to values from the source; a fallback returns earlier and is not checked,
    // so callers have to pass one that suits them. Both ends are inclusive: with 4..400, the sizes
    // 4 and 400 pass and 3 and 401 fail.
    if (out < min || out > max)
        return fail(
            src, v,
            std::string("\"") + key + "\" must lie in " + std::to_string(min) + ".." + std::to_string(max));
    return true;
}

bool Build::string(const Source& src, const Json::Value& obj, const char* key, std::string& out,
                   bool required) {
    if (!obj.isMember(key)) {
        if (required) return fail(src, obj, std::string("missing \"") + key + "\"");
        // A missing optional string comes back empty, which callers treat as "use the default". An
        // explicit "" in the source therefore means the same as leaving the member out.
        out.clear();
        return true;
    }
    const Json::Value& v = obj[key];
    if (!v.isString()) return fail(src, v, std::string("\"") + key + "\" must be a string");
    out = v.asString();
    return true;
}

bool Build::color(const Source& src, const Json::Value& obj, const char* key, Rgba& out, bool required,
                  const char* fallback) {
    std::string text;
    if (!string(src, obj, key, text, required)) return false;
    // The fallback goes through parseColor() like any other text, so it has to be written in one
    // of the accepted forms.
    if (text.empty()) text = fallback;
    if (!imagegen::parseColor(text, out))
        return fail(src, obj.isMember(key) ? obj[key] : obj,
                    "bad colour \"" + text + "\" (#rgb, #rrggbb or #rrggbbaa)");
    return true;
}

bool Build::safeName(const Source& src, const Json::Value& at, const std::string& name) {
    // Names are joined to the output folder, so they have to be relative with forward slashes. The
    // ".." test is a plain substring search: "../a.png" is refused, and so is "a..b.png".
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos ||
        name.find('\\') != std::string::npos)
        return fail(src, at, "bad output name \"" + name + "\" (relative, without \"..\")");
    return true;
}

bool Build::write(const Source& src, const Json::Value& at, const std::string& rel,
                  const std::string& bytes) {
    const fs::path path = fs::path(m_out) / rel;
    std::error_code ec;
    // The error code is not examined here: if the folder could not be made, opening the file below
    // fails and that is what gets reported. An existing folder is no error.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return fail(src, at, "cannot write " + path.string());
    return true;
}

bool Build::shape(const Source& src, const Json::Value& s, Canvas& canvas) {
    if (!s.isObject()) return fail(src, s, "a shape is an object");
    std::string kind;
    if (!string(src, s, "shape", kind, true)) return false;
    Rgba from, to, borderColor;
    float border = 0;
    // The presence of "to" switches the gradient on, not its value. Without it `to` still receives
    // the white fallback, but the flag keeps it from being used as a fade.
    const bool gradient = s.isMember("to");
    // Rectangles and circles share these members, so they are read once here. Polygons and text
    // read their own colour further down, after their key check.
    if (kind == "rect" || kind == "circle") {
        if (!color(src, s, "color", from, false) || !color(src, s, "to", to, false) ||
            !color(src, s, "borderColor", borderColor, false, "#000000") ||
            !number(src, s, "border", border, false))
            return false;
    }
    if (kind == "rect") {
        if (!checkKeys(
                src, s,
                {"shape", "x", "y", "w", "h", "radius", "color", "to", "dir", "border", "borderColor"}))
            return false;
        float x, y, w, h, r;
        std::string dir;
        // The order matters: x and y are read before w and h, whose fallbacks use them. On a
        // canvas 200 wide, a rectangle with x = 20 and no "w" becomes 180 wide, reaching the right
        // edge; with neither x nor w it spans the whole width.
        if (!number(src, s, "x", x, false) || !number(src, s, "y", y, false) ||
            !number(src, s, "w", w, false, static_cast<float>(canvas.width()) - x) ||
            !number(src, s, "h", h, false, static_cast<float>(canvas.height()) - y) ||
            !number(src, s, "radius", r, false) || !string(src, s, "dir", dir, false))
            return false;
        if (!dir.empty() && dir != "v" && dir != "h") return fail(src, s["dir"], "\"dir\" is \"v\" or \"h\"");
        // This also catches a fallback size that came out at zero or below, for example x = 200 on
        // a canvas 200 wide with no "w".
        if (w <= 0 || h <= 0) return fail(src, s, "a rectangle needs a positive size");
        // Anything but "h" counts as vertical, so a missing "dir" fades from top to bottom.
        canvas.roundRect(x, y, w, h, r, from, to, gradient, dir != "h", border, borderColor);
        return true;
    }
    if (kind == "circle") {
        if (!checkKeys(src, s, {"shape", "cx", "cy", "r", "color", "to", "border", "borderColor"}))
            return false;
        float cx, cy, r;
        if (!number(src, s, "cx", cx, true) || !number(src, s, "cy", cy, true) ||
            !number(src, s, "r", r, true))
            return false;
        if (r <= 0) return fail(src, s["r"], "a circle needs a positive radius");
        canvas.circle(cx, cy, r, from, to, gradient, border, borderColor);
        return true;
    }
    if (kind == "polygon") {
        if (!checkKeys(src, s, {"shape", "points", "color"}) || !color(src, s, "color", from, false))
            return false;
        const Json::Value& pts = s["points"];
        // A missing "points" reads as null, which is not an array, so it ends in this same
        // message.
        if (!pts.isArray() || pts.size() < 3)
            return fail(src, s, "\"points\" must list at least three [x, y] pairs");
        std::vector<std::pair<float, float>> points;
        for (const Json::Value& p : pts) {
            if (!p.isArray() || p.size() != 2 || !p[0].isNumeric() || !p[1].isNumeric())
                return fail(src, p, "a point is [x, y]");
            points.emplace_back(p[0].asFloat(), p[1].asFloat());
        }
        canvas.polygon(points, from);
        return true;
    }
    if (kind == "text") {
        if (!checkKeys(
                src, s,
                {"shape", "x", "y", "text", "size", "color", "face", "align", "outline", "outlineColor"}))
            return false;
        float x, y;
        int size, outline;
        std::string text, face, align;
        Rgba outlineColor;
        if (!number(src, s, "x", x, true) || !number(src, s, "y", y, true) ||
            !string(src, s, "text", text, true) || !integer(src, s, "size", size, false, 24, 4, 400) ||
            !color(src, s, "color", from, false) || !string(src, s, "face", face, false) ||
            !string(src, s, "align", align, false) || !integer(src, s, "outline", outline, false, 0, 0, 8) ||
            !color(src, s, "outlineColor", outlineColor, false, "#000000"))
            return false;
        // The file name is resolved by m_fonts against the font folder given on the command line.
        if (face.empty()) face = "DejaVuSans-Bold.ttf";
        std::string why;
        void* f = m_fonts.face(face, why);
        if (!f) return fail(src, s.isMember("face") ? s["face"] : s, why);
        // Alignment shifts x to the left edge that drawing needs. With text 50 pixels wide and x =
        // 100, "left" starts at 100, "center" at 75 and "right" at 50. The outline is not part of
        // the measured width, so adding one does not move the text.
        const float width = m_fonts.measure(f, size, text);
        if (align == "center")
            x -= width / 2;
        else if (align == "right")
            x -= width;
        else if (!align.empty() && align != "left")
            return fail(src, s["align"], "\"align\" is \"left\", \"center\" or \"right\"");
        int ascender, lineHeight;
        m_fonts.metrics(f, size, ascender, lineHeight);
        // The source gives the top of the line while Fonts::draw() wants the baseline, hence the
        // ascender: y = 10 with an ascender of 19 puts the baseline at 29.
        const float base = y + static_cast<float>(ascender);
        // The outline is the same text stamped at every offset in a square around the final place,
        // leaving out the centre: 8 copies for a width of 1, 24 for 2 and 288 for the maximum of
        // 8. It has to come before the text itself, which is then painted over the middle.
        for (int dy = -outline; dy <= outline && outline > 0; ++dy)
            for (int dx = -outline; dx <= outline; ++dx)
                if (dx || dy) m_fonts.draw(canvas, f, size, text, x + dx, base + dy, outlineColor);
        m_fonts.draw(canvas, f, size, text, x, base, from);
        return true;
    }
    return fail(src, s["shape"], "unknown shape \"" + kind + "\" (rect, circle, polygon, text)");
}

bool Build::draw(const Source& src, const Json::Value& list, Canvas& canvas) {
    // A missing "draw" is allowed and leaves the canvas as it was created.
    if (list.isNull()) return true;
    if (!list.isArray()) return fail(src, list, "\"draw\" must be a list of shapes");
    // Shapes are painted in list order, so later ones lie over earlier ones.
    for (const Json::Value& s : list)
        if (!shape(src, s, canvas)) return false;
    return true;
}

// Textures carry premultiplied colours (and say so in their header), so that translucent
// pixels blend as drawn and filtering never bleeds the colour of transparent ones.
std::string textureBytes(const Canvas& c) {
    std::vector<uint8_t> px = c.pixels();
    // Scales red, green and blue by alpha with rounding and leaves the alpha byte alone. For
    // example 200 at alpha 128 gives (25600 + 127) / 255 = 100; at alpha 255 a value stays as it
    // is and at alpha 0 it becomes 0. It works on a copy, so the canvas keeps straight alpha.
    for (size_t i = 0; i + 3 < px.size(); i += 4)
        for (int k = 0; k < 3; ++k) px[i + k] = static_cast<uint8_t>((px[i + k] * px[i + 3] + 127) / 255);
    return testsupport::encodePvrCcz(c.width(), c.height(), px, true);
}

std::string pictureBytes(const std::string& name, const Canvas& c) {
    // The comparison is case-sensitive and needs at least one character before the extension:
    // "a.png" becomes a PNG, while "a.PNG" and a bare ".png" become textures. PNG gets the
    // straight-alpha pixels, unlike the texture branch.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
        return testsupport::encodePng(c.width(), c.height(), c.pixels());
    return textureBytes(c);
}

bool Build::pictures(const Source& src) {
    if (!checkKeys(src, src.root(), {"kind", "pictures"})) return false;
    const Json::Value& list = src.root()["pictures"];
    if (!list.isArray()) return fail(src, src.root(), "\"pictures\" must be a list");
    // Pictures are handled one at a time, each written before the next is looked at, so just one
    // canvas is held in memory and a mistake stops the run at that picture.
    for (const Json::Value& p : list) {
        if (!p.isObject()) return fail(src, p, "a picture is an object");
        if (!checkKeys(src, p, {"file", "width", "height", "draw"})) return false;
        std::string file;
        int w, h;
        if (!string(src, p, "file", file, true) || !safeName(src, p["file"], file) ||
            !integer(src, p, "width", w, true, 0, 1, 4096) || !integer(src, p, "height", h, true, 0, 1, 4096))
            return false;
        Canvas canvas(w, h);
        if (!draw(src, p["draw"], canvas) || !write(src, p, file, pictureBytes(file, canvas))) return false;
    }
    return true;
}

// Collects frames without drawing them. The list stores the address of each JSON value and of its
// document, so `src` must outlive `out`; the document is kept along so that a later mistake is
// reported in the file the frame came from.
bool Build::frames(const Source& src, const Json::Value& list,
                   std::vector<std::pair<const Json::Value*, const Source*>>& out) {
    if (list.isNull()) return true;
    if (!list.isArray()) return fail(src, list, "\"frames\" must be a list");
    for (const Json::Value& f : list) {
        if (!f.isObject()) return fail(src, f, "a frame is an object");
        out.emplace_back(&f, &src);
    }
    return true;
}

bool Build::pack(const Source& src) {
    if (!checkKeys(src, src.root(), {"kind", "file", "width", "include", "frames"})) return false;
    std::string file;
    int atlasWidth;
    if (!string(src, src.root(), "file", file, true) || !safeName(src, src.root()["file"], file) ||
        !integer(src, src.root(), "width", atlasWidth, false, 512, 16, 4096))
        return false;
    std::vector<std::pair<const Json::Value*, const Source*>> list;
    const Json::Value& includes = src.root()["include"];
    if (!includes.isNull() && !includes.isArray())
        return fail(src, includes, "\"include\" must be a list of files");
    for (const Json::Value& inc : includes) {
        if (!inc.isString()) return fail(src, inc, "\"include\" lists file names");
        auto other = std::make_unique<Source>();
        // Include paths are relative to the folder of the including source, not to the working
        // directory.
        const std::string path = (fs::path(src.path()).parent_path() / inc.asString()).string();
        if (!load(path, *other)) {
            // If the included file could not be read, the message would point into that file. It
            // is replaced by one at the "include" entry that names it, assigned directly because
            // fail() would keep the existing text. Other mistakes inside the included file keep
            // their own position. The match depends on the wording of the loader's message.
            if (m_error.find(":1: cannot read") != std::string::npos)
                m_error = src.where(inc, "cannot read included " + path);
            return false;
        }
        if (other->root()["kind"].asString() != "frames")
            return fail(*other, other->root(), "an included file has kind \"frames\"");
        // "include" is not among the allowed members, so includes do not nest.
        if (!checkKeys(*other, other->root(), {"kind", "frames"})) return false;
        // Ownership moves to the build before the frames are collected, because `list` points into
        // this document long after the loop variable is gone.
        m_included.push_back(std::move(other));
        if (!frames(*m_included.back(), m_included.back()->root()["frames"], list)) return false;
    }
    // The pack's own frames follow those of its includes, and the frame table below keeps that
    // order.
    if (!frames(src, src.root()["frames"], list)) return false;
    if (list.empty()) return fail(src, src.root(), "a pack needs at least one frame");

    // A frame drawn on its own canvas first; x and y are filled in by the shelf step, once the
    // sizes of all frames are known.
    struct Placed {
        std::string name;
        int w, h, x = 0, y = 0;
        std::unique_ptr<Canvas> canvas;
    };
    std::vector<Placed> placed;
    std::set<std::string> keys;
    for (auto& [f, fsrc] : list) {
        const Json::Value& fr = *f;
        if (!checkKeys(*fsrc, fr, {"name", "width", "height", "nine", "draw"})) return false;
        Placed p;
        // The width limit is the atlas width, not a fixed number: the shelf step relies on every
        // frame fitting on an empty shelf.
        if (!string(*fsrc, fr, "name", p.name, true) ||
            !integer(*fsrc, fr, "width", p.w, true, 0, 1, atlasWidth) ||
            !integer(*fsrc, fr, "height", p.h, true, 0, 1, 4096))
            return false;
        // Frames are found by the name's base name cut at its first dot.
        std::string key = p.name.substr(p.name.rfind('/') == std::string::npos ? 0 : p.name.rfind('/') + 1);
        const std::string fullKey = key;
        // "ui/box.png" has the key "box", and so has "other/box.big.png". The folder and
        // everything from the first dot on are ignored, so these two could not be told apart and
        // the second is refused below.
        key = key.substr(0, key.find('.'));
        // The length check also guards the nine-patch name, which cuts three characters off
        // `fullKey`; with at least four, something is left of it.
        if (key.empty() || fullKey.size() < 4)
            return fail(*fsrc, fr["name"], "a frame name looks like \"name.png\"");
        if (!keys.insert(key).second) return fail(*fsrc, fr["name"], "a second frame named \"" + key + "\"");
        p.canvas = std::make_unique<Canvas>(p.w, p.h);
        if (!draw(*fsrc, fr["draw"], *p.canvas)) return false;
        if (fr.isMember("nine")) {
            const Json::Value& n = fr["nine"];
            if (!n.isArray() || n.size() != 4)
                return fail(*fsrc, n, "\"nine\" is [left, top, right, bottom]");
            int v[4];
            for (Json::ArrayIndex i = 0; i < 4; ++i) {
                if (!n[i].isInt()) return fail(*fsrc, n[i], "\"nine\" holds integers");
                v[i] = n[i].asInt();
            }
            // The numbers are edge coordinates of the stretchable centre, not margin widths. For a
            // 64 by 64 frame with borders of 20 they are [20, 20, 44, 44]; [20, 20, 20, 20] is
            // refused because left must be less than right.
            if (v[0] < 0 || v[1] < 0 || v[0] >= v[2] || v[1] >= v[3] || v[2] > p.w || v[3] > p.h)
                return fail(*fsrc, n,
                            "\"nine\" must be a centre inside the frame (left < right <= width, top < bottom "
                            "<= height)");
            char text[64];
            std::snprintf(text, sizeof text, "%d,%d,%d,%d", v[0], v[1], v[2], v[3]);
            // The dot stays and the last three characters are swapped: "ui/box.png" gives
            // "UI/box.txt". The folder part of the frame name is dropped.
            if (!write(*fsrc, n, "UI/" + fullKey.substr(0, fullKey.size() - 3) + "txt", text)) return false;
        }
        placed.push_back(std::move(p));
    }
    // Shelves from the tallest frame down, 2 pixels apart.
    std::vector<Placed*> order;
    // Pointers are taken after `placed` is complete, since growing the vector would move its
    // elements. Sorting pointers also leaves `placed` in source order for the table.
    for (Placed& p : placed) order.push_back(&p);
    // Stable, so frames of equal height keep their source order and the same source gives the same
    // layout.
    std::stable_sort(order.begin(), order.end(),
                     [](const Placed* a, const Placed* b) { return a->h > b->h; });
    int x = 0, y = 0, shelf = 0;
    for (Placed* p : order) {
        // In an atlas 512 wide, frames of 300x64, 200x50 and 100x40 go like this: the first at x =
        // 0, the second at 302, ending at 502; the third would start at 504 and end at 604, so it
        // opens a new shelf at y = 64 + 2 = 66. The atlas then becomes 66 + 40 = 106 high.
        if (x + p->w > atlasWidth) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        p->x = x;
        p->y = y;
        x += p->w + 2;
        // Frames arrive from tallest to shortest, so the first one on a shelf sets its height.
        shelf = std::max(shelf, p->h);
    }
    // The last shelf adds no gap, and the height is used as it comes out, without rounding up to a
    // power of two.
    const int atlasHeight = y + shelf;
    Canvas atlas(atlasWidth, atlasHeight);
    std::vector<testsupport::BuiFrame> table;
    // Walks `placed`, not `order`, so the table lists frames as the sources do, whatever the
    // packing order was.
    for (const Placed& p : placed) {
        atlas.paste(*p.canvas, p.x, p.y);
        table.push_back(testsupport::buiFrame(p.name, p.x, p.y, p.w, p.h));
    }
    // The table names the image without its folder, as both files are written side by side.
    const std::string image = fs::path(file).filename().string() + ".pvr.ccz";
    return write(src, src.root(), file + ".bui", testsupport::encodeBui(table, 0, image, 0, 0)) &&
           write(src, src.root(), file + ".pvr.ccz", textureBytes(atlas));
}

// The glyphs of one font description (face, size, ranges, chars), each drawn alone in a full line
// box; `spec` gets the font's metrics.
bool Build::fontGlyphs(const Source& src, const Json::Value& obj, int padding, testsupport::FontSpec& spec,
                       std::vector<FontGlyph>& glyphs) {
    std::string face, chars;
    int size;
    if (!string(src, obj, "face", face, true) || !integer(src, obj, "size", size, true, 0, 4, 200) ||
        !string(src, obj, "chars", chars, false))
        return false;
    std::vector<uint32_t> codes;
    const Json::Value& ranges = obj["ranges"];
    if (!ranges.isNull() && !ranges.isArray())
        return fail(src, ranges, "\"ranges\" lists [first, last] pairs");
    for (const Json::Value& r : ranges) {
        if (!r.isArray() || r.size() != 2 || !r[0].isUInt() || !r[1].isUInt() ||
            r[0].asUInt() > r[1].asUInt() || r[1].asUInt() > 0x10FFFF)
            return fail(src, r, "a range is [first, last] with first <= last <= 0x10FFFF");
        // The upper limit checked above keeps the counter far from wrapping, so the inclusive loop
        // ends.
        for (uint32_t c = r[0].asUInt(); c <= r[1].asUInt(); ++c) codes.push_back(c);
    }
    for (uint32_t c : imagegen::utf8ToCodePoints(chars)) codes.push_back(c);
    // Ranges may overlap and "chars" may repeat them. Sorting has to come first because
    // std::unique drops only neighbouring duplicates; afterwards there is one glyph per code
    // point, in ascending order.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    if (codes.empty()) return fail(src, obj, "a font needs \"ranges\" or \"chars\"");

    std::string why;
    void* f = m_fonts.face(face, why);
    if (!f) return fail(src, obj["face"], why);
    int ascender, lineHeight;
    m_fonts.metrics(f, size, ascender, lineHeight);
    spec.face = fs::path(face).stem().string();
    spec.size = size;
    spec.lineHeight = lineHeight;
    // The baseline lies one ascender below the top of the line box, the same distance used to draw
    // the glyphs below.
    spec.base = ascender;
    const Rgba white{1, 1, 1, 1};
    for (uint32_t cp : codes) {
        std::string utf8;
        // Turns the code point back into UTF-8, since Fonts measures and draws strings. U+00E9
        // becomes C3 A9, U+4E2D becomes E4 B8 AD and U+1F600 becomes F0 9F 98 80.
        if (cp < 0x80) {
            utf8 += static_cast<char>(cp);
        } else if (cp < 0x800) {
            utf8 += static_cast<char>(0xC0 | (cp >> 6));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (cp >> 12));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (cp >> 18));
            utf8 += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        }
        // The pen advance rounded to whole pixels, so 9.6 becomes 10. The box adds padding on both
        // sides and is at least 1 wide, which matters for a glyph with no advance and no padding.
        const int advance = static_cast<int>(std::lround(m_fonts.measure(f, size, utf8)));
        // Every glyph gets the full line box: the renderer places glyphs by their offsets.
        const int w = std::max(1, advance + 2 * padding);
        auto c = std::make_unique<Canvas>(w, lineHeight);
        // Drawn in white so that the alpha channel alone carries the shape; writeFonts() reads
        // nothing else from the atlas.
        m_fonts.draw(*c, f, size, utf8, static_cast<float>(padding), static_cast<float>(ascender), white);
        FontGlyph g;
        g.g.id = cp;
        g.g.width = w;
        g.g.height = lineHeight;
        // Undoes the padding: the pen starts `padding` pixels inside the box, so the box begins
        // that far left of the pen position. With an advance of 10 and padding 1 the box is 12
        // wide, its offset is -1 and the next glyph still starts 10 further on.
        g.g.xoffset = -padding;
        g.g.yoffset = 0;
        g.g.xadvance = advance;
        g.c = std::move(c);
        glyphs.push_back(std::move(g));
    }
    return true;
}

// Shelves the glyphs of every font into one atlas `width` wide, writes each descriptor with its
// rectangles in it, then the atlas ("<name>.png" as PNG, any other name as a texture).
bool Build::writeFonts(const Source& src, const std::string& atlasPath, int width,
                       std::vector<std::pair<std::string, testsupport::FontSpec>>& specs,
                       std::vector<std::vector<FontGlyph>>& glyphs) {
    // The position carries on from one font to the next, so a font may begin in the middle of a
    // row.
    int x = 0, y = 0, rowHeight = 0;
    for (size_t i = 0; i < specs.size(); ++i) {
        for (FontGlyph& g : glyphs[i]) {
            // Checked first, so that after a wrap to x = 0 the glyph is certain to fit.
            if (g.g.width > width) return fail(src, src.root(), "a glyph is wider than the atlas");
            // Glyphs lie 1 pixel apart. In an atlas 64 wide, glyphs of width 30 go to x = 0 and
            // 31; a third would start at 62 and end at 92, so it opens a new row. Rows can mix
            // fonts of different line heights, which is why the row takes the largest.
            if (x + g.g.width > width) {
                x = 0;
                y += rowHeight + 1;
                rowHeight = 0;
            }
            g.g.x = x;
            g.g.y = y;
            x += g.g.width + 1;
            rowHeight = std::max(rowHeight, g.g.height);
        }
    }
    const int height = y + rowHeight;
    Canvas atlas(width, height);
    // Pasting waits until here because the canvas needs its final height, known only once every
    // glyph has a place.
    for (auto& list : glyphs)
        for (FontGlyph& g : list) atlas.paste(*g.c, g.g.x, g.g.y);
    std::vector<uint8_t> coverage(static_cast<size_t>(width) * height);
    // Takes the alpha byte of every RGBA pixel, giving one coverage byte per pixel.
    for (size_t i = 0; i < coverage.size(); ++i) coverage[i] = atlas.pixels()[i * 4 + 3];
    const std::string atlasName = fs::path(atlasPath).filename().string();
    // Every descriptor gets the size and file name of the whole shared atlas, and its rectangles
    // are coordinates in that atlas, not in a part belonging to the font.
    for (size_t i = 0; i < specs.size(); ++i) {
        testsupport::FontSpec& spec = specs[i].second;
        spec.atlasFile = atlasName;
        spec.scaleW = width;
        spec.scaleH = height;
        for (FontGlyph& g : glyphs[i]) spec.glyphs.push_back(g.g);
        if (!write(src, src.root(), specs[i].first, testsupport::encodeFnt(spec))) return false;
    }
    std::string atlasBytes;
    if (atlasName.size() > 4 && atlasName.compare(atlasName.size() - 4, 4, ".png") == 0) {
        // The coverage spans the whole atlas, so one descriptor is enough to encode it; the first
        // one serves, and callers make sure that there is one. It is handed over after the
        // descriptors have been written.
        testsupport::FontSpec& spec = specs.front().second;
        spec.coverage = std::move(coverage);
        atlasBytes = testsupport::encodeAtlas(spec);
    } else {
        std::vector<uint8_t> rgba(coverage.size() * 4);
        // Every pixel is white with the coverage as its alpha: coverage 128 gives 255, 255, 255,
        // 128.
        for (size_t i = 0; i < coverage.size(); ++i)
            rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255, rgba[i * 4 + 3] = coverage[i];
        atlasBytes = testsupport::encodePvrCcz(width, height, rgba);
    }
    return write(src, src.root(), atlasPath, atlasBytes);
}

bool Build::font(const Source& src) {
    if (!checkKeys(src, src.root(),
                   {"kind", "file", "atlas", "face", "size", "ranges", "chars", "padding", "width"}))
        return false;
    std::string file, atlasName;
    int padding, width;
    if (!string(src, src.root(), "file", file, true) || !safeName(src, src.root()["file"], file) ||
        !string(src, src.root(), "atlas", atlasName, true) ||
        !safeName(src, src.root()["atlas"], atlasName) ||
        !integer(src, src.root(), "padding", padding, false, 1, 0, 8) ||
        !integer(src, src.root(), "width", width, false, 512, 64, 4096))
        return false;
    // Any slash is refused because the folder is taken from the descriptor: "Font/ms_font.fnt"
    // with the atlas "ms_font.png" writes "Font/ms_font.png".
    if (atlasName.find('/') != std::string::npos)
        return fail(src, src.root()["atlas"], "the atlas lies beside the descriptor");
    // A single font is a set of one, so it shares the packing and writing with fontSet().
    std::vector<std::pair<std::string, testsupport::FontSpec>> specs(1);
    std::vector<std::vector<FontGlyph>> glyphs(1);
    specs[0].first = file;
    if (!fontGlyphs(src, src.root(), padding, specs[0].second, glyphs[0])) return false;
    const std::string dir = fs::path(file).parent_path().string();
    return writeFonts(src, dir.empty() ? atlasName : dir + "/" + atlasName, width, specs, glyphs);
}

bool Build::fontSet(const Source& src) {
    if (!checkKeys(src, src.root(), {"kind", "atlas", "padding", "width", "fonts"})) return false;
    std::string atlasPath;
    int padding, width;
    if (!string(src, src.root(), "atlas", atlasPath, true) ||
        !safeName(src, src.root()["atlas"], atlasPath) ||
        !integer(src, src.root(), "padding", padding, false, 1, 0, 8) ||
        !integer(src, src.root(), "width", width, false, 512, 64, 4096))
        return false;
    const Json::Value& list = src.root()["fonts"];
    if (!list.isArray() || list.empty())
        return fail(src, src.root(), "\"fonts\" lists the fonts of the atlas");
    const fs::path dir = fs::path(atlasPath).parent_path();
    // Sized in advance: entry i of `specs` and entry i of `glyphs` belong to the same font, and
    // writeFonts() walks both by that index.
    std::vector<std::pair<std::string, testsupport::FontSpec>> specs(list.size());
    std::vector<std::vector<FontGlyph>> glyphs(list.size());
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& f = list[i];
        if (!f.isObject()) return fail(src, f, "a font is an object");
        if (!checkKeys(src, f, {"file", "face", "size", "ranges", "chars"})) return false;
        std::string& file = specs[i].first;
        if (!string(src, f, "file", file, true) || !safeName(src, f["file"], file)) return false;
        // The descriptors name their atlas without a folder.
        if (fs::path(file).parent_path() != dir)
            return fail(src, f["file"], "the descriptor lies beside the atlas");
        if (!fontGlyphs(src, f, padding, specs[i].second, glyphs[i])) return false;
    }
    return writeFonts(src, atlasPath, width, specs, glyphs);
}

bool Build::run(const std::string& path) {
    Source src;
    if (!load(path, src)) return false;
    std::string kind;
    if (!string(src, src.root(), "kind", kind, true)) return false;
    if (kind == "pictures") return pictures(src);
    if (kind == "pack") return pack(src);
    if (kind == "font") return font(src);
    if (kind == "fonts") return fontSet(src);
    // Succeeds without drawing anything, so the frames in such a file are checked when a pack
    // includes it.
    if (kind == "frames") return true;  // only included by packs
    return fail(src, src.root()["kind"],
                "unknown kind \"" + kind + "\" (pictures, pack, frames, font, fonts)");
}

}  // namespace

int main(int argc, char** argv) {
    std::string source, out, fonts = "/usr/share/fonts/truetype/dejavu", depfile, stamp;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option is recognised only when a value follows it; otherwise the word is kept among
        // the positional arguments and counts towards the two expected there. Options may stand
        // before, between or after those.
        if ((a == "--fonts" || a == "--depfile" || a == "--stamp") && i + 1 < argc) {
            (a == "--fonts" ? fonts : a == "--depfile" ? depfile : stamp) = argv[++i];
        } else {
            rest.push_back(a);
        }
    }
    if (rest.size() != 2) {
        std::fprintf(stderr,
                     "usage: imagegen SOURCE.json OUT_DIR [--fonts DIR] [--depfile FILE --stamp FILE]\n");
        // Status 2 marks a wrong command line, while 1 below marks a mistake in the source or a
        // failed write.
        return 2;
    }
    source = rest[0];
    out = rest[1];
    Build build(out, fonts);
    if (!build.run(source)) {
        std::fprintf(stderr, "%s\n", build.error().c_str());
        return 1;
    }
    // Reached only after a successful run, so a failed one leaves an older stamp untouched and the
    // build tool tries again.
    if (!stamp.empty()) {
        std::ofstream(stamp, std::ios::trunc) << source << "\n";
        // The stamp is the target of the dependency rule, so a depfile is written only along with
        // one. The rule has the form "stamp: input input" in make syntax and includes the files
        // pulled in by "include", so that editing one of those reruns the tool.
        if (!depfile.empty()) {
            std::ofstream dep(depfile, std::ios::trunc);
            dep << stamp << ":";
            for (const std::string& in : build.inputs()) dep << " " << fs::absolute(in).string();
            dep << "\n";
        }
    }
    return 0;
}

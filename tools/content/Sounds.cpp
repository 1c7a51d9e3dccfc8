// Sounds made in code: every entry of a sounds source becomes one ".spd" file (see
// docs/content.md), its voices of sine notes mixed into one mono track.
#include <algorithm>
#include <set>

#include "Commands.h"
#include "support/SoundWriter.h"

namespace content {

namespace {

// Checks v against lo and hi, both ends included, and stores it in out. On failure the error line
// is printed and out keeps its value, so callers can preset a default and pass the false straight
// on.
bool number(const Source& src, const Json::Value& v, double lo, double hi, const std::string& what,
            double& out) {
    if (!v.isNumeric() || v.asDouble() < lo || v.asDouble() > hi)
        return src.fail(v,
                        what + " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi));
    out = v.asDouble();
    return true;
}

// The size test comes before compare because p.size() - 4 would wrap round on a shorter text. It
// also refuses a bare ".spd", while "a.spd" passes. Two dots in a row are refused anywhere, even
// inside a name such as "a..b.spd".
bool safePath(const std::string& p) {
    return !p.empty() && p[0] != '/' && p.find("..") == std::string::npos && p.size() > 4 &&
           p.compare(p.size() - 4, 4, ".spd") == 0;
}

// One voice: notes [hz, beats] (hz 0 is a rest) or [hz, beats, toHz] (a slide).
bool renderVoice(const Source& src, const Json::Value& voice, double beat, int rate,
                 std::vector<float>& out) {
    double amplitude = 0.3;
    if (voice.isMember("amplitude") && !number(src, voice["amplitude"], 0, 1, "amplitude", amplitude))
        return false;
    const Json::Value& notes = voice["notes"];
    if (!voice.isObject() || !notes.isArray() || notes.empty())
        return src.fail(voice, "a voice is {\"amplitude\": a, \"notes\": [[hz, beats], ...]}");
    testsupport::Pcm pcm;
    // Must be the rate of the mix, since samples are added index by index.
    pcm.rate = rate;
    for (const auto& n : notes) {
        double hz = 0, beats = 0, to = 0;
        if (!n.isArray() || n.size() < 2 || n.size() > 3)
            return src.fail(n, "a note is [hz, beats] or [hz, beats, toHz]");
        if (!number(src, n[0], 0, 10000, "hz", hz) || !number(src, n[1], 0.01, 64, "beats", beats))
            return false;
        // A note of two entries leaves `to` at 0, which the range from 1 keeps apart from a given
        // slide target.
        if (n.size() == 3 && !number(src, n[2], 1, 10000, "toHz", to)) return false;
        // A note's length is its beats times the sound's beat: 2 beats at the default 0.25 give
        // 0.5.
        if (hz == 0)
            pcm.addSilence(beats * beat);
        else
            pcm.addTone(hz, beats * beat, static_cast<float>(amplitude), to, 0.01);
    }
    // The mix grows to the longest voice and never shrinks; past its end a shorter voice adds
    // nothing.
    if (out.size() < pcm.samples.size()) out.resize(pcm.samples.size(), 0.f);
    for (size_t i = 0; i < pcm.samples.size(); ++i) out[i] += pcm.samples[i];
    return true;
}

}  // namespace

// Stops at the first error with 1. Files written before it stay, but the stamp is reached only
// when every sound of every source went through.
int cmdSound(const Args& a) {
    Outputs outputs(a.out);
    for (const auto& path : a.sources) {
        Source src;
        if (!src.load(path)) return 1;
        const Json::Value& list = src.root()["sounds"];
        if (!src.root().isObject() || !list.isArray()) {
            src.fail(src.root(), "expected an object with \"sounds\": [sounds]");
            return 1;
        }
        std::set<std::string> paths;
        for (const auto& s : list) {
            std::string file;
            if (!src.getString(s, "path", file)) return 1;
            if (!safePath(file)) {
                src.fail(s["path"], "\"" + file + "\" is no relative path ending in .spd");
                return 1;
            }
            if (!paths.insert(file).second) {
                src.fail(s["path"], file + " is made twice");
                return 1;
            }
            int rate = 22050;
            double beat = 0.25, quality = 0.0;
            // An absent rate leaves 22050 in place; the range test below then covers given and
            // default values alike.
            if (!src.getInt(s, "rate", rate, false)) return 1;
            if (rate < 8000 || rate > 48000) {
                src.fail(s["rate"], "rate must be from 8000 to 48000");
                return 1;
            }
            if ((s.isMember("beat") && !number(src, s["beat"], 0.01, 4, "beat", beat)) ||
                (s.isMember("quality") && !number(src, s["quality"], -0.1, 1, "quality", quality)))
                return 1;
            const Json::Value& voices = s["voices"];
            if (!voices.isArray() || voices.empty()) {
                src.fail(s, "a sound needs \"voices\": [voices]");
                return 1;
            }
            testsupport::Pcm mix;
            mix.rate = rate;
            for (const auto& v : voices)
                if (!renderVoice(src, v, beat, rate, mix.samples)) return 1;
            // Clamped once, after the last voice, because the sum may pass 1 on the way: 0.8 + 0.5
            // - 0.4 ends at 0.9, but clamping after each voice would give 0.6.
            for (float& x : mix.samples) x = std::clamp(x, -1.f, 1.f);
            const std::string bytes = testsupport::encodeSpd(mix, static_cast<float>(quality));
            if (bytes.empty()) {
                src.fail(s, "the encoder refused " + file);
                return 1;
            }
            if (!outputs.write(file, bytes)) return 1;
        }
    }
    return outputs.writeStamp(a.stamp) ? 0 : 1;
}

}  // namespace content

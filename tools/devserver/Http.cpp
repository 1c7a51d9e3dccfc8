/*
 * Turns received bytes into a complete response string in two steps. parseHttpRequest waits for
 * the whole head and picks out the method, target and range; answerHttp maps the target to a file
 * below the update root and builds status, headers and body. No state is kept between calls: the
 * file is read anew, and wholly into memory, for each request that finds it, even for HEAD or a
 * small range. Every response announces that the connection closes.
 */
#include "Http.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DevLog.h"

namespace devserver {

namespace {

constexpr size_t kMaxHead = 16384;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The URL path decoded; false for anything that could leave the folder.
bool safePath(const std::string& target, std::string& out) {
    // The query and fragment are cut off before decoding, so an encoded "%3F" stays part of the
    // file name.
    std::string path = target.substr(0, target.find_first_of("?#"));
    std::string decoded;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '%') {
            // Both hex digits must be present: "/a%2" is refused, "/%41" gives "/A".
            if (i + 2 >= path.size() || !std::isxdigit(static_cast<unsigned char>(path[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(path[i + 2])))
                return false;
            // Decoding happens once and before the checks below, so "%2e%2e" is caught as ".." and
            // "%2F" counts as a separator.
            decoded.push_back(static_cast<char>(std::stoi(path.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            decoded.push_back(path[i]);
        }
    }
    // The path starts with one '/', which is the folder itself; "//x" would be absolute.
    if (decoded.size() < 2 || decoded[0] != '/' || decoded[1] == '/') return false;
    decoded.erase(0, 1);
    // A zero byte would cut the name short in C file calls, and a backslash separates folders on
    // Windows.
    if (decoded.find('\0') != std::string::npos || decoded.find('\\') != std::string::npos) return false;
    std::istringstream parts(decoded);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    // getline yields no empty part after a final '/', so the loop above lets "a/" through and it
    // is refused here.
    if (decoded.back() == '/') return false;
    out = decoded;
    return true;
}

// One range "bytes=a-b", "bytes=a-" or "bytes=-n" within size; false when unsatisfiable.
bool parseRange(const std::string& value, size_t size, size_t& first, size_t& last) {
    const std::string v = lower(value);
    if (v.rfind("bytes=", 0) != 0) return false;
    const std::string spec = v.substr(6);
    // A list of ranges is refused as a whole.
    if (spec.find(',') != std::string::npos) return false;
    const size_t dash = spec.find('-');
    if (dash == std::string::npos) return false;
    const std::string a = spec.substr(0, dash), b = spec.substr(dash + 1);
    auto digits = [](const std::string& s) {
        // At most 18 digits, which fits 64 bits, so std::stoull cannot throw out of range.
        return !s.empty() && s.size() < 19 && s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (a.empty()) {
        if (!digits(b)) return false;
        const size_t n = std::stoull(b);
        if (n == 0 || size == 0) return false;
        // The last n bytes: for size 1000, "bytes=-200" gives 800 to 999, and "bytes=-5000" gives
        // the whole file.
        first = n >= size ? 0 : size - n;
        last = size - 1;
        return true;
    }
    if (!digits(a) || (!b.empty() && !digits(b))) return false;
    first = std::stoull(a);
    // With size 0 the subtraction wraps round, but the next check then refuses every first. For
    // size 1000, "bytes=900-" and "bytes=900-5000" both end at 999, while "bytes=1000-" fails.
    last = b.empty() ? size - 1 : std::stoull(b);
    if (first >= size || last < first) return false;
    if (last >= size) last = size - 1;
    return true;
}

bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    // Only s is lowered, so tail must be given in lower case; "A.XML" then matches ".xml".
    return s.size() >= t.size() && lower(s.substr(s.size() - t.size())) == t;
}

std::string head(int code, const char* reason, const std::string& extra, size_t length) {
    char line[128];
    std::snprintf(line, sizeof line, "HTTP/1.1 %d %s\r\n", code, reason);
    // Each header line in extra must bring its own "\r\n", since the next header follows directly.
    return std::string(line) + extra + "Content-Length: " + std::to_string(length) +
           "\r\nConnection: close\r\n\r\n";
}

}  // namespace

std::string httpStatus(int code, const char* reason) {
    return head(code, reason, "", 0);
}

std::string fillPlaceholders(std::string text, const Ports& ports) {
    const std::pair<const char*, std::string> subs[] = {{"@HOST@", "127.0.0.1"},
                                                        {"@HTTP_PORT@", std::to_string(ports.http)},
                                                        {"@LOGIN_PORT@", std::to_string(ports.login)},
                                                        {"@GAME_PORT@", std::to_string(ports.game)}};
    for (const auto& [key, value] : subs) {
        const std::string k(key);
        // The search resumes behind the inserted value, so replaced text is not scanned again for
        // the same key.
        for (size_t at = text.find(k); at != std::string::npos; at = text.find(k, at + value.size()))
            text.replace(at, k.size(), value);
    }
    return text;
}

HttpParse parseHttpRequest(std::string_view bytes, HttpRequest& out, size_t& used) {
    const size_t end = bytes.find("\r\n\r\n");
    // An unfinished head may grow to kMaxHead bytes before it is given up, which bounds what a
    // caller has to buffer.
    if (end == std::string_view::npos) return bytes.size() > kMaxHead ? HttpParse::bad : HttpParse::needMore;
    if (end > kMaxHead) return HttpParse::bad;
    // Set as soon as the blank line is found, even if the request line then proves bad; with
    // needMore it is left untouched.
    used = end + 4;
    std::istringstream lines(std::string(bytes.substr(0, end)));
    std::string line;
    if (!std::getline(lines, line)) return HttpParse::bad;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream first(line);
    std::string version;
    if (!(first >> out.method >> out.target >> version) || version.rfind("HTTP/1.", 0) != 0)
        return HttpParse::bad;
    // out may be reused, and a range left from an earlier request would turn a full answer into a
    // partial one.
    out.range.clear();
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        if (lower(line.substr(0, colon)) == "range") {
            out.range = line.substr(colon + 1);
            // A value of only blanks erases to empty, which counts as no range. If the header is
            // repeated, the last one wins.
            out.range.erase(0, out.range.find_first_not_of(" \t"));
        }
    }
    return HttpParse::complete;
}

std::string answerHttp(const HttpRequest& req, const std::string& updateRoot, const Ports& ports) {
    const bool headOnly = req.method == "HEAD";
    if (req.method != "GET" && !headOnly) return head(405, "Method Not Allowed", "Allow: GET, HEAD\r\n", 0);
    std::string rel;
    if (!safePath(req.target, rel)) {
        log("http: refused path of %zu bytes", req.target.size());
        return httpStatus(400, "Bad Request");
    }
    const std::string path = updateRoot + "/" + rel;
    std::error_code ec;
    std::ifstream in;
    // The error_code overload reports failure without throwing, and folders fall through to the
    // 404.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        log("http: 404 %s", rel.c_str());
        return httpStatus(404, "Not Found");
    }
    std::ostringstream s;
    s << in.rdbuf();
    std::string body = s.str();
    // Placeholders are filled before any length or range is worked out, because the new text can
    // differ in size from the file; offsets and Content-Length refer to the filled text.
    if (endsWith(rel, ".xml")) body = fillPlaceholders(std::move(body), ports);
    const std::string type = endsWith(rel, ".xml") ? "text/xml" : "application/octet-stream";
    std::string extra = "Content-Type: " + type + "\r\nAccept-Ranges: bytes\r\n";
    if (!req.range.empty()) {
        size_t first = 0, last = 0;
        if (!parseRange(req.range, body.size(), first, last)) {
            log("http: 416 %s", rel.c_str());
            return head(416, "Range Not Satisfiable",
                        "Content-Range: bytes */" + std::to_string(body.size()) + "\r\n", 0);
        }
        extra += "Content-Range: bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" +
                 std::to_string(body.size()) + "\r\n";
        // Both ends are inclusive: 800 to 999 is 200 bytes.
        const size_t n = last - first + 1;
        log("http: 206 %s %zu-%zu", rel.c_str(), first, last);
        return head(206, "Partial Content", extra, n) + (headOnly ? std::string() : body.substr(first, n));
    }
    log("http: 200 %s (%zu bytes)", rel.c_str(), body.size());
    // HEAD gets the same headers as GET, with the length of the body it leaves out.
    return head(200, "OK", extra, body.size()) + (headOnly ? std::string() : body);
}

}  // namespace devserver

/*
 * Downloads pictures into files on the engine's resource thread. fetchAll prepares libcurl, moves
 * the jobs into a Batch and queues it; the batch then calls fetch for one pair after another and
 * logs a failure without stopping. fetch gathers the body in memory, checks that it decodes, and
 * writes it under a temporary name before renaming it. The caller gets no result back from
 * fetchAll, so the presence of the file is the only sign of success.
 */
#include "gameui/Mail/MailLovePicture.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/base/CurlOptions.h"
#include "common/base/Log.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/ResourceThread.h"
#include "support/TempName.h"

namespace lovepicture {

namespace {

// Commands of the resource thread's callback worker carry this name.
const char* const kCommandName = "skill";

// max has to be set before the transfer, as the default of 0 refuses any data. tooLarge tells a
// stop caused by the limit from a network failure.
struct Sink {
    std::string body;
    size_t max = 0;
    bool tooLarge = false;
};

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // Tested before appending, so the body never exceeds the limit: with 262144 allowed and 262000
    // held, a block of 200 is refused whole.
    if (sink->body.size() + n > sink->max) {
        sink->tooLarge = true;
        return 0;  // aborts the transfer
    }
    sink->body.append(data, n);
    return n;
}

// The prefix must be given in lower case, since only the characters of s are lowered. The cast is
// needed because tolower is undefined for negative values.
bool startsWithNoCase(const std::string& s, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Owns its copy of the jobs, so the worker does not depend on the caller's strings. The reference
// from new is given up by the release callback in fetchAll.
class Batch : public eng::Ref {
public:
    std::vector<std::pair<std::string, std::string>> jobs;
    void run(const char*) {
        for (const auto& [url, file] : jobs) {
            const Result r = fetch(url, file);
            if (r != Result::Saved)
                Log::GetInstance()->info_out("mail: donor picture %s not taken (%d)", file.c_str(),
                                             static_cast<int>(r));
        }
    }
};

}  // namespace

bool isAllowedUrl(const std::string& url) {
    size_t hostAt = 0;
    if (startsWithNoCase(url, "http://"))
        hostAt = 7;
    else if (startsWithNoCase(url, "https://"))
        hostAt = 8;
    else
        return false;
    if (hostAt >= url.size()) return false;
    const char c = url[hostAt];
    if (c == '/' || c == '?' || c == '#' || c == ':' || c == '@') return false;
    // Refuses spaces and control characters anywhere. Through the unsigned cast, bytes above 127
    // count as large values and pass.
    for (char ch : url)
        if (static_cast<unsigned char>(ch) <= ' ') return false;
    return true;
}

Result fetch(const std::string& url, const std::string& file, size_t maxBytes) {
    // Whatever stood there belongs to an earlier donor under the same key.
    std::remove(file.c_str());
    if (!isAllowedUrl(url)) return Result::BadAddress;
    Sink sink;
    sink.max = maxBytes;
    curlopts::CurlOptions options;
    options.url = url.c_str();
    // Keeps libcurl from using signals for its timeouts, which matters off the main thread.
    options.noSignal = true;
    options.httpOnly = true;
    options.connectTimeout = 10;
    options.totalTimeout = 30;
    options.followRedirects = true;
    options.maxRedirects = 3;
    // Turns HTTP answers of 400 and above into an error, so an error page is not taken for the
    // body.
    options.failOnError = true;
    options.writeFn = &collect;
    options.writeData = &sink;
    CURL* curl = curlopts::makeCurlHandle(options);
    if (!curl) return Result::Failed;
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // Asked before rc, because a transfer stopped by the limit also ends with an error code and
    // would be reported as Failed.
    if (sink.tooLarge) return Result::TooLarge;
    if (rc != CURLE_OK || sink.body.empty()) return Result::Failed;
    // Decoding serves only as a check; the file receives the downloaded bytes unchanged.
    eng::Image image;
    if (!image.initWithImageData(reinterpret_cast<const unsigned char*>(sink.body.data()), sink.body.size()))
        return Result::NotAPicture;
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    // The error code is not examined: if the directory is missing, fopen fails and gives
    // WriteFailed.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    const std::string part = support::uniqueTempPath(file);
    FILE* out = std::fopen(part.c_str(), "wb");
    if (!out) return Result::WriteFailed;
    const bool written = std::fwrite(sink.body.data(), 1, sink.body.size(), out) == sink.body.size();
    // Buffered data may reach the disk only at closing, so its result counts too. The file is
    // closed even after a short write, and the rename runs only when both succeeded.
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed || std::rename(part.c_str(), file.c_str()) != 0) {
        std::remove(part.c_str());
        return Result::WriteFailed;
    }
    eng::FileUtils::noteFileWritten(file);
    return Result::Saved;
}

void fetchAll(std::vector<std::pair<std::string, std::string>> jobs) {
    if (jobs.empty()) return;
    // Once, on the main thread, before the worker's first transfer.
    static const bool curlReady = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    // The result of the single initialisation is kept, so after a failure later calls also drop
    // their jobs.
    if (!curlReady) return;
    auto* batch = new Batch();
    batch->jobs = std::move(jobs);
    using Sel = eng::ResourceThread::SEL_TextCallback;
    eng::ResourceThread::getInstance()->addCallbackCommand(kCommandName, batch, static_cast<Sel>(&Batch::run),
                                                           [](eng::Ref* target) { target->release(); });
}

}  // namespace lovepicture

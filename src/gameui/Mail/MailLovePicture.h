#pragma once
// Donor pictures of the love-mail page. An address is fetched only over http or https with a
// host, at most kMaxBytes, into a temporary file of its own, and renamed into place only when it decodes as
// a picture; otherwise the old file is removed, so that the page shows no picture for it.

#include <string>
#include <utility>
#include <vector>

namespace lovepicture {

constexpr size_t kMaxBytes = 256 * 1024;

enum class Result { Saved, BadAddress, Failed, TooLarge, NotAPicture, WriteFailed };

// True for "http://host..." or "https://host..." (scheme in any case).
bool isAllowedUrl(const std::string& url);
// One download, blocking; the caller's thread.
Result fetch(const std::string& url, const std::string& file, size_t maxBytes = kMaxBytes);
// Downloads (url, file) pairs one after the other on the engine's resource thread.
void fetchAll(std::vector<std::pair<std::string, std::string>> jobs);

}  // namespace lovepicture

#pragma once
// The localized data-string pool ("Data/Data_utf8str[_<word>].bin"): the texts of the table
// groups whose string file holds pool positions instead of texts.
//
// The pool is shared by the main thread and the resource thread. It is published whole: a
// reader gets a snapshot that never changes under it, and the loaded flag is set only after
// the pool is filled, under the pool's lock, so a load on one thread never sees a pool that
// the other thread is still filling. It lives to the end of the process: a background load may
// still read it while the process exits.

#include <memory>
#include <string>
#include <vector>

#include "common/base/Language.h"

using LocaledDataStrPool = std::shared_ptr<const std::vector<std::string>>;

std::string _GetLocaledDataStrPath(Language language);
bool _IsLanguageEnable_LocaledDataStr(Language language);
// Reads the current language's pool again. Waits for the background table loads of the
// resource thread first (unless called from that thread), so no load reads a pool that is
// being replaced. True also when the file is missing (the pool is then empty).
bool _ReloadLocaledDataStr();
// The pool, loaded on the first call.
LocaledDataStrPool _GetLocaledDataStr();

// Splits a pool file into its strings. A length of 0 or less is an empty string with no text
// bytes; a length that runs past the end stops the read (the strings before it are kept) and
// makes the result false.
bool ParseLocaledDataStr(const unsigned char* data, size_t size, std::vector<std::string>& out,
                         size_t* badOffset = nullptr);
// Back to "not loaded" (fresh starts and tests).
void _ResetLocaledDataStr();

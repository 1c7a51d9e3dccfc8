#pragma once
// Small background downloads (player and friend icons), one after the other on the engine's
// resource thread. On the main thread: take a fresh batch with addDownLoader(), queue entries
// with AsyDownloadcurl(), hand the batch over with postCommand(). The batch then downloads
// its entries in order, calls each entry's done or fail callback on the resource thread (a
// callback that touches UI or game state must pass its work to the main thread), and is
// released after the last one. A batch must not be filled after it was posted.

#include <string>
#include <vector>

#include "engine/Ref.h"

class CSingleDownLoadTool : public eng::Ref {
public:
    CSingleDownLoadTool();
    ~CSingleDownLoadTool() override;

    // Resource thread: the batch starts.
    void postCommand(const char*);
    // Resource thread: downloads entry m_next and moves on.
    void downloadcurl(const char*);
    // Resource thread: the batch is done; its entries are dropped.
    void realse(const char*);
    void clearData();

    size_t size() const { return m_urls.size(); }

    std::vector<std::string> m_urls;
    std::vector<std::string> m_files;
    std::vector<void (*)()> m_done_callbacks;
    std::vector<void (*)()> m_fail_callbacks;
    int m_next = 0;
};

class CDownLoadTool : public eng::Ref {
public:
    static CDownLoadTool* instance();

    // A new empty batch, made the current one; the one before is left as it is.
    CSingleDownLoadTool* addDownLoader();
    // Appends an entry to the current batch (nothing without one).
    void AsyDownloadcurl(const std::string& url, const std::string& file, void (*done)(), void (*fail)());
    // Hands the current batch to the resource thread.
    void postCommand();

    ~CDownLoadTool() override;

private:
    CDownLoadTool();
    CSingleDownLoadTool* m_current = nullptr;
};

// libcurl writers: the body into a C file stream, the headers into a string.
size_t call_wirte_func(const char* data, size_t size, size_t count, void* stream);
size_t header_callback(const char* data, size_t size, size_t count, void* out);

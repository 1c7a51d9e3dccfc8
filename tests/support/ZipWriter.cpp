#include "support/ZipWriter.h"

#include <zip.h>

namespace testsupport {

bool writeZip(const std::string& path, const std::vector<ZipMember>& members) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zf) return false;
    bool ok = true;
    for (const auto& m : members) {
        zip_fileinfo info{};
        int method = m.compress ? Z_DEFLATED : 0;
        if (zipOpenNewFileInZip64(zf, m.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                  Z_DEFAULT_COMPRESSION, 0) != ZIP_OK) {
            ok = false;
            break;
        }
        if (!m.data.empty() &&
            zipWriteInFileInZip(zf, m.data.data(), static_cast<unsigned>(m.data.size())) != ZIP_OK)
            ok = false;
        if (zipCloseFileInZip(zf) != ZIP_OK) ok = false;
        if (!ok) break;
    }
    if (zipClose(zf, nullptr) != ZIP_OK) ok = false;
    return ok;
}

}  // namespace testsupport

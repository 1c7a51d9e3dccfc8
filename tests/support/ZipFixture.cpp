#include "support/ZipFixture.h"

#include <zip.h>
#include <zlib.h>

namespace testsupport {

bool writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& members) {
    zipFile zf = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (zf == nullptr) return false;
    bool ok = true;
    for (const auto& [name, content] : members) {
        zip_fileinfo info = {};
        if (zipOpenNewFileInZip(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION) != ZIP_OK) {
            ok = false;
            break;
        }
        if (!content.empty() &&
            zipWriteInFileInZip(zf, content.data(), static_cast<unsigned>(content.size())) != ZIP_OK) {
            ok = false;
        }
        if (zipCloseFileInZip(zf) != ZIP_OK) ok = false;
    }
    if (zipClose(zf, nullptr) != ZIP_OK) ok = false;
    return ok;
}

}  // namespace testsupport

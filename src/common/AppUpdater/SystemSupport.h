#pragma once
// The alternative updater's window onto the device: storage, Wi-Fi, identities, the client
// address, its working folders, reading files out of the app package and handing an app
// package to the installer. Most answers come from updateGlobal and the game scene; the two
// Java queries run on the main thread through JniAsyncExc.
//
// The one instance is built on the first instance(), which must come from the main thread. Its
// construction fixes the folders, creates the documents folder and writes the folder suffix it
// chose for the platform id into updateGlobal.

#include <string>
#include <vector>

#include "common/AppUpdater/JniAsyncExc.h"
#include "common/base/PlatformIds.h"

// The editions whose ids have no number of their own elsewhere.
constexpr int PLATFORM_ID_HARL = PLATFORM_HARL_TW;
constexpr int PLATFORM_ID_HARL_ALT = PLATFORM_HARL_TW2;
constexpr int PLATFORM_ID_VESK_VAN = PLATFORM_VESK_VAN;

namespace UpdateTool {

class SystemSupport {
public:
    static SystemSupport* instance();

    virtual bool wifiEnabled() const = 0;
    virtual bool hasSDCard() const = 0;
    // Bytes.
    virtual long long getSDCardFreeSpace() const = 0;
    virtual std::string getDocumentsDir() const = 0;
    virtual std::string getTempDir() const = 0;
    virtual std::string getAppDir() const = 0;
    virtual std::string getBundleFilePath() const = 0;
    virtual std::string getResDir() const = 0;
    virtual std::string getIp() const = 0;
    virtual std::string getMachineGUID() const = 0;
    virtual std::string getPlatformGUID() const = 0;
    virtual bool copyFile(const char* source, const char* destination, bool overwrite) = 0;
    virtual bool installApp(const std::string& path) = 0;

protected:
    SystemSupport() = default;
    ~SystemSupport() = default;
};

class SystemSupport_Android : public SystemSupport {
public:
    SystemSupport_Android();

    bool wifiEnabled() const override;
    bool hasSDCard() const override;
    long long getSDCardFreeSpace() const override;
    std::string getDocumentsDir() const override { return mDocumentsDir; }
    std::string getTempDir() const override { return mTempDir; }
    std::string getAppDir() const override { return mAppDir; }
    std::string getBundleFilePath() const override { return mBundleFilePath; }
    std::string getResDir() const override { return mResDir; }
    std::string getIp() const override;
    std::string getMachineGUID() const override;
    std::string getPlatformGUID() const override;
    bool copyFile(const char* source, const char* destination, bool overwrite) override;
    bool installApp(const std::string& path) override;

    int platformId() const { return mPlatformId; }

private:
    std::string mMachineGUID;
    std::string mSDCardPath;
    std::string mDocumentsDir;
    std::string mTempDir;
    std::string mAppDir;
    std::string mBundleFilePath;
    std::string mResDir;
    int mPlatformId = 0;
};

// The Java side's platform id; -1 when the method cannot be found.
class PlatformIdGeter : public JniClosure {
public:
    ~PlatformIdGeter() override = default;
    void onCall() override;
    int mPlatformId = -1;
};

// The storage figure in bytes; 1 GiB when the method cannot be found.
class SDCardFreeSpaceGeter : public JniClosure {
public:
    ~SDCardFreeSpaceGeter() override = default;
    void onCall() override;
    long long mFreeSpace = 0;
};

// The data folder suffix of a platform id (empty for ids not listed).
std::string platformFolderSuffix(int platformId);
// The platform GUID of the game scene's platform id ("unknown" for ids not listed).
std::string platformGUIDOf(int platformId);

// The file's MD5 as 32 lower-case hex characters; empty when it cannot be opened.
std::string fileDigest(const char* path);
// A path starting with '/' is an ordinary file; any other names "assets/<path>" in the app
// package. False when it cannot be read (an ordinary file must hold bytes).
bool readFileAllFromApp(const char* path, std::vector<unsigned char>& bytes);
// Copies a file of the app to an ordinary file; an existing destination only with overwrite.
// A failed write leaves no destination behind.
bool copyAppFile(const char* source, const char* destination, bool overwrite);
bool shouldReadFileFromApp();
void setReadFileFromAppFlag(bool flag);

}  // namespace UpdateTool

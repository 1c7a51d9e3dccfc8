#pragma once
// Process-wide platform values shared by start-up, the log, the updater and a few features:
// the external storage path and the per-channel folder suffix every writable path is built
// from, the platform id, the MAC address, the updater's status text and related flags.
// Built on the first getInstance() (on the main thread, at start-up) and never destroyed.
// Values shared with the updater's worker thread are guarded by the updater's own mutex.

#include <string>

class updateGlobal {
public:
    static updateGlobal* getInstance();

    // Keeps the external storage path and makes it the engine file utility's writable path.
    void set_sdCardPath_android(const std::string& path);
    std::string get_sdCardPath_android() const { return m_sdcard_path; }
    // True when the Java side has handed over an external storage path.
    bool isScardExist_android() const { return !m_sdcard_path.empty(); }

    int getPlatformId() const { return m_platform_id; }
    void setPlatformId(int id) { m_platform_id = id; }
    const std::string& getMac() const { return m_mac; }
    void setMac(const std::string& mac) { m_mac = mac; }
    const std::string& getPlatformSuffix() const { return m_platform_suffix; }
    void setPlatformSuffix(const std::string& suffix) { m_platform_suffix = suffix; }
    const std::string& getErrorText() const { return m_error_text; }
    void setErrorText(const std::string& text) { m_error_text = text; }

    // The device id (IMEI) as the Java side reports it, asked each time; empty when the Java
    // side cannot be asked (an error line goes to the log).
    std::string getimei();

    // Makes the file utility's resource directory "zorawen<suffix>/<game resource folder>"
    // (relative to the writable path) and sets its read-from-app switch.
    void set_is_read_from_app(bool b);
    // The game's resource folder below the data folder (the updater's local_res_path, where
    // its packages were unpacked). The game scene's resource folder is kept here: the update
    // worker sets it before it calls set_is_read_from_app. Under the updater's mutex.
    void setGameResFolder(const std::string& folder);
    std::string getGameResFolder() const;
    // Sets or clears the repair request under the updater's mutex: the worker thread may be
    // reading it.
    void setRepair(bool on);

    // Java side (main thread): install the app package at path; skipped when the host has no
    // such method.
    void callSetupAPK(const std::string& path);
    // True when the device is on Wi-Fi (the host answers network type 1).
    bool isEnableWifi();
    // Opens the system's Wi-Fi settings.
    void openWiFiSettingActivity();
    // The external storage folder as the Java side reports it; empty when it cannot be asked.
    std::string getExternalStorageAndroid();

    // The "zorawen<suffix>" data folder under the external storage path, with no final "/";
    // empty without external storage.
    std::string dataDirectory() const;

    std::string m_error_text;  // the updater's status or error text
    int m_sdcard_space = 0;    // external-storage figure in MB
    int m_platform_id = 0;     // the build's platform (channel) id
    std::string m_mac;         // the device's MAC address
    bool m_sdcard_space_ready = false;
    bool m_repair = false;      // a resource repair is requested
    std::string m_server_name;  // the chosen game server's name
    bool m_cover_image_pending = false;
    std::string m_platform_suffix;  // the data folder is "zorawen" + this
    std::string m_sdcard_path;      // root of the external storage

private:
    std::string m_game_res_folder;

    updateGlobal();
    updateGlobal(const updateGlobal&) = delete;
    updateGlobal& operator=(const updateGlobal&) = delete;
};

// The external-storage figure in megabytes from the Java side; 0 when it cannot be asked.
int getUsedSdcardSpace();

#pragma once
// The player's local settings: login server, remembered account, last server and character,
// the three most recent servers, per-character notice slots, volumes, language, skip-intro and
// the press effect. Live values sit in the engine's stored user defaults; on a first run they
// come from the defaults file "ClientSetup.xml" among the resources. The remembered password
// is kept only in the platform's protected storage, never in the user-defaults file.

#include <cstddef>
#include <string>

#include "engine/Ref.h"
#include "engine/SAXParser.h"

#define CLIENTSETUP_PROPERTY(type, member, name) \
public:                                          \
    virtual type get##name() {                   \
        return member;                           \
    }                                            \
    virtual void set##name(type value) {         \
        member = value;                          \
    }

class ClientSetup : public eng::Ref, public eng::SAXDelegator {
public:
    enum TYPE {
        TYPE_ADD_NAME = 0,
        TYPE_REMOVE_NAME = 1,
        TYPE_SET_NOTICE = 2,
        TYPE_CLEAR_ALL = 3,
    };

    // The one settings object, built on first use.
    static ClientSetup& instance();

    ClientSetup();
    ~ClientSetup() override;

    CLIENTSETUP_PROPERTY(std::string, m_strLoginIP, LoginIP)
    CLIENTSETUP_PROPERTY(int, m_nLoginPort, LoginPort)
public:
    virtual int getRememberPassword() { return m_nRememberPassword; }
    // Turning the remember box off deletes the stored password at once.
    virtual void setRememberPassword(int value);
    CLIENTSETUP_PROPERTY(int, m_nEnteredInstance, EnteredInstance)
    CLIENTSETUP_PROPERTY(std::string, m_strOldUser, OldUser)
public:
    virtual std::string getOldPassword() { return m_strOldPassword; }
    // Clearing the password deletes the stored one at once.
    virtual void setOldPassword(std::string value);
    CLIENTSETUP_PROPERTY(std::string, m_strOldServerID, OldServerID)
    CLIENTSETUP_PROPERTY(std::string, m_strOldPlayerName, OldPlayerName)
    CLIENTSETUP_PROPERTY(std::string, m_strSidSavavesk, SidSavavesk)
    CLIENTSETUP_PROPERTY(int, m_nOperation_Platform, Operation_Platform)
    CLIENTSETUP_PROPERTY(std::string, m_strPlayerName_1, PlayerName_1)
    CLIENTSETUP_PROPERTY(std::string, m_strPlayerName_2, PlayerName_2)
    CLIENTSETUP_PROPERTY(std::string, m_strPlayerName_3, PlayerName_3)
    CLIENTSETUP_PROPERTY(std::string, m_strLastLogin_1, LastLogin_1)
    CLIENTSETUP_PROPERTY(std::string, m_strLastLogin_2, LastLogin_2)
    CLIENTSETUP_PROPERTY(std::string, m_strLastLogin_3, LastLogin_3)
    CLIENTSETUP_PROPERTY(std::string, m_strLastLoginServer_1, LastLoginServer_1)
    CLIENTSETUP_PROPERTY(std::string, m_strLastLoginServer_2, LastLoginServer_2)
    CLIENTSETUP_PROPERTY(std::string, m_strLastLoginServer_3, LastLoginServer_3)
    CLIENTSETUP_PROPERTY(int, m_nPlayerNotice_1, PlayerNotice_1)
    CLIENTSETUP_PROPERTY(int, m_nPlayerNotice_2, PlayerNotice_2)
    CLIENTSETUP_PROPERTY(int, m_nPlayerNotice_3, PlayerNotice_3)
    CLIENTSETUP_PROPERTY(int, m_nBGVolume, FunctionSetBGVolume)
    CLIENTSETUP_PROPERTY(int, m_nEffectVolume, FunctionSetEffectVolume)
    CLIENTSETUP_PROPERTY(int, m_nSkipCG, SkipCG)
    CLIENTSETUP_PROPERTY(int, m_nDefaultLanguage, DefaultLanguage)
    CLIENTSETUP_PROPERTY(int, m_nUseUIdownEffect, UseUIdownEffect)
    CLIENTSETUP_PROPERTY(int, m_nNoticeCount, NoticeCount)

public:
    // SAX delegate: reads the defaults file.
    void startElement(const char* name, const char** atts) override;
    void endElement(const char* name) override;
    void textHandler(const char* text, int len) override;

    // Loads the settings: from the store when it has been saved before, else from the defaults
    // file. Called once, while the game scene is built.
    void loadSettings();
    // Reads the defaults file through the engine's SAX parser; true when it was parsed.
    bool initWithTMXFile(const char* file);
    // Stores every setting and flushes the store; the name is not used. Returns 1.
    int saveToFile(const char* file);
    // Puts the server first in the recent-server list; the caller saves.
    void setServer(std::string name, std::string key);
    // The notice flag of the slot holding the hero's name; -1 without a hero or such a slot.
    int getNoticeInfo();
    // Changes the notice slots as the type says, then saves.
    void setNoticeInfo(int value, const std::string& name, TYPE type);

    // Store flag set by the first save.
    static constexpr const char* kSavedFlagKey = "isHaveSaveFileXml";
    // Entry of the remembered password in the protected storage.
    static constexpr const char* kPasswordEntry = "ClientSetup.OldPassword";

private:
    std::string m_strLoginIP;
    int m_nLoginPort;
    int m_nRememberPassword;
    int m_nEnteredInstance;
    std::string m_strOldUser;
    std::string m_strOldPassword;
    std::string m_strOldServerID;
    std::string m_strOldPlayerName;
    std::string m_strSidSavavesk;
    int m_nOperation_Platform;
    std::string m_strPlayerName_1, m_strPlayerName_2, m_strPlayerName_3;
    std::string m_strLastLogin_1, m_strLastLogin_2, m_strLastLogin_3;
    std::string m_strLastLoginServer_1, m_strLastLoginServer_2, m_strLastLoginServer_3;
    int m_nPlayerNotice_1, m_nPlayerNotice_2, m_nPlayerNotice_3;
    int m_nBGVolume;
    int m_nEffectVolume;
    int m_nSkipCG;
    int m_nDefaultLanguage;
    int m_nUseUIdownEffect;
    int m_nNoticeCount;

    // While the defaults file is read.
    std::string m_strCurKey;
    std::string m_strCurText;
    bool m_bCurHasText = false;

    // Every setting with its key, in the order of the settings table.
    struct Setting;
    static const Setting* settings(std::size_t& count);
    void forgetStoredPassword();
};

#undef CLIENTSETUP_PROPERTY

#define g_ClientSetup (ClientSetup::instance())

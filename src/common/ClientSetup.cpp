#include "common/ClientSetup.h"

#include <strings.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "android/log.h"
#include "common/Session/Session.h"
#include "engine/UserDefault.h"
#include "support/ProtectedStorage.h"

struct ClientSetup::Setting {
    const char* key;
    std::string ClientSetup::*text;  // a text setting, or
    int ClientSetup::*number;        // an integer setting
};

namespace {

constexpr const char* kIgnoredKey = "GameRule_KaKao";

// The decimal number at the start of a text, like atoi, but clamped instead of overflowing.
int leadingNumber(const std::string& text) {
    const char* p = text.c_str();
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    char* end = nullptr;
    long long v = std::strtoll(p, &end, 10);
    if (end == p) return 0;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// UIDownEffect is read from the defaults file but never stored; the password lives only in
// the protected storage.
bool inPlainStore(const char* key) {
    return std::strcmp(key, "UIDownEffect") != 0 && std::strcmp(key, "OldPassword") != 0;
}

void wipe(std::string& s) {
    if (!s.empty()) explicit_bzero(s.data(), s.size());
}

support::ProtectedStorage protectedStore() {
    return support::ProtectedStorage::forWritablePath();
}

}  // namespace

const ClientSetup::Setting* ClientSetup::settings(std::size_t& count) {
#define CS_TEXT(key, member) \
    { key, &ClientSetup::member, nullptr }
#define CS_NUMBER(key, member) \
    { key, nullptr, &ClientSetup::member }
    static const Setting table[] = {
        CS_TEXT("LoginIP", m_strLoginIP),
        CS_NUMBER("LoginPort", m_nLoginPort),
        CS_NUMBER("RememberPassword", m_nRememberPassword),
        CS_NUMBER("EnteredInstance", m_nEnteredInstance),
        CS_TEXT("OldUser", m_strOldUser),
        CS_TEXT("OldPassword", m_strOldPassword),
        CS_TEXT("OldServerID", m_strOldServerID),
        CS_TEXT("OldPlayerName", m_strOldPlayerName),
        CS_TEXT("SidSavavesk", m_strSidSavavesk),
        CS_NUMBER("Operation_Platform", m_nOperation_Platform),
        CS_TEXT("PlayerName_1", m_strPlayerName_1),
        CS_TEXT("PlayerName_2", m_strPlayerName_2),
        CS_TEXT("PlayerName_3", m_strPlayerName_3),
        CS_TEXT("LastLogin_1", m_strLastLogin_1),
        CS_TEXT("LastLogin_2", m_strLastLogin_2),
        CS_TEXT("LastLogin_3", m_strLastLogin_3),
        CS_TEXT("LastLoginServer_1", m_strLastLoginServer_1),
        CS_TEXT("LastLoginServer_2", m_strLastLoginServer_2),
        CS_TEXT("LastLoginServer_3", m_strLastLoginServer_3),
        CS_NUMBER("PlayerNotice_1", m_nPlayerNotice_1),
        CS_NUMBER("PlayerNotice_2", m_nPlayerNotice_2),
        CS_NUMBER("PlayerNotice_3", m_nPlayerNotice_3),
        CS_NUMBER("BeiJingYinYue", m_nBGVolume),
        CS_NUMBER("YinXiao", m_nEffectVolume),
        CS_NUMBER("SkipCG", m_nSkipCG),
        CS_NUMBER("DefaultLanguage", m_nDefaultLanguage),
        CS_NUMBER("UIDownEffect", m_nUseUIdownEffect),
        CS_NUMBER("NoticeCount", m_nNoticeCount),
    };
#undef CS_TEXT
#undef CS_NUMBER
    count = sizeof table / sizeof table[0];
    return table;
}

ClientSetup& ClientSetup::instance() {
    // Built on first use, so that whoever asks first (the connection among them) finds it
    // ready; never destroyed.
    static ClientSetup* s_instance = new ClientSetup();
    return *s_instance;
}

ClientSetup::ClientSetup()
    : m_strLoginIP("127.0.0.1"),
      m_nLoginPort(44801),
      m_nRememberPassword(0),
      m_nEnteredInstance(0),
      m_nOperation_Platform(0),
      m_strLastLogin_1("-1"),
      m_strLastLogin_2("-1"),
      m_strLastLogin_3("-1"),
      m_strLastLoginServer_1("-1"),
      m_strLastLoginServer_2("-1"),
      m_strLastLoginServer_3("-1"),
      m_nPlayerNotice_1(0),
      m_nPlayerNotice_2(0),
      m_nPlayerNotice_3(0),
      m_nBGVolume(100),
      m_nEffectVolume(100),
      m_nSkipCG(0),
      m_nDefaultLanguage(0),
      m_nUseUIdownEffect(1),
      m_nNoticeCount(0) {}

ClientSetup::~ClientSetup() {
    wipe(m_strOldPassword);
}

void ClientSetup::setRememberPassword(int value) {
    m_nRememberPassword = value;
    if (value == 0) forgetStoredPassword();
}

void ClientSetup::setOldPassword(std::string value) {
    wipe(m_strOldPassword);
    m_strOldPassword = std::move(value);
    if (m_strOldPassword.empty()) forgetStoredPassword();
}

void ClientSetup::forgetStoredPassword() {
    protectedStore().remove(kPasswordEntry);
}

void ClientSetup::loadSettings() {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    if (store->getBoolForKey(kSavedFlagKey, false)) {
        std::size_t n = 0;
        const Setting* table = settings(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Setting& s = table[i];
            if (!inPlainStore(s.key)) continue;
            if (s.text)
                this->*s.text = store->getStringForKey(s.key, "");
            else
                this->*s.number = store->getIntegerForKey(s.key, 0);
        }
        wipe(m_strOldPassword);
        m_strOldPassword.clear();
        protectedStore().get(kPasswordEntry, m_strOldPassword);
        return;
    }
    if (!initWithTMXFile("ClientSetup.xml"))
        __android_log_print(ANDROID_LOG_ERROR, "ClientSetup",
                            "ClientSetup.xml is missing or damaged: the built-in settings are used");
    m_strOldUser.clear();
    wipe(m_strOldPassword);
    m_strOldPassword.clear();
    m_strOldPlayerName.clear();
    m_strPlayerName_1.clear();
    m_strPlayerName_2.clear();
    m_strPlayerName_3.clear();
    m_strSidSavavesk = "$";
    m_nSkipCG = 0;
    m_nOperation_Platform = 100;
}

bool ClientSetup::initWithTMXFile(const char* file) {
    if (!file) return false;
    eng::SAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(this);
    m_strCurKey.clear();
    bool ok = parser.parse(std::string(file));
    m_strCurKey.clear();
    wipe(m_strCurText);
    m_strCurText.clear();
    return ok;
}

void ClientSetup::startElement(const char* name, const char** atts) {
    m_strCurKey.clear();
    m_strCurText.clear();
    m_bCurHasText = false;
    if (!name) return;
    if (std::strcmp(name, kIgnoredKey) == 0) {
        m_strCurKey = name;
        return;
    }
    std::size_t n = 0;
    const Setting* table = settings(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (std::strcmp(name, table[i].key) == 0) {
            m_strCurKey = name;
            return;
        }
    }
}

void ClientSetup::textHandler(const char* text, int len) {
    if (m_strCurKey.empty() || !text || len <= 0) return;
    m_strCurText.append(text, static_cast<std::size_t>(len));
    m_bCurHasText = true;
}

void ClientSetup::endElement(const char* name) {
    if (m_strCurKey.empty()) return;
    std::string key;
    key.swap(m_strCurKey);
    if (!m_bCurHasText || key == kIgnoredKey) return;
    m_bCurHasText = false;
    std::size_t n = 0;
    const Setting* table = settings(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Setting& s = table[i];
        if (key != s.key) continue;
        if (s.number) {
            this->*s.number = leadingNumber(m_strCurText);
        } else {
            std::string value = m_strCurText;
            // A player name written as a lone line break is an empty slot.
            if (key.rfind("PlayerName_", 0) == 0 && value == "\n") value.clear();
            if (s.text == &ClientSetup::m_strOldPassword) wipe(m_strOldPassword);
            this->*s.text = std::move(value);
        }
        break;
    }
    wipe(m_strCurText);
    m_strCurText.clear();
}

int ClientSetup::saveToFile(const char* /*file*/) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setBoolForKey(kSavedFlagKey, true);
    std::size_t n = 0;
    const Setting* table = settings(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Setting& s = table[i];
        if (!inPlainStore(s.key)) continue;
        if (s.text)
            store->setStringForKey(s.key, this->*s.text);
        else
            store->setIntegerForKey(s.key, this->*s.number);
    }
    // The password never enters the plain store, not even from an older file.
    store->deleteValueForKey("OldPassword");
    support::ProtectedStorage secrets = protectedStore();
    if (m_nRememberPassword != 0 && !m_strOldPassword.empty())
        secrets.set(kPasswordEntry, m_strOldPassword);
    else
        secrets.remove(kPasswordEntry);
    store->flush();
    return 1;
}

void ClientSetup::setServer(std::string name, std::string key) {
    std::string& n1 = m_strLastLogin_1;
    std::string& n2 = m_strLastLogin_2;
    std::string& n3 = m_strLastLogin_3;
    std::string& k1 = m_strLastLoginServer_1;
    std::string& k2 = m_strLastLoginServer_2;
    std::string& k3 = m_strLastLoginServer_3;
    if (k1 == "-1") {
        n1 = std::move(name), k1 = std::move(key);
        n2 = k2 = n3 = k3 = "-1";
    } else if (k1 == key) {
        // already first; its stored name stays
    } else if (k2 == key) {
        n2 = std::move(n1), k2 = std::move(k1);
        n1 = std::move(name), k1 = std::move(key);
    } else if (k3 == key) {
        std::string oldN3 = std::move(n3), oldK3 = std::move(k3);
        n3 = std::move(n2), k3 = std::move(k2);
        n2 = std::move(n1), k2 = std::move(k1);
        n1 = std::move(oldN3), k1 = std::move(oldK3);
    } else {
        n3 = std::move(n2), k3 = std::move(k2);
        n2 = std::move(n1), k2 = std::move(k1);
        n1 = std::move(name), k1 = std::move(key);
    }
}

int ClientSetup::getNoticeInfo() {
    const HeroFacts* facts = Session::get().heroFacts();
    if (!facts || facts->name.empty()) return -1;
    const std::string& hero = facts->name;
    if (hero == m_strPlayerName_1) return m_nPlayerNotice_1;
    if (hero == m_strPlayerName_2) return m_nPlayerNotice_2;
    if (hero == m_strPlayerName_3) return m_nPlayerNotice_3;
    return -1;
}

void ClientSetup::setNoticeInfo(int value, const std::string& name, TYPE type) {
    std::string* names[3] = {&m_strPlayerName_1, &m_strPlayerName_2, &m_strPlayerName_3};
    int* flags[3] = {&m_nPlayerNotice_1, &m_nPlayerNotice_2, &m_nPlayerNotice_3};
    switch (type) {
        case TYPE_ADD_NAME:
            for (int i = 0; i < 3; ++i) {
                if (names[i]->empty()) {
                    *names[i] = name;
                    *flags[i] = 0;
                    break;
                }
            }
            break;
        case TYPE_REMOVE_NAME:
            for (int i = 0; i < 3; ++i) {
                if (*names[i] == name) {
                    names[i]->clear();
                    *flags[i] = value;
                    break;
                }
            }
            break;
        case TYPE_SET_NOTICE:
            for (int i = 0; i < 3; ++i) {
                if (*names[i] == name) {
                    *flags[i] = value;
                    break;
                }
            }
            break;
        case TYPE_CLEAR_ALL:
            for (int i = 0; i < 3; ++i) {
                names[i]->clear();
                *flags[i] = 0;
            }
            break;
    }
    saveToFile("ClientSetup.xml");
}

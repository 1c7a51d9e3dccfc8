/*
 * Keeps the run's current language and derives from it which localized files and folders are used.
 * A language counts as enabled when its four string pools answer as available, through a hook or
 * function when there is one and by the pool file's existence otherwise. Startup picks among the
 * enabled languages, and the path helpers then insert that language's word into resource paths.
 * The current language and the task flag are atomics, while the hooks sit behind a mutex.
 */
#include "common/base/Language.h"

#include <strings.h>

#include <atomic>
#include <mutex>

#include "common/CText.h"
#include "common/ClientSetup.h"
#include "common/LocaledDataStr.h"
#include "common/base/Log.h"
#include "engine/FileUtils.h"

namespace {

// Indexed by Language, so the order must follow the enum; the empty first word is what keeps
// simplified Chinese names and paths without a suffix.
const char* const kWords[LT_MAX] = {"", "cht", "kor", "vn", "yhz"};

struct PoolRule {
    const char* stem;
    const char* extension;
};
// Indexed by LocaledPool; GetLocaledPoolFile puts the language word between stem and extension.
const PoolRule kPools[LP_POOL_MAX] = {
    {"UI/UI_utf8str", ".bin"},
    {"Data/Data_utf8str", ".bin"},
    {"Data/Config/gameUTF8", ".text"},
    {"Data/task", ".bin"},
};

std::mutex g_hooksMutex;
LanguageHooks g_hooks;

// Read by the resource thread's loads as well as the main thread.
std::atomic<int> g_currentLanguage{LT_NONE};
std::atomic<bool> gLoadTask{false};

struct PoolAnswers {
    std::function<bool(Language)> isEnable;
    std::function<bool()> reload;
};

// Returns copies, so the lock is released before a hook runs; a hook that itself called setHooks
// or hooks() under this non-recursive mutex would deadlock.
PoolAnswers hooksFor(LocaledPool pool) {
    std::lock_guard<std::mutex> lock(g_hooksMutex);
    switch (pool) {
        case LP_UI_STRINGS:
            return {g_hooks.uiStringsAvailable, g_hooks.uiStringsReload};
        case LP_DATA_STRINGS:
            return {&_IsLanguageEnable_LocaledDataStr, &_ReloadLocaledDataStr};
        case LP_UI_TEXTS:
            return {&_IsLanguageEnable_LocaledText, &_ReloadLocaledText};
        case LP_TASK:
            return {g_hooks.taskAvailable, g_hooks.taskReload};
        default:
            return {};
    }
}

bool poolEnabled(LocaledPool pool, Language language) {
    PoolAnswers h = hooksFor(pool);
    if (h.isEnable) return h.isEnable(language);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    return files->isFileExist(files->fullPathForFilename(GetLocaledPoolFile(pool, language)));
}

bool poolReload(LocaledPool pool) {
    PoolAnswers h = hooksFor(pool);
    return h.reload ? h.reload() : true;  // nothing loaded yet, nothing to refresh
}

// Before a language is chosen the value is -1, which GetLanguageTypeString maps to the empty word,
// so paths stay unchanged just as for LT_CHS.
const char* currentWord() {
    return GetLanguageTypeString(g_currentLanguage.load());
}

// True when the enabled set is exactly this one language. With CHT and KOR enabled, isOnly(LT_CHT)
// fails at i = 2, where the flag is true but i is not the language; with nothing enabled it fails
// at the language's own index.
bool isOnly(Language language) {
    bool flags[LT_MAX];
    GetSupportedLanguages(flags);
    for (int i = 0; i < LT_MAX; ++i) {
        if (flags[i] != (i == language)) return false;
    }
    return true;
}

}  // namespace

const char* GetLanguageTypeString(int type) {
    if (type < 0 || type >= LT_MAX) return kWords[LT_CHS];
    return kWords[type];
}

Language GetLanguageTypeFromString(const char* text) {
    if (!text || !*text) return LT_CHS;
    // Starts past LT_CHS, whose word is empty and whose value is the fallback anyway.
    for (int i = LT_CHT; i < LT_MAX; ++i) {
        if (strcasecmp(text, kWords[i]) == 0) return static_cast<Language>(i);
    }
    return LT_CHS;
}

// LP_TASK with LT_KOR gives "Data/task_kor.bin", with LT_CHS "Data/task.bin"; a pool out of range
// gives an empty name.
std::string GetLocaledPoolFile(LocaledPool pool, int language) {
    if (pool < 0 || pool >= LP_POOL_MAX) return std::string();
    std::string name = kPools[pool].stem;
    const char* word = GetLanguageTypeString(language);
    if (*word) {
        name += "_";
        name += word;
    }
    name += kPools[pool].extension;
    return name;
}

void language::setHooks(const LanguageHooks& hooks) {
    std::lock_guard<std::mutex> lock(g_hooksMutex);
    g_hooks = hooks;
}

LanguageHooks language::hooks() {
    std::lock_guard<std::mutex> lock(g_hooksMutex);
    return g_hooks;
}

bool IsLanguageEnable(Language language) {
    if (language < 0 || language >= LT_MAX) return false;
    for (int pool = 0; pool < LP_POOL_MAX; ++pool) {
        if (!poolEnabled(static_cast<LocaledPool>(pool), language)) return false;
    }
    return true;
}

int GetSupportedLanguages(bool flags[LT_MAX]) {
    int count = 0;
    for (int i = 0; i < LT_MAX; ++i) {
        flags[i] = IsLanguageEnable(static_cast<Language>(i));
        if (flags[i]) ++count;
    }
    return count;
}

bool IsCHSOnly() {
    return isOnly(LT_CHS);
}
bool IsCHTOnly() {
    return isOnly(LT_CHT);
}
bool IsKOROnly() {
    return isOnly(LT_KOR);
}
bool IsVNOnly() {
    return isOnly(LT_VN);
}
bool IsYHZOnly() {
    return isOnly(LT_YHZ);
}

void SetupLanguage(int preferred) {
    if (g_currentLanguage.load() != LT_NONE) return;
    if (preferred != -1) {
        bool flags[LT_MAX];
        int count = GetSupportedLanguages(flags);
        if (count > 0 && preferred >= 0 && preferred < LT_MAX && flags[preferred]) {
            g_currentLanguage.store(preferred);
            return;
        }
        Log::GetInstance()->info_out("Setup language failed! no language file found!");
    }
    // Reached with no preference or with a preferred language that is not enabled.
    for (int i = 0; i < LT_MAX; ++i) {
        if (IsLanguageEnable(static_cast<Language>(i))) {
            g_currentLanguage.store(i);
            Log::GetInstance()->info_out("Setup language: %s", kWords[i]);
            return;
        }
    }
    Log::GetInstance()->info_out("Setup language failed!");
}

Language GetCurrentLanguage() {
    return static_cast<Language>(g_currentLanguage.load());
}

bool ChangeLanguage(Language language, bool reload) {
    if (!IsLanguageEnable(language)) return false;
    // Stored before the reloads, so a reload that asks for the current language gets the new one.
    g_currentLanguage.store(language);
    if (!reload) return true;
    return poolReload(LP_DATA_STRINGS) && poolReload(LP_UI_STRINGS) && poolReload(LP_UI_TEXTS);
}

void LoadTask() {
    bool expected = false;
    // The exchange lets a single caller through even when two threads arrive together;
    // ResetLanguage opens it again.
    if (!gLoadTask.compare_exchange_strong(expected, true)) return;
    poolReload(LP_TASK);
}

bool IsTaskLoaded() {
    return gLoadTask.load();
}

void ResetLanguage() {
    g_currentLanguage.store(LT_NONE);
    gLoadTask.store(false);
}

void ChooseStartupLanguage(int defaultLanguageSetting) {
    if (IsCHTOnly()) {
        ChangeLanguage(LT_CHT, true);
    } else if (IsCHSOnly()) {
        ChangeLanguage(LT_CHS, true);
    } else if (IsKOROnly()) {
        ChangeLanguage(LT_KOR, true);
    } else if (IsVNOnly()) {
        ChangeLanguage(LT_VN, true);
    } else {
        // ChangeLanguage refuses a language that is not enabled, and the current one then stays.
        switch (defaultLanguageSetting) {
            case 0:
            case 1:
                ChangeLanguage(LT_CHS, false);
                break;
            case 2:
                ChangeLanguage(LT_CHT, false);
                break;
            case 3:
                ChangeLanguage(LT_KOR, false);
                break;
            case 4:
                ChangeLanguage(LT_VN, false);
                break;
            default:
                break;
        }
    }
}

void ChooseStartupLanguageFromSettings() {
    ChooseStartupLanguage(g_ClientSetup.getDefaultLanguage());
}

std::string _fixPathByLanguage(const std::string& path) {
    const char* word = currentWord();
    if (!*word) return path;
    // Splits at the first slash: "UI/a/b.png" becomes "UI/cht/a/b.png", where
    // _fixFontPathByLanguage, splitting at the last one, gives "UI/a/cht/b.png".
    size_t slash = path.find('/');
    if (slash == std::string::npos) return path;
    return path.substr(0, slash) + "/" + word + path.substr(slash);
}

std::string _fixFontPathByLanguage(const std::string& path) {
    const char* word = currentWord();
    if (!*word) return path;
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return path;
    return path.substr(0, slash) + "/" + word + path.substr(slash);
}

std::string _fixPathEx(const std::string& path) {
    const char* word = currentWord();
    if (!*word || path.find('/') == std::string::npos) return path;
    // "Sprite/object" would otherwise become "Sprite/objectcht/".
    std::string out = path;
    if (out.back() != '/') out += '/';
    return out + word + "/";
}

#pragma once
// The run's language, its file and folder rules, and the GB2312 / UTF-8 text conversions.
// Free functions and process-wide values; the current language may be read from any thread.

#include <cstddef>
#include <functional>
#include <string>

enum Language {
    LT_NONE = -1,  // not chosen yet
    LT_CHS = 0,    // simplified Chinese: files carry no language word
    LT_CHT = 1,
    LT_KOR = 2,
    LT_VN = 3,
    LT_YHZ = 4,
    LT_MAX = 5,
};

// "" for LT_CHS and for any value outside 0..4; "cht", "kor", "vn", "yhz".
const char* GetLanguageTypeString(int type);
// Case-insensitive "cht" 1, "kor" 2, "vn" 3, "yhz" 4; null, empty or any other text 0.
Language GetLanguageTypeFromString(const char* text);

// ---- The four localized pools of a language ----

enum LocaledPool {
    LP_UI_STRINGS = 0,  // "UI/UI_utf8str[_word].bin"
    LP_DATA_STRINGS,    // "Data/Data_utf8str[_word].bin"
    LP_UI_TEXTS,        // "Data/Config/gameUTF8[_word].text"
    LP_TASK,            // "Data/task[_word].bin"
    LP_POOL_MAX,
};

// The pool's file name for the language (relative to the resources).
std::string GetLocaledPoolFile(LocaledPool pool, int language);

// The two pools of the layers above (the UI strings, the quest table) answer availability and
// reload through these hooks, which the root's wiring installs; the data strings and the UI
// texts are of this layer and answer directly. An empty availability test is the existence of
// the pool file (through the engine's file utility); an empty reload has nothing to refresh and
// succeeds.
struct LanguageHooks {
    std::function<bool(Language)> uiStringsAvailable;  // owner: src/UI/UI
    std::function<bool()> uiStringsReload;             // owner: src/UI/UI
    std::function<bool(Language)> taskAvailable;       // owner: src/game/Task
    std::function<bool()> taskReload;                  // owner: src/game/Task
};
namespace language {
// Safe against the resource thread's readers.
void setHooks(const LanguageHooks& hooks);
LanguageHooks hooks();
}  // namespace language

// True when all four pools of the language exist (tested in the order UI strings, data
// strings, UI texts, task table, stopping at the first missing one).
bool IsLanguageEnable(Language language);
// flags[i] = IsLanguageEnable(i) for i = 0..4; returns how many are true.
int GetSupportedLanguages(bool flags[LT_MAX]);
bool IsCHSOnly();
bool IsCHTOnly();
bool IsKOROnly();
bool IsVNOnly();
bool IsYHZOnly();

// Sets the language once, while it is unset: the preferred one when it is enabled, else the
// first enabled of 0..4; with none enabled it stays unset. -1 prefers none.
void SetupLanguage(int preferred);
Language GetCurrentLanguage();
// Switches to an enabled language; with reload the data strings, UI strings and UI texts are
// read again (stopping at the first failure). False when the language is not enabled (nothing
// changes) or a reload failed (the language stays switched).
bool ChangeLanguage(Language language, bool reload);
// The first call of the run loads the task table; later calls do nothing.
void LoadTask();
bool IsTaskLoaded();
// Back to no language and no task table loaded, as at library load (for a fresh start).
void ResetLanguage();

// The start-up choice after the settings are loaded: a build with a single language among
// CHT, CHS, KOR, VN takes it with reload; otherwise the player's DefaultLanguage setting
// (0 or 1 CHS, 2 CHT, 3 KOR, 4 VN, anything else nothing) without reload, when enabled.
void ChooseStartupLanguage(int defaultLanguageSetting);
// The same with DefaultLanguage from the user settings.
void ChooseStartupLanguageFromSettings();

// "Origin/mask.png" -> "Origin/cht/mask.png": the language folder after the first folder.
std::string _fixPathByLanguage(const std::string& path);
// "Font/ms_font.fnt" -> "Font/cht/ms_font.fnt": the language folder before the file name.
std::string _fixFontPathByLanguage(const std::string& path);
// "Sprite/object/" -> "Sprite/object/cht/" (a missing last "/" is added first); a path
// without any "/" is returned unchanged.
std::string _fixPathEx(const std::string& path);

// ---- Text encodings ----

// GB2312 to UTF-8 and back, in place; 0 on success, -1 with the text unchanged when the text
// holds an invalid or incomplete sequence or the converter cannot be opened. The text ends at
// its first zero byte, as a C text does; an empty text converts to itself.
int GBKToUTF8(std::string& text);
int UTF8ToGBK(std::string& text);
// Converted copies; a text that cannot be converted comes back unchanged.
std::string ANSI2UTF8(const std::string& text);
std::string UTF82ANSI(const std::string& text);
// True for well-formed multi-byte UTF-8 (lead bytes up to 0xFF by the old six-byte rule);
// plain ASCII answers false.
bool _isTextUTF8(const char* bytes, size_t count);

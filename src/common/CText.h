#pragma once
// The UI text pool ("Data/Config/gameUTF8[_<word>].text"): every fixed text the game shows is
// a number that CText::GetText resolves in the current language.

#include <mutex>
#include <string>
#include <vector>

#include "common/base/Language.h"

class CText {
public:
    // Most bytes one text keeps.
    static constexpr size_t kMaxTextLength = 2047;

    static CText* Instance();

    // Appends the texts of the current language's file; false (nothing changed) when the file
    // cannot be read. Does not empty the pool first.
    bool Init();
    void Uninit();
    // Text n; a single blank for a number outside the pool.
    static std::string GetText(int n);

    virtual int getCount() const;
    // Callers keep it within the texts held; a number past them still reads as a blank.
    virtual void setCount(int count);

    // Splits a pool file into its texts (each at least one byte, cut at 2047 bytes or a zero).
    static void Parse(const unsigned char* data, size_t size, std::vector<std::string>& out);

    CText();
    virtual ~CText();
    CText(const CText&) = delete;
    CText& operator=(const CText&) = delete;

    std::string text(int n) const;
    // Appends text(n) to out, without a copy of its own.
    void appendText(int n, std::string& out) const;

private:
    mutable std::mutex m_mutex;
    int m_count = 0;
    std::vector<std::string> m_texts;
};

std::string _GetLocaledTextPath(Language language);
bool _IsLanguageEnable_LocaledText(Language language);
bool _ReloadLocaledText();

#include "common/CText.h"

#include <cstring>

#include "engine/FileUtils.h"

CText::CText() = default;

CText::~CText() {
    Uninit();
}

CText* CText::Instance() {
    // A function-local static: built once, under the language's one-time guard.
    static CText* instance = [] {
        static CText pool;
        pool.m_count = 0;
        pool.Uninit();
        pool.Init();
        return &pool;
    }();
    return instance;
}

void CText::Parse(const unsigned char* data, size_t size, std::vector<std::string>& out) {
    size_t start = 0;
    while (start < size) {
        if (size - start < 2) break;
        const void* hit = std::memchr(data + start + 1, '^', size - start - 1);
        if (!hit) break;
        const size_t caret = static_cast<size_t>(static_cast<const unsigned char*>(hit) - data);
        const char* s = reinterpret_cast<const char*>(data + start);
        size_t n = caret - start;
        if (n > kMaxTextLength) n = kMaxTextLength;
        if (const void* zero = std::memchr(s, 0, n))
            n = static_cast<size_t>(static_cast<const char*>(zero) - s);
        out.emplace_back(s, n);
        start = caret + 1;
    }
}

bool CText::Init() {
    std::vector<unsigned char> bytes;
    if (!eng::FileUtils::getInstance()->getFileBytes(_GetLocaledTextPath(GetCurrentLanguage()), bytes))
        return false;
    std::vector<std::string> texts;
    Parse(bytes.data(), bytes.size(), texts);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& t : texts) m_texts.push_back(std::move(t));
    m_count += static_cast<int>(texts.size());
    return true;
}

void CText::Uninit() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_count = 0;
    m_texts.clear();
}

std::string CText::text(int n) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (n < 0 || n >= m_count || n >= static_cast<int>(m_texts.size())) return " ";
    return m_texts[static_cast<size_t>(n)];
}

void CText::appendText(int n, std::string& out) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (n < 0 || n >= m_count || n >= static_cast<int>(m_texts.size()))
        out.push_back(' ');
    else
        out.append(m_texts[static_cast<size_t>(n)]);
}

std::string CText::GetText(int n) {
    return Instance()->text(n);
}

int CText::getCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_count;
}

void CText::setCount(int count) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_count = count;
}

std::string _GetLocaledTextPath(Language language) {
    return eng::FileUtils::getInstance()->fullPathForFilename(GetLocaledPoolFile(LP_UI_TEXTS, language));
}

bool _IsLanguageEnable_LocaledText(Language language) {
    return eng::FileUtils::getInstance()->isFileExist(_GetLocaledTextPath(language));
}

bool _ReloadLocaledText() {
    CText* pool = CText::Instance();
    pool->Uninit();
    return pool->Init();
}

#include "UI/UI/UIData.h"

#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <mutex>

#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UINoteBook.h"
#include "UI/UI/UIScroll.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/base/Log.h"
#include "common/base/Misc.h"
#include "engine/Director.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"

bool need_to_reload_ui_tx = false;

namespace {

std::vector<std::string>& localedList() {
    static std::vector<std::string> list;
    return list;
}
bool g_localedLoaded = false;
// Raised each time the localized strings are read again: parsed layouts hold their texts.
unsigned g_localedStamp = 0;

// Reads little-endian values and strings from a byte range; any read past the end sets the
// failure flag and yields zero or an empty string.
class ByteReader {
public:
    ByteReader(const unsigned char* bytes, size_t size) : m_bytes(bytes), m_size(size) {}

    bool ok() const { return m_ok; }
    size_t pos() const { return m_pos; }
    size_t left() const { return m_size - m_pos; }

    int32_t i32() {
        if (!need(4)) return 0;
        uint32_t v = static_cast<uint32_t>(m_bytes[m_pos]) | static_cast<uint32_t>(m_bytes[m_pos + 1]) << 8 |
                     static_cast<uint32_t>(m_bytes[m_pos + 2]) << 16 |
                     static_cast<uint32_t>(m_bytes[m_pos + 3]) << 24;
        m_pos += 4;
        return static_cast<int32_t>(v);
    }
    int16_t i16() {
        if (!need(2)) return 0;
        uint16_t v = static_cast<uint16_t>(m_bytes[m_pos] | m_bytes[m_pos + 1] << 8);
        m_pos += 2;
        return static_cast<int16_t>(v);
    }
    // The next n bytes as a string.
    std::string raw(size_t n) {
        if (!need(n)) return std::string();
        std::string s(reinterpret_cast<const char*>(m_bytes + m_pos), n);
        m_pos += n;
        return s;
    }
    // A 32-bit length and that many bytes; a negative length or one above `maxLength` fails.
    std::string str(int32_t maxLength) {
        int32_t n = i32();
        if (!m_ok) return std::string();
        if (n < 0 || n > maxLength || !need(static_cast<size_t>(n))) {
            m_ok = false;
            return std::string();
        }
        std::string s(reinterpret_cast<const char*>(m_bytes + m_pos), static_cast<size_t>(n));
        m_pos += static_cast<size_t>(n);
        return s;
    }

private:
    bool need(size_t n) {
        if (!m_ok || n > m_size - m_pos) {
            m_ok = false;
            return false;
        }
        return true;
    }

    const unsigned char* m_bytes;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};

// The smallest record: 54 bytes with three empty strings.
constexpr size_t kMinRecordSize = 54;

}  // namespace

short UIAlignBits(int value) {
    if (value < 0 || value > 8) return 0;
    return static_cast<short>(1 << (value % 3) | 1 << (value / 3 + 4));
}

short UIAnchorBits(int value) {
    if (value < 0 || value > 8) return 0;
    return static_cast<short>(1 << (value % 3) | 1 << (value / 3 + 3));
}

// ---- localized UI strings ----

std::string _LocaledUIFileName(Language language) {
    return GetLocaledPoolFile(LP_UI_STRINGS, language);
}

bool _ReloadLocaledUI() {
    std::vector<std::string>& list = localedList();
    list.clear();
    g_localedLoaded = true;
    ++g_localedStamp;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::vector<unsigned char> bytes;
    if (!files->getFileBytes(files->fullPathForFilename(_LocaledUIFileName(GetCurrentLanguage())), bytes))
        return true;
    ByteReader in(bytes.data(), bytes.size());
    while (in.left() > 0) {
        size_t start = in.pos();
        int32_t n = in.i32();
        if (!in.ok()) {
            Log::GetInstance()->error_out("localized UI strings: truncated length at %zu", start);
            break;
        }
        if (n <= 0) {
            list.emplace_back();
            continue;
        }
        if (static_cast<size_t>(n) > in.left()) {
            // An entry that runs past the end is dropped; the earlier entries stay.
            Log::GetInstance()->error_out("localized UI strings: entry at %zu runs past the end", start);
            break;
        }
        list.push_back(in.raw(static_cast<size_t>(n)));
    }
    return true;
}

const std::vector<std::string>& _GetLocaledUI() {
    if (!g_localedLoaded || need_to_reload_ui_tx) {
        need_to_reload_ui_tx = false;
        _ReloadLocaledUI();
    }
    return localedList();
}

bool _IsLanguageEnable_LocaledUI(Language language) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    return files->isFileExist(files->fullPathForFilename(_LocaledUIFileName(language)));
}

// ---- layout files ----

void UIDataGroup::free() {
    m_Records.clear();
    m_nCount = 0;
}

namespace {
std::unordered_map<std::string, int>& readCounts() {
    static std::unordered_map<std::string, int> counts;
    return counts;
}

// Layouts parsed once: many widgets (rows, cells, every actor's bubble) are built from one file.
// An entry holds while the resource places, the localized strings and, for a file on disk, its
// identity, size and change time stay the same; a package member cannot change under one
// generation of the resource places.
struct ParsedLayout {
    std::string full;
    unsigned generation = 0;
    unsigned localedStamp = 0;
    bool onDisk = false;
    dev_t dev = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec mtime {};
    int32_t flags = 0;
    std::vector<UIData> records;
};

struct LayoutCache {
    std::mutex mutex;
    std::unordered_map<std::string, ParsedLayout> byName;
    std::atomic<unsigned> forgotten{0};
};

LayoutCache& layoutCache() {
    static LayoutCache cache;
    return cache;
}

bool diskIdentity(const std::string& full, struct stat& st) {
    return ::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool inPackage(const std::string& full) {
    return full.compare(0, 7, "assets/") == 0;
}
}  // namespace

const std::unordered_map<std::string, int>& UIDataGroup::fileReads() {
    return readCounts();
}

void UIDataGroup::resetFileReads() {
    readCounts().clear();
}

unsigned UIDataGroup::localizedStamp() {
    _GetLocaledUI();
    return g_localedStamp;
}

void UIDataGroup::forgetParsedLayouts() {
    LayoutCache& cache = layoutCache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.byName.clear();
    cache.forgotten.fetch_add(1);
}

unsigned UIDataGroup::parsedLayoutsStamp() {
    return layoutCache().forgotten.load();
}

bool UIDataGroup::Load(const std::string& name) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string full = files->fullPathForFilename("UI/" + name);
    const unsigned generation = eng::FileUtils::generation();
    // Read the localized strings first, so that the entry's stamp is the one its texts carry.
    _GetLocaledUI();
    // A layout already found missing costs no file search (the file utility remembers it); one
    // on disk is stat'ed once, for its identity.
    struct stat st {};
    const bool packaged = inPackage(full);
    const bool onDisk = !packaged && !files->isKnownMissing(full) && diskIdentity(full, st);
    const bool exists = packaged ? files->isFileExist(full) : onDisk;
    LayoutCache& cache = layoutCache();
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        auto it = cache.byName.find(name);
        if (it != cache.byName.end()) {
            const ParsedLayout& e = it->second;
            const bool same =
                e.full == full && e.generation == generation && e.localedStamp == g_localedStamp &&
                e.onDisk == onDisk &&
                (!onDisk || (e.dev == st.st_dev && e.inode == st.st_ino && e.size == st.st_size &&
                             e.mtime.tv_sec == st.st_mtim.tv_sec && e.mtime.tv_nsec == st.st_mtim.tv_nsec));
            if (same) {
                free();
                m_strName = name;
                m_Records = e.records;
                m_nCount = static_cast<int32_t>(m_Records.size());
                m_nFlags = e.flags;
                return true;
            }
            cache.byName.erase(it);
        }
    }
    ++readCounts()[name];
    std::vector<unsigned char> bytes;
    if (!exists || !files->getFileBytes(full, bytes)) {
        // The panel is built empty; rows and children made from the same file are named once.
        eng::logErrorOnce(full, "UIDataGroup::Load(%s): missing layout UI/%s (%s)", name.c_str(),
                          name.c_str(), full.c_str());
        free();
        m_strName = name;
        m_nFlags = 0;
        return false;
    }
    if (!LoadFromBytes(name, bytes.data(), bytes.size())) return false;
    ParsedLayout e;
    e.full = full;
    e.generation = generation;
    e.localedStamp = g_localedStamp;
    e.onDisk = onDisk;
    if (onDisk) {
        e.dev = st.st_dev;
        e.inode = st.st_ino;
        e.size = st.st_size;
        e.mtime = st.st_mtim;
    }
    e.flags = m_nFlags;
    e.records = m_Records;
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.byName[name] = std::move(e);
    return true;
}

bool UIDataGroup::LoadFromBytes(const std::string& name, const unsigned char* bytes, size_t size) {
    m_strName = name;
    free();
    m_nFlags = 0;
    if (!bytes) size = 0;
    ByteReader in(bytes, size);
    int32_t count = in.i32();
    int32_t flags = in.i32();
    // Every record takes at least 54 bytes, so a count beyond what is left is a broken file
    // (and must not size the array).
    if (!in.ok() || count < 0 || static_cast<size_t>(count) > in.left() / kMinRecordSize) {
        Log::GetInstance()->error_out("UIDataGroup::Load(%s): bad header (count %d, %zu bytes)", name.c_str(),
                                      static_cast<int>(count), size);
        return false;
    }
    const std::vector<std::string>& localed = _GetLocaledUI();
    std::vector<UIData> records(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        UIData& r = records[static_cast<size_t>(i)];
        size_t start = in.pos();
        r.name = in.str(kUIMaxStringLength);
        r.x = in.i32();
        r.y = in.i32();
        r.width = in.i32();
        r.height = in.i32();
        r.type = static_cast<int16_t>(in.i32());
        r.reserved = static_cast<int16_t>(in.i32());
        r.align = in.i16();
        r.anchor = in.i16();
        r.radioGroup = in.i16();
        r.image = in.str(kUIMaxStringLength);
        r.text = in.str(kUIMaxStringLength);
        r.enlarge = static_cast<int16_t>(in.i16() & 1);
        r.keepSize = static_cast<int16_t>(in.i16() & 1);
        r.textScale = in.i32();
        r.localizedIndex = in.i32();
        if (!in.ok()) {
            // Stop at the broken record and keep nothing: half a panel is worse than none.
            Log::GetInstance()->error_out("UIDataGroup::Load(%s): broken record %d at byte %zu", name.c_str(),
                                          static_cast<int>(i), start);
            return false;
        }
        if (!localed.empty()) {
            if (r.localizedIndex >= 0 && static_cast<size_t>(r.localizedIndex) < localed.size()) {
                r.text = localed[static_cast<size_t>(r.localizedIndex)];
            } else {
                Misc::traceEx(__FILE__, __LINE__, false, false, "read localized text failed");
            }
        }
    }
    m_nCount = count;
    m_nFlags = flags;
    m_Records = std::move(records);
    return true;
}

UI* UIData::createUI() const {
    // Each widget kind builds its own class; kinds without one build the base widget with
    // their type code.
    UI* ui = nullptr;
    switch (type) {
        case UIType_Text:
            ui = new UIText();
            ui->autorelease();
            break;
        case UIType_ScrollView:
            ui = UIScrollView::node();
            break;
        case UIType_EditNew:
            ui = UIEditNew::node();
            break;
        case UIType_Scroll:
            ui = UIScroll::node();
            break;
        case UIType_NodeItem:
            ui = UINodeItem::node();
            break;
        case UIType_Animation:
            ui = UIAnimation::node();
            break;
        case UIType_Drawable:
            ui = UIDrawable::node();
            break;
        default:
            ui = UI::node();
            break;
    }
    ui->setName(name);
    ui->setPosition(eng::Point(static_cast<float>(x), static_cast<float>(-y - height)), false);
    ui->setType(type);
    ui->setSize(width, height);
    ui->setAlign(UIAlignBits(align));
    ui->setRadioGroup(radioGroup);
    ui->setImageName(image);
    // Before the text: with keep-size 0 the widget takes the image's size.
    ui->setImage(image, keepSize == 0);
    ui->scaleTx(static_cast<float>(textScale) / 10.f);
    if (_isTextUTF8(text.data(), text.size()))
        ui->setText(text);
    else
        ui->setText(ANSI2UTF8(text));
    ui->setIsEnlarge(enlarge != 0);
    if (type == UIType_Button) {
        ui->setUIEffectType(UIMusicEffect_Button);
        ui->setPlayEffect(true);
    } else {
        ui->setUIEffectType(UIMusicEffect_Select);
        ui->setPlayEffect(false);
    }
    ui->init();
    return ui;
}

UI* UIDataGroup::createUIBase() {
    UI* root = UI::node();
    root->setName(m_strName);
    root->setAlign(static_cast<short>(m_nFlags & 0xFFFF));
    eng::Size win = eng::Director::getInstance()->getWinSize();
    int dx = static_cast<int>((win.width - kUIDesignWidth) / 2.f);
    int dy = static_cast<int>((win.height - kUIDesignHeight) / 2.f);
    // The shift moves the records themselves: a second build from this group shifts again
    // (buildCopy builds from a fresh copy).
    for (UIData& r : m_Records) {
        short a = UIAnchorBits(r.anchor);
        if ((a & UIGroup_Left) && !(m_nFlags & UIGroup_Left)) r.x -= dx;
        if ((a & UIGroup_Right) && !(m_nFlags & UIGroup_Right)) r.x += dx;
        if ((a & UIGroup_Top) && !(m_nFlags & UIGroup_Top)) r.y -= dy;
        if ((a & UIGroup_Bottom) && !(m_nFlags & UIGroup_Bottom)) r.y += dy;
        root->addChild(r.createUI());
    }
    root->init();
    root->setLevel(0);
    return root;
}

UI* UIDataGroup::buildCopy() const {
    UIDataGroup fresh;
    fresh.m_strName = m_strName;
    fresh.m_nCount = m_nCount;
    fresh.m_nFlags = m_nFlags;
    fresh.m_Records = m_Records;
    return fresh.createUIBase();
}

UI* UIDataGroup::buildByHand() const {
    UI* root = UI::node();
    root->setName(m_strName);
    root->setAlign(static_cast<short>(m_nFlags & 0xFFFF));
    for (const UIData& r : m_Records)
        if (UI* child = r.createUI()) root->addChild(child);
    root->init();
    return root;
}

UI* UIDataGroup::createUI(int z) {
    UI* root = createUIBase();
    if (eng::Node* layer = UIManager::uiLayer()) layer->addChild(root, z);
    return root;
}

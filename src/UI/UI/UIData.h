#pragma once
// Layout files ("UI/<name>", a flat list of widget records) and the localized UI strings
// ("UI/UI_utf8str[_<lang>].bin"). A group reads one file; a record builds one widget; the
// group builds a whole panel: a root named after the file with every record as a child.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/base/Language.h"

class UI;

enum UIType {
    UIType_Plain = 0,
    UIType_Text = 1,
    UIType_Button = 2,
    UIType_ScrollView = 3,
    UIType_Drawable = 4,
    UIType_EditNew = 5,
    UIType_Scroll = 6,
    UIType_Animation = 7,
    UIType_SilentButton = 10,
    UIType_NodeItem = 11,
};

// Group flags of a layout file and anchor bits of a record.
enum UIGroupFlag {
    UIGroup_Left = 1,
    UIGroup_HCenter = 2,
    UIGroup_Right = 4,
    UIGroup_Top = 8,
    UIGroup_VCenter = 16,
    UIGroup_Bottom = 32,
};

// The design area that layouts are drawn for.
constexpr int kUIDesignWidth = 960;
constexpr int kUIDesignHeight = 640;
// Longest string a record may hold.
constexpr int kUIMaxStringLength = 1023;

struct UIData {
    std::string name;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int16_t type = 0;
    int16_t radioGroup = 0;
    int16_t enlarge = 0;
    int16_t keepSize = 1;
    int16_t reserved = 0;
    int32_t align = 0;
    int16_t anchor = 0;
    int32_t textScale = 10;
    std::string image;
    std::string text;
    int32_t localizedIndex = 0;

    // A new widget of the record's class, autoreleased.
    UI* createUI() const;
};

// Value 3 x row + column of a 3 x 3 cell: alignment bits (1, 2, 4 | 16, 32, 64) and anchor bits
// (1, 2, 4 | 8, 16, 32). Values outside 0..8 give 0.
short UIAlignBits(int value);
short UIAnchorBits(int value);

class UIDataGroup {
public:
    UIDataGroup() = default;
    ~UIDataGroup() { free(); }
    UIDataGroup(const UIDataGroup&) = delete;
    UIDataGroup& operator=(const UIDataGroup&) = delete;

    // Reads "UI/" + name. A missing or broken file leaves no records (a broken one logs an
    // error line); returns whether the file was read whole. A file read whole is kept parsed
    // while it is unchanged, so later loads of it copy the records without reading it.
    bool Load(const std::string& name);
    // Parses a layout held in memory (the same rules as Load).
    bool LoadFromBytes(const std::string& name, const unsigned char* bytes, size_t size);
    void free();

    // How often each layout file was read since the last reset (main thread only): a screen
    // that reads one file twice in a run rebuilds what it already holds.
    static const std::unordered_map<std::string, int>& fileReads();
    static void resetFileReads();
    // Drops the layouts kept parsed (the next Load of each reads its file again).
    static void forgetParsedLayouts();
    // Moves on at each forgetParsedLayouts: what was built from a kept layout is built again.
    static unsigned parsedLayoutsStamp();
    // Moves on whenever the localized strings the layouts take their texts from are read again
    // (they are read first when a reload was asked for).
    static unsigned localizedStamp();

    // The root: a plain widget named after the group, with every record as a direct child,
    // shifted for a window wider or taller than the design area. The shift changes the records,
    // so each build needs a freshly loaded group. Autoreleased.
    UI* createUIBase();
    // createUIBase on a copy of the records: one read of a file builds any number of roots.
    UI* buildCopy() const;
    // The root built by hand, as list rows and cells are: a plain root with the group's name
    // and flags, one child per record in file order, then init(). No record moves for the
    // window's edges and the root gets no level; the records stay as read.
    UI* buildByHand() const;
    // createUIBase, then added to the scene's UI layer at z.
    UI* createUI(int z);

    const std::string& getName() const { return m_strName; }
    int getCount() const { return m_nCount; }
    int getFlags() const { return m_nFlags; }
    std::vector<UIData>& getRecords() { return m_Records; }

private:
    std::string m_strName;
    int32_t m_nCount = 0;
    int32_t m_nFlags = 0;
    std::vector<UIData> m_Records;
};

// Raised to make the next layout read load the localized strings again.
extern bool need_to_reload_ui_tx;

const std::vector<std::string>& _GetLocaledUI();
bool _ReloadLocaledUI();
bool _IsLanguageEnable_LocaledUI(Language language);
// "UI/UI_utf8str.bin" or "UI/UI_utf8str_<word>.bin".
std::string _LocaledUIFileName(Language language);

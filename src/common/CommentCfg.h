#pragma once
// The rating panel's entries ("pingjia", or "pingjia_cht2" on operation platform 782): a
// description, an icon, the web page to rate or follow, one reward item and the player
// variable bit that the server sets once the entry was used.

#include <functional>
#include <map>
#include <string>

struct CommentData {
    int id = 0;
    std::string miaoshu;  // description line
    std::string icon;     // full path: "UI/LRes/" + the column's text
    std::string web;      // opened in the system browser
    int itemID = 0;
    int itemNum = 0;
    int playerVariant = 0;
    int playerVariantBit = 0;
    int platID = 0;  // kept with the row; the panel does not read it
};

class CCommentCfg {
public:
    using CommentMap = std::map<int, CommentData>;

    // Loaded on the first call, for the operation platform current then, and kept for the run.
    static CCommentCfg* instance();

    // Reads the group and table `name`; without the table the rows stay as they were.
    bool init(const char* name);
    const CommentData* getCommentData(int id) const;
    const CommentMap& getCommentDataMap() const { return m_rows; }

    // The group an operation platform reads.
    static const char* tableName(int operationPlatformId);

private:
    CCommentCfg();
    CommentMap m_rows;
};

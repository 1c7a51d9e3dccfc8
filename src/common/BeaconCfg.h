#pragma once
// The recommendation guide (group "Beacon_immortal", table "Sheet1"): ways to grow stronger,
// in table order, each with its page label, star rating and how it is reached (walking to an
// NPC or a gatherable object, teleporting, or a button of another panel).

#include <string>
#include <vector>

struct SBeaconItem {
    int ID = 0;
    int label = 0;  // page number + 1
    int star_level = 0;
    int carry = 0;  // non-zero: the teleport is offered
    std::string name;
    int joinWay = 0;     // 0 travel buttons, 1 a mirrored panel button
    int dstPosType = 0;  // 1 an NPC, 2 a gatherable object
    int dstDataID = 0;
    std::string uiName;
    std::string uiButton;
};

class CBeaconConfig {
public:
    static CBeaconConfig* instance();
    CBeaconConfig();  // loads "Beacon_immortal"
    // Reloads the entries from the group; false when its table is missing.
    bool init(const char* group);

    const std::vector<SBeaconItem>& getItems() const { return m_items; }
    // The entry with that ID, or null.
    const SBeaconItem* getSBeaconData(int id) const;

private:
    std::vector<SBeaconItem> m_items;
};

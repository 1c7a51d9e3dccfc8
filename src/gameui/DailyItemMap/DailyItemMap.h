#pragma once
// The daily item-map dungeons: the list (asked of the server, whose reply opens it) and the end
// panel.

class CDailyItemMap {
public:
    static CDailyItemMap* Instace();
    static CDailyItemMap* existing();
    static void releaseIfBuilt();
    // Show(true) asks for the list; the reply opens it.
    void Show(bool show);
    bool isShow() const;
    // The dungeon of the latest Enter tap (0 before any).
    virtual int getLastMapID() const { return m_lastMapId; }
    virtual void setLastMapID(int mapId) { m_lastMapId = mapId; }
    virtual ~CDailyItemMap() = default;
    // The map-entry refusals of the item-map dungeons, for the dungeon of the latest Enter:
    // -30 names the prerequisite dungeon (text 2950), -31 says the entry items are lacking
    // (text 2951) and opens their quick-buy prompt.
    void showEnterFailure(int code) const;

private:
    int m_lastMapId = 0;
};

class CItemMapEnd {
public:
    static CItemMapEnd* Instace();
    static CItemMapEnd* existing();
    static void releaseIfBuilt();
    void Show(bool show);
    bool isShow() const;
};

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
};

class CItemMapEnd {
public:
    static CItemMapEnd* Instace();
    static CItemMapEnd* existing();
    static void releaseIfBuilt();
    void Show(bool show);
    bool isShow() const;
};

#pragma once
// The where-to-get equipment panel: the sources of a piece, its quality-up and resolve rows,
// and a trail of the pieces looked at.
class UI;

class CGetEquipWayUI {
public:
    static CGetEquipWayUI* Instance();
    void Init();
    void unInit();
    UI* getMainUI() const;
    void close();
};

// A tapped item: the item id is the widget's user data and the view its tag.
void OnBtnShowEquip(UI* widget, void* value);
void OnBtnCloseGetEquipWayUI(UI* widget, void* data);

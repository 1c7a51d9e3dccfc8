#pragma once
// One companion-card cell: a free-standing tree built from its layout, owned by the container it
// is added to; the panel that made it deletes the object when it rebuilds. Main thread only.

struct PlayerPetData;
class UI;

class CZORCardItem {
public:
    CZORCardItem();
    ~CZORCardItem();
    // Fills the cell from the companion; nothing without its companion or ambit row.
    void setData(int index, const PlayerPetData* pet);
    void setSelect(bool selected);
    UI* getRoot() const { return root; }
    int getIndex() const { return index; }
    int getDataId() const { return dataId; }
    int getAmbitLevel() const { return ambitLevel; }

private:
    UI* root = nullptr;
    int index = -1;
    int dataId = 0;
    int ambitLevel = 0;
};

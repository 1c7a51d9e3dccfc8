#pragma once
// One companion-card cell ("ZOR_BSList.ui"): name, card picture, class, step, power, quality
// frame and background, location mark and selection. Its root is a free-standing tree owned by
// the container it is added to; the panel that made the cell deletes the object when it
// rebuilds. Main thread only.

#include <string>

struct PlayerPetData;
class UI;

// The card look shared by the card cell, the card info window and the card-obtained window.
namespace zorcard {
// The class icon of a companion style 1..5; null for any other style.
const char* classIconPath(int petStyle);
// The location mark of a card: not owned, owned and not placed, fighting, in a card position.
const char* locationMarkPath(const PlayerPetData* owned);
// "UI/LRes/num<step>.png" for the step of an ambit level.
std::string stepPicturePath(int ambitLevel);
// Loads the picture before the widget shows it (card pictures, quality frames and backgrounds).
void showLoadedPicture(UI* widget, const std::string& path);
void showPicture(UI* widget, const std::string& path);
// Loads the background of every quality row once per build of a card panel.
void loadQualityBackgrounds();
// Unloads the card picture and the quality pictures of a shown card.
void releaseCardPictures(int dataId, int ambitLevel);
// Forgets the cell layout read once for all cells (the in-game state's end).
void releaseCellLayout();
}  // namespace zorcard

class CZORCardItem {
public:
    static constexpr const char* kLayout = "ZOR_BSList.ui";

    CZORCardItem();
    ~CZORCardItem();
    CZORCardItem(const CZORCardItem&) = delete;
    CZORCardItem& operator=(const CZORCardItem&) = delete;

    // Fills the cell for a card the hero does not own; nothing without its companion or ambit row.
    void setData(int index, int dataId);
    // Fills the cell from the hero's companion; nothing for null or without its rows.
    void setData(int index, const PlayerPetData* pet);
    void setSelect(bool selected);
    // Unloads the card picture and the quality pictures the cell shows. Deleting a cell keeps
    // them: a rebuilt list shows the same pictures again, so its panel releases them when it is
    // cleared for good.
    void releasePictures();
    UI* getRoot() const { return root; }
    int getIndex() const { return index; }
    int getDataId() const { return dataId; }
    int getAmbitLevel() const { return ambitLevel; }

private:
    void init();
    // Everything both overloads set; false when a row is missing.
    bool fill(int index, int dataId, int ambitLevel);

    UI* root = nullptr;
    int index = -1;
    int dataId = 0;
    int ambitLevel = 0;
};

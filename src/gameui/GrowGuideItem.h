#pragma once
// One row of the become-stronger panel's guide pages ("bianqiang3.ui"): a guide entry's name,
// its stars and either the walk and teleport buttons or a copy of a button of another loaded
// panel.

struct SBeaconItem;
class UI;

class CGrowGuideItem {
public:
    static constexpr int kStars = 5;
    CGrowGuideItem();
    CGrowGuideItem(const CGrowGuideItem&) = delete;
    CGrowGuideItem& operator=(const CGrowGuideItem&) = delete;

    void init();
    // Fills the row; index is its position on its page.
    void setData(int index, const SBeaconItem* entry);

    UI* getUI() const { return m_pUI; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

private:
    UI* m_pUI = nullptr;  // belongs to the guide list once added
    int m_width = 0;
    int m_height = 0;
};

// The travel buttons (user data: the entry's ID): walk there and talk, or teleport there.
void onGoto(UI* button, void* entryId);
void onFlyTo(UI* button, void* entryId);

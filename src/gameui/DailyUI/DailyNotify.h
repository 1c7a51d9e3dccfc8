#pragma once
// The join notice: a small box inviting the player to one daily activity, with walk-there,
// teleport-there and close buttons ("Daily_notify.ui").

struct DailyData;
class UI;

class CDailyNotify {
public:
    static CDailyNotify* instance();
    // uninit when built; nothing otherwise.
    static void uninitIfBuilt();
    void show(bool open, const DailyData* row);
    void setData(const DailyData* row);
    void goto_jion();
    void flyTo();
    void uninit();
    const DailyData* activity() const { return m_activity; }
    UI* root() const { return m_root; }

    static void onBtnClick_Goto(UI* button, void* data);
    static void onBtnClick_FlyTo(UI* button, void* data);
    static void onBtnClick_Close(UI* button, void* data);

private:
    CDailyNotify();
    void load_ui();

    UI* m_root = nullptr;
    UI* m_trace = nullptr;
    UI* m_fly = nullptr;
    UI* m_close = nullptr;
    UI* m_title = nullptr;
    UI* m_textBox = nullptr;
    const DailyData* m_activity = nullptr;
};

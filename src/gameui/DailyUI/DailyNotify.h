#pragma once
// The join notice: a small box inviting the player to one daily activity, with walk-there,
// teleport-there and close buttons ("Daily_notify.ui").

#include "UI/UI/PanelLife.h"

struct DailyData;
class UI;

// Made on first use (object()), which loads the layout; releaseIfBuilt() before then makes nothing.
class CDailyNotify
    : public panelroot::Life<CDailyNotify, panelroot::Rebuild::Never, panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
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
    static constexpr auto kReleaseStep = &CDailyNotify::uninit;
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

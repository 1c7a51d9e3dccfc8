// The approval settings window.
#include "gameui/Guild/GuildSetting.h"

#include <cstdint>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/base/Log.h"

// Keeps the approval settings and the window that edits them. Init finds the widgets and stores
// default settings, SetData replaces the settings, and UpdateInfo() draws the marks from them. A
// button press goes through GuildSettingUIBtnFun to UpdateInfo(kind, value), which changes marks
// and settings together but sends nothing; hiding the window does the sending. Widgets are matched
// to levels by their tags, so Init has to run before any drawing.
GuildSettingUI::~GuildSettingUI() {
    m_initialised = false;
    m_root = nullptr;
    m_offMark = nullptr;
    for (UI*& mark : m_levelMarks) mark = nullptr;
    m_settings.conditionList.clear();
}

void GuildSettingUI::Init() {
    // A failed load returns before m_initialised is set, and ShowGuildSettingUI then does nothing
    // because m_root is not set.
    UI* root = panelroot::loadHidden(kLayout, true);
    if (!root) return;
    m_root = root;
    root->setMonopolizeTouch(true);
    m_offMark = root->findUI("dot21");
    if (m_offMark) m_offMark->setIgnoreTouch(true);
    for (int i = 0; i < 5; ++i) {
        // Mark and button names run from 2 while the array runs from 0: i = 0 gives dot22 with
        // level 20, and i = 4 gives dot26 with level 200. The names ending in 1 belong to "off".
        m_levelMarks[i] = root->findUI("dot2" + std::to_string(i + 2));
        if (!m_levelMarks[i]) continue;
        m_levelMarks[i]->setIgnoreTouch(true);
        m_levelMarks[i]->setTag(kLevels[i]);
    }
    if (UI* off = root->findUI("dot11")) {
        off->setTag(0);
        // The data tells the shared callback what was pressed: 0 is off, 1 is a level, 2 is close.
        // The first two are also the kind passed to UpdateInfo, so 1 has to stay equal to
        // kLevelKind.
        off->setEvent(TEventType_TouchBegan, &GuildSettingUIBtnFun, reinterpret_cast<void*>(intptr_t{0}));
    }
    for (int i = 0; i < 5; ++i) {
        UI* button = root->findUI("dot1" + std::to_string(i + 2));
        if (!button) continue;
        button->setTag(kLevels[i]);
        button->setEvent(TEventType_TouchBegan, &GuildSettingUIBtnFun, reinterpret_cast<void*>(intptr_t{1}));
    }
    panelroot::bindEvent(root, "CloseButton1", TEventType_TouchBegan, &GuildSettingUIBtnFun,
                         reinterpret_cast<void*>(intptr_t{2}));
    m_settings.approveSwitch = 1;
    m_settings.conditionList.assign(1, pk::guildApproveInfo{kLevelKind, kLevels[0]});
    m_initialised = true;
}

// Drops the widget pointers but leaves m_settings as it is; the next successful Init overwrites it
// with the defaults.
void GuildSettingUI::UnInit() {
    m_initialised = false;
    m_root = nullptr;
    m_offMark = nullptr;
    for (UI*& mark : m_levelMarks) mark = nullptr;
}

void GuildSettingUI::ShowGuildSettingUI(bool show) {
    if (!m_root) return;
    m_root->setVisible(show);
    if (show) {
        m_root->Top();
        UpdateInfo();
    } else {
        // Hiding sends the settings whether or not they changed, also when the window was already
        // hidden.
        SendToSaveData();
    }
}

void GuildSettingUI::SendToSaveData() {
    m_settings.Send();
    // Used for the log alone; it stays 0 when the list has no level condition.
    int level = 0;
    for (const pk::guildApproveInfo& c : m_settings.conditionList)
        if (c.conditionType == kLevelKind) level = c.value;
    Log::GetInstance()->info_out("guild: approval settings sent, automatic %d from level %d",
                                 static_cast<int>(m_settings.approveSwitch), level);
}

// Stores the record without redrawing. The marks follow at the next UpdateInfo(), which showing
// the window calls.
void GuildSettingUI::SetData(const pk::GS2U_GuildApproveInfo* info) {
    if (!info) return;
    m_settings.approveSwitch = info->approveSwitch;
    m_settings.conditionList = info->conditionList;
}

void GuildSettingUI::UpdateInfo() {
    if (m_settings.approveSwitch) {
        // Without a level condition the marks keep what they showed; "off" is hidden either way.
        for (const pk::guildApproveInfo& c : m_settings.conditionList) {
            if (c.conditionType != kLevelKind) continue;
            // A value that matches no tag, such as 35, hides all the level marks.
            for (UI* mark : m_levelMarks)
                if (mark) mark->setVisible(mark->getTag() == c.value);
        }
        if (m_offMark) m_offMark->setVisible(false);
    } else {
        for (UI* mark : m_levelMarks)
            if (mark) mark->setVisible(false);
        if (m_offMark) m_offMark->setVisible(true);
    }
}

void GuildSettingUI::UpdateInfo(int kind, int value) {
    if (kind != 0 && kind != kLevelKind) return;
    const bool on = kind == kLevelKind;
    // Choosing off puts the stored level back to 20. A press on the level 40 button gives switch 1
    // and level 40; a press on off after that gives switch 0 and level 20.
    const int level = on ? value : kLevels[0];
    for (UI* mark : m_levelMarks)
        if (mark) mark->setVisible(on && mark->getTag() == value);
    if (m_offMark) m_offMark->setVisible(!on);
    m_settings.approveSwitch = on ? 1 : 0;
    for (pk::guildApproveInfo& c : m_settings.conditionList) {
        if (c.conditionType == kLevelKind) {
            // The first level condition is changed in place, which keeps the list from growing
            // with each press and leaves conditions of other kinds alone.
            c.value = level;
            return;
        }
    }
    m_settings.conditionList.push_back(pk::guildApproveInfo{kLevelKind, level});
}

void GuildSettingUI::GuildSettingUIBtnFun(UI* widget, void* data) {
    const intptr_t action = reinterpret_cast<intptr_t>(data);
    GuildSettingUI* self = intstance();
    if (action == 0 || action == 1) {
        // The level comes from the button's tag, set in Init; for off the value is not used.
        self->UpdateInfo(static_cast<int>(action), widget ? widget->getTag() : 0);
    } else if (action == 2) {
        self->ShowGuildSettingUI(false);
    }
}

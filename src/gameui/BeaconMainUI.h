#pragma once
// The recommendation guide: the guide window ("XianRenZhiLuMain.ui") with three category
// buttons, the category page ("XianRenZhiLu.ui") listing the entries of one category in two
// columns (one "XianRenZhiLuList.ui" cell per entry), and the detail page ("XianRenZhiLu2.ui")
// with the entry's description and its go, fly and back buttons. Main thread only.

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

struct SBeaconItem;
class UI;

class CBeaconMainUI : public panelroot::Life<CBeaconMainUI> {
    friend struct panelroot::LifeAccess;

public:
    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();
    void init();
    void open();
    void close();
    // Forgets the widgets (the UI layer is emptied after it) and resets the other two pages.
    void uninit();
    bool isOpen() const { return m_open; }
    UI* getRoot() const { return m_root; }

private:
    UI* m_root = nullptr;
    bool m_open = false;
    static constexpr auto kReleaseStep = &CBeaconMainUI::uninit;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CBeaconMainUI::uninit, panelroot::When::BuildFirst>;
};

class CBeaconSubUIItem {
public:
    CBeaconSubUIItem();
    void initUI();
    // A widget tree from a layout file, autoreleased; null for a null name or a missing file.
    static UI* getUI(const char* file);
    void setData(const SBeaconItem* entry);
    // Highlights this cell when `widget` is its "FrameType1".
    void onSelect(UI* widget);
    UI* getRoot() const { return m_root; }
    const SBeaconItem* getData() const { return m_entry; }

private:
    const SBeaconItem* m_entry = nullptr;
    UI* m_root = nullptr;
};

class CBeaconSubUI : public panelroot::Life<CBeaconSubUI> {
    friend struct panelroot::LifeAccess;

public:
    // The cells go with the page at exit; their widgets stay with the UI tree.
    ~CBeaconSubUI() { clear_list(); }
    void init();
    void open(int category, const std::string& title);
    void open();
    void close();
    void onSelect(UI* widget);
    const std::string& getTitle() const { return m_title; }
    void clear_list();
    void uninit();
    bool isOpen() const { return m_open; }
    int getCategory() const { return m_category; }
    UI* getRoot() const { return m_root; }
    const std::vector<CBeaconSubUIItem*>& getItems() const { return m_items; }

private:
    CBeaconSubUI() = default;
    UI* m_root = nullptr;
    int m_category = 0;
    bool m_open = false;
    std::vector<CBeaconSubUIItem*> m_items;
    std::string m_title;
    static constexpr auto kReleaseStep = &CBeaconSubUI::uninit;
};

class CBeaconDetailUI : public panelroot::Life<CBeaconDetailUI> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void open(const SBeaconItem* entry, const std::string& title);
    void close();
    void uninit();
    bool isOpen() const { return m_open; }
    const SBeaconItem* getData() const { return m_entry; }
    UI* getRoot() const { return m_root; }

private:
    CBeaconDetailUI() = default;
    static constexpr auto kReleaseStep = &CBeaconDetailUI::uninit;
    UI* m_root = nullptr;
    const SBeaconItem* m_entry = nullptr;
    bool m_open = false;
};

void on_open_sub_page(UI* widget, void* data);
void on_close_ui(UI* widget, void* data);
void on_close(UI* widget, void* data);
void on_choose_item(UI* widget, void* data);
void on_btn_go(UI* widget, void* data);
void on_btn_fly_to(UI* widget, void* data);
void on_btn_back(UI* widget, void* data);
void on_btn_close_detail(UI* widget, void* data);

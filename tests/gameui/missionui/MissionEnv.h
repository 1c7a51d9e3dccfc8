/*
 * Runs the quest log against small tables, quests and a font written to a temporary directory for
 * each test. SetUp writes the files, loads them into the shared config objects and clears whatever
 * an earlier test left in the task manager and the log. A test then usually makes a hero, calls
 * load and accept in that order, and opens the log with Load. From there it reads the widgets
 * through find, entries, row and drawnWidth and acts on them through click. TearDown clears the
 * shared objects again, since they outlive the fixture.
 */
#pragma once
// The quest log on its layout fixtures: a text pool, NPC, monster, object and item tables, a
// quest file written by the task writer and a hero in a registry of its own.

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "TableWriter.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MonsterCfg.h"
#include "engine/BMFontConfiguration.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Task/TaskMgr.h"
#include "gameui/MissionUI.h"
#include "protocol/player.h"
#include "support/FontWriter.h"
#include "support/GLTestContext.h"
#include "support/TaskFileWriter.h"
#include "support/TestHero.h"

namespace missiontest {

using testsupport::TaskSpec;

// The list mixes headers and quest rows as siblings, and this widget name is the only thing the
// helpers use to tell them apart.
constexpr const char* kHeader = "MissionListBtn.ui";

// Builds a quest that fits the tables from SetUp: NPC 11 is Elder, 12 is Smith, and the aim {2,
// 501, 5} asks for five wolves, shown as "Wolf  (0/5)". The level range 1 to 99 takes in the
// default hero of level 30.
inline TaskSpec quest(int id, int kind = 0, const std::string& name = "") {
    TaskSpec t;
    t.id = id;
    t.kind = kind;
    t.acceptNpcId = 11;
    t.deliverNpcId = 12;
    t.minLevel = 1;
    t.maxLevel = 99;
    t.name = name.empty() ? "Q" + std::to_string(id) : name;
    t.acceptDesc = "Desc " + std::to_string(id);
    t.aims = {{2, 501, 5}};
    return t;
}

class MissionTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        writeGroup(R"({"group": "npc", "tables": [{"name": "npc", "columns": ["id", "name"],
            "rows": [[11, "Elder"], [12, "Smith"]]}]})");
        writeGroup(R"({"group": "monster", "tables": [{"name": "monster", "columns": ["id", "name"],
            "rows": [[501, "Wolf"]]}]})");
        writeGroup(R"({"group": "object", "tables": [{"name": "object", "columns": ["id", "name"],
            "rows": [[601, "Herb"]]}]})");
        writeGroup(R"({"group": "item", "tables": [{"name": "item",
            "columns": ["id", "name", "itemType", "iconPath"],
            "rows": [[3001, "Fang", 1, 7], [3002, "Blade", 15, 8], [5002, "Scroll", 1, 9]]}]})");
        ASSERT_TRUE(NpcCfg::instance()->init("npc"));
        ASSERT_TRUE(MonsterCfg::instance()->init("monster"));
        ASSERT_TRUE(ObjectCfg::instance()->init("object"));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        setTexts({});
        // The global font, so that texts have their real heights.
        std::string chars;
        // Covers printable ASCII, 32 to 126. Text outside it has no glyph in this font, so its
        // measured size would mean nothing.
        for (char c = ' '; c <= '~'; ++c) chars += c;
        testsupport::FontSpec font = testsupport::gridFont(chars, 8, 12, 10, 20);
        font.atlasFile = "ms_font.png";
        ASSERT_TRUE(testsupport::writeFont(m_dir.file("Font/ms_font.fnt"), font));
        registry.makeCurrent();
        // An earlier test in the same process may have left quests or an open log behind, so both
        // are cleared before the test as well as after it.
        CTaskMgr::instance()->Uninit();
        CTaskMgr::instance()->unLoad();
        CMissionUI::object().unInit();
    }
    void TearDown() override {
        // The log is taken down first, while the quests and texts it shows still exist.
        CMissionUI::object().unInit();
        CTaskMgr::instance()->unLoad();
        CTaskMgr::instance()->Uninit();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        // Drops the cached font description, so the next test reads the font file from its own
        // directory.
        eng::FNTConfigRemoveCache();
        PanelTest::TearDown();
    }
    // A pool of "t<n>" texts with the given ones replaced.
    void setTexts(const std::vector<std::pair<int, std::string>>& overrides) {
        std::vector<std::string> t;
        for (int i = 0; i < 2300; ++i) t.push_back("t" + std::to_string(i));
        t[54] = "Ready";
        t[55] = "Going";
        t[901] = "Main";
        t[902] = "Branch";
        t[903] = "Loop";
        // Overrides are applied last and so win over the defaults above. Each number must lie
        // between 0 and 2299, the size of the pool.
        for (const auto& [n, text] : overrides) t[static_cast<size_t>(n)] = text;
        ASSERT_TRUE(tablewriter::writeTextPool(m_dir.path(), "", t));
        // The pool is released before Init so that the file just written is read in place of the
        // texts already held.
        CText::Instance()->Uninit();
        ASSERT_TRUE(CText::Instance()->Init());
    }
    // Sends the quests through the binary task format, so the tests also cover the loader and not
    // just objects filled in by hand.
    CTaskMgr* load(const std::vector<TaskSpec>& quests) {
        const std::string bytes = testsupport::writeTaskFile(quests);
        CTaskMgr* m = CTaskMgr::instance();
        m->LoadFromData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        return m;
    }
    // Puts the ids straight into the accepted list; call load first so that they refer to known
    // quests.
    void accept(const std::vector<int>& ids) {
        for (int id : ids) CTaskMgr::instance()->AddTaskToList1(id);
    }
    CHero* makeHero(int level = 30) { return testsupport::makeTestHero(level); }

    // UI frames (the panel animations finish within 20).
    static void tick(int n = 20) { uitest::DialogTest::frames(n); }
    static CMissionUI* log() { return &CMissionUI::object(); }
    static UI* find(const std::string& name) {
        UI* r = CMissionUI::root();
        return r ? r->findUI(name) : nullptr;
    }
    // Gives null both when the log has no root and when the widget is not a scroll view, because
    // dynamic_cast passes null through.
    static UIScrollView* list() { return dynamic_cast<UIScrollView*>(find("taskListPanel")); }
    // How much text a widget draws: the widths of its own laid-out lines and of those of every
    // text below it.
    static float drawnWidth(UI* w) {
        if (!w) return 0.f;
        float width = 0.f;
        if (auto* t = dynamic_cast<UIText*>(w))
            for (const TextLine& line : t->getLines()) width += line.mWidth;
        for (eng::Node* c : w->getChildren()) width += drawnWidth(UI::asUI(c));
        return width;
    }
    // The list's entries in order: "#<caption>" for a header (with "+" closed, "-" open), else
    // the row's text.
    static std::vector<std::string> entries() {
        std::vector<std::string> out;
        UIScrollView* l = list();
        if (!l) return out;
        for (eng::Node* n : l->getChildren()) {
            UI* ui = UI::asUI(n);
            if (!ui) continue;
            if (ui->getName() == kHeader) {
                UI* open = ui->findUI("IconTaskTypeOpen");
                out.push_back("#" + ui->findUI("BtnTaskTypeBase")->getText() +
                              (open->isVisible() ? "-" : "+"));
            } else {
                out.push_back(ui->getText());
            }
        }
        return out;
    }
    // A quest row carries its quest id as its tag. Headers are left out by name, since a header's
    // tag could equal a quest id.
    static UI* row(int id) {
        UIScrollView* l = list();
        if (!l) return nullptr;
        for (eng::Node* n : l->getChildren()) {
            UI* ui = UI::asUI(n);
            if (ui && ui->getName() != kHeader && ui->getTag() == id) return ui;
        }
        return nullptr;
    }
    static UI* header(int index) {
        UIScrollView* l = list();
        int i = 0;
        for (eng::Node* n : l->getChildren()) {
            UI* ui = UI::asUI(n);
            // The counter moves only when the name matches, because && stops before i++ otherwise.
            // header(1) is thus the second header however many rows lie between. The button inside
            // is returned, as that is what click needs.
            if (ui && ui->getName() == kHeader && i++ == index) return ui->findUI("BtnTaskTypeBase");
        }
        return nullptr;
    }
    // Calls the widget's touch-ended handler directly. No touch is simulated, so a click works on
    // a hidden or covered widget too, and a test that cares about visibility must check it
    // separately.
    static void click(UI* ui) {
        ASSERT_NE(ui, nullptr);
        EventFunData* e = ui->getUIEvent(TEventType_TouchEnded);
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->fun, nullptr);
        e->fun(ui, e->data);
    }

    // As a member, the GL context exists before SetUp loads any layout, and being declared ahead
    // of the registry it is destroyed after it.
    testsupport::GLTestContext gl{uitest::kWinW, uitest::kWinH};
    ActorManager registry;
};

}  // namespace missiontest

/*
 * Adds up the hero's experience bonuses each frame and writes the result to the experience bar
 * and, while it is open, to the tips panel. listenToModels ties update to the hero's frame event.
 * update collects the sources from the guild level and a player variable, sums them into m_total
 * and hands over to writeRate. Show reads the same m_total, so the panel can open only after an
 * update has found a bonus.
 */
#include "gameui/MultyExpUI.h"

#include <cstdio>
#include <ctime>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/GuildCfg.h"
#include "common/Variant.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/Guild/Guild.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

constexpr int kRowHeight = 25;
constexpr int kRowAlign = 34;
constexpr int kTipsStyle = 4;

// One column of a row. The three columns adjoin: the name covers 0 to 150, the bonus 150 to 210
// and the time 210 to 275.
struct Cell {
    int x;
    int w;
};
constexpr Cell kName{0, 150};
constexpr Cell kBonus{150, 60};
constexpr Cell kTime{210, 65};

long long deviceNow() {
    return static_cast<long long>(std::time(nullptr));
}
// Never null: it starts as the device clock, and setClock puts that back when given null.
MultyExpUI::Clock g_clock = &deviceNow;

// The guild's level for its bonus row; 0 (no row) until the guild data exists.
int heroGuildLevel() {
    return Guild::object().getGuildBaseInfo().level;
}

void addCell(UI* list, const Cell& c, int y, const std::string& text) {
    UIData rec;
    rec.type = UIType_Text;
    rec.x = c.x;
    rec.y = y;
    rec.width = c.w;
    rec.height = kRowHeight;
    UI* cell = rec.createUI();
    if (!cell) return;
    cell->setIgnoreTouch(true);
    cell->setVisible(true);
    cell->setText(text, 0, eng::Size(static_cast<float>(c.w), static_cast<float>(kRowHeight)), kRowAlign,
                  false);
    cell->setAlign(1);
    list->addChild(cell);
}

// Pads to at least two digits and does not cut longer numbers: 7 gives 07 and 125 gives 125.
std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, v < 10 ? "0%d" : "%d", v);
    return buf;
}

}  // namespace

void MultyExpUI::setClock(Clock clock) {
    g_clock = clock ? clock : &deviceNow;
}

// Hours do not roll over into days, so 90000 s reads 25:00. Seconds are dropped, so 59 s reads
// 00:00.
std::string MultyExpUI::timeText(int remaining) {
    if (remaining < 1) return "--";
    return twoDigits(remaining / 3600) + ":" + twoDigits(remaining % 3600 / 60);
}

std::string MultyExpUI::rateText(int total) {
    // Whole percents only: a total of 12050 gives 120 + 100, shown as 220%.
    return std::to_string(total / 100 + 100) + "%";
}

// The guild row comes first and carries 0 seconds, which timeText shows as "--" because it has no
// end. A double period ending exactly at the current second is already over.
std::vector<MultyExpInfo> MultyExpUI::sources(int guildLevel, long long doubleEnd, long long now) {
    std::vector<MultyExpInfo> out;
    if (guildLevel > 0)
        if (const GuildLevelData* row = GuildLevelCfg::instance()->getGuildLevelData(guildLevel))
            out.push_back({CText::GetText(kGuildName), 0, row->addExp_Percent});
    if (doubleEnd > now) {
        const long long left = doubleEnd - now;
        // The remaining time is capped at the int maximum before the cast, so an end far in the
        // future cannot turn negative.
        out.push_back({CText::GetText(kDoubleName), left > 0x7fffffff ? 0x7fffffff : static_cast<int>(left),
                       kDoubleBonus});
    }
    return out;
}

std::vector<MultyExpInfo> MultyExpUI::getMultyExpInfo() const {
    if (!world::hero()) return {};
    const long long end = Variant::instance()->getPlayerVariant(kDoubleEndVariant);
    return sources(heroGuildLevel(), end, g_clock());
}

int MultyExpUI::Load() {
    UIManager* ui = UIManager::Instance();
    // update calls this each frame, so a loaded panel is found here and not loaded twice. A failed
    // load is tried again on the next frame.
    if (ui->findUI(kTipsFile)) return 1;
    if (UI* tips = ui->loadUI(kTipsFile, true, 0)) {
        tips->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(tips, kTipsStyle, true);
        panelroot::bindTouch(tips, "TipsClose1", &OnBtnExpUIClose);
    }
    return 1;
}

// The frame time is not needed, since the time left is recomputed from the absolute end and the
// clock.
void MultyExpUI::update(float) {
    Load();
    UI* tips = UIManager::Instance()->findUI(kTipsFile);
    if (!tips) return;
    const bool visible = tips->isVisible();
    const std::vector<MultyExpInfo> list = getMultyExpInfo();
    if (UI* rows = tips->findUI("List")) {
        rows->removeAllChildrenWithCleanup(true);
        int total = 0;
        int i = 0;
        for (const MultyExpInfo& s : list) {
            // A hidden panel gets no rows, but its sources still count towards the total for the
            // bar.
            if (visible) {
                // The first row (i = 0) lies at 205 and the second at 180, each 25 lower than the
                // one above.
                const int y = 180 - (i - 1) * kRowHeight;
                addCell(rows, kName, y, s.name);
                addCell(rows, kBonus, y, std::to_string(s.bonus / 100) + "%");
                addCell(rows, kTime, y, timeText(s.remaining));
            }
            total += s.bonus;
            ++i;
        }
        m_total = total;
    }
    writeRate();
}

// Both the remembered text and the label's own text are compared, so a label recreated with other
// text is written again even if the rate did not change.
void MultyExpUI::writeRate() {
    UI* bar = UIManager::Instance()->findUI(kBarFile);
    UI* label = panelroot::child(bar, "ExpAdd");
    if (!label) return;
    std::string text = rateText(m_total);
    // The label keeps its text between frames; only a change is written.
    if (text == m_lastRate && label->getText() == text) return;
    label->setText(text, 0,
                   eng::Size(static_cast<float>(label->getWidth()), static_cast<float>(label->getHeight())),
                   kRowAlign, false);
    m_lastRate = std::move(text);
}

void MultyExpUI::Show(bool show) {
    UI* tips = UIManager::Instance()->findUI(kTipsFile);
    if (!tips) return;
    if (!show) {
        CMainUIOpenCloseHandle::instance()->CloseUI(tips);
        return;
    }
    // Closing works at any total; only opening needs a bonus.
    if (m_total > 0) CMainUIOpenCloseHandle::instance()->OpenUI(tips);
}

void MultyExpUI::OnBtnExpUIClose(UI*, void*) {
    instance()->OnClose();
}

void MultyExpUI::listenToModels() {
    // The bonus sums its sources and writes the rate in the hero's frame.
    worldlife::listening().add(heroEvents().frame, [](float dt) { MultyExpUI::instance()->update(dt); });
}

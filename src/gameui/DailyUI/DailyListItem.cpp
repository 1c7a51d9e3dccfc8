/*
 * Builds and fills one entry of the daily window's lists. The constructor makes the widget tree
 * and looks up its parts; one of the two setData() overloads then binds a table row to it, and
 * updateUI() runs the same overload again for a refresh. The isFromActivity flag decides which row
 * pointer the other methods read. Counts are not kept here: doneTime() asks the daily window for
 * them, isCando() turns them into an answer, and setData() and check_notify() act on that answer.
 */
#include "gameui/DailyUI/DailyListItem.h"

#include <map>
#include <memory>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "common/CText.h"
#include "common/DailyCfg.h"
#include "common/MapSettingCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/ZhouHuanRenWuUI.h"

namespace {
// The one activity whose count doneTime() takes from CZhouHuanRenWuUI and not from the entry's own
// doneCount.
constexpr int kWeeklyLoopId = 22;

using panelroot::quietChild;

// Refreshes rewrite every entry: a text that stays is not laid out again.
void setText(UI* w, const std::string& text) {
    if (w && w->getText() != text) w->setText(text);
}

using panelroot::setShown;

std::string styled(int style, const std::string& text) {
    return SafeFormat("<O=%d>%s</O>", style, text);
}

std::string styled(int style, int value) {
    return SafeFormat("<O=%d>%d</O>", style, value);
}
}  // namespace

CListItem::CListItem() {
    initUI();
}

// Each call makes a new tree from the cached records, so two entries never share widgets. The root
// comes back without a parent, and the caller has to attach it.
UI* CListItem::getUI(const char* file) {
    if (!file) return nullptr;
    // The list builds dozens of entries from one layout: it is read once and kept.
    static std::map<std::string, std::unique_ptr<UIDataGroup>> parsed;
    // The lookup inserts an empty slot for a new file name. Map nodes do not move, so the
    // reference stays valid while the slot exists.
    std::unique_ptr<UIDataGroup>& group = parsed[file];
    if (!group) {
        auto fresh = std::make_unique<UIDataGroup>();
        if (!fresh->Load(file)) {
            // Removing the empty slot lets a later call try the file again. The reference above is
            // dead from here on, hence the immediate return.
            parsed.erase(file);
            return nullptr;
        }
        group = std::move(fresh);
    }
    UI* root = UI::node();
    root->setName(group->getName());
    // Just the low 16 bits of the flags carry the alignment: 0x00020005 would give 5.
    root->setAlign(static_cast<short>(group->getFlags() & 0xFFFF));
    for (const UIData& record : group->getRecords())
        if (UI* child = record.createUI()) root->addChild(child);
    root->init();
    return root;
}

// Runs once per entry, guarded by rowUI. When the layout cannot be loaded rowUI stays null, and
// the window then skips placing and attaching the entry.
void CListItem::initUI() {
    if (rowUI) return;
    rowUI = getUI("Daily_list.ui");
    if (!rowUI) return;
    hitArea = rowUI->findUI("null1");
    // The root takes the size of the touch area because the window spaces its grid by the root's
    // width and height.
    if (hitArea) rowUI->setSize(hitArea->getWidth(), hitArea->getHeight());
    nameText = quietChild(rowUI, "Name");
    timeText = quietChild(rowUI, "Time");
    countText = quietChild(rowUI, "null3");
    costText = quietChild(rowUI, "null4");
    iconImage = quietChild(rowUI, "PanelType23");
    lockMark = quietChild(rowUI, "PanelType24");
    levelText = quietChild(rowUI, "level");
    selectMark = quietChild(rowUI, "TargetLock1");
    setShown(selectMark, false);
    setShown(rowUI->findUI("S_tl1"), false);
    setShown(rowUI->findUI("time1"), false);
    // The running sweep's speed-up.
    if (UI* raidUp = rowUI->findUI("itembuttonz1")) {
        raidUp->setVisible(false);
        raidUp->setEvent(TEventType_TouchEnded, &CDailyUI::onRaidUp, nullptr);
    }
}

void CListItem::setImage(const std::string& path) {
    // Loaded on every fill: the window's close may have unloaded the packs of its rows.
    ImageCenter::instance()->LoadResource(path.c_str());
    // Noted once per load, duplicates included and even without an icon widget, so that the window
    // can later unload every path recorded here.
    m_wen_vector.push_back(path);
    if (!iconImage) return;
    iconImage->setImageByFullPath(path, false);
    if (const RenderBatchData* batch = iconImage->getRenderBatch(); batch && batch->mTexture)
        ImageCenter::instance()->AutoRealseRenderBatch(iconImage->getImageName().c_str());
}

// The row and the mode are stored before the hero is checked: without a hero the texts stay as
// they were, but a later updateUI() still knows which row to fill in.
void CListItem::setData(const DailyData* row, int) {
    if (!row) return;
    dailyData = row;
    isFromActivity = true;
    CHero* hero = currentHero();
    if (!hero) return;
    if (hitArea) {
        hitArea->setUserData(const_cast<DailyData*>(row));
        hitArea->setTag(row->id);
        hitArea->setEvent(TEventType_TouchEnded, &selectedActivity, nullptr);
    }
    const int extra = CDailyUI::vipExtra(row);
    int done = 0;
    const int state = isCando(nullptr, &done);
    // Style 22 marks a used-up count, 3 an activity that can be done now, 1 one that is blocked
    // otherwise. With maxtimes 3 and one extra, done 4 keeps 22 because 4 < 4 fails; done 2 gives
    // 3, or 1 if the level is too low.
    int style = 22;
    if (row->maxtimes <= 0 || done < row->maxtimes + extra) style = state == CANDO ? 3 : 1;
    setText(nameText, styled(style, row->name));
    std::string notice;
    row->getTimeIsAvailable(nullptr, nullptr, &notice);
    setText(timeText, notice);
    // With maxtimes 3, one extra and 2 done, 2 are left. At 4 done the result is 0, so the text is
    // emptied and hidden.
    const int remaining = row->maxtimes + extra - done;
    if (done < 0)
        setText(countText, "");
    else if (row->maxtimes < 0)
        setText(countText, styled(style, CText::GetText(931)));
    else
        setText(countText, remaining < 1 ? std::string() : styled(style, remaining));
    setShown(countText, remaining > 0);
    setText(costText, styled(style, row->phyPower));
    setImage(row->image);
    const bool locked = hero->getLevel() < row->level;
    setShown(lockMark, locked);
    setText(levelText, locked ? SafeFormat(CText::GetText(2313).c_str(), row->level) : std::string());
}

// Here the number from doneTime() is treated as entries left, the reverse of an activity: it is
// shown as it stands, and zero means none remain. Without a hero the level counts as 0.
void CListItem::setData(const MapSettingData* row, int) {
    mapData = row;
    isFromActivity = false;
    CHero* hero = currentHero();
    const int level = hero ? hero->getLevel() : 0;
    if (!row) return;
    if (hitArea) {
        hitArea->setUserData(const_cast<MapSettingData*>(row));
        hitArea->setTag(row->id);
        hitArea->setEvent(TEventType_TouchEnded, &selectedCopyMapActivity, nullptr);
    }
    setText(nameText, row->name);
    // Both bounds are inclusive. For 30 to 40, levels 30 and 40 fit; 41 gets style 1 and the lock,
    // but no level text, since that is written just for levels below the minimum.
    const bool fits = row->PlayerEnter_MinLevel <= level && level <= row->PlayerEnter_MaxLevel;
    const int style = fits ? 3 : 1;
    setText(timeText,
            SafeFormat("<O=%d>%d-%d</O>", style, row->PlayerEnter_MinLevel, row->PlayerEnter_MaxLevel));
    setShown(timeText, false);
    const int count = doneTime();
    if (row->PlayerEnter_Times == 0)
        setText(countText, CText::GetText(931));
    else
        setText(countText, count < 1 ? std::string() : std::to_string(count));
    setShown(countText, count > 0);
    setText(costText, styled(style, row->need_energy));
    setImage(row->image);
    setShown(lockMark, !fits);
    setText(levelText, level < row->PlayerEnter_MinLevel
                           ? SafeFormat(CText::GetText(2313).c_str(), row->PlayerEnter_MinLevel)
                           : std::string());
}

void CListItem::updateUI(int panel) {
    if (isFromActivity)
        setData(dailyData, panel);
    else
        setData(mapData, panel);
}

void CListItem::setSelect(bool selected) {
    setShown(selectMark, selected);
}

// The order of the checks picks the reason given: an activity that is closed and also used up
// answers NOT_OPEN, and one used up for a hero of too low a level answers NO_COUNT. Without a hero
// doneOut is left unwritten, so callers should initialise it.
int CListItem::isCando(std::string* windowText, int* doneOut) const {
    CHero* hero = currentHero();
    if (!hero) return NO_HERO;
    const int done = doneTime();
    if (doneOut) *doneOut = done;
    const int level = hero->getLevel();
    if (isFromActivity && dailyData) {
        const bool open = dailyData->getTimeIsAvailable(nullptr, windowText, nullptr);
        const bool hasCount =
            dailyData->maxtimes <= 0 || done < CDailyUI::vipExtra(dailyData) + dailyData->maxtimes;
        if (!open) return NOT_OPEN;
        if (!hasCount) return NO_COUNT;
        if (level < dailyData->level) return LEVEL_OUT;
        return CANDO;
    }
    if (!isFromActivity && mapData) {
        // Dungeon counts run down, so zero blocks the entry here, while for an activity zero means
        // nothing has been done yet.
        if (done <= 0) return NO_COUNT;
        if (level < mapData->PlayerEnter_MinLevel || level > mapData->PlayerEnter_MaxLevel) return LEVEL_OUT;
        return CANDO;
    }
    return CANDO;
}

// Answers 0 when the window does not exist or holds no record for the row. For an activity that
// reads as untouched, for a dungeon as no entries left.
int CListItem::doneTime() const {
    if (isFromActivity && dailyData) {
        CDailyUI* window = CDailyUI::existing();
        if (!window) return 0;
        for (const pk::ActiveCountData& entry : window->activeCount().activities) {
            if (entry.activityId != dailyData->id) continue;
            // The substitute number is used once the activity appears in the window's counts; a
            // negative start number is raised to 0.
            if (dailyData->id == kWeeklyLoopId) {
                const int start = CZhouHuanRenWuUI::instance()->getStartNum();
                return start < 0 ? 0 : start;
            }
            return entry.doneCount;
        }
        return 0;
    }
    if (!isFromActivity && mapData) {
        CDailyUI* window = CDailyUI::existing();
        return window ? window->getCopyMapEnterCount(mapData->id) : 0;
    }
    return 0;
}

// The row is tested first because isCando() answers CANDO for an entry that has none, and the id
// is needed below.
bool CListItem::check_notify(int64_t& lastNotifyTime) {
    if (!isFromActivity || !dailyData) return false;
    if (isCando(nullptr, nullptr) != CANDO) return false;
    return DailyCfg::instance()->isNotifyAble(lastNotifyTime,
                                              DailyCfg::instance()->findDailyDataByID(dailyData->id));
}

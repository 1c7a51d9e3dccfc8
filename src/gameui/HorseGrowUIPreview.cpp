// The mount window's rank preview (every rank's top level) and its transformation page (the
// extra models the mount owns, applied or cancelled by the server).
#include <ctime>

#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/MountCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/HorseGrowUIParts.h"
#include "gameui/Item/ItemCell.h"
#include "protocol/player.h"

using horsegrow::bindTouch;
using horsegrow::child;
using horsegrow::setShown;
using horsegrow::setText;

namespace {

// Only an upper bound for the loop in SetPreviewList, which normally ends at the first rank
// missing from the table.
constexpr int kMaxRank = 999;

// Null for a level without a row. Extra models are looked up here as well, because their ids are
// keys of the same table.
const MountData* mountRow(int level) {
    return MountCfg::instance()->getMountCfgData(level);
}

void OnHorseHeadClicked(UI* head, void*) {
    if (head) CHorseGrowUI::instance()->SetPreviewInfo(head->getTag());
}
// Only a positive id may go out: 0 is the cancel request and -1 stands for no selection, so both
// lead to a tip instead.
void onTransformation(UI*, void*) {
    CHorseGrowUI* w = CHorseGrowUI::instance();
    const int16_t model = static_cast<int16_t>(w->getSelectTransformationID());
    if (model > 0)
        w->sendTransformation(model);
    else
        horsegrow::tip(3304);
}
// Model 0 asks the server to end the transformation.
void onCancelTransformation(UI*, void*) {
    CHorseGrowUI::instance()->sendTransformation(0);
}
// The model id travels as the event's data, packed by CHorseIcon::setData, so the handler needs no
// access to the icon object.
void onSelectTransformation(UI*, void* data) {
    CHorseGrowUI::instance()->selectTransformation(horsegrow::dataInt(data));
}

}  // namespace

// Loads the icon's layout, in which setData and setSelect look up their widgets. It takes the
// width of the selection frame, because updateTransformation places the next icon by this width,
// and takes the frame's height only if the layout has none.
void CHorseIcon::init() {
    m_ui = ::getUI("ZOR_MountList4.ui");
    if (!m_ui) return;
    if (UI* frame = m_ui->findUI("ItemSelect01")) {
        m_ui->setSize(frame->getWidth(), m_ui->getHeight() ? m_ui->getHeight() : frame->getHeight());
        // The frame lies over the cell and must not catch the tap meant for it.
        frame->setIgnoreTouch(true);
        frame->setVisible(true);
    }
}

// The id is stored before the row is checked, so getModelId works even when the picture can't be
// drawn.
void CHorseIcon::setData(int, int modelId) {
    m_modelId = modelId;
    const MountData* row = mountRow(modelId);
    UI* cell = child(m_ui, "GridBase1");
    if (!row || !cell) return;
    // The picture is 8 smaller than the cell and offset by 4, leaving an even border: a cell 70
    // wide gets a picture 62 wide.
    UI* icon = horsegrow::plainWidget("head", cell->getWidth() - 8, cell->getHeight() - 8, 0);
    if (icon) {
        icon->setIgnoreTouch(true);
        icon->setPosition(4.f, 4.f, false);
        icon->setImageByFullPath(SafeFormat("Icon/ItemIcon/i%d.png", row->MountHeadIco), false);
        cell->addChild(icon);
    }
    cell->setEvent(TEventType_TouchEnded, onSelectTransformation, horsegrow::intData(modelId));
}

void CHorseIcon::setSelect(bool selected) {
    setShown(m_ui, "ItemSelect01", selected);
}

// The list is built first, then rank 1 is shown so that the page doesn't open empty.
void CHorseGrowUI::LoadPreviewPanel() {
    UI* page = m_root ? m_root->loadChild("ZOR_MountList2.ui") : nullptr;
    m_pages[HorseGrowPanel_Preview] = page;
    if (!page) return;
    SetPreviewList();
    SetPreviewInfo(1);
}

// Builds one tappable head per rank, from left to right. A rank counts as present if its first
// level, rank times 10, has a row, and the first gap ends the list.
void CHorseGrowUI::SetPreviewList() {
    auto* list = dynamic_cast<UIScrollView*>(child(m_pages[HorseGrowPanel_Preview], "null1"));
    if (!list) return;
    list->SetScrollType(2);
    float x = 8.f;
    for (int rank = 1; rank <= kMaxRank; ++rank) {
        if (!mountRow(rank * 10)) break;
        UI* head = horsegrow::plainWidget("head" + std::to_string(rank), 0, 0, 0);
        if (!head) break;
        list->addChild(head);
        // OnHorseHeadClicked passes this tag to SetPreviewInfo as the rank.
        head->setTag(rank);
        head->setEvent(TEventType_TouchEnded, OnHorseHeadClicked, this);
        head->setImageByFullPath(SafeFormat("Icon/MountIcon/mounthead%d.png", rank), true);
        head->setPosition(x, 8.f, false);
        // The widget is built 0 wide, so its width is read only after the picture has been set.
        x += head->getWidth() + 8;
    }
}

// Shows the highest level that the table holds for a rank. For rank 3 it finds the first key above
// 39 and steps back one, which gives 39, or 37 if the rank ends there.
void CHorseGrowUI::SetPreviewInfo(int rank) {
    UI* page = m_pages[HorseGrowPanel_Preview];
    const auto& table = MountCfg::instance()->getMountMap();
    auto it = table.upper_bound(rank * 10 + 9);
    // The rank list offers only ranks whose first level exists; anything else is refused.
    if (!page || it == table.begin()) return;
    --it;
    // If the rank has no rows, the step back lands in a lower rank, and showing that one under
    // this rank's title would be wrong.
    if (it->first / 10 != rank) return;
    const MountData& row = it->second;
    setText(page, "curHorseName", row.MountName);
    const std::pair<const char*, int> lines[] = {
        {"data21", row.max_life}, {"data31", row.Atk},        {"data41", row.Matk},       {"data51", row.Def},
        {"data61", row.Mdef},     {"data71", row.move_speed}, {"Fight", row.Point_factor}};
    for (const auto& [name, value] : lines) setText(page, name, std::to_string(value));
    if (UI* title = child(page, "title_lv11")) title->setImage(SafeFormat("title_lv%d.png", rank), false);
    if (UI* pz = child(page, "pz1"))
        pz->setImageByFullPath(SafeFormat("Icon/MountIcon/mount_pz%d.png", row.quality), false);
    horsegrow::playMountModel(child(page, "Animation1"), &row);
}

// Loads the page once; later calls return at the first check. It starts hidden and without icons,
// which updateTransformation adds.
void CHorseGrowUI::LoadTransformation() {
    if (!m_root || m_pages[HorseGrowPanel_Transformation]) return;
    UI* page = m_root->loadChild("ZOR_MountList3.ui");
    m_pages[HorseGrowPanel_Transformation] = page;
    if (!page) return;
    bindTouch(page, "button_32", onTransformation);
    bindTouch(page, "button_31", onCancelTransformation);
    if (UI* frame = child(page, "ItemSelect01")) frame->setIgnoreTouch(true);
    page->setVisible(false);
}

// Rebuilds the page from m_exModels. m_icons owns its CHorseIcon objects, so they are deleted and
// the vector cleared before new ones are made; pointers to icons don't survive this call.
void CHorseGrowUI::updateTransformation() {
    for (CHorseIcon* icon : m_icons) delete icon;
    m_icons.clear();
    UI* page = m_pages[HorseGrowPanel_Transformation];
    if (!page) return;
    auto* list = dynamic_cast<UIScrollView*>(child(page, "null1"));
    if (list) {
        list->SetScrollType(2);
        list->removeAllChildrenWithCleanup(true);
    }
    float x = 7.f;
    for (size_t i = 0; i < m_exModels.size(); ++i) {
        const int model = m_exModels[i].modelId;
        // A model without a table row is skipped and takes no place in the row of icons, since x
        // advances only for an icon that was added.
        if (!mountRow(model)) continue;
        auto* icon = new CHorseIcon();
        icon->setData(static_cast<int>(i), model);
        if (UI* ui = icon->getUI(); ui && list) {
            list->addChild(ui);
            ui->setPosition(x, 7.f, false);
            x += ui->getWidth();
        }
        m_icons.push_back(icon);
    }
    if (!m_exModels.empty()) {
        // The earlier selection survives a rebuild; -1 selects nothing. This has to come after the
        // icons exist, because selectTransformation also sets their frames.
        selectTransformation(m_selectTransformation > 0 ? m_selectTransformation : -1);
        setShown(page, "null2", false);
    } else {
        selectTransformation(-1);
        setShown(page, "null2", true);
    }
    if (UI* title = child(page, "title_lv11"))
        title->setImage(SafeFormat("title_lv%d.png", m_horseLevel / 10), false);
    CHero* hero = currentHero();
    // When the hero's look equals the mount's own level there is no transformation to cancel, so
    // the cancel button hides.
    setShown(page, "button_31", !(hero && hero->GetMountModLevel() == m_horseLevel));
}

// Shows the chosen model's values beside the hero's current look, marks its icon and remembers the
// choice for the next rebuild. An id without a row leaves the value fields as they were.
void CHorseGrowUI::selectTransformation(int modelId) {
    CHero* hero = currentHero();
    UI* page = m_pages[HorseGrowPanel_Transformation];
    if (!hero || !page) return;
    const MountData* chosen = mountRow(modelId);
    if (chosen) {
        page->SetSubValue("data21", SafeFormat("%d", chosen->max_life));
        page->SetSubValue("data31", SafeFormat("%d", chosen->Atk));
        page->SetSubValue("data41", SafeFormat("%d", chosen->Matk));
        page->SetSubValue("data51", SafeFormat("%d", chosen->Def));
        page->SetSubValue("data61", SafeFormat("%d", chosen->Mdef));
        page->SetSubValue("Fight", SafeFormat("%d", chosen->Point_factor));
    }
    UI* current = child(page, "Animation1");
    // The old model goes before the look is checked, so a look without a row leaves the cell empty
    // instead of showing the previous mount.
    if (current)
        if (UI* old = current->findUI("mountAnimation")) current->removeChild(old, true);
    const MountData* look = mountRow(hero->GetMountModLevel());
    if (!look) return;
    horsegrow::showMountModel(current, look);
    if (chosen) horsegrow::showMountModel(child(page, "huanhuazuoqi"), chosen);
    // 0 means no end date and clears the time text.
    int64_t expiry = 0;
    for (const ExModel& m : m_exModels)
        if (m.modelId == modelId) expiry = m.expiry;
    if (expiry != 0) {
        const std::time_t t = static_cast<std::time_t>(expiry);
        std::tm utc{};
        // The end is read as seconds since 1970 and shown in UTC, not in the player's local time.
        // The fields need the usual offsets: 86400 becomes year 70 + 1900, month 0 + 1, day 2, at
        // 0:00.
        gmtime_r(&t, &utc);
        // The pool text is a format from outside: checked against its five numbers.
        setText(page, "time",
                SafeFormat(CText::GetText(3268).c_str(), utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                           utc.tm_hour, utc.tm_min));
    } else {
        setText(page, "time", std::string());
    }
    for (CHorseIcon* icon : m_icons) icon->setSelect(icon->getModelId() == modelId);
    m_selectTransformation = modelId;
}

// Only sends the request, with the id narrowed to 16 bits; the page is refreshed when the server's
// result arrives.
void CHorseGrowUI::sendTransformation(int modelId) {
    pk::U2GS_MountCompoundModel ask;
    ask.mountId = CHeroMount::instance()->getmountID();
    ask.modelId = static_cast<int16_t>(modelId);
    ask.Send();
}

/*
 * Lists up to five players sent by the server and sends a relation request to the one whose row
 * button is pressed. A mode button sends a request and sets m_listMode, the reply handler passes
 * the message to insertInfoToList, and that draws the rows and stores their player ids in
 * m_rowIds. A row button carries only its index, so a press combines the id stored under that
 * index with the current mode to form the request.
 */
#include "gameui/Mentor/ShiTuTurboUI.h"

#include <cstdint>
#include <cstdio>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "protocol/player.h"

namespace {

constexpr const char* kRootFile = "Shejiao_STback.ui";
constexpr const char* kRowFile = "Shejiao_STList.ui";

// Builds a drawable from a UIData record and hands it to the parent, which must not be null. Gives
// null, with nothing attached, when the widget cannot be created. A null name is stored as an
// empty string, because std::string must not be built from a null pointer.
UI* addImage(UI* parent, const char* name, int w, int h, int x, int y, const std::string& path, bool resize) {
    UIData record;
    record.type = UIType_Drawable;
    record.name = name ? name : "";
    record.width = w;
    record.height = h;
    UI* image = record.createUI();
    if (!image) return nullptr;
    image->setPosition(x, y);
    image->setImageByFullPath(path, resize);
    parent->addChild(image);
    return image;
}

}  // namespace

void ShiTuTurboUI::init() {
    m_root = UIManager::Instance()->loadUI(kRootFile, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    struct Button {
        const char* name;
        UIEventFun fn;
    };
    const Button buttons[] = {
        {"PageButton12", &OnClickApplyTeachButton}, {"PageButton13", &OnClickApplyStuButton},
        {"PageButton11", &OnClickShowMyListButton}, {"button31", &OnClickFlushListButton},
        {"button33", &OnClickSuportTeachButton},    {"button32", &OnClickSuportStuButton},
    };
    // Handlers are bound before the list is looked up, so the buttons work even when the list
    // widget is missing.
    for (const Button& b : buttons) panelroot::bindTouch(m_root, b.name, b.fn);
    m_list = dynamic_cast<UIScrollView*>(m_root->findUI("PanelBase31"));
    if (m_list) m_list->SetScrollType(4);
    m_listMode = kOwnView;
}

void ShiTuTurboUI::unInit() {
    m_root = nullptr;
    m_list = nullptr;
    m_listMode = kOwnView;
    // Zero marks a row without a player; rowId gives the same value for an index out of range.
    m_rowIds.fill(0);
}

void ShiTuTurboUI::request(int type) {
    pk::U2GS_RequestTeacherStudentInfo m{};
    m.listType = static_cast<int8_t>(type);
    m.Send();
}

void ShiTuTurboUI::insertInfoToList(const pk::GS2U_ResponseTeacherStudentInfo& message) {
    if (m_list) m_list->removeAllChildrenWithCleanup(true);
    // Old ids go before the list check, so even without a list no id from the previous reply
    // survives.
    m_rowIds.fill(0);
    if (!m_list) return;
    // The page has room for five rows; further entries are not shown.
    const int height = m_list->getHeight();
    int i = 0;
    for (const pk::teacherStudentInfo& entry : message.rowList) {
        if (i >= kRows) break;
        // Rows are 60 apart, counted down from the list height: with a height of 400 they sit at
        // 265, 205, 145, 85 and 25.
        insertInfoToList(entry, 312, height - 135 - 60 * i, i);
        // Stored under the same index that the row's button carries; the two must stay equal or a
        // press would address another player.
        m_rowIds[static_cast<size_t>(i)] = entry.playerId;
        ++i;
    }
}

void ShiTuTurboUI::insertInfoToList(const pk::teacherStudentInfo& entry, int x, int y, int row) {
    if (!m_list) return;
    UI* item = m_list->loadChild(kRowFile);
    if (!item) return;
    if (UI* head = item->findUI("TX")) {
        char path[64];
        // Each job owns two consecutive pictures, one per sex: job 3 with sex 1 gives 3 * 2 + 1 +
        // 1, so ph8.png.
        std::snprintf(path, sizeof path, "Icon/PlayerIcon/ph%d.png", entry.job * 2 + entry.sex + 1);
        addImage(head, nullptr, 58, 58, 5, -5, path, false);
    }
    if (UI* vip = item->findUI("vip")) {
        vip->removeAllChildrenWithCleanup(true);
        char path[64];
        std::snprintf(path, sizeof path, "UI/HRes/Num%d.png", entry.vipLevel);
        addImage(vip, "viplevel", 8, 8, 13, -1, path, true);
        vip->setVisible(true);
    }
    // Escaped so that markup characters in a player's name are shown as text.
    if (UI* name = item->findUI("name")) name->setText(StringUtil::escapeRichText(entry.name));
    if (UI* level = item->findUI("level")) level->setText(static_cast<int>(entry.level));
    // School names are consecutive texts starting at 169 for job 0, so job 2 reads text 171.
    if (UI* school = item->findUI("menpai")) school->setText(CText::GetText(169 + entry.job));
    item->setPosition(x, y);
    // The row number itself travels in the data pointer. Nothing is allocated, so nothing has to
    // be freed with the button.
    if (UI* b = item->findUI("button31"))
        b->setEvent(TEventType_TouchEnded, &OnCilckShituButton,
                    reinterpret_cast<void*>(static_cast<intptr_t>(row)));
}

void ShiTuTurboUI::OnClickApplyTeachButton(UI*, void*) {
    ShiTuTurboUI* self = &object();
    // A second press in the same mode sends nothing; fetching the list again is the flush button's
    // work.
    if (self->m_listMode == kSeekMentor) return;
    // The wire type and the mode number are crossed: type 2 goes with kSeekMentor (1), and type 1
    // with kSeekApprentice (2).
    request(2);
    self->m_listMode = kSeekMentor;
}

void ShiTuTurboUI::OnClickApplyStuButton(UI*, void*) {
    ShiTuTurboUI* self = &object();
    if (self->m_listMode == kSeekApprentice) return;
    request(1);
    self->m_listMode = kSeekApprentice;
}

void ShiTuTurboUI::OnClickShowMyListButton(UI*, void*) {
    // Sends no request. From here on the row buttons and the flush button do nothing, as both act
    // only in the two seeking modes.
    object().m_listMode = kOwnView;
}

void ShiTuTurboUI::OnClickFlushListButton(UI*, void*) {
    switch (object().m_listMode) {
        case kSeekApprentice:
            request(1);
            break;
        case kSeekMentor:
            request(2);
            break;
        default:
            break;
    }
}

void ShiTuTurboUI::OnClickSuportTeachButton(UI*, void*) {
    pk::U2GS_RequestTobeTeacherOrStudent m{};
    m.role = 2;
    m.Send();
}

void ShiTuTurboUI::OnClickSuportStuButton(UI*, void*) {
    pk::U2GS_RequestTobeTeacherOrStudent m{};
    m.role = 1;
    m.Send();
}

void ShiTuTurboUI::OnCilckShituButton(UI*, void* data) {
    ShiTuTurboUI* self = &object();
    const int row = static_cast<int>(reinterpret_cast<intptr_t>(data));
    // The kind follows from who is listed: 1 for players who seek a mentor, 2 for players who seek
    // an apprentice, 0 for the own view, where no request is sent.
    const int kind = self->m_listMode == kSeekMentor ? 1 : self->m_listMode == kSeekApprentice ? 2 : 0;
    const long long id = self->rowId(row);
    if (kind == 0) return;
    pk::U2GS_JustMasterApprentice m{};
    m.targetId = id;
    m.relation = kind;
    m.Send();
    Log::GetInstance()->info_out("mentor finder: request %d to row %d", kind, row);
}

void pk::OnGS2U_ResponseTeacherStudentInfo(pk::GS2U_ResponseTeacherStudentInfo* msg) {
    ShiTuTurboUI::object().insertInfoToList(*msg);
}

void pk::OnGS2U_ResponseTobeTeacherStudent(pk::GS2U_ResponseTobeTeacherStudent*) {}

// Answers of the crafting and resolving requests.
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/CompoundCfg.h"
#include "common/base/SafeFormat.h"
#include "gameui/CompoundUI.h"
#include "gameui/EquipUpgradeHandlers.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/ResolveEquipment.h"
#include "protocol/player.h"

namespace {

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

void pk::OnStartCompoundResult(pk::StartCompoundResult* msg) {
    if (!msg) return;
    // Results 1 to 7 index this table from zero, and the texts do not follow the numbers in order:
    // result 5 shows 841, 6 shows 842 and 7 shows 840. Other values show nothing.
    static const int texts[] = {836, 837, 838, 839, 841, 842, 840};
    const int result = msg->result;
    if (result >= 1 && result <= 7) tip(texts[result - 1]);
}

void pk::OnCompoundBaseInfo(pk::CompoundBaseInfo* msg) {
    if (!msg) return;
    CompoundSystem::Instance()->setExp(msg->exp);
    CompoundSystem::Instance()->setLevel(msg->level);
    CompoundUI* window = CompoundUI::Instance();
    window->updateCompoundLevelAndExpInfo();
    window->updateItemByLockStatus(msg->makeItemId);
    window->playEffect();
    tip(msg->exp != 0 ? 843 : 855);
}

void pk::OnResultEquipDecompose(pk::ResultEquipDecompose* msg) {
    if (!msg) return;
    CResolveEquipment* page = &CResolveEquipment::object();
    // A success that arrives while the page flag is off shows a tip and leaves the page's data
    // alone. Failures take the path below whatever the flag says.
    if (msg->result == 0 && !page->getResloveOnPage()) {
        tip(1130);
        return;
    }
    if (msg->result == 0) {
        page->setResolveMessage(msg);
        page->showResloveMessage();
        PlayEquipUpgradeSuccess("Music/shengjichenggong.spd");
    } else if (msg->result >= 1 && msg->result <= 6) {
        // Results 1 to 6 give texts 1958 to 1963 in red, so result 3 shows 1960. Other nonzero
        // results show no text, yet the page is still cleared below.
        MessageTips::instance()->showMessageTips(
            SafeFormat("<C=255,0,0>%s</C>", CText::GetText(1957 + msg->result)));
    }
    page->ClearAllUIData();
    page->setResloveOnPage(false);
}

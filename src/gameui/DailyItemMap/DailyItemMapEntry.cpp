/*
 * Turns a refused dungeon entry into a message for the player, using the dungeon remembered from
 * the latest Enter tap.
 */
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/DungeonCfg.h"
#include "common/MapSettingCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "gameui/BazzarItem.h"
#include "gameui/DailyItemMap/DailyItemMap.h"

void CDailyItemMap::showEnterFailure(int code) const {
    const ItemMapData* row = CInstance_itemmap::instance()->getItemMapData(getLastMapID());
    // Before any Enter tap the remembered id is 0; an id without a table row ends here, unlogged.
    if (!row) return;
    if (code == -30) {
        // Without the prerequisite's settings there is no name to give: nothing is shown.
        const MapSettingData* before = MapSettingCfg::instance()->getMapSettingCfgData(row->qianzhi);
        if (!before) return;
        MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(2950).c_str(), before->name));
    } else if (code == -31) {
        MessageTips::instance()->showMessageTips(CText::GetText(2951));
        CBazzarItem::instance()->Open(row->needitem, 0);
    }
    // Other codes show no message and are only logged.
    Log::GetInstance()->info_out("item map: entry refused code=%d map=%d", code, getLastMapID());
}

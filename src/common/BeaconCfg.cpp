#include "common/BeaconCfg.h"

#include "common/FeatureTable.h"

CBeaconConfig* CBeaconConfig::instance() {
    static CBeaconConfig cfg;
    return &cfg;
}

CBeaconConfig::CBeaconConfig() {
    init("Beacon_immortal");
}

bool CBeaconConfig::init(const char* group) {
    if (!group) return false;
    using D = SBeaconItem;
    return withTable(group, "Sheet1", [&](const TTable& t) {
        m_items.clear();
        forEachRow<D>(t,
                      {{{"ID", &D::ID},
                        {"label", &D::label},
                        {"star_level", &D::star_level},
                        {"carry", &D::carry},
                        {"joinWay", &D::joinWay},
                        {"dstPosType", &D::dstPosType},
                        {"dstDataID", &D::dstDataID}},
                       {{"name", &D::name}, {"uiName", &D::uiName}, {"uiButton", &D::uiButton}}},
                      [&](D& row) { m_items.push_back(row); });
    });
}

const SBeaconItem* CBeaconConfig::getSBeaconData(int id) const {
    for (const SBeaconItem& item : m_items)
        if (item.ID == id) return &item;
    return nullptr;
}

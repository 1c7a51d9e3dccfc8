#include "common/OpenFunctionConfig.h"

OpenFunctionConfig* OpenFunctionConfig::instance() {
    static OpenFunctionConfig cfg;
    return &cfg;
}

OpenFunctionConfig::OpenFunctionConfig() = default;
bool OpenFunctionConfig::init(const char*) {
    return false;
}
void OpenFunctionConfig::groupOrderData() {}
void OpenFunctionConfig::clearState() {
    for (auto& row : m_items) row.isOpen = row.isQueued = false;
}
OpenFunctionItemData* OpenFunctionConfig::getOpenFunctionItem(int position) {
    return position >= 0 && position < getCount() ? &m_items[static_cast<size_t>(position)] : nullptr;
}
std::string OpenFunctionConfig::getOpenFunctionItemMassage(int) const {
    return std::string();
}
const GroupProppertyData* OpenFunctionConfig::getGroupProppertyItem(int) const {
    return nullptr;
}

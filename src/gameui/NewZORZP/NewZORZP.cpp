#include "gameui/NewZORZP/NewZORZP.h"

// Stubs until the module is built.
CNewZORZP* CNewZORZP::instance() {
    static CNewZORZP s;
    return &s;
}
void CNewZORZP::UnInit() {}
void CNewZORZP::ShowUI(bool) {}
void CNewZORZP::update(float) {}
void CNewZORZP::OnActVariantData(pk::ActVariantData*) {}
void CNewZORZP::PushBackOhterHistorys(const std::string&) {}

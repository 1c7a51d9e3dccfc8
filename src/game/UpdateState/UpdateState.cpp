#include "game/UpdateState/UpdateState.h"

#include "update/updateGlobal.h"

void CUpdateState::EnterState() { updateGlobal::getInstance()->m_cover_image_pending = true; }

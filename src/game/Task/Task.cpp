/*
 * Works out a quest's progress from its aims' counts, the hero's level and a player variable, and
 * picks the quest texts by the hero's sex.
 */
#include "game/Task/Task.h"

#include "common/Variant.h"
#include "common/base/Util.h"
#include "game/Actor/Hero.h"

bool CTask::isTaskFinish() const {
    bool finished = true;
    for (const CTaskAim& aim : aims) {
        if (aim.haveCount < aim.needCount) return false;
        // A level aim needs the hero at that level.
        if (aim.type == 1 && aim.targetId > 0) {
            // Without a hero the level test is skipped and the counts alone decide.
            const CHero* hero = currentHero();
            if (hero && hero->getLevel() < aim.targetId) return false;
        }
        if (aim.type == 33) {
            finished = Variant::instance()->getPlayerVariantFlag(49, aim.targetId) != 0;
        }
    }
    return finished;
}

// Counts of 3/3, 1/5 and 2/2 give 1; with every aim filled the result is aims.size(), one past the
// last aim.
int CTask::getAimIndex() const {
    int i = 0;
    for (const CTaskAim& aim : aims) {
        if (aim.haveCount < aim.needCount) break;
        ++i;
    }
    return i;
}

void CTask::initAim() {
    for (CTaskAim& aim : aims) aim.haveCount = 0;
}

std::string CTask::getAcceptTaskDesc() const {
    return CUtil::getStringBySex(acceptDesc);
}
std::string CTask::getCommitTaskDesc() const {
    return CUtil::getStringBySex(commitDesc);
}

// Game-server notices about the world around the hero: a particle effect over the whole
// screen, and the event's notice lines.
#include <cstddef>
#include <deque>

#include "common/PromptCfg.h"
#include "common/SocialCfg.h"
#include "engine/Director.h"
#include "game/Chat/Chat.h"
#include "graphics/ParticleSFX.h"
#include "graphics/SFXModule.h"
#include "graphics/SceneInstance.h"
#include "protocol/player.h"

namespace {

constexpr float kScreenEffectSeconds = 3.f;
// Screen effects the server's broadcasts keep at once: one more ends the oldest first.
constexpr size_t kMaxScreenEffects = 8;

// The broadcast screen effects that may still run, oldest first, each with a reference of this
// list's own, so that an effect the effect list has let go is known by being the last one.
std::deque<ISFX*>& screenEffects() {
    static std::deque<ISFX*> shown;
    return shown;
}

// Forgets the effects that have ended, then ends the oldest while the list is full.
void makeRoomForScreenEffect(SFXModule* effects) {
    std::deque<ISFX*>& shown = screenEffects();
    for (auto it = shown.begin(); it != shown.end();) {
        if ((*it)->getReferenceCount() > 1) {
            ++it;
            continue;
        }
        (*it)->release();
        it = shown.erase(it);
    }
    while (shown.size() >= kMaxScreenEffects) {
        ISFX* oldest = shown.front();
        shown.pop_front();
        effects->DelSFX(oldest);
        oldest->release();
    }
}

// Where an anchor value puts the effect along one side of the window: 0 and 2 are the two
// ends (x runs left to right, y top to bottom), 1 the middle; anything else the origin.
int anchored(int align, float size, bool vertical) {
    switch (align) {
        case 0:
            return vertical ? static_cast<int>(size) : 0;
        case 1:
            return static_cast<int>(size / 2.f);
        case 2:
            return vertical ? 0 : static_cast<int>(size);
        default:
            return 0;
    }
}

// Part 1 is the text before the first comma, part 2 the text after it; any other part, or a
// text without a comma, is the whole text.
std::string cuePart(const std::string& cue, int part) {
    const size_t comma = cue.find(',');
    if (comma == std::string::npos) return cue;
    if (part == 1) return cue.substr(0, comma);
    if (part == 2) return cue.substr(comma + 1);
    return cue;
}

}  // namespace

void pk::OnGS2U_BroadCastEffect(pk::GS2U_BroadCastEffect* msg) {
    const ParticleCfgData* row = CParticleCfg::instance()->getParticleCfgData(msg->effectId);
    SFXModule* effects = SceneInstance::instance()->getSFXModule();
    if (!row || !effects) return;
    auto* fx = new ParticleSFX();
    fx->load(("Particle/" + row->ParticleName + ".plist").c_str());
    fx->SetSFXLocation(SFXLocation_UIFront);
    fx->SetLifeStyle(LifeStyle_Timed);
    fx->SetLifeTime(kScreenEffectSeconds);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    fx->SetParticleSystemPosition(anchored(row->alignX, win.width, false),
                                  anchored(row->alignY, win.height, true));
    makeRoomForScreenEffect(effects);
    fx->retain();
    screenEffects().push_back(fx);
    effects->AddSFX(fx);
}

void pk::OnGS2U_JinDaoText(pk::GS2U_JinDaoText* msg) {
    JinYinDaoCfg* cues = JinYinDaoCfg::Instance();
    const JinYinDaoData* row = cues->getJinYinDaoDataOfID(msg->textId);
    // The main screen's load step loads the table; a line that arrives before it loads the table
    // itself (loading again only overwrites rows).
    if (!row) {
        cues->initJinYinDaoCfg();
        row = cues->getJinYinDaoDataOfID(msg->textId);
    }
    if (!row) return;
    CChat::instance()->addSystemLine(cuePart(row->cue, msg->part));
}

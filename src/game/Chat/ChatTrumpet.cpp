// The loudspeaker banner.
#include "game/Chat/Chat.h"

void CChat::AddTrumpetChat(ChatText&) {}
void CChat::onTrumpetUpdate(float dt) {
    updateVoiceCountdown(dt);
}

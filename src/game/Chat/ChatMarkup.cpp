// The markup of one chat line.
#include "game/Chat/Chat.h"

std::string CChat::ChatToString(const ChatText&) const {
    return std::string();
}

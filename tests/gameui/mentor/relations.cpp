// The relation entries the tests hand to the contact lists, owned here.
#include <list>
#include <memory>

#include "MentorEnv.h"
#include "game/Friend/Friend.h"

namespace mentortest {

namespace {
std::list<std::unique_ptr<Friend_Info>>& entries() {
    static std::list<std::unique_ptr<Friend_Info>> s_entries;
    return s_entries;
}
}  // namespace

void addRelation(long long id, const std::string& name, int job, int sex) {
    auto info = std::make_unique<Friend_Info>();
    info->id = id;
    info->name = name;
    info->job = job;
    info->sex = static_cast<unsigned char>(sex);
    gFriend->GetVecData(EFriend_ShiTu).push_back(info.get());
    entries().push_back(std::move(info));
}

void clearRelations() {
    gFriend->GetVecData(EFriend_ShiTu).clear();
    entries().clear();
}

}  // namespace mentortest

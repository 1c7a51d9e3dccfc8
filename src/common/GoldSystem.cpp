#include "common/GoldSystem.h"

GoldSystem* GoldSystem::Instance() {
    static GoldSystem system;
    return &system;
}

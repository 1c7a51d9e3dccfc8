#pragma once
// Installs the makers of the monster, NPC, companion, object and plant classes into the
// look-info handlers (actorViewMakers()).
void installActorClassMakers();

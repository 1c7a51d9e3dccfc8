#pragma once
// What the wing level-up, wing-gem and trial windows share: the owned-wing look-up, the gem
// effect text, the hero preview, the gem slot grid and the material cell.
#include <cstdint>
#include <string>
#include <vector>

#include "common/CText.h"
#include "common/base/SafeFormat.h"

class UI;
struct GemTipsArg;
struct WingServerData;
struct WingBaseData;
struct GemData;

namespace winggem {

// The owned wings the windows read: the wing window's registry, or the given list while one
// is set (null goes back to the registry).
void useOwnedWings(const std::vector<WingServerData>* list);
const WingServerData* ownedWing(int wingId);
int64_t wingServerID(int wingId);

// The gem row of slot `slot` (0..9) of a wing at `level`, or null.
const GemData* slotGem(const WingBaseData* wing, int slot, int level);

// The rich text of one wing gem's element values: every value above 0 twice, as its attack
// and its defence line; empty for a slot outside 0..9 or a gem without values.
std::string gemEffectText(int wingId, int slot, int level);

// A numbered text used as a format: pool texts go through the checked formatter.
template <typename... Args>
std::string poolText(int number, const Args&... args) {
    return SafeFormat(CText::GetText(number).c_str(), args...);
}

// A floating tip of a numbered text.
void tip(int number);

// Replaces the child `name` of a cell by a plain widget `inset` pixels smaller, centred, taking
// no touches, showing the picture at `path` (full path). Null without a cell.
UI* putCellPicture(UI* cell, const char* name, int inset, const std::string& path);

// "<C=255,0,0>name:held/need</C>" below need, green otherwise.
std::string materialText(const std::string& name, int held, int need);

// Whether the item table has a row for the id.
bool hasItem(int itemId);

// The material cell: icon, tooltip, quality frame, and the count against the bag in `count`.
// False (and nothing drawn) without an item row.
bool drawMaterial(UI* cell, UI* count, int itemId, int need);

// The hero wearing a wing in `holder`: body and weapon from the worn items, the weapon taken
// from the artifact wing past stage 7 when `artifactWeapon`, the wing layer of `wingSprite`
// (none when below 0) at `wingScale` (left as the sprite has it when below 0). Nothing
// without a hero.
void heroPreview(UI* holder, int wingSprite, float wingScale, bool artifactWeapon);

// The ten gem cells "bs1".."bs10" of `root` for a wing: the gem icon, the green level or the
// empty-slot shadow. With `args`, a click on cell i opens the gem tips with args[i], which the
// caller keeps alive as long as the cells. Cells the root lacks are skipped.
void drawGemSlots(UI* root, int wingId, GemTipsArg* args);

// The stage text of an owned wing ("" without a level).
std::string stageText(const WingServerData* wing);

// The title of a gem slot by its element and state: active (value >= 1, with the level),
// open and empty (0) or not open (-1); empty otherwise.
std::string slotTitle(int gemId, int value);

}  // namespace winggem

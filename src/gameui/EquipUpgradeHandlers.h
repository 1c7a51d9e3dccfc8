#pragma once
// The equipment window's success animation with a sound, as the upgrade replies play it.

// Plays the animation on the window's centre widget and then the sound; neither plays while one
// of the three animation widgets is missing.
void PlayEquipUpgradeSuccess(const char* sound);
// The refined value after adding `delta`, never above the attribute's cap (no floor).
int ClampRefinedValue(int value, int delta, int cap);

#pragma once
// The shared help popup "helpshuoming.ui": a panel's help button carries the number of its
// help text as its tag and binds SetHelpDesc; the popup is built on first use, shows the text
// as white lines in a scrolling view and takes every touch while it is in front.

class UI;

void SetHelpDesc(UI* widget, void* data);
void OnBtnCloseHelpUI(UI* widget, void* data);

#pragma once
// The main screen's automatic-play buttons; every feature that must end automatic play calls
// OnBtnStopHangUp (with two nulls when no widget is involved).

class UI;

void OnBtnStopHangUp(UI* ui, void* data);
void OnBtnClickHangUp(UI* ui, void* data);
void OnBtnHangUpStart(UI* ui, void* data);

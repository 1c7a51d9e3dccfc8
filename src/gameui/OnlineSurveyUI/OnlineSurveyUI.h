#pragma once
// The online survey window.

class OnlineSurveyUI {
public:
    static OnlineSurveyUI* instance();
    void show();
    void uninit();
};

#pragma once
// The small window announcing a newly obtained companion card.

class CZORCardGetUI {
public:
    static CZORCardGetUI* Instace();
    void unInit();
    void show(int petDataId, int ambitLevel, int kind);
    void update(float dt);
};

#pragma once
// The kill ranking of the master contest and the territory war.

class CKillRank {
public:
    static CKillRank* Instace();
    virtual ~CKillRank() = default;
    // Shows or hides the ranking; `kind` -1 keeps the current list.
    void Show(bool show, int kind);
    static bool isShow();
    void unInit();

private:
    CKillRank() = default;
};

#pragma once
// The Kakao invite awards ("kakaoInvite"): the reward number the server claims by, the number
// of invited friends it stands for and one item with its count.

#include <vector>

struct KaKaoCfgData {
    int id = 0;
    int num = 0;
    int item = 0;
    int itemnum = 0;
};

class CKaKaoCfg {
public:
    static CKaKaoCfg* instance();
    // Reads the cached group; without it or its table the list stays empty.
    void Init();
    const std::vector<KaKaoCfgData>& GetList() const { return m_rows; }
    // 1-based position of the first row whose num equals the value; the row count otherwise.
    int GetType(int num) const;

private:
    CKaKaoCfg() { Init(); }
    std::vector<KaKaoCfgData> m_rows;
};

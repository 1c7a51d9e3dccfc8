#pragma once
// The job cards of character creation: table "playjianli" of the group "playjianli", every row
// in file order (the carousel keeps that order).

#include <string>
#include <vector>

struct CreatePlayerCfgData {
    int Jobid = 0;  // the card's number: its position dot
    std::string name;
    std::string Job_present;  // class description, "Job1" while centred
    std::string Show_inmage;  // card background "BJ"
    std::string Job_icon;     // class emblem, "Job2" while centred
    int aspect = 0;           // 2: figure mirrored
    std::string Job_inmage;   // card figure "Head"
    int classId = 0;          // column "class": sent in the creation request
    int sex = 0;              // 0 male, 1 female
    int Show_inmageX = 0;     // x of "Job1" while centred
};

class CreatePlayerCfg {
public:
    CreatePlayerCfg();  // reads "playjianli"; a missing table leaves no rows
    explicit CreatePlayerCfg(const char* group);

    const std::vector<CreatePlayerCfgData>& getRows() const { return m_rows; }

private:
    void load(const char* group);
    std::vector<CreatePlayerCfgData> m_rows;
};

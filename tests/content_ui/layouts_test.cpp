// Every layout the game loads is in the built content, with the widgets its code looks up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UIData.h"
#include "engine/FileUtils.h"

namespace fs = std::filesystem;

namespace {

std::vector<unsigned char> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool loadLayout(const std::string& name, UIDataGroup& group) {
    const std::vector<unsigned char> bytes = readAll(fs::path(CONTENT_ASSETS) / "UI" / name);
    return !bytes.empty() && group.LoadFromBytes(name, bytes.data(), bytes.size());
}

// Every match of `pattern`'s first group in the game's sources.
std::set<std::string> namedInSources(const std::regex& literal) {
    std::set<std::string> names;
    for (const char* dir : {"src", "platform"}) {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(TOLVANE_SOURCE_DIR) / dir)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(e.path());
            std::stringstream ss;
            ss << in.rdbuf();
            const std::string text = ss.str();
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
                names.insert((*it)[1].str());
        }
    }
    return names;
}

std::set<std::string> layoutsNamedInSources() {
    return namedInSources(std::regex("\"([A-Za-z0-9_]+\\.ui)\""));
}

TEST(ContentLayouts, EveryLayoutTheCodeNamesIsBuiltAndReadable) {
    const std::set<std::string> names = layoutsNamedInSources();
    ASSERT_GT(names.size(), 40u);
    for (const std::string& name : names) {
        UIDataGroup group;
        EXPECT_TRUE(loadLayout(name, group)) << name;
        EXPECT_GT(group.getCount(), 0) << name;
    }
}

struct Expect {
    const char* layout;
    std::vector<std::string> names;
    std::vector<std::pair<std::string, int>> types;  // widgets the code casts to a widget class
};

std::vector<std::string> numbered(const char* format, int first, int last) {
    std::vector<std::string> out;
    char name[64];
    for (int i = first; i <= last; ++i) {
        std::snprintf(name, sizeof name, format, i);
        out.emplace_back(name);
    }
    return out;
}

std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Every name of the lists with one widget type.
std::vector<std::pair<std::string, int>> ofType(std::vector<std::vector<std::string>> parts, int type) {
    std::vector<std::pair<std::string, int>> out;
    for (const std::string& name : join(std::move(parts))) out.emplace_back(name, type);
    return out;
}

const std::vector<Expect>& expectations() {
    static const std::vector<Expect> table = {
        {"Update.ui",
         {"GameName1", "LoadingUI1", "Quit", "Update", "skip", "VerNow", "VerNew", "Text1", "Text2",
          "showimage"},
         {}},
        {"Update_776.ui", {"GameName1", "LoadingUI1", "Quit", "skip", "Text1", "Text2", "showimage"}, {}},
        {"Update_777.ui", {"GameName1", "LoadingUI1", "Quit", "skip", "Text1", "Text2", "showimage"}, {}},
        {"LoginBackUI.ui", {"LoginBackImage1", "LoginMiddleImage1", "LoginFrontImage1"}, {}},
        {"LoginInSTART.ui",
         {"GameName1", "ToStart1", "button_31", "button_32", "button_33", "FaceBook1", "LoginWait",
          "Version"},
         {}},
        {"LoginInSTART_776.ui", {"GameName1", "ToStart1", "LoginWait", "Version"}, {}},
        {"LoginInSTART_777.ui", {"GameName1", "ToStart1", "LoginWait", "Version"}, {}},
        {"denglu.ui",
         {"GameName1", "version", "ToStart21", "null1", "FaceBook1", "button31", "yxxf1", "qhzh1", "name",
          "state"},
         {}},
        {"denglu1.ui",
         join({{"null2"},
               numbered("severstate1%d", 1, 3),
               numbered("nummber1%d", 1, 3),
               numbered("name1%d", 1, 3),
               numbered("ServerButton1%d", 1, 3),
               numbered("severstate%d", 1, 10),
               numbered("nummber%d", 1, 10),
               numbered("name%d", 1, 10),
               numbered("ServerButton%d", 1, 10)}),
         {{"null2", UIType_ScrollView}}},
        {"denglu3.ui", {"itembutton_f1"}, {}},
        {"LoginGengxin.ui", {"null1", "button_31"}, {{"null1", UIType_ScrollView}}},
        {"ServerNotice.ui", {"null1", "button_31"}, {}},
        {"login_ZOR.ui",
         {"jue", "OtherBtn0", "OtherBtn1", "OtherBtn2", "PlayAnim"},
         {{"jue", UIType_ScrollView}}},
        {"login_ZORList.ui",
         {"SelectPlayerBtn0", "Name0", "Class0", "Head0", "ShowHead0", "level0", "HavePlayerBack0",
          "SelectBack0", "sexwoman1"},
         {}},
        {"DeleteRole.ui", {"null1", "NO", "YES", "playerName", "InputBox1"}, {{"InputBox1", UIType_EditNew}}},
        {"gaiming.ui",
         {"button_31", "button_32", "CloseButton1", "chat_input11", "time"},
         {{"chat_input11", UIType_EditNew}}},
        {"ZOR_JLMain.ui",
         join({{"Input", "TouZi1", "loginbutton1", "loginbutton2", "slotKuangKuang", "Job1", "Job2"},
               numbered("diand1%d", 1, 6),
               numbered("diand%d", 1, 6),
               numbered("dian%d1", 1, 8),
               numbered("dian%d", 1, 8)}),
         {{"Input", UIType_EditNew}}},
        {"ZOR_JLList.ui", {"Head", "BJ", "null11", "choosehead1"}, {}},
        {"LoadingUI.ui", {"null1"}, {}},
        {"MessageBoxUI.ui", {"YES", "NO", "Title", "textBox"}, {}},
        {"MessageBoxUI2.ui", {"YES", "NO", "Title", "slot_grow11"}, {}},
        {"itemtipsb.ui",
         {"itembuttontwo1", "itembuttontwo3", "equipitemw1", "equiplocka1", "null1", "pageequipmentz1"},
         {}},
        {"WaitUI.ui", {"Text"}, {}},
        {"MessageTipsUI.ui", {"Massagetips1"}, {}},
        {"cartoonBG.ui", {"pagetittleone1"}, {}},
        {"cartoonBG_Button.ui", {"button31", "button32"}, {}},
        {"DisconnectionLogin.ui", {"Button11", "text"}, {{"text", UIType_ScrollView}}},
        {"NumInput.ui", {"Button0", "Button1", "Button9", "CloseButton1", "ok", "reset", "text"}, {}},
        {"TipsSkill1.ui",
         {"NeedItem", "NeedLevel", "PlayerAttribut11", "SkillType", "TipsClose1", "skillimage", "skillname",
          "skilltext"},
         {}},
        {"SystemMassage.ui", {"Text", "Massagetips1"}, {}},
        {"ItemGetMain.ui", {"null1"}, {{"null1", UIType_ScrollView}}},
        {"ItemGetUI.ui", {"null1", "null2"}, {}},
        {"Main_Control_Move.ui", {"Control_Back1", "Control_Move1"}, {}},
        {"TargetUI.ui",
         join({{"TargetImage", "TargetName", "TargetHp", "TargetLevel"}, numbered("TargetBuffGrid%d", 1, 4)}),
         {}},
        {"Guild_item.ui", {"GridBase1", "null1"}, {}},
        {"Guild_BaseUI.ui",
         {"GuildClose", "GuildList", "GuildInfo", "GuildMember", "GuildTask", "Guildfb", "Guildzf",
          "GuildBasePanel"},
         {}},
        {"Guild_GuildList.ui",
         {"BtnCreateGuild", "BtnApplyJoin", "GuildLM", "GuildJM", "button_31", "Button1", "Button2",
          "InputBox1", "GuildListPanel"},
         {{"GuildListPanel", UIType_ScrollView}}},
        {"Guild_SingleList.ui",
         {"BtnGuildBase", "Guildpaiming", "GuildName", "GuildChairmanName", "GuildLevel", "GuildMemberCount",
          "jiemeng1"},
         {}},
        {"Guild_Info.ui",
         {"GuildName", "GuildChairman", "GuildCamp", "GuildLevel", "GuildMember", "GuildExp", "GuildNotice",
          "GuildContribute", "GuildNoticeModify", "ChangeName1", "GuildDissolution", "star1", "stop1",
          "null222222"},
         {}},
        {"Guild_MemberList.ui",
         {"BtnApplyList", "BtnAppointed", "BtnKick", "BtnGuildQuit", "MemberList", "GuildOnline"},
         {{"MemberList", UIType_ScrollView}}},
        {"Guild_SingleMember.ui",
         {"GuildMemberBase", "MemberName", "GuildRand", "PlayerLevel", "PlayerJob", "PlayerContribution",
          "PlayerIsOnline", "Playerzhandouli"},
         {}},
        {"Guild_salary.ui", {"button_31", "GridBase1", "button_32", "bpzd1", "null5", "null3", "null11"}, {}},
        {"HeadMenu.ui", numbered("QuickButton%d", 1, 8), {}},
        {"Bufflist.ui",
         join({numbered("BuffGrid1%d", 1, 12),
               numbered("BuffGrid2%d", 1, 12),
               {"TargetLock1", "BuffInfo", "Buffdescribe", "TipsClose1"}}),
         {}},
        {"Skill_Map.ui",
         join({numbered("Control_Button%d", 1, 5),
               {"Control_ButtonS", "Control_ButtonAtk", "Control_ButtonMj", "Control_ButtonItem",
                "Control_fabao", "Control_anqi", "null1", "null2"}}),
         {{"null1", UIType_Animation}}},
        {"PlayerSkillShortcut.ui", join({numbered("SlotsBtn%d", 0, 11), {"CloseBtn"}}), {}},
        {"yindao2.ui", {"null11"}, {}},
        {"yindao3.ui", {"null11"}, {}},
        {"yindao4.ui", {"null11"}, {}},
        {"yindao5.ui", {"null11"}, {}},
        {"PZ_biaoqing.ui", {"Npc_ChatText1", "null1", "null2"}, {}},
        {"Npc_Dialog.ui",
         {"ctr5", "tasklist", "MissionDesc", "null1", "NpcHead", "Npc_chat", "arrowleft11", "arrowright11"},
         {{"tasklist", UIType_ScrollView}, {"MissionDesc", UIType_ScrollView}, {"null1", UIType_ScrollView}}},
        {"Npc_DialogList.ui", numbered("GridBase%d", 1, 10), {}},
        {"Chehao.ui", {"CloseButton1", "null1", "null2"}, {{"null2", UIType_ScrollView}}},
        {"Map_Base.ui", {"MiniMapBasePanel", "SceneCurScene", "SceneWorldMap", "WorldScenceClose"}, {}},
        {"Main_Map2.ui", {"null1", "arrowup11"}, {{"null1", UIType_ScrollView}}},
        {"Main_Map3.ui", {"title1"}, {}},
        {"main_gj.ui", {"BtnHangUp", "HangUping1"}, {}},
        {"Main_mountUI.ui", {"RideButton"}, {}},
        {"jiemengTishi.ui", {"jiemeng1"}, {}},
        {"jiemengTips.ui", {"PanelBase31", "button31", "button32", "CloseButton1"}, {}},
        {"ZOR_TSWW.ui", {"button31", "button30", "null1"}, {}},
        {"ZOR_yuanzheng.ui", {"PageButton1", "PageButton2", "CloseButton1", "help1"}, {}},
        {"zor_yuanzhengfight.ui",
         join({{"Button1", "Button2", "button_311", "nul3", "null2", "Grid1", "Grid2", "Grid3"},
               numbered("name%d", 1, 5),
               numbered("picture%d", 1, 5),
               numbered("smtbxz%d", 1, 5),
               numbered("GridBase%d", 1, 5),
               numbered("PanelBase%d", 1, 5),
               numbered("hp%d", 1, 5),
               numbered("nullhp%d", 1, 5)}),
         {}},
        {"ZOR_yuanzheng_list2.ui",
         join({{"Button7", "button_7", "Add", "null", "null2"},
               numbered("GridBase%d", 1, 5),
               numbered("name%d", 1, 6),
               numbered("combat%d", 1, 6),
               numbered("button%d", 1, 6),
               numbered("head%d", 1, 6)}),
         {}},
        {"zor_pvelist.ui", {"button1", "button2", "list"}, {{"list", UIType_ScrollView}}},
        {"zor_pvplist.ui",
         {"choose", "touxiang", "PanelBase41", "hp1", "nullhp1", "hp", "GridBase1", "null2"},
         {}},
        {"ZOR_yuanzheng_list1.ui",
         join({numbered("GridBase%d", 1, 5), numbered("hp%d", 1, 5), numbered("nullhp%d", 1, 5)}),
         {}},
        {"zor_yuanzheng1.ui", join({{"button31"}, numbered("GridBase%d", 1, 4)}), {}},
        {"zor_yuanzheng2.ui", {"button31"}, {}},
        {"333.ui", {"QuitInstance21", "null2"}, {}},
        {"Map_World.ui", {"LandScenePanel", "MapScence1", "MapScence2", "Change1"}, {}},
        {"Map_Sence.ui",
         {"ScenePanel", "ScenePanel1", "null2", "ReturnWorldMap", "ReturnWorldMap2", "ReturnWorldMap3",
          "Map_Teleporter1", "button31", "ChooseButtonNpc", "ChooseButtonMonster", "ChooseButtonTransport",
          "ChooseUI11", "ChooseUI12", "ChooseUI13", "SceneObjectList"},
         {{"ScenePanel", UIType_ScrollView}, {"SceneObjectList", UIType_ScrollView}}},
        {"pingjia.ui",
         join({{"CloseButton1"},
               numbered("itembuttonz%d", 1, 4),
               numbered("tzbuttonz%d", 1, 4),
               numbered("icon%d", 1, 4),
               numbered("null%d", 1, 4),
               numbered("title_lingqu%d", 1, 4),
               numbered("GridBase%d", 1, 4)}),
         {}},
        {"ZhouHuanMain.ui",
         join({{"CloseButton1", "InputBox2", "null51", "ZOR_pz121", "arrow_lvseright1", "GridBase111",
                "GridBase112", "null41", "null42"},
               numbered("button1%d", 1, 3),
               numbered("button2%d", 1, 3),
               numbered("button3%d", 1, 3),
               numbered("button4%d", 1, 3),
               numbered("Tittle_star1%d", 1, 5),
               numbered("Tittle_star2%d", 1, 5),
               numbered("Tittle_star3%d", 1, 5),
               numbered("renwuming%d", 1, 3),
               numbered("null%d1", 1, 3),
               numbered("null%d3", 1, 3),
               numbered("null%d4", 1, 3),
               numbered("title_button%d", 1, 3),
               numbered("panel_chat%d", 1, 3),
               numbered("Grid%d", 1, 3),
               numbered("Map_Monster%d", 1, 3),
               numbered("zh_sx%d", 1, 3),
               numbered("GridBase%d1", 1, 6),
               numbered("GridBase%d2", 1, 6),
               numbered("title_lingqu%d", 1, 6)}),
         {}},
        {"ZhouHuanRefresh.ui", {"button31", "button32", "dot11", "dot21"}, {}},
        {"ZhouHuanEnd.ui", {"button31", "button32", "dot11", "dot21"}, {}},
        {"YQM_Massage.ui",
         {"CloseButton1", "null1", "SinaWeiBo1", "QQWeiBo1", "QQZone1", "FaceBook1", "chongzhigg1",
          "chongzhijj1", "hanguo"},
         {}},
        {"YQM_YQList1.ui",
         {"PanelBase31", "button31", "button41", "null2", "null12", "null15"},
         {{"PanelBase31", UIType_ScrollView}}},
        {"YQM_YQList2.ui",
         join({{"button32", "button42", "null16", "null17", "title_lingqu1"}, numbered("GridBase%d", 1, 4)}),
         {}},
        {"YQM_JSList2.ui",
         join({{"button32", "button42", "null16", "null17", "title_lingqu1"}, numbered("GridBase%d", 1, 4)}),
         {}},
        {"youxiguize_kakao.ui",
         {"button_31", "button_32", "login_choose1", "login_choose2", "login_name041", "login_name042",
          "null1"},
         {}},
        {"XY_xyfx.ui",
         {"CloseButton1", "NPCCover11", "null11", "null12", "null13", "null2", "button_31", "button_32"},
         {}},
        {"kakao_main.ui",
         join({{"MailClose", "null1", "null2", "null4"}, numbered("PageButton%d", 1, 4)}),
         {{"null1", UIType_ScrollView}, {"null2", UIType_ScrollView}, {"null4", UIType_ScrollView}}},
        {"kakao_main1.ui", {"touxiang", "name", "button_31", "button_311"}, {}},
        {"kakao_main2.ui", {"null1", "name", "ranknum", "zhiye", "button_31", "button_311"}, {}},
        {"kakao_main3.ui",
         join({numbered("GridBase%d", 1, 6), numbered("button_%d", 1, 6), numbered("button_%d1", 1, 6)}),
         {}},
        {"YQM_Back.ui", {"CloseButton1", "PageButton1", "PageButton2"}, {}},
        {"YQM_JSList1.ui",
         {"PanelBase31", "button31", "button32", "null1", "null2", "null3", "InputBox1", "null4"},
         {{"PanelBase31", UIType_ScrollView}, {"null4", UIType_EditNew}}},
        {"OptionUIBase.ui",
         {"CloseButton1", "SetPanel", "BtnQuit", "weibo", "setting", "Disable", "Disable2", "setting_fz",
          "setting_gj"},
         {}},
        {"Option_Setting.ui",
         join({numbered("FunSet%d", 0, 11),
               numbered("FunSetSelected%d", 0, 11),
               {"BgVolumeLabel", "EffectVolumeLabel", "null1", "null2"}}),
         {}},
        {"Option_Disable.ui", join({numbered("Btn%d", 1, 12), numbered("ShieldSetSelected%d", 0, 11)}), {}},
        {"Option_zhuxiao2.ui",
         {"BtnQuit", "Button11", "Button12", "Button13", "Button14", "Button17", "PPButton1"},
         {}},
        {"ChooseLanguage2.ui", {"Simplified1", "Traditional1"}, {}},
        {"guajiui2.ui",
         join({numbered("dop1%d", 0, 2),
               numbered("dot1%d", 0, 2),
               numbered("dop2%d", 0, 2),
               numbered("dot2%d", 0, 2),
               numbered("dop3%d", 0, 2),
               numbered("dot3%d", 0, 2),
               numbered("dop4%d", 0, 2),
               numbered("dot4%d", 0, 2),
               numbered("dop5%d", 0, 2),
               numbered("dot5%d", 0, 2),
               {"blood0", "blood1"}}),
         {}},
        {"guajiui3.ui",
         join({numbered("dos1%d", 0, 1),
               numbered("don1%d", 0, 1),
               numbered("dos3%d", 0, 2),
               numbered("don3%d", 0, 2),
               numbered("button_3%d", 0, 2),
               {"dos20", "don20", "itembuttonz1", "dos40", "don40", "dos50", "don50", "dos200", "don200"}}),
         {}},
        {"shiqu.ui",
         join({numbered("doc3%d", 0, 3),
               numbered("doy3%d", 0, 3),
               numbered("doc4%d", 0, 3),
               numbered("doy4%d", 0, 3),
               {"doc10", "doy10", "doc11", "doy11", "doc12", "doy12", "doc20", "doy20", "doc21", "doy21",
                "CloseButton1"}}),
         {}},
        {"PlayerSkillMainPanel.ui", {"null1", "Btn0", "Btn2", "Btn3", "Btn4", "CloseBtn"}, {}},
        {"MissionUI.ui",
         {"btnQuit", "acceptedBtn", "canAcceptBtn", "taskListPanel", "taskOpGiveUp", "taskOpFindPath",
          "taskOpDeliver", "taskDescLabel", "taskDesc", "completeLabel", "completeDesc", "taskBonusLabel",
          "pagebaseb1", "arrowleft11", "arrowright11"},
         {{"taskListPanel", UIType_ScrollView},
          {"taskDesc", UIType_ScrollView},
          {"pagebaseb1", UIType_ScrollView},
          {"taskDescLabel", UIType_Text},
          {"completeLabel", UIType_Text},
          {"completeDesc", UIType_Text},
          {"taskBonusLabel", UIType_Text}}},
        {"MissionListBtn.ui", {"BtnTaskTypeBase", "IconTaskTypeClose", "IconTaskTypeOpen"}, {}},
        {"MissionUIList.ui", numbered("bonusItem%d", 1, 10), {}},
        {"PlayerMainBranchSkillPanel1.ui",
         join({{"Need0", "Need10", "Need2", "Need3", "null1", "skillchoice1", "Btn11", "YL1", "Need8",
                "GameMoney11", "Need7", "null6", "null8"},
               numbered("null2%d", 1, 3),
               numbered("lianjitupo_title%d", 1, 3),
               numbered("lianjishengji_title%d", 1, 3),
               numbered("lianjiLevel%d", 1, 3),
               numbered("skilllevel1%d", 1, 3),
               numbered("skillgrid1%d", 1, 3),
               numbered("lianjijiantou%d", 2, 3),
               numbered("null3%d", 1, 6),
               numbered("zhudongtupo_title%d", 1, 6),
               numbered("zhudongshengji_title%d", 1, 6),
               numbered("zhudongLevel%d", 1, 6),
               numbered("skilllevel2%d", 1, 6),
               numbered("skillgrid2%d", 1, 6),
               numbered("zhudongjiantou%d", 2, 6),
               numbered("null4%d", 1, 4),
               numbered("beidongtupo_title%d", 1, 4),
               numbered("beidongshengji_title%d", 1, 4),
               numbered("beidonglevel%d", 1, 4),
               numbered("skilllevel3%d", 1, 4),
               numbered("skillgrid3%d", 1, 4)}),
         {{"null6", UIType_Text}, {"null8", UIType_Text}, {"Need0", UIType_Text}}},
        {"Tips_skill.ui",
         join({{"panel_equiptips1", "null1", "null2", "null3", "null10", "null14", "null15", "null16",
                "CloseButton1", "button_31", "111111111"},
               numbered("null%d", 4, 9),
               numbered("null%d", 11, 13)}),
         {{"null10", UIType_Text}, {"null14", UIType_Text}, {"null5", UIType_Text}}},
        {"Tips_skill2.ui",
         join({{"panel_equiptips1", "null1", "null2", "null3", "null10", "null14", "null15", "null16",
                "CloseButton1", "111111111"},
               numbered("skilldec%d", 1, 5)}),
         {{"null10", UIType_Text}, {"skilldec1", UIType_Text}}},
        {"main_studyskill.ui", {"null1"}, {}},
        {"superskill_info1.ui",
         {"Sroll0", "Sroll1", "button0", "button1", "Label0", "Label1"},
         {{"Sroll0", UIType_ScrollView}, {"Sroll1", UIType_ScrollView}}},
        {"LearnTips.ui", {"SkillGridNull1", "null1", "null2", "ButtonR1", "ButtonR2", "CloseButton1"}, {}},
        {"ZORPromptFunction.ui", {}, {}},
        {"TS_Bufflist.ui",
         {"null2", "null3", "TipsClose1"},
         {{"null2", UIType_ScrollView}, {"null3", UIType_ScrollView}}},
        {"LineUp.ui", {"null1", "null2", "null3", "null5", "NO"}, {}},
        {"helpshuoming.ui", {"null1", "CloseButton1"}, {{"null1", UIType_ScrollView}}},
        // The main menu's button groups and their toggle.
        {"MenuUI3.ui", {"null1"}, {}},
        {"MenuUI2.ui", {"null1"}, {}},
        {"Main_Gn.ui", {"XS", "YC"}, {}},
        {"main_dazuo.ui", {"PanelBase21", "Ah_CloseList1", "Ah_OpenList1"}, {}},
        {"main_dazuo1.ui", numbered("PlayerList%d", 1, 5), {}},
        {"main_dazuo2.ui",
         {"null3", "null4", "null6", "null7", "null9", "null11", "null12", "panel_chat1"},
         {}},
        {"main_dazuo4.ui", {"null1", "button31"}, {{"null1", UIType_Animation}}},
        {"SongHua.ui",
         join({numbered("FrameBase%d", 1, 6),
               {"TargetLock1", "CloseButton1", "ChooseUI1", "ChooseUI11", "Button1", "playerName"}}),
         {}},
        {"IconRemindPage.ui", {}, {}},
        {"lingdizhengduo_player.ui",
         {"CloseButton1", "PanelBase21", "PanelBase22", "PanelBase23", "PageButton1", "PageButton2",
          "PageButton3", "button32", "button33"},
         {{"PanelBase21", UIType_ScrollView},
          {"PanelBase22", UIType_ScrollView},
          {"PanelBase23", UIType_ScrollView}}},
        {"lingdizhengduo_playerList.ui",
         {"PanelBase31", "ItemSelect01", "playername", "level", "banghui"},
         {}},
        {"main_questteam1.ui", {"main_quest1", "main_team1", "main_tqbutton1", "main_tqbutton21"}, {}},
        {"welcome.ui", {"Text", "Loli1", "BtnContinue"}, {{"Text", UIType_Text}}},
        {"ExpAddTips.ui", {"List", "TipsClose1"}, {}},
        {"Main_Exp.ui", {"ExpAdd"}, {}},
        {"SpecialSkillUI.ui", join({numbered("SkillGridNull%d", 1, 4), numbered("count%d", 1, 4)}), {}},
        {"FactionChangeBox.ui", {"YES", "NO"}, {}},
        {"PlayerHead.ui",
         join({{"PlayerLevel", "PlayerHP", "PlayerHpS", "InstanceNow1", "null2", "vipx1", "HeroIcon1",
                "main_title41", "googlebutton1", "Pet_StateButton1", "Battle_score", "null1"},
               numbered("PlayerBufGrid%d", 0, 4)}),
         {}},
        {"Pet_Head.ui",
         join({{"TeamHead1", "TeamLevelMate1", "TeamHp21", "MainSlot1"}, numbered("BuffGrid1%d", 1, 4)}),
         {}},
        {"MessageRevive.ui",
         join({{"text1", "text2", "text3", "textBox1", "YES", "Button11", "Button111"},
               numbered("null%d", 1, 3)}),
         {}},
        {"main_battle.ui", numbered("null%d", 1, 6), {}},
        {"FightChange.ui", join({numbered("changeFight%d", 1, 7), {"addFight"}}), {}},
        {"Main_Map.ui",
         {"QuiButton21",   "zhuxiantabutton1",
          "BtnDaily",      "lrzp1",
          "BtnGrowUp",     "MiniMapButton",
          "hlqt1",         "MapP1",
          "Battle1",       "hd1",
          "hd2",           "Xianrenzhilu1",
          "shenmitianlao", "gaoshou",
          "NetWork_Fast1", "NetWork_Normal1",
          "NetWork_Slow1", "MonsterName",
          "MonsterHp",     "MonsterHpSolt",
          "MapNameText"},
         {{"MapNameText", UIType_Text}}},
        {"main_gj.ui", {"BtnHangUp", "HangUping1"}, {}},
        {"Main_Exp.ui", {"MainUIExp", "ExpAdd"}, {}},
        {"Main_Menu.ui", {"ReButton1"}, {}},
        {"TaskShortCutUI.ui", {"TaskShortCutList"}, {{"TaskShortCutList", UIType_ScrollView}}},
        {"TaskShortCutElement.ui",
         {"taskShortCut", "taskShortCutIcon", "Map_Teleporter", "taskShortCutLabel"},
         {{"taskShortCutLabel", UIType_Text}}},
        {"Lingdi_search.ui", {"search"}, {}},
        {"huicheng.ui", {"tipsbutton1"}, {}},
        {"huodong2.ui", {"Jrhd1"}, {}},
        // The bag panel and its grid.
        {"BagUI.ui",
         {"Close",           "Order",        "Button14",       "FS",
          "DestroyItem",     "ItemInfo",     "UseItem",        "TempBag",
          "PageButton1",     "PageButton2",  "help1",          "ButtonSV",
          "Button1c11",      "Button1c21",   "VIP3Tittle1",    "ItemCellsBack",
          "Selected",        "ItemName",     "GameGoldUnlock", "GameGoldLock",
          "GameMoneyUnlock", "GameMoneyLock"},
         {{"ItemCellsBack", UIType_ScrollView}}},
        {"ItemCell1.ui", numbered("GridBase%d", 1, 140), {}},
        // Where-to-get panels and the better-equipment popup.
        {"equipitemtips4.ui", {"EquipName2", "CloseButton1", "null111"}, {{"null111", UIType_ScrollView}}},
        {"itemyindao.ui",
         {"CloseButton1", "dot11", "dot21", "PanelBase31", "PageButton1", "PageButton2"},
         {{"PanelBase31", UIType_ScrollView}}},
        {"itemyindao1.ui", {"null1", "itembuttonz1"}, {}},
        {"yindaozb.ui", {"GridBase1", "null2", "button31", "CloseButton1"}, {}},
        {"equipitemtips2.ui",
         {"CloseButton1", "FrameBase1", "EquipName", "EquipName2", "EquipLevel", "null1", "null2", "null3",
          "null4", "null12", "null13", "null15", "null111", "null8", "EquipInfoL1", "EquipInfoL2", "null7"},
         {{"null111", UIType_ScrollView}, {"null8", UIType_ScrollView}, {"EquipInfoL2", UIType_ScrollView}}},
        {"equipitemtips2_list1.ui",
         {"GridBase1", "GridBase2", "GridBase3", "button_31", "null1", "null2"},
         {}},
        {"equipitemtips2_list2.ui", {"null1", "null16", "GridBase1", "level", "null17"}, {}},
        // Crafting, the equipment window's resolving page and its picker.
        {"Compound.ui",
         join({{"CompoundClose", "CompoundButton11", "CompoundSearchButton", "CompoundBtnBinded",
                "CompoundBtnRule", "CompoundLevelN", "CompoundMoney", "CompoundSw", "CompoundHo",
                "CompoundLevel", "Compound_ExpNow1", "CompoundExpText", "CompoundItemName",
                "CompoundItemInfo", "CompoundChooseBinded1", "CompoundChooseRule1", "CompoundChooseRule",
                "CompoundRuleText", "CompoundInput1"},
               numbered("CompoundFrameBase%dImage", 1, 4),
               numbered("CompoundItemN%d", 1, 3),
               numbered("CompoundFrameBaseLock%d", 1, 4),
               numbered("CompoundQualityImage%d", 1, 4)}),
         {{"CompoundInput1", UIType_EditNew}}},
        {"CompoundList.ui", {"Compound_CloseList1", "Compound_OpenList1"}, {}},
        {"player_base.ui",
         join({{"CloseButton1", "UIAnimation", "UIAnimation1", "UIAnimation2"},
               numbered("PageButton1%d", 1, 5)}),
         {}},
        {"player_equipJB.ui", join({numbered("GridBase0%d", 1, 5), {"gold1", "gold2", "button_11"}}), {}},
        {"player_equipFJ.ui",
         join({numbered("GridBase0%d", 1, 5),
               numbered("GridBase1%d", 1, 6),
               numbered("null1%d", 0, 5),
               {"button_01", "button_02", "button_03", "button_11", "help1", "null34"}}),
         {{"null34", UIType_ScrollView}}},
        {"itemchoicea.ui",
         {"PageButton1", "PageButton2", "PanelBase21", "PanelBase22", "itembuttontwo1", "CloseButton1"},
         {{"PanelBase21", UIType_ScrollView}, {"PanelBase22", UIType_ScrollView}}},
        {"itemchoiceb.ui", join({numbered("GridBase%d", 1, 60), {"ItemSelect1"}}), {}},
        {"itemchoicec.ui", join({numbered("GridBase%d", 1, 10), {"ItemSelect1"}}), {}},
        // The item tooltip, its preview frame and the use-count dialog.
        {"itemtipsd.ui",
         {"pageequipmentz1", "HeadUI11", "null1", "null2", "null3", "null4", "null7", "ItemLock", "UseLevel",
          "ItemDesc", "equiplocka1", "SellMoney", "UseItem", "itembuttontwo1", "itembuttontwo3",
          "itembuttontwo5", "TipsClose1"},
         {{"ItemDesc", UIType_ScrollView}}},
        {"Tips_preview.ui", {"PreviewBack"}, {}},
        {"itemtipsc.ui",
         {"CloseButton1", "itembuttontwo1", "itemmax1", "itemaddb1", "itemadd1", "null1", "null2",
          "pagetittlea1", "equipitemb1", "equiplocka1"},
         {}},
        // The plain and the suit equipment tooltips.
        {"equipitemtips.ui",
         join({{"PanelType11", "FrameBase1", "EquipName", "EquipLevel", "CloseButton1", "button31",
                "equiplocka1", "nuuse1", "arrowup1", "arrowup2", "arrowdown1", "arrowdown2", "slot_grow01",
                "slot_grow11", "EquipInfoL1", "EquipInfoL2"},
               numbered("itembuttontwo%d", 1, 5),
               numbered("null%d", 1, 8),
               {"null12", "null13", "null15"}}),
         {{"EquipInfoL2", UIType_ScrollView}, {"null8", UIType_ScrollView}, {"EquipName", UIType_Text}}},
        {"equipitemtips3.ui",
         join({{"PanelType11", "FrameBase1", "EquipName", "EquipLevel", "CloseButton1", "button31",
                "equiplocka1", "nuuse1", "arrowup1", "arrowup2", "arrowdown1", "arrowdown2", "slot_grow01",
                "slot_grow11", "EquipInfoL1", "EquipInfoL2"},
               numbered("itembuttontwo%d", 1, 5),
               numbered("null%d", 1, 7),
               {"null12", "null13", "null16"}}),
         {{"EquipInfoL2", UIType_ScrollView}, {"null16", UIType_ScrollView}, {"EquipName", UIType_Text}}},
        // Items: the use-all notice.
        {"GetMoney.ui", {"GridBase1"}, {}},
        // The storage, its password dialogs, the temporary and companion bags and the small bag.
        {"StorageUI.ui",
         {"Button11", "button31", "ItemCellsBack", "8ItemInfo2", "Selected", "Num1"},
         {{"ItemCellsBack", UIType_ScrollView}, {"8ItemInfo2", UIType_ScrollView}}},
        {"StorageCellUI.ui", numbered("Cell_%d", 1, 110), {}},
        {"StoragePassword.ui",
         {"LoginInputBox1", "LoginInputBox2", "YES", "NO"},
         {{"LoginInputBox1", UIType_EditNew}, {"LoginInputBox2", UIType_EditNew}}},
        {"StoragePasswordConfirm.ui",
         {"LoginInputBox1", "YES", "NO", "TitleGold", "TitleStorage"},
         {{"LoginInputBox1", UIType_EditNew}}},
        {"StoragePasswordMod.ui",
         {"LoginInputBox1", "LoginInputBox2", "LoginInputBox3", "YES", "NO"},
         {{"LoginInputBox1", UIType_EditNew},
          {"LoginInputBox2", UIType_EditNew},
          {"LoginInputBox3", UIType_EditNew}}},
        {"StoragePasswordList.ui", {"Button11", "Button12", "Button13", "CloseButton1", "Time"}, {}},
        {"TempBag.ui",
         {"CloseButton1", "button31", "ItemCellsBack", "Selected"},
         {{"ItemCellsBack", UIType_ScrollView}}},
        {"TempBagCell1.ui", numbered("FrameBase%d", 1, 30), {}},
        {"ZOR_XZPBG.ui", {"PanelBase31"}, {{"PanelBase31", UIType_ScrollView}}},
        {"ZOR_ZPBG2.ui", numbered("GridBase%d", 1, 49), {}},
        {"TradeMainBag.ui",
         {"CloseButton1", "Button12", "Button13", "Button14", "ItemCellsBack", "ItemInfo1", "Num2",
          "TittleP1", "Selected"},
         {{"ItemCellsBack", UIType_ScrollView}, {"ItemInfo1", UIType_ScrollView}}},
        {"TradeMainBagCell.ui", numbered("Cell_%d", 1, 140), {}},
        {"MoneySmallBag.ui", {"GameMoneyUnlock", "GameMoneyLock"}, {}},
        {"TokenSmallBag.ui", {"Token_Sky", "Token_Land", "Token_Man"}, {}},
        // The equipment window's strengthen page.
        {"player_BWQH.ui",
         join({numbered("equipitemw%d", 1, 11),
               numbered("Tittle_star%d", 1, 10),
               numbered("zor_lv-%d", 12, 21),
               {"PanelBase41", "starb1",      "button_11",   "button_12",      "button_13", "button_14",
                "button_15",   "help1",       "ItemSelect1", "nulltaozhuang4", "null4",     "null1",
                "null2",       "null3",       "null11",      "null12",         "null13",    "null14",
                "null114",     "null15",      "null20",      "null21",         "null22",    "null33",
                "PanelBase22", "itemcopper1", "slot_grow1",  "slot_grow11"}}),
         {{"null21", UIType_ScrollView}}},
        {"player_equipjy.ui",
         join({{"GridBase1", "button_31", "button_32", "null100", "slot_grow11", "help1", "null3", "null333",
                "weijihuov3", "weijihuov8", "null1", "null2", "null4", "null6", "null7", "null8", "null9",
                "null32", "null33"},
               numbered("GridBase1%d", 1, 4),
               numbered("null10%d", 1, 5),
               numbered("JL%d1", 1, 4)}),
         {{"null8", UIType_ScrollView}, {"null33", UIType_ScrollView}, {"null333", UIType_ScrollView}}},
        {"player_equipjyList1.ui", join({numbered("equipitemw%d", 1, 10), {"null11", "ItemSelect21"}}), {}},
        {"player_equipjyList2.ui", join({numbered("GridBase%d", 1, 5), {"null11", "ItemSelect21"}}), {}},
        {"player_equipjyList3.ui", join({numbered("mount_title%d1", 1, 4), {"null11", "ItemSelect21"}}), {}},
        {"player_equipjyList4.ui", join({numbered("GridBase%d", 1, 40), {"ItemSelect21"}}), {}},
        // The equipment window's quality-up page and its four list pages.
        {"player_equipSH.ui",
         join({numbered("GridBase%d", 1, 6),
               numbered("JL%d1", 1, 4),
               {"null1", "null2", "null3", "null4", "null6", "null7", "null8", "null18", "null20", "null23",
                "null32", "null34", "null333", "itemcopper1", "AbiPanel1", "AbiPanel2", "button_11",
                "button_31", "help1"}}),
         {{"null7", UIType_ScrollView},
          {"null8", UIType_ScrollView},
          {"null34", UIType_ScrollView},
          {"null333", UIType_ScrollView}}},
        {"player_equipSHList1.ui", join({numbered("equipitemw%d", 1, 10), {"null11", "ItemSelect21"}}), {}},
        {"player_equipSHList2.ui", join({numbered("GridBase%d", 1, 5), {"null11", "ItemSelect21"}}), {}},
        {"player_equipSHList3.ui", join({numbered("mount_title%d1", 1, 4), {"null11", "ItemSelect21"}}), {}},
        {"player_equipSHList4.ui", join({numbered("GridBase%d", 1, 40), {"ItemSelect21"}}), {}},
        // The character panel: its root, the equipment page and the attribute page.
        {"EquipUI.ui", {"Close", "PlayerEquipAbi", "PlayerDtaile", "null1", "PlayerName"}, {}},
        {"EquipUI_list.ui",
         join({numbered("GridBase%d", 1, 11),
               numbered("wuzb%d", 1, 10),
               numbered("weizb%d", 1, 10),
               numbered("kgh%d", 1, 10),
               numbered("kts%d", 1, 10),
               numbered("ksp%d", 1, 10),
               numbered("equiplocka%d", 1, 10),
               numbered("chehao%d", 0, 5),
               {"Player",    "Player4",  "Vigour",    "Ah_CloseList1", "BattlePoint",
                "taozhuang", "qianghua", "paiming11", "ItemSelect1",   "null1",
                "null2",     "life",     "Max_life",  "bodypower",     "Experience",
                "exp",       "S_sm1",    "S_tl1",     "S_jy1",         "S_jl1"}}),
         {}},
        {"EquipUI_Playerabi.ui",
         {"null11",         "Strength",    "Intelligence", "Dexterity",  "Vitality",
          "Attack",         "Defence",     "Matk",         "Mdef",       "Been_attack_recover",
          "Damage_recover", "AbiPanel11",  "Tough",        "Move_speed", "shuilingatt",
          "shuilingdef",    "huolingatt",  "huolingdef",   "leilingatt", "leilingdeg",
          "fenglingatt",    "fenglingdef", "tulingatt",    "tulingdef",  "realatk"},
         {}},
        {"Chehao_List.ui", {"null1", "Attack"}, {}},
        {"equipitemtips_tz.ui",
         {"panel_equiptips1", "null1", "null2", "CloseButton1"},
         {{"null2", UIType_ScrollView}}},
        {"bianqiang.ui",
         join({numbered("PageButton1%d", 1, 7), {"null18", "CloseButton1"}}),
         {{"null18", UIType_ScrollView}}},
        {"bianqiang2.ui",
         join({numbered("button3%d", 1, 9),
               {"button40", "null1",       "null2",        "null3",          "help1",        "null11",
                "null12",   "null13",      "null14",       "null19",         "null20",       "jingmai_grow00",
                "JSzdl",    "LRzdl",       "JS_shuxing2",  "JS_zhuangbei2",  "JS_zuoqi2",    "JS_chehao2",
                "jingmai",  "JS_JNxishu2", "ZOR_shuxing2", "ZOR_zhuangbei2", "ZOR_jingjie2", "ZOR_JNxishu2",
                "JS_JM2",   "JS_ZZ2",      "danlu",        "wuhun",          "zhenfa",       "shizhuang"},
               numbered("qianghua_grow1%d", 1, 3),
               numbered("shengpin_grow1%d", 1, 3),
               numbered("zuoqi_grow1%d", 1, 3),
               numbered("Jn_grow1%d", 1, 3),
               numbered("jingmai_grow1%d", 2, 3),
               numbered("VIP_grow1%d", 1, 3),
               numbered("tianm_grow1%d", 1, 3)}),
         {}},
        {"bianqiang3.ui",
         join({{"panel_21", "null1", "button31", "button32", "button33"}, numbered("Tittle_star%d", 1, 5)}),
         {}},
        {"PointLife.ui", {"Button1", "Button2", "CloseButton1"}, {}},
        {"PointLife_ChiMing.ui",
         join({numbered("pointBack%d", 1, 13),
               {"ItemSelect1", "FrameList2", "FrameList3", "allLevel", "Button1", "Button2"}}),
         {{"FrameList2", UIType_ScrollView}, {"FrameList3", UIType_ScrollView}}},
        {"PointLife_LianMing.ui",
         join({numbered("PetHead%d", 1, 6),
               {"FrameList2", "NumGridBase1", "NumGridBase2", "InputBox1", "rate", "costmoney", "Button1",
                "Button2", "Button3", "ChooseUI11", "ChooseUI12", "ChooseUseProtectItem",
                "ChooseAutoBuyItem"}}),
         {{"FrameList2", UIType_ScrollView}}},
        {"PointLife_LianMingList.ui", join({numbered("PetHead%d", 1, 60), {"ItemSelect1"}}), {}},
        {"GemList.ui",
         join({numbered("FrameBase%d", 1, 20), {"ItemSelect1", "GemName", "TipsClose1", "Button2"}}),
         {}},
        {"liandan_base.ui", {"PageBtnGrow", "PageBtnGrow1", "CloseButton1", "liandan", "help1"}, {}},
        {"liandan6.ui",
         join({numbered("starOpen%d", 1, 10),
               numbered("starClose%d", 1, 10),
               {"UIAnimation1", "UIAnimation2", "title_lv11",  "title_lv21", "btnGrow", "btnGrowAuto",
                "GridBase1",    "texiao",       "slot_grow11", "horseLevel", "null3",   "data71",
                "data21",       "data211",      "data31",      "data311",    "data41",  "data411",
                "data51",       "data511",      "data61",      "data611"}}),
         {}},
        {"liandan3.ui",
         join({numbered("null%d", 1, 15), numbered("null10%d", 1, 9), numbered("null1%d", 10, 15),
               numbered("null20%d", 1, 9), numbered("null2%d", 10, 15)}),
         ofType({numbered("null%d", 1, 15), numbered("null10%d", 1, 9), numbered("null1%d", 10, 15)},
                UIType_Text)},
        {"liandan4.ui", {"CloseButton1"}, {}},
        {"liandan1.ui",
         join({numbered("GridBase%d", 1, 17),
               numbered("lock%d", 3, 17),
               {"itembuttonz2", "ItemSelect01", "CloseButton1", "button_31", "bag", "null21"}}),
         {{"bag", UIType_ScrollView}}},
        {"liandan2.ui", join({numbered("GridBase%d", 1, 60), {"GuideCover11"}}), {}},
        {"liandan5.ui", {"null1", "itembuttonz2", "itembuttonz1", "CloseButton1"}, {}},
        // Talismans and headwear.
        {"fabao_base.ui",
         join({numbered("chuzhan%d", 1, 3),
               numbered("xiuxi%d", 1, 3),
               numbered("biaoqian%d", 1, 3),
               numbered("cdtime%d", 1, 3),
               numbered("peiyang%d", 1, 3),
               numbered("mod%d", 1, 3),
               numbered("fabaomod%d", 1, 3),
               numbered("NameGrid%d", 1, 3),
               {"hp", "atk", "matk", "def", "mdef", "lei", "tu", "shui", "huo", "feng", "exp", "expvalue",
                "zaowu1", "zaowu2", "yulan", "BtnClose"}}),
         {}},
        {"fabao_peiyang.ui",
         join({numbered("star1%d", 1, 5),
               numbered("star2%d", 1, 5),
               numbered("data%d1", 1, 5),
               numbered("data%d2", 1, 5),
               numbered("data%d3", 1, 5),
               numbered("arrow%d", 1, 5),
               numbered("AbiPanel%d", 1, 5),
               {"mod1",    "fabaomod1",    "mod2",     "fabaomod2", "level",      "nextlevel",
                "null3",   "GridBase1",    "itemNum1", "button1",   "GridBase2",  "itemNum2",
                "button2", "slot_grow11",  "exp",      "gailv",     "skillgrid1", "skillgrid2",
                "yanhua",  "CloseButton1", "help1"}}),
         {}},
        {"fabao_yulan.ui", join({numbered("GridBase%d", 1, 10), {"button_31"}}), {}},
        {"shizhuang.ui",
         {"BtnClose", "huanzhuang", "xiexia",  "peiyang", "list", "help1", "GridBase", "weijihuo",
          "mod1",     "mod2",       "factor1", "factor2", "hp1",  "atk1",  "matk1",    "def1",
          "mdef1",    "hp2",        "atk2",    "matk2",   "def2", "mdef2", "name1",    "name2"},
         {}},
        {"shizhuang_list.ui", {"GridBase", "ItemSelect01", "ItemLock1"}, {}},
        {"Chat_MainUISmall.ui",
         {"scroll", "Chat_MainUI_ScalingY1", "NPCCover21", "VoiceIcon1", "NPCCover22", "LabaBack",
          "privateChat"},
         {{"scroll", UIType_ScrollView}, {"privateChat", UIType_Animation}}},
        {"Chat_MainUI.ui",
         {"scroll", "Chat_MainUI_ScalingY1", "Chat_MainUI_InputBox1", "Chat_MainUI_SendMassage_Button1",
          "Chat_MainUI_History1", "Chat_MainUI_Fullscreen1", "Chat_MainUI_Channel_Button1", "VoiceIcon1",
          "FrameType11", "LabaBack", "privateChat", "VoiceButton", "Voice1", "word1"},
         {{"scroll", UIType_ScrollView},
          {"Chat_MainUI_InputBox1", UIType_EditNew},
          {"privateChat", UIType_Animation}}},
        {"Chat_MainUI_Channel.ui",
         {"Chat_MainUI_SelectChannel_Button1", "Chat_MainUI_SelectChannel_Button2",
          "Chat_MainUI_SelectChannel_Button3", "Chat_MainUI_SelectChannel_Button5"},
         {}},
        {"Chat_MainUI_Channel3.ui",
         {"ChatUI_SelectChannel_Button2", "ChatUI_SelectChannel_Button3", "ChatUI_SelectChannel_Button4",
          "ChatUI_SelectChannel_Button5"},
         {}},
        {"ChatUI.ui",
         join({numbered("ChatUI_PageButton%d", 1, 6),
               {"scroll", "PlayerClose", "Button21", "Button22", "Button23", "Button24", "ChatUI_Button1",
                "ChatUI_Button2", "ChatUI_InputBox1", "ChatUI_SendMassage_Button1", "Voice541", "word541",
                "vioce1"}}),
         {{"scroll", UIType_ScrollView}, {"ChatUI_InputBox1", UIType_EditNew}}},
        {"ChatUI_Opi.ui",
         join({numbered("select%d", 0, 4),
               {"ChooseUI11", "ChooseUI112", "ChooseUI113", "ChooseUI114", "ChooseUI115", "CloseButton1"}}),
         {}},
        {"Chat_MainUI_History.ui", {"Chat_MainUI_History_Frame1", "textScroll"}, {{"textScroll", 3}}},
        {"ChatUI_InsertUI.ui",
         join({numbered("ChatUI_InsertUI_PageButton%d", 1, 4),
               {"CloseButton1", "ExpressionList", "ItemList", "PetList", "HistoryList"}}),
         {{"ExpressionList", 3}, {"ItemList", 3}, {"PetList", 3}, {"HistoryList", 3}}},
        {"ChatUI_InsertUI_ItemCell.ui", numbered("FrameBase%d", 1, 90), {}},
        {"ChatPlayMenu.ui",
         {"CloseButton1", "PlayerName", "FrameList1", "PanelType21", "FrameList2", "PanelType22", "Check1b1",
          "Check1b2", "Check1b3", "Check1b4", "Check1b5", "Check1b6", "Button11", "Button12", "Button111",
          "Button112"},
         {}},
        {"Chat_siliao.ui",
         {"scroll1", "scroll2", "null2", "null4", "Button21", "Button22", "Button23", "Button24",
          "TipsClose1", "PlayerClose", "Voice541", "word541"},
         {{"scroll1", UIType_ScrollView}, {"scroll2", UIType_ScrollView}, {"null4", UIType_EditNew}}},
        {"Chat_sllist1.ui",
         {"null11", "dengji", "zhiye", "touxiang", "panel_21", "ItemSelect01", "chat"},
         {{"chat", UIType_Animation}}},
        {"Chat_sllist2.ui", {"time", "null1"}, {}},
        {"Chat_sllist3.ui", {"time", "null1"}, {}},
        {"Chat_list1.ui", {"chat81"}, {}},
        {"Chat_list2.ui", {"chat91", "chat_red1"}, {}},
        {"Chat_sllist4.ui", join({{"CloseButton1"}, numbered("button_3%d", 1, 6)}), {}},
        {"Voice.ui", {"null", "talk_listen1"}, {{"talk_listen1", UIType_Animation}}},
        {"yindaoUI.ui", {"null1", "null3", "button_31"}, {{"button_31", UIType_Button}}},
        {"gongnengJT.ui", {"null1"}, {}},
        // The guide overlay, its arrows and prompt boxes.
        {"Guide.ui", {"GuideRect", "Left", "Right", "Up", "Down"}, {}},
        {"yindao2.ui", {"yindao_panel11", "null11"}, {}},
        {"yindao3.ui", {"yindao_panel31", "null11"}, {}},
        {"yindaoAnim.ui", {}, {}},
        {"GuideTips.ui", {"Text", "Loli", "Loli1", "Npc_ChatText1", "BtnContinue"}, {}},
        {"yindao1.ui", {"Text", "Loli1", "BtnContinue"}, {}},
        {"Scenario.ui",
         join({numbered("question%d", 1, 4),
               numbered("question1%d", 1, 4),
               {"panelplot1", "style_plot1", "style_plot21", "BigButton", "SkipButton", "SkipButton1",
                "NpcText", "NpcName", "NpcText1", "NpcName1", "Npc1Image", "Npc2Image", "NPCCover11",
                "NPCCover12"}}),
         {}},
        {"TeamMain.ui",
         {"CloseButton1", "PageButton1", "PageButton2", "PageButton3", "ChooseUI0", "ChooseUI1", "ChooseUI11",
          "ChooseUI12", "TeamF0", "TeamF1", "FrameType1", "FrameType2"},
         {{"FrameType1", UIType_ScrollView}, {"FrameType2", UIType_ScrollView}}},
        {"TeamMassage.ui",
         join({numbered("Button%d", 11, 18),
               {"CloseButton1", "PlayerName", "FrameList1", "FrameList13", "PanelType22", "PanelType23"}}),
         {}},
        {"FB_ts.ui", {"TraceTo", "FlyTo", "Close"}, {}},
        {"TeamInfoN.ui",
         {"PetHead", "PlayerName", "TeamLeaderN", "TeamLevelMate", "TeamOffline", "TeamHpInfo", "TeamUIHP",
          "Button", "chickframe"},
         {}},
        {"TeamPlayerListN.ui", {"PlayerName", "PlayerLevel", "PlayerCareer", "Button"}, {}},
        {"TeammateUI1.ui", {}, {}},
        {"TeamMenber.ui",
         {"MainSlot1", "name1", "level", "TeamOffline1", "TeamHp21", "TeamLevel1", "null1", "itembuttonz1"},
         {}},
        {"XianRenZhiLuMain.ui", {"Button1", "Button2", "Button3", "CloseButton1"}, {}},
        {"XianRenZhiLu.ui", {"null4", "list", "CloseButton1"}, {{"list", UIType_ScrollView}}},
        {"XianRenZhiLuList.ui",
         join(
             {numbered("Flag%d", 1, 5), numbered("null%d", 1, 7), {"panel_21", "FrameType1", "ItemSelect1"}}),
         {}},
        {"XianRenZhiLu2.ui", {"null4", "sub_title", "desc", "go", "back", "fly", "CloseButton1"}, {}},
        // The mail windows.
        {"Mail_Main.ui",
         {"MailClose", "MailWrite", "getAllAttachment", "MailBoxSlip"},
         {{"MailBoxSlip", UIType_ScrollView}}},
        {"Mail_Main_Info.ui",
         {"MailInfoBase", "MailDelete", "PlayerName", "MailDate", "MailTime", "MailDay", "MailType",
          "MailRemainingTime", "ReadIcon"},
         {}},
        {"Aixinmail_Main.ui",
         {"MailClose", "aixinMail", "MailBoxSlip"},
         {{"MailBoxSlip", UIType_ScrollView}}},
        {"Aixinmail_Info.ui",
         {"MailInfoBase", "Mailshouqu", "MailDate", "MailTime", "MailDay", "ReadIcon"},
         {}},
        {"Mail_Write.ui",
         {"MailWriteClose", "MailSend", "MailWriteItem1", "MailWriteItem2", "MailSendGoldInput", "Button11",
          "MailRecNameInput", "MailTitleInput", "MailContentInput"},
         ofType({{"MailRecNameInput", "MailTitleInput", "MailContentInput"}}, UIType_EditNew)},
        {"Mail_Item.ui",
         {"MailItemClose", "MailItemConfirm", "MailItemBack", "MailItemSlip", "MailItemDesc",
          "PlayerAttribut11"},
         {{"MailItemSlip", UIType_ScrollView}}},
        {"Mail_FriendList.ui",
         {"CloseButton1", "Mail_FriendList_Panel1"},
         {{"Mail_FriendList_Panel1", UIType_ScrollView}}},
        {"Mail_Accept.ui",
         {"MailRecClose", "MailGetItem", "MailReply", "MailDelete", "button_31", "RecSenderName", "RecTitle",
          "MailTypeIcon", "MailAcceptContent", "MailAcceptGold", "MailAcceptGold2", "MailAcceptItem1",
          "MailAcceptItem2", "MailAcceptItem1_num", "MailAcceptItem2_num"},
         {}},
        // The mentor window, its pages and rows, the prison dialog, the social window and the finder.
        {"shitu.ui", join({numbered("PageButton1%d", 1, 5), {"CloseButton1"}}), {}},
        {"shitu_mian.ui", {"button_31"}, {}},
        {"shitu_SD.ui", {"button_31", "null5", "null6"}, {}},
        {"shitu_JC.ui", {"button_31", "PanelBase21"}, {{"PanelBase21", UIType_ScrollView}}},
        {"shitu_JC1.ui", {"null1", "null2", "null3", "null4", "TargetLock1"}, {}},
        {"shitu_JL.ui", join({numbered("PageButton%d", 1, 4), {"null4"}}), {{"null4", UIType_ScrollView}}},
        {"shitu_JL1.ui", {"button31", "button32", "button41", "null1", "GridBase1"}, {}},
        {"shitu_notify.ui", {"TraceTo", "FlyTo", "Close", "textBox"}, {}},
        {"jianyu.ui", {"null5", "null6", "button_31", "button_32", "button_33", "CloseButton1"}, {}},
        {"Shejiao_Back.ui", join({numbered("PageButton%d", 1, 6), {"CloseButton1"}}), {}},
        {"Shejiao_STback.ui",
         {"PageButton11", "PageButton12", "PageButton13", "button31", "button32", "button33", "PanelBase31"},
         {{"PanelBase31", UIType_ScrollView}}},
        {"Shejiao_STList.ui", {"TX", "vip", "name", "level", "menpai", "button31"}, {}},
        {"Shejiao_FriendBack.ui", {"FriendHint"}, {}},
        {"Shejiao_EnemyBack.ui", {"EnemyHint"}, {}},
    };
    return table;
}

TEST(ContentLayouts, LayoutsHoldTheWidgetsTheirCodeLooksUp) {
    for (const Expect& e : expectations()) {
        UIDataGroup group;
        ASSERT_TRUE(loadLayout(e.layout, group)) << e.layout;
        std::set<std::string> have;
        std::map<std::string, int> types;
        for (const UIData& r : group.getRecords()) {
            EXPECT_TRUE(have.insert(r.name).second) << e.layout << ": two widgets named " << r.name;
            types[r.name] = r.type;
        }
        for (const std::string& n : e.names) EXPECT_TRUE(have.count(n)) << e.layout << " lacks " << n;
        for (const auto& [n, t] : e.types) EXPECT_EQ(types[n], t) << e.layout << ": " << n;
    }
}

// The frame names of every built pack.
std::set<std::string> packFrames() {
    std::set<std::string> keys;
    for (const auto& e : fs::directory_iterator(fs::path(CONTENT_ASSETS) / "ImageCenter")) {
        if (e.path().extension() != ".bui") continue;
        ImageResource pack(nullptr);
        EXPECT_TRUE(pack.LoadBui(e.path().string().c_str())) << e.path();
        for (const RenderBatchData* f : pack.GetRenderBatches()) keys.insert(f->mName);
    }
    return keys;
}

TEST(ContentLayouts, EveryImageTheCodeNamesIsAFrameOrAPicture) {
    // Widget images named by code ("UI/LRes/browndot.png", "Item.png"): a pack frame, or a
    // picture the state loads as a one-frame pack.
    const std::set<std::string> frames = packFrames();
    ASSERT_GT(frames.size(), 50u);
    const std::set<std::string> named =
        namedInSources(std::regex("\"(?:UI/LRes/|UI/LoadingRes/)?([A-Za-z0-9][A-Za-z0-9_]*)\\.png\""));
    ASSERT_GT(named.size(), 15u);
    for (const std::string& n : named) {
        const fs::path assets(CONTENT_ASSETS);
        // A single picture that UI::setImage falls back to counts too (Origin/<n>.pvr.ccz).
        const bool picture = fs::exists(assets / "Origin" / (n + ".wen")) ||
                             fs::exists(assets / "Origin/wen" / (n + ".wen")) ||
                             fs::exists(assets / "Origin" / (n + ".pvr.ccz"));
        EXPECT_TRUE(frames.count(n) || picture) << n;
    }
    // And every image a layout names.
    for (const auto& e : fs::directory_iterator(fs::path(CONTENT_ASSETS) / "UI")) {
        if (e.path().extension() != ".ui") continue;
        UIDataGroup group;
        ASSERT_TRUE(loadLayout(e.path().filename().string(), group));
        for (const UIData& r : group.getRecords()) {
            if (r.image.empty()) continue;
            const std::string key = RenderBatchLookupKey(r.image);
            const fs::path assets(CONTENT_ASSETS);
            const bool found = frames.count(key) || fs::exists(assets / "Origin" / (key + ".pvr.ccz")) ||
                               fs::exists(assets / "Origin" / (key + ".wen")) ||
                               fs::exists(assets / "Origin/wen" / (key + ".wen"));
            EXPECT_TRUE(found) << e.path().filename() << ": " << r.name << " " << r.image;
        }
    }
}

TEST(ContentLayouts, TextsComeFromTheStringPool) {
    // A record with a pool index carries the pool's text, so the file reads the same either way.
    const std::vector<unsigned char> pool = readAll(fs::path(CONTENT_ASSETS) / "UI/UI_utf8str.bin");
    ASSERT_FALSE(pool.empty());
    std::vector<std::string> texts;
    for (size_t i = 0; i + 4 <= pool.size();) {
        uint32_t n =
            pool[i] | pool[i + 1] << 8 | pool[i + 2] << 16 | static_cast<uint32_t>(pool[i + 3]) << 24;
        i += 4;
        ASSERT_LE(i + n, pool.size());
        texts.emplace_back(reinterpret_cast<const char*>(pool.data() + i), n);
        i += n;
    }
    UIDataGroup group;
    ASSERT_TRUE(loadLayout("LoginInSTART.ui", group));
    int pooled = 0;
    for (const UIData& r : group.getRecords()) {
        if (r.localizedIndex < 0) continue;
        ASSERT_LT(static_cast<size_t>(r.localizedIndex), texts.size()) << r.name;
        EXPECT_EQ(r.text, texts[static_cast<size_t>(r.localizedIndex)]) << r.name;
        ++pooled;
    }
    EXPECT_GE(pooled, 4);
}

}  // namespace

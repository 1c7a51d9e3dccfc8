// Every layout the game loads is in the built content, with the widgets its code looks up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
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

// Reads a whole file as raw bytes. Binary mode keeps the bytes as they are on disk on platforms
// that translate line ends. A file that cannot be opened gives an empty vector instead of an
// error, because the stream iterator is at its end from the start; callers treat "empty" as
// "missing".
std::vector<unsigned char> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Reads one layout from the built content and parses it into `group`. The result is false for a
// missing file, an empty file and bytes the parser rejects, so a caller cannot tell these apart.
// The callers here pass a group made for this one call, so records of two layouts never mix.
bool loadLayout(const std::string& name, UIDataGroup& group) {
    const std::vector<unsigned char> bytes = readAll(fs::path(CONTENT_ASSETS) / "UI" / name);
    // The emptiness test comes first and short-circuits, so the parser is not called with a zero
    // length and a data pointer that may be null.
    return !bytes.empty() && group.LoadFromBytes(name, bytes.data(), bytes.size());
}

// Every match of `pattern`'s first group in the game's sources.
std::set<std::string> namedInSources(const std::regex& literal) {
    // A set, so a name that occurs in twenty source files counts once. The minimum sizes the tests
    // ask for are therefore numbers of distinct names.
    std::set<std::string> names;
    for (const char* dir : {"src", "platform"}) {
        // The iterator throws when the folder does not exist, so a wrong source root ends the
        // calling test with an exception and not with a short list of names.
        for (const auto& e : fs::recursive_directory_iterator(fs::path(TOLVANE_SOURCE_DIR) / dir)) {
            const std::string ext = e.path().extension().string();
            // The comparison is exact: "x.cpp" and "x.h" are scanned, while "x.hpp", "x.mm" or
            // "X.CPP" are passed over. A name that occurs only in such a file is not seen by the
            // tests built on this scan.
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(e.path());
            std::stringstream ss;
            ss << in.rdbuf();
            // The text needs a variable of its own. The regex iterator below keeps iterators into
            // it while it walks the matches, and a temporary string would be gone after the first
            // step.
            const std::string text = ss.str();
            // Each match adds group 1 and not the whole match, so the pattern decides what is kept
            // and the quotes around the literal are dropped. `end` is default-constructed, which
            // is how a regex iterator marks "no more matches". Text in source comments is matched
            // like any other text.
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
                names.insert((*it)[1].str());
        }
    }
    return names;
}

// Collects the layout names that stand in the sources as complete string literals. The closing
// quote must follow ".ui" and the stem may hold only letters, digits and underscores: "BagUI.ui"
// is found, while a literal with a folder in front or with a "%d" in it is not. Layouts whose
// names are put together at run time therefore need a row in the expectations table to be covered.
std::set<std::string> layoutsNamedInSources() {
    return namedInSources(std::regex("\"([A-Za-z0-9_]+\\.ui)\""));
}

// Ties the sources to the content: the scan gives the names, and each must load and hold at least
// one widget. The checks in the loop are EXPECTs, so one run lists all the layouts that are
// missing or unreadable and does not stop at the first.
TEST(ContentLayouts, EveryLayoutTheCodeNamesIsBuiltAndReadable) {
    const std::set<std::string> names = layoutsNamedInSources();
    // Guards the loop below against passing with nothing to do: if the scan came back nearly
    // empty, for instance after a change of the pattern, no layout would be checked at all.
    ASSERT_GT(names.size(), 40u);
    for (const std::string& name : names) {
        // A fresh group for each layout, so the count checked below cannot include records left
        // from the layout before.
        UIDataGroup group;
        EXPECT_TRUE(loadLayout(name, group)) << name;
        // A file can parse and still hold no records. Such a window would open with nothing in it,
        // so it counts as a failure of its own.
        EXPECT_GT(group.getCount(), 0) << name;
    }
}

// Widget names. A list written out in the table is kept as plain pointers until the table is
// built, so the table's initializer holds no string temporaries (it is thousands of entries
// long, and each temporary costs its own clean-up path).
struct Names : std::vector<std::string> {
    // Lets a table row write plain `{}` where a layout has no names to look up.
    Names() = default;
    // Takes the brace lists of the table. In list initialisation a constructor with an
    // initializer_list is preferred, so `{"YES", "NO"}` is read as two names and not as a pair of
    // arguments to some other constructor.
    Names(std::initializer_list<const char*> list);
    // Left implicit on purpose of use: the results of `numbered` and `join` are plain vectors, and
    // this conversion lets them stand in a row, or inside another `join`, wherever Names is
    // expected.
    Names(std::vector<std::string> list) : std::vector<std::string>(std::move(list)) {}
};
// The strings are made here by the vector's range constructor, which turns each pointer into a
// string that the object owns. The order of the list is kept and a repeated name stays repeated;
// the test that reads the table only looks names up, so neither matters to it.
Names::Names(std::initializer_list<const char*> list) : std::vector<std::string>(list.begin(), list.end()) {}

// Widgets the code casts to a widget class, with that class.
struct Types : std::vector<std::pair<std::string, int>> {
    // Serves the rows that end in `{}`, where no widget type is checked.
    Types() = default;
    // Takes rows such as `{{"null1", UIType_ScrollView}}`: the outer braces are the list and the
    // inner ones a single pair of name and type.
    Types(std::initializer_list<std::pair<const char*, int>> list);
    // Accepts the vector that `ofType` returns, so a row can give many names one type without
    // writing the type out for each.
    Types(std::vector<std::pair<std::string, int>> list)
        : std::vector<std::pair<std::string, int>>(std::move(list)) {}
};
// Converts pair by pair, because the list holds pointers and the base vector holds strings.
// `emplace_back` builds the string in place from the pointer, and an enumerator given as the type
// has already become an int in the list.
Types::Types(std::initializer_list<std::pair<const char*, int>> list) {
    for (const auto& [name, type] : list) emplace_back(name, type);
}

// One row of the table: a layout file, the widgets it must hold and the types some of them must
// have. The two lists are checked separately, so a name may stand in `types` alone; a widget that
// must be there is better put in both, since the type check reports a missing one merely as type
// 0.
struct Expect {
    const char* layout;
    Names names;
    Types types;
};

// Builds a run of names with both ends included. The number goes where the `%d` stands, not
// necessarily at the end: `numbered("name1%d", 1, 3)` gives name11, name12, name13, while
// `numbered("null%d1", 1, 3)` gives null11, null21, null31. The format must contain exactly one
// conversion, and it must take an int. If `last` is below `first`, the result is empty.
std::vector<std::string> numbered(const char* format, int first, int last) {
    std::vector<std::string> out;
    char name[64];
    for (int i = first; i <= last; ++i) {
        // The buffer's size bounds the write: a name longer than 63 characters would be cut short,
        // not written past the end, and the look-up of the cut name would then fail in the test.
        std::snprintf(name, sizeof name, format, i);
        out.emplace_back(name);
    }
    return out;
}

// Puts several lists end to end, for rows that mix single names with numbered runs.
// `join({{"null2"}, numbered("severstate1%d", 1, 3)})` gives null2, severstate11, severstate12 and
// severstate13. Each part is converted to Names first, so a brace list and a vector can stand side
// by side. Nothing is sorted and repeated names are kept.
std::vector<std::string> join(std::initializer_list<Names> parts) {
    std::vector<std::string> out;
    for (const Names& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Every name of the lists with one widget type.
std::vector<std::pair<std::string, int>> ofType(std::initializer_list<Names> parts, int type) {
    // Flattens the lists with `join` and pairs each name with the one type. Note the double braces
    // in calls such as `ofType({{"null3", "null4", "null5"}}, UIType_Animation)`: the outer pair
    // is the list of parts, the inner pair is one part with three names.
    std::vector<std::pair<std::string, int>> out;
    for (const std::string& name : join(parts)) out.emplace_back(name, type);
    return out;
}

// Hands out the table by reference. It is a static inside the function, so it is built the first
// time a test asks for it and costs nothing when that test is filtered out.
const std::vector<Expect>& expectations() {
    // Each row stands for itself. A layout may have several rows, as "Main_Exp.ui" and
    // "yindao2.ui" do, and then each row's names are checked in a separate load of the file. A row
    // with two empty lists still demands that the layout loads. When code starts to look up
    // another widget by name, the name belongs in its layout's row here; nothing collects widget
    // names from the sources.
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
        {"ZOR_MountBack.ui",
         {"CloseButton1", "PageBtnGrow", "PageBtnYL", "PageBtnHH", "PageBtnJN", "PageBtnWY"},
         {}},
        {"ZOR_MountList1.ui",
         join({{"btnGrow",       "btnGrowAuto",  "money",         "itemNum",      "GridBase1",
                "NotEnoughItem", "curStar",      "nextStar",      "horseLevel",   "title_lv11",
                "title_lv21",    "curHorseName", "nextHorseName", "pz1",          "pz2",
                "Animation1",    "Animation2",   "slot_grow1",    "slot_grow11",  "UIAnimation",
                "UIAnimation1",  "UIAnimation2", "help1",         "playerback11", "null3"},
               numbered("starClose%d", 1, 10),
               numbered("starOpen%d", 1, 10),
               numbered("data%d1", 1, 7),
               numbered("data%d2", 1, 7),
               numbered("mount_title%d1", 1, 4),
               numbered("lock%d1", 1, 4)}),
         {}},
        {"ZOR_MountList2.ui",
         {"null1", "curHorseName", "data21", "data31", "data41", "data51", "data61", "data71", "Fight",
          "title_lv11", "pz1", "Animation1"},
         {{"null1", UIType_ScrollView}, {"Animation1", UIType_Animation}}},
        {"ZOR_MountList3.ui",
         {"null1", "null2", "button_32", "button_31", "ItemSelect01", "title_lv11", "data21", "data31",
          "data41", "data51", "data61", "Fight", "time", "Animation1", "huanhuazuoqi"},
         {{"null1", UIType_ScrollView}}},
        {"ZOR_MountList4.ui", {"GridBase1", "ItemSelect01"}, {}},
        {"ZOR_MountList6.ui",
         join({{"button_31", "GridBase1", "itemnum", "null1", "arrowleft11", "arrowright11", "Animation1",
                "playerback11", "title_lv11", "curHorseName", "Fight"},
               numbered("data%d", 1, 9)}),
         {}},
        {"ZOR_BASE.ui",
         {"CloseButton1", "PageButton11", "PageButton18", "PageButton19", "PageButton20", "PageButton21",
          "PageButton22", "PageButton23", "PageButton24", "PageButton25", "PageButton26"},
         {}},
        {"ZOR_Main.ui",
         join({{"Pet_Name",
                "PanelBase41",
                "null4",
                "HP",
                "EN",
                "Slot_HP1",
                "HpNum",
                "Slot_Exp1",
                "EXPNum",
                "Exppoint",
                "GridBase11",
                "null115",
                "dot11",
                "dot21",
                "itembuttontwo1",
                "itembuttontwo2",
                "itembuttontwo3",
                "help1",
                "LLGJ2",
                "LLFY2",
                "TLGJ2",
                "TLFY2",
                "SLGJ2",
                "SLFY2",
                "HLGJ2",
                "HLFY2",
                "FLGJ2",
                "FLFY2",
                "Atk1",
                "Adef",
                "En2",
                "PDef",
                "ATKDEF1",
                "POWDEF2"},
               numbered("GridBase%d", 1, 6)}),
         {{"PanelBase41", UIType_Animation}}},
        {"ZOR_LRRW1.ui",
         join({{"null34",    "null35",    "null36",     "null37",     "null38",    "null13",
                "null14",    "button_12", "button_13",  "button_133", "button_14", "button_15",
                "button_16", "button_17", "button_188", "GridBase1",  "GridBase2", "null32",
                "null33",    "null15",    "null101",    "null16",     "null201",   "help1"},
               numbered("tishi%d", 1, 4),
               numbered("Tittle_star%d", 1, 9),
               numbered("Tittle_star1%d", 1, 9)}),
         {{"null13", UIType_ScrollView}, {"null14", UIType_ScrollView}, {"tishi1", UIType_Animation}}},
        {"ZOR_BSMain.ui",
         join({{"button_31",   "uplevel", "null2",    "SearchButton1",
                "zh_button11", "null13",  "ZOR_Name", "null12",
                "class",       "null1",   "ZOR_pz1",  "ZOR_db",
                "SM",          "WG",      "NG",       "WF",
                "NF",          "BJ",      "RX",       "Fight",
                "yulan",       "time"},
               numbered("skill%d", 1, 6)}),
         {{"null13", UIType_ScrollView}, {"yulan", UIType_Animation}}},
        {"vipui.ui",
         join({{"PageButton1", "PageButton2",  "lanzuan",        "button_32",      "CloseButton1",
                "button_31",   "button_311",   "title_button11", "title_button21", "NameGrid12",
                "NameGrid11",  "arrow161",     "TargetLock1",    "TargetLock2",    "null15",
                "null16",      "tittle_line1", "null20",         "null200",        "null21",
                "Slot_abi1",   "null18",       "null19",         "null22",         "null14"},
               numbered("null%d", 101, 115),
               numbered("GridBase%d", 1, 6),
               numbered("null%d", 1, 13),
               numbered("Tittle_star%d", 1, 10),
               numbered("zor_lv-1%d", 1, 10)}),
         {{"null20", UIType_ScrollView}, {"null200", UIType_ScrollView}}},
        {"vipui_LZ.ui", {"button_31", "button_32", "xfdr1", "ktnfdr1"}, {}},
        {"ShouChong.ui",
         join({{"chongzhi", "SC_AN21", "SC_AN31", "SC_AN32", "wait", "button_31", "button_32", "button_33"},
               numbered("FrameBase%d", 1, 6)}),
         {}},
        {"GiftBag_Per.ui",
         {"GiftBagList", "PageButton1", "CloseButton1", "playerhead021", "playerhead061"},
         {{"GiftBagList", UIType_ScrollView}}},
        {"GiftBag_PerList.ui", join({{"PanelType11", "NumGridBase1"}, numbered("GridBase%d", 1, 3)}), {}},
        {"LevelUpJiangli.ui",
         join({{"Text12", "YES", "CloseButton1", "CloseButton2"}, numbered("TeamHead%d", 1, 5)}),
         {}},
        {"Fuli.ui", {"CloseButton1", "Scroll1", "Scroll2"}, {}},
        {"WeiBoShareGift.ui",
         {"CloseButton1", "YES", "null1", "Text12", "TeamHead5", "TeamHead4", "TeamHead3"},
         {}},
        {"chengjiu.ui",
         join({{"CloseButton1", "null1", "chengjiu"}, numbered("itembutton_f%d", 1, 7)}),
         {{"null1", UIType_ScrollView}}},
        {"chengjiu1.ui", {"mb_cj11", "null3", "null1", "null5", "title_button11", "null2"}, {}},
        {"chengjiu2.ui", {"panel_21", "itembuttonz1", "button41", "null1", "null3", "GridBase1"}, {}},
        {"chengjiu3.ui", {"texiao", "null1", "null5", "null2"}, {}},
        {"Survey.ui",
         join({{"btnQuit", "Button13", "6TopicInfo", "null1",     "FrameBase1", "FrameBase2", "panel_11",
                "null2",   "null3",    "ABtn",       "BBtn",      "CBtn",       "DBtn",       "AInfo",
                "BInfo",   "CInfo",    "DInfo",      "disable_A", "disable_B",  "disable_C",  "disable_D"},
               numbered("ChooseUI%d", 1, 4),
               numbered("ChooseUI%d", 12, 15)}),
         {}},
        {"RegM.ui",
         join({{"InputPhoneNumber", "Button11", "InputBox2", "Button12", "btnQuit"},
               numbered("FrameBase%d", 1, 4)}),
         {{"InputPhoneNumber", UIType_EditNew}, {"InputBox2", UIType_EditNew}}},
        {"Messageupdata.ui",
         join({{"button_31", "button_32", "CloseButton1", "null3"},
               numbered("BB%d", 1, 3),
               numbered("DX%d", 1, 3),
               numbered("NR%d", 1, 3),
               numbered("skillgrid%d1", 1, 3),
               numbered("skillgrid%d2", 1, 3),
               numbered("title_lingqu%d", 1, 3),
               numbered("title_kelingqu%d", 1, 3)}),
         {}},
        {"GetMoneyUI.ui",
         {"GoldCloseButton", "GoldButton", "GoldCost", "GoldRemainCnt", "GoldGiveMoney", "GoldLevel",
          "ConvoyScrollImage", "GoldScrollInfo", "reasureBowl"},
         {}},
        {"Qitianle2.ui",
         join({{"button31", "button41", "CloseButton1", "null1", "null2", "null11", "null12"},
               numbered("panel_%d", 1, 7),
               numbered("dian32%d", 1, 7),
               numbered("GridBase%d", 1, 4),
               numbered("title_ylq2%d", 1, 4),
               numbered("PlayerTrade_Lock%d", 1, 4)}),
         {}},
        {"ZOR_LYBack.ui",
         {"CloseButton1", "PageButton11", "PageButton20", "PageButton21", "PageButton22"},
         {}},
        {"ZOR_LYMain.ui",
         join({{"ZOR_pz1", "ZOR_Name", "null2", "xsbutton11", "ycbutton21", "SM1",  "WG1",  "NG1",
                "WF1",     "NF1",      "BJ1",   "RX1",        "zhandouli",  "LLGJ", "TLGJ", "HLGJ",
                "FLGJ",    "SLGJ",     "LLFY",  "TLFY",       "HLFY",       "FLFY", "SLFY"},
               numbered("GridBase%d", 1, 12)}),
         {}},
        {"ZOR_LYSJMain.ui",
         join({{"null1",     "yulan",     "NameGrid11", "null2",    "SM",        "WG",           "NG",
                "WF",        "NF",        "BJ",         "RX",       "null11",    "LLGJ",         "TLGJ",
                "HLGJ",      "FLGJ",      "SLGJ",       "LLFY",     "TLFY",      "HLFY",         "FLFY",
                "SLFY",      "ZOR_zd1",   "null6",      "null7",    "null8",     "tipsbutton21", "button_31",
                "button_32", "button_33", "LButton1",   "HButton1", "GridBase1", "null3",        "null5"},
               numbered("bs%d", 1, 10)}),
         {{"null1", UIType_ScrollView}}},
        {"ZOR_LYHCMain.ui",
         join(
             {{"PanelBase22", "GridBase0", "null2", "button_31", "button_32"}, numbered("GridBase%d", 1, 5)}),
         {{"PanelBase22", UIType_ScrollView}}},
        {"ZOR_LYHCList.ui", numbered("GridBase%d", 1, 40), {}},
        {"ZOR_LYshenqi.ui",
         join({{"ItemSelect21", "title_lv11", "LLFY1",     "LLFY2",     "LLFY3",       "LLFY4",  "LLFY5",
                "zhandouli",    "LLGJ",       "TLGJ",      "HLGJ",      "FLGJ",        "SLGJ",   "LLFY",
                "TLFY",         "HLFY",       "FLFY",      "SLFY",      "button_33",   "null12", "button_31",
                "GridBase1",    "null5",      "null1",     "null2",     "GridBase210", "null8",  "null9",
                "nul13",        "null11",     "button_43", "button_32", "GridBase2",   "null7",  "null3"},
               numbered("GridBase%d", 21, 30),
               numbered("Bs%d", 21, 30),
               numbered("zor_lv-%d", 11, 20),
               numbered("Tittle_star%d", 1, 10)}),
         {}},
        {"ZOR_BSFKMain.ui",
         join({{"WG", "NG", "WF", "NF", "SM", "BJ", "RX"},
               numbered("null%d", 1, 7),
               numbered("null11%d", 2, 7),
               numbered("Z_ksj%d", 2, 7),
               numbered("knull1%d", 2, 7)}),
         {}},
        {"ZORStore.ui",
         {"list", "grid1", "grid2", "shuaxintime", "null6", "zor_shoptxt21", "zor_shoptxt61", "refresh",
          "itembutton_f2", "itembutton_f4", "itembutton_f5", "yulan", "mianfei1", "mianfei2", "mianfei3",
          "null5", "null7", "null8", "null9"},
         {{"list", UIType_ScrollView}}},
        {"Pet_Changename.ui", {"PanelBase41", "Button21", "Button22"}, {{"PanelBase41", UIType_EditNew}}},
        {"ZOR_FKQH.ui",
         join({{"ItemSelect2", "NameGrid11", "deengji", "quanshuxing1", "quanshuxing2", "ewai1", "NF", "NG",
                "RX", "title_name13", "title_name14", "AbiPanel3", "AbiPanel4", "GridBase1", "ItemName",
                "ItemNum", "button_31", "null1"},
               numbered("xuan%d", 2, 7),
               numbered("car%d", 2, 7),
               numbered("Z_ksj%d", 2, 7),
               numbered("null11%d", 2, 7),
               numbered("knull1%d", 2, 7),
               numbered("quan%d", 2, 7)}),
         {}},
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
        {"skill_anqi.ui",
         join({numbered("null%d1", 1, 7),
               numbered("null%d2", 1, 7),
               numbered("NPCCover%d", 1, 4),
               numbered("icon%d", 1, 4),
               numbered("str%d", 1, 4),
               {"button1", "button2", "skillgrid1", "skillgrid2", "skill1", "skill2", "skilllevel1",
                "skilllevel2", "GridBase", "help1"}}),
         {}},
        {"skill_anqi2.ui",
         join({numbered("icon%d", 1, 8),
               numbered("str%d", 1, 8),
               numbered("NPCCover1%d", 1, 4),
               numbered("NPCCover2%d", 1, 4),
               numbered("PlayerTrade_Lock%d", 1, 4),
               numbered("PlayerTrade_UnLock%d", 1, 4),
               numbered("login_name%d", 1, 3),
               numbered("dot%d", 1, 3),
               {"CloseButton1", "button1", "button2", "button3", "cost1", "cost2"}}),
         {}},
        {"skill_tips_anqi.ui", {"CloseButton1", "null1", "null2", "null3", "null14", "null10"}, {}},
        {"anqifuben.ui", {"time"}, {}},
        {"ZOR_MountList5.ui",
         join({numbered("GridBase%d", 1, 5),
               numbered("null%d", 1, 5),
               numbered("GuideCover1%d", 1, 4),
               {"ItemSelect01", "button_31"}}),
         {}},
        {"PlayerSkillMJ.ui",
         join({numbered("button_3%d", 1, 4),
               {"skillbook11", "skillbook21", "skillbook31",  "skillbook41", "skillicom",    "GridBase1",
                "GridBase2",   "jingmai",     "arrowright11", "arrowleft11", "ItemSelect01", "null11",
                "number",      "number111",   "null1",        "skillnumber", "skillname",    "null4",
                "null5",       "null6",       "null7",        "null8",       "null9",        "null10",
                "zhandouli",   "exercise",    "null13",       "null12",      "null3",        "null2"}}),
         {{"null11", UIType_ScrollView}}},
        {"PlayerSkillMJ1.ui", join({numbered("dian%d", 1, 7), numbered("dian0%d", 1, 7)}), {}},
        {"PlayerSkillMJ2.ui", join({numbered("dian%d", 1, 7), numbered("dian0%d", 1, 7)}), {}},
        {"PlayerSkillMJ3.ui", join({numbered("dian%d", 1, 7), numbered("dian0%d", 1, 7)}), {}},
        {"PlayerSkillMJ_tips.ui", {"name", "null2", "null3", "CloseButton1"}, {}},
        {"ZOR_YSMain.ui",
         join({numbered("GridBase%d", 1, 5),
               numbered("wuhun%d", 1, 5),
               {"PanelBase41", "yuanshenname", "level", "yyexp", "needexp", "null1", "null2", "ditiao11",
                "shangtiao31", "button31", "button32", "button33", "HP", "Adef", "Atk1", "PDef", "En2",
                "null11"}}),
         {{"PanelBase41", UIType_Animation}}},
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
         join({{"PlayerLevel", "PlayerHP", "PlayerHpS", "InstanceNow1", "null2", "vipx1", "HeroIcon",
                "HeroIcon1", "main_title41", "googlebutton1", "Pet_StateButton1", "Battle_score", "null1"},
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
          "MapNameText",   "luckywheel1",
          "cardturn1"},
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
        // The bazaar shop, its cells, buy dialog, quick-buy prompt, gold password and reward code.
        {"Shop.ui",
         {"PageButton1", "PageButton6", "Shoplist_1", "Shoplist_6", "CloseButton1", "PassWord", "Key_Button",
          "MoneyButton", "MoneyButton2", "MoneyButton3", "NumGold", "lijin", "banggong", "rongyu", "lingpai1",
          "InputBox1", "InputBox2", "null3"},
         {{"Shoplist_1", UIType_ScrollView}, {"Shoplist_6", UIType_ScrollView}}},
        {"ShopList2.ui",
         {"icon", "xianliang", "xianliangPic", "yuanjia", "yuanjiaPic", "zhekouPic", "hotPic", "BuyButton",
          "ItemName", "price", "AbiPanel11", "ItemIcon", "frame"},
         {}},
        {"ShopBuy1.ui",
         {"ItemName", "null1", "null2", "pic", "UseGoldFrame", "UseBindGoldFrame", "Price", "Num",
          "NumGridBase1", "Button12", "Button11", "CloseButton1", "DialogBox31"},
         {{"DialogBox31", UIType_Scroll}}},
        {"MassageChongZhi.ui",
         {"NumGridBase4", "YES", "NO", "CloseButton1", "Text1", "NumGridBase1", "NumGridBase2",
          "NumGridBase3", "TeamHead1", "PageButton1", "PageButton2", "dot11", "dot21"},
         {{"NumGridBase4", UIType_Scroll}}},
        {"GoldPasswordList.ui", {"Button11", "Button12", "Button13", "Button14", "CloseButton1", "Time"}, {}},
        {"Activation_code.ui", {"InputBox", "YES", "NO", "CloseButton1"}, {{"InputBox", UIType_EditNew}}},
        {"TempBag.ui",
         {"CloseButton1", "button31", "ItemCellsBack", "Selected"},
         {{"ItemCellsBack", UIType_ScrollView}}},
        {"TempBagCell1.ui", numbered("FrameBase%d", 1, 30), {}},
        {"ZOR_XZPBG.ui",
         {"PanelBase31", "button_31", "button_32", "button_33"},
         {{"PanelBase31", UIType_ScrollView}}},
        {"ZOR_ZPBG2.ui", numbered("GridBase%d", 1, 49), {}},
        {"TradeMainBag.ui",
         {"CloseButton1", "Button12", "Button13", "Button14", "ItemCellsBack", "ItemInfo1", "Num2",
          "TittleP1", "Selected"},
         {{"ItemCellsBack", UIType_ScrollView}, {"ItemInfo1", UIType_ScrollView}}},
        {"TradeMainBagCell.ui", numbered("Cell_%d", 1, 140), {}},
        {"MoneySmallBag.ui", {"GameMoneyUnlock", "GameMoneyLock"}, {}},
        {"TokenSmallBag.ui", {"Token_Sky", "Token_Land", "Token_Man"}, {}},
        // The NPC, token and item stores beside the small bag, and the exchange shop.
        {"NpcTradeUI.ui",
         {"ItemCellsBack1", "ItemCellsBack2", "NpcTrade_Choose1", "NpcTrade_Choose2",
          "ChatUI_InsertUI_PageButton1", "ChatUI_InsertUI_PageButton2", "Button11"},
         {{"ItemCellsBack1", UIType_ScrollView}, {"ItemCellsBack2", UIType_ScrollView}}},
        {"NpcTradeNum.ui",
         {"Button11", "Button12", "CloseButton1", "NpcTrade_NumSlider1", "NpcTrade_NumText1", "GoldNum1",
          "FrameBase1", "ItemName", "GoldNum"},
         {{"NpcTrade_NumSlider1", UIType_Scroll}}},
        {"NpcTradeUI_Item.ui", {"pitch_on", "FrameBase1", "item_name", "money"}, {}},
        {"WandTrade.ui",
         {"tokenButton_1", "tokenButton_2", "tokenButton_3", "tokenItemCellsBack_1", "tokenItemCellsBack_2",
          "tokenItemCellsBack_3", "TokenItem_Choose_1", "TokenItem_Choose_2", "TokenItem_Choose_3",
          "Button11"},
         {{"tokenItemCellsBack_1", UIType_ScrollView},
          {"tokenItemCellsBack_2", UIType_ScrollView},
          {"tokenItemCellsBack_3", UIType_ScrollView}}},
        {"WandTrade_Item1.ui",
         {"pitch_on", "token_1", "token_2", "token_3", "FrameBase1", "item_name", "money"},
         {}},
        {"ZORTradeUI.ui",
         {"ChatUI_InsertUI_PageButton1", "ChatUI_InsertUI_PageButton2", "ItemCellsBack1"},
         {{"ItemCellsBack1", UIType_ScrollView}}},
        {"ZORTradeUI_Item.ui",
         {"pitch_on", "FrameBase1", "button31", "item_name", "Number", "item_icon", "null1"},
         {}},
        {"Dh_SDBack.ui",
         {"PageButton1", "PageButton2", "PageButton3", "PageButton4", "PageButton5", "CloseButton1", "null1"},
         {{"null1", UIType_ScrollView}}},
        {"Dh_SDList.ui",
         {"panel_21", "button_31", "GridBase1", "GridBase2", "GridBase3", "null1", "null2", "null3",
          "InputBox1", "InputBox2"},
         {}},
        {"Dh_SDList1.ui",
         {"panel_21", "button_31", "GridBase1", "GridBase2", "GridBase3", "GridBase4", "GridBase5", "null1",
          "null2", "null3", "null4", "null5", "InputBox1", "InputBox2", "InputBox3", "InputBox4"},
         {}},
        // The consignment market and the trade window.
        {"AHMainUI.ui",
         {"PageInfo", "Button24", "Button23", "Ah_MenuButton1", "Ah_MenuButton2", "Ah_MenuButton3",
          "Button21", "Button22", "Button12", "Button13", "Button11", "WorldScenceClose", "AH_LeftList1",
          "Ah_SearchInput1", "List"},
         {{"AH_LeftList1", UIType_ScrollView},
          {"List", UIType_ScrollView},
          {"Ah_SearchInput1", UIType_EditNew}}},
        {"AhLeftList.ui", {"Ah_CloseList1", "Ah_OpenList1"}, {}},
        {"AHItemList.ui",
         {"GameMoney11", "GameGold11", "ItemName", "ItemLevel", "ItemNumber", "ItemPrice", "SellerName",
          "FrameBase1"},
         {}},
        {"AHSellUI.ui",
         {"null2",        "Ah_SellInputGrid1", "Ah_SellInputGrid2", "Ah_SellInputGrid3", "AH_DownButton1",
          "FrameBase1",   "Button11",          "Button15",          "GameMoneyUnlock",   "GameMoneyLock",
          "Button12",     "Button13",          "Button14",          "ItemCellsBack",     "Selected",
          "CloseButton1", "chooseMoney",       "chooseGold",        "ChooseUI11",        "GameMoney12",
          "ChooseUI12",   "GameGold11"},
         {{"ItemCellsBack", UIType_ScrollView}}},
        {"AHSellHistoryUI.ui",
         {"List", "Button12", "Button11", "CloseButton1"},
         {{"List", UIType_ScrollView}}},
        {"AHSellHistoryList.ui",
         {"GameMoney11", "GameGold11", "ItemName", "ItemLevel", "ItemNum", "ItemPrice", "FrameBase1"},
         {}},
        {"SaleUI.ui", {"FrameType21", "NameText", "btnQuit"}, {{"FrameType21", UIType_ScrollView}}},
        {"SaleItemUI.ui",
         {"ItemName", "GameGold11", "GameMoney11", "NumGridBase1", "FrameBase1", "select"},
         {}},
        {"TradeMainBag1.ui",
         {"ItemCellsBack", "Selected", "CloseButton1", "Button13", "Button12"},
         {{"ItemCellsBack", UIType_ScrollView}}},
        {"PlayerTradeUI.ui",
         {"LockTrade", "AffirmTrade", "PlayerTrade_Panel11", "PlayerTrade_Panel12", "PlayerTrade_Lock1",
          "PlayerTrade_UnLock1", "PlayerTrade_Lock2", "PlayerTrade_UnLock2", "TradeLock2", "TradeLock1",
          "SelfMoney", "OtherMoney", "Player2", "Player1"},
         {{"PlayerTrade_Panel11", UIType_ScrollView}, {"PlayerTrade_Panel12", UIType_ScrollView}}},
        {"PlayerTradeUICell.ui", {"Cell_1", "Cell_6", "ItemSelect1"}, {}},
        {"PlayerTradeUICell2.ui", {"Cell_1", "Cell_6", "ItemSelect1"}, {}},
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
        // The card list and its cells, the card information window and its skill rows, the
        // card-obtained window and the companion skill tooltip.
        {"ZOR_BSQL.ui", {"CloseButton1", "null1"}, {{"null1", UIType_ScrollView}}},
        {"ZOR_BSList.ui",
         {"ZOR_db", "null1", "ZOR_pz1", "Name", "class", "null3", "null11", "ZOR_BJ", "ItemSelect1", "null2"},
         {}},
        {"ZOR_BSYLMain.ui",
         {"CloseButton1", "ZOR_db",
          "ZORxx",        "ZOR_pz1",
          "ZOR_Name",     "Class",
          "null2",        "ZOR_BJ",
          "Classtxt",     "LR",
          "WG",           "NG",
          "WF",           "NF",
          "BJ",           "RX",
          "zhandouli",    "NameGrid12",
          "NameGrid14",   "Skill_List",
          "null4",        "panel_black21",
          "Button_JH1",   "null1",
          "buttond1"},
         {{"Skill_List", UIType_ScrollView}, {"null4", UIType_ScrollView}}},
        {"ZOR_BSYLJN.ui", {"panel_21", "Skillicon", "null1", "null2"}, {}},
        {"ZOR_BSGet.ui",
         {"null11", "ZOR_db", "ZORxx", "ZOR_pz1", "ZOR_Name", "Class", "null2", "zhandouli", "null3", "null4",
          "null5"},
         ofType({{"null3", "null4", "null5"}}, UIType_Animation)},
        {"ZOR_BSSkill.ui",
         {"panel_equiptips1", "111111111", "null1", "null2", "null3", "null10", "null14", "null15", "null16",
          "null20", "CloseButton1", "button_31"},
         ofType({{"null2", "null3", "null10", "null14", "null15", "null16", "null20"}}, UIType_Text)},
        // The card level-up window, its put-in-materials list and the count picker.
        {"ZOR_BSSJMain.ui",
         join({numbered("Tittle_star%d", 1, 10),
               numbered("zor_lv%d", 1, 10),
               numbered("Skill%d", 1, 6),
               {"CloseButton1", "button_31", "GridBase2",   "Z_ksj1", "CLnaem1",   "CLnum1",   "GridBase3",
                "CLnum2",       "CLnaem2",   "shangtiao31", "S_jy1",  "ditiao11",  "null1",    "null2",
                "null3",        "null4",     "null5",       "null11", "LR1",       "WG1",      "NG1",
                "WF1",          "NF1",       "BJ1",         "RX1",    "LR2",       "WG2",      "NG2",
                "WF2",          "NF2",       "BJ2",         "RX2",    "zhandouli", "ZOR_Name", "Class",
                "ZOR_BJ",       "ZOR_pz1",   "ZOR_db",      "ZORxx"}}),
         {}},
        {"ZOR_BSCLMain.ui", {"null11", "CloseButton1"}, {{"null11", UIType_ScrollView}}},
        {"ZOR_BSCLList.ui",
         {"itemadd1", "itemaddb1", "itemmax1", "CloseButton1", "itembuttontwo1", "equipitemb1", "null1",
          "null2", "pagetittlea1"},
         {}},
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
        // The magic-weapon window, its base-info page and its tips.
        {"Artifact.ui", {"PageButton1", "PageButton2", "PageButton3", "CloseButton1"}, {}},
        {"Artifact_Info.ui",
         join({numbered("PetHead%d", 1, 8),
               {"ArtifactImage", "name", "level", "exp_cost", "attck_percent", "probability_percent",
                "magic_exp", "cost_item", "cost_item_name", "add_attack", "add_defense", "add__hp",
                "Button11"}}),
         {}},
        {"Artifact_Tips.ui",
         {"HeadUI11", "ItemName", "ItemDesc", "ItemDescEx", "next_level", "collect_progress", "UseLevel",
          "TipsClose1", "close"},
         {}},
        {"shizhuang.ui",
         {"BtnClose", "huanzhuang", "xiexia",  "peiyang", "list", "help1", "GridBase", "weijihuo",
          "mod1",     "mod2",       "factor1", "factor2", "hp1",  "atk1",  "matk1",    "def1",
          "mdef1",    "hp2",        "atk2",    "matk2",   "def2", "mdef2", "name1",    "name2"},
         {}},
        {"shizhuang_list.ui", {"GridBase", "ItemSelect01", "ItemLock1"}, {}},
        {"ZOR_LYSJMain2.ui",
         join(
             {numbered("bs%d", 1, 10),
              numbered("zor_lv%d", 1, 10),
              numbered("Tittle_star%d", 1, 10),
              {"CloseButton1", "button_31", "button_32", "null3",     "SM1",       "WG1",    "NG1",   "WF1",
               "NF1",          "BJ1",       "RX1",       "zhandouli", "SM2",       "WG2",    "NG2",   "WF2",
               "NF2",          "BJ2",       "RX2",       "SLGJ1",     "HLGJ1",     "LLGJ1",  "FLGJ1", "TLGJ1",
               "SLFY1",        "HLFY1",     "LLFY1",     "FLFY1",     "TLFY1",     "TMDX1",  "SLGJ2", "HLGJ2",
               "LLGJ2",        "FLGJ2",     "TLGJ2",     "SLFY2",     "HLFY2",     "LLFY2",  "FLFY2", "TLFY2",
               "TMDX2",        "ZOR_Name",  "null2",     "null4",     "GridBase2", "CLnaem1"}}),
         {}},
        {"ZOR_LYBSMain.ui",
         join({numbered("bs%d", 1, 10),
               {"CloseButton1", "LButton1", "HButton1", "help1", "ItemSelect21", "yulan", "SLGJ", "HLGJ",
                "LLGJ", "FLGJ", "TLGJ", "SLFY", "HLFY", "LLFY", "FLFY", "TLFY", "null11", "NameGrid11",
                "null2"}}),
         {}},
        {"ZOR_LYBSList1.ui",
         {"null1", "GridBase1", "null2", "null3", "null4", "null5", "null6", "GridBase2", "null7", "null8",
          "null9", "button31", "button32"},
         {}},
        {"ZOR_LYBSList2.ui", {"null1", "GridBase1", "null2", "null3", "null4", "null6"}, {}},
        {"ZOR_LYBSList3.ui", {"null12", "null111", "null14", "null22", "null24", "null222"}, {}},
        {"ZOR_LYhelp.ui", {"CloseButton1"}, {}},
        {"ZOR_LYGet.ui",
         {"null11", "ZOR_pz1", "null3", "null4", "null5", "ZOR_Name"},
         {{"null3", UIType_Animation}, {"null4", UIType_Animation}, {"null5", UIType_Animation}}},
        {"ZOR_LYTY2.ui", {"CloseButton1", "button_31", "null2"}, {}},
        {"ZOR_LYBStipsa.ui",
         {"TipsClose1", "null1", "GridBase1", "ItemDesc", "ItemDesc2", "Use", "ItemDesc3", "itembuttontwo1",
          "itembuttontwo2"},
         {}},
        {"ZOR_LYBStipsb.ui",
         {"CloseButton1", "null12", "null111", "null14", "null22", "null24", "null222"},
         {}},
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
        {"ZOR_ZP2.ui",
         join({{"ZP11", "null1", "null2", "gold", "null4", "null5", "null6", "null10", "null11", "JLList",
                "button_31", "button_32", "button30", "CloseButton1", "ZPBG1", "button33", "firstuse",
                "shuaxin"},
               numbered("GridBase%d", 1, 10),
               numbered("ZP%d", 1, 10),
               numbered("GridBase0%d", 1, 3),
               numbered("button1%d", 1, 3),
               numbered("zorshop2%d", 1, 3),
               numbered("null0%d", 1, 3),
               numbered("donghua%d", 1, 7)}),
         {{"JLList", UIType_ScrollView},
          {"shuaxin", UIType_Animation},
          {"donghua1", UIType_Animation},
          {"donghua4", UIType_Animation},
          {"donghua7", UIType_Animation}}},
        {"ZOR_Zpsm.ui", {"CloseButton1"}, {}},
        {"ZORStorelist.ui", {"panel_21", "GridBase1", "mingcheng", "shumu", "huobi", "null1", "goumai"}, {}},
        {"ZORStore_yulan.ui", {"button_31", "list"}, {{"list", UIType_ScrollView}}},
        {"ZORStore_yulanlist.ui", {"GridBase1", "null1"}, {}},
        {"ZORStore2.ui",
         {"CloseButton1", "itembutton_f1", "itembutton_f2", "zorshop11", "zorshop12", "zor_shoptxt21",
          "zor_shoptxt61", "moneyIcom1", "moneyIcom2", "null1", "GridBase1", "time1", "time2", "money1",
          "money2"},
         {}},
        {"ZORStore2_list.ui",
         join({{"S_jy1", "InputBox1"}, numbered("GridBase%d", 1, 4), numbered("null1%d", 1, 4)}),
         {}},
        {"ZORStore_jiesuan.ui",
         join({numbered("GridBase%d", 0, 11),
               {"ZOR_Name2", "null1", "null2", "null3", "null4", "null5", "button_1", "button_2"}}),
         ofType({{"null3", "null4", "null5"}}, UIType_Animation)},
        {"ZOR_ZLMain.ui",
         {"button31", "quanlan1", "null1",       "null2",     "PanelBase41", "zorname", "level", "NameGrid11",
          "exp",      "ditiao11", "shangtiao31", "nextlevel", "HP1",         "Atk1",    "Adef1", "En1",
          "PDef1",    "HP2",      "Atk2",        "Adef2",     "En2",         "PDef2"},
         {{"null1", UIType_ScrollView}, {"PanelBase41", UIType_Animation}}},
        {"ZOR_ZLList.ui", {"null11", "haogannum", "name", "GridBase1"}, {}},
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
        {"ZOR_LRHD1.ui",
         join({{"time3",
                "null7",
                "null22",
                "null27",
                "null26",
                "button_11",
                "Shading1",
                "Map_PlayerIcon1",
                "Main_PlayerHP4",
                "aaa6",
                "Main_PlayerVit3",
                "aaa5",
                "Main_PlayerHP1",
                "aaa3",
                "Main_PlayerVit2",
                "aaa4",
                "Main_PlayerVit03",
                "Main_PlayerVit13",
                "null29",
                "null31",
                "null33",
                "null35"},
               numbered("GridBase%d", 1, 4),
               numbered("button3%d", 1, 4)}),
         {}},
        {"ZOR_LRHDFB.ui",
         join({numbered("null1%d", 1, 5),
               numbered("fuben%d", 1, 5),
               numbered("title_tiaozhan%d", 1, 5),
               numbered("name%d", 1, 5),
               numbered("tiaojian%d1", 1, 5),
               numbered("tiaojian%d2", 1, 5),
               {"CloseButton1"}}),
         {}},
        {"bufftips.ui", {"CloseButton1", "panel_equiptips1", "equipitemw1", "null1", "null2"}, {}},
        {"Artifact_CardEquip.ui",
         join({{"list", "sel_car_name", "Button11", "Button22", "slot_sel", "card_sel", "life", "attack",
                "defense", "life_desc", "atk_desc", "def_desc", "gold_card_num", "gold_card_num_desc",
                "slot_bg"},
               numbered("FrameBase%d", 1, 6)}),
         {{"list", UIType_ScrollView}}},
        {"Artifact_CardEquip_Page.ui", numbered("ChatUI_InsertUI_PageButton%d", 1, 6), {}},
        {"Artifact_CardLvup.ui",
         {"Button1", "Button2", "TipsClose1", "ExpNow1", "LevelValue", "icon", "icon2", "name", "List"},
         {{"List", UIType_ScrollView}}},
        {"Artifact_Re.ui",
         join({{"origin_card", "ItemSelect1", "recast", "bat_recast", "exchange_card", "auto_buy",
                "ChooseUI11", "ChooseUI1", "progress", "material"},
               numbered("card_%d", 0, 9)}),
         {}},
        {"Artifact_List.ui", {"list", "null1"}, {{"list", UIType_ScrollView}}},
        {"Welfare.ui",
         {"btnQuit", "NoticeBtn", "RewardtBtn", "ReportBtn", "GiftBagBtn", "Btn", "ReportBtn1"},
         {}},
        {"notice.ui", {"FrameType12", "CustomerServiceCenter", "Button13", "Button12", "Button11"}, {}},
        {"QianDao_Tw.ui", {"PanelType21", "button_31"}, {{"PanelType21", UIType_ScrollView}}},
        {"QianDao_Twlist.ui",
         join({{"time", "time1", "panel_21", "button21", "button11", "button31", "button41"},
               numbered("GridBase71%d", 1, 3),
               {"title_ylq711", "title_ylq721", "title_ylq731"}}),
         {}},
        {"QD_BQList.ui", {"button31", "null1", "null2", "CloseButton1"}, {}},
        {"GiftBag.ui", {"NumGridBase1", "GiftBagList", "PageButton1"}, {{"GiftBagList", UIType_ScrollView}}},
        {"GiftBag_List.ui",
         join({{"PanelType11", "PageButton2", "NumGridBase1"}, numbered("PetHead%d", 1, 6)}),
         {}},
        {"jingyanzhaohui.ui",
         join({numbered("button_3%d", 1, 4),
               {"help1", "time", "exp", "null7", "money", "null13", "gold", "null14", "money1", "null15",
                "gold1", "null16", "null8"}}),
         {{"null8", UIType_ScrollView}}},
        {"jingyanzhaohui1.ui", {"panel_21", "name", "exp"}, {}},
        {"jingyanzhaohui2.ui", {"CloseButton1"}, {}},
        {"ZZJL_Yueka.ui",
         {"CloseButton1", "button_31", "button_32", "button_33", "null1", "null2", "null3", "GridBase1"},
         {}},
        {"zaixian.ui", {"GridBase1", "GridBase2", "button31", "CloseButton1", "null1"}, {}},
        {"Chongzhinew.ui",
         {"PanelType31", "g_RechargeRMBS", "Button11", "CloseButton1", "button_31"},
         {{"PanelType31", UIType_ScrollView}}},
        {"Chongzhinew_list.ui",
         {"Button1", "ItemSelect1", "null2", "NumGridBase1", "null1", "title_ylq21"},
         {}},
        {"Friend_ChongzhiBack.ui", {"CloseButton1", "null1"}, {{"null1", UIType_ScrollView}}},
        {"Friend_ChongzhiList.ui", {"name", "level", "tx", "GameGold41"}, {}},
        {"ZZJL_Back.ui", {"button_kedianji1", "button_kedianji2", "CloseButton1"}, {}},
        {"ZZJL_Zunxiangka.ui", {"button_31", "button_32", "button_33", "null3", "GridBase1"}, {}},
        {"QuestionsAndAnswers.ui",
         join({{"btnQuit",   "Button11",   "Button12", "Button13",   "Time",      "Text",      "MyPoint",
                "progress",  "commit",     "ranklist", "6TopicInfo", "4Text",     "Text4",     "TextNSF",
                "TextVipSF", "state_info", "ABtn",     "BBtn",       "CBtn",      "DBtn",      "AInfo",
                "BInfo",     "CInfo",      "DInfo",    "disable_A",  "disable_B", "disable_C", "disable_D"},
               numbered("ChooseUI%d", 1, 4),
               numbered("ChooseUI%d", 12, 15)}),
         {{"ranklist", UIType_ScrollView}}},
        {"Active_Shouling_Join.ui", {"TraceTo", "FlyTo", "Close", "textBox", "Title"}, {}},
        {"Rank_Boss.ui", {"CloseButton1", "List"}, {}},
        {"Daily_Base.ui",
         {"ActivityList_act",
          "ActivityList_copy",
          "ActivityList_battle",
          "BtnClose",
          "BtnJoinActivity",
          "BtnFly",
          "button_31",
          "Btnwancheng",
          "INFly",
          "Team",
          "Cancel",
          "fubensaodang",
          "tingzhisaodang",
          "BtnDaily",
          "BtnDaily2",
          "BtnDaily4",
          "BtnDaily5",
          "BtnCopyMap",
          "BtnDaily15",
          "PageButton13",
          "BtnBattleField",
          "BtnDailyJH",
          "Button21",
          "null1",
          "null5",
          "null6",
          "Info",
          "Level",
          "bonus8",
          "aaabbb"},
         {{"ActivityList_act", UIType_ScrollView},
          {"ActivityList_copy", UIType_ScrollView},
          {"ActivityList_battle", UIType_ScrollView},
          {"Info", UIType_ScrollView}}},
        {"Daily_list2.ui", {"null2", "null3", "Tittle_star11", "Tittle_star25"}, {}},
        {"Daily_Instance.ui", {"null1", "Button22"}, {}},
        {"Daily_list.ui",
         {"null1", "Name", "Time", "null3", "null4", "PanelType23", "PanelType24", "level", "TargetLock1"},
         {}},
        {"Daily_notify.ui",
         {"TraceTo", "FlyTo", "Close", "Title", "textBox"},
         {{"textBox", UIType_ScrollView}}},
        {"MassageBOSS.ui", {"null1", "Num", "NPCCover11"}, {}},
        {"Instance.ui",
         join({{"CloseButton1", "Button11", "Button21", "Button13", "NumGridBase1", "NumGridBase2",
                "InstanceName", "InstanceLevel", "InstanceInfo", "title_lingqu1"},
               numbered("FrameBase%d", 1, 8)}),
         {}},
        {"Instance_Saodang.ui",
         {"CloseButton2", "Button12", "ChooseUI1", "ChooseUI2", "ChooseUI11", "ChooseUI12", "DIS1",
          "InstanceName", "NeedLevel", "RemainingCount"},
         {}},
        {"CopyMapActive.ui", {"InstanceNow1", "itembuttonz1", "QuitInstance31"}, {}},
        {"FB_Massage1.ui", {"null1"}, {}},
        {"FB_Massage2.ui", {"null1"}, {}},
        {"daily_sd.ui",
         {"CloseButton2", "ReduceButton11", "AddButton12", "button_zuida", "Button12", "Button13",
          "AddButton11", "number", "saodangnumber", "jinglizhinunmber", "jinglizhinunmber1", "null2", "time",
          "jiasu"},
         {}},
        {"FB_TWJsXinxi.ui",
         {"exp1",    "exp2",    "money",   "time",      "itembutton_f1",
          "RankC1",  "RankCp1", "RankB1",  "RankBp1",   "RankA1",
          "RankAp1", "RankS1",  "RankSp1", "Vexp1",     "Vexp2",
          "Vmoney",  "null1",   "null2",   "GridBase1", "title_shoutongjiangli1"},
         {}},
        {"FB_JsBaoxiang.ui",
         join({{"null10", "itembutton_f1", "null8", "button_31", "next1"},
               numbered("baoxiang1%d", 1, 8),
               numbered("null1%d", 1, 8),
               numbered("null11%d", 1, 8),
               numbered("null2%d", 1, 8),
               numbered("title_lingqu%d", 1, 8)}),
         {}},
        {"InstanceEnd_Massge.ui", {"BossMassage1", "null1"}, {}},
        {"FB_JsBack.ui", {"null1", "Through1", "null2"}, {}},
        {"KillGodT.ui",
         join({{"Button11", "Skip1", "Close", "Button13", "Button14", "Button12", "nextpassselect",
                "ChooseUI11", "weekmax", "noncestorey", "nonceexp", "NumGridBase1", "NumGridBase2",
                "NumGridBase3"},
               numbered("ItemIocn%d", 1, 6),
               numbered("zhuxiango%d", 1, 7)}),
         {}},
        {"KillGodT_info.ui", join({{"CloseButton1"}, numbered("PetHead%d", 1, 12)}), {}},
        {"Convoy_UI.ui",
         join({{"btnQuit",
                "FreeButton",
                "ReButton",
                "StartButton",
                "ChooseUI1",
                "ChooseUI2",
                "ChooseUI11",
                "ChooseUI12",
                "ConvoyCostImage",
                "ConvoyCostGold",
                "ConvoyCostImage1",
                "ConvoyItemCount",
                "ConvoyNumGridBase1",
                "ConvoyNumGridBase2",
                "ConvoyTargetLock1",
                "LowConvoyCnt",
                "HighConvoyCnt",
                "Text8",
                "ConvoyTittle",
                "ConvoyTittleType",
                "ConvoyTittleType12"},
               numbered("ConvoyFrameType%d", 2, 5),
               numbered("ConvoyFrameImage%d", 2, 5),
               numbered("ConvoyLevel%d", 2, 5),
               numbered("Exp%d", 2, 5),
               numbered("Money%d", 2, 5)}),
         {}},
        {"ConvoyPrompt.ui", {"ConvoyText"}, {}},
        {"LYSD_Main.ui", {"Button11", "Close", "null1"}, {{"null1", UIType_ScrollView}}},
        {"LYSD_MainList.ui", {"null1", "GridBase1"}, {}},
        {"LYSD_Massge.ui", {"jisha", "number", "null1", "quanlan1", "huicheng1"}, {}},
        {"LYSD_Jifen.ui", {"CloseButton1", "PanelBase31"}, {{"PanelBase31", UIType_ScrollView}}},
        {"LYSD_JifenList.ui", {"PlayerRank", "PlayerName", "Fighting", "Jfen", "GridBase1"}, {}},
        {"LYSD_Jiesuan.ui",
         {"null2", "null6", "PanelBase31", "button_31", "CloseButton1"},
         {{"PanelBase31", UIType_ScrollView}}},
        {"LYSD_JiesuanList.ui", {"PlayerRank", "PlayerName", "Fighting", "Jfen", "GridBase1"}, {}},
        {"Daily_Jhzl.ui",
         {"CloseButton1", "PageButton11", "PageButton14", "PageButton12", "PageButton17", "PageButton13",
          "PageButton18", "panel_11"},
         {{"panel_11", UIType_ScrollView}}},
        {"Daily_JhzlList.ui",
         join({{"panel_21", "NPCCover21", "null1", "null2", "null3", "null4", "null5", "button_31",
                "button_32"},
               numbered("GridBase%d", 0, 5)}),
         {}},
        {"Daily_JhzlFb.ui",
         {"CloseButton1", "PanelBase21", "button_31"},
         {{"PanelBase21", UIType_ScrollView}}},
        {"PZ_Massge.ui", {"time", "exp1", "yueli1", "exp2", "yueli2"}, {}},
        {"PZ_button.ui",
         {"null13", "null14", "null23", "null24", "null33", "null34", "null43", "null44"},
         {}},
        {"player_jzfb.ui",
         {"btnDaJian1", "btnDaJian2", "CloseButton1", "curTime", "time1", "time2", "rePower1", "rePower2",
          "useCoin1", "useCoin2", "task_style1", "task_style2"},
         {}},
        {"meirishouchong.ui",
         join({numbered("GridBase%d", 1, 5), {"SC_AN1", "SC_AN21", "CloseButton1", "slot_grow11", "null3"}}),
         {}},
        {"huodong.ui",
         join({{"CloseButton1", "null2", "null3", "null5", "null7", "button_31"},
               numbered("GridBase%d", 1, 5),
               numbered("title_lingqu%d", 1, 5),
               numbered("Day2%d", 1, 5),
               numbered("null1%d", 1, 5)}),
         {{"null5", UIType_ScrollView}}},
        {"huodong1.ui",
         {"PanelBase11", "null1", "null3", "null4", "GridBase1", "GridBase2", "button_31", "button_32",
          "title_lingqu1"},
         {}},
        {"Jrqg.ui",
         join({{"CloseButton1", "button31", "SC_AN1", "money", "zmoney", "time"},
               numbered("GridBase%d", 1, 3),
               numbered("name%d", 1, 3),
               numbered("xmoney%d", 1, 3),
               numbered("ymoney%d", 1, 3)}),
         {}},
        {"Hdbf_main.ui", {"CloseButton1", "list1", "null1"}, {{"list1", UIType_ScrollView}}},
        {"Hdbf_main_list.ui", {"button", "TargetLock1"}, {}},
        {"Hdbf_free.ui", {"list"}, {{"list", UIType_ScrollView}}},
        {"Hdbf_chaozhi.ui", {"list"}, {{"list", UIType_ScrollView}}},
        {"Hdbf_duihuan.ui", {"list"}, {{"list", UIType_ScrollView}}},
        {"Hdbf_free_list.ui", {"GridBase1", "null1", "null2", "botton1", "botton2", "botton3"}, {}},
        {"Hdbf_chaozhi_list.ui",
         {"GridBase1", "null4", "null6", "null1", "null2", "button_11", "button_21", "button_31"},
         {}},
        {"Hdbf_duihuan_list.ui",
         {"GridBase1", "GridBase2", "null2", "GameGold11", "button1", "button2", "null3"},
         {}},
        {"Hdbf_juhuasuan.ui",
         {"GridBase1", "null4", "null3", "null5", "null8", "button_11", "button_311", "null2", "null7"},
         {}},
        {"Hdbf_jinhun.ui", {"GridBase1", "GridBase2", "button2", "button1", "null4", "null1"}, {}},
        {"wulindashi_base.ui",
         {"PageButton11", "PageButton12", "PageButton13", "PageButton14", "CloseButton1", "PanelBase31"},
         {}},
        {"wulindashi_rank2.ui",
         join({numbered("button%d", 1, 8), numbered("null%d", 1, 5), numbered("rank%d", 1, 6),
               numbered("Fight%d", 1, 6), numbered("PlayerPic%d", 1, 6), numbered("name%d", 1, 6),
               numbered("title_huangjintiaozhan%d", 1, 6)}),
         {}},
        {"TTguizeshuoming.ui", {"CloseButton1"}, {}},
        {"111.ui", {"null1", "null2", "QuitInstance21"}, {}},
        {"PlayerHead2.ui",
         join({{"PlayerHP", "HeroIcon", "PlayerLevel", "MainPlayHead1", "InstanceNow1"},
               numbered("BuffGrid%d", 1, 5)}),
         {}},
        {"PlayerHead3.ui", join({{"PlayerHP", "HeroIcon", "PlayerLevel"}, numbered("BuffGrid%d", 1, 5)}), {}},
        {"TTfightsuccess.ui", {"paimingchange", "button31", "null2", "mun1", "mun2"}, {}},
        {"TTfightfail.ui", {"paimingchange", "button31", "null2", "mun1", "mun2"}, {}},
        {"TTpaihangbang.ui", {"PanelBase21", "CloseButton1"}, {{"PanelBase21", UIType_ScrollView}}},
        {"TTpaihangbangList.ui",
         {"PanelBase31", "PanelBase32", "PanelBase33", "PanelBase34", "TargetLock1", "chenghao", "null1"},
         {{"chenghao", UIType_Animation}}},
        {"meirijiangli.ui",
         {"button_31", "PanelBase22", "CloseButton1"},
         {{"PanelBase22", UIType_ScrollView}}},
        {"meirijiangliList.ui", join({numbered("GridBase%d", 1, 16), numbered("lock1%d", 0, 15)}), {}},
        {"TTfightlishi.ui", {"null1", "CloseButton1"}, {{"null1", UIType_ScrollView}}},
        // The coolie window, its panels, list rows and the fight screens.
        {"kg.ui",
         {"null2",       "null6",         "null7",         "null8",        "null9",        "null10",
          "null11",      "fankangnumber", "qiujiununmber", "dizhukugong",  "kugong0",      "jiejiu",
          "hudong",      "fankang",       "qiujiu",        "PageButton1",  "PageButton2",  "PageButton3",
          "AddButton11", "CloseButton1",  "help1",         "itembuttonz1", "itembuttonz2", "InputBox1"},
         {{"null10", UIType_ScrollView}}},
        {"kg_bangzhu.ui", {"CloseButton1"}, {}},
        {"kg_hudong1.ui", join({{"null1", "button310"}, numbered("button3%d", 1, 9)}), {}},
        {"kg_hudong2.ui", join({{"null1", "button310"}, numbered("button3%d", 1, 9)}), {}},
        {"kg_shengli.ui", {"paimingchange", "mun1", "button31"}, {}},
        {"kg_shibai.ui", {"paimingchange", "mun1", "button31"}, {}},
        {"222.ui", {"null1", "QuitInstance21"}, {}},
        {"kg_zhuabu1.ui",
         join({{"name", "level", "GridBase1", "time", "exp"}, numbered("itembuttonz%d", 1, 4)}),
         {}},
        {"kg_zhuabu2.ui", {"name", "level", "guid", "null3", "GridBase1", "zhuabu"}, {}},
        {"kg_jiejiu.ui", {"name", "level", "null3", "GridBase1", "jiejiu"}, {}},
        {"kg_qiujiu.ui", {"name", "level", "null3", "GridBase1", "qiujiu"}, {}},
        {"kg_hudong.ui",
         {"name", "level", "null2", "GridBase1", "timeaaa", "zkg_time1", "button31", "button32"},
         {}},
        {"kg_zhuabu5.ui", {"name", "level", "guid", "null1", "GridBase1", "zhuabu"}, {}},
        {"kg_zhuabu.ui", {"zhuabu"}, {}},
        {"kg_zhuabu4.ui", {"nuuse1"}, {}},
        {"kg_zhuabu3.ui", {}, {}},
        {"kg_jiejiu1.ui", {}, {}},
        {"kg_qiujiu2.ui", {}, {}},
        {"kg_zhuabu6.ui", {}, {}},
        {"wuLing_Btn.ui", {"lingdi", "animation"}, {{"animation", UIType_Animation}}},
        {"Lingdi_lingdi.ui", {"lingdi", "animation"}, {{"animation", UIType_Animation}}},
        // The lucky wheel, its flying prize, the pray panel, the number lottery and the card turning.
        {"ZOR_ZPBack.ui",
         {"panel_11", "button_15", "button_12", "button_14", "button_11", "button_31", "CloseButton1",
          "help1", "null15", "null12", "null7", "null8", "AbiPanel1", "null11"},
         {}},
        {"ZOR_ZP.ui", join({{"buttond1", "null4", "null8", "null2"}, numbered("GridBase%d", 1, 26)}), {}},
        {"FlyToZORGift.ui", {"null1"}, {}},
        {"FengJianMiXing.ui",
         {"GoldCloseButton", "MxButton", "null1", "NumGridBase1", "Info", "GoldLevel"},
         {}},
        {"MiniNum.ui",
         {"btnQuit", "Text1", "rule", "Text6", "NumGridBase3", "Text5", "NumGridBase4", "Text4", "Time",
          "Text2", "NumGridBase1", "Text3", "Button11", "NumGridBase2"},
         {}},
        {"MiniNumInfo.ui",
         {"Text1", "btnQuit", "PanelType12", "PanelType13", "PanelType14", "PanelType15"},
         {}},
        {"Deal.ui",
         join({{"TargetLock1", "Button1", "CloseButton1", "Remain", "NowPiont"},
               numbered("Card%d", 1, 8),
               numbered("Card_Image%d", 1, 8),
               numbered("active_light%d", 1, 5)}),
         {}},
        {"KFHD_Main.ui",
         join({numbered("Button%d", 1, 6), {"null2", "null3", "null4", "null5", "null22", "CloseButton1"}}),
         {{"null2", UIType_ScrollView}, {"null3", UIType_ScrollView}}},
        {"ListPanel.ui", {"ListPanel1", "panelName", "panelName2", "state"}, {}},
        {"KFHD_SL.ui",
         join({{"null1", "null3", "button31", "button41"},
               numbered("GridBase%d", 1, 4),
               numbered("lock1%d", 1, 4)}),
         {}},
        {"KFHD_DH.ui", {"null1", "null3", "button31", "button41", "GridBase1", "lock11"}, {}},
        {"KFHD_LB.ui", {"null5", "null4", "button_31", "button_311", "GridBase1", "lock11"}, {}},
        {"KFHD_CB.ui",
         join({{"null1", "null3", "null4"}, numbered("GridBase%d", 1, 4), numbered("lock1%d", 1, 4)}),
         {}},
        {"KFHD_CZPH.ui", {"null11"}, {{"null11", UIType_ScrollView}}},
        {"KFHD_CZPH1.ui",
         {"panel_21", "number1", "number2", "name", "gold", "null1", "GridBase1", "GridBase2", "itembuttonz1",
          "button41"},
         {}},
        {"KFHD_DHMessage.ui",
         {"Button11", "Button12", "CloseButton1", "NpcTrade_NumSlider1", "NpcTrade_NumText1", "GoldNum1",
          "FrameBase1", "ItemName"},
         {{"NpcTrade_NumSlider1", UIType_Scroll}}},
        {"GQ_Massge.ui", {"touxiang", "null3"}, {}},
        {"GuardMain.ui",
         join({{"Desc", "NumGridBase1", "2LeaveText", "Button1", "Button2", "CloseButton1"},
               numbered("Image%d", 1, 5)}),
         {}},
        {"Guard_Tips.ui", {"Wave", "NextTime", "Num", "CostTime"}, {}},
        // The field boss page and the mine counter.
        {"bossui.ui",
         join({{"help1", "null6", "button_31", "null7", "null8", "null10", "null2", "null12"},
               numbered("GridBase%d", 1, 4)}),
         {{"null6", UIType_ScrollView}, {"null12", UIType_ScrollView}}},
        {"bossui1.ui",
         join({numbered("null%d", 1, 5), numbered("title_name%d", 11, 15), numbered("AbiPanel%d", 11, 15)}),
         {}},
        {"caikuang_massge.ui", {"null21", "null24", "null6", "null4", "null5", "null2"}, {}},
        {"shenmitianlao.ui",
         join({{"PanelBase22", "PanelBase21", "BtnFly", "button_31", "BtnClose", "AddButton11", "help1",
                "Anim", "null5", "title_lingqu1"},
               numbered("PageButton%d", 1, 8),
               numbered("bonus%d", 1, 6),
               numbered("GridBase%d", 1, 3)}),
         {{"PanelBase22", UIType_ScrollView}, {"PanelBase21", UIType_ScrollView}}},
        {"shenmitianlao1.ui",
         {"null1", "null2", "null4", "null5", "null6", "null7", "null8", "AbiPanel11", "title_tiaozhan1"},
         {}},
        {"gaoshouzhuzhen1.ui",
         {"PanelBase21", "null2", "button_31", "CloseButton1"},
         {{"PanelBase21", UIType_ScrollView}}},
        {"gaoshouzhuzhen2.ui", {"null1", "null2", "null3", "null4", "null5"}, {}},
        // The maze event.
        {"bgmg.ui", {"mb_cj21", "mb_cj22", "mb_cj23", "mb_cj24", "mb_cj25", "CloseButton1"}, {}},
        {"BGL_Massge.ui", {"null21", "null24", "button31", "button32", "huicheng1"}, {}},
        {"BGL_MainBack.ui",
         join({{"Button11", "Close", "quanlan1", "null2", "null3", "null4"},
               numbered("ItemIocn%d", 1, 4),
               numbered("title_ywc%d", 1, 4),
               numbered("title_wwc%d", 1, 4)}),
         {}},
        {"BGL_JFMain.ui",
         join({{"PanelBase31", "CloseButton1"}, numbered("GridBase%d", 1, 4)}),
         {{"PanelBase31", UIType_ScrollView}}},
        {"BGL_JFList.ui", {"PlayerRank", "PlayerName", "Fighting", "Jfen", "GridBase1", "null1"}, {}},
        {"BGL_Pcpm.ui",
         {"null4", "CloseButton1", "Npc_ChatText1", "null9", "GridBase4", "Item4", "Txt1", "null8", "null1",
          "null2", "null13"},
         {{"null4", UIType_ScrollView}}},
        {"BGL_PcpmList.ui", join({numbered("GridBase%d", 1, 7), numbered("null%d", 1, 7)}), {}},
        {"XKD.ui",
         join({{"null21", "null22", "button31", "button32"},
               numbered("dot1%d", 1, 3),
               numbered("dot2%d", 1, 3)}),
         {}},
        {"XKD_Massge.ui",
         {"null21", "null22", "null23", "null24", "closebtn", "null50", "null51", "null60", "null61",
          "null70", "null71"},
         {}},
        // The camp battlefield.
        {"BattleScore.ui", {"Score1", "Score2"}, {}},
        {"BattleStartTime.ui", {"number"}, {}},
        {"BattleEnroll.ui", {"textBox", "YES", "NO"}, {}},
        {"Rank_Battle.ui",
         {"List", "titleName", "titleCamp", "titleSkill", "titleDead", "titleDamage", "CloseButton1",
          "Button11", "leaveText"},
         {{"List", UIType_ScrollView}}},
        {"Rank_BattleList.ui", {"PlayerName", "Camp", "Killer", "Dead", "DamageRe", "check"}, {}},
        // The cross-server guild war.
        {"guild_kfmian.ui", join({{"CloseButton1"}, numbered("PageButton1%d", 1, 4)}), {}},
        {"guild_kfguize.ui", {"button_31", "button_32"}, {}},
        {"guild_kfdw1.ui", {"null1"}, {{"null1", UIType_ScrollView}}},
        {"guild_kfsaicheng.ui", {"null1", "saicheng"}, {{"saicheng", UIType_ScrollView}}},
        {"guild_kfpmjl1.ui", {"button_31", "button_311", "null1"}, {{"null1", UIType_ScrollView}}},
        {"guild_kfdw.ui",
         join({{"panel_21", "NameGrid11"},
               numbered("name%d", 1, 4),
               numbered("jifen%d", 1, 4),
               numbered("null%d", 1, 4)}),
         {}},
        {"guild_kfsaicheng1.ui", {"InputBox1", "guild1", "guild2", "time", "Kfzc_Jssl1", "Kfzc_Jssl2"}, {}},
        {"guild_kfpmjl.ui", {"panel_21", "null1", "GridBase1", "GridBase2", "GridBase3"}, {}},
        {"guild_kfbpz.ui",
         {"main_map1", "button31", "button32", "jifen1", "jifen2", "guild1", "guild2", "time"},
         {}},
        {"guild_kfbpz1.ui",
         join({{"CloseButton1"}, numbered("null%d", 0, 6), numbered("ziyuan%d", 0, 6)}),
         {}},
        {"guild_kfbpz2.ui", {"CloseButton1", "null4"}, {{"null4", UIType_ScrollView}}},
        {"guild_kfbpz3.ui", {"panel_21", "rank", "name", "nummber"}, {}},
        {"guild_kfend.ui",
         {"Button_lk1", "guild1", "jifen1", "guild2", "jifen2", "Kfzc_Jssl1", "Kfzc_Jssb2"},
         {}},
        // The cross-server melee and boss.
        {"kuafuhunzhan_massge.ui", {"button1", "button2", "huicheng", "main_map", "jifen", "time"}, {}},
        {"kuafuhunzhan_jifen.ui",
         join({{"CloseButton1"},
               numbered("name%d", 1, 5),
               numbered("jifen%d", 1, 5),
               numbered("GridBase1%d", 1, 3),
               numbered("GridBase5%d", 1, 3)}),
         {}},
        {"kuafuhunzhan_choujiang.ui",
         join({{"CloseButton1", "times", "jifen"}, numbered("baoxiang%d", 1, 4)}),
         {}},
        {"kuafuhunzhan_choujiang2.ui", {"null", "yanhua", "GridBase1"}, {{"yanhua", UIType_Animation}}},
        {"kf_boss.ui", {"main_map1", "button31", "time"}, {}},
        {"GaoShouRanking.ui",
         join({{"CloseButton1", "TargetLock1", "btn1", "Text", "TextName", "TextLevel", "TextZl",
                "Player_Image1"},
               numbered("PageButton%d", 1, 4)}),
         {}},
        {"Rank_GaoShou.ui", {"JingYingBang", "List"}, {{"List", UIType_ScrollView}}},
        {"Rank_GaoShouing.ui", {"PlayerName", "PlayerLevel", "BattlePoint", "PlayerTouch"}, {}},
        {"Rank_Menu.ui", {"Button18", "Button11", "Button12", "Button13", "Button14", "Button15"}, {}},
        {"Ranking.ui",
         join({{"CloseButton1", "PageButton1", "PageButton2", "PageButton3", "PageButton5", "PageButton6",
                "PageButton7", "PageButton8", "PageButton10"},
               numbered("Player_Image%d", 1, 3),
               numbered("btn%d", 1, 3),
               numbered("TargetLock%d", 1, 3),
               numbered("null%d", 1, 3),
               numbered("TextJob%d", 1, 3),
               numbered("TextLevel%d", 1, 3),
               numbered("TextName%d", 1, 3),
               numbered("playername%d", 1, 3),
               numbered("belongplayer%d", 1, 3),
               numbered("level%d", 1, 3),
               numbered("starnumber%d", 1, 3),
               numbered("RichFont%d", 1, 3),
               numbered("Guild_BattlePointFont%d", 1, 3),
               numbered("ML%d", 1, 3),
               numbered("ZXT%d", 1, 3)}),
         {}},
        {"Ranking_Level.ui", {"List"}, {{"List", UIType_ScrollView}}},
        {"Ranking_Fighting.ui", {"List"}, {{"List", UIType_ScrollView}}},
        {"Ranking_Rich.ui", {"List"}, {{"List", UIType_ScrollView}}},
        {"Ranking_ZXT.ui", {"List"}, {{"List", UIType_ScrollView}}},
        {"Ranking_ZOR.ui", {"List"}, {{"List", UIType_ScrollView}}},
        {"Ranking_mount.ui", {"List"}, {{"List", UIType_ScrollView}}},
        {"Ranking_ML.ui", {"List", "button31", "null2"}, {{"List", UIType_ScrollView}}},
        {"rankingfriend.ui", {"List", "button_31", "button_32"}, {{"List", UIType_ScrollView}}},
        {"Ranking_LevelInfo.ui",
         {"PlayerRank", "PlayerName", "PlayerLevel", "PlayerTouch1", "PanelBase35", "PanelBase36"},
         {}},
        {"Ranking_FightingInfo.ui",
         {"PlayerRank", "PlayerName", "PlayerLevel", "PlayerTouch1", "PanelBase35", "PanelBase36"},
         {}},
        {"Ranking_RichInfo.ui",
         {"PlayerRank", "PlayerName", "PlayerLevel", "PlayerTouch1", "PanelBase35", "PanelBase36"},
         {}},
        {"Ranking_MLing.ui",
         {"PlayerRank", "PlayerName", "PlayerLevel", "PlayerTouch1", "PanelBase35", "PanelBase36"},
         {}},
        {"Ranking_ZORing.ui",
         {"PlayerRank", "PlayerName", "PlayerLevel", "PlayerTouch1", "PanelBase35", "PanelBase36"},
         {}},
        {"Ranking_mounting.ui",
         {"PlayerRank", "PlayerName", "PlayerLevel", "PlayerTouch1", "PanelBase35", "PanelBase36"},
         {}},
        {"Ranking_ZXTing.ui", {"PlayerRank", "PlayerName", "PlayerLevel", "ZXTPoint", "PanelBase36"}, {}},
        {"rankingfrend_list.ui",
         {"PanelBase36", "PlayerRank", "Playertx", "PlayerName", "PlayerLevel", "PlayerTouch1", "PanelBase35",
          "aixin"},
         {}},
        {"Ranking_ML1.ui", {"CloseButton1"}, {}},
        {"AixinMassage.ui", {"YES", "NO"}, {}},
        {"chazhao.ui", {"LoginInputBox1", "YES", "NO", "CloseButton1"}, {{"LoginInputBox1", UIType_EditNew}}},
        {"zhongzhi.ui", {"tittle_line1", "tittle_line2", "CloseButton1"}, {}},
        {"zhongzhi1.ui", {"GridBase1", "GridBase2", "GridBase3", "button_31", "CloseButton1"}, {}},
        {"shaizi.ui",
         {"itembuttonz1", "itembuttonz2", "texiao", "daan", "null4", "huicheng1"},
         {{"texiao", UIType_Animation}}},
        {"FuorMaster.ui",
         join({{"CloseButton1", "player11", "player12", "player13", "player14", "player21", "player22",
                "player31"},
               numbered("Button%d", 1, 4),
               numbered("player0%d", 1, 8)}),
         {}},
        {"KFZC_Main.ui",
         join({{"null1", "button_31", "button_32", "button_33", "button_34", "button_35", "LJbutton_41",
                "LJbutton_42", "LJbutton_43", "LJbutton_44", "LJbutton_53", "PMbutton_51", "PMbutton_52",
                "CloseButton1"},
               numbered("Kfzc_Dw%d1", 1, 5),
               numbered("Kfzc_Dwxz%d", 1, 5)}),
         {{"null1", UIType_ScrollView}}},
        {"KFZC_MainList1.ui", {"JF2", "PM2", "DW2", "NextJF2", "YLNum", "baoxiangNum", "null11"}, {}},
        {"KFZC_MainList2.ui", {"null3"}, {}},
        {"KFZC_MainList3.ui", {"panel_21", "null14", "null15", "null17"}, {}},
        {"KFZC_PHMain1.ui",
         {"NameGrid11", "CloseButton1", "PanelBase31"},
         {{"PanelBase31", UIType_ScrollView}}},
        {"KFZC_PHMainList.ui", {"panel_21", "Name", "Level", "QF", "JF", "PM"}, {}},
        {"KFZC_Zcxx.ui",
         join({{"DFdefen", "ZJdefen", "DFsharenNum", "ZJsharenNum", "Time", "main_map1"},
               numbered("shangtiao1%d", 1, 4),
               numbered("shangtiao2%d", 1, 4)}),
         {}},
        {"KFZC_End.ui",
         join({{"Kfzc_Jssl1", "Kfzc_Jssb2", "LKdaojishi", "Button_lk1"},
               numbered("name1%d", 1, 3),
               numbered("level1%d", 1, 3),
               numbered("JF1%d", 1, 3),
               numbered("TX1%d", 1, 3),
               numbered("name2%d", 1, 3),
               numbered("level2%d", 1, 3),
               numbered("JF2%d", 1, 3),
               numbered("TX2%d", 1, 3)}),
         {}},
        {"KFZC_LKill.ui", {"null1", "null2", "logingfunction1"}, {}},
        {"KFZC_Team.ui",
         join({numbered("name%d", 1, 2), numbered("Level%d", 1, 2), numbered("TX%d", 1, 2),
               numbered("Main_PlayerHP%d", 1, 2), numbered("PlayerHPnull%d", 1, 2)}),
         {}},
        // The activity hubs and the challenge hub.
        {"tiaozhanbase.ui", join({{"CloseButton1"}, numbered("PageButton1%d", 1, 8)}), {}},
        {"HYDH.ui",
         join({{"CloseButton1", "null4", "slot_grow11", "null11", "null112"},
               numbered("PageButton1%d", 1, 8),
               numbered("button_3%d", 1, 6),
               numbered("title_lingqu%d", 1, 6),
               numbered("HY%d", 1, 6),
               numbered("skillgrid%d", 1, 14)}),
         {{"null4", UIType_ScrollView}}},
        {"HYDH_Message.ui", {"title1", "XM", "HYD", "JD", "button31", "null1", "WC", "TargetLock1"}, {}},
        {"main_tck.ui", {"null11"}, {}},
        {"main_JLBack.ui", {"null11"}, {}},
        {"Main_hd.ui",
         {"KFHD1", "hlqt1", "vipx1", "lanzuan1", "yueka1", "skillchoose1", "skillchoose2", "CloseButton1"},
         {}},
        {"WXTS_Back.ui", {"null1", "CloseButton1"}, {{"null1", UIType_ScrollView}}},
        {"WXTS_List.ui", {"PlayerRank", "PanelBase36", "pannel_title1"}, {}},
        {"Main_TS.ui", {"Message1", "null11", "ts21"}, {}},
        {"Mail_Gonggao.ui", {"null1"}, {}},
        {"Tsxx.ui", {"panel_dg1", "panel_dg2"}, {}},
        {"onekey.ui",
         {"miaoshu", "pingzhi", "cishu", "shouyi", "yuanbao", "exp", "TraceTo", "FlyTo", "Close"},
         {}},
    };
    return table;
}

// Walks the table and compares each row with the records of its layout. It first gathers the names
// and types the file holds, then checks the row against them, so the order of names in a row does
// not matter. Widgets that the file holds and the row does not mention are allowed.
TEST(ContentLayouts, LayoutsHoldTheWidgetsTheirCodeLooksUp) {
    for (const Expect& e : expectations()) {
        UIDataGroup group;
        // Fatal, unlike the checks after it: the first layout that does not load ends the test,
        // and the rows behind it are not checked in that run.
        ASSERT_TRUE(loadLayout(e.layout, group)) << e.layout;
        std::set<std::string> have;
        std::map<std::string, int> types;
        for (const UIData& r : group.getRecords()) {
            // `insert` reports false in `.second` when the name is already there. A look-up by
            // name can mean just one widget, so two with the same name in a layout would leave the
            // other out of the code's reach.
            EXPECT_TRUE(have.insert(r.name).second) << e.layout << ": two widgets named " << r.name;
            // Written for each record, so for a repeated name the last record's type is the one
            // compared below.
            types[r.name] = r.type;
        }
        // `count` is 0 or 1 for a set and serves as the truth value. Each missing name gives a
        // message of its own, so a renamed run of widgets shows up complete in one run.
        for (const std::string& n : e.names) EXPECT_TRUE(have.count(n)) << e.layout << " lacks " << n;
        // The subscript adds a missing name with the value 0, so for a widget the layout lacks the
        // message shows 0 as its type. The map belongs to this row alone, so the added entry
        // affects nothing else.
        for (const auto& [n, t] : e.types) EXPECT_EQ(types[n], t) << e.layout << ": " << n;
    }
}

// The frame names of every built pack.
std::set<std::string> packFrames() {
    // Collects into one set for all packs. Which pack a frame comes from is not kept, so the tests
    // that use it ask whether some pack has the frame and not whether the pack a window loads has
    // it.
    std::set<std::string> keys;
    for (const auto& e : fs::directory_iterator(fs::path(CONTENT_ASSETS) / "ImageCenter")) {
        // Other files in the folder are passed over, because only those ending in ".bui" are read
        // as packs.
        if (e.path().extension() != ".bui") continue;
        // One resource object for each pack, gone at the end of the pass. That is safe for the
        // result because the insertion into a set of strings stores a copy of each frame's name.
        ImageResource pack(nullptr);
        // An EXPECT, since a fatal assertion returns without a value and cannot be used in a
        // function that returns a set. A pack that does not load is reported, and the names from
        // the other packs are still collected.
        EXPECT_TRUE(pack.LoadBui(e.path().string().c_str())) << e.path();
        for (const RenderBatchData* f : pack.GetRenderBatches()) keys.insert(f->mName);
    }
    return keys;
}

// Checks pictures from two sides with one set of frames: first the picture names written in the
// game's sources, then the image field of every record in every built layout. Either kind must be
// a frame of a pack or a single picture file under Origin.
TEST(ContentLayouts, EveryImageTheCodeNamesIsAFrameOrAPicture) {
    // Widget images named by code ("UI/LRes/browndot.png", "Item.png"): a pack frame, or a
    // picture the state loads as a one-frame pack.
    const std::set<std::string> frames = packFrames();
    // A floor against empty input. With no frames the loops below would report nearly every image
    // as missing, which hides the real cause; this stops the test with one message instead.
    ASSERT_GT(frames.size(), 50u);
    // The pattern drops an optional "UI/LRes/" or "UI/LoadingRes/" and keeps the stem without
    // ".png", so "UI/LRes/browndot.png" and "browndot.png" both give "browndot". The first
    // character must be a letter or a digit, so a literal such as "_down.png", a tail to be joined
    // to a stem, is not taken for a picture. Literals with other folders in them do not match
    // either.
    const std::set<std::string> named =
        namedInSources(std::regex("\"(?:UI/LRes/|UI/LoadingRes/)?([A-Za-z0-9][A-Za-z0-9_]*)\\.png\""));
    // The same kind of floor for the scan of the sources: too few names would mean that the
    // pattern no longer fits the way pictures are written there.
    ASSERT_GT(named.size(), 15u);
    for (const std::string& n : named) {
        // The stem is looked for in three places besides the packs: as a ".wen" file in Origin, as
        // one in Origin/wen, and as a ".pvr.ccz" file in Origin. One hit is enough.
        const fs::path assets(CONTENT_ASSETS);
        // A single picture that UI::setImage falls back to counts too (Origin/<n>.pvr.ccz).
        const bool picture = fs::exists(assets / "Origin" / (n + ".wen")) ||
                             fs::exists(assets / "Origin/wen" / (n + ".wen")) ||
                             fs::exists(assets / "Origin" / (n + ".pvr.ccz"));
        // The stem is compared with the frame names as it stands, without `RenderBatchLookupKey`,
        // since the pattern above has already removed the folder and the extension.
        EXPECT_TRUE(frames.count(n) || picture) << n;
    }
    // And every image a layout names.
    for (const auto& e : fs::directory_iterator(fs::path(CONTENT_ASSETS) / "UI")) {
        // The folder also holds files that are not layouts, such as the string pool, and the
        // parser must not be given those.
        if (e.path().extension() != ".ui") continue;
        UIDataGroup group;
        // `loadLayout` adds the folder itself, so it is given the bare file name and not the path
        // from the iterator.
        ASSERT_TRUE(loadLayout(e.path().filename().string(), group));
        for (const UIData& r : group.getRecords()) {
            // A record without an image draws no picture, so there is nothing to find for it.
            if (r.image.empty()) continue;
            // A record's image is first turned into the key used for frames. The set must be asked
            // with this key and not with the raw field, and the same key then serves as the stem
            // of the single picture files.
            const std::string key = RenderBatchLookupKey(r.image);
            const fs::path assets(CONTENT_ASSETS);
            // The same four places as for the names in the sources, written out for the key. Keep
            // the two lists alike, or a picture would pass when named by code and fail when named
            // by a layout.
            const bool found = frames.count(key) || fs::exists(assets / "Origin" / (key + ".pvr.ccz")) ||
                               fs::exists(assets / "Origin" / (key + ".wen")) ||
                               fs::exists(assets / "Origin/wen" / (key + ".wen"));
            // The message names the layout, the widget and the image as written in the record,
            // because the key alone would not show where to look.
            EXPECT_TRUE(found) << e.path().filename() << ": " << r.name << " " << r.image;
        }
    }
}

// Reads the string pool by hand, independently of the layout parser, and then compares the texts
// the parser gave the records of one layout with the pool entries their indices point to.
TEST(ContentLayouts, TextsComeFromTheStringPool) {
    // A record with a pool index carries the pool's text, so the file reads the same either way.
    const std::vector<unsigned char> pool = readAll(fs::path(CONTENT_ASSETS) / "UI/UI_utf8str.bin");
    // Stops at a missing or empty pool. With no bytes the loop would yield no texts, and each
    // pooled record would then fail for a reason that has nothing to do with it.
    ASSERT_FALSE(pool.empty());
    std::vector<std::string> texts;
    // The pool is a run of entries, each a four-byte length followed by that many bytes, with no
    // padding. The condition makes sure that a complete length field is left; one to three stray
    // bytes at the end are ignored. The bytes 3, 0, 0, 0, 'a', 'b', 'c' are one entry and move `i`
    // from 0 to 7.
    for (size_t i = 0; i + 4 <= pool.size();) {
        // The length is little-endian: the first byte is the lowest. The bytes 44, 1, 0, 0 give 44
        // + 256 = 300. The top byte is cast before the shift because a byte is promoted to int,
        // and a value of 128 or more shifted by 24 would not fit a signed int.
        uint32_t n =
            pool[i] | pool[i + 1] << 8 | pool[i + 2] << 16 | static_cast<uint32_t>(pool[i + 3]) << 24;
        i += 4;
        // Must stand before the string is made: it keeps a length that is too large from reading
        // past the end of the buffer. The sum may equal the size, which is the case for the last
        // entry.
        ASSERT_LE(i + n, pool.size());
        // The length is passed to the constructor, so the text may contain zero bytes and needs no
        // terminator. An entry of length 0 gives an empty text and still takes its place, which
        // keeps the later indices right.
        texts.emplace_back(reinterpret_cast<const char*>(pool.data() + i), n);
        // Together with the 4 added above, this moves `i` forward by at least 4 on each pass, so
        // the loop ends even if the entries are all empty.
        i += n;
    }
    UIDataGroup group;
    ASSERT_TRUE(loadLayout("LoginInSTART.ui", group));
    // Counts the records that were really compared; without it the test would pass on a layout
    // where no record uses the pool.
    int pooled = 0;
    for (const UIData& r : group.getRecords()) {
        // A negative index marks a record whose text does not come from the pool, so there is
        // nothing to compare.
        if (r.localizedIndex < 0) continue;
        // Fatal because the next line uses the index. It is known not to be negative here, so the
        // cast to an unsigned type does not change its value.
        ASSERT_LT(static_cast<size_t>(r.localizedIndex), texts.size()) << r.name;
        EXPECT_EQ(r.text, texts[static_cast<size_t>(r.localizedIndex)]) << r.name;
        ++pooled;
    }
    // The floor for the counter: at least four records of this layout must carry a pool index for
    // the comparison to mean something.
    EXPECT_GE(pooled, 4);
}

// Walks the same pool format as the test above and checks each text where it lies, without
// collecting the texts first.
TEST(ContentLayouts, NoPoolTextOpensATagItNeverCloses) {
    // The rich text drops a "<" without a later ">" and everything after it: such a caption
    // draws nothing at all (a page button reading "<" was blank).
    const std::vector<unsigned char> pool = readAll(fs::path(CONTENT_ASSETS) / "UI/UI_utf8str.bin");
    // An empty pool would leave the loop without a pass; the count at the end would notice it too,
    // but this names the cause.
    ASSERT_FALSE(pool.empty());
    int read = 0;
    // `read` is advanced in the loop header, so inside the body it is the zero-based index of the
    // entry, the same number a record would hold, and after the loop it is the number of entries.
    for (size_t i = 0; i + 4 <= pool.size(); ++read) {
        uint32_t n =
            pool[i] | pool[i + 1] << 8 | pool[i + 2] << 16 | static_cast<uint32_t>(pool[i + 3]) << 24;
        i += 4;
        // The body below reads `n` bytes, so a length that runs past the end must stop the test
        // here.
        ASSERT_LE(i + n, pool.size());
        const std::string text(reinterpret_cast<const char*>(pool.data() + i), n);
        i += n;
        // Looking at the last "<" is enough: if a ">" follows it, that same ">" also follows every
        // "<" before it. "<C=1>a</C>" passes, since the last "<" opens "</C>". "a < b" fails, and
        // "a > b" passes because it has no "<" at all.
        const size_t open = text.rfind('<');
        EXPECT_TRUE(open == std::string::npos || text.find('>', open) != std::string::npos)
            << "pool text " << read << " \"" << text << "\" opens a tag it never closes";
    }
    // Shows that the walk covered a pool of real size and did not end after a few entries because
    // of a wrong length.
    EXPECT_GT(read, 100);
}

}  // namespace

// Takes the help button "Button11" as the measure of the column and demands that both rule lines
// lie between its left and right edges. Only the horizontal extent is checked; the lines may stand
// at any height.
TEST(ContentLayouts, TheQuizHelpRuleLinesStayInTheHelpColumn) {
    // The two rule lines under the help buttons, once wider than the column, ran over the
    // first answer.
    UIDataGroup group;
    ASSERT_TRUE(loadLayout("QuestionsAndAnswers.ui", group));
    // Points into the records of `group`, so it is valid as long as the group lives and is not
    // loaded again. Null means the button was not found, which the ASSERT below turns into a
    // failure before the pointer is used.
    const UIData* help = nullptr;
    for (const UIData& r : group.getRecords())
        if (r.name == "Button11") help = &r;
    ASSERT_NE(help, nullptr);
    // Counts the rule lines met in the loop. A renamed line would just be skipped there, and the
    // comparison with 2 at the end is what reports it.
    int lines = 0;
    for (const UIData& r : group.getRecords()) {
        if (r.name != "TextNSF" && r.name != "TextVipSF") continue;
        ++lines;
        // The two checks together keep a line inside the column: it may start at the button's left
        // edge at the earliest and end at its right edge at the latest. Equal edges pass.
        EXPECT_GE(r.x, help->x) << r.name;
        EXPECT_LE(r.x + r.width, help->x + help->width) << r.name;
    }
    EXPECT_EQ(lines, 2);
}

namespace {

// A rectangle kept as four edges, which turns the comparisons in the tests below into comparisons
// of single numbers. `right` and `bottom` are the position plus the size, so the width is `right -
// left`, and two boxes that share an edge have no area in common.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A widget's rectangle in design units, y growing downward as the layouts are written.
bool findBox(const std::string& layout, const std::string& name, Box& out) {
    // The layout is loaded again on each call. That keeps the helper free of shared state, so the
    // tests may ask for widgets of several layouts in any order.
    UIDataGroup group;
    if (!loadLayout(layout, group)) return false;
    for (const UIData& r : group.getRecords()) {
        // The first record with the name wins. `placedRecords` further down keeps the last one
        // instead; the two agree as long as the names in a layout are unique.
        if (r.name != name) continue;
        // The record's position is its upper left corner, so the far edges are sums: x 10 with
        // width 30 gives left 10 and right 40. Coordinates stay relative to the layout's own
        // origin and can be negative. Boxes of two layouts can be compared directly only if both
        // layouts are placed from the same point.
        out = {r.x, r.y, r.x + r.width, r.y + r.height};
        return true;
    }
    // `out` is left as it was when the layout does not load or has no such widget, so callers must
    // test the result before they use the box.
    return false;
}

// True if the two boxes overlap. The comparisons are strict, so boxes that only touch do not meet:
// one from x 0 to 10 and one from x 10 to 20 are clear of each other. A box without width or
// height still meets a box it lies strictly inside of, which matters when a test walks all the
// records of a layout.
bool meets(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

// Compares the widgets of the card page with the back of the window that holds it. They come from
// two layouts and no offset is added, so the check relies on the page being placed from the
// window's own origin.
TEST(ContentLayouts, TheMagicCardButtonsStandInsideTheWindow) {
    // They once sat on the window's bottom edge.
    Box panel;
    // The measure is the window's own back from "Artifact.ui", so a change of the window's height
    // moves the limit with it.
    ASSERT_TRUE(findBox("Artifact.ui", "PanelBack", panel));
    for (const char* name : {"Button11", "Button22", "list", "sel_car_name"}) {
        Box b;
        ASSERT_TRUE(findBox("Artifact_CardEquip.ui", name, b)) << name;
        // Eight units are kept free above the bottom edge. With a panel that ends at 300 a button
        // may end at 292 at the latest. The other three sides are not checked here.
        EXPECT_LE(b.bottom, panel.bottom - 8) << name;
    }
}

// Checks the order of four boxes from top to bottom: the name, the current effect, the mark, the
// next effect. The mark must follow the first effect and sit at the head of the second.
TEST(ContentLayouts, TheMagicTipsMarkTheNextLevelLineAndNotTheSkillName) {
    // The skill tips show the current effect, then "Next level" over the next level's effect.
    // The mark once stood under the skill's name, so both effects read as the next level.
    Box name, desc, mark, next;
    // The four ASSERTs stop the test at the first widget that is missing; the boxes start as
    // zeros, and comparisons with them would mean nothing.
    ASSERT_TRUE(findBox("Artifact_Tips.ui", "ItemName", name));
    ASSERT_TRUE(findBox("Artifact_Tips.ui", "ItemDesc", desc));
    ASSERT_TRUE(findBox("Artifact_Tips.ui", "next_level", mark));
    ASSERT_TRUE(findBox("Artifact_Tips.ui", "ItemDescEx", next));
    // Rules out the place beside or under the name by itself: the mark has to start at or below
    // the name's lower edge.
    EXPECT_GE(mark.top, name.bottom);
    // Both texts stand on the bottom of their boxes: the mark below the current effect's last
    // line, right over the next level's first.
    EXPECT_GE(mark.bottom, desc.bottom);
    // The mark may reach up to 8 units into the box of the next effect. That is allowed because
    // the text stands at the bottom of its box, so the top of the box is free.
    EXPECT_LE(mark.bottom, next.top + 8);
    // The same left edge makes the mark read as the heading of the text under it.
    EXPECT_EQ(mark.left, next.left);
}

// Holds the ten slots between the header strip and the lower edge of the dark panel they lie on.
// The panel's box is read from the same layout, so moving panel and slots together keeps the test
// valid.
TEST(ContentLayouts, TheWingGemSlotsClearTheHeaderOfTheirBack) {
    // The dark panel's picture has a header strip about 16 units high; the first row of slots
    // once lay on it.
    Box back;
    ASSERT_TRUE(findBox("ZOR_LYBSMain.ui", "SlotBack", back));
    // The slots are numbered from 1 in the layout, so the loop runs from 1 to 10 with both ends
    // included.
    for (int n = 1; n <= 10; ++n) {
        Box slot;
        const std::string name = "bs" + std::to_string(n);
        ASSERT_TRUE(findBox("ZOR_LYBSMain.ui", name, slot)) << name;
        // Twenty units leave about four clear below the header strip. If the panel starts at 100,
        // a slot may start at 120 or lower.
        EXPECT_GE(slot.top, back.top + 20) << name;
        // Four units are kept free at the lower edge, so the last row does not touch the panel's
        // border.
        EXPECT_LE(slot.bottom, back.bottom - 4) << name;
    }
}

// Walks the fourteen cells in the order of their numbers and compares each with the one before it.
// That checks the spacing without fixing how many cells stand in a row, so the rows can be broken
// differently without a change here.
TEST(ContentLayouts, TheLivenessRewardCellsLeaveRoomForTheirCounts) {
    // The count is drawn at the cell's right edge; with four units between cells "10" ran into
    // part of the next cell. The count is as tall as the font whatever the cell, so in cells 46
    // units high it covered half of each potion: the cells stand in rows, each at least 64 units.
    Box prev;
    // `prev` starts as the first cell only to have a valid value; the comparisons that read it are
    // skipped for n = 1, and the end of each pass replaces it.
    ASSERT_TRUE(findBox("HYDH.ui", "skillgrid1", prev));
    Box back;
    ASSERT_TRUE(findBox("HYDH.ui", "back", back));
    for (int n = 1; n <= 14; ++n) {
        Box cell;
        const std::string name = "skillgrid" + std::to_string(n);
        ASSERT_TRUE(findBox("HYDH.ui", name, cell)) << name;
        // The minimum size is checked for each cell on its own, width and height separately, so a
        // cell may be larger than 64 or not square.
        EXPECT_GE(cell.right - cell.left, 64) << name;
        EXPECT_GE(cell.bottom - cell.top, 64) << name;
        // The right edge of the back limits each cell. The left edge is not checked, since the row
        // grows to the right and it is there that a cell too many would run out.
        EXPECT_LE(cell.right, back.right - 8) << name;
        // Two cells count as one row when their upper edges are exactly equal. A cell that stands
        // one unit lower is treated as the start of a new row, and the branch below then demands
        // that it begin under the previous cell.
        if (n > 1 && cell.top == prev.top) {
            // The gap is measured between the edges: a cell that ends at 100 must be followed by
            // one that starts at 110 or later.
            EXPECT_GE(cell.left - prev.right, 10) << name;
        } else if (n > 1) {
            // A new row starts below the last one.
            EXPECT_GE(cell.top, prev.bottom) << name;
        }
        // Moves the comparison on to the next pair; it has to be the last step, because both
        // branches above still need the old cell.
        prev = cell;
    }
}

// For each pair of windows the back of the upper one must cover the back of the lower one on all
// four sides. The boxes are compared without an offset, so the check relies on both windows being
// placed from the same origin.
TEST(ContentLayouts, AWindowOpenedOverAnotherThatStaysShownHidesItWhole) {
    // The item-map page opens over the daily window, the prize bag over the lucky wheel and the
    // bag over the character panel, and none hides the one below: a smaller frame left the daily
    // window's tabs beside the page's own, the wheel's counters and button ends beside the prize
    // bag, and the panel's sides and close button beside the bag's.
    const struct {
        // Each window comes with the name of the widget that draws its frame, since the layouts do
        // not use one name for it: "back", "GiftBack", "BagBack" and so on.
        const char *over, *overBack, *under, *underBack;
    } cases[] = {
        {"Daily_Jhzl.ui", "back", "Daily_Base.ui", "back"},
        {"ZOR_XZPBG.ui", "GiftBack", "ZOR_ZPBack.ui", "PanelBack"},
        {"BagUI.ui", "BagBack", "EquipUI.ui", "EquipBack"},
    };
    for (const auto& c : cases) {
        // Adds the upper window's name to the messages below, because the comparisons themselves
        // show only numbers.
        SCOPED_TRACE(c.over);
        Box over, under;
        ASSERT_TRUE(findBox(c.over, c.overBack, over));
        ASSERT_TRUE(findBox(c.under, c.underBack, under));
        // Containment, with equal edges allowed. If the lower back spans 10 to 110, the upper one
        // must start at 10 or less and end at 110 or more. Enlarging a lower window may therefore
        // require a larger upper one.
        EXPECT_LE(over.left, under.left);
        EXPECT_LE(over.top, under.top);
        EXPECT_GE(over.right, under.right);
        EXPECT_GE(over.bottom, under.bottom);
    }
}

// Runs the same checks on the two head layouts. The level must miss the portrait and each of the
// five buff cells, and it must stay within the height of the frame.
TEST(ContentLayouts, TheDuelHeadsShowTheLevelBesideThePortrait) {
    // The level once lay over the lower left of the portrait's ring.
    for (const char* head : {"PlayerHead2.ui", "PlayerHead3.ui"}) {
        SCOPED_TRACE(head);
        Box level, portrait, frame;
        // Three widgets are read before anything is compared, so a missing one stops the test with
        // its name in the trace instead of being compared as a box of zeros.
        ASSERT_TRUE(findBox(head, "PlayerLevel", level));
        ASSERT_TRUE(findBox(head, "HeroIcon", portrait));
        ASSERT_TRUE(findBox(head, "MainPlayHead1", frame));
        // Touching edges are fine, since `meets` is strict: the level may begin exactly where the
        // portrait ends.
        EXPECT_FALSE(meets(level, portrait));
        // Only the vertical extent is held inside the frame. Sideways the level may reach past it,
        // which is what standing beside the portrait can need.
        EXPECT_GE(level.top, frame.top);
        EXPECT_LE(level.bottom, frame.bottom);
        for (int n = 1; n <= 5; ++n) {
            Box buff;
            // The index is streamed as well because the trace holds just the layout; without it a
            // failure would not tell which of the five cells is missing.
            ASSERT_TRUE(findBox(head, "BuffGrid" + std::to_string(n), buff)) << n;
            EXPECT_FALSE(meets(level, buff)) << n;
        }
    }
}

// Fixes the coin widget to the size of its picture and then checks that box against the texts and
// the cell around it. The size check comes first because the overlap checks are only worth
// something if the box is the area that is really drawn.
TEST(ContentLayouts, TheCardGrowthCoinCoversNoText) {
    // The coin picture is 56 x 56 and the widget takes its size when it is set.
    Box coin;
    ASSERT_TRUE(findBox("ZOR_BSSJMain.ui", "GridBase3", coin));
    // Exact on purpose: a layout box of another size would be replaced by the picture's size when
    // the picture is set, and the checks below would have looked at the wrong rectangle.
    EXPECT_EQ(coin.right - coin.left, 56);
    EXPECT_EQ(coin.bottom - coin.top, 56);
    for (const char* name :
         {"GridBase2", "CLnaem1", "CLnum1", "null4", "CLnum2", "null5", "CLnaem2", "null11"}) {
        Box b;
        ASSERT_TRUE(findBox("ZOR_BSSJMain.ui", name, b)) << name;
        // The names are the cost cell, the captions and the amounts near the coin. Each is checked
        // against the coin alone and not against the others.
        EXPECT_FALSE(meets(coin, b)) << name;
    }
}

// A card's step badge stands in a corner of its card, off the beast drawn in the middle of the
// card's picture and off the name: on the card growth window it once sat on the beast's belly.
TEST(ContentLayouts, TheCardStepBadgeStandsClearOfTheBeast) {
    // The same four widget names exist in the three layouts, so one body serves them all. "null2"
    // is the badge, "ZOR_db" the card and "ZORxx" the picture on it.
    for (const char* layout : {"ZOR_BSSJMain.ui", "ZOR_BSYLMain.ui", "ZOR_BSGet.ui"}) {
        Box card, picture, badge, name;
        ASSERT_TRUE(findBox(layout, "ZOR_db", card)) << layout;
        ASSERT_TRUE(findBox(layout, "ZORxx", picture)) << layout;
        ASSERT_TRUE(findBox(layout, "null2", badge)) << layout;
        ASSERT_TRUE(findBox(layout, "ZOR_Name", name)) << layout;
        // The name is checked as well as the beast: moving the badge out of the middle could
        // otherwise put it on the text.
        EXPECT_FALSE(meets(badge, name)) << layout;
        // The beast fills the middle three fifths of its picture.
        const int w = picture.right - picture.left, h = picture.bottom - picture.top;
        // A fifth is cut off each side. A picture 100 wide and 150 high leaves the beast the area
        // from 20 to 80 across and from 30 to 120 down. The division rounds down, so for sizes
        // that are not multiples of five the protected area comes out slightly larger, never
        // smaller.
        const Box beast{picture.left + w / 5, picture.top + h / 5, picture.right - w / 5,
                        picture.bottom - h / 5};
        // The corners and a border one fifth deep stay open to the badge. Since the strict test
        // lets edges touch, the badge may end exactly where the beast's area begins.
        EXPECT_FALSE(meets(badge, beast)) << layout;
        // These four checks hold the badge inside the card itself, not just off the beast; without
        // them a badge outside the card would pass.
        EXPECT_GE(badge.left, card.left) << layout;
        EXPECT_LE(badge.right, card.right) << layout;
        EXPECT_GE(badge.top, card.top) << layout;
        EXPECT_LE(badge.bottom, card.bottom) << layout;
    }
}

// Ties together four widgets for each material: the cell, its quality frame, its lock and its
// amount. The cell must stand in the right panel and off the list, and the others are placed
// relative to the cell.
TEST(ContentLayouts, TheCraftingMaterialsStandOverTheirAmountsInTheRecipePanel) {
    // The three material cells once lay under the recipe list, their amounts alone in the panel.
    Box panel, list;
    // Both backs are needed: the panel is where the cells belong, and the list is what they must
    // not lie under.
    ASSERT_TRUE(findBox("Compound.ui", "CompoundRightBack", panel));
    ASSERT_TRUE(findBox("Compound.ui", "CompoundListBack", list));
    for (int k = 1; k <= 3; ++k) {
        // The cells are numbered one higher than the amounts, because cell 1 is not one of the
        // three materials. For k = 1 the widgets are CompoundFrameBase2Image,
        // CompoundQualityImage2 and CompoundFrameBaseLock2 with the amount CompoundItemN1.
        const std::string n = std::to_string(k + 1);
        Box cell, frame, lock, amount;
        ASSERT_TRUE(findBox("Compound.ui", "CompoundFrameBase" + n + "Image", cell)) << n;
        ASSERT_TRUE(findBox("Compound.ui", "CompoundQualityImage" + n, frame)) << n;
        ASSERT_TRUE(findBox("Compound.ui", "CompoundFrameBaseLock" + n, lock)) << n;
        ASSERT_TRUE(findBox("Compound.ui", "CompoundItemN" + std::to_string(k), amount)) << k;
        // Being inside the panel does not rule this out by itself, since nothing here demands that
        // the panel and the list are clear of each other.
        EXPECT_FALSE(meets(cell, list)) << n;
        EXPECT_GE(cell.left, panel.left) << n;
        EXPECT_LE(cell.right, panel.right) << n;
        // The quality frame starts at the same corner as the cell. Its size is not compared, so it
        // may be larger or smaller than the cell.
        EXPECT_EQ(frame.left, cell.left) << n;
        EXPECT_EQ(frame.top, cell.top) << n;
        // The lock has to stay within the cell's width; its height and its vertical place are left
        // open.
        EXPECT_GE(lock.left, cell.left) << n;
        EXPECT_LE(lock.right, cell.right) << n;
        // The amount is centred under its cell.
        EXPECT_EQ(amount.left + amount.right, cell.left + cell.right) << k;
        // Touching is allowed: the amount may start on the very line where the cell ends.
        EXPECT_GE(amount.top, cell.bottom) << k;
    }
}

TEST(ContentLayouts, TheWingGemNamesAndCaptionsClearTheRowsWhereAFloatingTipStarts) {
    // A floating tip starts over rows 367 to 420 of the 960 x 640 window (1024 x 768 and
    // 1280 x 720) and rises about a row each frame; a picture of it a few frames after it shows
    // finds it up to 40 rows higher. "The gem rose a level." once lay over the wing's name and
    // the slot's "Current effect". The records are kept from the window's centre.
    const Box band{-480, 328 - 320, 480, 420 - 320};
    // The band above spans the full width of 960 around the centre, so a widget within that width
    // is judged by its height alone. Its rows follow from subtracting half of 640: 328 - 320 = 8
    // and 420 - 320 = 100. The upper row lies about 40 above 367, where the tip starts, to allow
    // for its rise.
    const struct {
        const char* layout;
        std::vector<std::string> names;
    } panels[] = {
        {"ZOR_LYBSMain.ui",
         {"NameGrid11", "null2", "FightLabel", "null11", "TotalsBack", "AtkCap", "DefCap"}},
        {"ZOR_LYBSList1.ui", {"null1", "null2", "null3", "null5", "button31", "button32"}},
        {"ZOR_LYBSList2.ui", {"null1", "null2", "null3"}},
        {"ZOR_LYBSList3.ui", {"null12", "null111", "null14", "null22"}},
    };
    for (const auto& p : panels)
        for (const std::string& name : p.names) {
            // A new box for each name; the message gives layout and name, since several of the
            // panels have a widget called "null1".
            Box b;
            ASSERT_TRUE(findBox(p.layout, name, b)) << p.layout << "/" << name;
            // A widget passes if it ends at 8 or above, or starts at 100 or below. One that
            // reaches from 90 to 110 fails, although only ten rows of it lie in the band.
            EXPECT_FALSE(meets(b, band)) << p.layout << "/" << name;
        }
}

// Holds the two rows of stars, the unlit and the lit ones, below the picture back, and the caption
// below the stars.
TEST(ContentLayouts, TheMountStarsStandBelowTheMountsBack) {
    // The row of stars once lay on the bottom edge of the mount's picture back.
    Box back;
    ASSERT_TRUE(findBox("ZOR_MountList1.ui", "playerback11", back));
    for (int n = 1; n <= 10; ++n) {
        // Each place has two widgets, one for the unlit star and one for the lit star, so both
        // must stand at the same height; otherwise a star would jump when it is gained.
        Box off, on;
        ASSERT_TRUE(findBox("ZOR_MountList1.ui", "starClose" + std::to_string(n), off)) << n;
        ASSERT_TRUE(findBox("ZOR_MountList1.ui", "starOpen" + std::to_string(n), on)) << n;
        // Two units of space are kept between the back's lower edge and the stars. The lit star
        // gets the same distance through the equality below.
        EXPECT_GE(off.top, back.bottom + 2) << n;
        EXPECT_EQ(on.top, off.top) << n;
    }
    Box stars, label;
    // The first unlit star stands for the row when the caption's place is checked.
    ASSERT_TRUE(findBox("ZOR_MountList1.ui", "starClose1", stars));
    ASSERT_TRUE(findBox("ZOR_MountList1.ui", "lbl_curStar", label));
    // The caption may begin exactly at the star's lower edge.
    EXPECT_GE(label.top, stars.bottom);
}

// Measures with the width of the drawn text, not with the box of the text widget. The box may well
// be wider than the text, and what must stay clear is the text centred in it.
TEST(ContentLayouts, TheRankingPlacesKeepTheirTextsClearOfThePortraits) {
    // "Swordsman", the widest class, is 140 units wide; centred in the text column it once
    // touched the portrait's frame on its left and nearly the next place's on its right.
    constexpr int kWidestClass = 140;
    // Three places stand side by side. Each pass looks at one portrait, its three texts and the
    // portrait to its right.
    for (int n = 1; n <= 3; ++n) {
        Box portrait;
        ASSERT_TRUE(findBox("Ranking.ui", "Player_Image" + std::to_string(n), portrait)) << n;
        // Starts as zeros because it is filled only if there is a next place; `hasNext` guards its
        // use.
        Box next{};
        // The comparison comes first, so for n = 3 no look-up of a fourth portrait is made. If the
        // second or third portrait is missing, the flag is false here and the ASSERT at the start
        // of the next pass reports it.
        const bool hasNext = n < 3 && findBox("Ranking.ui", "Player_Image" + std::to_string(n + 1), next);
        for (const char* stem : {"TextJob", "TextName", "TextLevel"}) {
            Box text;
            const std::string name = stem + std::to_string(n);
            ASSERT_TRUE(findBox("Ranking.ui", name, text)) << name;
            // The text is centred in its widget, so its middle is the widget's middle. A widget
            // from 100 to 200 gives 150, and a text of 140 units then covers 80 to 220.
            const int mid = (text.left + text.right) / 2;
            // The same width is used for the class, the name and the level. In the example above,
            // with the text starting at 80, the portrait must end at 70 or before.
            EXPECT_GE(mid - kWidestClass / 2 - portrait.right, 10) << name;
            if (hasNext) {
                // The mirror of the check on the left. With the text ending at 220, the next
                // portrait must start at 230 or later. The third place has no right neighbour and
                // so no limit on this side.
                EXPECT_GE(next.left - (mid + kWidestClass / 2), 10) << name;
            }
        }
    }
}

// Holds the hint and the two other widgets of the window inside the back on all four sides, so
// widening a text without widening the back is noticed.
TEST(ContentLayouts, TheRecordingHintStaysOnItsBack) {
    // The cancel hint, a line about 330 units long, once ran out of a back 220 units wide.
    Box back;
    ASSERT_TRUE(findBox("Voice.ui", "voice_back", back));
    for (const char* name : {"voice_hint", "null", "talk_listen1"}) {
        Box b;
        ASSERT_TRUE(findBox("Voice.ui", name, b)) << name;
        // Equal edges pass, so a widget may fill the back completely; no margin is demanded here.
        EXPECT_GE(b.left, back.left) << name;
        EXPECT_LE(b.right, back.right) << name;
        EXPECT_GE(b.top, back.top) << name;
        EXPECT_LE(b.bottom, back.bottom) << name;
    }
}

// Uses the same kind of band as the test for the wing gems, on the two pages whose captions would
// otherwise be covered. At the end it checks two relations that moving widgets out of the band
// could break.
TEST(ContentLayouts, TheMountSkillAndWingLevelUpCaptionsClearTheRowsWhereAFloatingTipStarts) {
    // The same band as the wing gems: "Skill learned." once lay over the lower cells' "Locked:"
    // labels, "The wing rose a level." over the fight points and the wing's name.
    const Box band{-480, 328 - 320, 480, 420 - 320};
    // Lists the captions, cells and buttons of each page that have to stay readable while a tip is
    // shown. A new caption on one of these pages should be added here, since widgets that are not
    // listed are not checked.
    const struct {
        const char* layout;
        std::vector<std::string> names;
    } panels[] = {
        {"ZOR_MountList5.ui",
         {"Title", "GridBase1", "GridBase2", "GridBase3", "GridBase4", "null1", "null2", "null3", "null4",
          "ItemSelect01", "CostCaption", "GridBase5", "button_31"}},
        {"ZOR_LYSJMain2.ui",
         {"ZOR_Name", "null2",         "SMLabel",   "SM1",       "SM2",       "RXLabel",   "RX1",
          "RX2",      "FightLabel",    "zhandouli", "FLFYLabel", "TLFYLabel", "TMDXLabel", "TMDX1",
          "TMDX2",    "MaterialLabel", "GridBase2", "CLnaem1",   "button_31", "button_32"}},
    };
    for (const auto& p : panels)
        for (const std::string& name : p.names) {
            Box b;
            ASSERT_TRUE(findBox(p.layout, name, b)) << p.layout << "/" << name;
            // As the band is as wide as the design area, what counts is that each widget lies
            // wholly above row 8 or wholly below row 100, counted from the centre.
            EXPECT_FALSE(meets(b, band)) << p.layout << "/" << name;
        }
    // The frame still rings its cell and the preview still holds the hero above the name.
    Box cell, frame, preview, name;
    // `cell`, `frame`, `preview` and `name` are read after the loop because the relations below
    // concern single widgets and not the whole list.
    ASSERT_TRUE(findBox("ZOR_MountList5.ui", "GridBase1", cell));
    ASSERT_TRUE(findBox("ZOR_MountList5.ui", "ItemSelect01", frame));
    // Comparing the sums of the edges compares the centres without a division, so no half unit is
    // lost. A cell from 10 to 70 and a frame from 6 to 74 both give 80, so the frame is centred
    // although it is larger.
    EXPECT_EQ(frame.left + frame.right, cell.left + cell.right);
    EXPECT_EQ(frame.top + frame.bottom, cell.top + cell.bottom);
    ASSERT_TRUE(findBox("ZOR_LYSJMain2.ui", "null3", preview));
    ASSERT_TRUE(findBox("ZOR_LYSJMain2.ui", "ZOR_Name", name));
    // The preview has to end above the name, or the hero in it would stand on the text.
    EXPECT_LE(preview.bottom, name.top);
}

namespace {

// The records of a layout by name, with their place in the drawing order.
struct Placed {
    // The edges are worked out as in `findBox`, relative to the layout's own origin.
    Box box;
    // The index of the record in the file, from 0. The tests take a lower number as drawn earlier
    // and therefore lying underneath. The value -1 remains only in an object that no record has
    // filled.
    int order = -1;
    // Copied as the record holds it. The tests only compare it between widgets, so its unit does
    // not matter here.
    int textScale = 0;
};

// Reads a layout once and gives its widgets by name, for tests that look at many of them or need
// the drawing order. A layout that does not load gives an empty map, so callers check `count`
// before `at`, which would otherwise throw. If a name occurs twice, the later record replaces the
// earlier one.
std::map<std::string, Placed> placedRecords(const std::string& layout) {
    std::map<std::string, Placed> out;
    UIDataGroup group;
    if (!loadLayout(layout, group)) return out;
    int order = 0;
    // `order++` runs for each record, named twice or not, so the numbers follow the file and have
    // no meaning beyond being earlier or later.
    for (const UIData& r : group.getRecords())
        out[r.name] = {{r.x, r.y, r.x + r.width, r.y + r.height}, order++, r.textScale};
    return out;
}

}  // namespace

// Derives from the slider's box where its buttons are drawn, since the buttons have no records of
// their own, and then checks the track and the window's back against these places.
TEST(ContentLayouts, TheCountSlidersRunOnATrackBetweenTheirButtons) {
    // The slider draws its minus and plus buttons (44 units) at its ends and its ten-step ones
    // 54 units outside them; the knob slides between the inner two. The dialogs once showed the
    // knob alone with no track under it, and the exchange dialog's ten-step buttons stood
    // outside its window.
    constexpr int kButton = 44, kTenOut = 54;
    // Both dialogs use the same names for the slider, the back and the track, so one body checks
    // them.
    for (const char* layout : {"NpcTradeNum.ui", "KFHD_DHMessage.ui"}) {
        const auto recs = placedRecords(layout);
        // The map is read with `at` below, which throws for a missing name, so presence is
        // asserted first.
        ASSERT_TRUE(recs.count("NpcTrade_NumSlider1") && recs.count("NumBack")) << layout;
        ASSERT_TRUE(recs.count("NumTrack")) << layout;
        const Box slider = recs.at("NpcTrade_NumSlider1").box;
        const Box back = recs.at("NumBack").box;
        const Box track = recs.at("NumTrack").box;
        // The track fills exactly the stretch between the two inner buttons. A slider from 0 to
        // 300 has its buttons on 0 to 44 and 256 to 300, so the track must run from 44 to 256. If
        // the slider's width changes, the track has to change by the same amount.
        EXPECT_EQ(track.left, slider.left + kButton) << layout;
        EXPECT_EQ(track.right, slider.right - kButton) << layout;
        // In height the track only has to stay within the slider's box; it may be much thinner.
        EXPECT_GE(track.top, slider.top) << layout;
        EXPECT_LE(track.bottom, slider.bottom) << layout;
        // The track must come earlier in the file, so that it is drawn first and the knob lies on
        // top of it.
        EXPECT_LT(recs.at("NumTrack").order, recs.at("NpcTrade_NumSlider1").order) << layout;
        // The outer buttons reach 54 units beyond the slider, and 8 more are kept to the window's
        // edge. The slider must therefore start at least 62 units inside the back, and the check
        // below demands the same on the right.
        EXPECT_GE(slider.left - kTenOut, back.left + 8) << layout;
        EXPECT_LE(slider.right + kTenOut, back.right - 8) << layout;
    }
}

// Finds the lower edge of the hub's tabs and demands that each page laid over the hub starts there
// or lower. Hub and pages are compared without an offset, so they must share one origin.
TEST(ContentLayouts, TheArenaPagesLeaveTheHubsTabsWhole) {
    // The pages lie over the hub; a page back that starts above the tabs' lower edge cuts them.
    const auto hub = placedRecords("wulindashi_base.ui");
    // Starts at the smallest int so that the first tab sets the value whatever its sign; the
    // records can have negative coordinates, and a start at 0 could win over the real edge.
    int tabsBottom = std::numeric_limits<int>::min();
    for (const char* tab : {"PageButton11", "PageButton12", "PageButton13", "PageButton14"}) {
        ASSERT_TRUE(hub.count(tab)) << tab;
        // Keeps the lowest edge of the four, because y grows downward and the largest value is the
        // one a page must clear.
        tabsBottom = std::max(tabsBottom, hub.at(tab).box.bottom);
    }
    for (const char* page : {"wulindashi_mengzhu.ui", "wulindashi_zhengduo.ui", "wulindashi_shouwei.ui"}) {
        const auto recs = placedRecords(page);
        ASSERT_TRUE(recs.count("PageBack")) << page;
        // The back is checked by name first. It is the largest piece of the page, and its absence
        // is reported on its own.
        EXPECT_GE(recs.at("PageBack").box.top, tabsBottom) << page;
        // Then each record of the page is checked, so no single widget can rise into the tabs
        // either. Records without height cover nothing and are passed over.
        for (const auto& [name, r] : recs)
            if (r.box.bottom > r.box.top) {
                EXPECT_GE(r.box.top, tabsBottom) << page << "/" << name;
            }
    }
}

// Takes the box of the holder from the hub and checks each widget of the ladder page against it,
// which also covers widgets that are added to the page later.
TEST(ContentLayouts, TheLadderPageStaysInsideTheFrameOfItsHolder) {
    // The holder's background picture draws a border about 6 units wide; the refresh button
    // once reached over its right side.
    const auto hub = placedRecords("wulindashi_base.ui");
    // The holder's box is the measure for everything below, so without it there is nothing to
    // test.
    ASSERT_TRUE(hub.count("PanelBase31"));
    const Box holder = hub.at("PanelBase31").box;
    for (const auto& [name, r] : placedRecords("wulindashi_rank2.ui")) {
        // Records without width draw over nothing and may stand anywhere.
        if (r.box.right <= r.box.left) continue;
        // Eight units are the border of about 6 and a little space. With a holder that starts at
        // -400, a widget may start at -392 or further right.
        EXPECT_GE(r.box.left, holder.left + 8) << name;
        EXPECT_LE(r.box.right, holder.right - 8) << name;
        // At the top no margin is asked for, unlike the other three sides: a widget may start on
        // the holder's upper edge.
        EXPECT_GE(r.box.top, holder.top) << name;
        EXPECT_LE(r.box.bottom, holder.bottom - 8) << name;
    }
}

// Recomputes where the 56-unit picture lands in each of the 49 cells and checks that the visible
// frame surrounds it evenly. The picture is not centred in the cell: it fills its 64-unit holder
// from the lower left corner, so it sits to the left of and below the middle.
TEST(ContentLayouts, TheWheelBagFramesSitRoundTheItemPictures) {
    // A cell puts its 64-unit icon widget at ((back - 64) / 2, (back - 64) / 2) from the back's
    // lower left corner; the item picture (56 units in the sample content) then fills it from
    // that corner. The frames once were the backs themselves and the pictures stood 3 units out
    // of their left and lower sides.
    constexpr int kIcon = 64, kPicture = 56;
    const auto recs = placedRecords("ZOR_ZPBG2.ui");
    // The view comes from the other layout, the bag window itself. Only its width is used, since
    // the grid's coordinates do not count from the same origin.
    Box view;
    ASSERT_TRUE(findBox("ZOR_XZPBG.ui", "PanelBase31", view));
    for (int n = 1; n <= 49; ++n) {
        // A cell has the back, which the code fills, and may have a separate frame widget with the
        // same number that only draws the border.
        const std::string back = "GridBase" + std::to_string(n), frame = "GridFrame" + std::to_string(n);
        ASSERT_TRUE(recs.count(back)) << back;
        const Box b = recs.at(back).box;
        // Where there is no separate frame, the back is taken as the frame and has to meet the
        // same conditions.
        const Box f = recs.count(frame) ? recs.at(frame).box : b;
        // The picture in layout units (y downwards).
        const int left = b.left + (b.right - b.left - kIcon) / 2;
        // The lower edge is found by going up from the back's bottom, because the code places the
        // icon from the lower corner with y growing upward. A back from 0 to 70 leaves (70 - 64) /
        // 2 = 3 units, so the icon starts at x 3 and its bottom is at 67.
        const int bottom = b.bottom - (b.bottom - b.top - kIcon) / 2;
        // Continuing the example, the picture covers 3 to 59 across and 11 to 67 down.
        const Box picture{left, bottom - kPicture, left + kPicture, bottom};
        // These four checks demand that the picture lies inside the frame; the two after them
        // demand that it lies in the middle.
        EXPECT_LE(f.left, picture.left) << n;
        EXPECT_GE(f.right, picture.right) << n;
        EXPECT_LE(f.top, picture.top) << n;
        EXPECT_GE(f.bottom, picture.bottom) << n;
        // The sums of the edges are twice the centres, so a difference of 2 allows the centres to
        // be one unit apart. For the example the picture's sum across is 62, so a frame's edges
        // may add up to anything from 60 to 64.
        EXPECT_LE(std::abs((f.left + f.right) - (picture.left + picture.right)), 2) << n;
        EXPECT_LE(std::abs((f.top + f.bottom) - (picture.top + picture.bottom)), 2) << n;
        // The whole grid is in view: the bag builds it 5 units in from the view's left side.
        EXPECT_LE(5 + std::max(f.right, b.right), view.right - view.left) << n;
    }
}

// Checks the frame against the smallest width the window must fit, and then each widget of the
// window against the frame, so together they hold the widgets on the screen as well.
TEST(ContentLayouts, TheGuildWindowsFrameFitsA4To3ScreenAndHoldsItsWidgets) {
    // The window stands at the screen's centre; a 1024 x 768 screen shows 1024 design units
    // across and 640 down of it, so a wider frame runs off both side edges there.
    const auto recs = placedRecords("Guild_BaseUI.ui");
    ASSERT_TRUE(recs.count("back"));
    const Box back = recs.at("back").box;
    // The records count from the screen's centre, so the limits are half of 1024 and half of 640
    // on either side: -512 to 512 across and -320 to 320 down.
    EXPECT_GE(back.left, -512);
    EXPECT_LE(back.right, 512);
    EXPECT_GE(back.top, -320);
    EXPECT_LE(back.bottom, 320);
    for (const auto& [name, r] : recs) {
        // The back itself is the measure and is left out, as are records without width, which show
        // nothing.
        if (name == "back" || r.box.right <= r.box.left) continue;
        SCOPED_TRACE(name);
        // No margin is asked for; a widget may end on the frame's edge but not beyond it.
        EXPECT_GE(r.box.left, back.left);
        EXPECT_LE(r.box.right, back.right);
        EXPECT_GE(r.box.top, back.top);
        EXPECT_LE(r.box.bottom, back.bottom);
    }
}

// Derives the name of the down picture from each tab's own image and looks for it among the frames
// of the packs, so a tab that is given another image needs the matching "_down" frame too.
TEST(ContentLayouts, TabsMarkedAsCurrentHaveADownPicture) {
    // The code marks a window's current tab with the button's down state, which draws the
    // picture "<stem>_down" in place of its own; without that frame the current tab looks like
    // the others.
    const std::set<std::string> frames = packFrames();
    const std::vector<std::pair<const char*, std::vector<std::string>>> windows = {
        {"Guild_BaseUI.ui", {"GuildList", "GuildInfo", "GuildMember", "GuildTask", "Guildfb", "Guildzf"}},
        {"wulindashi_base.ui", numbered("PageButton1%d", 1, 4)},
        {"MissionUI.ui", {"acceptedBtn", "canAcceptBtn"}},
        {"Artifact.ui", {"PageButton1", "PageButton2", "PageButton3"}},
    };
    // A window whose code marks its current tab by the down state belongs in this list; the tabs
    // are not found by themselves.
    for (const auto& [layout, tabs] : windows) {
        UIDataGroup group;
        ASSERT_TRUE(loadLayout(layout, group)) << layout;
        for (const std::string& tab : tabs) {
            SCOPED_TRACE(std::string(layout) + "/" + tab);
            // A pointer into `group`, which lives for the whole pass of the outer loop. Null after
            // the search means that the window has no tab of that name.
            const UIData* found = nullptr;
            for (const UIData& r : group.getRecords())
                if (r.name == tab) found = &r;
            ASSERT_NE(found, nullptr);
            const std::string& image = found->image;
            // Searches from the end, so the extension is split off even if the name holds another
            // dot.
            const size_t dot = image.rfind('.');
            // Without a dot the calls of `substr` below would get a position past the end of the
            // string, which throws, so the test stops here with the image's name.
            ASSERT_NE(dot, std::string::npos) << image;
            // Puts "_down" between the stem and the extension: "tab.png" becomes "tab_down.png".
            // Folders in front of the stem stay as they are.
            const std::string down = image.substr(0, dot) + "_down" + image.substr(dot);
            // The name goes through the same key function as the images of the layouts, since the
            // set holds the frames under their keys and not under file names.
            EXPECT_TRUE(frames.count(RenderBatchLookupKey(down))) << down;
        }
    }
}

// The first window that has a page sets the expected text for it, and each later window is
// compared with that. The texts themselves are not written here, so all four can be renamed
// together without a change of the test.
TEST(ContentLayouts, TheDailyWindowsNameEachPageAlike) {
    // The daily window, the liveness window, the challenge hub and the item-map list share one
    // strip of page tabs (pages 1 to 8); a page's tab reads the same in each of them.
    const std::vector<std::pair<const char*, std::map<int, std::string>>> windows = {
        {"Daily_Base.ui",
         {{1, "BtnDaily"},
          {2, "BtnDaily2"},
          {3, "BtnDaily4"},
          {4, "BtnDaily5"},
          {5, "BtnCopyMap"},
          {6, "BtnDaily15"},
          {7, "PageButton13"},
          {8, "BtnDailyJH"}}},
        {"HYDH.ui",
         {{1, "PageButton11"},
          {2, "PageButton12"},
          {3, "PageButton13"},
          {4, "PageButton14"},
          {5, "PageButton15"},
          {6, "PageButton17"},
          {7, "PageButton16"},
          {8, "PageButton18"}}},
        {"tiaozhanbase.ui",
         {{1, "PageButton11"},
          {2, "PageButton14"},
          {3, "PageButton15"},
          {4, "PageButton16"},
          {5, "PageButton12"},
          {6, "PageButton17"},
          {7, "PageButton13"},
          {8, "PageButton18"}}},
        {"Daily_Jhzl.ui",
         {{1, "PageButton11"},
          {2, "PageButton14"},
          {5, "PageButton12"},
          {6, "PageButton17"},
          {7, "PageButton13"},
          {8, "PageButton18"}}},
    };
    std::map<int, std::pair<std::string, std::string>> named;  // page -> (text, where)
    // Each window has a map from page number to button name, because the same page sits on
    // differently numbered buttons: page 2 is "PageButton12" in the liveness window and
    // "PageButton14" in the challenge hub. The item-map list has no tab for the pages 3 and 4.
    for (const auto& [layout, tabs] : windows) {
        UIDataGroup group;
        ASSERT_TRUE(loadLayout(layout, group)) << layout;
        for (const auto& [page, tab] : tabs) {
            SCOPED_TRACE(std::string(layout) + "/" + tab);
            // Reset for each tab, so a tab that is missing cannot pass with the record found for
            // the one before it.
            const UIData* found = nullptr;
            for (const UIData& r : group.getRecords())
                if (r.name == tab) found = &r;
            ASSERT_NE(found, nullptr);
            // Needed besides the comparison: if the first window had an empty text, empty texts in
            // the others would agree with it.
            EXPECT_FALSE(found->text.empty());
            // `emplace` leaves an existing entry alone, so the text of the first window stays the
            // reference. `first` tells whether this window set it, and `it` points to the entry in
            // either case.
            const auto [it, first] = named.emplace(page, std::make_pair(found->text, std::string(layout)));
            if (!first) {
                // The message names the page and the window that set the text; the trace names the
                // window that differs.
                EXPECT_EQ(found->text, it->second.first)
                    << "page " << page << " is named otherwise in " << it->second.second;
            }
        }
    }
    // All of the pages 1 to 8 must have been seen. A page number left out of every map would
    // otherwise go unnoticed.
    EXPECT_EQ(named.size(), 8u);
}

// Pairs each cell with the frame of the same number and checks size, drawing order and distance to
// the neighbouring frame.
TEST(ContentLayouts, TheLivenessRewardCellsKeepAFrameAroundTheirIcons) {
    // An item's icon fills its cell edge to edge with its own dark square, so the cell's own
    // frame vanished under it: each cell stands in a frame drawn before it and a little larger.
    const auto recs = placedRecords("HYDH.ui");
    Box prev{};
    // The frame of the cell before is kept in `prev`, which is read from n = 2 on; its first value
    // of zeros is never compared.
    for (int n = 1; n <= 14; ++n) {
        const std::string cell = "skillgrid" + std::to_string(n), frame = "cellframe" + std::to_string(n);
        ASSERT_TRUE(recs.count(cell) && recs.count(frame)) << n;
        const Box c = recs.at(cell).box, f = recs.at(frame).box;
        // At least two units of the frame must show on each side of the cell. For a cell from 100
        // to 164 the frame has to reach from 98 or less to 166 or more.
        EXPECT_LE(f.left, c.left - 2) << n;
        EXPECT_GE(f.right, c.right + 2) << n;
        EXPECT_LE(f.top, c.top - 2) << n;
        EXPECT_GE(f.bottom, c.bottom + 2) << n;
        // The frame comes first in the file, so that the cell and its icon are drawn over it and
        // only the rim stays visible.
        EXPECT_LT(recs.at(frame).order, recs.at(cell).order) << n;
        if (n > 1) {
            // Consecutive frames may touch but not overlap. As each frame is at least 2 units
            // wider than its cell on both sides, this also keeps the cells at least 4 units apart
            // along a row.
            EXPECT_FALSE(meets(prev, f)) << n;
        }
        prev = f;
    }
}

// Takes the size of the first label as the reference and compares the others with it. The size
// itself may change as long as it changes for all of them.
TEST(ContentLayouts, TheWingLevelUpElementLabelsShareOneTextSize) {
    // "Thunder atk" and "Thunder def" were once written a size smaller than the labels beside them.
    const auto recs = placedRecords("ZOR_LYSJMain2.ui");
    const char* labels[] = {"SLGJLabel", "HLGJLabel", "LLGJLabel", "FLGJLabel", "TLGJLabel", "SLFYLabel",
                            "HLFYLabel", "LLFYLabel", "FLFYLabel", "TLFYLabel", "TMDXLabel"};
    // Presence is asserted before `at` is used for the reference.
    ASSERT_TRUE(recs.count(labels[0]));
    const int scale = recs.at(labels[0]).textScale;
    for (const char* name : labels) {
        ASSERT_TRUE(recs.count(name)) << name;
        // Compares the number in the record, not the drawn height. It shows a label written in
        // another size even if its text would still fit.
        EXPECT_EQ(recs.at(name).textScale, scale) << name;
    }
}

// Works out the width that four columns need and demands that each of the three lists is exactly
// 10 units wider, so that the right margin equals the left one.
TEST(ContentLayouts, TheDailyCardGridLeavesEqualMarginsInItsLists) {
    // The window puts card n at x = (w + 20) x (n mod 4) + 10 in its list: the list once ended 2
    // units after the fourth column while the first stood 10 in.
    Box card;
    // The width of a card is read from its own layout, so a change of the card's size shows up
    // here as a wrong list width.
    ASSERT_TRUE(findBox("Daily_list.ui", "null1", card));
    const int w = card.right - card.left;
    // The last column starts at (w + 20) x 3 + 10 and ends w further, which is 10 + 4w + 60. A
    // card 150 wide gives 670, so a list must be 680 wide.
    const int grid = 10 + 4 * w + 3 * 20;
    for (const char* list : {"ActivityList_act", "ActivityList_copy", "ActivityList_battle"}) {
        Box b;
        ASSERT_TRUE(findBox("Daily_Base.ui", list, b)) << list;
        EXPECT_EQ(b.right - b.left - grid, 10) << list;
    }
}

// Checks that the level and the cleared mark each have a caption, that the caption stands in the
// right place and that it has a text.
TEST(ContentLayouts, TheDailyDetailsCaptionTheLevelAndTheClearedMark) {
    // The level stood as a bare number over the description, the cleared mark as a bare flag.
    const auto recs = placedRecords("Daily_Base.ui");
    // Asserted together because the boxes are read with `at` below. A failure shows the whole
    // condition, so look up the five names in the layout to find the missing one.
    ASSERT_TRUE(recs.count("LevelCaption") && recs.count("Level") && recs.count("title_lingqu1") &&
                recs.count("aaabbb") && recs.count("Info"));
    const Box caption = recs.at("LevelCaption").box, level = recs.at("Level").box;
    // Said separately from the line below: the caption must neither overlap the level nor stand on
    // its right side.
    EXPECT_FALSE(meets(caption, level));
    EXPECT_LE(caption.right, level.left);
    // Equal upper edges put the caption and the number on one line.
    EXPECT_EQ(caption.top, level.top);
    // The number has to stay off the description, whose view lies below it.
    EXPECT_FALSE(meets(level, recs.at("Info").box));
    Box mark;
    ASSERT_TRUE(findBox("Daily_Base.ui", "title_lingqu1", mark));
    EXPECT_FALSE(meets(mark, recs.at("aaabbb").box));
    // The layout is read a second time because `placedRecords` does not keep the texts.
    UIDataGroup group;
    ASSERT_TRUE(loadLayout("Daily_Base.ui", group));
    for (const UIData& r : group.getRecords()) {
        // Both names were found above, so this loop cannot pass merely because neither record
        // exists. For the cleared mark, a text in its own record serves as its caption.
        if (r.name == "LevelCaption" || r.name == "title_lingqu1") {
            EXPECT_FALSE(r.text.empty()) << r.name;
        }
    }
}

// Brings the boxes of several layouts into one coordinate system and checks that the score bar
// meets none of the widgets shown along with it, for two screen widths.
TEST(ContentLayouts, TheCampScoreBarCoversNoPartOfTheHeadUpDisplay) {
    // The bar once stood at the top centre, over the hero's power and kill counter at 1024 x 768
    // and over the first button of the map's row at 1280 x 720; then at the right edge, over a
    // round button of the map corner's second row. The tracker hides while the bar shows, so the
    // bar takes its place at the left edge. Boxes are read back in the 960 x 640 design area (a
    // record is kept from its root's origin: the left edge, the middle or the right edge); a
    // widget anchored at the right edge moves by the width beyond 960.
    const auto designBox = [](const char* layout, const std::string& name, int ox, int oy, Box& out) {
        // The box is returned through `out`, as `findBox` does it, so the lambda can be used
        // directly inside an ASSERT.
        if (!findBox(layout, name, out)) return false;
        // Shifts the box from its root's origin into the design area. The new box is complete
        // before it is assigned, so reading `out` on the right side is fine. With the offset (480,
        // 320), a record at -480, -320 lands at 0, 0.
        out = {out.left + ox, out.top + oy, out.right + ox, out.bottom + oy};
        return true;
    };
    Box bar;
    // The bar's records already count from the left edge and the top, so no shift is needed.
    ASSERT_TRUE(designBox("BattleScore.ui", "back", 0, 0, bar));
    Box tracker;
    // The tracker's records count from the middle of the 960 x 640 area, which is why half of each
    // size is added.
    ASSERT_TRUE(designBox("TaskShortCutUI.ui", "TaskShortCutList", 480, 320, tracker));
    // Inside the tracker's place (the tracker stands 30 left of its laid-out box).
    EXPECT_GE(bar.left, tracker.left - 30);
    // Below the tracker's upper edge and above its lower edge: the bar takes the place of the
    // hidden tracker and claims no rows beyond it.
    EXPECT_GE(bar.top, tracker.top);
    EXPECT_LE(bar.bottom, tracker.bottom);
    // `ox` and `oy` give the place of each layout's origin, (480, 320) for the middle and (960, 0)
    // for the upper right corner. `right` marks a layout that moves with the right edge on wider
    // screens.
    const struct {
        const char* layout;
        int ox, oy;
        std::vector<std::string> names;
        bool right;
    } neighbours[] = {
        {"PlayerHead.ui", 480, 320, {"HeadBack", "null1", "Pet_StateButton1"}, false},
        {"main_questteam1.ui", 480, 320, {"main_quest1", "main_team1", "main_tqbutton1"}, false},
        {"Main_Map.ui",
         960,
         0,
         {"MapP1", "MapNameText", "BtnDaily", "lrzp1", "BtnGrowUp", "hd1", "buttonHide", "hlqt1", "Battle1",
          "hd2", "cardturn1", "luckywheel1", "Xianrenzhilu1", "shenmitianlao"},
         true},
    };
    // The widths in design units at a height of 640: 1280 x 720 gives 640 x 16 / 9, about 1138,
    // and 1024 x 768 gives the 1024 used here. Half of each less 90 lets the bar reach to 479 and
    // to 422, so the narrower screen sets the limit.
    for (const int width : {1138, 1024}) {
        // The distance by which widgets at the right edge move: 178 units for 1138 and 64 for
        // 1024.
        const int shift = width - 960;
        // Left of the title plaques over a centred hero (half a plaque is 90 units).
        EXPECT_LE(bar.right, width / 2 - 90) << width;
        for (const auto& n : neighbours)
            for (const std::string& name : n.names) {
                Box b;
                ASSERT_TRUE(designBox(n.layout, name, n.ox, n.oy, b)) << n.layout << "/" << name;
                // Only boxes anchored at the right edge are moved, and only sideways. The others
                // keep the place they have in the 960-wide area.
                if (n.right) b = {b.left + shift, b.top, b.right + shift, b.bottom};
                // The width is part of the message, since a widget at the right edge can clear the
                // bar on one screen and meet it on the other.
                EXPECT_FALSE(meets(bar, b)) << width << " " << n.layout << "/" << name;
            }
    }
}

// Compares the places in the drawing order alone: for each chest the glow must come earlier in the
// file than the item holder.
TEST(ContentLayouts, TheClearanceChestsDrawTheirGlowUnderTheItem) {
    // The quality glow plays on in a loop once the item shows; drawn after the item holder it
    // lay over the icon like a ring and hid it.
    const auto recs = placedRecords("FB_JsBaoxiang.ui");
    for (int n = 1; n <= 8; ++n) {
        // The names are built from different stems: for n = 1 the glow is "null21" and the item
        // "null111".
        const std::string glow = "null2" + std::to_string(n), item = "null11" + std::to_string(n);
        ASSERT_TRUE(recs.count(glow) && recs.count(item)) << n;
        // Lower means drawn earlier. Moving one of these records within the layout file is enough
        // to break the order, even if no position changes.
        EXPECT_LT(recs.at(glow).order, recs.at(item).order) << n;
    }
}

// Computes the round area the glow covers from the middle of its widget and places the item and
// the mark against that, because the widget's box does not show how far the glow really reaches.
TEST(ContentLayouts, TheClearanceChestsItemSitsInItsGlowAboveTheReceivedMark) {
    // The glow plays about its widget's middle and reaches 46 units from it (0.48 of the chest
    // sheet's 96-unit cell); the item holder, anchored at its middle, stands at its record's
    // lower-left corner. The received mark once lay across the glow's lower rim.
    constexpr int kGlowReach = 46;
    const auto recs = placedRecords("FB_JsBaoxiang.ui");
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const std::string k = std::to_string(n);
        // The four widgets of one chest are asserted together; the trace gives the chest's number.
        ASSERT_TRUE(recs.count("null2" + k) && recs.count("null11" + k) && recs.count("title_lingqu" + k) &&
                    recs.count("baoxiang1" + k));
        const Box glow = recs.at("null2" + k).box, item = recs.at("null11" + k).box;
        const Box mark = recs.at("title_lingqu" + k).box, chest = recs.at("baoxiang1" + k).box;
        EXPECT_LE(mark.bottom, chest.bottom) << "the mark stays on its chest";
        // The middle in whole units. The halves are rounded, so a glow box with an odd width has
        // its middle half a unit off, and the item has to match this rounded value.
        const int cx = (glow.left + glow.right) / 2, cy = (glow.top + glow.bottom) / 2;
        // The item holder is drawn around its record's lower left corner, so this corner, and not
        // the middle of its box, has to lie on the glow's middle. Hence `left` is compared with
        // `cx` and `bottom` with `cy`.
        EXPECT_EQ(item.left, cx);
        EXPECT_EQ(item.bottom, cy);
        // The mark starts below the glow's rim. With the glow's middle at y 100, its top must be
        // at 146 or lower.
        EXPECT_GE(mark.top, cy + kGlowReach);
        // The mark has to reach at least 40 units to either side of the middle, so it is at least
        // 80 wide and lies under the glow rather than beside it.
        EXPECT_LE(mark.left, cx - 40);
        EXPECT_GE(mark.right, cx + 40);
    }
}

// Rebuilds what the page draws around each cell of its bag list, the selection frame and the icon,
// and checks both against the part of the list that the view shows. Both can be larger than the
// cell, so checking the cells alone would not be enough.
TEST(ContentLayouts, TheQualityPageBagCellsKeepTheirFrameAndIconInsideTheView) {
    // The bag list's first cell once lay on its back's header strip, and the selection frame
    // and the icon, both larger than a cell, were cut by the view's top and left edges.
    const auto page = placedRecords("player_equipSH.ui");
    // The two widgets are the dark back of the list and the view that clips it; both are read from
    // the page, while the cells come from the layout of the list.
    ASSERT_TRUE(page.count("ListBack") && page.count("null333"));
    const Box back = page.at("ListBack").box, view = page.at("null333").box;
    // The dark back's header strip ends 21 units below its top.
    EXPECT_GE(view.top, back.top + 22);
    EXPECT_LE(view.bottom, back.bottom);
    // Only the view's width is carried over to the list's coordinates. There the view starts at
    // -2, because the list stands 2 units to the right of it, and ends at its width less 2. Its
    // top is at -640 + 40 = -600, and the list ends at 0.
    const int viewWidth = view.right - view.left;
    // The page stands 2 units right of the view's left edge with its top 40 units above the
    // view's; its records count from its bottom-left corner, 640 units below its top.
    const int visibleTop = -640 + 40, visibleLeft = -2, visibleRight = viewWidth - 2;
    const auto list = placedRecords("player_equipSHList4.ui");
    ASSERT_TRUE(list.count("ItemSelect21"));
    const Box fs = list.at("ItemSelect21").box;
    // The frame keeps its own size whichever cell is selected, so its size is taken once and its
    // place is worked out for each cell.
    const int frameW = fs.right - fs.left, frameH = fs.bottom - fs.top;
    for (int n = 1; n <= 40; ++n) {
        const std::string name = "GridBase" + std::to_string(n);
        ASSERT_TRUE(list.count(name)) << name;
        const Box c = list.at(name).box;
        // The cell's size is read for each cell and not assumed equal, since the frame and the
        // icon are centred on the cell at hand.
        const int w = c.right - c.left, h = c.bottom - c.top;
        // The frame centred on the cell; the 56-unit icon placed as a 64-unit one centred on the
        // cell from its bottom-left corner (the engine's y grows upward).
        const Box frame{c.left - (frameW - w) / 2, c.top - (frameH - h) / 2,
                        c.left - (frameW - w) / 2 + frameW, c.top - (frameH - h) / 2 + frameH};
        // A cell narrower than 64 gives a negative half, which moves the icon outwards: for a cell
        // 60 wide and high the icon starts 2 units left of the cell and ends 2 units below it. The
        // vertical sign is turned round because records count downward and the engine upward.
        const int iconLeft = c.left + (w - 64) / 2, iconBottom = c.bottom - (h - 64) / 2;
        // The drawn picture is 56 units, not 64, and is measured from the lower left corner, so
        // its top is 56 above `iconBottom`.
        const Box icon{iconLeft, iconBottom - 56, iconLeft + 56, iconBottom};
        for (const Box& b : {frame, icon}) {
            // The four limits are the edges of the visible area in the list's own coordinates. The
            // lower one is the list's end at 0, not the lower edge of the view, because the list
            // can be scrolled.
            EXPECT_GE(b.top, visibleTop) << name;
            EXPECT_LE(b.bottom, 0) << name;
            EXPECT_GE(b.left, visibleLeft) << name;
            EXPECT_LE(b.right, visibleRight) << name;
        }
        // The cells stand four to a row, so the numbers divisible by 4 end a row and have no cell
        // to their right.
        if (n % 4 != 0) {
            const Box right = list.at("GridBase" + std::to_string(n + 1)).box;
            // An icon may touch the next cell but not lie on it. Only the icon is checked: the
            // selection frame is drawn round one cell at a time and may reach over its neighbours.
            EXPECT_LE(icon.right, right.left) << name;
        }
        // The cell below has a number higher by 4. The cells 37 to 40 are the last row and have
        // none.
        if (n + 4 <= 40) {
            const Box below = list.at("GridBase" + std::to_string(n + 4)).box;
            EXPECT_LE(icon.bottom, below.top) << name;
        }
    }
}

// Checks the switch as three records: the empty box, the tick that is shown over it and the
// caption to the right.
TEST(ContentLayouts, TheTowerAutoNextSwitchIsACheckBoxWithItsCaption) {
    // The switch was once a dark strip with its caption and no box: nothing showed that it could
    // be ticked until it was. The page shows and hides "ChooseUI11" as the tick.
    UIDataGroup group;
    ASSERT_TRUE(loadLayout("KillGodT.ui", group));
    // Maps names to pointers into `group`, so it must not outlive the group. Pointers are used
    // because the checks need the image and the text as well as the place.
    std::map<std::string, const UIData*> recs;
    for (const UIData& r : group.getRecords()) recs[r.name] = &r;
    // Asserted before the references below are bound, since `at` throws for a missing name.
    ASSERT_TRUE(recs.count("nextpassselect") && recs.count("ChooseUI11") && recs.count("NextPassCaption"));
    const UIData& box = *recs.at("nextpassselect");
    const UIData& tick = *recs.at("ChooseUI11");
    const UIData& caption = *recs.at("NextPassCaption");
    // The pictures are compared by name, so the box and the tick must be the two states of the
    // same check box and not some other picture of the right size.
    EXPECT_EQ(box.image, "check_off.png");
    EXPECT_EQ(tick.image, "check_on.png");
    // The tick has exactly the box's place and size, so showing it replaces the empty box in the
    // eye of the player and nothing shifts.
    EXPECT_EQ(tick.x, box.x);
    EXPECT_EQ(tick.y, box.y);
    EXPECT_EQ(tick.width, box.width);
    EXPECT_EQ(tick.height, box.height);
    // The caption is a record of its own; a text on the box as well would be drawn across it.
    EXPECT_TRUE(box.text.empty());
    EXPECT_FALSE(caption.text.empty());
    // The caption starts at the box's right edge or later.
    EXPECT_GE(caption.x, box.x + box.width);
    // With the line below this says that the heights of the caption and the box overlap, so the
    // two stand on one line without having to be of equal height.
    EXPECT_LT(caption.y, box.y + box.height);
    EXPECT_GT(caption.y + caption.height, box.y);
}

// For each pill cell from 3 to 16 the lock mark must have exactly the cell's box and be drawn
// after it.
TEST(ContentLayouts, ALockedPillIsCoveredByItsLockMark) {
    // A pill of a grade not yet open once showed a cell-shaped lock picture 24 units wide in its
    // corner, which read as a second, shrunken cell. The mark lies over the whole cell.
    const auto recs = placedRecords("liandan1.ui");
    // The pairs share a number, and the locks begin at 3.
    for (int k = 3; k <= 16; ++k) {
        const std::string lock = "lock" + std::to_string(k), cell = "GridBase" + std::to_string(k);
        ASSERT_TRUE(recs.count(lock) && recs.count(cell)) << k;
        const Box l = recs.at(lock).box, c = recs.at(cell).box;
        // All four edges are compared for equality, so changing the size of a cell means changing
        // its lock too.
        EXPECT_EQ(l.left, c.left) << k;
        EXPECT_EQ(l.top, c.top) << k;
        EXPECT_EQ(l.right, c.right) << k;
        EXPECT_EQ(l.bottom, c.bottom) << k;
        // A higher number in the drawing order puts the mark on top. Drawn first, it would
        // disappear under the cell.
        EXPECT_GT(recs.at(lock).order, recs.at(cell).order) << k;
    }
}

// Recomputes the places of the gem's picture and of the selection frame from a cell's lower left
// corner, as the page does it, and demands that the two have the same centre for each of the 60
// cells.
TEST(ContentLayouts, TheGemCompositionFrameCentresOnTheTappedGem) {
    // The page puts the frame 4 units left of and below the tapped cell (the engine's y grows
    // upward) and each gem's picture 58 wide 5 units right of and above the cell's corner. A frame
    // as high as the cell plus 8 once sat a gem's height-difference low, cutting across the gem's
    // quality ring.
    const auto list = placedRecords("PointLife_LianMingList.ui");
    // The frame's record is used for its size only, since the page moves the frame to the tapped
    // cell.
    ASSERT_TRUE(list.count("ItemSelect1") && list.count("ListBack"));
    const Box frameSize = list.at("ItemSelect1").box;
    // From the offsets below it follows that both sizes have to be 76: the picture's middle is 5 +
    // 29 = 34 from the cell's corner, and the frame's middle is half its size less 4. The size of
    // the cell has no part in this, so the frame must not be derived from it.
    const int fw = frameSize.right - frameSize.left, fh = frameSize.bottom - frameSize.top;
    const Box back = list.at("ListBack").box;
    for (int n = 1; n <= 60; ++n) {
        const std::string name = "PetHead" + std::to_string(n);
        ASSERT_TRUE(list.count(name)) << name;
        const Box c = list.at(name).box;
        // The picture starts 5 units right of the cell's left edge and 5 above its lower edge and
        // is 58 wide and high. For a cell with its lower left corner at (0, 80) it covers 5 to 63
        // across and 17 to 75 down.
        const Box icon{c.left + 5, c.bottom - 5 - 58, c.left + 5 + 58, c.bottom - 5};
        // The frame is hung on the same corner, 4 units outside it. With a size of 76 it covers -4
        // to 72 across and 8 to 84 down in the example, and its edges add up to 68 and 92 just as
        // the picture's do.
        const Box frame{c.left - 4, c.bottom + 4 - fh, c.left - 4 + fw, c.bottom + 4};
        EXPECT_EQ(frame.left + frame.right, icon.left + icon.right) << name;
        EXPECT_EQ(frame.top + frame.bottom, icon.top + icon.bottom) << name;
        // Inside the list's back, so that the view never cuts it.
        EXPECT_GE(frame.top, back.top) << name;
        // The lower limit matters for the last row, where the frame reaches 4 units below the
        // cell.
        EXPECT_LE(frame.bottom, back.bottom) << name;
    }
}

// Checks the view against the header strip above it and the input box below it, and then the first
// row inside the list, so that a selected gem at the top is visible as a whole.
TEST(ContentLayouts, TheGemCompositionListClearsTheHeaderOfItsBack) {
    // The list view once began on the dark back's header strip (about 16 units high): the first
    // row lay on it and the selection frame around a first-row gem was cut by the view's top.
    const auto page = placedRecords("PointLife_LianMing.ui");
    ASSERT_TRUE(page.count("GemListBack") && page.count("FrameList2") && page.count("InputBox1"));
    const Box back = page.at("GemListBack").box, view = page.at("FrameList2").box;
    // Twenty units are the strip of about 16 and some space. The view is what moves here; the
    // cells move with it, because they are placed inside its list.
    EXPECT_GE(view.top, back.top + 20);
    // The input box begins where the view ends or later, so the list does not run under it.
    EXPECT_LE(view.bottom, page.at("InputBox1").box.top);
    // The page draws the frame 4 units outside the tapped cell; the list's first row keeps it
    // inside the view.
    const auto list = placedRecords("PointLife_LianMingList.ui");
    // The second layout is the content of the view. Its records count from its own origin, so they
    // are compared with its own back and not with the page's view.
    ASSERT_TRUE(list.count("ListBack") && list.count("ItemSelect1"));
    const Box listBack = list.at("ListBack").box;
    // Four cells make up the first row. The rows below have cells above them and need no check
    // against the upper edge.
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "PetHead" + std::to_string(n);
        ASSERT_TRUE(list.count(name)) << name;
        // The frame starts 4 units above the cell, and 4 more are kept free, so a cell must start
        // at least 8 units below the back's top.
        EXPECT_GE(list.at(name).box.top - 4, listBack.top + 4) << name;
    }
}

// Takes the star of the card growth window as the pattern and demands that both grade rows of the
// task page use the same picture in the same size, in order and inside their own box.
TEST(ContentLayouts, TheCompanionTaskGradesShowStars) {
    // The two task grades once showed the world map's flag nine times over; they are the
    // companion's stars, drawn at their own size, and each row keeps inside its task's box.
    UIDataGroup level, page;
    // Two layouts are needed at the same time: `level` supplies the pattern star and `page` the
    // rows to check. The pointers below refer to both groups.
    ASSERT_TRUE(loadLayout("ZOR_BSSJMain.ui", level));
    ASSERT_TRUE(loadLayout("ZOR_LRRW1.ui", page));
    const UIData* star = nullptr;
    for (const UIData& r : level.getRecords())
        if (r.name == "Tittle_star1") star = &r;
    // An empty image would also equal an empty image in the rows, so the pattern has to name a
    // picture.
    ASSERT_TRUE(star && !star->image.empty());
    // Holds the records of the task page by name, as pointers that stay valid while `page` lives.
    std::map<std::string, const UIData*> recs;
    for (const UIData& r : page.getRecords()) recs[r.name] = &r;
    // The second prefix is the first one with a 1 added. The names do not collide because the loop
    // ends at 9: the first row is Tittle_star1 to Tittle_star9 and the second Tittle_star11 to
    // Tittle_star19.
    for (const auto& [prefix, backName] :
         {std::pair{"Tittle_star", "taskBack1"}, {"Tittle_star1", "taskBack2"}}) {
        ASSERT_TRUE(recs.count(backName)) << backName;
        const UIData& back = *recs.at(backName);
        // Starts below any coordinate, so the first star of each row passes the comparison; it is
        // set anew for each row.
        int prevRight = std::numeric_limits<int>::min();
        for (int n = 1; n <= 9; ++n) {
            const std::string name = prefix + std::to_string(n);
            ASSERT_TRUE(recs.count(name)) << name;
            const UIData& r = *recs.at(name);
            // Picture, width and height are compared one by one. Together they mean that the star
            // is drawn unscaled if the pattern is.
            EXPECT_EQ(r.image, star->image) << name;
            EXPECT_EQ(r.width, star->width) << name;
            EXPECT_EQ(r.height, star->height) << name;
            // The row is held inside its box sideways only; the height of the stars in the box is
            // left open.
            EXPECT_GE(r.x, back.x) << name;
            EXPECT_LE(r.x + r.width, back.x + back.width) << name;
            // Strict, so there is at least one unit between two stars: if one ends at 40, the next
            // starts at 41 or later. It also demands that the numbers run from left to right.
            EXPECT_GT(r.x, prevRight) << name;
            prevRight = r.x + r.width;
        }
    }
}

// Compares centres instead of edges, because the cells of a column differ in width. Each column is
// given by its cells from top to bottom; the title has no fixed name and is found by its place.
TEST(ContentLayouts, TheFormationPageTitlesEachColumnOverValuesThatShareItsCentre) {
    // The two number columns once stood bare, the bonus values 22 units right of the next levels.
    UIDataGroup group;
    ASSERT_TRUE(loadLayout("guide_zhengfa.ui", group));
    auto centreOf = [](const std::string& name) {
        // A missing widget gives -1 as its centre. That keeps the lambda usable inside a
        // comparison; the first cell of each column is asserted separately, so the value cannot
        // become the measure unnoticed.
        Box b;
        return findBox("guide_zhengfa.ui", name, b) ? (b.left + b.right) / 2 : -1;
    };
    // The personal lines' level, bonus and cost, then the guild lines' level and next level; each
    // column's cells from the top row down.
    const std::vector<std::vector<const char*>> columns = {{"null13", "null23"},
                                                           {"null14", "null24"},
                                                           {"GridBase1", "GridBase2"},
                                                           {"null11", "null21"},
                                                           {"null12", "null22"}};
    // The bonus of the personal lines and the next level of the guild lines stand under one
    // another, so their two columns must share a centre.
    ASSERT_EQ(centreOf("null14"), centreOf("null12"));
    for (const auto& cells : columns) {
        // The first cell gives the centre for the whole column, and the cells after it and the
        // title are compared with it.
        const int centre = centreOf(cells[0]);
        // The box of the top cell is needed besides the centre, since its upper edge says where
        // the title has to end.
        Box first;
        ASSERT_TRUE(findBox("guide_zhengfa.ui", cells[0], first)) << cells[0];
        for (const char* cell : cells) EXPECT_EQ(centreOf(cell), centre) << cell;
        // One title centred on the column just above its top row.
        int titles = 0;
        // A record counts as the title if it has a real text, is centred on the column and ends no
        // more than 40 units above the top cell. With the cell's top at 100 the title's lower edge
        // must lie between 60 and 100. A text of "@empty" is not counted.
        for (const UIData& r : group.getRecords())
            if (!r.text.empty() && r.text != "@empty" && r.x + r.width / 2 == centre &&
                r.y + r.height <= first.top && r.y + r.height >= first.top - 40)
                ++titles;
        // Exactly one: 0 means that the column stands without a title, and 2 that two texts share
        // the place above it.
        EXPECT_EQ(titles, 1) << cells[0];
    }
}

// For each of the five stages, checks that the mark is the frame picture, that it surrounds the
// stage's picture, and that the name is centred in the picture's height.
TEST(ContentLayouts, TheExpeditionStageMarkFramesItsStageAndTheNameSitsInItsMiddle) {
    // The current-stage mark was once a bar on the top edge of the stage's button, just under
    // the page tabs, and the names stood in the top half of their pictures.
    const auto recs = placedRecords("zor_yuanzhengfight.ui");
    UIDataGroup group;
    ASSERT_TRUE(loadLayout("zor_yuanzhengfight.ui", group));
    // `placedRecords` keeps no image names, so these are collected from a second load of the same
    // layout.
    std::map<std::string, std::string> images;
    for (const UIData& r : group.getRecords()) images[r.name] = r.image;
    for (int n = 1; n <= 5; ++n) {
        const std::string picture = "picture" + std::to_string(n), mark = "smtbxz" + std::to_string(n),
                          name = "name" + std::to_string(n);
        // Asserted before the three boxes are read. It also covers the look-up in `images`, which
        // holds the same names.
        ASSERT_TRUE(recs.count(picture) && recs.count(mark) && recs.count(name)) << n;
        const Box p = recs.at(picture).box, m = recs.at(mark).box, t = recs.at(name).box;
        // The name of the picture is fixed because the mark has to be a hollow frame: it covers
        // the whole stage, and a filled picture would hide it.
        EXPECT_EQ(images.at(mark), "select_frame.png") << mark;
        // The mark may be larger than the picture or equal to it on each side, but not smaller.
        EXPECT_LE(m.left, p.left) << mark;
        EXPECT_LE(m.top, p.top) << mark;
        EXPECT_GE(m.right, p.right) << mark;
        EXPECT_GE(m.bottom, p.bottom) << mark;
        // Twice the centres are compared, so a difference of 1 is half a unit. It is allowed
        // because a name and a picture with one odd and one even height cannot be centred exactly.
        EXPECT_LE(std::abs((t.top + t.bottom) - (p.top + p.bottom)), 1) << name;
    }
}

// Separates the widget that only gives the row its size from those that draw something, and keeps
// the latter below the strip the list cuts off.
TEST(ContentLayouts, TheFirstHuntResultRowDrawsInsideTheListsClippedMargin) {
    // The list places its first row with the row's top at its own top edge and clips 3 pixels
    // inside its box; the row's panel once started at that edge and lost its top border. The
    // row's size comes from "PanelBase21", which draws nothing; all else keeps below the margin.
    UIDataGroup group;
    ASSERT_TRUE(loadLayout("ZOR_Tb_accountlist1.ui", group));
    // Points to "PanelBase21" in `group`. It is used both as the measure and, by its address, to
    // leave this record out of the loop below.
    const UIData* size = nullptr;
    for (const UIData& r : group.getRecords())
        if (r.name == "PanelBase21") size = &r;
    ASSERT_NE(size, nullptr);
    // The record that gives the size lies on the clipped edge itself, so it must not have a
    // picture, or that picture would lose its border.
    EXPECT_TRUE(size->image.empty());
    for (const UIData& r : group.getRecords()) {
        // Compares addresses, not names, so exactly the record found above is skipped.
        if (&r == size) continue;
        // Three units are clipped and one more is kept free. At the bottom and the sides the
        // widgets may go right up to the edge of the row.
        EXPECT_GE(r.y, size->y + 4) << r.name;
        EXPECT_LE(r.y + r.height, size->y + size->height) << r.name;
        EXPECT_GE(r.x, size->x) << r.name;
        EXPECT_LE(r.x + r.width, size->x + size->width) << r.name;
    }
    // The reward cell keeps a margin inside the row's panel, where its count is drawn.
    const auto recs = placedRecords("ZOR_Tb_accountlist1.ui");
    // The second reading of the layout gives access by name; the loop above had no need of it.
    ASSERT_TRUE(recs.count("RowBack") && recs.count("GridBase1"));
    const Box back = recs.at("RowBack").box, cell = recs.at("GridBase1").box;
    // Two units of the panel stay visible above and below the cell, and 8 on its right, where the
    // panel's own border is.
    EXPECT_GE(cell.top, back.top + 2);
    EXPECT_LE(cell.bottom, back.bottom - 2);
    EXPECT_LE(cell.right, back.right - 8);
}

// Checks the box, the tick with the same place, and the caption to the right of them, and then
// that no other widget of the page lies on either.
TEST(ContentLayouts, TheCompanionAutoReturnBoxStandsBesideItsCaption) {
    // The box once stood above its caption, reading as a cell of the equipment column.
    const auto recs = placedRecords("ZOR_Main.ui");
    ASSERT_TRUE(recs.count("dot11") && recs.count("dot21") && recs.count("autoCap"));
    // The three boxes are copied out, which keeps the comparisons below short and independent of
    // the map.
    const Box box = recs.at("dot11").box, tick = recs.at("dot21").box, caption = recs.at("autoCap").box;
    // The tick covers the box exactly, edge by edge, so ticking it changes the picture and not the
    // place.
    EXPECT_EQ(tick.left, box.left);
    EXPECT_EQ(tick.top, box.top);
    EXPECT_EQ(tick.right, box.right);
    EXPECT_EQ(tick.bottom, box.bottom);
    // The caption may begin directly at the box's right edge.
    EXPECT_GE(caption.left, box.right);
    // With the line below: the caption and the box overlap in height, so they are read as one
    // line.
    EXPECT_LT(caption.top, box.bottom);
    EXPECT_GT(caption.bottom, box.top);
    // Nothing else of the page lies between the box and its caption or on either.
    for (const auto& [name, r] : recs) {
        // The three parts of the switch are left out, and so is "back", which lies under the whole
        // page and would meet everything.
        if (name == "dot11" || name == "dot21" || name == "autoCap" || name == "back") continue;
        EXPECT_FALSE(meets(r.box, box)) << name;
        EXPECT_FALSE(meets(r.box, caption)) << name;
    }
}

// The first caption gives the text size, and the captions and the numbers of both columns are
// compared with it, so the captions and their values look alike.
TEST(ContentLayouts, TheCardGrowthStatColumnsShareOneTextSize) {
    // "Next", "Magic attack" and "M. defence" were once written smaller than "Now", "HP" and
    // "Attack" beside them.
    const auto recs = placedRecords("ZOR_BSSJMain.ui");
    const char* column[] = {"NowCaption", "NextCaption", "HpCaption",   "AtkCaption", "MAtkCaption",
                            "DefCaption", "MDefCaption", "CritCaption", "TenCaption", "LR1",
                            "WG1",        "NG1",         "WF1",         "NF1",        "BJ1",
                            "RX1",        "LR2",         "WG2",         "NG2",        "WF2",
                            "NF2",        "BJ2",         "RX2"};
    // Presence of the reference is asserted on its own, since its size is read before the loop
    // starts.
    ASSERT_TRUE(recs.count(column[0]));
    const int scale = recs.at(column[0]).textScale;
    for (const char* name : column) {
        ASSERT_TRUE(recs.count(name)) << name;
        // A plain comparison of the numbers in the records. A long caption must therefore be given
        // a wider box or a shorter text, not a smaller size.
        EXPECT_EQ(recs.at(name).textScale, scale) << name;
    }
}

// Checks that the caption exists with its exact text and stands on the price's line, to the left
// of it.
TEST(ContentLayouts, TheItemTipPriceStandsBesideItsCaption) {
    // The price line writes a bare "50(5 pcs)"; without a caption it read as no price at all.
    UIDataGroup group;
    ASSERT_TRUE(loadLayout("itemtipsd.ui", group));
    const UIData* caption = nullptr;
    const UIData* price = nullptr;
    for (const UIData& r : group.getRecords()) {
        // One pass picks both records. The pointers stay null if a name is missing, and the
        // ASSERTs after the loop catch that.
        if (r.name == "SellMoneyCaption") caption = &r;
        if (r.name == "SellMoney") price = &r;
    }
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(price, nullptr);
    // The text is fixed word for word, colon included, so a change of the wording in the content
    // has to be made here as well.
    EXPECT_EQ(caption->text, "Price:");
    // Equal upper edges put the two on one line; the line below keeps the caption from running
    // into the price.
    EXPECT_EQ(caption->y, price->y);
    EXPECT_LE(caption->x + caption->width, price->x);
}

// The caption must stand on the same line as the summary and end before it starts.
TEST(ContentLayouts, TheQualityUpSummaryLineStandsBesideItsCaption) {
    // The summary repeats the last line of the added list; without a caption the top-quality
    // note read as the same line twice.
    const auto recs = placedRecords("player_equipSH.ui");
    // The caption and the summary are asserted separately, so the message shows which of the two
    // is missing.
    ASSERT_TRUE(recs.count("NextCaption"));
    ASSERT_TRUE(recs.count("null18"));
    const Box caption = recs.at("NextCaption").box, summary = recs.at("null18").box;
    // The upper edges have to be equal, not just close, as the two texts are read as one line.
    EXPECT_EQ(caption.top, summary.top);
    // No gap is asked for between the caption and the summary; the caption's box may end exactly
    // where the summary's begins.
    EXPECT_LE(caption.right, summary.left);
}

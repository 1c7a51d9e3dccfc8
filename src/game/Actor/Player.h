#pragma once
// Every player character in the world: other players are built from the server's look record
// (pk::LookInfoPlayer), and the local hero (CHero) derives from this class. Holds the player's
// equipment, guild, VIP, wing, mount and companion links, the layered look (body, weapon,
// mount, wing, headwear), the rich-text name label with guild line and relation prefix, and
// the master titles shown above the head. Objects are engine nodes made autoreleased by
// node(); the actor registry owns them once added. Main thread only.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/Actor/Charactor.h"
#include "game/Actor/FootPrint.h"
#include "protocol/player_fwd.h"

// One shown title: the columns of its title row that the rows above the head use.
struct MasterTitleData {
    int id = 0;
    int type = 0;
    int sequence = 0;
    int youxian = 0;  // priority, ascending
    int icon = 0;
    int numberIcon = 0;
    int show_down = 0;
};

// Sorts titles by ascending priority.
bool gMasterTitleDataSort(const MasterTitleData& a, const MasterTitleData& b);

// Equipment layers a change message can touch.
enum EquipTypeZOR : int {
    EquipType_Weapon = 0,
    EquipType_Coat = 2,
};

#define PLAYER_PROPERTY(type, name, init) \
protected:                                \
    type m_##name = init;                 \
                                          \
public:                                   \
    virtual type get##name() const {      \
        return m_##name;                  \
    }                                     \
    virtual void set##name(type value) {  \
        m_##name = value;                 \
    }

class CPlayer;

// What the player class asks of the convoy, which sits above it. An empty entry creates no
// carriage. It stays a hook: the carriage actor is the convoy's own class, made and registered
// at once for this player, before the look record goes on.
struct PlayerConvoyHooks {
    // Builds and registers the carriage that follows the player, under the id given.
    std::function<void(CPlayer* owner, long long carriageId)>
        createCarriage;  // owner: src/gameui/ConvoySystem
};

namespace playerconvoy {
void setHooks(const PlayerConvoyHooks& hooks);
const PlayerConvoyHooks& hooks();
}  // namespace playerconvoy

class CPlayer : public Charactor {
public:
    CPlayer* asPlayer() override { return this; }
    // Longest name label text; longer compositions are cut at a character boundary.
    static constexpr size_t kMaxNameText = 511;
    // Longest player-supplied name kept (actor names, guild names).
    static constexpr size_t kMaxPlayerName = 127;
    static constexpr int kDefaultSpeed = 147;
    static constexpr int kBathMapId = 600;
    static constexpr float kUpperTitleHeight = 265.f;
    static constexpr float kLowerTitleHeight = 210.f;
    // The upper row stands this far above the lower one once the name label is placed.
    static constexpr float kUpperTitleGap = 55.f;

    CPlayer();
    ~CPlayer() override;
    static CPlayer* node();

    PLAYER_PROPERTY(int, EquipWeaponID, 0)
    PLAYER_PROPERTY(int, EquipCoatID, 0)
    PLAYER_PROPERTY(int, IconID, 0)
    PLAYER_PROPERTY(int, pkFlags, 0)
    PLAYER_PROPERTY(long long, GuildID, 0)
    PLAYER_PROPERTY(std::string, guildName, std::string())
    PLAYER_PROPERTY(signed char, guildRank, 0)
    PLAYER_PROPERTY(signed char, VIPLevel, 0)
    PLAYER_PROPERTY(signed char, MasterTitle, 0)
    PLAYER_PROPERTY(signed char, FightPetModelId, 0)
    PLAYER_PROPERTY(bool, IsHaveKey, false)
    PLAYER_PROPERTY(int, BlueLevel, 0)
    PLAYER_PROPERTY(int, WingModID, -1)
    PLAYER_PROPERTY(int, ShenQiLevel, 0)
    PLAYER_PROPERTY(int, ServerID, 0)
    PLAYER_PROPERTY(int, HeadModID, 0)

public:
    virtual bool InPkProcted();
    virtual void setNameColor(int style);
    virtual void setNameColor(int r, int g, int b);
    // Mounted and walking, on a mount that leaves prints (row missing, or model 10 or 11).
    virtual bool isShowFootPrint();
    virtual void ChangeEquipment(EquipTypeZOR type, int itemId);
    // The magic weapon's level: the actor shows nothing of it.
    void update_magic_weapon(int) {}

    bool canMove() override;
    bool canAttack() override;
    bool canTeleport() override;
    void update(float dt) override;
    void draw() override;
    float getWingScale() const override { return m_playerWingScale; }
    void setWingScale(float scale) override { m_playerWingScale = scale; }
    int getType() override { return ActorClass_Player; }
    void SetShowName(const std::string& text) override;
    // The blue-diamond icon beside the name is not drawn in this client.
    void SetLanZhuanIcon(bool) {}
    std::string GetPkProctedAppendName() override;
    void setperlife(float fraction, int number) override;
    bool ChangeBuffBecauseBuff() override;
    void onStateEnter(int state, int param) override;
    float getStateAnimTime(CharactorState state, int param) override;
    // Only monsters are enemies by kind.
    bool IsEnemy() const { return getActorType() == ACTORTYPE_MONSTER; }

    // ---- look record ----
    void onLookInfoPlayer(const pk::LookInfoPlayer& record);
    void setPlayerAnimInfo(const pk::LookInfoPlayer& record);
    void setPlayerAnimInfo(int weddingLook, int coatItemId, int weaponItemId);
    // The look word's fields.
    static int lookFaction(int word) { return word & 1; }
    static int lookSex(int word) { return (word >> 1) & 1; }
    static int lookCamp(int word) { return (word >> 2) & 3; }
    static bool lookFlag8(int word) { return (word >> 8) & 1; }
    static bool lookMounted(int word) { return ((word >> 9) & 0x1F) != 0; }
    static int lookConvoyQuality(int word) { return (word >> 14) & 7; }
    static int lookPkFlag(int word) { return (word >> 17) & 1; }
    static int lookMinEquipLevel(int word) { return (word >> 18) & 0x1F; }
    static int lookSitState(int word) { return (word >> 23) & 3; }
    static bool lookKeyCarrier(int word) { return (word >> 25) & 1; }
    static int lookBlueDiamond(int word) { return (word >> 26) & 3; }

    // ---- mount, companion, carriage ----
    void ChangeMount(int mountModelLevel, int ridingModel);
    // Stores the level and, with its row, loads the mount layer again.
    void setMountModLevel(int level);
    int GetMountModLevel() const { return m_mountModLevel; }
    void setInMount(bool on);
    // The state's animation: riding, on foot, seated, fighting.
    void playStateAnimation(int state, int param);
    int riderPose() const;
    bool IsInMount() const { return m_inMount; }
    int getMountHeight() const { return m_mountHeight; }
    void setPetID(long long id);
    long long getPetID() const { return m_petId; }
    void setParnterID(long long id) { m_partnerId = id; }
    long long getParnterID() const { return m_partnerId; }
    void setConvoyQuality(int quality) { m_convoyQuality = quality; }
    int getConvoyQuality() const { return m_convoyQuality; }
    // A non-zero id also builds the carriage at the player's position.
    void setConvoyActorID(long long id);
    // Forgets the carriage when it is this one.
    void realseConvoyActorID(long long id) {
        if (m_convoyActorId == id) m_convoyActorId = 0;
    }
    // Deletes the player's carriage from the registry and forgets it.
    void realseConvoyActorID();
    long long getConvoyActorID() const { return m_convoyActorId; }
    // Carriage ids come from the registry's client range, clear of every server id.
    static long long nextConvoyActorID();
    void addMaxWing(bool on);
    bool getLookFlag() const { return m_lookFlag8; }

    // Under memory pressure: the body, weapon and mount show the cache's lighter stand-ins,
    // grayed, while their own textures wait to be loaded again.
    void swapSpritesForMemory();

    // ---- equipment effects ----
    void setMinEquipLevel(int level);
    int getMinEquipLevel() const { return m_minEquipLevel; }
    void ShowEquipAnim(bool show);

    // ---- name label ----
    void updateName() { setNameColor(m_nameStyle); }
    // Gives `style` to every other player in the registry who is not in the hero's team.
    static void drawPkKillOtherName(int style);
    int getNameStyle() const { return m_nameStyle; }
    void updateMeleeScore(bool inMelee, int score) override;
    bool playerLook(PlayerAnimLook* out) const override;
    bool inMelee() const { return m_inMelee; }
    int meleeScore() const { return m_meleeScore; }
    void showFactionName(bool on);
    bool getShowFactionName() const { return m_showFactionName; }
    const char* GetGuildName() const { return m_guildName.c_str(); }
    // The VIP badge on the name label (child tag 1009), for a VIP level above 0 (for the hero
    // only while its VIP period runs).
    void updateVIPIcon();
    static constexpr int kTagVIPIcon = 1009;
    // The composed label text of setNameColor(style), without setting it.
    std::string composeName(int style) const;
    void composeNameInto(int style, std::string& name) const;
    // The registry's two-line label for a player still under its plain name: the name over
    // the guild line, both in `style`.
    void showGuildName(int style);

    // ---- titles ----
    void SetMasterTitle(const std::vector<int>& ids);
    bool isHaveTitle(int id) const;
    void GetMasterTitleList(std::vector<int>* out) const;
    void ClearMasterTitleSFX();
    void UpdateMasterTiTle(float dt);
    void UpdateFirstRandom();
    void UpdateSecondRandom();
    void SetIsVisibleTitle(bool visible);
    // Places the four title effects above the name label (each frame, once the body is loaded).
    void UpdateTitlePosition();
    bool isTitleVisible() const { return m_titlesVisible; }
    const std::vector<MasterTitleData>& upperTitles() const { return m_upperTitles; }
    const std::vector<MasterTitleData>& lowerTitles() const { return m_lowerTitles; }
    // The entries the two rows show now (-1: the row shows nothing).
    int upperTitleIndex() const { return m_upperIndex; }
    int lowerTitleIndex() const { return m_lowerIndex; }
    void updateTheTitleOfMaster();
    void updateTheEnemySign();
    void DeleteEnemyEffect();
    void showKeySFX(bool on);
    // The four title effects: upper main, lower main, upper number, lower number.
    ISFX* titleEffect(int n) const { return m_titleFx[n]; }

protected:
    // The player's guild line and the hero's relation to it (the hero class answers).
    virtual bool isHeroPlayer() const { return false; }
    // The hero's VIP period has ended.
    virtual bool vipExpired() const { return false; }

private:
    void applyWing(int wingId, int wingLevel, int wingGemLevel);
    ISFX* headEffect(int anim, float height);
    void playTitle(int row, const MasterTitleData& t);
    // The titles show when shown at all and, like the captions, with the body.
    bool titlesShown() const { return m_titlesVisible && !bodyLoading(); }
    // Height of the head marks above the name label.
    float markHeight() const;

    float m_playerWingScale = 1.f;
    bool m_lookFlag8 = false;
    int m_minEquipLevel = 0;
    bool m_inMount = false;
    int m_mountModLevel = 0;
    int m_mountHeight = 0;
    long long m_petId = 0;
    long long m_partnerId = 0;
    long long m_convoyActorId = 0;
    int m_convoyQuality = 0;
    bool m_showFactionName = true;
    // The label as last set, before the faction line was cut: showing the faction again
    // restores it.
    std::string m_fullShowName;
    int m_meleeScore = 0;
    bool m_inMelee = false;
    int m_nameStyle = 0;
    // While a look is taken in: the shown name is the one composed for m_nameStyle, and
    // nothing the composing reads has changed since (cleared by any other naming).
    bool m_nameComposedInLook = false;
    bool m_takingLook = false;
    // The title ids as the server sent them: most players wear a few, kept in the player;
    // a longer list goes to a block of its own.
    static constexpr size_t kKeptTitles = 4;
    std::span<const int> titleIds() const;
    int m_titleKept[kKeptTitles] = {0, 0, 0, 0};
    size_t m_titleCount = 0;
    std::vector<int> m_titleMore;
    std::vector<MasterTitleData> m_upperTitles;
    std::vector<MasterTitleData> m_lowerTitles;
    int m_upperIndex = -1;
    int m_lowerIndex = -1;
    float m_upperTimer = 0.f;
    float m_lowerTimer = 0.f;
    bool m_titlesVisible = true;
    ISFX* m_titleFx[4] = {nullptr, nullptr, nullptr, nullptr};
    ISFX* m_enemyFx = nullptr;
    ISFX* m_keyFx = nullptr;
    ISFX* m_masterFx = nullptr;
    bool m_equipAnimShown = true;
    int m_equipLevelShown = -1;
    FootPrint m_footPrint{this};
    // The camp's weapon and skill effect sprites, kept loaded while the player lives.
    ASprite* m_campSfx[2] = {nullptr, nullptr};
    void releaseCampSfx();
    // Body and weapon of a look (steps shared by both look builders); true for a wedding look,
    // after which nothing else changes.
    bool setBodyAndWeapon(int weddingLook, int coatItemId, int weaponItemId);
    // The mount layer of a mount row: the speed buffs ride sprite 10.
    void loadMountLayer(const struct MountData& row, bool force);
};

// Makes a player from a look record and registers it: the look-info list's maker.
Actor* makePlayerFromLook(const pk::LookInfoPlayer& record);

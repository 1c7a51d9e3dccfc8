#pragma once
// The Kakao friend data of the Korean edition: one entry per Kakao user (the player, talk
// friends, friends who play), by key and in arrival order, each with the local file its
// profile image is downloaded into, and the player's own profile. Rebuilt whole by every
// friend-list callback (CPlatformInterface::getFriendsListCallBack). Main thread only.

#include <map>
#include <string>
#include <vector>

struct KakaoBaseData {
    std::string m_key;  // key in the map (user id, or the hashed talk id of talk friends)
    std::string m_imageUrl;
    std::string m_nickName;
    std::string m_userId;
    int m_isGameUser = 0;  // 1 for the player and friends who play
    bool m_messageBlocked = false;
    std::string m_iconName;  // "Icon/PlayerIcon/Love<n>"
    bool m_supportedDevice = false;
    std::string m_iconPath;  // local file of the profile image
};

struct KakaoBaseHeroData {
    std::string m_userId;
    std::string m_imageUrl;
    std::string m_nickName;
    int m_messageBlocked = 0;
};

class CKakaoBaseInfo {
public:
    static CKakaoBaseInfo* instance();

    // Gives the entry its icon name and file, stores it by key and appends it to the list.
    void AddData(KakaoBaseData data);
    // Replaces the map entry of its key and the first list entry with its user id.
    void UpdateData(const KakaoBaseData& data);
    void UpdateHeroData(const KakaoBaseHeroData& data) { m_heroData = data; }
    void RemoveData(const std::string& key) { m_kakaoMap.erase(key); }
    // Empties the map and the list and restarts the icon numbers; the player's profile stays.
    void UnInit();

    std::map<std::string, KakaoBaseData>& GetKakaoBaseList() { return m_kakaoMap; }
    std::vector<KakaoBaseData>& GetKakaoBaseVector() { return m_kakaoList; }
    const KakaoBaseHeroData& GetKakaoBaseHeroData() const { return m_heroData; }
    // The icon name of the entry keyed by the id; "" when there is none.
    std::string GetIconNameByKakaoId(const std::string& id) const;
    // The first entry, in key order, with that user id; null when none.
    KakaoBaseData* FindKaKaoInfoById(const std::string& userId);
    // Three sample entries for trying the panels without the SDK.
    void CeShiData();

    int getIconCount() const { return m_iconCount; }

private:
    CKakaoBaseInfo() = default;
    std::map<std::string, KakaoBaseData> m_kakaoMap;
    std::vector<KakaoBaseData> m_kakaoList;
    KakaoBaseHeroData m_heroData;
    int m_iconCount = 0;
};

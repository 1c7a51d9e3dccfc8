/*
 * Keeps the Kakao friend entries twice, in a map by key and in a list in arrival order, and
 * numbers their icon files. AddData writes to both containers and advances the number; UnInit
 * empties both and restarts it at 0. A repeated key replaces the map entry but adds another list
 * entry, so the two sizes can differ.
 */
#include "PlatformInterface/KakaoBaseInfo.h"

#include <cstdio>

#include "common/base/Log.h"
#include "update/updateGlobal.h"

namespace {

// Address of the sample image of CeShiData.
constexpr const char* kSampleImageUrl = "http://127.0.0.1/kakao/sample_profile.png";

// The resource directory on external storage, ending with a slash.
std::string resourceDirectory() {
    std::string dir = updateGlobal::getInstance()->dataDirectory();
    // An empty directory stays empty instead of becoming "/", so the icon path is then relative
    // and not rooted at "/".
    return dir.empty() ? dir : dir + "/";
}

}  // namespace

CKakaoBaseInfo* CKakaoBaseInfo::instance() {
    static CKakaoBaseInfo s_instance;
    return &s_instance;
}

void CKakaoBaseInfo::AddData(KakaoBaseData data) {
    Log::GetInstance()->debug_out("=====CKaKaoBaseInfo AddData=%s", data.m_key.c_str());
    const std::string dir = resourceDirectory() + "Release_Res/Icon/kor/PlayerIcon";
    // Name and file share one number, so it advances only after both are built: the first entry
    // after UnInit gets "Icon/PlayerIcon/Love0" and a file ending in "/Love0", the next one Love1.
    data.m_iconName = "Icon/PlayerIcon/Love" + std::to_string(m_iconCount);
    data.m_iconPath = dir + "/Love" + std::to_string(m_iconCount);
    m_kakaoMap[data.m_key] = data;
    m_kakaoList.push_back(data);
    ++m_iconCount;
}

void CKakaoBaseInfo::UpdateData(const KakaoBaseData& data) {
    // The data is stored as given, icon name and path included, so the caller must carry these
    // over. An unknown key is inserted here, while an unknown user id leaves the list as it was.
    m_kakaoMap[data.m_key] = data;
    for (KakaoBaseData& d : m_kakaoList) {
        if (d.m_userId == data.m_userId) {
            d = data;
            break;
        }
    }
}

void CKakaoBaseInfo::UnInit() {
    m_iconCount = 0;
    m_kakaoMap.clear();
    m_kakaoList.clear();
}

std::string CKakaoBaseInfo::GetIconNameByKakaoId(const std::string& id) const {
    auto it = m_kakaoMap.find(id);
    return it == m_kakaoMap.end() ? std::string() : it->second.m_iconName;
}

KakaoBaseData* CKakaoBaseInfo::FindKaKaoInfoById(const std::string& userId) {
    for (auto& [key, d] : m_kakaoMap) {
        // Points into the map, so it stays valid until that entry is erased or the map is cleared.
        if (d.m_userId == userId) return &d;
    }
    return nullptr;
}

void CKakaoBaseInfo::CeShiData() {
    for (int i = 0; i < 3; ++i) {
        KakaoBaseData d;
        d.m_key = d.m_userId = std::to_string(i + 1);
        d.m_nickName = "name" + std::to_string(i);
        d.m_imageUrl = kSampleImageUrl;
        d.m_isGameUser = 1;
        d.m_messageBlocked = false;
        d.m_supportedDevice = true;
        // Stored directly and not through AddData, so the samples have no icon name or path and
        // leave the icon count alone.
        m_kakaoMap[d.m_key] = d;
        m_kakaoList.push_back(d);
    }
}

/*
 * Loads image packs, each a texture or a run of numbered pages with an optional ".bui" frame
 * table, and hands out their frames by id or by name. A load request is turned into a stem and a
 * key; a pack already in the map is returned, and reloaded if its textures were dropped, otherwise
 * a new one is read and registers its frames. The packs own the frames, while the centre's two
 * lookup maps hold plain pointers, so a frame must be unregistered before it is deleted. Unloading
 * drops textures but keeps the frames, so handles and ids stay valid until the pack is deleted.
 */
#include "BaseModule/ImageCenter/ImageCenter.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "common/base/Language.h"
#include "common/base/Log.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

// True from the end of UnInitialize until the next Initialize, so code that outlives the centre
// can tell that its frames are gone.
bool g_RealseImageCenter = false;

namespace {

int s_batchCounter = 0;

// Longest frame or image name a table may hold (before its terminating zero).
constexpr size_t kMaxBuiName = 511;

// Cuts at the first dot so that double extensions go whole: "a/b.pvr.ccz" becomes "a/b". A dot in
// a folder name would cut there too.
std::string cutAtFirstDot(const std::string& s) {
    size_t dot = s.find('.');
    return dot == std::string::npos ? s : s.substr(0, dot);
}

std::string afterLastSlash(const std::string& s) {
    size_t slash = s.rfind('/');
    return slash == std::string::npos ? s : s.substr(slash + 1);
}

bool isLanguageFolderRoot(const std::string& path) {
    size_t slash = path.find('/');
    if (slash == std::string::npos) return false;
    std::string first = path.substr(0, slash);
    return first == "Origin" || first == "ImageCenter" || first == "Icon";
}

// A null path becomes an empty one, which _LoadResource then refuses.
std::string chooseVariant(const char* path) {
    std::string p = path ? path : "";
    return isLanguageFolderRoot(p) ? MakeLocalResourcePath(p) : p;
}

// Bounds-checked little-endian reader over the table bytes.
class BuiReader {
public:
    // The bytes are not copied, so the buffer must outlive the reader. Errors stick: after one
    // failed read every later one gives 0 or an empty name, and callers can check ok() once after
    // a group of reads.
    BuiReader(const unsigned char* d, size_t n) : m_d(d), m_n(n) {}
    bool ok() const { return m_ok; }
    uint32_t u32() {
        if (!need(4)) return 0;
        uint32_t v = static_cast<uint32_t>(m_d[m_p]) | static_cast<uint32_t>(m_d[m_p + 1]) << 8 |
                     static_cast<uint32_t>(m_d[m_p + 2]) << 16 | static_cast<uint32_t>(m_d[m_p + 3]) << 24;
        m_p += 4;
        return v;
    }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    int16_t i16() {
        if (!need(2)) return 0;
        uint16_t v = static_cast<uint16_t>(m_d[m_p] | m_d[m_p + 1] << 8);
        m_p += 2;
        return static_cast<int16_t>(v);
    }
    void skip(size_t n) {
        if (need(n)) m_p += n;
    }
    // A zero-terminated name inside a field of `len` bytes; longer than 511 is refused.
    std::string name(size_t len) {
        // The length comes from the file, so it is checked before the bytes are touched. The whole
        // field is consumed even when the name ends early, which keeps the next read aligned.
        if (!need(len)) return {};
        const char* s = reinterpret_cast<const char*>(m_d + m_p);
        size_t n = strnlen(s, len);
        m_p += len;
        if (n > kMaxBuiName) {
            m_ok = false;
            return {};
        }
        return std::string(s, n);
    }
    size_t left() const { return m_n - m_p; }

private:
    // Comparing with the bytes left, instead of adding n to the position, cannot overflow on a
    // huge length; the position never passes the end.
    bool need(size_t n) {
        if (!m_ok || n > m_n - m_p) m_ok = false;
        return m_ok;
    }
    const unsigned char* m_d;
    size_t m_n;
    size_t m_p = 0;
    bool m_ok = true;
};

int contentWidth(const eng::Texture2D* t) {
    return t ? static_cast<int>(t->getContentSizeInPixels().width) : 0;
}
int contentHeight(const eng::Texture2D* t) {
    return t ? static_cast<int>(t->getContentSizeInPixels().height) : 0;
}

}  // namespace

// Cuts the extension before the folders, the lookup form below does the reverse. They agree unless
// a folder has a dot: "a.b/c.png" gives "a" here and "c" there.
std::string RenderBatchKey(const std::string& name) {
    return afterLastSlash(cutAtFirstDot(name));
}
std::string RenderBatchLookupKey(const std::string& name) {
    return cutAtFirstDot(afterLastSlash(name));
}

// Refuses an empty path, a leading slash and any component that is exactly "..". "a/../b" is
// refused, while "a..b/c" passes because the dots are only part of a name.
bool IsSafeResourcePath(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// Puts the language word in as a folder after the first component: with the word "en",
// "Icon/a.wen" becomes "Icon/en/a.wen". Without a word or a slash the path comes back unchanged.
std::string MakeLocalResourcePath(const std::string& path) {
    std::string word = GetLanguageTypeString(GetCurrentLanguage());
    size_t slash = path.find('/');
    if (word.empty() || slash == std::string::npos) return path;
    return path.substr(0, slash) + "/" + word + path.substr(slash);
}

// Puts the language word into the file name, before the last dot: with "en", "UI/a.wen" becomes
// "UI/a_en.wen".
std::string MakeLocalResourcePath2(const std::string& path) {
    std::string word = GetLanguageTypeString(GetCurrentLanguage());
    size_t dot = path.rfind('.');
    if (word.empty() || dot == std::string::npos) return path;
    return path.substr(0, dot) + "_" + word + path.substr(dot);
}

// ---- RenderBatchData ----

RenderBatchData::RenderBatchData(const RenderBatchData& other) {
    *this = other;
}

// The new texture is retained before the old one is released, so when both frames share one
// texture its count cannot reach zero in between. The copy takes the same id and name but is not
// registered with the centre.
RenderBatchData& RenderBatchData::operator=(const RenderBatchData& other) {
    if (this == &other) return *this;
    eng::Texture2D* old = mTexture;
    mTexture = other.mTexture;
    if (mTexture) mTexture->retain();
    if (old) old->release();
    mName = other.mName;
    mBatchID = other.mBatchID;
    mX = other.mX;
    mY = other.mY;
    mOffsetX = other.mOffsetX;
    mOffsetY = other.mOffsetY;
    mWidth = other.mWidth;
    mHeight = other.mHeight;
    mFullWidth = other.mFullWidth;
    mFullHeight = other.mFullHeight;
    mResource = other.mResource;
    mAutoRelease = other.mAutoRelease;
    return *this;
}

RenderBatchData::~RenderBatchData() {
    releaseTexture();
}

// Takes over a reference the caller already holds, so the caller must not release it. If the frame
// already has this texture, the extra reference is given back; null just drops the old texture.
void RenderBatchData::adoptTexture(eng::Texture2D* texture) {
    if (mTexture && mTexture != texture)
        mTexture->release();
    else if (mTexture == texture && texture)
        texture->release();  // one reference is enough
    mTexture = texture;
}

// For a caller that keeps its own reference. When the frame already holds the texture, the retain
// here is undone in adoptTexture and the count ends unchanged.
void RenderBatchData::shareTexture(eng::Texture2D* texture) {
    if (texture) texture->retain();
    adoptTexture(texture);
}

void RenderBatchData::releaseTexture() {
    if (mTexture) mTexture->release();
    mTexture = nullptr;
}

// ---- ImageResource ----

ImageResource::ImageResource(ImageCenter* center) : mImageCenter(center) {}

// Each frame leaves the centre's maps before it is deleted, or a lookup could return a dangling
// pointer.
ImageResource::~ImageResource() {
    for (RenderBatchData* frame : mRenderBatchMap) {
        if (mImageCenter) mImageCenter->RemoveRenderBatch(frame);
        delete frame;
    }
    mRenderBatchMap.clear();
    releasePages();
}

void ImageResource::releasePages() {
    for (eng::Texture2D* page : mTextureContainer)
        if (page) page->release();
    mTextureContainer.clear();
}

// On success either `single` holds one reference the caller must hand on, or it is null and the
// pages sit in mTextureContainer. For stem "ui/a" and type Wen it tries "ui/a.wen", then
// "ui/a_0.wen", "ui/a_1.wen" and so on, stopping at the first gap.
bool ImageResource::loadTextures(const std::string& stem, ResourceType type, eng::Texture2D*& single) {
    const char* ext = type == ResourceType_Wen ? ".wen" : ".pvr.ccz";
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    // A pack has one texture or a run of pages: each name is only a place to look.
    single = cache->addImageIfExists(stem + ext);
    if (single) return true;
    char name[1024];
    for (int page = 0;; ++page) {
        std::snprintf(name, sizeof name, "%s_%d%s", stem.c_str(), page, ext);
        eng::Texture2D* tex = cache->addImageIfExists(name);
        if (!tex) break;
        mTextureContainer.push_back(tex);
    }
    if (mTextureContainer.empty())
        eng::logErrorOnce(stem + ext, "ImageCenter: missing texture %s%s (nor pages %s_0%s...)", stem.c_str(),
                          ext, stem.c_str(), ext);
    return !mTextureContainer.empty();
}

// Runs only once per pack; later loads go through ReLoad. LoadBui may already have registered
// frames when the textures turn out to be absent, so after false the caller must delete the pack,
// whose destructor unregisters them.
bool ImageResource::Load(const char* stem, ResourceType type) {
    if (mResourceState != ResourceState_None || !stem) return false;
    const std::string s = stem;
    const bool hasTable = LoadBui((s + ".bui").c_str());
    eng::Texture2D* tex = nullptr;
    if (!loadTextures(s, type, tex)) return false;
    if (hasTable) {
        bindFrames(tex);
    } else {
        // Without a table the whole picture becomes one frame. If only pages were found, `tex` is
        // null and the frame has size 0 and no texture.
        auto* frame = new RenderBatchData();
        frame->mBatchID = ImageCenter::GenerateNewBatchID();
        frame->mWidth = frame->mFullWidth = static_cast<int16_t>(contentWidth(tex));
        frame->mHeight = frame->mFullHeight = static_cast<int16_t>(contentHeight(tex));
        frame->adoptTexture(tex);
        const char* ext = type == ResourceType_Wen ? ".wen" : ".pvr.ccz";
        frame->mName = RenderBatchLookupKey(s + ext);
        frame->mAutoRelease = 1;
        if (mImageCenter) mImageCenter->AddRenderBatch(frame);
        mRenderBatchMap.push_back(frame);
    }
    mResourceState = ResourceState_Loaded;
    return true;
}

void ImageResource::bindFrames(eng::Texture2D* single) {
    bool first = true;
    for (RenderBatchData* frame : mRenderBatchMap) {
        if (single) {
            // The load's reference goes to the first frame; the others take their own.
            if (first)
                frame->adoptTexture(single);
            else
                frame->shareTexture(single);
            first = false;
        } else {
            // A paged pack leaves its frames without a texture of their own and links them to the
            // pack that holds the pages. The link is set again here because UnLoad clears it.
            frame->mResource = this;
            frame->releaseTexture();
        }
    }
    // No frame took over the load's reference, so it is given back here.
    if (single && first) single->release();
}

// Reads a length-prefixed name, four integers and then the frame records. It returns false both
// for an absent table and for a bad one, and Load then treats the picture as a single frame.
bool ImageResource::LoadBui(const char* fileName) {
    std::vector<unsigned char> bytes;
    if (!fileName || !eng::FileUtils::getInstance()->getFileBytes(fileName, bytes) || bytes.empty())
        return false;
    BuiReader in(bytes.data(), bytes.size());
    in.name(in.u32());  // the pack's image name: not used
    const int32_t a = in.i32();
    const int32_t b = in.i32();
    const int32_t square = in.i32();
    const int32_t frames = in.i32();
    if (!in.ok()) {
        Log::GetInstance()->error_out("ImageResource::LoadBui(%s): truncated header", fileName);
        return false;
    }
    if (frames <= 0) {
        Log::GetInstance()->error_out("ImageResource::LoadBui(%s): frameSize > 0 failed", fileName);
        return false;
    }
    // Each record takes at least 24 bytes: a larger count cannot be in the file.
    if (static_cast<size_t>(frames) > in.left() / 24) {
        Log::GetInstance()->error_out("ImageResource::LoadBui(%s): %d frames do not fit", fileName, frames);
        return false;
    }
    // Frames collect here first and are registered only after the whole table has been read, so a
    // broken one uses up no ids and leaves nothing in the maps.
    std::vector<RenderBatchData*> read;
    read.reserve(static_cast<size_t>(frames));
    for (int32_t i = 0; i < frames && in.ok(); ++i) {
        auto* frame = new RenderBatchData();
        frame->mName = RenderBatchKey(in.name(in.u32()));
        frame->mX = in.i16();
        frame->mY = in.i16();
        // These 4 bytes are not used but must be passed over, or all later fields of the record
        // would shift.
        in.skip(4);
        frame->mOffsetX = in.i16();
        frame->mOffsetY = in.i16();
        frame->mWidth = in.i16();
        frame->mHeight = in.i16();
        frame->mFullWidth = in.i16();
        frame->mFullHeight = in.i16();
        read.push_back(frame);
    }
    if (!in.ok()) {
        // A broken table is dropped whole rather than half registered.
        Log::GetInstance()->error_out("ImageResource::LoadBui(%s): broken frame record", fileName);
        for (RenderBatchData* frame : read) delete frame;
        return false;
    }
    mHeaderA = a;
    mHeaderB = b;
    mSquareSize = square;
    for (RenderBatchData* frame : read) {
        frame->mResource = this;
        frame->mBatchID = ImageCenter::GenerateNewBatchID();
        mRenderBatchMap.push_back(frame);
        if (mImageCenter) mImageCenter->AddRenderBatch(frame);
    }
    return true;
}

// Drops the textures but keeps the frames with their ids and names registered, so pointers held
// elsewhere stay valid and ReLoad can fill the same frames again.
bool ImageResource::UnLoad() {
    for (RenderBatchData* frame : mRenderBatchMap) {
        frame->mResource = nullptr;
        frame->releaseTexture();
    }
    releasePages();
    mResourceState = ResourceState_Unloaded;
    return true;
}

// The table is not read again; new textures go to the existing frames. True does not mean the
// textures came back: if none is found the state stays Unloaded, and the next _LoadResource of the
// pack tries again.
bool ImageResource::ReLoad(const char* stem, ResourceType type) {
    if (mResourceState != ResourceState_Unloaded || !stem) return false;
    eng::Texture2D* tex = nullptr;
    if (!loadTextures(stem, type, tex)) return true;
    bindFrames(tex);
    mResourceState = ResourceState_Loaded;
    return true;
}

// ---- ImageCenter ----

ImageCenter::ImageCenter() {
    Initialize();
}

ImageCenter::~ImageCenter() {
    UnInitialize();
}

void ImageCenter::Initialize() {
    g_RealseImageCenter = false;
}

void ImageCenter::UnInitialize() {
    // Each pack unregisters its frames as it goes; take the map first so that nothing
    // sees a half-deleted pack.
    std::map<std::string, ImageResource*> packs;
    packs.swap(mResourceMap);
    // The destructors call back into RemoveRenderBatch, so the two frame maps must still be usable
    // here and are cleared only afterwards.
    for (auto& [key, pack] : packs) delete pack;
    mRenderBatchByID.clear();
    mRenderBatchByName.clear();
    ++sChangeCount;
    g_RealseImageCenter = true;
}

// The temporary string lives until the full call ends, so passing its c_str() on is valid.
ImageResource* ImageCenter::LoadResource(const char* path) {
    return _LoadResource(chooseVariant(path).c_str(), ERenderData_Pack);
}

void ImageCenter::UnLoadResource(const char* path) {
    _UnLoadResource(chooseVariant(path).c_str());
}

// Adds the language folder whatever the first component is, while LoadResource does so only for
// "Origin", "ImageCenter" and "Icon".
ImageResource* ImageCenter::LoadLocalResource(const char* path) {
    if (!path) return nullptr;
    return _LoadResource(MakeLocalResourcePath(path).c_str(), ERenderData_Pack);
}

void ImageCenter::UnLocalLoadResource(const char* path) {
    if (path) _UnLoadResource(MakeLocalResourcePath(path).c_str());
}

ImageResource* ImageCenter::LoadLocalResource2(const char* path) {
    if (!path) return nullptr;
    return _LoadResource(MakeLocalResourcePath2(path).c_str(), ERenderData_Pack);
}

// The language word is part of the key here ("a_en"), so the language must be the same as at the
// load for the pack to be found.
void ImageCenter::UnLocalLoadResource2(const char* path) {
    if (path) _UnLoadResource(MakeLocalResourcePath2(path).c_str());
}

// Packs are keyed by bare file name: "x/a.wen" and "y/a.wen" both give "a", and the second request
// returns the first pack. An icon is also searched, and then stored, under its stem with folders,
// so "Icon/item/5.wen" is kept as "Icon/item/5". A path without ".wen" is loaded as ".pvr.ccz".
ImageResource* ImageCenter::_LoadResource(const char* path, ERENDERDATA_TYPE kind) {
    if (!path) return nullptr;
    const std::string p = path;
    if (!IsSafeResourcePath(p)) {
        Log::GetInstance()->error_out("ImageCenter: refused path %s", path);
        return nullptr;
    }
    const ResourceType type = p.find(".wen") != std::string::npos ? ResourceType_Wen : ResourceType_PvrCcz;
    const std::string stem = cutAtFirstDot(p);
    const std::string key = afterLastSlash(stem);
    auto it = mResourceMap.find(key);
    if (it == mResourceMap.end() && kind == ERenderData_Icon) it = mResourceMap.find(stem);
    if (it != mResourceMap.end()) {
        // The pack is returned even if the reload finds no texture, so a non-null result does not
        // promise one.
        if (it->second->GetResourceState() == ResourceState_Unloaded) it->second->ReLoad(stem.c_str(), type);
        return it->second;
    }
    auto* pack = new ImageResource(this);
    if (!pack->Load(stem.c_str(), type)) {
        delete pack;
        return nullptr;
    }
    mResourceMap[kind == ERenderData_Icon ? stem : key] = pack;
    return pack;
}

// The pack stays in the map in the Unloaded state, which is what lets a later _LoadResource revive
// it instead of building a new one.
void ImageCenter::_UnLoadResource(const char* path) {
    if (!path) return;
    auto it = mResourceMap.find(afterLastSlash(cutAtFirstDot(path)));
    if (it != mResourceMap.end() && it->second->GetResourceState() == ResourceState_Loaded)
        it->second->UnLoad();
}

void ImageCenter::UnLoadAllResource() {
    for (auto& [key, pack] : mResourceMap)
        if (pack->GetResourceState() == ResourceState_Loaded) pack->UnLoad();
}

// Tells whether the pack has an entry; one whose textures were unloaded still counts.
bool ImageCenter::isLoaded(const char* key) const {
    return key && mResourceMap.count(key) != 0;
}

ImageResource* ImageCenter::FindResource(const std::string& key) const {
    auto it = mResourceMap.find(key);
    return it == mResourceMap.end() ? nullptr : it->second;
}

// The frame belongs to its pack; callers must not delete it, and it is valid only as long as the
// pack exists.
RenderBatchData* ImageCenter::GetRenderBatch(int batchID) const {
    auto it = mRenderBatchByID.find(batchID);
    return it == mRenderBatchByID.end() ? nullptr : it->second;
}

RenderBatchData* ImageCenter::GetRenderBatch(const char* name) const {
    if (!name) return nullptr;
    // RenderBatchLookupKey without copying the whole path: widgets ask for several per picture.
    std::string_view key(name);
    const size_t slash = key.rfind('/');
    if (slash != std::string_view::npos) key.remove_prefix(slash + 1);
    const size_t dot = key.find('.');
    if (dot != std::string_view::npos) key = key.substr(0, dot);
    auto it = mRenderBatchByName.find(std::string(key));
    return it == mRenderBatchByName.end() ? nullptr : it->second;
}

RenderBatchData* ImageCenter::_GetIconRenderBatch(const char* fileName) const {
    if (!fileName) return nullptr;
    auto it = mRenderBatchByName.find(cutAtFirstDot(fileName));
    return it == mRenderBatchByName.end() ? nullptr : it->second;
}

// Looks the frame up, loads the icon's pack if that fails, and looks again. The result can be
// null, or a frame without a texture when no picture was found.
RenderBatchData* ImageCenter::GetIconRenderBatch(const char* fileName) {
    if (!fileName || !*fileName) return nullptr;
    RenderBatchData* b = _GetIconRenderBatch(fileName);
    if (!b) {
        _LoadResource(fileName, ERenderData_Icon);
        b = _GetIconRenderBatch(fileName);
    }
    if (b && !b->mTexture && IsSafeResourcePath(fileName)) {
        // Its pack was unloaded: load the picture straight into the handle, from the file
        // name without its extension (the name with ".pvr.ccz" appended would never exist).
        const std::string name = fileName;
        const std::string stem = cutAtFirstDot(name);
        eng::TextureCache* cache = eng::TextureCache::getInstance();
        // A name that already carries the extension is used as it is; otherwise it is added to the
        // stem, so "sword.png" is tried as "sword.pvr.ccz" and then as "sword.wen".
        const std::string ccz = name.find(".pvr.ccz") != std::string::npos ? name : stem + ".pvr.ccz";
        const std::string wen = name.find(".wen") != std::string::npos ? name : stem + ".wen";
        eng::Texture2D* tex = cache->addImageIfExists(ccz);
        if (!tex) tex = cache->addImageIfExists(wen);
        if (!tex)
            eng::logErrorOnce(wen, "ImageCenter: missing texture %s (nor %s)", ccz.c_str(), wen.c_str());
        // The frame takes the cache's reference. If the pack is reloaded later, bindFrames
        // replaces this texture and the reference is released then.
        b->adoptTexture(tex);
    }
    return b;
}

// Changes whenever a frame is added or removed, so a cached lookup can be checked by comparing
// counts. Compare for equality only, since an unsigned count wraps.
unsigned ImageCenter::sChangeCount = 0;

// Ids start at 0, so 0 is a valid id, and they are not given out again after a frame is removed.
int ImageCenter::GenerateNewBatchID() {
    return s_batchCounter++;
}

// The id and name must be set before this call and stay unchanged, because RemoveRenderBatch
// erases by them. A later frame with the same name takes over the name lookup, while the earlier
// one is still found by id.
void ImageCenter::AddRenderBatch(RenderBatchData* data) {
    if (!data) return;
    mRenderBatchByID[data->mBatchID] = data;
    mRenderBatchByName[data->mName] = data;
    ++sChangeCount;
}

// Removes the map entries only; deleting the frame is left to the pack. Erasing a key that is
// absent does nothing.
void ImageCenter::RemoveRenderBatch(RenderBatchData* data) {
    if (!data) return;
    mRenderBatchByID.erase(data->mBatchID);
    mRenderBatchByName.erase(data->mName);
    ++sChangeCount;
}

#pragma once
// Image packs: an atlas texture (or a column of square texture pages) with its ".bui" frame
// table, and the process-wide registry that names every frame. Widgets, map tiles and effects
// keep RenderBatchData handles; a pack that is unloaded keeps its frames and handles and only
// lets its textures go, so loading it again makes the same handles drawable again. Single
// image files are served as one-frame packs. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/Singleton.h"

namespace eng {
class Texture2D;
}

class ImageCenter;
class ImageResource;

// True while the registry is torn down (after UnInitialize); widgets then stop handing
// one-image handles back.
extern bool g_RealseImageCenter;

// The image handle: one frame of a pack, or an image with a texture of its own.
class RenderBatchData {
public:
    RenderBatchData() = default;
    // Takes its own reference on the source's texture.
    RenderBatchData(const RenderBatchData& other);
    RenderBatchData& operator=(const RenderBatchData& other);
    ~RenderBatchData();

    // Replaces the texture with one the caller hands over (its reference moves in).
    void adoptTexture(eng::Texture2D* texture);
    // Takes a further reference on `texture`.
    void shareTexture(eng::Texture2D* texture);
    void releaseTexture();

    std::string mName;                   // frame key, also the registry's name key
    eng::Texture2D* mTexture = nullptr;  // one reference owned; null for paged packs
    int32_t mBatchID = 0;
    int16_t mX = 0, mY = 0;                   // rectangle origin in the pack image (y from the top)
    int16_t mOffsetX = 0, mOffsetY = 0;       // trim offsets (from the left, from the top)
    int16_t mWidth = 0, mHeight = 0;          // stored rectangle
    int16_t mFullWidth = 0, mFullHeight = 0;  // untrimmed size
    ImageResource* mResource = nullptr;       // owning pack when drawn from its pages; not owned
    int32_t mAutoRelease = 0;                 // 1 for a one-image handle made from a single file
};

enum ResourceType {
    ResourceType_PvrCcz = 0,
    ResourceType_Wen = 1,
};

enum ResourceState {
    ResourceState_None = 0,
    ResourceState_Loaded = 1,
    ResourceState_Unloaded = 2,
};

enum ERENDERDATA_TYPE {
    ERenderData_Pack = 0,  // filed under the path's base name
    ERenderData_Icon = 1,  // filed under the path without extension
};

// One pack.
class ImageResource {
public:
    explicit ImageResource(ImageCenter* center);
    virtual ~ImageResource();
    ImageResource(const ImageResource&) = delete;
    ImageResource& operator=(const ImageResource&) = delete;

    // First load from "<stem>.bui" and the texture(s); false when no texture was found.
    bool Load(const char* stem, ResourceType type);
    // Reads a frame table; false (and no frames) when it is missing, empty or malformed.
    bool LoadBui(const char* fileName);
    bool UnLoad();
    // Brings new textures to the kept frames; the table is not read again.
    bool ReLoad(const char* stem, ResourceType type);

    int GetResourceState() const { return mResourceState; }
    int GetSquareSize() const { return mSquareSize; }
    const std::vector<eng::Texture2D*>& GetTextureContainer() const { return mTextureContainer; }
    const std::vector<RenderBatchData*>& GetRenderBatches() const { return mRenderBatchMap; }
    int32_t GetHeaderA() const { return mHeaderA; }
    int32_t GetHeaderB() const { return mHeaderB; }

private:
    // The single texture, or else the pages; true when anything loaded.
    bool loadTextures(const std::string& stem, ResourceType type, eng::Texture2D*& single);
    void releasePages();
    // Hands the one texture `single` to every frame of the table (null: frames draw from the
    // pages); a table without frames gives the load's reference back.
    void bindFrames(eng::Texture2D* single);

    std::vector<RenderBatchData*> mRenderBatchMap;
    std::vector<eng::Texture2D*> mTextureContainer;
    int32_t mHeaderA = 0;
    int32_t mHeaderB = 0;
    int32_t mSquareSize = 0;
    ImageCenter* mImageCenter = nullptr;
    int32_t mResourceState = ResourceState_None;
};

class ImageCenter : public Singleton<ImageCenter, Tag_Singleton_Auto> {
public:
    ImageCenter();
    virtual ~ImageCenter();
    ImageCenter(const ImageCenter&) = delete;
    ImageCenter& operator=(const ImageCenter&) = delete;

    void Initialize();
    // Deletes every pack and its frames.
    void UnInitialize();

    // Paths under "Origin", "ImageCenter" or "Icon" load the current language's variant.
    ImageResource* LoadResource(const char* path);
    void UnLoadResource(const char* path);
    ImageResource* LoadLocalResource(const char* path);
    void UnLocalLoadResource(const char* path);
    ImageResource* LoadLocalResource2(const char* path);
    void UnLocalLoadResource2(const char* path);
    ImageResource* _LoadResource(const char* path, ERENDERDATA_TYPE kind);
    void _UnLoadResource(const char* path);
    void UnLoadAllResource();
    bool isLoaded(const char* key) const;
    ImageResource* FindResource(const std::string& key) const;

    RenderBatchData* GetRenderBatch(int batchID) const;
    // By the name's base name cut at its first ".".
    RenderBatchData* GetRenderBatch(const char* name) const;
    // The handle of a single image file, loaded on demand.
    RenderBatchData* GetIconRenderBatch(const char* fileName);
    RenderBatchData* _GetIconRenderBatch(const char* fileName) const;
    void AutoRealseRenderBatch(const char*) {}

    static int GenerateNewBatchID();
    void AddRenderBatch(RenderBatchData* data);
    void RemoveRenderBatch(RenderBatchData* data);

    size_t GetRenderBatchCount() const { return mRenderBatchByID.size(); }
    // Moves on whenever a frame is registered or dropped (by any instance): a caller that
    // remembers a name as unknown, or a frame it found, knows to look again.
    static unsigned ChangeCount() { return sChangeCount; }
    size_t GetResourceCount() const { return mResourceMap.size(); }

private:
    std::map<int, RenderBatchData*> mRenderBatchByID;
    std::map<std::string, RenderBatchData*> mRenderBatchByName;
    std::map<std::string, ImageResource*> mResourceMap;
    static unsigned sChangeCount;
};

// "/<word>" inserted before the first "/" (ImageCenter/cht/Loading.bui); unchanged for the
// default language or a path without "/".
std::string MakeLocalResourcePath(const std::string& path);
// "_<word>" inserted before the last "." (ImageCenter/Loading_cht.bui).
std::string MakeLocalResourcePath2(const std::string& path);
// The key of a frame-table name: cut at the first ".", then everything up to the last "/"
// dropped (ui/btn_ok.png gives btn_ok).
std::string RenderBatchKey(const std::string& name);
// The key a look-up by name uses: after the last "/", cut at the first ".".
std::string RenderBatchLookupKey(const std::string& name);
// Whether a resource path may be opened: relative and without a ".." component.
bool IsSafeResourcePath(const std::string& path);

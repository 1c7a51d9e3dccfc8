/*
 * Reads a sprite's binary tables and textures and paints its frames. The tables build on one
 * another: modules are rectangles on a texture sheet, frame modules place them, frames group frame
 * modules, and animation frames place frames in time. Painting walks that chain from PaintAFrame
 * through PaintFrame and PaintFModule to PaintModule, which widens a bounding box while measuring,
 * batches a quad for a single texture, or calls DrawRegion for a paged sheet. Tables and textures
 * load independently, tracked by m_dataLoaded and m_textureLoaded. Textures held back when memory
 * is short are asked for later by tick or ForceLoadTexture.
 */
#include "graphics/ASprite.h"

#include <cstdio>
#include <cstring>

#include "android/MemoryStatus.h"
#include "android/log.h"
#include "common/base/Log.h"
#include "common/base/Util.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/MatrixStack.h"
#include "engine/ResourceThread.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "graphics/AspriteManager.h"
#include "graphics/DelayASpriteLoadManager.h"
#include "graphics/SimpleRender.h"
#include "graphics/SpriteShader.h"

// While this is true, each PaintFrame ends by flushing the shared batch. Set to false, the quads
// of several frames gather until something else calls DrawAll.
bool ASprite::immediatelyDrawFrame = true;
float ASprite::rotateCenterX = -1.f;
float ASprite::rotateCenterY = -1.f;

namespace {

constexpr const char* kLogTag = "ASprite";

// A bounds-checked cursor over the file: once a read would pass the end it stays failed and
// every further read gives 0.
struct Reader {
    const unsigned char* data;
    size_t size;
    size_t pos;
    bool ok = true;

    // The remaining size is compared by subtraction, after pos is known not to exceed size, so a
    // huge n cannot overflow the check.
    bool need(size_t n) {
        if (!ok || pos > size || size - pos < n) ok = false;
        return ok;
    }
    // Looks at the next byte without consuming it, which lets LoadModules tell an optional tag
    // from the first byte of a position.
    uint8_t peek() { return need(1) ? data[pos] : 0; }
    uint8_t u8() { return need(1) ? data[pos++] : 0; }
    int8_t s8() { return static_cast<int8_t>(u8()); }
    // Low byte first: the bytes 34 12 give 0x1234.
    uint16_t u16() {
        if (!need(2)) return 0;
        const auto v = static_cast<uint16_t>(data[pos] | data[pos + 1] << 8);
        pos += 2;
        return v;
    }
    int16_t s16() { return static_cast<int16_t>(u16()); }
    // The halves are read in two statements because the low half comes first in the file, and
    // operands within one expression have no fixed order.
    uint32_t u32() {
        const uint32_t lo = u16();
        const uint32_t hi = u16();
        return lo | hi << 16;
    }
    // Gives the position where the next section starts, or -1 after a failed read. readerAt turns
    // a negative offset into a failed reader.
    long end() const { return ok ? static_cast<long>(pos) : -1; }
};

// An offset equal to the size is accepted: the reader starts at the end and its first read fails.
Reader readerAt(long offset, const unsigned char* data, size_t size) {
    Reader r{data, size, 0};
    if (!data || offset < 0 || static_cast<size_t>(offset) > size)
        r.ok = false;
    else
        r.pos = static_cast<size_t>(offset);
    return r;
}

// On the batched path this replaces blend colour and alpha altogether. DrawRegion uses the same
// 22, 22, 22 but caps the caller's alpha at 150, so keep the two in step.
const eng::Color4B kGray{22, 22, 22, 150};

// One buffer shared by all sprites, allocated by the first TransformRGB that needs it.
uint32_t* s_rgbBuffer = nullptr;
constexpr int kRgbBufferPixels = 10000;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Texture holders

TextureWrap::~TextureWrap() {
    releaseTexture();
}

void TextureWrap::releaseTexture() {
    if (!texture) return;
    eng::Texture2D* t = texture;
    texture = nullptr;
    // Give the memory back when nobody but the cache still uses the texture.
    if (t->getReferenceCount() == 2 && eng::TextureCache::getInstance()->textureForKey(path) == t) {
        // A count of 2 means this holder and the cache. Releasing the holder's reference first
        // leaves the cache's as the last one, so removeTexture then frees the memory. With a count
        // of 3 someone else still draws with the texture, and just this holder's reference goes.
        t->release();
        eng::TextureCache::getInstance()->removeTexture(t);
    } else {
        t->release();
    }
}

// ---------------------------------------------------------------------------------------------
// Life

ASprite::ASprite() {
    ResetBlendColor();
    ResetMixColor();
}

// Leaves the cache and the delay manager first, so neither can reach the sprite while its parts
// are deleted. Deleting the holders gives back their texture references.
ASprite::~ASprite() {
    spriteCache()->RemoveSprite(this);
    Singleton<DelayASpriteLoadManager, Tag_Singleton_Auto>::instance()->RemoveDelayASprite(this);
    delete m_single;
    for (TextureWrap* page : m_pages) delete page;
    delete m_clip;
    if (m_program) m_program->release();
}

// Clears the parsed tables and the cached selection rectangle; textures, colours and clip stay.
// With the counts at 0, the index checks in the paint methods turn away every frame and module.
void ASprite::resetData() {
    m_nModules = 0;
    m_modulesX.clear();
    m_modulesY.clear();
    m_modulesW.clear();
    m_modulesH.clear();
    m_moduleExtra.clear();
    m_moduleExtraIndex.clear();
    m_nModuleExtra = 0;
    m_moduleType.clear();
    m_moduleColor.clear();
    m_frameNFm8.clear();
    m_frameNFm16.clear();
    m_nFrames = 0;
    m_frameFmStart.clear();
    m_frameBox8.clear();
    m_frameBox16.clear();
    m_frameRects8.clear();
    m_frameRects16.clear();
    m_nFrameRects = 0;
    m_frameRectStart.clear();
    m_fmModule8.clear();
    m_fmModule16.clear();
    m_nFModules = 0;
    m_fmOX.clear();
    m_fmOY.clear();
    m_fmFlags.clear();
    m_animNAf.clear();
    m_nAnims = 0;
    m_animAfStart.clear();
    m_afFrame.clear();
    m_afTime.clear();
    m_nAFrames = 0;
    m_afOX8.clear();
    m_afOY8.clear();
    m_afOX16.clear();
    m_afOY16.clear();
    m_afFlags.clear();
    m_selectRect = eng::Rect();
    m_selectRectReady = false;
}

// ---------------------------------------------------------------------------------------------
// Loading

bool ASprite::Load(const char* dataName, const char* textureName, ACTORTYPE, bool forceTexture, bool sync) {
    // The result tells whether a texture file was found, not whether loading is finished: without
    // sync, tables and textures arrive later. Clearing the flag first keeps PaintAFrame from
    // drawing until onLoadData sets it again.
    m_dataLoaded = false;
    if (!dataName || !textureName) return false;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = std::string(dataName) + ".bsprite";
    if (!files->isFileExist(files->fullPathForFilename(path))) return false;
    m_dataPath = path;

    // Both modes run the same two steps, LoadData on the bytes and then onLoadData. They differ in
    // whether this happens before the call returns or through the resource thread's callbacks.
    if (sync) {
        std::vector<unsigned char> bytes;
        if (files->getFileBytes(files->fullPathForFilename(path), bytes) && !bytes.empty()) {
            LoadData(bytes.data(), bytes.size());
            onLoadData(nullptr);
        }
    } else {
        eng::ResourceThread::getInstance()->addLoadCommand(
            path, this,
            [](eng::Ref* target, const unsigned char* data, size_t size) {
                static_cast<ASprite*>(target)->LoadData(data, size);
            },
            [](eng::Ref* target) { static_cast<ASprite*>(target)->onLoadData(nullptr); });
    }

    // The old textures go before the new names are looked up. The page size is cleared too, since
    // it is measured from the first page of the new set.
    m_textureLoaded = false;
    delete m_single;
    m_single = nullptr;
    for (TextureWrap* page : m_pages) delete page;
    m_pages.clear();
    m_pageSize = 0;

    // When memory is short and the caller does not insist, the holders are still created with
    // their paths but not requested. That is the state requestHeldBack looks for.
    const bool request = forceTexture || !eng::isMemoryLackEmergence();
    const std::string single = std::string(textureName) + "_TEXTURE.tex";
    if (files->isFileExist(files->fullPathForFilename(single))) {
        m_single = new TextureWrap();
        m_single->path = single;
        if (request) requestTexture(m_single, sync);
    } else {
        char name[512];
        // Pages are numbered from 0 without gaps, and the first missing number ends the search.
        // With pages 0 and 1 on disk, two holders are made and the log names page 2, so this log
        // line also appears after a normal paged load.
        for (int n = 0;; ++n) {
            std::snprintf(name, sizeof name, "%s_%d.pvr.gz", textureName, n);
            if (!files->isFileExist(files->fullPathForFilename(name))) {
                char line[600];
                std::snprintf(line, sizeof line, "File not found: %s", name);
                Log::PrintAndroidErrorLog(line, "File not found");
                break;
            }
            auto* page = new TextureWrap();
            page->path = name;
            m_pages.push_back(page);
        }
        // Every page is listed before any is asked for: a page that arrives at once then
        // finds the pages still to come missing, and the sprite is complete only with all.
        if (request)
            for (TextureWrap* page : m_pages) requestTexture(page, sync);
    }
    return m_single || !m_pages.empty();
}

void ASprite::requestTexture(TextureWrap* holder, bool sync) {
    // Marked before the load starts, so requestHeldBack does not ask for the same file again while
    // it is on its way.
    holder->requested = true;
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    if (sync) {
        if (eng::Texture2D* texture = cache->addImage(holder->path)) onAsyncLoadedTexture(texture);
        return;
    }
    cache->addImageAsync(holder->path, this, [this](eng::Texture2D* texture) {
        if (!texture) return;
        texture->retain();  // the reference onAsyncLoadedTexture expects
        onAsyncLoadedTexture(texture);
    });
}

// Asks for the holders not yet requested, without blocking. Calling it repeatedly is harmless,
// because requestTexture marks each holder.
void ASprite::requestHeldBack() {
    if (m_single && !m_single->requested) requestTexture(m_single, false);
    for (TextureWrap* page : m_pages)
        if (!page->requested) requestTexture(page, false);
}

// Sets the flag before telling the delay manager, so whatever reacts to the call finds the data
// marked as loaded. The argument is not used.
void ASprite::onLoadData(eng::Ref*) {
    m_dataLoaded = true;
    Singleton<DelayASpriteLoadManager, Tag_Singleton_Auto>::instance()->DelayASpriteLoadedCallBack(this);
}

void ASprite::onAsyncLoadedTexture(eng::Texture2D* texture) {
    // `texture` carries one reference for this sprite.
    if (m_single) {
        if (!texture) return;
        // A second arrival for a filled holder just gives back its reference; the first texture
        // stays.
        if (m_single->texture) {
            texture->release();
            return;
        }
        m_single->texture = texture;
        m_single->requested = true;
        m_textureLoaded = true;
        spriteCache()->AnimationDelayLoadCall(this);
        return;
    }
    // For a paged sheet the texture is merely a signal that something arrived. Its reference is
    // dropped, and the loop takes its own reference for each page it finds in the cache under that
    // page's path.
    if (texture) texture->release();
    if (m_pages.empty()) return;
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    bool all = true;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        TextureWrap* page = m_pages[i];
        if (!page->texture) {
            if (eng::Texture2D* found = cache->textureForKey(page->path)) {
                found->retain();
                page->texture = found;
                page->requested = true;
                // The width of page 0 serves as the height of every page when PaintModule divides
                // a module's y by it, so pages are taken to be square.
                if (i == 0) m_pageSize = found->getPixelsWide();
            }
        }
        if (!page->texture) all = false;
    }
    // Completion is announced once per load: a later arrival finds m_textureLoaded already set.
    if (all && !m_textureLoaded) {
        m_textureLoaded = true;
        spriteCache()->AnimationDelayLoadCall(this);
    }
}

// True while the texture is neither loaded nor asked for. A paged sheet is judged by its first
// page, since pages are requested together. A sprite without holders also gives true.
bool ASprite::IsTextureDelayLoad() const {
    if (m_textureLoaded) return false;
    if (m_single) return !m_single->requested;
    if (!m_pages.empty()) return !m_pages[0]->requested;
    return true;
}

void ASprite::tick(float dt) {
    if (m_textureLoaded) return;
    m_accumTime += dt;
    if (m_accumTime - m_lastRetry > 2.0f) {
        // The time is noted even if memory is still short, so the memory state is checked at most
        // once per interval. With steps of 0.5 seconds and the last try at 0, the next one comes
        // at 2.5, because exactly 2.0 is not enough.
        m_lastRetry = m_accumTime;
        if (!eng::isMemoryLackEmergence()) requestHeldBack();
    }
}

// Unlike tick, this asks without looking at the memory state.
void ASprite::ForceLoadTexture() {
    if (m_textureLoaded) return;
    requestHeldBack();
}

// Gives up the textures but keeps holders, paths and tables. With the request marks cleared, tick
// or ForceLoadTexture can bring the images back without reading the data file again.
void ASprite::ReleaseTextureToDelayLoad() {
    m_textureLoaded = false;
    if (m_single) {
        m_single->releaseTexture();
        m_single->requested = false;
    }
    for (TextureWrap* page : m_pages) {
        page->releaseTexture();
        page->requested = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Parsing

void ASprite::Load(const unsigned char* data, size_t size) {
    if (!data || size == 0) return;
    m_selectRectReady = false;
    Reader r = readerAt(0, data, size);
    const int16_t version = r.s16();
    if (!r.ok || version != kVersion) {
        __android_log_print(
            ANDROID_LOG_DEBUG, Log::kDebugTag,
            "ASprite::Load(%s) failed: Invalid BSprite version! Needs to be v[0x%x], sprite uses[0x%x]\n",
            m_dataPath.c_str(), 0x5df, static_cast<unsigned>(static_cast<uint16_t>(version)));
        return;
    }
    // The flags must be read before any section, since they decide the width of the fields in all
    // of them.
    m_flags = r.u32();
    m_extraFlags = HasExtraFlags() ? r.u32() : 0;
    // Each section starts where the previous one ended, and -1 stops the chain. The order is that
    // of the file, and LoadFrames also relies on m_nFModules, which LoadFModules has set by then.
    long offset = r.end();
    if (offset >= 0) offset = LoadModules(offset, data, size);
    if (offset >= 0) offset = LoadFModules(offset, data, size);
    if (offset >= 0) offset = LoadFrames(offset, data, size);
    if (offset >= 0) offset = LoadAFrames(offset, data, size);
    if (offset >= 0) offset = LoadAnims(offset, data, size);
    if (offset < 0) {
        // A file that ends inside a section is refused whole rather than half read.
        __android_log_print(ANDROID_LOG_ERROR, kLogTag,
                            "ASprite::Load(%s) failed: the file ends inside a section", m_dataPath.c_str());
        resetData();
        return;
    }
    GetSelectRect();
}

long ASprite::LoadModules(long offset, const unsigned char* data, size_t size) {
    Reader r = readerAt(offset, data, size);
    const int count = r.s16();
    m_nModules = 0;
    m_modulesX.clear();
    m_modulesY.clear();
    m_modulesW.clear();
    m_modulesH.clear();
    m_moduleType.clear();
    m_moduleColor.clear();
    m_moduleExtra.clear();
    m_moduleExtraIndex.clear();
    m_nModuleExtra = 0;
    // An empty section is valid: the offset just after the count is returned. If the count itself
    // could not be read, end() gives -1.
    if (!r.ok || count <= 0) return r.end();

    // The byte flag wins if both are set. With neither, the position tables stay empty and
    // PaintModule has no place on the sheet to draw from.
    const bool xyByte = (m_flags & BS_MODULES_XY_BYTE) != 0;
    const bool xyShort = !xyByte && (m_flags & BS_MODULES_XY_SHORT) != 0;
    const bool whShort = (m_flags & BS_MODULES_WH_SHORT) != 0;
    // Every module takes at least its two size bytes: a count the bytes cannot hold is refused
    // before anything is allocated for it.
    if (!r.need(static_cast<size_t>(count) * 2)) return -1;
    if (xyByte || xyShort) {
        m_modulesX.assign(count, 0);
        m_modulesY.assign(count, 0);
    }
    m_modulesW.assign(count, 0);
    m_modulesH.assign(count, 0);
    m_moduleType.assign(count, BS_MODULE_IMAGE);
    m_moduleColor.assign(count, 0);
    // Collected in locals and moved into the members once the whole section has been read.
    std::vector<int16_t> extra;
    std::vector<int16_t> extraIndex;
    for (int i = 0; i < count && r.ok; ++i) {
        int8_t type = BS_MODULE_IMAGE;
        // The tag is optional. 0x00 and 0xFB to 0xFF are tags and are consumed; any other value is
        // already the first byte of an image's position. With byte positions, 20 10 means an
        // untagged image at x 32, y 16. An image whose position begins with one of the tag values
        // therefore needs the 0x00 tag in front.
        switch (r.peek()) {
            case 0xFF:
                type = 1;
                break;
            case 0xFE:
                type = 2;
                break;
            case 0xFD:
                type = BS_MODULE_MARKER;
                break;
            case 0xFC:
                type = 3;
                break;
            case 0xFB:
                type = 4;
                break;
            case 0x00:
                type = BS_MODULE_IMAGE;
                break;
            default:
                type = -1;
                break;  // no tag: the byte starts the position
        }
        if (type >= 0)
            r.u8();
        else
            type = BS_MODULE_IMAGE;
        m_moduleType[i] = type;
        if (type >= 1 && type <= 4) m_moduleColor[i] = r.u32();
        // Positions are stored for images alone; the other types go straight on to their size, and
        // their table entries stay 0.
        if (type == BS_MODULE_IMAGE) {
            if (xyByte) {
                m_modulesX[i] = r.u8();
                m_modulesY[i] = r.u8();
            } else if (xyShort) {
                m_modulesX[i] = r.u16();
                m_modulesY[i] = r.u16();
            }
        }
        if (whShort) {
            m_modulesW[i] = r.u16();
            m_modulesH[i] = r.u16();
        } else {
            m_modulesW[i] = r.u8();
            m_modulesH[i] = r.u8();
        }
        // Types 3 and 4 carry two more values. extraIndex holds pairs of module number and offset
        // into extra: if modules 5 and 9 are the first such modules, it reads 5, 0, 9, 2.
        if (type == 3 || type == 4) {
            extraIndex.push_back(static_cast<int16_t>(i));
            extraIndex.push_back(static_cast<int16_t>(extra.size()));
            extra.push_back(r.s16());
            extra.push_back(r.s16());
        }
    }
    if (!r.ok) return -1;
    // The count is set last. After a failed read it is still 0, so no half-read module can be
    // reached.
    m_nModules = count;
    m_moduleExtra = std::move(extra);
    m_moduleExtraIndex = std::move(extraIndex);
    m_nModuleExtra = static_cast<int>(m_moduleExtra.size());
    return r.end();
}

long ASprite::LoadFModules(long offset, const unsigned char* data, size_t size) {
    Reader r = readerAt(offset, data, size);
    const int count = r.s16();
    m_nFModules = 0;
    m_fmModule8.clear();
    m_fmModule16.clear();
    m_fmOX.clear();
    m_fmOY.clear();
    m_fmFlags.clear();
    if (!r.ok || count <= 0) return r.end();
    const bool indexShort = (m_flags & BS_FM_INDEX_SHORT) != 0;
    // A record is an index of one or two bytes, two 2-byte offsets and a flag byte, so 10 records
    // with byte indices need 50 bytes. Checked once here, the loop below cannot run past the end.
    if (!r.need(static_cast<size_t>(count) * (indexShort ? 6 : 5))) return -1;
    if (indexShort)
        m_fmModule16.resize(count);
    else
        m_fmModule8.resize(count);
    m_fmOX.resize(count);
    m_fmOY.resize(count);
    m_fmFlags.resize(count);
    for (int i = 0; i < count; ++i) {
        if (indexShort)
            m_fmModule16[i] = r.u16();
        else
            m_fmModule8[i] = r.u8();
        m_fmOX[i] = r.s16();
        m_fmOY[i] = r.s16();
        m_fmFlags[i] = r.u8();
    }
    m_nFModules = count;
    return r.end();
}

long ASprite::LoadFrames(long offset, const unsigned char* data, size_t size) {
    Reader r = readerAt(offset, data, size);
    const bool coordsShort = (m_flags & BS_FRAME_COORDS_SHORT) != 0;
    const bool rects = (m_flags & BS_FRAME_RECTS) != 0;
    const bool countShort = (m_flags & BS_FM_COUNT_SHORT) != 0;
    m_frameRects8.clear();
    m_frameRects16.clear();
    m_nFrameRects = 0;
    m_frameRectStart.clear();
    m_frameNFm8.clear();
    m_frameNFm16.clear();
    m_frameFmStart.clear();
    m_frameBox8.clear();
    m_frameBox16.clear();
    m_nFrames = 0;

    // The rectangle table, if present, comes before the frame count. Its size is checked before
    // memory is taken for it.
    if (rects) {
        const int n = r.s16();
        if (!r.ok) return -1;
        if (n > 0) {
            if (!r.need(static_cast<size_t>(n) * 4 * (coordsShort ? 2 : 1))) return -1;
            if (coordsShort) {
                m_frameRects16.resize(static_cast<size_t>(n) * 4);
                for (auto& v : m_frameRects16) v = r.s16();
            } else {
                m_frameRects8.resize(static_cast<size_t>(n) * 4);
                for (auto& v : m_frameRects8) v = r.s8();
            }
            m_nFrameRects = n;
        }
    }

    const int count = r.s16();
    if (!r.ok) return -1;
    if (count <= 0) return r.end();
    // Bytes per frame: the module count, a 2-byte start and, with rectangles, their count; the box
    // adds four coordinates. With byte counts, no rectangles and byte coordinates that is 3 + 4 =
    // 7. The boxes follow in a block after all the records.
    const size_t record = (countShort ? 2 : 1) + 2 + (rects ? 1 : 0);
    if (!r.need(static_cast<size_t>(count) * (record + 4 * (coordsShort ? 2 : 1)))) return -1;
    if (countShort)
        m_frameNFm16.resize(count);
    else
        m_frameNFm8.resize(count);
    m_frameFmStart.resize(count);
    // One entry more than there are frames, so the rectangles of frame i run from entry i up to
    // entry i + 1. Counts of 2, 0 and 3 give the starts 0, 2, 2, 5.
    if (rects) m_frameRectStart.resize(static_cast<size_t>(count) + 1);
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        if (countShort)
            m_frameNFm16[i] = r.u16();
        else
            m_frameNFm8[i] = r.u8();
        m_frameFmStart[i] = r.s16();
        if (rects) {
            m_frameRectStart[i] = static_cast<int16_t>(sum);
            sum += r.u8();
        }
    }
    if (rects) m_frameRectStart[count] = static_cast<int16_t>(sum);
    // A frame claims no more frame modules than the table holds from its start: every walk
    // over a frame's modules (markers on each animation update) runs its count, not a damaged
    // claim of up to 65,535.
    for (int i = 0; i < count; ++i) {
        // With 10 frame modules and a start of 7, 3 are left, so a claimed count of 200 becomes 3.
        // A start outside the table leaves 0 and the frame paints nothing.
        const int start = m_frameFmStart[i];
        const int left = start >= 0 && start < m_nFModules ? m_nFModules - start : 0;
        if (countShort) {
            if (m_frameNFm16[i] > left) m_frameNFm16[i] = static_cast<uint16_t>(left);
        } else if (m_frameNFm8[i] > left) {
            m_frameNFm8[i] = static_cast<uint8_t>(left);
        }
    }
    if (coordsShort) {
        m_frameBox16.resize(static_cast<size_t>(count) * 4);
        for (auto& v : m_frameBox16) v = r.s16();
    } else {
        m_frameBox8.resize(static_cast<size_t>(count) * 4);
        for (auto& v : m_frameBox8) v = r.s8();
    }
    if (!r.ok) return -1;
    m_nFrames = count;
    return r.end();
}

long ASprite::LoadAFrames(long offset, const unsigned char* data, size_t size) {
    Reader r = readerAt(offset, data, size);
    const int count = r.s16();
    const bool offShort = (m_flags & BS_AF_OFFSETS_SHORT) != 0;
    m_nAFrames = 0;
    m_afFrame.clear();
    m_afTime.clear();
    m_afOX8.clear();
    m_afOY8.clear();
    m_afOX16.clear();
    m_afOY16.clear();
    m_afFlags.clear();
    if (!r.ok || count <= 0) return r.end();
    // A record is frame, time, two offsets and flags: 7 bytes with short offsets, 5 with byte
    // offsets.
    if (!r.need(static_cast<size_t>(count) * (offShort ? 7 : 5))) return -1;
    m_afFrame.resize(count);
    m_afTime.resize(count);
    m_afFlags.resize(count);
    if (offShort) {
        m_afOX16.resize(count);
        m_afOY16.resize(count);
    } else {
        m_afOX8.resize(count);
        m_afOY8.resize(count);
    }
    for (int i = 0; i < count; ++i) {
        // Holds the low eight bits of the frame number; frameOfAFrame adds two more from the
        // flags.
        m_afFrame[i] = r.u8();
        m_afTime[i] = r.u8();
        if (offShort) {
            m_afOX16[i] = r.s16();
            m_afOY16[i] = r.s16();
        } else {
            m_afOX8[i] = r.s8();
            m_afOY8[i] = r.s8();
        }
        m_afFlags[i] = r.u8();
    }
    m_nAFrames = count;
    return r.end();
}

long ASprite::LoadAnims(long offset, const unsigned char* data, size_t size) {
    Reader r = readerAt(offset, data, size);
    const int count = r.s16();
    m_nAnims = 0;
    m_animNAf.clear();
    m_animAfStart.clear();
    if (!r.ok) return -1;
    if (count <= 0) return r.end();
    // Four bytes per animation: count, a skipped byte and a 2-byte start. The counts are not cut
    // to the table as those of frames are; aframeAt checks each index when it is used.
    if (!r.need(static_cast<size_t>(count) * 4)) return -1;
    m_animNAf.resize(count);
    m_animAfStart.resize(count);
    for (int i = 0; i < count; ++i) {
        m_animNAf[i] = r.u8();
        // Read and dropped, so that the start is taken from the right place in the record.
        r.u8();
        m_animAfStart[i] = r.s16();
    }
    m_nAnims = count;
    return r.end();
}

// ---------------------------------------------------------------------------------------------
// Table access with every stored index checked

int ASprite::fmoduleAt(int frame, int j) const {
    if (frame < 0 || frame >= m_nFrames || j < 0) return -1;
    const int i = m_frameFmStart[frame] + j;
    return i >= 0 && i < m_nFModules ? i : -1;
}

// The same for animation frames. Whether aframe lies within the animation's own count is checked
// in PaintAFrame.
int ASprite::aframeAt(int anim, int aframe) const {
    if (anim < 0 || anim >= m_nAnims || aframe < 0) return -1;
    const int i = m_animAfStart[anim] + aframe;
    return i >= 0 && i < m_nAFrames ? i : -1;
}

// Bits 6 and 7 of the flags become bits 8 and 9 of the frame number, so up to 1023 frames can be
// named beyond frame 0. A frame byte of 5 with flags 0x41 gives 5 + 256 = 261. The index is not
// checked here; pass one that aframeAt returned.
int ASprite::frameOfAFrame(int i) const {
    return m_afFrame[i] | (m_afFlags[i] & 0xC0) << 2;
}

// Fetched on first use and retained until the destructor releases it. If none was available, the
// next call tries again.
eng::GLProgram* ASprite::program() {
    if (!m_program) {
        m_program = spriteProgram();
        if (m_program) m_program->retain();
    }
    return m_program;
}

// ---------------------------------------------------------------------------------------------
// Painting

void ASprite::PaintAFrame(int anim, int aframe, float x, float y, int flags) {
    // The shorter overloads pass neutral values for what they lack: no offset, scale 1, alpha 255,
    // angle 0 and no gray.
    PaintAFrame(anim, aframe, x, y, flags, 0.f, 0.f, 1.f, 1.f, 255, 0, false);
}
void ASprite::PaintAFrame(int anim, int aframe, float x, float y, int flags, float scale) {
    PaintAFrame(anim, aframe, x, y, flags, 0.f, 0.f, scale, scale, 255, 0, false);
}
void ASprite::PaintAFrame(int anim, int aframe, float x, float y, int flags, float offX, float offY) {
    PaintAFrame(anim, aframe, x, y, flags, offX, offY, 1.f, 1.f, 255, 0, false);
}
void ASprite::PaintAFrame(int anim, int aframe, float x, float y, int flags, float offX, float offY,
                          float scaleX, float scaleY, int alpha) {
    PaintAFrame(anim, aframe, x, y, flags, offX, offY, scaleX, scaleY, alpha, 0, false);
}
void ASprite::PaintAFrame(int anim, int aframe, int x, int y, int flags, float offX, float offY, int alpha,
                          bool gray) {
    PaintAFrame(anim, aframe, static_cast<float>(x), static_cast<float>(y), flags, offX, offY, 1.f, 1.f,
                alpha, 0, gray);
}

void ASprite::PaintAFrame(int anim, int aframe, float x, float y, int flags, float offX, float offY,
                          float scaleX, float scaleY, int alpha, int angle, bool gray) {
    // Animation frames need the tables to be marked as loaded; PaintFrame itself relies on
    // m_nFrames alone.
    if (!m_dataLoaded || m_nAFrames <= 0) return;
    if (anim < 0 || anim >= m_nAnims || aframe < 0 || aframe >= m_animNAf[anim]) return;
    const int i = aframeAt(anim, aframe);
    if (i < 0) return;
    const int frame = frameOfAFrame(i);
    if (frame >= m_nFrames) return;
    // The stored offset is scaled and folded into the caller's. With x 100, a stored offset of 10,
    // scale 2 and no caller offset, ox is -20: x becomes 120, or 80 when flipped. y grows upwards
    // while stored offsets point down, so with the same numbers y becomes 80, or 120 when flipped.
    const float ox = offX - static_cast<float>(GetAFramesOX(i)) * scaleX;
    const float oy = offY - static_cast<float>(GetAFramesOY(i)) * scaleY;
    x = (flags & FLIP_X) ? x + ox : x - ox;
    y = (flags & FLIP_Y) ? y - oy : y + oy;
    // The exclusive or lets a flip asked for by the caller cancel one stored in the animation
    // frame. The mask keeps the two frame number bits out of the paint flags.
    PaintFrame(frame, x, y, flags ^ (m_afFlags[i] & 0x0F), ox, oy, scaleX, scaleY, alpha, angle, gray);
}

void ASprite::PaintFrame(int frame, float x, float y, int flags) {
    PaintFrame(frame, x, y, flags, 0.f, 0.f, 1.f, 1.f, 255, 0, false);
}
void ASprite::PaintFrame(int frame, float x, float y, int flags, float scale) {
    PaintFrame(frame, x, y, flags, 0.f, 0.f, scale, scale, 255, 0, false);
}
void ASprite::PaintAlphaFrame(int frame, float x, float y, int flags, int alpha) {
    PaintFrame(frame, x, y, flags, 0.f, 0.f, 1.f, 1.f, alpha, 0, false);
}
void ASprite::PaintFrame(int frame, float x, float y, int flags, float offX, float offY, int alpha,
                         bool gray) {
    PaintFrame(frame, x, y, flags, offX, offY, 1.f, 1.f, alpha, 0, gray);
}
void ASprite::PaintFrame(int frame, float x, float y, int flags, float offX, float offY, float scaleX,
                         float scaleY, int alpha, bool gray) {
    PaintFrame(frame, x, y, flags, offX, offY, scaleX, scaleY, alpha, 0, gray);
}

void ASprite::PaintFrame(int frame, float x, float y, int flags, float offX, float offY, float scaleX,
                         float scaleY, int alpha, int angle, bool gray) {
    if (frame < 0 || frame >= m_nFrames) return;
    // The modules are painted in stored order, so later ones go over earlier ones. LoadFrames has
    // already cut the count to what the table holds.
    const int n = GetFModules(frame);
    for (int j = 0; j < n; ++j)
        PaintFModule(frame, j, x, y, flags, offX, offY, scaleX, scaleY, alpha, angle, gray);
    // Measuring puts nothing into the batch, so there is nothing to flush for it.
    if (!m_measuring && immediatelyDrawFrame) SimpleRender::GetInstance()->DrawAll();
}

void ASprite::PaintFModule(int frame, int fmodule, float x, float y, int flags, float offX, float offY,
                           float scaleX, float scaleY, int alpha, bool gray) {
    PaintFModule(frame, fmodule, x, y, flags, offX, offY, scaleX, scaleY, alpha, 0, gray);
}

// The two unnamed offsets have no effect here: PaintAFrame has already worked them into x and y.
void ASprite::PaintFModule(int frame, int fmodule, float x, float y, int flags, float, float, float scaleX,
                           float scaleY, int alpha, int angle, bool gray) {
    const int i = fmoduleAt(frame, fmodule);
    if (i < 0) return;
    const int module = GetFModuleIndex(frame, fmodule);
    if (module < 0 || module >= m_nModules) return;
    const float ox = m_fmOX[i], oy = m_fmOY[i];
    const float w = m_modulesW[module], h = m_modulesH[module];
    if (!(flags & ROT_90)) {
        // Finds the module's lower-left corner. With x 100, offset 5, width 20 and scale 1 it
        // starts at 105, or at 75 when flipped, so that it covers 75 to 95, the mirror image of
        // 105 to 125. Vertically, y 100 with offset 5 and height 10 gives 85, or 105 when flipped.
        x = (flags & FLIP_X) ? x - (ox + w) * scaleX : x + ox * scaleX;
        y = (flags & FLIP_Y) ? y + oy * scaleY : y - (oy + h) * scaleY;
    } else {
        y = (flags & FLIP_X) ? y - (ox + w) * scaleY : y + ox * scaleY;
        x = (flags & FLIP_Y) ? x - (oy + h) * scaleX : x + (oy + h) * scaleX;
    }
    PaintModule(module, x, y, flags ^ (m_fmFlags[i] & 0x0F), scaleX, scaleY, alpha, angle, gray);
}

void ASprite::PaintModule(int module, float x, float y, int flags, float scaleX, float scaleY, int alpha) {
    PaintModule(module, x, y, flags, scaleX, scaleY, alpha, 0, false);
}

// Grows the box to take in one more rectangle; the first one sets it outright, as there is no
// earlier box to compare with. Edges are cut to whole numbers: x 10.6 with width 5.7 gives 10 to
// 16.
void ASprite::widenMeasure(float x, float y, float w, float h) {
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = static_cast<int>(x + w), y1 = static_cast<int>(y + h);
    if (m_measureEmpty) {
        m_measureX0 = x0;
        m_measureY0 = y0;
        m_measureX1 = x1;
        m_measureY1 = y1;
        m_measureEmpty = false;
        return;
    }
    if (x0 < m_measureX0) m_measureX0 = x0;
    if (y0 < m_measureY0) m_measureY0 = y0;
    if (x1 > m_measureX1) m_measureX1 = x1;
    if (y1 > m_measureY1) m_measureY1 = y1;
}

// The integer after the alpha is carried down from the frame painters and changes nothing here.
void ASprite::PaintModule(int module, float x, float y, int flags, float scaleX, float scaleY, int alpha, int,
                          bool gray) {
    if (module < 0 || module >= m_nModules) return;
    const int type = m_moduleType[module];
    // Images are drawn and measured; markers count while measuring but are not drawn. The
    // remaining types do neither.
    if (type != BS_MODULE_IMAGE && !(type == BS_MODULE_MARKER && m_measuring)) return;
    const int w = m_modulesW[module], h = m_modulesH[module];
    if (w == 0 || h == 0) return;
    const bool rot = (flags & ROT_90) != 0;
    // A quarter turn swaps the sides of the box: a 20 by 10 module covers 10 by 20, and each scale
    // still applies to its own screen axis.
    const float dw = static_cast<float>(rot ? h : w) * scaleX;
    const float dh = static_cast<float>(rot ? w : h) * scaleY;
    // Done before anything touches a texture, so a frame can be measured while its images are
    // still missing.
    if (m_measuring) {
        widenMeasure(x, y, dw, dh);
        return;
    }
    if (type != BS_MODULE_IMAGE) return;
    eng::GLProgram* prog = program();
    // A file without module positions gives its image modules no place on the sheet.
    if (m_modulesX.empty()) return;
    const int mx = m_modulesX[module], my = m_modulesY[module];

    if (m_pages.empty()) {
        if (!m_single || !m_single->texture) return;
        eng::Texture2D* tex = m_single->texture;
        // A single sheet is drawn from a colour texture paired with an alpha texture; until both
        // are there, nothing is painted.
        if (!tex->getAlphaTexture() || tex->getPixelsWide() <= 0 || tex->getPixelsHigh() <= 0) return;
        // Texture units per pixel. For a sheet 256 pixels wide whose maxS is 1, pixel 64 lands at
        // 0.25.
        const float sScale = tex->getMaxS() / static_cast<float>(tex->getPixelsWide());
        const float tScale = tex->getMaxT() / static_cast<float>(tex->getPixelsHigh());
        const float s0 = mx * sScale, t0 = my * tScale, s1 = s0 + w * sScale, t1 = t0 + h * tScale;
        // Flips exchange texture coordinates and leave the quad alone, so the picture is mirrored
        // in place.
        const float sl = (flags & FLIP_X) ? s1 : s0, sr = (flags & FLIP_X) ? s0 : s1;
        const float tt = (flags & FLIP_Y) ? t1 : t0, tb = (flags & FLIP_Y) ? t0 : t1;
        // Corners in the module's own orientation: upper-left, upper-right, lower-right, lower-left.
        TVector2D<float> c[4] = {{sl, tt}, {sr, tt}, {sr, tb}, {sl, tb}};
        if (rot) {
            // A quarter turn: the module's right edge becomes the quad's top.
            const TVector2D<float> c0 = c[0];
            // Every corner takes the coordinates of the next: the quad's upper-left now shows the
            // module's upper-right.
            c[0] = c[1];
            c[1] = c[2];
            c[2] = c[3];
            c[3] = c0;
        }
        eng::Color4B colour;
        if (gray) {
            colour = kGray;
        } else {
            // The blend colour is multiplied by the alpha in whole numbers: a component of 200 at
            // alpha 128 becomes 100.
            int r = m_blendR, g = m_blendG, b = m_blendB;
            if (alpha != 255) {
                r = r * alpha / 255;
                g = g * alpha / 255;
                b = b * alpha / 255;
            }
            colour = eng::Color4B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                                  static_cast<uint8_t>(alpha));
        }
        // Upper-left, upper-right, lower-right, lower-left, with y growing upwards: the same order
        // as the texture corners in c, which Draw pairs one to one.
        TVector3D<float> a(x, y + dh, 0.f), bq(x + dw, y + dh, 0.f), cq(x + dw, y, 0.f), d(x, y, 0.f);
        // The corners are turned as they stand, with no shift to a centre, so the rotation is
        // about the coordinate origin and not about the module.
        if (m_rotationOn) {
            TMatrix4<float> m;
            m.SetRotationRadians(m_rotation);
            m.TransformVect(a);
            m.TransformVect(bq);
            m.TransformVect(cq);
            m.TransformVect(d);
        }
        SimpleRender* batcher = SimpleRender::GetInstance();
        batcher->SetAntiAlias(alpha == 255);
        batcher->SetMaterial(tex, tex->getAlphaTexture(), m_mixColor, m_mixIntensity, prog);
        batcher->Draw(a, bq, cq, d, c[0], c[1], c[2], c[3], colour);
        return;
    }

    // The page size may still be unknown when page 0 did not come through onAsyncLoadedTexture, so
    // it is measured here if it can be. Without it the module's page cannot be worked out.
    if (m_pageSize == 0 && m_pages[0]->texture) m_pageSize = m_pages[0]->texture->getPixelsWide();
    if (m_pageSize <= 0) return;
    // Pages continue one another downwards, so a module may cross a border. With pages of 512, y
    // 500 and height 40, top is 500 and bottom 540: 12 rows come from page 0 and 28 from page 1.
    // The first part is drawn 28 higher, because y grows upwards and it is the upper part of the
    // picture.
    const int page = my / m_pageSize;
    const int top = my % m_pageSize;
    const int bottom = h + top;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (bottom > m_pageSize) {
        DrawRegion(page, mx, top, w, m_pageSize - top, flags, ix, iy + bottom - m_pageSize, w,
                   m_pageSize - top, alpha, gray);
        DrawRegion(page + 1, mx, 0, w, bottom - m_pageSize, flags, ix, iy, w, bottom - m_pageSize, alpha,
                   gray);
    } else {
        DrawRegion(page, mx, top, w, h, flags, ix, iy, w, h, alpha, gray);
    }
}

void ASprite::DrawRegion(int page, int srcX, int srcY, int srcW, int srcH, int flags, int dstX, int dstY,
                         int dstW, int dstH, int alpha, bool gray) {
    // Waits for the complete set of pages, so a module that crosses a border is not drawn by
    // halves.
    if (!m_textureLoaded) return;
    float sx = static_cast<float>(srcX), sy = static_cast<float>(srcY);
    float sw = static_cast<float>(srcW), sh = static_cast<float>(srcH);
    // A flip starts at the far edge and runs backwards: x 10 with width 20 becomes 30 with width
    // -20.
    if (flags & FLIP_X) {
        sx += sw;
        sw = -sw;
    }
    if (flags & FLIP_Y) {
        sy += sh;
        sh = -sh;
    }
    eng::Texture2D* tex = nullptr;
    if (m_pages.empty())
        tex = m_single ? m_single->texture : nullptr;
    else if (page >= 0 && page < static_cast<int>(m_pages.size()))
        tex = m_pages[page]->texture;
    if (!tex) return;

    const eng::Mat4& mv = eng::MatrixStack::getInstance()->getModelView();
    // A model view whose x and y scale entries are 1 gets unsmoothed sampling for sharp pixels;
    // otherwise smoothing is switched on. The setting belongs to the texture and outlives this
    // draw, so it is compared first and changed when it differs. Sprites named "otherSFX" are not
    // switched to unsmoothed.
    if (mv.m[0] == 1.f && mv.m[5] == 1.f) {
        if (!tex->isAliasTexParameters() && m_name != "otherSFX") tex->setAliasTexParameters();
    } else if (tex->isAliasTexParameters()) {
        tex->setAntiAliasTexParameters();
    }

    // A temporary engine sprite: it holds the texture only while it draws.
    eng::Sprite region;
    eng::Sprite* sprite = &region;
    sprite->initWithTexture(tex, eng::Rect(sx, sy, sw, sh), false);
    sprite->setVertexRect(eng::Rect(static_cast<float>(dstX), static_cast<float>(dstY),
                                    static_cast<float>(dstW), static_cast<float>(dstH)));
    // Every push here needs the pop after the draw; a return added in between would leave the clip
    // active for later drawing.
    if (m_clip) {
        eng::GLStateCache::pushScissor(
            static_cast<GLint>(m_clip->origin.x), static_cast<GLint>(m_clip->origin.y),
            static_cast<GLsizei>(m_clip->size.width), static_cast<GLsizei>(m_clip->size.height));
    }
    if (gray) {
        sprite->setColor(eng::Color3B(22, 22, 22));
        if (alpha > 150) alpha = 150;
    } else {
        sprite->setColor(eng::Color3B(255, 255, 255));
    }
    // Limited before narrowing to a byte, since 300 would otherwise wrap round to 44.
    sprite->setOpacity(static_cast<uint8_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha));
    sprite->updateBlendFunc();
    sprite->draw();
    if (m_clip) eng::GLStateCache::popScissor();
}

// ---------------------------------------------------------------------------------------------
// Painting state

void ASprite::SetMixColor(const eng::Color4F& color, float intensity) {
    m_mixColor = color;
    m_mixIntensity = intensity;
}

void ASprite::ResetMixColor() {
    m_mixColor = eng::Color4F(0.f, 0.f, 0.f, 0.f);
    m_mixIntensity = 0.f;
}

// The flag tells a colour that was set, even white, from the default. Components are stored as
// given and narrowed to bytes on use, so keep them within 0 to 255.
void ASprite::SetBlendColor(int r, int g, int b) {
    m_blendColorSet = true;
    m_blendR = r;
    m_blendG = g;
    m_blendB = b;
}

void ASprite::SetBlendColor(const eng::Color4B& color) {
    SetBlendColor(color.r, color.g, color.b);
}

void ASprite::ResetBlendColor() {
    m_blendR = m_blendG = m_blendB = 255;
    m_blendColorSet = false;
}

eng::Color3B ASprite::GetBlendColor() const {
    return eng::Color3B(static_cast<uint8_t>(m_blendR), static_cast<uint8_t>(m_blendG),
                        static_cast<uint8_t>(m_blendB));
}

// The sprite keeps its own copy of the rectangle. A null m_clip means no clipping, and DrawRegion
// is where the clip takes effect.
void ASprite::SetClip(const eng::Rect& rect) {
    if (!m_clip) m_clip = new eng::Rect();
    *m_clip = rect;
}

void ASprite::ResetClip() {
    delete m_clip;
    m_clip = nullptr;
}

void ASprite::SetRotation(const TVector3D<float>& v) {
    m_rotation = v;
    // A rotation within 0.0005 of zero counts as none, which spares PaintModule the matrix work.
    m_rotationOn = !VEquals(v, TVector3D<float>(0.f, 0.f, 0.f), 0.0005f);
}

void ASprite::SetCurrentPalette(int p) {
    // A number out of range is ignored and the current palette stays.
    if (p >= 0 && p < m_nPalettes) m_currentPalette = p;
}

// Flips or turns a picture by the low three bits of the flags. With none set, the caller's own
// pixels come back; otherwise the result is the shared buffer, which the next transforming call
// overwrites, so use or copy it first. Null means bad input or a picture of more than 10000
// pixels: 100 by 100 fits, 101 by 100 does not.
const uint32_t* ASprite::TransformRGB(const uint32_t* pixels, int width, int height, int flags) {
    if ((flags & 7) == 0) return pixels;
    if (!pixels || width <= 0 || height <= 0) return nullptr;
    // Pictures beyond the buffer are refused rather than written past its end.
    if (static_cast<long>(width) * height > kRgbBufferPixels) return nullptr;
    if (!s_rgbBuffer) s_rgbBuffer = new uint32_t[kRgbBufferPixels];
    const int w = width, h = height;
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            int src = 0;
            switch (flags & 7) {
                // Cases 1 to 3 keep the shape: mirrored left to right, mirrored top to bottom, and
                // both at once.
                case 1:
                    src = r * w + (w - 1 - c);
                    break;
                case 2:
                    src = (h - 1 - r) * w + c;
                    break;
                case 3:
                    src = (h - 1 - r) * w + (w - 1 - c);
                    break;
                // From here on rows and columns change places. width and height are those of the
                // result, so the source rows are height pixels long. For a result 2 wide and 3
                // high, the first pixel comes from source index 3 in case 4, 5 in case 5, 0 in
                // case 6 and 2 in case 7.
                case 4:
                    src = h * (w - 1 - c) + r;
                    break;
                case 5:
                    src = h * (w - c) - r - 1;
                    break;
                case 6:
                    src = h * c + r;
                    break;
                default:
                    src = h * c + h - r - 1;
                    break;
            }
            s_rgbBuffer[r * w + c] = pixels[src];
        }
    }
    return s_rgbBuffer;
}

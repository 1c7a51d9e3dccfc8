#include "game/Map/MapTile.h"

#include <memory>

#include "PlatformInterface/MemoryMonitor.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ResourceThread.h"
#include "engine/ShaderCache.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace {

int s_requests = 0;

// One sprite draws the placeholder part of every tile; it lives for the run.
eng::Sprite* placeholderSprite() {
    static eng::Sprite* sprite = [] {
        eng::Sprite* s = eng::Sprite::create();
        s->retain();
        s->setAnchorPoint(eng::Point(0.f, 0.f));
        return s;
    }();
    return sprite;
}

bool enoughMemory() {
    return MemoryMonitor::sharedMemoryMonitor()->availableMemory() > MapTile::kMinFreeMB;
}

}  // namespace

int MapTile::requestCount() {
    return s_requests;
}

MapTile::~MapTile() {
    releaseSprite();
    if (m_placeholder) m_placeholder->release();
}

void MapTile::setUsingTextureWhenUnloaded(eng::Texture2D* picture) {
    if (!picture) return;
    picture->retain();
    if (m_placeholder) m_placeholder->release();
    m_placeholder = picture;
}

void MapTile::setIndexingData(int column, int row, int columns, int rows) {
    m_column = static_cast<float>(column);
    m_row = static_cast<float>(row);
    m_columns = static_cast<float>(columns);
    m_rows = static_cast<float>(rows);
}

void MapTile::Load(const char* path, const eng::Rect& rect) {
    m_texRect = rect;
    if (path && *path) {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        if (files->isFileExist(files->fullPathForFilename(path))) {
            m_fileName = path;
            if (enoughMemory()) {
                requestLoad();
            } else {
                m_state = 0;
            }
        }
    }
    setContentSize(rect.size);
}

void MapTile::requestLoad() {
    m_state = 1;
    ++s_requests;
    // The picture is decoded on the worker; the texture is made on the main thread. The
    // thread keeps the tile alive until the completion, so a tile the map released meanwhile
    // only receives a picture it drops with itself.
    auto decoded = std::make_shared<eng::Image>();
    const std::string key = eng::FileUtils::getInstance()->fullPathForFilename(m_fileName);
    eng::ResourceThread::getInstance()->addLoadCommand(
        m_fileName, this,
        [decoded](eng::Ref*, const unsigned char* data, size_t size) {
            if (data && size) decoded->initWithImageData(data, size);
        },
        [decoded, key](eng::Ref* target) {
            auto* tile = static_cast<MapTile*>(target);
            eng::Texture2D* texture = nullptr;
            if (decoded->getData()) texture = eng::TextureCache::getInstance()->addImage(*decoded, key);
            tile->onAsyncLoadedTexture(texture);
            if (texture) texture->release();
        });
}

void MapTile::onAsyncLoadedTexture(eng::Texture2D* texture) {
    releaseSprite();
    if (!texture) {
        m_state = 0;
        return;
    }
    auto* sprite = new eng::Sprite();
    if (!sprite->initWithTexture(texture, m_texRect)) {
        sprite->release();
        m_state = 0;
        return;
    }
    sprite->setAnchorPoint(eng::Point(0.f, 0.f));
    sprite->setPosition(eng::Point(0.f, 0.f));
    m_sprite = sprite;
    texture->retain();
    m_texture = texture;
    m_state = 1;
    setContentSize(sprite->getContentSize());
}

void MapTile::releaseSprite() {
    if (m_sprite) {
        m_sprite->release();
        m_sprite = nullptr;
    }
    if (m_texture) {
        // Nobody but the cache and this tile: the picture goes with the tile's sprite.
        eng::Texture2D* texture = m_texture;
        m_texture = nullptr;
        if (texture->getReferenceCount() == 2) eng::TextureCache::getInstance()->removeTexture(texture);
        texture->release();
    }
}

void MapTile::unLoad() {
    releaseSprite();
    m_state = 0;
}

void MapTile::tick(float dt) {
    m_elapsed += dt;
    if (m_elapsed - m_lastTry <= kRetrySeconds) return;
    m_lastTry = m_elapsed;
    if (enoughMemory() && m_state != 1 && !m_fileName.empty()) requestLoad();
}

eng::Rect MapTile::placeholderRect() const {
    if (!m_placeholder || m_columns <= 0.f || m_rows <= 0.f) return eng::Rect();
    const eng::Size s = m_placeholder->getContentSize();
    return eng::Rect(m_column / m_columns * s.width, m_row / m_rows * s.height, s.width / m_columns,
                     s.height / m_rows);
}

void MapTile::draw() {
    if (m_state == 1 && m_sprite) {
        m_sprite->visit();
        return;
    }
    const eng::Rect src = placeholderRect();
    if (!m_placeholder || src.size.width <= 0.f || src.size.height <= 0.f) return;
    eng::Sprite* s = placeholderSprite();
    // The program is looked up each time: the sprite outlives GL contexts. The key is made
    // once, so a frame of placeholder tiles allocates nothing.
    static const std::string kKey = eng::kShader_PositionTextureColor;
    s->setShaderProgram(eng::ShaderCache::getInstance()->programForKey(kKey));
    s->setTexture(m_placeholder);
    s->setTextureRect(src);
    s->setScale(m_texRect.size.width / src.size.width, m_texRect.size.height / src.size.height);
    s->setPosition(eng::Point(0.f, 0.f));
    s->visit();
    // The shared sprite keeps no picture or program between draws.
    s->setTexture(nullptr);
    s->setShaderProgram(nullptr);
}

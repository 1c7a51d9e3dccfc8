#pragma once
// One 256 x 256 piece of a map's background. Its picture is read and decoded on the engine's
// resource thread; until it arrives (and while memory is short or after a memory warning) the
// tile draws its part of the map's small overview picture stretched over its area. A tile
// that could not load retries every 2 seconds of tick time.

#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace eng {
class Sprite;
class Texture2D;
}  // namespace eng

class MapTile : public eng::Node {
public:
    MapTile() = default;
    ~MapTile() override;

    // Keeps the path when the file exists and asks for its picture when memory allows.
    void Load(const char* path, const eng::Rect& rect);
    // Drops the picture; the tile draws its placeholder part and reloads on a later tick.
    void unLoad();
    void tick(float dt);
    void draw() override;

    // The overview picture drawn while unloaded (retained; null is ignored).
    void setUsingTextureWhenUnloaded(eng::Texture2D* picture);
    void setIndexingData(int column, int row, int columns, int rows);
    void SetRect(const eng::Rect& rect) { m_texRect = rect; }
    void releaseSprite();
    // Completion of the picture's load (null: it could not be read or decoded).
    void onAsyncLoadedTexture(eng::Texture2D* texture);

    int getState() const { return m_state; }
    bool isShowingPicture() const { return m_state == 1 && m_sprite; }
    const std::string& getFileName() const { return m_fileName; }
    eng::Sprite* getSprite() const { return m_sprite; }
    // The placeholder's source rectangle in its picture (top-left origin), or an empty one.
    eng::Rect placeholderRect() const;

    // Free megabytes a load needs more than.
    static constexpr double kMinFreeMB = 5.0;
    static constexpr float kRetrySeconds = 2.0f;
    // Loads requested so far (all tiles).
    static int requestCount();

private:
    void requestLoad();

    eng::Sprite* m_sprite = nullptr;
    eng::Texture2D* m_texture = nullptr;  // the shown picture, one reference
    std::string m_fileName;
    unsigned char m_state = 0;
    eng::Rect m_texRect;
    eng::Texture2D* m_placeholder = nullptr;
    float m_column = 0.f, m_row = 0.f, m_columns = 0.f, m_rows = 0.f;
    float m_elapsed = 0.f, m_lastTry = 0.f;
};

#pragma once
// Writers of image-pack fixtures: ".bui" frame tables and PVR textures (version 3, RGBA8888),
// bare or zlib-wrapped in the 16-byte "CCZ!" envelope (".pvr.ccz").

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct BuiFrame {
    std::string name;  // e.g. "ui/btn_ok.png"
    int16_t x = 0, y = 0;
    int16_t offsetX = 0, offsetY = 0;
    int16_t width = 0, height = 0;
    int16_t fullWidth = 0, fullHeight = 0;
};

// A frame of w x h at (x, y) without trimming.
BuiFrame buiFrame(const std::string& name, int x, int y, int w, int h);

// The bytes of a frame table. `nameField` pads each name field to at least that many bytes
// (0: just the name and its zero).
std::string encodeBui(const std::vector<BuiFrame>& frames, int squareSize = 0,
                      const std::string& image = "pack.png", int32_t headerA = 1, int32_t headerB = 2,
                      size_t nameField = 0);

// Rows of RGBA8888 pixels (top-down) as a PVR version-3 file.
std::string encodePvr(int width, int height, const std::vector<uint8_t>& rgba, bool premultiplied = false);
// The same wrapped in a CCZ envelope.
std::string encodePvrCcz(int width, int height, const std::vector<uint8_t>& rgba, bool premultiplied = false);
// Any bytes in a CCZ envelope.
std::string wrapCcz(const std::string& bytes);

}  // namespace testsupport

#pragma once
// The root of a drawn tree: a node the size of the window, anchored at its centre and placed
// by its lower-left corner.

#include "engine/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
    bool init() override;
};

}  // namespace eng

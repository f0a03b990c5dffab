#pragma once
// Thorns: the spine holder of an urchin model. The spines are placed when the model is made (a
// sunflower spiral, see SpinePlacement); at play time the holder only hides its template and reports
// its configured count to the scraping station, whatever number of spines the model holds.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tl {

class Thorns : public Component {
    TL_COMPONENT_TYPE(Thorns)
public:
    static constexpr float kGoldenAngle = 137.5f;

    Ref<Node> ci;
    Ref<Node> parent;
    bool drawCircle = true;
    int count = 40;
    float scale = 1;
    float radius = 2;
    float centerOffset = 0.2f;
    int childCount = 0;
    float _scale = 0, _radius = 0, _centeroffset = 0;

    void Start() override;
    void Reflect(Reflector& r) override;

    // Where spine i of n sits: position (z is the drawing depth) and turn in degrees about z, pointing
    // away from the centre.
    struct Placement {
        glm::vec3 position;
        float angle;
    };
    Placement SpinePlacement(int i, int n) const;
    // Creates or removes spines under `parent` until there are `count`, and places them again when a
    // layout value changed (the model generator does the same).
    void Layout();
};

}  // namespace tl

#include "scrape/Thorns.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "scrape/ScrapeHost.h"

namespace tl {

TL_REGISTER_COMPONENT(Thorns);

void Thorns::Reflect(Reflector& r) {
    r("ci", ci);
    r("parent", parent);
    r("drawCircle", drawCircle);
    r("count", count);
    r("scale", scale);
    r("radius", radius);
    r("centerOffset", centerOffset);
}

void Thorns::Start() {
    if (ci) ci->SetActive(false);
    if (auto* host = ScrapeHost::For(ScrapeHost::Kind::Scale)) host->SetEveryValue(count);
}

Thorns::Placement Thorns::SpinePlacement(int i, int n) const {
    float a = glm::radians(i * kGoldenAngle);
    float d = centerOffset + std::sqrt(static_cast<float>(i) / static_cast<float>(n)) * radius;
    // The spine picture points up: turn it so that it points away from the centre.
    return {{std::cos(a) * d, std::sin(a) * d, i * 0.0001f - 0.1f}, glm::degrees(a) - 90};
}

void Thorns::Layout() {
    if (!parent || !ci) return;
    while (static_cast<int>(parent->childCount()) < count)
        Instantiate(ci.get(), parent.get())->SetActive(true);
    // Spines beyond the count go at the end of the frame; only the first `count` are placed.
    for (size_t i = count; i < parent->childCount(); ++i) tl::Destroy(parent->GetChild(i));
    if (childCount == count && _scale == scale && _radius == radius && _centeroffset == centerOffset) return;
    childCount = count;
    _scale = scale;
    _radius = radius;
    _centeroffset = centerOffset;
    for (int i = 0; i < count; ++i) {
        Node* spine = parent->GetChild(i);
        Placement p = SpinePlacement(i, count);
        spine->SetLocalPosition(p.position);
        spine->SetLocalEulerAngles({0, 0, p.angle});
        spine->SetLocalScale({scale, Random::Range(scale / 2, scale), scale});
    }
}

}  // namespace tl

#pragma once
// ScrapeWord: the scrape scene of one visit to the scraping station or the barnacle screen: its own
// camera, the holders of the model and the knife, and the decorations of either screen.
#include "engine/core/Component.h"

namespace tl {

class Camera;

class ScrapeWord : public Component {
    TL_COMPONENT_TYPE(ScrapeWord)
public:
    Ref<Camera> scrapeCamera;
    Ref<Node> modelParent, knifeParent;
    Ref<Node> scrapObj, helpObj;

    void ShowScrape(bool show);
    void Reflect(Reflector& r) override;
};

}  // namespace tl

/*
 * Switches the scene between two sets of decorations: ShowScrape sets scrapObj and helpObj to
 * opposite states, and skips whichever of them is not assigned.
 */
#include "scrape/ScrapeWord.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"

namespace tl {

TL_REGISTER_COMPONENT(ScrapeWord);

void ScrapeWord::Reflect(Reflector& r) {
    r("scrapeCamera", scrapeCamera);
    r("modelParent", modelParent);
    r("knifeParent", knifeParent);
    r("scrapObj", scrapObj);
    r("helpObj", helpObj);
}

void ScrapeWord::ShowScrape(bool show) {
    if (scrapObj) scrapObj->SetActive(show);
    if (helpObj) helpObj->SetActive(!show);
}

}  // namespace tl

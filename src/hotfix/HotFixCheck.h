#pragma once
// HotFixCheck: keeps the downloadable asset packages in the data folder's "HotFixAssets" up to date with
// the manifest on a content server, then opens every package (AssetsbundleManager).
//
//     check->urlItems = settings.urlItems;  check->apiName = settings.apiName;
//     check->ProgressFloat = [](float p) { bar = p; };
//     check->StartHotFix([] { Continue(); }, [] { OfferRetry(); });
//
// A package is kept only once its bytes match the manifest's md5 and size, and is written atomically,
// so a package file that exists is complete and is not hashed again. Manifest entries whose names could
// leave the package folder fail the update.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "hotfix/AppConst.h"

namespace tl {

class HotFixCheck : public Component {
    TL_COMPONENT_TYPE(HotFixCheck)
public:
    bool useHotfix = true;
    std::string apiName;
    std::vector<UrlItem> urlItems;
    UrlItem urlItem;
    std::string platformName;
    std::function<void()> callSuccess, callFailed;
    // Called when the update stops with neither result (an invalid configuration, no local manifest), after
    // the error line; the start-up goes on with the shipped assets.
    std::function<void()> callAbandoned;
    std::string outFolder;
    std::function<void(float)> ProgressFloat;
    std::function<void(const std::string&)> ProgressString;
    FileMap hotFile;
    std::vector<FileItem> needUpdate;
    // Seconds for the whole manifest request. A package may take up to packageTimeout on a slow line,
    // but fails once nothing has arrived for packageStall seconds.
    double manifestTimeout = 15;
    double packageTimeout = 3600;
    double packageStall = 30;
    // The folder of the packages that ship with the game (assets folder + "/hotfix" when empty).
    std::string builtInFolder;

    void Reflect(Reflector& r) override;

    virtual void StartHotFix(std::function<void()> success, std::function<void()> failed);
    bool IsUrlValid();
    void SetOutPath();

    std::string LoadFileString(const std::string& file) const;
    std::string LoadFileBytes(const std::string& file) const;
    bool SaveFileString(const std::string& file, const std::string& text) const;
    bool SaveFileBytes(const std::string& file, const std::string& bytes) const;
    bool CreateFolder() const;
    bool FileExist(const std::string& file) const;

    Routine Check();
    Routine Download();
    void CheckFinished();
    Routine LoadAssetsBundle();
    Routine LoadAssetsBundleStreamAssets();

    // "{0} ({1}/{2})({3}%)".
    static std::string ProgressText(const std::string& tip, int index, int total, float progress);

protected:
    void Report(float p);
    void Report(const std::string& text);
    static void Call(const std::function<void()>& call);
    // Every manifest entry (and the extension) names a file inside outFolder; logs the first that does not.
    bool ManifestIsSafe(const FileMap& map) const;
};

}  // namespace tl

/*
 * Runs the update as a chain of routines that hand their outcome to callbacks. StartHotFix either
 * opens the built-in packages or picks a server and starts Check, which compares the server's
 * manifest with the package folder. Download fetches what is missing, CheckFinished ends that
 * part, and LoadAssetsBundle opens the packages named by the saved manifest. The steps share
 * urlItem, platformName, outFolder, hotFile and needUpdate, so they depend on being run in this
 * order.
 */
#include "hotfix/HotFixCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/crypto/Hash.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/pack/AssetPackage.h"
#include "hotfix/AssetsbundleManager.h"

namespace tl {

TL_REGISTER_COMPONENT(HotFixCheck);

namespace {

// Narrows the half-open range [a, b) from both ends; a blank text ends with a == b and gives "".
// The cast is needed because isspace is undefined for negative char values.
std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// Drops spaces everywhere, but tabs and line breaks only at the two ends, through Trim.
std::string NoBlanks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return Trim(out);
}

// Shared by the request's callback and the routine that polls `done`.
struct Pending {
    HttpId id = 0;
    bool done = false;
    HttpResponse response;
};

// The callback holds its own reference to the result, so an answer that arrives after the waiting
// routine is gone still has a place to go. `done` is set after `response` is filled.
std::shared_ptr<Pending> Get(const std::string& url, double timeout, size_t maxBytes, double stall = 0) {
    auto p = std::make_shared<Pending>();
    HttpRequest req;
    req.url = url;
    req.timeoutSeconds = timeout;
    req.stallSeconds = stall;
    req.maxResponseBytes = maxBytes;
    p->id = Http::Send(std::move(req), [p](const HttpResponse& r) {
        p->response = r;
        p->done = true;
    });
    return p;
}

// Also used for an answer that succeeded but has no body, where `error` is empty.
std::string Describe(const HttpResponse& r) { return r.error.empty() ? "empty answer" : r.error; }

}  // namespace

void HotFixCheck::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("useHotfix", useHotfix);
    r("apiName", apiName);
}

void HotFixCheck::Report(float p) {
    if (ProgressFloat) ProgressFloat(p);
}
void HotFixCheck::Report(const std::string& text) {
    if (ProgressString) ProgressString(text);
}
// An unset callback is skipped, so a caller may leave out those it does not need.
void HotFixCheck::Call(const std::function<void()>& call) {
    if (call) call();
}

// The cast cuts the fraction off: index 2, total 4 and progress 0.375 end in "(2/4)(37%)", and
// 100% shows only once progress reaches 1.
std::string HotFixCheck::ProgressText(const std::string& tip, int index, int total, float progress) {
    return fmt::format("{0} ({1}/{2})({3}%)", tip, index, total, int(progress * 100));
}

void HotFixCheck::StartHotFix(std::function<void()> success, std::function<void()> failed) {
    callSuccess = std::move(success);
    callFailed = std::move(failed);
    Report(0.f);
    Report(AppConst::HotFixTip::tCheckUpdate);
    // The built-in packages need neither a server entry nor the package folder, so this leaves
    // before both are set up.
    if (!useHotfix) {
        StartRoutine(LoadAssetsBundleStreamAssets());
        return;
    }
    // Reset first: if no entry matches, the empty addresses make IsUrlValid fail instead of an
    // earlier run's server being used again.
    urlItem = UrlItem{};
    for (const auto& u : urlItems)
        if (Trim(u.apiName) == Trim(apiName)) {
            urlItem = u;
            break;
        }
    if (IsUrlValid()) {
        SetOutPath();
        // A platform name set by the caller is kept.
        if (platformName.empty()) platformName = AppConst::RuntimePlatformName();
        StartRoutine(Check());
    } else {
        LogError("<apiName=" + apiName + "> 的配置无效！");
        Call(callAbandoned);
    }
}

// Besides testing, this writes the cleaned addresses back to urlItem, and Check and Download build
// their requests from them.
bool HotFixCheck::IsUrlValid() {
    urlItem.apiCfg = NoBlanks(urlItem.apiCfg);
    urlItem.apiAssets = NoBlanks(urlItem.apiAssets);
    return !urlItem.apiCfg.empty() && !urlItem.apiAssets.empty();
}

void HotFixCheck::SetOutPath() {
    outFolder = DataFolder::Path() + "/" + AppConst::hotFixAssetsName;
    CreateFolder();
    // This process holds the data folder: temporary files here are left over from an interrupted write.
    Files::RemoveStaleTemporaries(outFolder);
}

// A missing file reads as "", the same as an empty one; callers that need the difference ask
// FileExist.
std::string HotFixCheck::LoadFileString(const std::string& file) const {
    return Files::Read(outFolder + "/" + file).value_or("");
}
std::string HotFixCheck::LoadFileBytes(const std::string& file) const { return LoadFileString(file); }
bool HotFixCheck::SaveFileString(const std::string& file, const std::string& text) const {
    return SaveFileBytes(file, text);
}
bool HotFixCheck::SaveFileBytes(const std::string& file, const std::string& bytes) const {
    std::string error;
    if (!CreateFolder() || !Files::WriteAtomic(outFolder + "/" + file, bytes, &error)) {
        LogError("保存文件失败：" + file + " " + error);
        return false;
    }
    return true;
}
bool HotFixCheck::CreateFolder() const { return Files::CreateFolders(outFolder); }
// A folder of the same name does not count as a package.
bool HotFixCheck::FileExist(const std::string& file) const {
    return Files::Exists(outFolder + "/" + file) && !Files::IsFolder(outFolder + "/" + file);
}

// Must pass before a manifest's names are joined to a folder or an address. An empty extension is
// allowed, an entry's name and md5 are both tested, and one bad entry rejects the whole manifest.
bool HotFixCheck::ManifestIsSafe(const FileMap& map) const {
    if (!map.extension.empty() && !AppConst::SafeNamePart(map.extension)) {
        LogError("清单中的扩展名不安全：" + map.extension);
        return false;
    }
    for (const auto& f : map.fileList)
        if (!AppConst::SafeNamePart(f.name) || !AppConst::SafeNamePart(f.md5)) {
            LogError("清单中的文件名不安全：" + f.name + "-" + f.md5);
            return false;
        }
    return true;
}

Routine HotFixCheck::Check() {
    co_await EndOfFrame();
    // The answer may hold at most 16 MiB (16 * 1024 * 1024 bytes).
    auto req =
        Get(urlItem.apiCfg + "/" + platformName + "/" + AppConst::jsonFile, manifestTimeout, 16u << 20);
    // Named first: GCC 12 releases a shared_ptr captured by a lambda inside a co_await expression twice.
    auto answered = WaitUntil([req] { return req->done; });
    co_await answered;
    const auto& r = req->response;
    // A failed request fails the update even when a local manifest exists. Only an answer that
    // arrived but is empty or cannot be parsed falls back to the local packages below.
    if (!r.ok()) {
        LogError(fmt::format("下载配置文件失败：{0}", Describe(r)));
        Call(callFailed);
        co_return;
    }
    needUpdate.clear();
    auto map = r.body.empty() ? std::nullopt : AppConst::ParseFileMap(r.body);
    if (!map) {
        // The saved manifest is not examined here, because LoadAssetsBundle parses and checks it
        // itself.
        if (FileExist(AppConst::jsonFile)) {
            LogWarning("配置文件无法解析，使用本地的资源包");
            CheckFinished();
        } else {
            LogError("没有找到任何配置文件");
            Call(callFailed);
        }
        co_return;
    }
    if (!ManifestIsSafe(*map)) {
        Call(callFailed);
        co_return;
    }
    hotFile = std::move(*map);
    // Existence is the whole test, which relies on Download saving a package only after its size
    // and md5 matched.
    for (const auto& f : hotFile.fileList)
        if (!FileExist(AppConst::PackageFileName(f, hotFile.extension))) needUpdate.push_back(f);
    if (needUpdate.empty())
        CheckFinished();
    else
        StartRoutine(Download());
}

Routine HotFixCheck::Download() {
    // At least 1, since Check starts this routine only with a non-empty list; `step` divides by
    // it.
    int n = int(needUpdate.size());
    float step = 1.f / float(n);
    // A copy inside the routine, so `f` stays valid across the waits even if needUpdate is cleared
    // meanwhile.
    std::vector<FileItem> list = needUpdate;
    for (int i = 0; i < n; ++i) {
        const FileItem& f = list[size_t(i)];
        std::string file = AppConst::PackageFileName(f, hotFile.extension);
        // One byte over the promised size already fails: the answer is cut off there.
        auto req = Get(urlItem.apiAssets + "/" + platformName + "/" + file, packageTimeout,
                       size_t(f.size) + 1, packageStall);
        while (!req->done) {
            // The share of this package that has arrived, capped at 1; a size of 0 would divide by
            // zero. With 4 packages and half of the second one received, p is 0.25 * (0.5 + 1) =
            // 0.375.
            float part = f.size > 0 ? std::min(1.f, float(Http::Received(req->id)) / float(f.size)) : 0.f;
            float p = step * (part + float(i));
            Report(p);
            Report(ProgressText(AppConst::HotFixTip::tDownloading, i + 1, n, p));
            co_await NextFrame();
        }
        const auto& r = req->response;
        // The tests run from cheap to costly, so the md5 is computed only for a body of the
        // promised size. An empty body fails even if the manifest says 0 bytes.
        std::string why;
        if (!r.ok() || r.body.empty())
            why = Describe(r);
        else if (int64_t(r.body.size()) != f.size)
            why = fmt::format("{0}: {1} bytes, the manifest says {2}", file, r.body.size(), f.size);
        else if (AsciiLower(Hash::Md5Hex(r.body)) != AsciiLower(f.md5))
            why = file + ": the content does not match its md5";
        // Packages saved in earlier turns stay in the folder, so the next Check finds them and
        // asks only for the rest.
        if (!why.empty()) {
            LogError(fmt::format("下载文件失败：{0}", why));
            Report(AppConst::HotFixTip::tDownloadError);
            Call(callFailed);
            co_return;
        }
        // Without a package folder the bytes are opened straight from memory and nothing is
        // written. StartHotFix sets the folder through SetOutPath, so this branch serves a Check
        // started without it.
        if (outFolder.empty()) {
            AssetsbundleManager::AddBundle(f.name, AssetPackage::OpenBytes(r.body));
        } else if (!SaveFileBytes(file, r.body)) {
            Report(AppConst::HotFixTip::tDownloadError);
            Call(callFailed);
            co_return;
        }
    }
    // Saved only after the last package: LoadAssetsBundle trusts this file for what to open, so it
    // must not name packages that have not arrived.
    if (!outFolder.empty() && !SaveFileString(AppConst::jsonFile, AppConst::WriteFileMap(hotFile))) {
        Report(AppConst::HotFixTip::tDownloadError);
        Call(callFailed);
        co_return;
    }
    CheckFinished();
}

void HotFixCheck::CheckFinished() {
    needUpdate.clear();
    Report(1.f);
    Report(AppConst::HotFixTip::tDownloadSuccess);
    LogInfo("HotFix finished.");
    // With a folder, success is reported by LoadAssetsBundle once the packages are open; without
    // one, Download has already registered them.
    if (!outFolder.empty())
        StartRoutine(LoadAssetsBundle());
    else
        Call(callSuccess);
}

Routine HotFixCheck::LoadAssetsBundle() {
    // Must come before the new packages are added, because AddBundle ignores a name that is still
    // taken.
    AssetsbundleManager::ClearBundle();
    if (!FileExist(AppConst::jsonFile)) {
        LogError("本地配置文件不存在");
        Call(callAbandoned);
        co_return;
    }
    // Reads the saved manifest rather than hotFile, so this also works when the server's answer
    // could not be parsed.
    auto map = AppConst::ParseFileMap(LoadFileString(AppConst::jsonFile));
    if (!map || !ManifestIsSafe(*map)) {
        LogError("本地配置文件无法解析");
        // Removed so that the next Check does not take it for a usable local manifest.
        Files::Remove(outFolder + "/" + AppConst::jsonFile);
        Call(callFailed);
        co_return;
    }
    // Bounded by both the stated count and the list: a count of 5 with 3 entries opens 3, and a
    // negative count opens none.
    size_t count = std::min(size_t(std::max(map->count, 0)), map->fileList.size());
    for (size_t i = 0; i < count; ++i) {
        const auto& f = map->fileList[i];
        std::string file = AppConst::PackageFileName(f, map->extension);
        std::string error;
        auto pkg = AssetPackage::OpenFile(outFolder + "/" + file, &error);
        if (!pkg) {
            // A later check downloads it again.
            LogError("资源包无法打开：" + file + " " + error);
            Files::Remove(outFolder + "/" + file);
            // Closes the packages opened in earlier turns too, so a failure here leaves none
            // registered.
            AssetsbundleManager::ClearBundle();
            Call(callFailed);
            co_return;
        }
        AssetsbundleManager::AddBundle(f.name, std::move(pkg));
        // One package per frame, so that the screen keeps moving during a long list.
        co_await EndOfFrame();
    }
    Call(callSuccess);
}

Routine HotFixCheck::LoadAssetsBundleStreamAssets() {
    AssetsbundleManager::ClearBundle();
    std::string base = builtInFolder.empty() ? (AssetStore::Root() / "hotfix").string() : builtInFolder;
    LogInfo("读取内置资源包：" + base + "/" + AppConst::jsonFile);
    auto text = Files::Read(base + "/" + AppConst::jsonFile);
    auto map = text ? AppConst::ParseFileMap(*text) : std::nullopt;
    if (!map) {
        LogError(std::string("本地配置文件不存在：") + AppConst::jsonFile);
        Call(callFailed);
        co_return;
    }
    if (!ManifestIsSafe(*map)) {
        Call(callFailed);
        co_return;
    }
    size_t count = std::min(size_t(std::max(map->count, 0)), map->fileList.size());
    // An empty list skips the loop and counts as success; the test only avoids the division by
    // zero.
    float step = count ? 1.f / float(count) : 1.f;
    for (size_t i = 0; i < count; ++i) {
        const auto& f = map->fileList[i];
        // Counts the packages already opened: with 4 of them the reports are 0, 0.25, 0.5 and
        // 0.75.
        float p = step * float(i);
        Report(p);
        Report(ProgressText(AppConst::HotFixTip::tLoadAssets, int(i) + 1, int(count), p));
        auto pkg = AssetPackage::OpenFile(base + "/" + AppConst::PackageFileName(f, map->extension));
        if (!pkg) {
            LogError("本地文件不存在：" + f.name);
            Call(callFailed);
            co_return;
        }
        AssetsbundleManager::AddBundle(f.name, std::move(pkg));
        co_await EndOfFrame();
    }
    Call(callSuccess);
}

}  // namespace tl

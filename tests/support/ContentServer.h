#pragma once
// A static content server on 127.0.0.1 for the hot-update suites: a manifest under /cfg/Other and the
// packages under /assets/Other, as "tidelorn assets pack" lays them out.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/crypto/Hash.h"
#include "engine/pack/AssetPackage.h"
#include "hotfix/AppConst.h"
#include "support/LoopbackServer.h"

namespace tl::test {

struct Published {
    std::string name, bytes;
    std::string File() const { return name + "-" + Hash::Md5Hex(bytes) + ".zip"; }
};

inline Published Pack(const std::string& name, std::vector<std::pair<std::string, std::string>> entries) {
    return {name, AssetPackage::Build(entries).value()};
}

// A static content server: files by path, every request counted.
class ContentServer {
public:
    ContentServer() {
        server.server.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mu);
            hits.push_back(req.path);
            if (stall > 0) std::this_thread::sleep_for(std::chrono::milliseconds(stall));
            auto it = files.find(req.path);
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            if (packages == Packages::Whole || req.path.rfind("/assets/", 0) != 0) {
                res.set_content(it->second, "application/octet-stream");
                return;
            }
            std::string body = it->second;
            bool hang = packages == Packages::Hang;
            res.set_content_provider(body.size(), "application/octet-stream",
                                     [this, body, hang](size_t offset, size_t, httplib::DataSink& sink) {
                                         size_t half = body.size() / 2;
                                         if (offset < half) return sink.write(body.data(), half);
                                         for (int waited = 0; !closing && (hang || waited < slowMs);
                                              waited += 10)
                                             std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                         if (closing) return false;
                                         return sink.write(body.data() + offset, body.size() - offset);
                                     });
        });
        server.Start();
    }
    // The manifest of `list` and its packages; `lie` serves other bytes for a package name.
    void Publish(const std::vector<Published>& list, std::map<std::string, std::string> lie = {}) {
        std::lock_guard lock(mu);
        FileMap map;
        map.buildTime = "2026-12-24";
        map.extension = ".zip";
        for (const auto& p : list) {
            FileItem f{p.name, Hash::Md5Hex(p.bytes), int64_t(p.bytes.size())};
            map.fileList.push_back(f);
            std::string served = lie.count(p.name) ? lie[p.name] : p.bytes;
            files["/assets/Other/" + p.File()] = served;
        }
        map.count = int(map.fileList.size());
        files["/cfg/Other/files.json"] = AppConst::WriteFileMap(map);
    }
    size_t PackageHits() {
        std::lock_guard lock(mu);
        size_t n = 0;
        for (auto& h : hits) n += h.rfind("/assets/", 0) == 0;
        return n;
    }
    std::mutex mu;
    std::map<std::string, std::string> files;
    std::vector<std::string> hits;
    int stall = 0;  // ms before any answer
    // Packages only: "slow" sends the first half, waits `slowMs` and sends the rest; "hang" sends the
    // first half and then nothing until the server closes.
    enum class Packages { Whole, Slow, Hang } packages = Packages::Whole;
    int slowMs = 300;
    std::atomic<bool> closing{false};
    test::LoopbackServer server;
    ~ContentServer() {
        closing = true;
        server.Stop();
    }
};

}  // namespace tl::test

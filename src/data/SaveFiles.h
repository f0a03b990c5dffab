#pragma once
// File names of the save records in the data folder.
#include <string>

namespace tl {

class SaveFiles {
public:
    // "uniondata_" + openId + ".dt"
    static std::string UnionFile(const std::string& openId) {
        return "uniondata_" + FilePart(openId) + ".dt";
    }
    // Area 0 keeps the original single-area name; later areas carry their index.
    static std::string AreaFile(const std::string& openId, int area) {
        return area <= 0 ? "gamedata_" + FilePart(openId) + ".dt"
                         : "gamedata_" + FilePart(openId) + "_" + std::to_string(area) + ".dt";
    }
    // The player id as a part of a file name. Ids come from platforms and the cloud: one made only of
    // letters, digits, "-", "_" and "." (not first) stays as it is, so existing saves keep their names;
    // every other byte becomes %XX, so "/" and ".." never reach a path and two ids never share a file.
    static std::string FilePart(const std::string& openId) {
        static const char* hex = "0123456789ABCDEF";
        std::string out;
        for (size_t i = 0; i < openId.size(); ++i) {
            auto c = static_cast<unsigned char>(openId[i]);
            bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || (c == '.' && i > 0);
            if (safe) {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
        return out;
    }
};

}  // namespace tl

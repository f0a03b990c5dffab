/*
 * Decrypts a save file and prints its JSON, or encrypts a JSON file into a save. Both directions
 * use DataCenter's enKey, require the text to be a JSON object, and leave through Fail at the
 * first step that goes wrong.
 */
#include "data/SaveTool.h"

#include "data/DataCenter.h"
#include "data/Encryption.h"
#include "data/SaveJson.h"
#include "engine/io/Files.h"

namespace tl {

// Returns the exit code, so a caller can report and leave in one statement.
static int Fail(std::ostream& err, const std::string& file, const std::string& reason) {
    err << file << ": " << reason << "\n";
    return 2;
}

int SaveTool::Show(const std::string& file, std::ostream& out, std::ostream& err) {
    if (!Files::Exists(file)) return Fail(err, file, "no such file");
    auto text = Files::Read(file);
    if (!text) return Fail(err, file, "cannot be read");
    if (text->empty()) return Fail(err, file, "file is empty");
    auto plain = Encryption::TryDecrypt(*text, DataCenter::Instance().enKey);
    if (!plain.ok()) return Fail(err, file, Encryption::Describe(plain.failure));
    std::string reason;
    // Checked before printing, so a failure puts nothing on out.
    if (!SaveJson::IsJsonObject(plain.text, &reason)) return Fail(err, file, reason);
    out << plain.text << "\n";
    return 0;
}

int SaveTool::Pack(const std::string& jsonFile, const std::string& outFile, std::ostream& err) {
    if (!Files::Exists(jsonFile)) return Fail(err, jsonFile, "no such file");
    auto text = Files::Read(jsonFile);
    if (!text) return Fail(err, jsonFile, "cannot be read");
    std::string json = *text;
    // An editor's final line break is not part of the record.
    while (!json.empty() && (json.back() == '\n' || json.back() == '\r')) json.pop_back();
    std::string reason;
    if (!SaveJson::IsJsonObject(json, &reason)) return Fail(err, jsonFile, reason);
    // The text is packed as typed, with its inner white space and unknown keys. An empty result is
    // taken as a failed encryption.
    std::string cipher = Encryption::AESEncryption(json, DataCenter::Instance().enKey);
    if (cipher.empty()) return Fail(err, jsonFile, "cannot be encrypted with the configured key");
    std::string error;
    if (!Files::WriteAtomic(outFile, cipher, &error))
        return Fail(err, outFile, "cannot be written (" + error + ")");
    return 0;
}

}  // namespace tl

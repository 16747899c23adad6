// System parameters: the server's "name&value#name&value" text, stored in `systemconfig` so the
// last known values also apply offline; kept in memory once read.
#include "data/StringUtil.h"
#include "save/PlayData.h"

namespace {

constexpr int kSystemParamSeq = 2;

}  // namespace

void PlayData::setSystemConfig(int seq, const std::string& text) {
    DBUtil* db = DBUtil::getInstance();
    // Looking the seq up first decides between insert and update. Values are bound in placeholder
    // order, so the update passes {text, seq} and the insert {seq, text}.
    const bool written = db->searchData("select seq from systemconfig where seq = ?", {seq}).empty()
                             ? db->insertData("insert into systemconfig (seq,text) values(?, ?)", {seq, text})
                             : db->updateData("update systemconfig set text = ? where seq = ?", {text, seq});
    // Memory follows only a successful write, and only for the seq that getSystemParam reads.
    if (written && seq == kSystemParamSeq) {
        systemParamText_ = text;
    }
}

std::string PlayData::getSystemParam(const char* name) {
    // An unset optional means not read yet, while an empty string means read with nothing stored,
    // so a missing row is queried once.
    if (!systemParamText_) {
        const DbRows rows =
            DBUtil::getInstance()->searchData("select text from systemconfig where seq = ?", {kSystemParamSeq});
        systemParamText_ = rows.empty() ? std::string() : rows.front().at("text");
    }
    if (systemParamText_->empty() || name == nullptr) {
        return {};
    }
    const StringUtil* strings = StringUtil::sharedStrUtil();
    // The first match wins: in "a&1#b&2", asking for "b" returns "2".
    for (const std::string& pair : strings->split(systemParamText_->c_str(), "#")) {
        std::vector<std::string> parts = strings->split(pair.c_str(), "&");
        if (parts.size() >= 2 && parts[0] == name) {
            return parts[1];
        }
    }
    return {};
}

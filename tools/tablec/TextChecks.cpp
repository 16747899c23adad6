// Content rules of the language texts: every text the game reads, with the conversions it passes.
#include "tablec/ContentRules.h"

#include <cctype>
#include <filesystem>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace content_rules {

// ------------------------------------------------------------------ rules: language texts

// Formatted texts and the conversions the code passes, in order (s = text, d = integer, f = float).
const std::map<int, std::string> kFormattedTexts = {
    {2, "s"},    {4, "ss"},    {7, "d"},    {14, "s"},   {17, "s"},   {21, "dd"},  {23, "dd"},  {27, "sd"},
    {30, "d"},   {36, "s"},    {43, "ds"},  {46, "s"},   {48, "s"},   {51, "s"},   {52, "s"},   {53, "s"},
    {54, "d"},   {60, "d"},    {66, "d"},   {67, "s"},   {68, "d"},   {71, "d"},   {78, "d"},   {82, "s"},
    {85, "s"},   {86, "s"},    {87, "s"},   {91, "s"},   {92, "s"},   {94, "s"},   {97, "d"},   {98, "dd"},
    {104, "s"},  {109, "d"},   {111, "s"},  {112, "sd"}, {114, "d"},  {116, "s"},  {118, "s"},  {119, "s"},
    {125, "d"},  {126, "s"},   {127, "d"},  {128, "dd"}, {129, "d"},  {137, "d"},  {138, "dd"}, {146, "d"},
    {147, "d"},  {148, "s"},   {150, "s"},  {153, "f"},  {160, "dd"}, {161, "ss"}, {162, "s"},  {163, "sd"},
    {164, "sd"}, {165, "sdd"}, {238, "d"},  {239, "dd"}, {240, "d"},  {241, "s"},  {242, "s"},  {245, "s"},
    {247, "d"},  {250, "d"},   {254, "d"},  {284, "s"},  {285, "sd"}, {286, "d"},  {287, "dd"}, {288, "d"},
    {289, "s"},  {369, "d"},   {376, "ds"}, {377, "s"},  {387, "d"},  {400, "sd"}, {407, "d"},  {409, "d"},
    {410, "d"},  {411, "d"},   {416, "s"},  {418, "ss"}, {419, "s"},  {422, "s"},  {423, "ds"}, {424, "d"},
    {425, "s"},  {429, "sd"},  {430, "s"},  {434, "sd"}, {441, "d"},  {450, "d"},  {451, "d"},  {461, "sdd"},
    {462, "dd"}, {463, "ddd"}, {466, "d"},
};

// Texts the code reaches by offset rather than by a literal id.
const std::vector<std::pair<int, int>> kTextRanges = {
    {166, 181},  // attribute names, 165 + type
    {182, 191},  // hero attribute names, 182 + index
    {192, 197},  // equipment slots, 191 + slot
    {198, 201},  // skill targets, 197 + target
    {202, 211},  // count bands
    {212, 216},  // grade names, 211 + grade
    {217, 237},  // assistant effect names by place and code
    {269, 283},  // loading tips, one drawn at random
};

// "s", "d", "f" per conversion; "?" for one the game cannot format.
std::string conversions(const std::string& textValue) {
    static const std::regex kConversion("%[-+ #0]*[0-9]*(\\.[0-9]+)?([a-zA-Z%]?)");
    std::string out;
    for (std::sregex_iterator m(textValue.begin(), textValue.end(), kConversion), end; m != end; ++m) {
        const std::string letter = (*m)[2].str();
        if (letter == "%") continue;
        out += letter == "s" ? "s" : (letter == "d" || letter == "i") ? "d" : letter == "f" ? "f" : "?";
    }
    return out;
}

// Ids passed to localLanguage: literal numbers, and the file's own `constexpr int kName = N;`.
std::set<int> languageIdsInCode(const std::string& codeDir) {
    std::set<int> ids;
    static const std::regex kCall("localLanguage\\s*\\(\\s*([0-9]+|k\\w+)\\s*\\)");
    static const std::regex kConstant("constexpr\\s+int\\s+(k\\w+)\\s*=\\s*([0-9]+)\\s*;");
    std::error_code error;
    for (fs::recursive_directory_iterator it(codeDir, error), end; !error && it != end; it.increment(error)) {
        const std::string ext = it->path().extension().string();
        if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        bool ok = false;
        const std::string source = readFile(it->path().string(), ok);
        std::map<std::string, int> constants;
        for (std::sregex_iterator m(source.begin(), source.end(), kConstant), stop; m != stop; ++m)
            constants[(*m)[1].str()] = std::stoi((*m)[2].str());
        for (std::sregex_iterator m(source.begin(), source.end(), kCall), stop; m != stop; ++m) {
            const std::string argument = (*m)[1].str();
            if (std::isdigit(static_cast<unsigned char>(argument[0]))) {
                ids.insert(std::stoi(argument));
            } else if (const auto found = constants.find(argument); found != constants.end()) {
                ids.insert(found->second);
            }
        }
    }
    return ids;
}

void languageRules(Content& c) {
    const auto& v = c.language;
    std::set<int> needed;
    for (const auto& [id, format] : kFormattedTexts) needed.insert(id);
    for (const auto& [from, to] : kTextRanges)
        for (int id = from; id <= to; ++id) needed.insert(id);
    if (!c.sources.codeDir.empty()) {
        const std::set<int> inCode = languageIdsInCode(c.sources.codeDir);
        needed.insert(inCode.begin(), inCode.end());
    }
    requireIds(c, v.file(), "language texts the game reads", std::vector<int>(needed.begin(), needed.end()),
               [&](int id) { return v.has(static_cast<uint32_t>(id)); });
    for (size_t i = 0; i < v.size(); ++i) {
        const auto l = v.row(i);
        const std::string found = conversions(text(l.text));
        const auto it = kFormattedTexts.find(l.id);
        const std::string expected = it == kFormattedTexts.end() ? "" : it->second;
        if (found != expected) {
            auto describe = [](const std::string& s) { return s.empty() ? std::string("none") : s; };
            c.error(v.where(i, "text"), "text " + std::to_string(l.id) + ": conversions " + describe(found) +
                                            ", but the game passes " + describe(expected) +
                                            " (s text, d integer, f float; write a literal percent as %%)");
        }
    }
}

}  // namespace content_rules

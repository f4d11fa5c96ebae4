// The HUD's text tables from their source: one "KEY<TAB>text" line per text.
#include <set>
#include <sstream>

#include "tools/uigen/uigen.h"

namespace uigen {

const char* const kTextTableLanguages[7] = {"US", "EN", "FR", "IT", "DE", "ES", "NL"};

bool BuildTextTable(const std::string& content, const std::string& path, std::string& table, std::string& error)
{
    table.clear();
    std::istringstream in(content);
    std::string line;
    std::set<std::string> keys;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::string where = path + ":" + std::to_string(lineNumber) + ": ";
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) {
            error = where + "expected \"KEY<TAB>text\"";
            return false;
        }
        const std::string key = line.substr(0, tab);
        const std::string text = line.substr(tab + 1);
        // The table reader keeps no text of fewer than two bytes and cuts a
        // field at '|' or CR: such a text would silently show its key.
        if (text.size() < 2 || text.find_first_of("|\r") != std::string::npos ||
            key.find_first_of("|\r ") != std::string::npos) {
            error = where + "the text of " + key + " is shorter than two bytes or holds '|'";
            return false;
        }
        if (!keys.insert(key).second) {
            error = where + key + " given twice";
            return false;
        }
        // CR LF endings: the reader then loses nothing at the end of the file.
        table += key + "|" + text + "\r\n";
    }
    if (keys.size() < 2) {
        error = path + ": a text table needs at least two texts";
        return false;
    }
    return true;
}

} // namespace uigen

/*
 * Hands out menu mnemonics in two passes over one level's texts: the first collects the letters
 * already marked with "&", the second marks a free one in the texts without.
 */
#include "platform/gui/menu_def.h"

#include <QString>

#include <set>

namespace ot {

std::vector<std::string> WithMnemonics(const std::vector<std::string>& texts) {
    std::vector<QString> q;
    std::set<QChar> taken;
    for (const auto& t : texts) {
        QString s = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
        for (qsizetype i = 0; i + 1 < s.size(); ++i) {
            if (s[i] != '&') continue;
            // A doubled "&&" is a literal ampersand, so both characters are skipped.
            if (s[i + 1] == '&') {
                ++i;
                continue;
            }
            taken.insert(s[i + 1].toLower());
            break;
        }
        q.push_back(s);
    }
    std::vector<std::string> out;
    for (auto& s : q) {
        bool has = false;
        for (qsizetype i = 0; i + 1 < s.size(); ++i) {
            if (s[i] != '&') continue;
            if (s[i + 1] == '&') {
                ++i;
                continue;
            }
            has = true;
            break;
        }
        if (!has && !s.isEmpty()) {
            // With "&File" and "Fit", f is taken and the second becomes "F&it". A text whose
            // letters and digits are all taken stays unmarked.
            for (qsizetype i = 0; i < s.size(); ++i) {
                QChar c = s[i].toLower();
                if (!s[i].isLetterOrNumber() || taken.contains(c)) continue;
                taken.insert(c);
                s.insert(i, '&');
                break;
            }
        }
        out.push_back(s.toUtf8().toStdString());
    }
    return out;
}

} // namespace ot

/*
 * Builds and queries an in-memory word index over a publication's pages. Indexed text and query
 * text both pass through ForEachWord, which splits words and folds them with AppendFolded, so the
 * two sides compare equal. PageDocument strips an HTML page down to its title and plain text.
 * SearchIndex::Add maps each folded word to the ids of the documents that contain it. Find
 * intersects the prefix matches of all query words, then cuts a snippet around the first query
 * word's first occurrence. BuildSearchIndex reads each page or text entry, checking the stop flag
 * between entries.
 */
#include "viewer/text_search.h"

#include "viewer/entry_kind.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

namespace {

// Query words beyond these are ignored; longer words are cut.
constexpr std::size_t kMostQueryWords = 16;
// The cut counts bytes of the folded word.
constexpr std::size_t kLongestQueryWord = 64;
// Bytes of text shown on each side of a hit.
constexpr std::size_t kSnippetSide = 60;

// Base letters of U+0100..U+017F (Latin Extended-A), two per upper/lower
// pair.
constexpr char kExtendedA[] = "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkk"
                              "k"
                              "llllllllllnnnnnn"
                              "nnn"
                              "oooooooo"
                              "rrrrrr"
                              "ssssssss"
                              "tttttt"
                              "uuuuuuuuuuuu"
                              "wwyyyzzzzzzs";
// Base letters of U+00C0..U+00FF; '*' and '/' are the signs × and ÷.
constexpr char kLatin1[] = "aaaaaaaceeeeiiiidnooooo*ouuuuyts"
                           "aaaaaaaceeeeiiiidnooooo/ouuuuyty";

struct CodePoint {
    char32_t value;
    std::size_t length; // bytes taken, at least 1
};

// Example: "é" as C3 A9 has lead C3, giving length 2 and start value C3 & 0x1F = 3. Then (3 << 6)
// | 0x29 = 0xE9. A sequence truncated at the end, or one with a bad continuation byte, yields
// U+FFFD of length 1, so the scan moves on one byte.
CodePoint DecodeAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A byte that starts no valid sequence stands for itself (as in text
    // of another encoding); it is never read as the letter of its value.
    constexpr CodePoint kInvalid{0xFFFD, 1};
    if ((lead >= 0x80 && lead < 0xC0) || at + length > text.size())
        return kInvalid;
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return kInvalid;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    return {value, length};
}

// Below 0x80 only digits and letters count. Above it, every code point counts as a word character
// except the listed ranges.
bool IsWordCharacter(char32_t c) {
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // Latin-1 signs, general punctuation and symbols separate words.
    return !(c < 0xC0 || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x2BFF) ||
             (c >= 0x3000 && c <= 0x303F) || c == 0xFEFF);
}

// The folded form of one word character, appended to `out`.
void AppendFolded(std::string_view text, CodePoint c, std::size_t at, std::string& out) {
    // ASCII capitals are lowered by adding 32. The two tables cover their ranges, and any other
    // word character is copied as its original bytes.
    if (c.value < 0x80)
        out += static_cast<char>(c.value >= 'A' && c.value <= 'Z' ? c.value + 32 : c.value);
    else if (c.value >= 0xC0 && c.value <= 0xFF)
        out += kLatin1[c.value - 0xC0];
    else if (c.value >= 0x100 && c.value <= 0x17F)
        out += kExtendedA[c.value - 0x100];
    else
        out.append(text.substr(at, c.length));
}

// Calls `visit(folded, begin, end)` for each word; stops when it returns
// false.
template <typename Visit>
void ForEachWord(std::string_view text, Visit visit) {
    std::string folded;
    std::size_t begin = 0;
    // The loop runs one step past the end with a space, so that a word ending the text is still
    // reported.
    for (std::size_t at = 0; at <= text.size();) {
        const CodePoint c = at < text.size() ? DecodeAt(text, at) : CodePoint{U' ', 1};
        if (IsWordCharacter(c.value)) {
            // begin and end are byte offsets into the original text, not into the folded word.
            // This lets Find cut the snippet from the source.
            if (folded.empty())
                begin = at;
            AppendFolded(text, c, at, folded);
        } else if (!folded.empty()) {
            if (!visit(folded, begin, at))
                return;
            folded.clear();
        }
        at += c.length;
    }
}

std::vector<std::string> QueryWords(std::string_view query) {
    std::vector<std::string> words;
    ForEachWord(query, [&](const std::string& word, std::size_t, std::size_t) {
        words.push_back(word.substr(0, kLongestQueryWord));
        // Returning false once 16 words are collected stops ForEachWord.
        return words.size() < kMostQueryWords;
    });
    return words;
}

// Back to the start of a UTF-8 sequence.
std::size_t CharacterStart(std::string_view text, std::size_t at) {
    // Stepping back over continuation bytes keeps a snippet from starting or ending mid-character.
    // An offset at or past the end is returned unchanged.
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

// Only the six listed names are known. An unknown name becomes a space, and a malformed numeric
// reference appends nothing. Example: "#x41" gives 'A'.
void AppendDecodedReference(std::string_view name, std::string& out) {
    static const std::pair<std::string_view, std::string_view> kNamed[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    for (const auto& [known, text] : kNamed)
        if (name == known) {
            out += text;
            return;
        }
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        char32_t value = 0;
        for (char c : name.substr(hex ? 2 : 1)) {
            const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                              : hex && std::isxdigit(static_cast<unsigned char>(c))
                                  ? (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10)
                                  : -1;
            // Checking before each multiply stops the value from growing once it is past the
            // largest code point.
            if (digit < 0 || value > 0x10FFFF)
                return;
            value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        }
        if (value == 0 || value > 0x10FFFF)
            return;
        // The code point is encoded as UTF-8 in 1 to 4 bytes. For example, 0xE9 becomes C3 A9.
        if (value < 0x80) {
            out += static_cast<char>(value);
        } else if (value < 0x800) {
            out += static_cast<char>(0xC0 | (value >> 6));
            out += static_cast<char>(0x80 | (value & 0x3F));
        } else if (value < 0x10000) {
            out += static_cast<char>(0xE0 | (value >> 12));
            out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (value & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (value >> 18));
            out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (value & 0x3F));
        }
        return;
    }
    out += ' ';
}

// Text between tags with references decoded.
void AppendText(std::string_view html, std::string& out) {
    for (std::size_t at = 0; at < html.size(); ++at) {
        if (html[at] != '&') {
            out += html[at];
            continue;
        }
        const std::size_t end = html.find(';', at);
        // Only a ';' within 10 bytes counts as ending a reference. Otherwise the '&' is kept
        // literally and the scan goes on from the next byte.
        if (end == std::string_view::npos || end - at > 10) {
            out += '&';
            continue;
        }
        AppendDecodedReference(html.substr(at + 1, end - at - 1), out);
        at = end;
    }
}

std::string LowerTagName(std::string_view tag) {
    std::string name;
    for (char c : tag) {
        // The name is the leading run of letters and digits, with one '/' allowed first,
        // lowercased. "/Script >" gives "/script", and "!--" gives an empty name.
        if (!std::isalnum(static_cast<unsigned char>(c)) && !(name.empty() && c == '/'))
            break;
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

} // namespace

std::string FoldedText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const CodePoint c = DecodeAt(utf8, at);
        if (IsWordCharacter(c.value))
            AppendFolded(utf8, c, at, out);
        else
            out.append(utf8.substr(at, c.length));
        at += c.length;
    }
    return out;
}

SearchDocument PageDocument(const std::string& entry, std::string_view html) {
    SearchDocument document{entry, {}, {}};
    document.text.reserve(html.size() / 2);
    std::string* target = &document.text;
    std::string skipUntil; // the closing tag of a script or style
    // Text before each '<' goes to the current target unless a script or style is open. An
    // unclosed '<' ends the scan.
    for (std::size_t at = 0; at < html.size();) {
        const std::size_t open = html.find('<', at);
        if (skipUntil.empty())
            AppendText(html.substr(at, open == std::string_view::npos ? open : open - at), *target);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = html.find('>', open);
        if (close == std::string_view::npos)
            break;
        const std::string name = LowerTagName(html.substr(open + 1, close - open - 1));
        // Inside a script or style, only the matching closing tag ends the skip.
        if (!skipUntil.empty()) {
            if (name == skipUntil)
                skipUntil.clear();
        } else if (name == "script" || name == "style") {
            skipUntil = "/" + name;
        } else if (name == "title") {
            target = &document.title;
        } else if (name == "/title") {
            target = &document.text;
        } else {
            *target += ' ';
        }
        at = close + 1;
    }
    // Runs of whitespace collapse to one space, and leading and trailing spaces are dropped.
    const auto squeeze = [](std::string& text) {
        std::string out;
        for (char c : text)
            if (!(std::isspace(static_cast<unsigned char>(c)) && (out.empty() || out.back() == ' ')))
                out += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        text = std::move(out);
    };
    squeeze(document.title);
    squeeze(document.text);
    return document;
}

void SearchIndex::Add(SearchDocument document) {
    // Ids are positions in documents_. Since documents are only appended, each posting list stays
    // sorted, and the back() check drops repeats within one document.
    const auto id = static_cast<std::uint32_t>(documents_.size());
    ForEachWord(document.text, [&](const std::string& word, std::size_t, std::size_t) {
        auto found = words_.find(word);
        if (found == words_.end())
            found = words_.emplace(word, std::vector<std::uint32_t>{}).first;
        if (found->second.empty() || found->second.back() != id)
            found->second.push_back(id);
        return true;
    });
    documents_.push_back(std::move(document));
}

// Each query word matches as a prefix, so "rea" finds "read" and "ready". Hits come in document
// order, and maxHits of 0 returns none.
std::vector<SearchHit> SearchIndex::Find(std::string_view query, std::size_t maxHits) const {
    const std::vector<std::string> words = QueryWords(query);
    if (words.empty())
        return {};
    std::vector<std::uint32_t> matching;
    for (std::size_t w = 0; w < words.size(); ++w) {
        // Every indexed word starting with the query word.
        std::vector<std::uint32_t> holding;
        // The map is ordered, so every key starting with the word lies in one run from
        // lower_bound.
        for (auto it = words_.lower_bound(words[w]);
             it != words_.end() && it->first.compare(0, words[w].size(), words[w]) == 0; ++it)
            holding.insert(holding.end(), it->second.begin(), it->second.end());
        std::sort(holding.begin(), holding.end());
        // set_intersection needs sorted, duplicate-free input. Several prefix matches can name the
        // same document.
        holding.erase(std::unique(holding.begin(), holding.end()), holding.end());
        if (w == 0) {
            matching = std::move(holding);
        } else {
            std::vector<std::uint32_t> both;
            std::set_intersection(matching.begin(), matching.end(), holding.begin(), holding.end(),
                                  std::back_inserter(both));
            matching = std::move(both);
        }
    }
    std::vector<SearchHit> hits;
    for (std::uint32_t id : matching) {
        if (hits.size() == maxHits)
            break;
        const SearchDocument& document = documents_[id];
        SearchHit hit{document.entry, document.title, {}, {}};
        // The snippet comes from the first query word's first occurrence in the text, since only
        // the text, not the title, is indexed.
        ForEachWord(document.text, [&](const std::string& folded, std::size_t begin, std::size_t end) {
            if (folded.compare(0, words[0].size(), words[0]) != 0)
                return true;
            const std::string_view text = document.text;
            hit.word = text.substr(begin, end - begin);
            // For example, a hit at bytes 100..105 gives from 40 and to 165, each moved back to a
            // character start. Ellipses mark the ends that were cut.
            const std::size_t from = CharacterStart(text, begin > kSnippetSide ? begin - kSnippetSide : 0);
            const std::size_t to = CharacterStart(text, std::min(text.size(), end + kSnippetSide));
            hit.snippet = (from > 0 ? "…" : "") + std::string(text.substr(from, to - from)) +
                          (to < text.size() ? "…" : "");
            return false;
        });
        hits.push_back(std::move(hit));
    }
    return hits;
}

SearchIndex BuildSearchIndex(const Publication& publication, const std::atomic<bool>& stop) {
    SearchIndex index;
    const auto& items = publication.Items();
    // A stop leaves the entries read so far in the returned index.
    for (std::size_t i = 0; i < items.size() && !stop.load(std::memory_order_relaxed); ++i) {
        const std::string& name = items[i].Name;
        // By name only: sniffing would read every entry of the package.
        if (!KindKnownByName(name))
            continue;
        const EntryKind kind = KindOf(name, {});
        if (kind != EntryKind::Page && kind != EntryKind::Text)
            continue;
        std::vector<std::uint8_t> bytes;
        try {
            bytes = publication.Read(i);
        } catch (const std::exception&) {
            continue; // a damaged entry is reported when it is opened
        }
        // The bytes are read as UTF-8 as they are; DecodeAt turns invalid bytes into single-byte
        // U+FFFD.
        const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (kind == EntryKind::Page)
            index.Add(PageDocument(name, content));
        else
            index.Add({name, name, std::string(content)});
    }
    return index;
}

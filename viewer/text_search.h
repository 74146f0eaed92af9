// Searching the whole publication: the text of every page and text entry,
// by words, without regard to case or Czech accents ("zluty" finds
// "Žlutý"). Built once on a worker thread; searching only reads it.
#pragma once

#include "package/publication.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct SearchDocument {
    std::string entry; // package name
    std::string title;
    std::string text; // plain text, UTF-8
};

struct SearchHit {
    std::string entry;
    std::string title;
    std::string snippet; // the words around the first hit, UTF-8
    std::string word;    // the first hit as written in the text
};

// Lower case without accents, for the letters of Czech and its neighbours;
// other characters stay as they are.
std::string FoldedText(std::string_view utf8);

// The title and the readable text of an HTML page (tags, scripts and
// styles dropped, the common character references decoded).
SearchDocument PageDocument(const std::string& entry, std::string_view html);

class SearchIndex {
public:
    void Add(SearchDocument document);
    // Documents holding every word of the query (each as the start of a
    // word), in the publication's order. Queries are cut to their first
    // words, so a huge one costs no more than a long one.
    std::vector<SearchHit> Find(std::string_view query, std::size_t maxHits = 200) const;
    std::size_t Size() const { return documents_.size(); }

private:
    std::vector<SearchDocument> documents_;
    // Folded word -> documents holding it, ascending.
    std::map<std::string, std::vector<std::uint32_t>, std::less<>> words_;
};

// The index of every page and text entry of the publication; entries that
// cannot be read are left out. Returns early (with what it has) once
// `stop` is set.
SearchIndex BuildSearchIndex(const Publication& publication, const std::atomic<bool>& stop);

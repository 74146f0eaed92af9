/*
 * Selects rows of the project file list by rule and picks the single selected entry.
 * ApplySelectionRule first normalizes the typed text with RuleText, then walks the rows. Invert
 * and Clear rewrite each flag, while the other rules only set the flags of rows that Matches and
 * NameMatches accept. The selection vector is grown to the row count first, and rows without an
 * entry are never changed.
 */
#include "project_ui/file_selection_rules.h"

#include "model/text_case.h"
#include "model/text_trim.h"

#include <algorithm>

namespace {

// The four text rules on an upper-cased name.
bool NameMatches(SelectionRule rule, const std::string& text, const std::string& name) {
    // The extension comes from the upper-cased name. EndsWith compares only the part before it, so
    // for "INDEX.HTM" and text "X" the stem "INDEX" matches.
    const std::string ext = ExtensionOf(name);
    switch (rule) {
    case SelectionRule::StartsWith:
        return name.starts_with(text);
    case SelectionRule::EndsWith:
        return name.substr(0, name.size() - ext.size()).ends_with(text);
    case SelectionRule::Contains:
        return name.find(text) != std::string::npos;
    case SelectionRule::Extension:
        // The extension is trimmed and compared with a dot in front, because RuleText dropped the
        // leading dots: typed "..htm" becomes "HTM" and matches ".HTM".
        return TrimBlanksAndDelete(ext) == "." + text;
    default:
        return false;
    }
}

// Whether the row matches one of the rules that only add to the selection.
bool Matches(SelectionRule rule, const std::string& text, const TFileData& entry) {
    if (rule == SelectionRule::Missing)
        return IsMissingOnDisk(entry);
    if (rule == SelectionRule::ZeroSize)
        return entry.Size == 0;
    return NameMatches(rule, text, ToUpperText(entry.Name));
}

} // namespace

bool UsesText(SelectionRule rule) {
    return rule == SelectionRule::StartsWith || rule == SelectionRule::EndsWith ||
           rule == SelectionRule::Contains || rule == SelectionRule::Extension;
}

std::string RuleText(SelectionRule rule, const std::string& typed) {
    std::string text = ToUpperText(TrimBlanksAndDelete(typed));
    if (rule != SelectionRule::Extension)
        return text;
    const std::size_t first = text.find_first_not_of('.');
    // A text made only of dots becomes empty, which ApplySelectionRule treats as a rule with
    // nothing to do.
    return first == std::string::npos ? std::string() : text.substr(first);
}

bool ApplySelectionRule(SelectionRule rule, const std::string& typed,
                        std::span<const FileListRow> rows, RowSelection& selected) {
    const std::string text = UsesText(rule) ? RuleText(rule, typed) : std::string();
    if (UsesText(rule) && text.empty())
        return false;
    // resize keeps the existing flags and adds false ones, so every row has a flag to read and
    // write.
    selected.resize(rows.size(), false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows without an entry keep their flag under every rule, Invert included.
        if (!rows[i].Entry)
            continue;
        if (rule == SelectionRule::Invert)
            selected[i] = !selected[i];
        else if (rule == SelectionRule::Clear)
            selected[i] = false;
        else if (Matches(rule, text, *rows[i].Entry))
            selected[i] = true;
    }
    return true;
}

std::size_t CountSelected(const RowSelection& selected) {
    return static_cast<std::size_t>(std::count(selected.begin(), selected.end(), true));
}

TFileData* SinglePick(std::span<const FileListRow> rows, const RowSelection& selected) {
    TFileData* picked = nullptr;
    // Stops at the shorter of rows and selection. A second selected row with an entry ends the
    // search with null.
    for (std::size_t i = 0; i < rows.size() && i < selected.size(); ++i) {
        if (!selected[i] || !rows[i].Entry)
            continue;
        if (picked)
            return nullptr;
        picked = rows[i].Entry;
    }
    return picked;
}

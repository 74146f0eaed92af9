// The rules by which the project file list selects its rows, and the
// one-row rule of its picker. The selection is one flag per row, in row
// order.
#pragma once

#include "project_ui/project_file_rows.h"

#include <span>
#include <string>
#include <vector>

using RowSelection = std::vector<bool>;

enum class SelectionRule {
    Missing,    // files not found on disk by the last filling
    ZeroSize,   // files that are empty on disk
    StartsWith, // names beginning with the text
    EndsWith,   // names whose part before the extension ends with the text
    Contains,   // names containing the text
    Extension,  // names with the extension given by the text (dots optional)
    Invert,
    Clear,
};

// True for the four rules that look at the text box.
bool UsesText(SelectionRule rule);

// The text a rule compares with: trimmed and upper-cased, and for the
// extension rule without leading dots. Empty means the rule does nothing.
std::string RuleText(SelectionRule rule, const std::string& typed);

// Applies `rule` to `selected` (one flag per row). Apart from Invert and
// Clear the rules only add rows to the selection. Names are compared
// upper-cased and without their folder prefix. Returns false, leaving the
// selection alone, for a text rule whose text is empty.
bool ApplySelectionRule(SelectionRule rule, const std::string& typed,
                        std::span<const FileListRow> rows, RowSelection& selected);

std::size_t CountSelected(const RowSelection& selected);

// The entry the picker returns: that of the one selected row carrying an
// entry, or none when no row or several rows are selected.
TFileData* SinglePick(std::span<const FileListRow> rows, const RowSelection& selected);

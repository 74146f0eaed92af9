// Which column a file list sorts by, and how a header click changes it.
#pragma once

#include "project_ui/file_list_rules.h"

// A click on the sorted column turns the order round; a click on another
// column sorts it reversed first, so the first click always gives the
// descending order. A new list sorts by name, reversed.
struct ListSortState {
    FileListColumn Column = FileListColumn::Name;
    bool Reversed = true;

    void Click(FileListColumn column) {
        if (column == Column) {
            Reversed = !Reversed;
            return;
        }
        Column = column;
        Reversed = true;
    }
};

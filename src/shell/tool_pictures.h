// The pictures of the tool buttons and the two language flags, drawn by
// the program itself so it carries no picture files for them.
#pragma once

#include <QIcon>
#include <QPixmap>

enum class ToolPicture {
    NewWithWizard,
    NewProject,
    Open,
    Save,
    Build,
    PublicationSettings,
    ProjectFiles,
    DiskFiles,
    ProgramSettings,
    Cascade,
    TileHorizontal,
    TileVertical,
    CommandBarShown,
    CommandBarHidden,
    Help,
    Synchronise,
    RemoveFile,
    RemoveFolder,
};

QIcon ToolIcon(ToolPicture picture);

enum class Flag { Czech, English };
// A small flag (24 x 16) for the language choices.
QPixmap FlagPicture(Flag flag);

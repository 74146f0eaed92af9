// How far the open project is from a publication: the rule behind the
// status bar's readiness panel and the step-by-step help.
#pragma once

struct TVLProject;

enum class Readiness { Empty, NoFirstViewed, Ready };

// Empty also while no project is open. A root whose lists exist counts as
// holding folders or files even when the lists are empty, as a project
// created without the wizard has an empty folder list from the start.
Readiness ProjectReadiness(const TVLProject& project, bool projectOpen);

// The workflow step the help window shows for the project's state:
// 106 no project, 103 empty, 104 no first-viewed file, 105 ready.
int HelpStepFor(const TVLProject& project, bool projectOpen);

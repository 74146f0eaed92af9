// Program-wide settings: how the builder allocates memory, how the HTML
// rewriter behaves, the list-view look and the files last used. Consumers
// read the fields at the moment of use, so a change applies to the next
// build or window. The user-interface language is the catalogue's
// `Language` (messages.h); the new-project defaults are `ProjectDefaults`
// (project_model.h). Persistence lives in settings_store.h.
#pragma once

#include <cstdint>
#include <string>

// Builder memory strategies (Memory_allocation_type).
enum : std::uint8_t {
    kAllocHeap = 0,    // plain heap, grown as files are compressed
    kAllocGlobal = 1,  // one block grown in place only
    kAllocVirtual = 2, // address space reserved at once, committed as needed
};

// Each field is named after the stored value that keeps it; the member
// initialisers are the values before anything is read.
struct TProgramSettings {
    std::uint8_t Memory_allocation_type = kAllocHeap;
    bool Allow_parser = true;
    bool Parser_debugsave = false;
    bool Parser_removeln = true; // kept and edited only
    bool Parser_dometas = true;
    bool Info_About_Parsing = false;
    bool UseFlatScrollBar = true;
    std::string LastProjFileName;
    std::string LastOutputFileName;

    bool operator==(const TProgramSettings&) const = default;
};

extern TProgramSettings ProgramSettings;
// True once the stored settings held a language; until then the program
// asks for one.
extern bool LanguageStored;

// A stored allocation type: low byte 0 and 1 are themselves, any other
// low byte means the reserved-memory strategy.
std::uint8_t MemoryAllocationFromStored(std::int64_t stored);

/*
 * Finds a project file by the path it has inside the publication, accepting forward slashes and a
 * leading separator. One recursive walk over the folder tree records the first file whose
 * PakPathOf equals the normalised path and the first that equals it after upper-casing. The exact
 * match is returned when there is one, else the caseless one, else null.
 */
#include "cli/pak_path_lookup.h"

#include "model/text_case.h"

#include <algorithm>
#include <functional>

TFileData* FindByPakPath(TDirData& root, const std::string& pakPath) {
    std::string wanted = pakPath;
    std::replace(wanted.begin(), wanted.end(), '/', '\\');
    if (!wanted.empty() && wanted.front() == '\\')
        wanted.erase(0, 1);
    const std::string wantedUpper = ToUpperText(wanted);
    TFileData* exact = nullptr;
    TFileData* caseless = nullptr;
    // Held in a std::function so the lambda can call itself through the captured reference to
    // walk.
    std::function<void(TDirData&)> walk = [&](TDirData& dir) {
        if (dir.Files)
            for (auto& file : *dir.Files) {
                const std::string path = PakPathOf(file.get());
                if (!exact && path == wanted)
                    exact = file.get();
                if (!caseless && ToUpperText(path) == wantedUpper)
                    caseless = file.get();
            }
        if (dir.Dirs)
            for (auto& sub : *dir.Dirs)
                walk(*sub);
    };
    walk(root);
    return exact ? exact : caseless;
}

/*
 * Loads and saves the program settings and the defaults for new projects in the platform's native
 * QSettings store, in the user scope. Loading reads the top-level program values, then the
 * other-defaults group and the project-defaults group when they exist, into a TSettingsRecords
 * whose members refer to the global settings. A value of an unexpected kind throws StopReading,
 * which LoadSettings swallows, so values read before the throw stay set and later ones keep their
 * earlier contents. Saving always writes the program values and, on request, the project's texts,
 * viewer block and skip options as new defaults, then syncs and reports a failed status through
 * the notifier.
 */
#include "settings/settings_store.h"

#include "model/notifier.h"
#include "model/record_layout.h"
#include "texts/messages.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstring>
#include <filesystem>

namespace {

const char* const kProjectGroup = "DefaultProjectSettings";
const char* const kOtherGroup = "DefaultOtherSettings";
// The unnamed value of the program key; QSettings needs a name for it.
const char* const kNoticeKey = "Default";
// Written on every save under kNoticeKey but never read back.
const char* const kNotice = "Tomebind3 program settings (c) Orvell Software";

// Thrown where the stored data ends the reading.
struct StopReading {};

QSettings::Format StoreFormat() {
    return QSettings::NativeFormat;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Reads typed values from the current group of a store. Integers may come
// back as numbers (values written in this process) or as their text (values
// parsed from the file); anything else, an absent value included, is of an
// unexpected kind.
class StoreReader {
public:
    explicit StoreReader(QSettings& store) : store_(store) {}

    bool Has(const char* key) const { return store_.contains(key); }

    // Accepts the boolean and integer kinds as they are, and text that parses as a whole integer
    // after trimming; for example, " 2 " reads as 2. Text such as "yes", and an absent key (an
    // invalid variant), throw StopReading.
    std::int64_t Integer(const char* key) const {
        const QVariant value = store_.value(key);
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return value.toLongLong();
        case QMetaType::QString: {
            bool ok = false;
            const qlonglong number = value.toString().trimmed().toLongLong(&ok);
            if (ok)
                return number;
            break;
        }
        default:
            break;
        }
        throw StopReading{};
    }

    // Any non-zero integer is true; for example, a stored "2" reads as true.
    bool Boolean(const char* key) const { return Integer(key) != 0; }

    // An absent text reads as empty.
    std::string Text(const char* key) const {
        // A present value that is not text throws, including a number written earlier in this same
        // process.
        if (!Has(key))
            return {};
        const QVariant value = store_.value(key);
        if (value.typeId() != QMetaType::QString)
            throw StopReading{};
        return value.toString().toStdString();
    }

private:
    QSettings& store_;
};

// Forgets a remembered file whose folder no longer exists.
void ForgetWithoutFolder(std::string& fileName) {
    // The remembered name is cleared when it has no parent folder (a bare file name) or when that
    // folder is not an existing directory. A filesystem error goes into error, so it counts as a
    // missing folder instead of throwing.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        fileName.clear();
}

void ReadProgramValues(const StoreReader& in, const TSettingsRecords& into) {
    TProgramSettings& p = into.Program;
    if (in.Has("LastProjFileName"))
        p.LastProjFileName = in.Text("LastProjFileName");
    if (in.Has("LastOutputFileName"))
        p.LastOutputFileName = in.Text("LastOutputFileName");
    // The check also runs when the key was absent, so a name held from before loading is tested
    // too.
    ForgetWithoutFolder(p.LastOutputFileName);
    ForgetWithoutFolder(p.LastProjFileName);

    // An absent switch takes its fixed value, which for the cram switch
    // differs from the one before anything is read.
    const auto readSwitch = [&in](const char* key, bool whenAbsent) {
        return in.Has(key) ? in.Boolean(key) : whenAbsent;
    };
    // MemoryAllocationFromStored converts the stored number; when the key is absent the current
    // value is kept.
    if (in.Has("Memory_allocation_type"))
        p.Memory_allocation_type = MemoryAllocationFromStored(in.Integer("Memory_allocation_type"));
    p.Allow_parser = readSwitch("Allow_parser", true);
    p.Parser_debugsave = readSwitch("Parser_debugsave", false);
    p.Parser_removeln = readSwitch("Parser_removeln", false);
    p.Parser_dometas = readSwitch("Parser_dometas", true);
    p.UseFlatScrollBar = readSwitch("UseFlatScrollBar", true);
    p.Info_About_Parsing = readSwitch("Info_About_Parsing", false);

    // When Language is absent it becomes 0, and LanguageStored stays false because LoadSettings
    // cleared it before reading.
    if (in.Has("Language")) {
        into.Language = static_cast<std::int32_t>(in.Integer("Language"));
        into.LanguageStored = true;
    } else {
        into.Language = 0;
    }
}

void ReadOtherDefaults(const StoreReader& in, TProjDef& d) {
    // No presence test for these three: a missing one, like a value of the
    // wrong kind, ends the reading.
    d.SkipBak = in.Boolean("not_bak") ? 1 : 0;
    d.SkipTildeFirst = in.Boolean("not_stilda") ? 1 : 0;
    d.SkipTildeLast = in.Boolean("not_etilda") ? 1 : 0;
    // These two keep their earlier values when absent, unlike the three switches above.
    if (in.Has("not_other"))
        d.SkipListed = in.Boolean("not_other") ? 1 : 0;
    if (in.Has("not_other_s"))
        d.SkipList = in.Text("not_other_s");
    // Text reads an absent key as empty, so a missing name or directory clears the field rather
    // than keeping it.
    d.ProjName = in.Text("projname");
    d.SkinName = in.Text("skinname");
    d.SkinSaveDir = in.Text("def_sk_save_dir");
    d.SkinLoadDir = in.Text("def_sk_load_dir");
}

// A stored block of the wrong kind or size resets the options; a short one
// replaces only the bytes it has.
void ReadViewerOptions(QSettings& store, TViewerOptions& options) {
    // An absent block leaves the options exactly as they were.
    if (!store.contains("CURPROJ_MG"))
        return;
    const QVariant value = store.value("CURPROJ_MG");
    const QByteArray stored = value.toByteArray();
    // A block that is not a byte array, or is longer than the layout, resets the options to their
    // initial values. A shorter one is copied over the start of the current options' own encoding,
    // so the bytes past its end keep their current values before the whole block is decoded.
    if (value.typeId() != QMetaType::QByteArray ||
        static_cast<std::size_t>(stored.size()) > layout::kViewerOptionsSize) {
        InitViewerSettings(options);
        return;
    }
    ViewerOptionsBytes bytes = EncodeViewerOptions(options);
    std::memcpy(bytes.data(), stored.constData(), static_cast<std::size_t>(stored.size()));
    options = DecodeViewerOptions(bytes.data());
}

void ReadProjectDefaults(QSettings& store, const StoreReader& in, TProjDef& d) {
    ReadViewerOptions(store, d.ViewerOptions);
    d.Texts.ExitAsk = in.Text("exit_ask");
    d.Texts.GroupName = in.Text("group_name");
    d.Texts.ScrollInfo = in.Text("scroll_info");
    d.Texts.HotspotOverSnd = in.Text("hotspotoversnd");
    d.Texts.HotspotClickSnd = in.Text("hotspotclicksnd");
}

void ReadStore(QSettings& store, const TSettingsRecords& into) {
    const StoreReader in(store);
    // Program values are read only when the store holds at least one key; allKeys also counts keys
    // inside groups. An empty store leaves every program value untouched, Language included.
    if (!store.allKeys().isEmpty())
        ReadProgramValues(in, into);
    // The two groups are read independently, the other-defaults group first. A throw inside it
    // also skips the project-defaults group.
    const QStringList groups = store.childGroups();
    if (groups.contains(kOtherGroup)) {
        store.beginGroup(kOtherGroup);
        ReadOtherDefaults(in, into.Defaults);
        store.endGroup();
    }
    if (groups.contains(kProjectGroup)) {
        store.beginGroup(kProjectGroup);
        ReadProjectDefaults(store, in, into.Defaults);
        store.endGroup();
    }
}

void WriteProgramValues(QSettings& store, const TSettingsRecords& from) {
    const TProgramSettings& p = from.Program;
    store.setValue("LastProjFileName", Q(p.LastProjFileName));
    store.setValue("LastOutputFileName", Q(p.LastOutputFileName));
    store.setValue(kNoticeKey, QString(kNotice));
    store.setValue("Memory_allocation_type", int{p.Memory_allocation_type});
    // The switches are written as 1 or 0, not as bool, and Integer accepts them whether they come
    // back as numbers or as text.
    store.setValue("Allow_parser", p.Allow_parser ? 1 : 0);
    store.setValue("Parser_debugsave", p.Parser_debugsave ? 1 : 0);
    store.setValue("Parser_removeln", p.Parser_removeln ? 1 : 0);
    store.setValue("Parser_dometas", p.Parser_dometas ? 1 : 0);
    store.setValue("UseFlatScrollBar", p.UseFlatScrollBar ? 1 : 0);
    store.setValue("Info_About_Parsing", p.Info_About_Parsing ? 1 : 0);
    store.setValue("Language", from.Language);
}

void WriteProjectDefaults(QSettings& store, const TVLProject& project) {
    store.beginGroup(kProjectGroup);
    store.setValue("exit_ask", Q(project.Texts.ExitAsk));
    store.setValue("group_name", Q(project.Texts.GroupName));
    store.setValue("scroll_info", Q(project.Texts.ScrollInfo));
    store.setValue("hotspotoversnd", Q(project.Texts.HotspotOverSnd));
    store.setValue("hotspotclicksnd", Q(project.Texts.HotspotClickSnd));
    // The viewer options go in as one byte block of the full encoded size, which ReadViewerOptions
    // accepts.
    const ViewerOptionsBytes block = EncodeViewerOptions(project.ViewerOptions);
    store.setValue("CURPROJ_MG", QByteArray(reinterpret_cast<const char*>(block.data()),
                                            static_cast<qsizetype>(block.size())));
    store.endGroup();

    store.beginGroup(kOtherGroup);
    store.setValue("not_bak", project.SkipBak ? 1 : 0);
    store.setValue("not_stilda", project.SkipTildeFirst ? 1 : 0);
    store.setValue("not_etilda", project.SkipTildeLast ? 1 : 0);
    store.setValue("not_other", project.SkipListed ? 1 : 0);
    store.setValue("not_other_s", Q(project.SkipList));
    store.setValue("projname", Q(project.ProjName));
    store.endGroup();
}

// Why the settings could not be saved, in the interface language.
std::string SaveFailureText(const std::string& file, QSettings::Status status) {
    // AccessError gives the cannot-be-written reason; any other failing status gives the
    // damaged-content reason. Language 1 selects the English text, and every other value the Czech
    // one.
    const bool access = status == QSettings::AccessError;
    if (Language == 1)
        return "Cannot save the program settings to " + file + ": " +
               (access ? "it cannot be written." : "its content is damaged.");
    return "Nastavení programu nelze uložit do " + file + ": " +
           (access ? "soubor nelze zapsat." : "jeho obsah je poškozen.");
}

} // namespace

// Bundles references to the global settings so that the loader writes straight into them.
TSettingsRecords GlobalSettingsRecords() {
    return {ProgramSettings, Language, LanguageStored, ProjectDefaults};
}

void LoadSettings(const TSettingsRecords& into) {
    // Cleared before the store is opened, so a load that fails or stops early never leaves it set
    // from an earlier load.
    into.LanguageStored = false;
    try {
        QSettings store(StoreFormat(), QSettings::UserScope, kSettingsOrganization,
                        kSettingsApplication);
        // A store that reports an error when opened is skipped entirely, and every record keeps
        // its current values.
        if (store.status() != QSettings::NoError)
            return;
        ReadStore(store, into);
    } catch (...) {
        // Settings that cannot be read never keep the program from starting.
    }
}

bool SaveSettings(const TSettingsRecords& from, const TVLProject& project,
                  NewProjectDefaults defaults, Notifier& notifier) {
    // Values are written without checking the status first; a write failure shows up only after
    // sync.
    QSettings store(StoreFormat(), QSettings::UserScope, kSettingsOrganization,
                    kSettingsApplication);
    WriteProgramValues(store, from);
    // The project's values become the defaults for new projects only when the caller asks for it.
    if (defaults == NewProjectDefaults::FromProject)
        WriteProjectDefaults(store, project);
    // sync forces the write now, so the status checked next reflects this save and not a later
    // one.
    store.sync();
    if (store.status() == QSettings::NoError)
        return true;
    notifier.Show(MsgErrorCaption,
                  MsgErrorIntro + SaveFailureText(store.fileName().toStdString(), store.status()),
                  MsgIcon::Error);
    return false;
}

// The same save using the global records and the current project.
bool SaveSettings(NewProjectDefaults defaults, Notifier& notifier) {
    return SaveSettings(GlobalSettingsRecords(), CurrentProject, defaults, notifier);
}

/*
 * Runs a four-page modal wizard that fills a new project's settings in place: the name, the look
 * with the shared manual window group, the source folder and the file filters. Each control writes
 * into the project, the defaults or the result as soon as it changes, so there is no separate
 * apply step; after acceptance RunNewProjectWizard only copies the trimmed name into the project.
 * Each non-spontaneous show resets the wizard to the first page and reloads it from the project.
 * Help is suspended while the wizard shows; on hide or cancel it is resumed and set back to step
 * 0.
 */
#include "settings_ui/new_project_wizard.h"

#include "model/admission_filters.h"
#include "model/project_model.h"
#include "project_ui/ui_text.h"
#include "settings_ui/manual_viewer_group.h"
#include "settings_ui/settings_dialogs.h"
#include "settings_ui/wizard_bands.h"
#include "settings_ui/wizard_texts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTreeView>

using namespace wizard_texts;

namespace {

// These are lower bounds for the starting size; the layout's size hint wins where it is larger, so
// a hint of 700 by 300 gives 700 by 337.
constexpr int kMinWidth = 632;
constexpr int kMinHeight = 337;
// Index of the filter page; Next there accepts instead of advancing, and ShowPage sends help topic
// 0 for it.
constexpr int kLastPage = 3;
const QColor kFieldGrey(0xEA, 0xEA, 0xEA);

void Grey(QWidget* field) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, kFieldGrey);
    field->setPalette(palette);
}

} // namespace

NewProjectWizard::NewProjectWizard(QWidget* parent, TVLProject& project, TProjDef& defaults,
                                   WizardResult& result, WizardHelpCalls help,
                                   SettingsDialogs* dialogs)
    // A dialog of the main window only: above it, not above every program.
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), project_(project),
      defaults_(defaults), result_(result), help_(std::move(help)) {
    // Without injected dialogs the wizard creates and owns its own; this must happen before
    // manual_ is built, because the group keeps a reference to them.
    if (!dialogs) {
        ownDialogs_ = std::make_unique<QtSettingsDialogs>();
        dialogs = ownDialogs_.get();
    }
    // Blocks the main window it belongs to, not the rest of the desktop.
    setWindowModality(Qt::WindowModal);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    pages_ = new QStackedWidget;
    // Titled reads kPageTitles by the index it is given, so each page's stack index must equal its
    // title index; the order of these addWidget calls ensures that.
    pages_->addWidget(Titled(0, CreateNamePage()));
    // Changes here are the new project's settings, not unsaved work.
    manual_ = new ManualViewerGroup(project_, *dialogs, [] {});
    manual_->SetMinimalSizePrompt(kMinimalSizePrompt);
    // The look page puts manual_ into its layout, so manual_ must exist before CreateLookPage
    // runs.
    pages_->addWidget(Titled(1, CreateLookPage()));
    pages_->addWidget(Titled(2, CreateFolderPage()));
    pages_->addWidget(Titled(3, CreateFilterPage()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 4);
    layout->addWidget(pages_, 1);
    layout->addWidget(CreateButtons());
    // Labels are set before measuring, so the size hint accounts for the real texts.
    RelabelWizard();
    const QSize needed = layout->sizeHint();
    resize(std::max(kMinWidth, needed.width()), std::max(kMinHeight, needed.height()));
}

NewProjectWizard::~NewProjectWizard() = default;

// `page` must be a valid index into kPageTitles.
QWidget* NewProjectWizard::Titled(int page, QWidget* content) {
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new TitleBand(QString::fromUtf8(kPageTitles[page])));
    layout->addWidget(content, 1);
    return holder;
}

QWidget* NewProjectWizard::CreateNamePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    nameLabel_ = new QLabel;
    name_ = new QLineEdit;
    Grey(name_);
    steps_ = new QPlainTextEdit;
    steps_->setReadOnly(true);
    steps_->setFrameShape(QFrame::NoFrame);
    layout->addWidget(nameLabel_);
    layout->addWidget(name_);
    layout->addWidget(steps_, 1);
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& t) { NameChanged(t); });
    return page;
}

QWidget* NewProjectWizard::CreateLookPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    standardLook_ = new QRadioButton;
    ownSkins_ = new QRadioButton;
    auto* looks = new QButtonGroup(page);
    looks->addButton(standardLook_);
    looks->addButton(ownSkins_);
    standardLook_->setChecked(true);
    moreSettings_ = new QLabel;
    layout->addWidget(standardLook_);
    layout->addWidget(ownSkins_);
    layout->addWidget(manual_, 1);
    layout->addWidget(moreSettings_);
    connect(standardLook_, &QRadioButton::clicked, this, [this] { ChooseLook(false); });
    connect(ownSkins_, &QRadioButton::clicked, this, [this] { ChooseLook(true); });
    return page;
}

QWidget* NewProjectWizard::CreateFolderPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    folderLabel_ = new QLabel;
    folder_ = new QLineEdit;
    Grey(folder_);
    // Lists only directories and drives, read-only, from the file-system root, so the tree offers
    // folders and never files.
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders_->setReadOnly(true);
    folders_->setRootPath(QDir::rootPath());
    tree_ = new QTreeView;
    tree_->setModel(folders_);
    tree_->setHeaderHidden(true);
    // Keeps only column 0, which in QFileSystemModel is the name.
    for (int column = 1; column < folders_->columnCount(); ++column)
        tree_->hideColumn(column);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(folderLabel_);
    layout->addWidget(folder_);
    layout->addWidget(tree_, 1);
    connect(folder_, &QLineEdit::textChanged, this, [this](const QString& t) { FolderChanged(t); });
    // A click fills the field, whose textChanged handler then stores the folder and re-checks
    // Next.
    connect(tree_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        folder_->setText(QDir::toNativeSeparators(folders_->filePath(index)));
    });
    return page;
}

QWidget* NewProjectWizard::CreateFilterPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(2);
    for (QLabel*& line : advice_) {
        // The advice is written line by line; wrapped, its lines break
        // in the middle of sentences.
        line = new QLabel;
        layout->addWidget(line);
    }
    layout->addSpacing(6);
    skipBak_ = new QCheckBox;
    skipTildeFirst_ = new QCheckBox;
    skipTildeLast_ = new QCheckBox;
    skipListed_ = new QCheckBox;
    // Each box is tied to its bool8 member through a member pointer; toggling it writes 1 or 0
    // into the project at once.
    const std::pair<QCheckBox*, bool8 TVLProject::*> boxes[] = {
        {skipBak_, &TVLProject::SkipBak},
        {skipTildeFirst_, &TVLProject::SkipTildeFirst},
        {skipTildeLast_, &TVLProject::SkipTildeLast},
        {skipListed_, &TVLProject::SkipListed}};
    for (const auto& [box, field] : boxes) {
        layout->addWidget(box);
        connect(box, &QCheckBox::toggled, this,
                [this, field = field](bool on) { project_.*field = on ? 1 : 0; });
    }
    extensions_ = new QLineEdit;
    layout->addWidget(extensions_);
    layout->addStretch();
    connect(extensions_, &QLineEdit::textChanged, this,
            [this](const QString& t) { ExtensionsChanged(t); });
    return page;
}

QWidget* NewProjectWizard::CreateButtons() {
    auto* band = new BottomBand(QStringLiteral("Tomebind3"));
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(0, 8, 12, 8);
    back_ = new QPushButton;
    next_ = new QPushButton;
    cancel_ = new QPushButton;
    row->addStretch();
    // Auto-default is off, so Enter in a field does not press Back, Next or Cancel.
    for (QPushButton* button : {back_, next_, cancel_}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    // Both start disabled; showEvent enables Next once a name is present.
    back_->setEnabled(false);
    next_->setEnabled(false);
    connect(back_, &QPushButton::clicked, this, [this] { Back(); });
    connect(next_, &QPushButton::clicked, this, [this] { Next(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
    return band;
}

void NewProjectWizard::RelabelWizard() {
    setWindowTitle(UiText(kCaption));
    nameLabel_->setText(UiText(kNameLabel));
    steps_->setPlainText(UiText(kSteps));
    standardLook_->setText(UiText(kStandardLook));
    ownSkins_->setText(UiText(kOwnSkins));
    manual_->Relabel();
    moreSettings_->setText(UiText(kMoreSettings));
    folderLabel_->setText(UiText(kFolderLabel));
    // Indexes 0 to 3 of advice_ and kAdvice, so both must hold at least four entries.
    for (int i = 0; i < 4; ++i)
        advice_[i]->setText(UiText(kAdvice[i]));
    skipBak_->setText(UiText(kSkipBak));
    skipTildeFirst_->setText(UiText(kSkipTildeFirst));
    skipTildeLast_->setText(UiText(kSkipTildeLast));
    skipListed_->setText(UiText(kSkipListed));
    back_->setText(UiText(kBack));
    next_->setText(UiText(kNext));
    cancel_->setText(UiText(kCancel));
}

int NewProjectWizard::Page() const {
    return pages_->currentIndex();
}

QString NewProjectWizard::PageTitle() const {
    return QString::fromUtf8(kPageTitles[Page()]);
}

// Every showing starts on page 1 with the controls taken from the project.
void NewProjectWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; only a show started by the program resets the wizard.
    if (event->spontaneous())
        return;
    RelabelWizard();
    if (help_.suspend)
        help_.suspend();
    // Set even without a suspend callback, so LeaveHelp still resumes help and resets the step.
    helpSuspended_ = true;
    ShowPage(0);
    name_->setText(QString::fromStdString(defaults_.ProjName));
    // Setting the name fires NameChanged only when the text differs, so this line also covers an
    // unchanged name.
    next_->setEnabled(!name_->text().trimmed().isEmpty());
    name_->setFocus();
    // Read before LoadFromProject, because that may fill the folder field, and the field's handler
    // then overwrites result_.sourceFolder.
    const std::string chosenBefore = result_.sourceFolder;
    LoadFromProject();
    PositionTree(chosenBefore);
}

void NewProjectWizard::LoadFromProject() {
    manual_->Load();
    // The look shown is the one the project gets, whatever it held before.
    ChooseLook(ownSkins_->isChecked());
    skipBak_->setChecked(project_.SkipBak != 0);
    skipTildeFirst_->setChecked(project_.SkipTildeFirst != 0);
    skipTildeLast_->setChecked(project_.SkipTildeLast != 0);
    skipListed_->setChecked(project_.SkipListed != 0);
    // When the project's list is empty, kDefaultSkipList is shown instead, and ExtensionsChanged
    // below writes it into the project.
    const std::string list = project_.SkipList.empty() ? kDefaultSkipList : project_.SkipList;
    extensions_->setText(QString::fromStdString(list));
    ExtensionsChanged(extensions_->text()); // also when the text did not change
    // The folder field keeps its text between showings; only an empty field gets the documents
    // folder, or the home folder when there is no documents location.
    if (folder_->text().isEmpty()) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        folder_->setText(QDir::toNativeSeparators(documents.isEmpty() ? QDir::homePath()
                                                                      : documents));
    }
}

// The tree opens at the folder chosen in an earlier run, else at the one
// the field starts with, else at the program's own folder.
void NewProjectWizard::PositionTree(const std::string& chosenBefore) {
    QString target = QCoreApplication::applicationDirPath();
    for (const QString& candidate :
         {folder_->text().trimmed(), QString::fromStdString(chosenBefore)})
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir())
            target = candidate;
    const QModelIndex index = folders_->index(target);
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index);
}

void NewProjectWizard::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // As in showEvent, only a hide by the program leaves help, such as exec ending; a
    // window-system hide like minimising does not.
    if (!event->spontaneous())
        LeaveHelp();
}

// The help window leaves the wizard's topics: back to what it showed
// before, then the general text.
void NewProjectWizard::LeaveHelp() {
    // helpSuspended_ makes this run once per showing: Cancel calls it, and the hide that follows
    // returns here at once.
    if (!helpSuspended_)
        return;
    helpSuspended_ = false;
    if (help_.resume)
        help_.resume();
    if (help_.showStep)
        help_.showStep(0);
}

void NewProjectWizard::ShowPage(int page) {
    pages_->setCurrentIndex(page);
    // Help topics are page + 1 for pages 0 to 2 and 0 for the last page, so page 2 shows topic 3.
    if (help_.showTopic)
        help_.showTopic(page == kLastPage ? 0 : page + 1);
}

void NewProjectWizard::Next() {
    // Both buttons are enabled first and then narrowed for the folder page, because after leaving
    // page 0 Back always has somewhere to go.
    next_->setEnabled(true);
    back_->setEnabled(true);
    const int page = Page();
    if (page == kLastPage) {
        // Accepting ends exec, and the hide that follows leaves help.
        accept();
        return;
    }
    ShowPage(page + 1);
    // On the folder page, Next waits for an existing folder.
    if (Page() == 2)
        next_->setEnabled(FolderExists());
}

void NewProjectWizard::Back() {
    next_->setEnabled(true);
    back_->setEnabled(true);
    const int page = Page();
    if (page == 0)
        return;
    ShowPage(page - 1);
    if (Page() == 2)
        next_->setEnabled(FolderExists());
    // Reaching page 0 disables Back again.
    if (Page() == 0)
        back_->setEnabled(false);
}

void NewProjectWizard::Cancel() {
    LeaveHelp();
    QDialog::reject();
}

// Escape arrives here. Cancel calls the base reject directly, so this override does not recurse,
// and help is left as it is on Cancel.
void NewProjectWizard::reject() {
    Cancel();
}

// A blank name keeps the one the defaults had.
void NewProjectWizard::NameChanged(const QString& text) {
    const bool named = !text.trimmed().isEmpty();
    // Only on page 0 does the name decide whether Next is enabled.
    if (Page() == 0)
        next_->setEnabled(named);
    if (named)
        defaults_.ProjName = text.toStdString();
}

void NewProjectWizard::FolderChanged(const QString& text) {
    // Stored trimmed on every edit, even for a folder that does not exist; Next on page 2 is what
    // requires existence.
    result_.sourceFolder = text.trimmed().toStdString();
    if (Page() == 2)
        next_->setEnabled(FolderExists());
}

bool NewProjectWizard::FolderExists() const {
    const QString text = folder_->text().trimmed();
    return !text.isEmpty() && QFileInfo(text).isDir();
}

// The files inserted at the end are filtered with the list as shown.
void NewProjectWizard::ExtensionsChanged(const QString& text) {
    // The text is stored as typed and then passed to ParseSkipList against the same project.
    project_.SkipList = text.toStdString();
    ParseSkipList(project_, project_.SkipList);
}

void NewProjectWizard::ChooseLook(bool ownSkins) {
    project_.OwnSkins = ownSkins ? 1 : 0;
    // Hiding and disabling both follow the choice, so with own skins the manual group is neither
    // visible nor reachable.
    manual_->setVisible(!ownSkins);
    manual_->setEnabled(!ownSkins);
}

bool RunNewProjectWizard(QWidget* parent, TVLProject& project, TProjDef& defaults,
                         WizardResult& result, const WizardHelpCalls& help) {
    NewProjectWizard wizard(parent, project, defaults, result, help);
    // Any result other than Accepted returns false, and everything written during the run stays in
    // the project.
    if (wizard.exec() != QDialog::Accepted)
        return false;
    // A name of only spaces leaves the project's name as it was; otherwise the trimmed name is
    // copied.
    const QString typed = QString::fromStdString(defaults.ProjName).trimmed();
    if (!typed.isEmpty())
        project.ProjName = typed.toStdString();
    return true;
}

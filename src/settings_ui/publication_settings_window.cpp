/*
 * Builds the settings window around one SettingBinder shared by all five pages; its change report
 * sets project.Modified to 1. Tabs are added in the order of the Page enum, so a tab's index, its
 * enum value and its kPageTitles row must stay aligned. Relabel captions the window, the tabs and
 * the close button, then has each page relabel its own controls. On every showing, showEvent
 * relabels first and then reloads every bound control from the project.
 */
#include "settings_ui/publication_settings_window.h"

#include "model/project_model.h"
#include "project_ui/ui_text.h"
#include "settings_ui/appearance_page.h"
#include "settings_ui/basic_page.h"
#include "settings_ui/colour_pages.h"
#include "settings_ui/setting_binder.h"
#include "settings_ui/texts_page.h"

#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr BiText kCaption{
    "Nastavení elektronické publikace [změny vejdou ihned po provedení v platnost]",
    "Setup electronical publication [all changes will be done immediately]"};
constexpr BiText kPageTitles[] = {
    {"Základní nastavení", "Basic settings"},
    {"Texty, zvuky", "Texts, sounds"},
    {"Zobrazení", "Appearance"},
    {"Bublinová nápověda", "Hints (bubble help)"},
    {"HTML prohlížeč", "HTML viewer"},
};
constexpr BiText kClose{"Schovej toto okno", "Close this window"};

} // namespace

// binder_ is declared before pages_ and the pages, so it is built before any page binds its
// controls through it; pages_ is likewise built before the pages that take it as parent.
PublicationSettingsWindow::PublicationSettingsWindow(TVLProject& project,
                                                     PublicationSettingsServices services,
                                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint),
      project_(project),
      binder_(std::make_unique<SettingBinder>(project, [&project] { project.Modified = 1; })),
      pages_(new QTabWidget(this)),
      basic_(new BasicPage(*binder_, services.picker, std::move(services.firstViewedChanged),
                           services.czechFlag, services.englishFlag, pages_)),
      texts_(new TextsPage(*binder_, pages_)),
      appearance_(new AppearancePage(*binder_, services.dialogs, services.picker, pages_)),
      hints_(new HintsPage(*binder_, services.dialogs, pages_)),
      html_(new HtmlViewerPage(*binder_, services.dialogs, pages_)), close_(new QPushButton(this)) {
    setModal(true);
    for (QWidget* page :
         std::initializer_list<QWidget*>{basic_, texts_, appearance_, hints_, html_})
        pages_->addTab(page, QString());
    // As the default button it takes Enter; accepting only closes the window, because every change
    // has already been written.
    close_->setDefault(true);
    close_->setAutoDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(close_);
    // The window takes the layout's size hint and cannot be resized, which matches the fixed-size
    // window hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Relabel();
}

PublicationSettingsWindow::~PublicationSettingsWindow() = default;

void PublicationSettingsWindow::ShowOnPage(int page) {
    // Any index outside the tabs leaves the tab last shown; for example, ShowOnPage(-1) or
    // ShowOnPage(5) only calls exec().
    if (page >= 0 && page < pages_->count())
        pages_->setCurrentIndex(page);
    exec();
}

void PublicationSettingsWindow::Relabel() {
    setWindowTitle(UiText(kCaption));
    // kPageTitles is indexed by tab, so every tab added in the constructor needs a row there.
    for (int page = 0; page < pages_->count(); ++page)
        pages_->setTabText(page, UiText(kPageTitles[page]));
    close_->setText(UiText(kClose));
    basic_->Relabel();
    texts_->Relabel();
    appearance_->Relabel();
    hints_->Relabel();
    html_->Relabel();
}

void PublicationSettingsWindow::showEvent(QShowEvent* event) {
    // Relabel comes first, so a language switched since the last showing is already in place; Load
    // then sets the controls without reporting a change.
    Relabel();
    binder_->Load();
    QDialog::showEvent(event);
}

/*
 * A tool window that searches a publication's index. The index is handed in later through
 * SetIndex, and until then RunSearch only reports that indexing is under way. Each result item
 * carries its entry name and matched word under custom data roles. Clicking or activating an item
 * emits openRequested with both values.
 */
#include "viewer/search_window.h"

#include "viewer/reader_texts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Both roles lie past Qt::UserRole, so they do not clash with the roles Qt itself uses.
enum Role { kEntryRole = Qt::UserRole, kWordRole };

// A query longer than this is cut in the box itself.
constexpr int kLongestQuery = 1000;

} // namespace

SearchWindow::SearchWindow(std::uint8_t language, QWidget* parent)
    : QWidget(parent, Qt::Tool), language_(language), label_(new QLabel(this)),
      query_(new QLineEdit(this)), search_(new QPushButton(this)), status_(new QLabel(this)),
      results_(new QListWidget(this)) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(label_, 0, 0);
    grid->addWidget(query_, 0, 1);
    grid->addWidget(search_, 0, 2);
    grid->addWidget(status_, 1, 0, 1, 3);
    grid->addWidget(results_, 2, 0, 1, 3);
    label_->setBuddy(query_);
    query_->setMaxLength(kLongestQuery);
    results_->setWordWrap(true);
    results_->setAlternatingRowColors(true);
    connect(query_, &QLineEdit::returnPressed, this, &SearchWindow::RunSearch);
    connect(search_, &QPushButton::clicked, this, &SearchWindow::RunSearch);
    connect(results_, &QListWidget::itemActivated, this, &SearchWindow::Open);
    connect(results_, &QListWidget::itemClicked, this, &SearchWindow::Open);
    resize(480, 360);
    Relabel();
}

void SearchWindow::Relabel() {
    const auto text = [this](const BiText& pair) { return QString::fromUtf8(Choose(pair, language_)); };
    setWindowTitle(text(reader_text::kSearchPublication));
    label_->setText(text(reader_text::kSearchLabel));
    search_->setText(text(reader_text::kSearchButton));
    // The status is set only while there is no index, so relabelling does not wipe a result count.
    if (!index_)
        status_->setText(text(reader_text::kIndexing));
}

void SearchWindow::SetIndex(std::shared_ptr<const SearchIndex> index) {
    index_ = std::move(index);
    // Clearing the status removes the indexing notice once the index exists.
    status_->clear();
    // A search asked for while indexing runs now.
    if (!query_->text().trimmed().isEmpty())
        RunSearch();
}

void SearchWindow::RunSearch() {
    results_->clear();
    if (!index_) {
        status_->setText(QString::fromUtf8(Choose(reader_text::kIndexing, language_)));
        return;
    }
    // The query reaches Find as UTF-8 text.
    const std::vector<SearchHit> hits = index_->Find(query_->text().toStdString());
    for (const SearchHit& hit : hits) {
        // A hit without a title is listed under its entry name, with the snippet on a second line.
        const QString title =
            QString::fromStdString(hit.title.empty() ? hit.entry : hit.title);
        auto* item = new QListWidgetItem(title + QLatin1Char('\n') + QString::fromStdString(hit.snippet),
                                         results_);
        item->setData(kEntryRole, QString::fromStdString(hit.entry));
        item->setData(kWordRole, QString::fromStdString(hit.word));
    }
    // The found message's %1 takes the number of hits.
    status_->setText(hits.empty()
                         ? QString::fromUtf8(Choose(reader_text::kNothingFound, language_))
                         : QString::fromUtf8(Choose(reader_text::kFound, language_))
                               .arg(hits.size()));
}

void SearchWindow::Open(QListWidgetItem* item) {
    // A null item is ignored.
    if (item)
        emit openRequested(item->data(kEntryRole).toString(), item->data(kWordRole).toString());
}

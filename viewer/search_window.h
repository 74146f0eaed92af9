// The window for searching the whole publication: a box for the words and
// the pages found, each with its title and the words around the hit.
#pragma once

#include "viewer/text_search.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class SearchWindow : public QWidget {
    Q_OBJECT
public:
    SearchWindow(std::uint8_t language, QWidget* parent);

    // Null while the index is being built: searching waits for it.
    void SetIndex(std::shared_ptr<const SearchIndex> index);
    QLineEdit* Query() const { return query_; }
    QListWidget* Results() const { return results_; }
    QLabel* Status() const { return status_; }

signals:
    // The reader chose a result: the page and the word to show in it.
    void openRequested(const QString& entry, const QString& word);

private:
    void Relabel();
    void RunSearch();
    void Open(QListWidgetItem* item);

    std::uint8_t language_;
    std::shared_ptr<const SearchIndex> index_;
    QLabel* label_;
    QLineEdit* query_;
    QPushButton* search_;
    QLabel* status_;
    QListWidget* results_;
};

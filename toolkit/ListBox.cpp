/*
 * Narrows QListWidget so that user input can move the selection but not empty it, and reads the
 * text from the selection alone.
 */
#include "toolkit/ListBox.h"

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    // A scroll bar would cover the last entry, so a wide entry is cut instead.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // Must follow the base class call, which is what marks the entry as current.
    if (selectedItems().isEmpty())
        selectionModel()->clearCurrentIndex();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // Ctrl+click on the selected entry arrives as Deselect, and a click beside the entries as an
    // invalid index; NoUpdate leaves the selection as it was.
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}

QString ListBox::text() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.constFirst()->text();
}

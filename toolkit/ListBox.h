#pragma once

#include <QListWidget>
#include <QString>

// A single-selection list, unsorted, whose text is the selected entry's.
class ListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

    // The selected entry's label, or the empty text while none is selected.
    // The list's current item is not consulted: it only marks where the
    // keyboard is, and is set without a selection when the list gets focus.
    QString text() const;

protected:
    // Qt marks the first entry as current when the list gets the focus with
    // nothing selected; then the first Down would skip it. Without a current
    // entry, the first Down selects the first entry.
    void focusInEvent(QFocusEvent *event) override;

    // Qt lets Ctrl+click, or a click beside the entries, deselect. Here a
    // selection only ever gives way to another.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *event) const override;
};

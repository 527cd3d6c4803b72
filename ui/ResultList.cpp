#include "ui/ResultList.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace lexidot {

namespace {

// Rows are as high as in the form description, whatever the font asks for,
// so that the list heights computed for it show whole rows.
constexpr int RowHeight = 13;

class FixedRowHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), RowHeight);
    }
};

} // namespace

ResultList::ResultList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new FixedRowHeightDelegate(this));
}

int ResultList::selectedRow() const
{
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.first());
}

bool ResultList::takesKey(const QKeyEvent& key) const
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && selectedRow() >= 0;
}

// A native list box selects only with the left button; the right one just opens the context menu.
void ResultList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QListWidget::mousePressEvent(event);
    else
        event->accept();
}

void ResultList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
    // The press, or a drag after it, has chosen the row; the release ends the click.
    if (selectedRow() >= 0)
        emit rowClicked();
}

// As in a native list box, the second press selects the row under it and
// counts as a click before the double-click, so a double-click that crosses
// a row boundary acts on the row it ends on.
void ResultList::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex under = indexAt(event->position().toPoint());
    if (under.isValid() && under.row() != selectedRow()) {
        setCurrentRow(under.row());
        emit rowClicked();
    }
    emit listDoubleClicked();
}

// The rows carry no hints of their own. Left to the item view, each hint
// request over a row would first hide the list's hint for want of a row hint,
// and the list would then show it again: the hint would blink with every
// move of the pointer. Passed over, the request goes up to the list itself.
bool ResultList::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        event->ignore();
        return false;
    }
    return QListWidget::viewportEvent(event);
}

void ResultList::keyPressEvent(QKeyEvent* event)
{
    if (takesKey(*event)) {
        event->accept();
        emit rowEntered();
        return;
    }
    // As in a native list, Down with no row selected selects the first one,
    // even where the view has a current row of its own.
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier && selectedRow() < 0 && count() > 0) {
        event->accept();
        setCurrentRow(0);
        emit rowClicked();
        return;
    }
    const int before = selectedRow();
    QListWidget::keyPressEvent(event);
    const int after = selectedRow();
    if (after >= 0 && after != before)
        emit rowClicked();
}

} // namespace lexidot

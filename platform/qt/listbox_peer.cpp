// The list box's window: the toolkit's list of texts, one row an item.
#include <QListWidget>
#include <QSignalBlocker>

#include <scrivet/platform/controls/listbox.h>
#include <scrivet/platform/qt/item_view.h>
#include <scrivet/platform/qt/text_engine.h>

namespace scrivet {

namespace {
using ListWidget = ItemViewWidget<QListWidget>;

class ListPeer : public QtPeer<TListBoxPeer> {
public:
    ListPeer(TListBox& list, ListWidget* widget) : QtPeer(list, widget), widget_(widget)
    {
        widget->peer = this;
        widget->setSelectionMode(QAbstractItemView::SingleSelection);
        widget->setUniformItemSizes(true);
        QObject::connect(widget, &QListWidget::currentRowChanged, widget,
                         [this](int row) { Tell(&TListBox::Selecting, row); });
        // With row 1 current, a click on row 3 gives Selecting(3) at the press and Opening(3) at
        // the release; a click on the current row gives Opening alone.
        QObject::connect(widget, &QListWidget::itemClicked, widget,
                         [this](QListWidgetItem* item) { Tell(&TListBox::Opening, widget_->row(item)); });
    }

    void SetItems(const std::vector<std::string>& items) override
    {
        // Clearing and filling can move the current row, which would otherwise reach the control
        // as a Selecting the user never made.
        QSignalBlocker block(widget_);
        widget_->clear();
        for (const std::string& item : items) widget_->addItem(DecodeText(item));
    }

    void SetItemIndex(int index) override
    {
        QSignalBlocker block(widget_);
        widget_->setCurrentRow(index);
        // An index of -1 leaves no row current, so there is no item to scroll to.
        if (index >= 0) widget_->scrollToItem(widget_->item(index));
    }

private:
    void Tell(void (TListBox::*event)(int), int row)
    {
        // The lambda holds event and row by reference, so it must run before Tell returns.
        RunEvent([&](TWinControl& list) { (static_cast<TListBox&>(list).*event)(row); });
    }

    ListWidget* widget_;
};
}  // namespace

std::unique_ptr<TListBoxPeer> CreateListBoxPeer(TListBox& list)
{
    return std::make_unique<ListPeer>(list, new ListWidget);
}

}  // namespace scrivet

// The tree view's window: the toolkit's tree of one column without a header,
// every item unfolded when the items are set. Each item keeps its index among
// the control's items, which is what the control is told of. The toolkit's
// bridge to the desktop's readers (Qt 6.4) gives a tree's items as a table's
// cells with no level, so each item's description carries its level.
#include <QSignalBlocker>
#include <QTreeWidget>
#include <vector>

#include <scrivet/platform/controls/treeview.h>
#include <scrivet/platform/qt/item_view.h>
#include <scrivet/platform/qt/text_engine.h>

namespace scrivet {

namespace {
using TreeWidget = ItemViewWidget<QTreeWidget>;

class TreePeer : public QtPeer<TTreeViewPeer> {
public:
    TreePeer(TTreeView& tree, TreeWidget* widget) : QtPeer(tree, widget), widget_(widget)
    {
        widget->peer = this;
        widget->setColumnCount(1);
        widget->setHeaderHidden(true);
        widget->setUniformRowHeights(true);
        widget->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(widget, &QTreeWidget::currentItemChanged, widget,
                         [this](QTreeWidgetItem* item) { Tell(&TTreeView::Selecting, item); });
        QObject::connect(widget, &QTreeWidget::itemClicked, widget,
                         [this](QTreeWidgetItem* item) { Tell(&TTreeView::Opening, item); });
    }

    void SetItems(const std::vector<TTreeItem>& items) override
    {
        QSignalBlocker block(widget_);
        widget_->clear();
        items_.clear();
        highlighted_ = -1;
        // The last item of each level so far: the next one deeper goes under it.
        std::vector<QTreeWidgetItem*> under;
        for (const TTreeItem& item : items) {
            under.resize(static_cast<std::size_t>(item.level));
            auto* shown = under.empty() ? new QTreeWidgetItem(widget_) : new QTreeWidgetItem(under.back());
            shown->setText(0, DecodeText(item.text));
            shown->setData(0, Qt::UserRole, static_cast<int>(items_.size()));
            shown->setData(0, Qt::AccessibleDescriptionRole, QString("level %1").arg(item.level + 1));
            items_.push_back(shown);
            under.push_back(shown);
        }
        // Only an item with items under it unfolds: a reader hears a leaf as neither.
        for (QTreeWidgetItem* shown : items_)
            if (shown->childCount() > 0) shown->setExpanded(true);
        // The rows a reader counts are those laid out, which the view leaves for its next paint.
        widget_->doItemsLayout();
    }

    void SetSelected(int index) override
    {
        QSignalBlocker block(widget_);
        if (index < 0) {
            widget_->setCurrentItem(nullptr);
            return;
        }
        widget_->setCurrentItem(items_.at(static_cast<std::size_t>(index)));
        widget_->scrollToItem(items_[static_cast<std::size_t>(index)]);
    }

    void SetHighlighted(int index) override
    {
        if (highlighted_ >= 0) items_[static_cast<std::size_t>(highlighted_)]->setFont(0, widget_->font());
        highlighted_ = index;
        if (index < 0) return;
        QFont bold = widget_->font();
        bold.setBold(true);
        items_.at(static_cast<std::size_t>(index))->setFont(0, bold);
    }

    void SetFont(const TFont& font) override
    {
        QtPeer::SetFont(font);
        SetHighlighted(highlighted_);
    }

private:
    void Tell(void (TTreeView::*event)(int), QTreeWidgetItem* item)
    {
        const int index = item ? item->data(0, Qt::UserRole).toInt() : -1;
        RunEvent([&](TWinControl& tree) { (static_cast<TTreeView&>(tree).*event)(index); });
    }

    TreeWidget* widget_;
    std::vector<QTreeWidgetItem*> items_;
    int highlighted_ = -1;
};
}  // namespace

std::unique_ptr<TTreeViewPeer> CreateTreeViewPeer(TTreeView& tree)
{
    return std::make_unique<TreePeer>(tree, new TreeWidget);
}

}  // namespace scrivet

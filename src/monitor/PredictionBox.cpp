/*
 * The modal prediction box: a question label, a checklist and run and cancel buttons. The
 * checklist's first line asks whether a handler runs. After it come one header line per run of
 * entries with the same component and one checkable line per watched property. Each checkable line
 * keeps its full name in UserRole and its spoken state in AccessibleTextRole, and a tick that
 * changes the spoken state is announced. After exec, HandlerTicked and Ticked give the answers,
 * and Ticked keeps the order of the watched list.
 */
#include "monitor/PredictionBox.h"

#include "monitor/Spoken.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace monitor {

PredictionBox::PredictionBox(const QString& event, std::vector<Watched> watched, QWidget* parent)
    : QDialog(parent), event_(event), question_(new QLabel), list_(new QTreeWidget),
      watched_(std::move(watched)) {
    setWindowTitle(QStringLiteral("Vorhersage"));
    setObjectName(QStringLiteral("Vorhersage"));
    question_->setText(event_ + QStringLiteral("\n\nWas wird sich \u00E4ndern?"));
    question_->setWordWrap(true);
    question_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    list_->setObjectName(QStringLiteral("checklist"));
    list_->setAccessibleName(QStringLiteral("Was wird sich \u00E4ndern?"));
    list_->setHeaderHidden(true);
    list_->setColumnCount(1);
    list_->setUniformRowHeights(true);
    list_->header()->setStretchLastSection(true);

    handler_ = new QTreeWidgetItem({QStringLiteral("Ein Handler wird aufgerufen")});
    handler_->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // Most events reach their handler; the learner unticks it where none will.
    handler_->setCheckState(0, Qt::Checked);
    list_->addTopLevelItem(handler_);
    // A new header starts whenever the component differs from the previous entry's. A component
    // whose entries are not next to each other in the list would therefore get a second header.
    QTreeWidgetItem* group = nullptr;
    for (const Watched& w : watched_) {
        if (group == nullptr || group->text(0) != w.component) {
            group = new QTreeWidgetItem({w.component});
            // Headers carry no checkable or selectable flag, so they cannot be ticked and the
            // itemChanged handler ignores them.
            group->setFlags(Qt::ItemIsEnabled);
            list_->addTopLevelItem(group);
        }
        auto* item = new QTreeWidgetItem({w.property});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        // Read on its own, the line names its component too.
        item->setData(0, Qt::UserRole, w.component + QLatin1Char('.') + w.property);
        group->addChild(item);
        // items_ grows in step with watched_, so index i of one belongs to index i of the other;
        // Tick and Ticked rely on this.
        items_.push_back(item);
    }
    list_->expandAll();
    list_->setCurrentItem(handler_);
    // Qt tells a screen reader neither whether a line is ticked nor when
    // Space ticks it: each line's name says it, and a tick is announced.
    handler_->setData(0, Qt::UserRole, handler_->text(0));
    const auto tickWords = [](const QTreeWidgetItem* item) {
        return SpokenTick(item->data(0, Qt::UserRole).toString(),
                          item->checkState(0) == Qt::Checked);
    };
    handler_->setData(0, Qt::AccessibleTextRole, tickWords(handler_));
    for (QTreeWidgetItem* item : items_) {
        item->setData(0, Qt::AccessibleTextRole, tickWords(item));
    }
    // Changing AccessibleTextRole below changes the item's data too and fires itemChanged again.
    // The comparison with the stored words stops that second call and leaves the text as it is
    // when nothing changed.
    connect(list_, &QTreeWidget::itemChanged, this, [this, tickWords](QTreeWidgetItem* item) {
        const QString words = tickWords(item);
        // Called again for the name set here: said once.
        if (!item->flags().testFlag(Qt::ItemIsUserCheckable) ||
            item->data(0, Qt::AccessibleTextRole).toString() == words) {
            return;
        }
        item->setData(0, Qt::AccessibleTextRole, words);
        Say(list_, words);
    });

    auto* buttons = new QDialogButtonBox;
    run_ = buttons->addButton(QStringLiteral("&Ausf\u00FChren"), QDialogButtonBox::AcceptRole);
    cancel_ = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    // As the default button, Run accepts the box when Enter is pressed in the checklist.
    run_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question_);
    auto* listLabel = new QLabel(QStringLiteral("&Ankreuzen, was sich \u00E4ndern wird:"));
    listLabel->setBuddy(list_);
    layout->addWidget(listLabel);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    resize(420, 560);
}

QString PredictionBox::Question() const {
    return SpokenQuestion(event_);
}

// Focus goes to the checklist and the question is spoken each time the box shows, after the base
// class has shown it.
void PredictionBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    list_->setFocus(Qt::OtherFocusReason);
    Say(list_, Question());
}

bool PredictionBox::HandlerTicked() const {
    return handler_->checkState(0) == Qt::Checked;
}

std::vector<bool> PredictionBox::Ticked() const {
    std::vector<bool> ticked;
    ticked.reserve(items_.size());
    for (const QTreeWidgetItem* item : items_) {
        ticked.push_back(item->checkState(0) == Qt::Checked);
    }
    return ticked;
}

// "Handler" names the first line. Any other name is matched against the full names in list order,
// and the first match is ticked.
bool PredictionBox::Tick(const QString& name, bool on) {
    const Qt::CheckState state = on ? Qt::Checked : Qt::Unchecked;
    if (name == QLatin1String("Handler")) {
        handler_->setCheckState(0, state);
        return true;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (watched_[i].component + QLatin1Char('.') + watched_[i].property == name) {
            items_[i]->setCheckState(0, state);
            return true;
        }
    }
    return false;
}

} // namespace monitor

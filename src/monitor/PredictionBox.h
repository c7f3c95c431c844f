// The monitor's modal box that holds an event for a prediction: it names the
// event and its handler, asks "Was wird sich ändern?", and offers a checklist
// (whether a handler runs at all, then the form's components with the
// properties a handler can change), all usable by keyboard: arrows move,
// Space ticks, Enter runs, Escape cancels.
#pragma once

#include "monitor/Prediction.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace monitor {

class PredictionBox : public QDialog {
public:
    // event: "Klick auf BitBtn3 „Bereinigen“ → TForm1.BitBtn3Click"
    PredictionBox(const QString& event, std::vector<Watched> watched, QWidget* parent = nullptr);

    // The question as the screen reader hears it when the box opens.
    QString Question() const;

    bool HandlerTicked() const;
    std::vector<bool> Ticked() const;
    // Ticks a property by its name, "Memo2.Text", or "Handler"; false if none.
    bool Tick(const QString& name, bool on);

    QTreeWidget* Checklist() const { return list_; }
    QPushButton* RunButton() const { return run_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString event_;
    QLabel* question_;
    QTreeWidget* list_;
    QTreeWidgetItem* handler_;
    std::vector<QTreeWidgetItem*> items_; // one per watched property
    std::vector<Watched> watched_;
    QPushButton* run_;
    QPushButton* cancel_;
};

} // namespace monitor

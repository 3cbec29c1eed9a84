#pragma once
// Whether a form's data changed since it was loaded or saved: the texts of its grids, boxes, combos, checks and
// date pickers compared with a picture of them taken at the load (the first key or click after it) or the save.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace gv {

class FormChanges : public QObject {
public:
    // Watches the widgets under `root`, leaving out those under `skip` (the project file panel) and the grids'
    // floating editors.
    explicit FormChanges(QWidget *root);
    void setSkipped(QWidget *skip) { m_skip = skip; }

    // The form was (re)loaded: the picture is taken at the first key or click from now, when the load is over.
    void loadStarted();
    // The form's data as it stands is the saved data.
    void markSaved();
    // Widgets built since the picture (a page built on first show) join it as they stand.
    void addNewWidgets();
    // True when a watched widget shows other data than in the picture.
    bool changed();
    // The same for the watched widgets under `part` alone.
    bool changedUnder(const QWidget *part);
    // The data the watched widgets show now, for telling later whether any of it changed.
    QHash<QWidget *, QString> snapshot() const { return state(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QWidget *, QString> state() const;
    QWidget *m_root;
    QPointer<QWidget> m_skip;
    bool m_pending = true;
    QHash<QWidget *, QString> m_saved;
};

} // namespace gv
